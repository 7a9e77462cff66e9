#!/usr/bin/env bash
# One conversion typed at 80x25 in a real terminal: the RESULT block and the
# status row of the next cycle where the layout puts them.
set -u
program=$1
source "$(dirname "$0")/tmux-helpers.bash"

start_program 80 25 && take_default_rate || exit 1
tmx send-keys -t t "62 MILES PER HOUR" Enter
wait_for "CONVERT TO?" || exit 1
tmx send-keys -t t "KILOMETRES PER HOUR" Enter
wait_for "(RAW answer!)" || exit 1

expect_row() {
  local actual
  actual=$(row_text "$1" | sed 's/ *$//')
  [ "$actual" = "$2" ] || fail "row $1: '$actual', expected '$2'"
}

# The block starts on the row where the target was typed: the conversion
# scrolled the screen by four rows, so that is row 18.
expect_row 16 "62 Miles PER Hour"
expect_row 17 " CONVERT TO?"
expect_row 18 "KiloMetres PER Hour"
expect_row 19 " RESULT:  99.779 328   KiloMetres PER Hour;"
expect_row 20 "     or:  9.977 933 E+01  KiloMetres PER Hour,  (Single Precision);"
expect_row 21 "      x:  99.779328 KiloMetres PER Hour,  (RAW answer!)."
expect_row 22 "────────────────────────────────────────────────────────────────────Brief mode:"
expect_row 23 "┌CONVERT WHAT? ┐"
expect_row 25 "B│V│?#│n [MetricPrefix]UNIT [PER [MetPrefix]UNIT]║Last WHAT? '│Ans x║EXIT / ◄──┘"
[ "$(color_runs 19)" = "Y| RESULT:  99.779 328   KiloMetres PER Hour;" ] || fail "row 19 colours: $(color_runs 19)"
[ "$(color_runs 25)" = "S|B│V│?#│n [MetricPrefix]UNIT [PER [MetPrefix]UNIT]║Last WHAT? '│Ans x║EXIT / ◄──┘" ] \
  || fail "status row colours: $(color_runs 25)"

tmx send-keys -t t / Enter
wait_for "DISCLAIMER" || exit 1
exit $((failures > 0))

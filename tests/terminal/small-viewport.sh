#!/usr/bin/env bash
# Terminals of fewer than 25 rows or 80 columns show the part of the screen
# that follows the cursor. At 80x24 that is rows 2 to 25 while the cursor is
# below row 1, so the status row and the prompt are there after a conversion;
# at 60x15 the line being typed is there while it is typed, also past column 60.
set -u
program=$1
source "$(dirname "$0")/tmux-helpers.bash"

start_program 80 24 && take_default_rate || exit 1
tmx send-keys -t t "62 MILES PER HOUR" Enter
wait_for_prompt " CONVERT TO?" || exit 1
tmx send-keys -t t "KILOMETRES PER HOUR" Enter
# The rows of the 80x25 screen after this conversion, each one pane row up.
wait_for_prompt "┌CONVERT WHAT? ┐" || exit 1
expect_row() {
  local actual
  actual=$(row_text "$1" | sed 's/ *$//')
  [ "$actual" = "$2" ] || fail "pane row $1: '$actual', expected '$2'"
}
expect_row 15 "62 Miles PER Hour"
expect_row 18 " RESULT:  99.779 328   KiloMetres PER Hour;"
expect_row 22 "┌CONVERT WHAT? ┐"
expect_row 24 "B│V│?#│n [MetricPrefix]UNIT [PER [MetPrefix]UNIT]║Last WHAT? '│Ans x║EXIT / ◄──┘"
[ "$(cursor_row)" = 23 ] || fail "the cursor is on pane row $(cursor_row), not 23"
tmx send-keys -t t / Enter
wait_for "DISCLAIMER" || exit 1

# At 60x15 the typed line stays in view; past column 60 the part shown moves
# with the cursor, which stays in the last column.
tmx kill-server
start_program 60 15 && take_default_rate || exit 1
tmx send-keys -t t "62 MILES PER HOUR"
wait_for_row "$(cursor_row)" "62 MILES PER HOUR" || exit 1
line="62 MILES PER HOUR PER SECOND PER SECOND PER SECOND PER SECOND"
tmx send-keys -t t "${line#62 MILES PER HOUR}"
wait_for_row "$(cursor_row)" "${line: -59}" || exit 1
[ "$(tmx display -p -t t '#{cursor_x}')" = 59 ] || fail "the cursor is not in the last column"
# Rows 11 to 25 from column ${#line} - 58: the status row is the last pane row.
status="B│V│?#│n [MetricPrefix]UNIT [PER [MetPrefix]UNIT]║? [1│2│3│4│5│6]║ EXIT = / ◄──┘"
expect_row 15 "${status:${#line}-59:60}"
exit $((failures > 0))

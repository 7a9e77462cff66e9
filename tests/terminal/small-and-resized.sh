#!/usr/bin/env bash
# A terminal smaller than 80x25 shows the part of the screen around the cursor,
# each row cut rather than folded: the cursor row and, when it fits with it,
# the status row; across, the cursor column. Growing the terminal redraws the
# whole screen, and the program still works and ends cleanly afterwards.
set -u
program=$1
source "$(dirname "$0")/tmux-helpers.bash"

row6=" AT \`┌CONVERT... ? ┐'; for (HELP=?[#])║(EXIT)│(_)│(CS)║¢=|), see A)│B)│C) below"
row13="   C) Type | for ¢ (100_US| =1US↨$ =1.344 Canadian│OtherCurrency, default rate)."
prompt="Input Exchange Rate│ENTER with no input =DEFAULT; 1 US_\$ ="
row15="${prompt}1.344  Other_Currency"
row25="  Overwrite New Exchange Rate│ ◄─┘ (with no input) for DEFAULT ║EXIT   / ◄──┘"

# At 50x14 with the cursor in the answer field on row 15 (its column one past
# the prompt): rows 12 to 25, from the column that puts the cursor in the
# last one.
start_pane 50 14 "bash --norc --noprofile -c '$program; stty -a > $work/modes; sleep 60'"
first=$(( ${#prompt} + 1 - 50 ))
wait_for_row 4 "${row15:first:50}" || exit 1
[ "$(row_text 2)" = "${row13:first:50}" ] || fail "row 13 at 50x14: $(row_text 2)"
[ "$(row_text 14)" = "${row25:first:50}" ] || fail "row 25 at 50x14: $(row_text 14)"
[ "$(cursor_row)" = 4 ] && [ "$(tmx display -p -t t '#{cursor_x}')" = 49 ] ||
  fail "the cursor is not in the last column of pane row 4"
[ "$(tmx capture-pane -p -t t | wc -l)" -eq 14 ] || fail "the pane did not keep 14 rows"

# The part shown follows the cursor as the answer is typed.
tmx send-keys -t t 1 . 5
typed="${prompt}1.544  Other_Currency"
wait_for_row 4 "${typed:first+3:50}" || exit 1
tmx resize-window -t t -x 80 -y 25
wait_for "Overwrite New Exchange Rate" || exit 1
[ "$(row_text 6)" = "$row6" ] || fail "row 6 after growing: $(row_text 6)"
[ "$(row_text 13)" = "$row13" ] || fail "row 13 after growing: $(row_text 13)"
[ "$(color_runs 25)" = "S|  Overwrite New Exchange Rate│ ◄─┘ (with no input) for DEFAULT ║EXIT   / ◄──┘" ] ||
  fail "status row after growing: $(color_runs 25)"
row_text 15 | grep -qF "=1.544" || fail "the typed answer is not in the field: $(row_text 15)"

# Shrink and grow once more in the middle of the dialogue, then exit.
tmx send-keys -t t Enter
wait_for "New EXCHANGE RATE" || exit 1
tmx resize-window -t t -x 30 -y 8
wait_for_row 8 "B│V│?#│n [MetricPrefix]UNIT [P" || exit 1 # the cursor on row 24, rows 18 to 25
tmx resize-window -t t -x 80 -y 25
wait_for "1 US_\$ = 1.50000" || exit 1 # the confirmation, drawn again
tmx send-keys -t t / Enter
check_terminal_restored "$work/modes"
exit $((failures > 0))

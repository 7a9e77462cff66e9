#!/usr/bin/env bash
# A terminal smaller than 80x25 shows the part of the screen that fits, each
# row cut at the right edge rather than folded; growing the terminal redraws
# the whole screen; and the program still works and ends cleanly afterwards.
set -u
program=$1
source "$(dirname "$0")/tmux-helpers.bash"

row6=" AT \`┌CONVERT... ? ┐'; for (HELP=?[#])║(EXIT)│(_)│(CS)║¢=|), see A)│B)│C) below"
row13="   C) Type | for ¢ (100_US| =1US↨$ =1.344 Canadian│OtherCurrency, default rate)."

start_pane 50 14 "bash --norc --noprofile -c '$program; stty -a > $work/modes; sleep 60'"
wait_for " AT \`┌CONVERT" || exit 1
[ "$(row_text 6)" = "${row6:0:50}" ] || fail "row 6 at 50 columns: $(row_text 6)"
[ "$(row_text 13)" = "${row13:0:50}" ] || fail "row 13 at 50 columns: $(row_text 13)"
[ "$(tmx capture-pane -p -t t | wc -l)" -eq 14 ] || fail "the pane did not keep 14 rows"

# Typing goes on while the answer field is outside the pane.
tmx send-keys -t t 1 . 5
sleep 0.3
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
sleep 0.3
tmx resize-window -t t -x 80 -y 25
wait_for "CONVERT WHAT?" || exit 1
tmx capture-pane -p -t t | grep -qF "1.50000" || fail "the confirmation did not come back after the resize"
tmx send-keys -t t / Enter
check_terminal_restored "$work/modes"
exit $((failures > 0))

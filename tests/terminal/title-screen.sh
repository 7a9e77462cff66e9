#!/usr/bin/env bash
# The title screen at 80x25 in a real terminal: rows 6 to 13 with their
# colours, the status row, and after the exit the terminal as it was.
set -u
program=$1
source "$(dirname "$0")/tmux-helpers.bash"

start_program 80 25 "stty -a > $work/modes; printf PROMPT-HERE" || exit 1

expect_runs() {
  local row=$1 expected=$2 actual
  actual=$(color_runs "$row")
  if [ "$actual" != "$expected" ]; then
    fail "row $row"
    diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual")
  fi
}

expect_runs 6 "Y| AT \`┌CONVERT... ? ┐'; for (HELP=?[#])║(EXIT)│(_)│(CS)║¢=|), see A)│B)│C) below"
expect_runs 7 "Y|   A) Type  
W| ? 1
Y| for the program description screen..."
expect_runs 8 "Y|           
w|?
Y|│
W|? 2
Y| for a full listing of over 300 spell coded, distinct units..."
expect_runs 9 "Y|             
W|? 3
Y| for a complete catalog of spell coded metric prefixes..."
expect_runs 10 "Y|             
W|? 4
Y| for some illustrative examples..."
expect_runs 11 "Y|             
W|? 5
Y| for definitions... ▐
W| ? 6
Y| for disclaimer."
expect_runs 12 "Y|   B) EXIT= 
W|\\
Y|│
W|/
Y| ║ Discretionary 
w|_
Y| UNDERLINE unit spec divider ║ Clear Screen 
W|CS"
expect_runs 13 "Y|   C) Type 
W||
Y| for ¢ (100_US| =1US↨$ =1.344 Canadian│OtherCurrency, default rate)."
expect_runs 25 "S|  Overwrite New Exchange Rate│ ◄─┘ (with no input) for DEFAULT ║EXIT   / ◄──┘"

# Enter takes the default rate; "/" at CONVERT WHAT exits with the disclaimer.
take_default_rate || exit 1
tmx send-keys -t t / Enter
check_terminal_restored "$work/modes"
wait_for "PROMPT-HERE" || exit 1
# The last screen stays, with the shell's output under it.
[ "$(row_text 25)" = "PROMPT-HERE" ] || fail "the shell's output is not under the last screen: $(row_text 25)"
[[ "$(row_text 24)" == "B│V│?#│n "* ]] || fail "the status row is not right above the shell's output: $(row_text 24)"
tmx capture-pane -p -t t | grep -qF "DISCLAIMER" || fail "the disclaimer did not stay on the screen"
exit $((failures > 0))

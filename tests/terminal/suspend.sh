#!/usr/bin/env bash
# Ctrl-Z from an interactive shell: while the program is stopped the shell has
# a usable terminal; after `fg` the whole screen is back and the read goes on.
set -u
program=$1
source "$(dirname "$0")/tmux-helpers.bash"

start_pane 80 25 "bash --norc --noprofile -i"
tmx send-keys -t t "PS1='shell> '; clear; $program" Enter
wait_for "Overwrite New Exchange Rate" || exit 1
tmx send-keys -t t 1 . 7
wait_for "=1.744" || exit 1
tmx send-keys -t t C-z
wait_for "Stopped" || exit 1
tmx send-keys -t t "stty -a > $work/modes" Enter
check_terminal_restored "$work/modes"

tmx send-keys -t t fg Enter
wait_for "KALVOR ═══" || exit 1
tmx capture-pane -p -t t | grep -qF "shell>" && fail "the shell's lines stayed on the redrawn screen"
[ "$(color_runs 25)" = "S|  Overwrite New Exchange Rate│ ◄─┘ (with no input) for DEFAULT ║EXIT   / ◄──┘" ] ||
  fail "status row after fg: $(color_runs 25)"
tmx send-keys -t t Enter
wait_for "New EXCHANGE RATE will now be:  1 US_\$ = 1.70000" || exit 1
exit $((failures > 0))

#!/usr/bin/env bash
# --rate on a real terminal: the question shows the answer as if typed, and
# the first key typed goes to CONVERT WHAT.
set -u
program=$1
source "$(dirname "$0")/tmux-helpers.bash"

start_pane 80 25 "bash --norc --noprofile -c '$program --rate 2; sleep 60'"
wait_for "CONVERT WHAT?" || exit 1
actual=$(row_text 16 | sed 's/ *$//')
[ "$actual" = "New EXCHANGE RATE will now be:  1 US_\$ = 2.00000 Canadian│OtherCurrency│OC ..." ] \
  || fail "row 16: '$actual'"
# The keys typed ahead leave the screen's colours shown: the status row blue on cyan.
status=$(row_text 25 | sed 's/ *$//')
[ "$(color_runs 25)" = "S|$status" ] || fail "status row colours: $(color_runs 25)"
tmx send-keys -t t "?E" Enter
wait_for "The SELECTED Exchange Rate was: 1 US_\$ = 2.00000" || exit 1
tmx send-keys -t t / Enter
wait_for "DISCLAIMER" || exit 1
exit $((failures > 0))

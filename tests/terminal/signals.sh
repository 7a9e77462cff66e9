#!/usr/bin/env bash
# Ctrl-C, Ctrl-\, SIGTERM and SIGHUP while the program waits in a read leave the
# terminal usable: echo, canonical input and the cursor are back, and the
# colours are reset for the shell.
set -u
program=$1
source "$(dirname "$0")/tmux-helpers.bash"

# A shell that stays after the program, as an interactive one would.
cat > "$work/session.sh" << SESSION
trap : INT
sh -c 'echo \$\$ > $work/pid; exec $program'
echo "ended \$?"
stty -a > $work/modes
sleep 60
SESSION

for way in ctrl-c ctrl-backslash TERM HUP; do
  tmx kill-server 2> /dev/null
  rm -f "$work/modes" "$work/pid"
  start_pane 80 25 "bash --norc --noprofile $work/session.sh"
  wait_for "Overwrite New Exchange Rate" || continue
  tmx send-keys -t t 1 . 2
  wait_for "1.2" || continue
  if [ "$way" = ctrl-c ]; then
    tmx send-keys -t t C-c
    expected=130
  elif [ "$way" = ctrl-backslash ]; then
    tmx send-keys -t t 'C-\'
    expected=131
  else
    kill -"$way" "$(cat "$work/pid")"
    expected=$((128 + $(kill -l "$way")))
  fi
  wait_for "ended $expected" || continue
  check_terminal_restored "$work/modes"
  # What the shell writes after the program is in the terminal's own colours.
  [ "$(color_runs "$(tmx capture-pane -p -t t | grep -n "ended $expected" | cut -d: -f1)")" = "39/49/0|ended $expected" ] ||
    fail "$way: the colours are not reset"
  tmx capture-pane -p -t t | grep -qF "Input Exchange Rate" || fail "$way: the last screen did not stay"
done
exit $((failures > 0))

#!/usr/bin/env bash
# SIGTERM and SIGHUP in the middle of a read, at the later reads of a session
# (a CONVERT TO line half typed, a help page waiting for its key): the terminal
# modes afterwards are exactly those from before the program, not merely echo
# and canonical input back.
set -u
program=$1
source "$(dirname "$0")/tmux-helpers.bash"

# Brings the program to the read named and leaves it waiting there.
reach() {
  take_default_rate || return 1
  tmx send-keys -t t "62 MILES PER HOUR" Enter
  wait_for "CONVERT TO?" || return 1
  case $1 in
    convert-to)
      tmx send-keys -t t "KILO"
      wait_for "KILO" ;;
    help)
      tmx send-keys -t t "?1" Enter
      wait_for "ANY OTHER KEY TO RESUME PROGRAM." ;;
  esac
}

for read in convert-to help; do
  for signal in TERM HUP; do
    tmx kill-server 2> /dev/null
    rm -f "$work/before" "$work/after" "$work/pid" "$work/status"
    start_pane 80 25 "bash --norc --noprofile -c 'stty -g > $work/before; sh -c \"echo \\\$\\\$ > $work/pid; exec $program\"; echo \$? > $work/status; stty -g > $work/after; sleep 60'"
    wait_for "Overwrite New Exchange Rate" || continue
    reach "$read" || continue
    kill -"$signal" "$(cat "$work/pid")"
    wait_for_file "$work/after" || continue
    [ "$(cat "$work/status")" = $((128 + $(kill -l "$signal"))) ] ||
      fail "$signal at $read: exit status $(cat "$work/status")"
    if [ "$(cat "$work/before")" != "$(cat "$work/after")" ]; then
      fail "$signal at $read: terminal modes differ"
      diff <(tr ':' '\n' < "$work/before") <(tr ':' '\n' < "$work/after")
    fi
    [ "$(tmx display -p -t t '#{cursor_flag}')" = 1 ] || fail "$signal at $read: cursor hidden"
    [ "$(tmx display -p -t t '#{alternate_on}')" = 0 ] || fail "$signal at $read: alternate screen left on"
  done
done
exit $((failures > 0))

#!/usr/bin/env bash
# A SIGSTOP from outside, which the program never sees, then `fg` from an
# interactive shell: on SIGCONT raw mode is back and the whole screen drawn
# again. And the keys typed after the exit command reach the shell.
set -u
program=$1
source "$(dirname "$0")/tmux-helpers.bash"

start_pane 80 25 "bash --norc --noprofile -i" || exit 1
tmx send-keys -t t "PS1='shell> '; clear; sh -c 'echo \$\$ > $work/pid; exec $program'" Enter
wait_for "Overwrite New Exchange Rate" || exit 1
take_default_rate || exit 1
tty=$(tmx display -p -t t '#{pane_tty}')

kill -STOP "$(cat "$work/pid")"
wait_for "Stopped" || exit 1
tmx send-keys -t t fg Enter
wait_for_prompt "┌CONVERT WHAT? ┐" || exit 1
wait_for "KALVOR unit converter" || exit 1
tmx capture-pane -p -t t | grep -qF "shell>" && fail "the shell's lines stayed on the redrawn screen"
stty -a < "$tty" | grep -qE '(^| )-icanon( |$)' || fail "raw mode is not back after SIGCONT: $(stty -a < "$tty")"
stty -a < "$tty" | grep -qE '(^| )-echo( |$)' || fail "echo is on after SIGCONT"
[ "$(color_runs 25)" = "S|B│V│?#│n [MetricPrefix]UNIT [PER [MetPrefix]UNIT]║? [1│2│3│4│5│6]║ EXIT = / ◄──┘" ] ||
  fail "status row after fg: $(color_runs 25)"

# The read goes on; the line after the exit command is the shell's.
tmx send-keys -t t "62 MILES PER HOUR" Enter
wait_for_prompt " CONVERT TO?" || exit 1
tmx send-keys -t t "/" Enter "echo TYPED-AHEAD-\$((6*7))" Enter
wait_for "TYPED-AHEAD-42" || exit 1
exit $((failures > 0))

#!/usr/bin/env bash
# --help and --version on a real terminal answer in plain text and leave the
# terminal alone: the modes are unchanged, the screen is not cleared or
# coloured, and nothing of the dialogue is drawn.
set -u
program=$1
source "$(dirname "$0")/tmux-helpers.bash"

for option in --version --help; do
  tmx kill-server 2> /dev/null
  rm -f "$work/before" "$work/after"
  start_pane 80 25 "bash --norc --noprofile -c 'printf \"BEFORE\\n\"; stty -g > $work/before; $program $option; echo \"status \$?\"; stty -g > $work/after; sleep 60'"
  wait_for_file "$work/after" || continue
  wait_for "status 0" || continue
  screen=$(tmx capture-pane -p -e -t t)
  [ "$(printf '%s\n' "$screen" | head -n 1)" = BEFORE ] || fail "$option: the screen was cleared or moved"
  printf '%s\n' "$screen" | grep -q $'\e' && fail "$option: colours or control sequences on the screen"
  printf '%s\n' "$screen" | grep -qF "kalvor" || fail "$option: no answer on the terminal"
  printf '%s\n' "$screen" | grep -qF "CONVERT" && fail "$option: the dialogue was drawn"
  [ "$(cat "$work/before")" = "$(cat "$work/after")" ] || fail "$option: terminal modes changed"
done
exit $((failures > 0))

#!/usr/bin/env bash
# --help, --version and a one-shot conversion on a real terminal answer in
# plain text and leave the terminal alone: the modes are unchanged, the screen
# is not cleared or coloured, and nothing of the dialogue is drawn.
set -u
program=$1
source "$(dirname "$0")/tmux-helpers.bash"

# Runs the program with the arguments in a fresh pane; sets `screen` to all
# the pane showed, the rows scrolled off (of the long --help) included.
run_in_terminal() {
  tmx kill-server 2> /dev/null
  rm -f "$work/before" "$work/after"
  {
    echo "printf 'BEFORE\\n'; stty -g > $work/before"
    printf '%q ' "$program" "$@"
    echo '; echo "status $?"'
    echo "stty -g > $work/after; sleep 60"
  } > "$work/script"
  start_pane 80 25 "bash --norc --noprofile $work/script"
  wait_for_file "$work/after" || return 1
  wait_for "status 0" || return 1
  screen=$(tmx capture-pane -p -e -S - -t t)
  [ "$(printf '%s\n' "$screen" | head -n 1)" = BEFORE ] || fail "$*: the screen was cleared or moved"
  printf '%s\n' "$screen" | grep -q $'\e' && fail "$*: colours or control sequences on the screen"
  printf '%s\n' "$screen" | grep -qF "Overwrite New Exchange Rate" && fail "$*: the dialogue was drawn"
  [ "$(cat "$work/before")" = "$(cat "$work/after")" ] || fail "$*: terminal modes changed"
}

for option in --version --help; do
  run_in_terminal "$option" && { printf '%s\n' "$screen" | grep -qF "kalvor" || fail "$option: no answer on the terminal"; }
done
if run_in_terminal '62 MILES PER HOUR' 'KILOMETRES PER HOUR'; then
  [ "$(printf '%s\n' "$screen" | sed -n 2p)" = "62 Miles PER Hour" ] \
    || fail "one-shot: the WHAT echo is not right under the command: $(printf '%s\n' "$screen" | sed -n 2p)"
  [ "$(printf '%s\n' "$screen" | sed -n 3p)" = " RESULT:  99.779 328   KiloMetres PER Hour;" ] \
    || fail "one-shot: the RESULT row is not right under the echo: $(printf '%s\n' "$screen" | sed -n 3p)"
fi
exit $((failures > 0))

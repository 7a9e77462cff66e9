#!/usr/bin/env bash
# Pipe mode keeps no history: with KALVOR_HISTORY set no file is written, and
# a history file that is there is neither read (the transcript is the one
# without it) nor changed.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
keys=$'\n62 MILES PER HOUR\nKILOMETRES PER HOUR\n/\n'

KALVOR_HISTORY=$work/history "$program" <<< "$keys" > "$work/with" 2>&1
[ -e "$work/history" ] && { echo "FAIL: a history file was written"; failures=$((failures + 1)); }
[ "$(ls -A "$work")" = with ] || { echo "FAIL: files written: $(ls -A "$work")"; failures=$((failures + 1)); }

printf 'what 1 FOOT\nto INCHES\n' > "$work/history"
env -u KALVOR_HISTORY "$program" <<< "$keys" > "$work/without" 2>&1
KALVOR_HISTORY=$work/history "$program" <<< "$keys" > "$work/with" 2>&1
cmp -s "$work/with" "$work/without" || { echo "FAIL: the transcript differs with a history file"; failures=$((failures + 1)); }
[ "$(cat "$work/history")" = $'what 1 FOOT\nto INCHES' ] || { echo "FAIL: the history file changed"; failures=$((failures + 1)); }
exit $((failures > 0))

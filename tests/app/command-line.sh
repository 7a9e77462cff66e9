#!/usr/bin/env bash
# The command line: --help and --version answer on standard output with
# status 0 and nothing else; an unknown option, or either of the two with
# anything else, is refused on standard error with status 2. None of them may
# wait for input or draw anything. The one-shot conversions have their own test.
set -u
program=$1
version=$2
source "$(dirname "$0")/app-helpers.bash"

run --help
[ "$status" -eq 0 ] || fail "--help: status $status"
[ -s "$work/err" ] && fail "--help wrote to standard error"
head -n 1 "$work/out" | grep -q '^Usage: kalvor' || fail "--help: no usage line"
# What a new user looks for in it.
for text in 'pipe mode' 'first line' 'one key' '--rate R' '--terse' 'WHAT [TO]' "--explain 'KILOMETRES PER HOUR'" \
            'Exit status' 'man -l build/kalvor.1' 'END and EXIT' 'KALVOR_HISTORY'; do
  grep -qF -- "$text" "$work/out" || fail "--help does not mention '$text'"
done
[ "$(awk 'length > 80' "$work/out")" = "" ] || fail "--help has lines wider than 80 columns"
grep -q $'\e' "$work/out" && fail "--help wrote a control sequence"

run --version
[ "$status" -eq 0 ] || fail "--version: status $status"
[ -s "$work/err" ] && fail "--version wrote to standard error"
[ "$(cat "$work/out")" = "kalvor $version" ] || fail "--version printed '$(cat "$work/out")'"

# Refused arguments: the one named, and the hint, on one line.
while IFS='|' read -r refused args; do
  read -r -a words <<< "$args"
  run "${words[@]}"
  [ "$status" -eq 2 ] || fail "$args: status $status"
  [ -s "$work/out" ] && fail "$args wrote to standard output"
  [ "$(wc -l < "$work/err")" -eq 1 ] || fail "$args: standard error is not one line"
  grep -qF "\`$refused'" "$work/err" || fail "$args: '$refused' not named in: $(cat "$work/err")"
  grep -qF -- "--help" "$work/err" || fail "$args: no usage hint"
done <<'CASES'
-h|-h
--verbose|--verbose
--terse=yes|--terse=yes
extra|--help extra
--help|--version --help
-|-
CASES

[ "$failures" -eq 0 ]

#!/usr/bin/env bash
# The command line: --help and --version answer on standard output with
# status 0 and nothing else; any other argument is refused on standard error
# with status 2. None of them may wait for input or draw anything.
set -u
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Runs the program with the given arguments and no usable input; records
# status, standard output and standard error.
run() {
  timeout 5 "$program" "$@" < /dev/null > "$work/out" 2> "$work/err"
  status=$?
}

run --help
[ "$status" -eq 0 ] || fail "--help: status $status"
[ -s "$work/err" ] && fail "--help wrote to standard error"
head -n 1 "$work/out" | grep -q '^Usage: kalvor' || fail "--help: no usage line"
grep -q 'no other arguments' "$work/out" || fail "--help does not say that it takes no other arguments"
grep -q 'pipe mode' "$work/out" || fail "--help does not explain pipe mode"
grep -q -- "--explain 'KILOMETRES PER HOUR'" "$work/out" || fail "--help has no example of --explain"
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
file.txt|file.txt
extra|--help extra
--help|--version --help
-|-
CASES

[ "$failures" -eq 0 ]

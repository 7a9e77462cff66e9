#!/usr/bin/env bash
# --rate R for the dialogue: in pipe mode the transcript is the one with R
# typed as the first line; an R that does not start with a number is refused
# with status 2 before anything starts, whatever the input.
set -u
program=$1
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The last is longer than a typed line may be: its rest is dropped as typed.
session=$'?E\n3 CAN_$\nUS_$\n/\n'
for rate in 1.5 ' 2' 0 .5e1 "2$(printf '0%.0s' {1..299})"; do
  with_option=$(printf '%s' "$session" | timeout 5 "$program" --rate "$rate")
  [ "$?" -eq 0 ] || fail "--rate '$rate': status not 0"
  typed=$(printf '%s\n%s' "$rate" "$session" | timeout 5 "$program")
  [ "$with_option" = "$typed" ] || fail "--rate '$rate': not the transcript of '$rate' typed at the question"
done

for rate in abc '' ' ' / 1,5 , -x; do
  out=$(printf '\n5 METRES\nFEET\n' | timeout 5 "$program" --rate "$rate" 2> /dev/null)
  status=$?
  [ "$status" -eq 2 ] || fail "--rate '$rate': status $status, expected 2"
  [ -z "$out" ] || fail "--rate '$rate': the dialogue ran"
done

[ "$failures" -eq 0 ]

#!/usr/bin/env bash
# Bad input in pipe mode ends nothing badly: every case must end with status 0
# and a whole transcript (valid UTF-8, at least the 25 rows of the final
# screen, the last of them a status text).
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

check() {
  local name=$1 input=$2 status lines
  timeout 60 "$program" < "$input" > "$work/out"
  status=$?
  lines=$(wc -l < "$work/out")
  if [ "$status" -ne 0 ]; then
    echo "FAIL $name: exit status $status"
    failures=$((failures + 1))
  elif ! iconv -f UTF-8 -t UTF-8 "$work/out" > /dev/null 2>&1; then
    echo "FAIL $name: transcript is not UTF-8"
    failures=$((failures + 1))
  elif [ "$lines" -lt 25 ] || [ -n "$(tail -c 1 "$work/out")" ]; then
    echo "FAIL $name: transcript of $lines lines, or its last line unfinished"
    failures=$((failures + 1))
  elif ! tail -n 1 "$work/out" | grep -q 'EXIT'; then
    echo "FAIL $name: the last row is no status text: $(tail -n 1 "$work/out")"
    failures=$((failures + 1))
  else
    echo "ok   $name ($lines lines)"
  fi
}

# Every byte value, in three orders, at the rate question and at the prompts.
all_bytes() {
  local i
  for i in $(seq 0 255) $(seq 255 -1 0) $(seq 0 7 1785); do
    printf "\\$(printf %03o $((i % 256)))"
  done
}
{ all_bytes; printf '\n'; all_bytes; printf '\n'; all_bytes; } > "$work/binary"
check "binary bytes" "$work/binary"

{ printf '\n'; head -c 5000 /dev/zero; printf '\n'; head -c 300 /dev/zero; printf '1 FOOT\n'; head -c 99 /dev/zero; } > "$work/nul"
check "NUL bytes" "$work/nul"

{ head -c 100000 /dev/zero | tr '\0' '7'; printf '\n'; head -c 100000 /dev/zero | tr '\0' 'M'; printf '\n';
  printf '2 '; head -c 100000 /dev/zero | tr '\0' 'F'; printf '\nMETRE\n'; } > "$work/long"
check "100,000-byte lines" "$work/long"

printf '\n62 MIL' > "$work/stop-what"
check "input stops in the CONVERT WHAT read" "$work/stop-what"

printf '\n62 MILES PER HOUR\nKILOMETRES PER' > "$work/stop-to"
check "input stops in the CONVERT TO read" "$work/stop-to"

printf '1.2' > "$work/stop-rate"
check "input stops in the rate question" "$work/stop-rate"

: > "$work/empty"
check "no input at all" "$work/empty"

exit $((failures > 0))

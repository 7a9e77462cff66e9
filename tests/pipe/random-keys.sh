#!/usr/bin/env bash
# 10,000 random printable and control keys in pipe mode, mixed with pieces of
# real input: the program ends with status 0 and only when the input ends.
# No key that could end the program is sent: "/", "\" and Escape.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

pieces=("62 MILES PER HOUR" "KILOMETRES PER HOUR" "?" "'" "=" "ANS" "x" "V" "b" "CL" "?E"
        "? watts" "?1" "?3" "?6" "help 2" "1D300 PARSECS" "ANGSTROMS" "1 FARADAY" "GAMMA" "CHAIN"
        "-40 C" "0 K" "5 CC" "CCS" "US_\$" "OC" "(1-3)" "2^1D10" "(0)" "FEET^0" "PER" "5,5" "&H1F")

RANDOM=20261223
{
  printf '\n'
  keys=0
  while [ "$keys" -lt 10000 ]; do
    if [ $((RANDOM % 3)) -eq 0 ]; then
      piece=${pieces[RANDOM % ${#pieces[@]}]}
      printf '%s\n' "$piece"
      keys=$((keys + ${#piece} + 1))
    else
      case $((RANDOM % 8)) in
        0) code=10 ;;                      # Enter
        1) code=$((RANDOM % 32)) ;;        # a control byte
        *) code=$((32 + RANDOM % 95)) ;;   # a printable one
      esac
      case $code in 27) code=8 ;; 47|92) code=46 ;; esac
      printf "\\$(printf '%03o' "$code")"
      keys=$((keys + 1))
    fi
  done
  # Whatever state the keys left, these end in a query at one of the prompts,
  # which shows only if the program is still running.
  printf 'x\n\n? watts\n'
} > "$work/keys"

timeout 120 "$program" < "$work/keys" > "$work/out"
status=$?
if [ "$status" -ne 0 ]; then
  echo "FAIL: exit status $status"
  exit 1
fi
if ! tail -n 25 "$work/out" | grep -q '^DISTANCE^2 MASS PER TIME^3$'; then
  echo "FAIL: the program did not read the input to its end; the last screen:"
  tail -n 25 "$work/out"
  exit 1
fi
echo "ok ($(wc -l < "$work/out") transcript lines)"

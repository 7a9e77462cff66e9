#!/usr/bin/env bash
# Whole-process comparison with GNU units (Debian package `units`, a different
# program, used here only as the yardstick): start-up to exit, one conversion
# given as arguments from start to exit, and a session of 10,000 conversions
# fed on standard input to both. Prints the medians, the ratios and the peak
# memory, and fails when a target is missed. The runs are timed by
# kalvor_runtimer, built beside the program by `make bench`.
set -euo pipefail

kalvor=${1:-./build/kalvor}
timer=${2:-$(dirname "$kalvor")/kalvor_runtimer}
conversions=${CONVERSIONS:-10000}
rounds=${ROUNDS:-5}
startup_runs=${STARTUP_RUNS:-21}
session_runs=${SESSION_RUNS:-7}

if ! command -v units > /dev/null; then
  apt-get install -y units > /dev/null 2>&1 ||
    { apt-get update > /dev/null && apt-get install -y units > /dev/null; }
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The same conversions in each program's own spelling: ours|its CONVERT WHAT
# line, ours|its CONVERT TO line.
pairs=(
  "62 MILES PER HOUR|62 miles per hour|KILOMETRES PER HOUR|kilometres per hour"
  "8000 BTU PER HOUR|8000 btu per hour|WATTS|watts"
  "10 ATMOSPHERES|10 atmospheres|POUNDFORCE PER FOOT^2|lbf per foot^2"
  "2*3.5 FEET^3|2*3.5 feet^3|LITRES|litres"
  "85 KILO_METRES PER DECA_LITRE|85 kilometres per decalitre|MILES PER GALLON|miles per brgallon"
  "3.8 KILO_GRAMS PER FOOT^2|3.8 kilograms per foot^2|KILOGRAMS PER METRE^2|kilograms per metre^2"
)

# Ours: Enter for the default exchange rate, the conversions, then the exit
# command. GNU units: the conversions, then the end of input.
{
  printf '\n'
  for ((i = 0; i < conversions; ++i)); do
    IFS='|' read -r what _ to _ <<< "${pairs[i % ${#pairs[@]}]}"
    printf '%s\n%s\n' "$what" "$to"
  done
  printf '/\n'
} > "$work/kalvor.in"
for ((i = 0; i < conversions; ++i)); do
  IFS='|' read -r _ what _ to <<< "${pairs[i % ${#pairs[@]}]}"
  printf '%s\n%s\n' "$what" "$to"
done > "$work/units.in"
printf '\n/\n' > "$work/kalvor-startup.in"
: > "$work/units-startup.in"

# The commands with their arguments: the dialogue on standard input, and one
# conversion given as arguments, which must give the same answer in both.
dialogue=("$kalvor")
their_dialogue=(units -q)
one_shot=("$kalvor" '62 MILES PER HOUR' 'KILOMETRES PER HOUR')
their_one_shot=(units '62 mph' 'km/hr')

# The median over rounds of the median wall-clock milliseconds of each round's
# runs, the two programs taking turns, and the largest peak memory in KB:
# "ours_ms theirs_ms ours_kb theirs_kb". The commands are named by their arrays.
compare() {
  local runs=$1 ours_input=$2 theirs_input=$3 round
  local -n ours=$4 theirs=$5
  for ((round = 0; round < rounds; ++round)); do
    "$timer" "$runs" "$ours_input" "${ours[@]}"
    "$timer" "$runs" "$theirs_input" "${theirs[@]}"
  done | paste - - > "$work/rounds"
  echo "$(column_median 1) $(column_median 3) $(column_max 2) $(column_max 4)"
}

column_median() {
  cut -f"$1" -d' ' < <(tr '\t' ' ' < "$work/rounds") | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

column_max() {
  cut -f"$1" -d' ' < <(tr '\t' ' ' < "$work/rounds") | sort -g | tail -n 1
}

# Both must really have converted every pair.
"$kalvor" < "$work/kalvor.in" > "$work/kalvor.out"
units -q < "$work/units.in" > "$work/units.out" 2>&1
converted=$(grep -c "^ RESULT:" "$work/kalvor.out" || true)
answered=$(grep -c $'^\t\\*' "$work/units.out" || true)
if [ "$converted" -ne "$conversions" ] || [ "$answered" -ne "$conversions" ]; then
  echo "conversions done: kalvor $converted, GNU units $answered, of $conversions" >&2
  exit 1
fi

if ! "${one_shot[@]}" | grep -qF 'x:  99.779328 ' || ! "${their_one_shot[@]}" | grep -qF '* 99.779328'; then
  echo "the one-shot conversion did not give 99.779328 in both" >&2
  exit 1
fi

read -r ours_start theirs_start ours_startup_kb _ < \
  <(compare "$startup_runs" "$work/kalvor-startup.in" "$work/units-startup.in" dialogue their_dialogue)
read -r ours_one theirs_one _ _ < <(compare "$startup_runs" /dev/null /dev/null one_shot their_one_shot)
read -r ours_session theirs_session ours_session_kb theirs_session_kb < \
  <(compare "$session_runs" "$work/kalvor.in" "$work/units.in" dialogue their_dialogue)

awk -v os="$ours_start" -v ts="$theirs_start" -v oc="$ours_session" -v tc="$theirs_session" \
    -v oo="$ours_one" -v to="$theirs_one" \
    -v ok="$ours_startup_kb" -v ock="$ours_session_kb" -v tck="$theirs_session_kb" -v n="$conversions" '
BEGIN {
  printf "%-28s %12s %12s %8s   %s\n", "median wall-clock", "kalvor", "GNU units", "ratio", "target"
  printf "%-28s %9.2f ms %9.2f ms %7.1fx   %s\n", "start-up to exit", os, ts, ts / os, "kalvor at most 1/5 (ratio >= 5)"
  printf "%-28s %9.2f ms %9.2f ms %7.1fx   %s\n", "one conversion as arguments", oo, to, to / oo, "(shown only)"
  printf "%-28s %9.2f ms %9.2f ms %7.1fx   %s\n", n " conversions", oc, tc, tc / oc, "ratio >= 10"
  printf "%-28s %9.2f MB %12s %8s   %s\n", "peak memory, start-up", ok / 1024, "", "", "kalvor < 8 MB"
  printf "%-28s %9.2f MB %9.2f MB %8s   %s\n", "peak memory, " n " conv.", ock / 1024, tck / 1024, "", "kalvor < 8 MB"
  missed = 0
  if (ts / os < 5) { print "MISSED: start-up"; missed = 1 }
  if (tc / oc < 10) { print "MISSED: conversions"; missed = 1 }
  if (ok >= 8192 || ock >= 8192) { print "MISSED: peak memory"; missed = 1 }
  exit missed
}'

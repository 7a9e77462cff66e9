#!/usr/bin/env bash
# The whole program's figures, side by side in one run, against yardsticks:
# 100,000 conversions fed on standard input to KALVOR, to the minimal
# converter beside it (bench/MinimalConverter.cpp) and to GNU units (Debian
# package `units`, a different program, used here only as the yardstick;
# installed if missing, left out if that fails); a one-shot conversion from
# start to exit beside a static do-nothing process; the peak memory for 1 and
# for 1,000,000 conversions; the instructions of a conversion cycle under
# callgrind, when valgrind is there; and a key's echo and a Tab completion from
# kalvor_bench. Times are the median over rounds of each round's median, the
# programs taking turns. Prints every figure with its target, met or MISSED,
# and fails when a target is missed. The yardsticks and kalvor_runtimer, which
# times the runs, are built beside the program by `make bench`.
# shellcheck disable=SC2034 # the command arrays are used through namerefs
set -euo pipefail

kalvor=${1:-./build-bench/kalvor}
built=$(dirname "$kalvor")
timer=$built/kalvor_runtimer
minimal=$built/kalvor_minimal
do_nothing=$built/kalvor_donothing
hot=$built/kalvor_bench
conversions=${CONVERSIONS:-100000}
memory_conversions=${MEMORY_CONVERSIONS:-1000000}
counted_conversions=${COUNTED_CONVERSIONS:-1000}
rounds=${ROUNDS:-5}
startup_runs=${STARTUP_RUNS:-21}
session_runs=${SESSION_RUNS:-5}

if ! command -v units > /dev/null; then
  apt-get install -y units > /dev/null 2>&1 ||
    { apt-get update > /dev/null 2>&1 && apt-get install -y units > /dev/null 2>&1; } || true
fi
have_units=$(command -v units > /dev/null && echo 1 || echo 0)
have_valgrind=$(command -v valgrind > /dev/null && echo 1 || echo 0)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each program is timed as an installed copy: the file as the linker wrote
# it, in many small writes, maps in with more page faults than the same
# bytes written whole.
cp "$kalvor" "$work/kalvor" && kalvor=$work/kalvor
cp "$minimal" "$work/minimal" && minimal=$work/minimal
cp "$do_nothing" "$work/do-nothing" && do_nothing=$work/do-nothing

# The same conversions in each program's own spelling: ours|its CONVERT WHAT
# line, ours|its CONVERT TO line.
cat > "$work/pairs" << 'EOF'
62 MILES PER HOUR|62 miles per hour|KILOMETRES PER HOUR|kilometres per hour
8000 BTU PER HOUR|8000 btu per hour|WATTS|watts
10 ATMOSPHERES|10 atmospheres|POUNDFORCE PER FOOT^2|lbf per foot^2
2*3.5 FEET^3|2*3.5 feet^3|LITRES|litres
85 KILO_METRES PER DECA_LITRE|85 kilometres per decalitre|MILES PER GALLON|miles per brgallon
3.8 KILO_GRAMS PER FOOT^2|3.8 kilograms per foot^2|KILOGRAMS PER METRE^2|kilograms per metre^2
EOF

# N conversions, the pairs in turn. Ours (the minimal converter reads the
# same): Enter for the default exchange rate, the conversions, the exit
# command. GNU units: the conversions, then the end of input.
ours_input() {
  awk -F'|' -v n="$1" '{ what[NR - 1] = $1; to[NR - 1] = $3 }
    END { print ""; for (i = 0; i < n; ++i) print what[i % NR] "\n" to[i % NR]; print "/" }' "$work/pairs"
}
their_input() {
  awk -F'|' -v n="$1" '{ what[NR - 1] = $2; to[NR - 1] = $4 }
    END { for (i = 0; i < n; ++i) print what[i % NR] "\n" to[i % NR] }' "$work/pairs"
}
for n in 0 1 6 12 "$counted_conversions" "$conversions" "$memory_conversions"; do
  ours_input "$n" > "$work/ours-$n.in"
done
their_input "$conversions" > "$work/units.in"

# The commands, each an array named by what it runs.
session=("$kalvor")
minimal_session=("$minimal")
units_session=(units -q)
one_shot=("$kalvor" '62 MILES PER HOUR' 'KILOMETRES PER HOUR')
units_one_shot=(units '62 mph' 'km/hr')
nothing=("$do_nothing")

fail() {
  echo "$1" >&2
  exit 1
}

# Each must really have converted every pair, and the yardstick must write
# as many bytes a cycle as KALVOR (measured over one turn of the pairs).
"$kalvor" < "$work/ours-$conversions.in" > "$work/kalvor.out"
"$minimal" < "$work/ours-$conversions.in" > "$work/minimal.out"
converted=$(grep -c "^ RESULT:" "$work/kalvor.out" || true)
converted_minimal=$(grep -c "^ RESULT:" "$work/minimal.out" || true)
if [ "$converted" -ne "$conversions" ] || [ "$converted_minimal" -ne "$conversions" ]; then
  fail "conversions done: kalvor $converted, minimal converter $converted_minimal, of $conversions"
fi
cycle_bytes=$(($("$kalvor" < "$work/ours-12.in" | wc -c) - $("$kalvor" < "$work/ours-6.in" | wc -c)))
minimal_cycle_bytes=$("$minimal" < "$work/ours-6.in" | wc -c)
[ "$cycle_bytes" -eq "$minimal_cycle_bytes" ] ||
  fail "bytes of six cycles: kalvor $cycle_bytes, minimal converter $minimal_cycle_bytes; they must be the same"
"${one_shot[@]}" | grep -qF 'x:  99.779328 ' || fail "kalvor's one-shot conversion did not give 99.779328"
if [ "$have_units" = 1 ]; then
  units -q < "$work/units.in" > "$work/units.out" 2>&1
  answered=$(grep -c $'^\t\\*' "$work/units.out" || true)
  [ "$answered" -eq "$conversions" ] || fail "GNU units answered $answered of $conversions conversions"
  "${units_one_shot[@]}" | grep -qF '* 99.779328' || fail "GNU units' one-shot conversion did not give 99.779328"
fi

# Appends "milliseconds peak_kb" of RUNS runs of the command named by ARRAY on
# INPUT to the figure NAME.
time_runs() {
  local name=$1 runs=$2 input=$3
  local -n command=$4
  "$timer" "$runs" "$input" "${command[@]}" >> "$work/$name.runs"
}
median_ms() {
  cut -d' ' -f1 "$work/$1.runs" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
peak_kb() {
  cut -d' ' -f2 "$work/$1.runs" | sort -g | tail -n 1
}

for ((round = 0; round < rounds; ++round)); do
  time_runs kalvor "$session_runs" "$work/ours-$conversions.in" session
  time_runs minimal "$session_runs" "$work/ours-$conversions.in" minimal_session
  [ "$have_units" = 0 ] || time_runs units "$session_runs" "$work/units.in" units_session
  time_runs one_shot "$startup_runs" /dev/null one_shot
  time_runs nothing "$startup_runs" /dev/null nothing
  [ "$have_units" = 0 ] || time_runs units_one_shot "$startup_runs" /dev/null units_one_shot
done
time_runs memory_one 5 "$work/ours-1.in" session
time_runs memory_many 3 "$work/ours-$memory_conversions.in" session

# Instructions of the command named by ARRAY on INPUT, under callgrind.
instructions() {
  local input=$1
  local -n command=$2
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "${command[@]}" < "$input" 2>&1 > /dev/null |
    awk '/Collected :/ { print $NF }'
}
per_cycle() {
  echo $((($(instructions "$work/ours-$counted_conversions.in" "$1") - $(instructions "$work/ours-0.in" "$1")) /
    counted_conversions))
}
cycle_ir=- minimal_cycle_ir=- one_shot_ir=- nothing_ir=-
if [ "$have_valgrind" = 1 ]; then
  cycle_ir=$(per_cycle session)
  minimal_cycle_ir=$(per_cycle minimal_session)
  one_shot_ir=$(instructions /dev/null one_shot)
  nothing_ir=$(instructions /dev/null nothing)
fi

# A key's echo (seconds a key), the first Tab of a run and a Tab after it (ns).
"$hot" --benchmark_filter='KeyEcho|TabCompletion' --benchmark_format=csv 2> /dev/null > "$work/keyboard.csv"
key_echo=$(awk -F, '$1 == "\"BM_KeyEcho\"" { print $11 * 1000 }' "$work/keyboard.csv")
first_tab=$(awk -F, '$1 ~ /TabCompletion\/first/ { print $3 / 1e6 }' "$work/keyboard.csv")
next_tab=$(awk -F, '$1 ~ /TabCompletion\/again/ { print $3 / 1e6 }' "$work/keyboard.csv")

units_ms=- units_kb=- units_one_ms=-
if [ "$have_units" = 1 ]; then
  units_ms=$(median_ms units) units_kb=$(peak_kb units) units_one_ms=$(median_ms units_one_shot)
fi

awk -v n="$conversions" -v many="$memory_conversions" -v rounds="$rounds" \
    -v k="$(median_ms kalvor)" -v m="$(median_ms minimal)" -v u="$units_ms" \
    -v kkb="$(peak_kb kalvor)" -v mkb="$(peak_kb minimal)" -v ukb="$units_kb" \
    -v o="$(median_ms one_shot)" -v z="$(median_ms nothing)" -v uo="$units_one_ms" \
    -v one_kb="$(peak_kb memory_one)" -v many_kb="$(peak_kb memory_many)" \
    -v bytes="$((cycle_bytes / 6))" -v cir="$cycle_ir" -v mir="$minimal_cycle_ir" \
    -v oir="$one_shot_ir" -v zir="$nothing_ir" \
    -v echo_ms="$key_echo" -v tab1="$first_tab" -v tab2="$next_tab" '
function mb(kb) { return sprintf("%.2f MB", kb / 1024) }
function ms(v) { return v == "-" ? "-" : sprintf("%.3f ms", v) }
function judge(name, met) {
  if (met) return "met"
  missed = missed "\n  " name
  return "MISSED"
}
function row(label, ours, theirs, ratio, target, verdict) {
  line = sprintf("%-36s %12s %12s %9s   %-26s %s", label, ours, theirs, ratio, target, verdict)
  sub(/ +$/, "", line)
  print line
}
BEGIN {
  printf "medians of %d rounds                      kalvor    yardstick     ratio   target\n", rounds
  row(n " conversions, minimal converter", ms(k), ms(m), sprintf("%.2fx", k / m), "kalvor <= 2.5x its time",
      judge("conversions against the minimal converter", k / m <= 2.5))
  if (u == "-")
    row(n " conversions, GNU units", ms(k), "-", "-", "GNU units >= 20x kalvor", "not measured: GNU units missing")
  else
    row(n " conversions, GNU units", ms(k), ms(u), sprintf("%.1fx", u / k), "GNU units >= 20x kalvor",
        judge("conversions against GNU units", u / k >= 20))
  row("one-shot start to exit, do-nothing", ms(o), ms(z), sprintf("%.2fx", o / z), "kalvor <= 1.25x its time",
      judge("one-shot start to exit", o / z <= 1.25))
  row("one-shot start to exit, GNU units", ms(o), ms(uo), uo == "-" ? "-" : sprintf("%.1fx", uo / o), "(shown)", "")
  row("peak memory, 1 conversion", mb(one_kb), "", "", "kalvor <= 1.6 MB", judge("peak memory, 1 conversion", one_kb / 1024 <= 1.6))
  row("peak memory, " many " conversions", mb(many_kb), "", "", "kalvor <= 1.6 MB",
      judge("peak memory, " many " conversions", many_kb / 1024 <= 1.6))
  row("peak memory, " n ", minimal conv.", mb(kkb), mb(mkb), "", "(shown)", "")
  row("peak memory, " n ", GNU units", mb(kkb), ukb == "-" ? "-" : mb(ukb), "", "(shown)", "")
  row("bytes written a cycle, minimal conv.", bytes, bytes, "", "(the same by design)", "")
  if (cir == "-")
    row("instructions a cycle (callgrind)", "-", "-", "", "(shown) valgrind missing", "")
  else {
    row("instructions a cycle, minimal conv.", cir, mir, sprintf("%.2fx", cir / mir), "(shown)", "")
    row("instructions, one-shot, do-nothing", oir, zir, sprintf("%.1fx", oir / zir), "(shown)", "")
  }
  row("key echo, drawn (a key of a line)", ms(echo_ms), "", "", "<= 1 ms", judge("key echo", echo_ms <= 1))
  row("Tab completion, first of a run", ms(tab1), "", "", "<= 5 ms", judge("first Tab completion", tab1 <= 5))
  row("Tab completion, a later one", ms(tab2), "", "", "<= 5 ms", judge("later Tab completion", tab2 <= 5))
  if (missed != "") {
    print "\nTARGETS MISSED:" missed
    exit 1
  }
  print "\nevery target met"
}'

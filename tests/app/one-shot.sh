#!/usr/bin/env bash
# kalvor [--rate R] [-t] WHAT [TO]: one cycle of the dialogue. A result goes
# to standard output with status 0; a cycle that ends without one puts the
# program's message rows on standard error with status 1; usage errors and
# prompt commands get one line on standard error and status 2.
set -u
program=$1
golden=$2
source "$(dirname "$0")/app-helpers.bash"

# Status, and which of the two streams holds something.
expect() {
  local what=$1 want=$2 stream=$3
  [ "$status" -eq "$want" ] || fail "$what: status $status, expected $want"
  if [ "$stream" = out ]; then
    [ -s "$work/err" ] && fail "$what wrote to standard error: $(head -n 3 "$work/err")"
    [ -s "$work/out" ] || fail "$what: nothing on standard output"
  else
    [ -s "$work/out" ] && fail "$what wrote to standard output: $(head -n 3 "$work/out")"
    [ -s "$work/err" ] || fail "$what: nothing on standard error"
  fi
}

# What a conversion shows in a pipe-mode transcript: the WHAT line as the
# dialogue echoes it (the row after the first CONVERT WHAT prompt), then the
# RESULT block, its rows from " RESULT:" to the RAW answer line.
result_rows() {
  sed -n '/^┌CONVERT WHAT? ┐$/{n;p;q}' "$1"
  sed -n '/^ RESULT:/,/(RAW answer!)\.$/p' "$1"
}

# The conversions of the examples. RAW numbers: 62 x 1.609344; 8000 x 1055.06
# J / 3600 s; 10 x 101325 Pa / (0.45359237 x 9.80665 N / 0.3048^2 m^2), each
# to 15 significant digits.
while IFS='|' read -r what to raw echo; do
  run -t "$what" "$to"
  expect "-t $what" 0 out
  [ "$(cat "$work/out")" = "$raw" ] || fail "-t $what: '$(cat "$work/out")', expected '$raw'"
  run --terse "$what" "$to"
  [ "$(cat "$work/out")" = "$raw" ] || fail "--terse $what: '$(cat "$work/out")'"

  run "$what" "$to"
  expect "$what" 0 out
  [ "$(wc -l < "$work/out")" -eq 4 ] || fail "$what: not the echo and the RESULT block: $(cat "$work/out")"
  [ "$(sed -n 1p "$work/out")" = "$echo" ] || fail "$what: first row $(sed -n 1p "$work/out"), not the echo"
  sed -n 2p "$work/out" | grep -q '^ RESULT:  ' || fail "$what: second row $(sed -n 2p "$work/out")"
  sed -n 3p "$work/out" | grep -q '^     or:  ' || fail "$what: third row $(sed -n 3p "$work/out")"
  sed -n 4p "$work/out" | grep -qF "      x:  $raw " || fail "$what: RAW row $(sed -n 4p "$work/out")"
done <<'CASES'
62 MILES PER HOUR|KILOMETRES PER HOUR|99.779328|62 Miles PER Hour
8000 BTU PER HOUR|WATTS|2344.57777777778|8000 BritishThermalUnits PER Hour
10 ATMOSPHERES|POUNDFORCE PER FOOT^2|21162.1662367394|10 Atmospheres
CASES

# The echo and the block as the golden transcript of the same conversion has them.
run '62 MILES PER HOUR' 'KILOMETRES PER HOUR'
cmp -s "$work/out" <(result_rows "$golden/dialogue-miles-per-hour.out") \
  || fail "62 MILES PER HOUR: not the echo and RESULT block of dialogue-miles-per-hour.out"

# The echo shows how the quantity was read: NMI is nano and the mile.
run '10 NMI' 'KILOMETRES'
[ "$(head -n 1 "$work/out")" = "10 NanoMiles" ] || fail "10 NMI: first row $(head -n 1 "$work/out")"

# -t prints the number in the form C, Python, awk and the shells read: e
# for the exponent, a 0 before the point, every digit of the RAW answer.
# A parsec is 648000/pi astronomical units of 149597870700 m,
# 3.08567758149137D+16 metres to 15 digits on the RAW line; an inch 0.0254 metres; 1 inch over a furlong (201.168 m) is
# 0.0254/201.168 = 1.26262626262626D-04 to 15 digits.
while IFS='|' read -r what to number; do
  run -t "$what" "$to"
  expect "-t $what" 0 out
  [ "$(cat "$work/out")" = "$number" ] || fail "-t $what to $to: '$(cat "$work/out")', expected '$number'"
  awk -v n="$(cat "$work/out")" -v want="$number" 'BEGIN { exit !(n + 0 == want + 0 && n + 0 != 0) }' \
    || fail "-t $what: awk does not read $(cat "$work/out")"
  python3 -c 'import sys; float(sys.argv[1])' "$(cat "$work/out")" 2> /dev/null \
    || fail "-t $what: Python's float() refuses $(cat "$work/out")"
  run "$what" "$to"
  raw=$(sed -n 4p "$work/out" | awk '{ print $2 }' | sed 's/D/e/; s/^\./0./')
  [ "$raw" = "$number" ] || fail "-t $what: not the digits of the RAW line $(sed -n 4p "$work/out")"
done <<'CASES'
1 PARSEC|METRES|3.08567758149137e+16
1 INCH|METRES|0.0254
1 INCH|FURLONGS|1.26262626262626e-04
62 MILES PER HOUR|KILOMETRES PER HOUR|99.779328
CASES

# A temperature converts to a scale given as TO: the number with -t, the row
# of the temperature screen without. 20 C is 20 x 1.8 + 32 = 68 F, 293.15 K
# and 293.15 x 1.8 = 527.67 R; 212 F is (212 - 32) / 1.8 = 100 C; 0 K is
# absolute zero, exactly -273.15 C; -40 is the same in C and F.
while IFS='|' read -r what to number; do
  run -t "$what" "$to"
  expect "-t $what $to" 0 out
  [ "$(cat "$work/out")" = "$number" ] || fail "-t $what to $to: '$(cat "$work/out")', expected '$number'"
done <<'CASES'
20 C|F|68
20 C|K|293.15
20 C|R|527.67
20 C|C|20
20 C|fahrenheit|68
20 C|°F|68
212 F|C|100
212 F|CELSIUS|100
0 K|C|-273.15
-40 C|F|-40
491.67 R|kelvin|273.15
CASES
while IFS='|' read -r what to row; do
  run "$what" "$to"
  expect "$what $to" 0 out
  [ "$(cat "$work/out")" = "$row" ] || fail "$what to $to: '$(cat "$work/out")'"
done <<'CASES'
20 C|F|                 =               +68.0000± °F, (degree(s) FAHRENHEIT),
20 C|K|                 =              +293.1500± KELVIN(s),
20 C|C|A TEMPERATURE of                 +20.0000 °C, (degree(s) CELSIUS):
-40 F|R|                 =              +419.6700± RANKINE(s).
CASES
# Below absolute zero is refused as the dialogue refuses it.
run -t '-500 C' F
expect '-t -500 C F' 1 err
[ "$(head -n 1 "$work/err")" = "BELOW ABSOLUTE 0, (i.e., Which is  -273.15 °C, exactly)," ] \
  || fail "-t -500 C F: $(cat "$work/err")"
[ "$(wc -l < "$work/err")" -eq 4 ] || fail "-t -500 C F: more than the message: $(cat "$work/err")"

# A refusal names what a typed symbol reads as here and how to spell what was
# meant, then the suggestions; a word that was prefixes only (h hecto, p
# pico) is named in the message, which would show it empty.
run -t '1 kW' hp
expect "-t 1 kW hp" 1 err
cmp -s "$work/err" - <<'ROWS' || fail "1 kW to hp: $(cat "$work/err")"
Undefined prefix OR unit within last input ` ... ?hp? ...'
hp is refused here; a horsepower is HORSEPOWER
did you mean: HORSEPOWER
ROWS
# Every symbol of the table that is refused or read as another unit gets, in
# a refusal, the same note that opens its explanation.
checked=0
while IFS= read -r symbol; do
  note=$(timeout 5 "$program" --explain "$symbol" < /dev/null | head -n 1)
  case $note in *" here; "*) ;; *) continue ;; esac
  run '1 ZZZZ' "$symbol"
  [ "$status" -eq 1 ] || { fail "1 ZZZZ to $symbol: status $status: $(cat "$work/err")"; continue; }
  grep -qxF -- "$note" "$work/err" || fail "1 ZZZZ to $symbol: no note '$note' in: $(cat "$work/err")"
  checked=$((checked + 1))
done < <(grep -v '^#' "$golden/../../data/UnitSymbols.txt" | grep '|' | cut -d '|' -f 1 | sed 's/ *$//')
[ "$checked" -ge 100 ] || fail "only $checked symbols have notes"

run '10 S' MINUTES
expect "10 S to MINUTES" 1 err
[ "$(tail -n 1 "$work/err")" = "S reads as Siemens here; a second is SEC or SECOND" ] \
  || fail "10 S to MINUTES: $(cat "$work/err")"

# Lower case and underscores are read as at the prompts.
while IFS='|' read -r what to typed_what typed_to; do
  run "$what" "$to"
  cp "$work/out" "$work/upper"
  run "$typed_what" "$typed_to"
  expect "$typed_what" 0 out
  cmp -s "$work/out" "$work/upper" || fail "$typed_what to $typed_to: not as $what to $to: $(cat "$work/out")"
done <<'CASES'
62 MILES PER HOUR|KILOMETRES PER HOUR|62 miles per hour|kilo_metres per hour
10 ATMOSPHERES|POUNDFORCE PER FOOT^2|10 atmos_pheres|pound_force per foot^2
CASES

# The rate answers the rate question: at 1.5 Canadian dollars per US dollar,
# 3 CAN_$ are 2 US_$.
for rate in '--rate 1.5' '--rate=1.5'; do
  read -r -a words <<< "$rate"
  run "${words[@]}" -t '3 CAN_$' 'US_$'
  expect "$rate" 0 out
  [ "$(cat "$work/out")" = 2 ] || fail "$rate: 3 CAN_\$ is '$(cat "$work/out")' US_\$"
done

# A temperature and a query given alone print their screen.
run '-40 C'
expect '-40 C' 0 out
cmp -s "$work/out" - <<'ROWS' || fail "-40 C: $(cat "$work/out")"
A TEMPERATURE of                 -40.0000 °C, (degree(s) CELSIUS):
                 =               -40.0000± °F, (degree(s) FAHRENHEIT),
                 =              +233.1500± KELVIN(s),
                 =              +419.6700± RANKINE(s).
ROWS
# Absolute zero itself is a temperature, not below it.
run '-273.15 C'
expect '-273.15 C' 0 out
[ "$(tail -n 1 "$work/out")" = "                                THIS IS ABSOLUTE \`0'" ] || fail "-273.15 C: $(cat "$work/out")"
run '? watts'
expect '? watts' 0 out
[ "$(cat "$work/out")" = "DISTANCE^2 MASS PER TIME^3" ] || fail "? watts: $(cat "$work/out")"

# Every way a cycle ends without a result: the message rows alone on standard
# error (the first of them and how many), status 1. "-" is no TO.
while IFS='|' read -r what to first count; do
  if [ "$to" = - ]; then run "$what"; else run "$what" "$to"; fi
  expect "$what to $to" 1 err
  [ "$(head -n 1 "$work/err")" = "$first" ] || fail "$what to $to: first row '$(head -n 1 "$work/err")'"
  [ "$(wc -l < "$work/err")" -eq "$count" ] || fail "$what to $to: $(wc -l < "$work/err") rows: $(cat "$work/err")"
done <<'CASES'
5 XYZZY|METRES|Undefined prefix OR unit within last input ` ... ?XYZZY? ...'|1
5 METRES|XYZZY|Undefined prefix OR unit within last input ` ... ?XYZZY? ...'|1
5 METRES|XYZZYQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQ|Undefined prefix OR unit within last input ` ... ?XYZZYQQQQQQQQQQQQQQQQQQQQQQQQQ|2
? XYZZY|-|Undefined prefix OR unit within last input ` ... ?XYZZY? ...'|1
5 METRES^X|METRES|Power error in term `METRES^X'|1
5 METRES|KILOGRAMS|DISTANCE Dimension incompatibility|2
0 METRES|METRES|A numeric input, NOT 0, is required; integer &/or decimal number│fraction,|3
-5 METRES|METRES|Negative sign not supported except concerning temperatures!|1
5 METRES|5 FEET| A numeric prefix is not allowed; if required, use a metric prefix.|1
5 METRES|+FEET|A sign prefix is not allowed.|1
5 METRES|FEET, INCHES|Redo from start|1
-500 C|-|BELOW ABSOLUTE 0, (i.e., Which is  -273.15 °C, exactly),|4
-459.68 F|-|BELOW ABSOLUTE 0, (i.e., Which is  -273.15 °C, exactly),|4
-0.01 K|-|BELOW ABSOLUTE 0, (i.e., Which is  -273.15 °C, exactly),|4
1/0 METRES|METRES|OVERFLOW or DIVIDE BY ZERO or SIMILAR SYSTEM ERROR DETECTED;|2
5 METRES|KILOMETRES^400|OVERFLOW or DIVIDE BY ZERO or SIMILAR SYSTEM ERROR DETECTED;|2
CASES

# A line without its blank gets the INPUT ERROR banner on its own row, then the hint.
run 5
expect 5 1 err
head -n 1 "$work/err" | grep -qF '5◄════  ◄════  ◄════ I N P U T   E R R O R !' \
  || fail "5: first row '$(head -n 1 "$work/err")'"

# A word that would ask which unit it means: the choices, each with a
# spelling that picks it directly and asks nothing.
while IFS='|' read -r what to word choices; do
  run "$what" "$to"
  expect "$what to $to" 1 err
  head -n 1 "$work/err" | grep -qF "kalvor: $word names more than one unit" || fail "$what: $(head -n 1 "$work/err")"
  [ "$(tail -n +2 "$work/err" | awk '{ print $3 }' | paste -sd ' ')" = "$choices" ] \
    || fail "$what: the choices are not $choices: $(cat "$work/err")"
  for spelling in $(tail -n +2 "$work/err" | awk '{ print $1 }'); do
    timeout 5 "$program" -t "1 $spelling" "$spelling" < /dev/null > "$work/direct" 2>&1
    [ "$?" -eq 0 ] && [ "$(cat "$work/direct")" = 1 ] || fail "$word: the spelling $spelling does not resolve: $(cat "$work/direct")"
  done
done <<'CASES'
1 FARADAY|COULOMBS|FARADAY|Carbon12Faraday ChemicalFaraday PhysicalFaraday
1 TESLA|KILOGAMMAS|GAMMA|MassGamma MagneticGamma
2 chains|FEET|CHAIN|Gunter'sChain Ramden'sChain
CASES

# Usage errors and the commands of the prompts: one line on standard error,
# status 2, nothing run.
usage_error() {
  run "$@"
  expect "$*" 2 err
  [ "$(wc -l < "$work/err")" -eq 1 ] || fail "$*: standard error is not one line: $(cat "$work/err")"
  grep -qF "try \`kalvor --help'" "$work/err" || fail "$*: no usage hint: $(cat "$work/err")"
}
usage_error '62 MILES PER HOUR'
usage_error '-40 C' 'METRES'
usage_error -t '350 F'
usage_error '? watts' 'WATTS'
usage_error ''
usage_error '5 METRES' ''
usage_error a b c
usage_error -t
usage_error --rate
usage_error --rate abc '5 METRES' 'FEET'
usage_error --rate '1,5' '5 METRES' 'FEET'
usage_error --rate '' '5 METRES' 'FEET'
usage_error -x '5 METRES' 'FEET'
usage_error $'5 METRES\n' 'FEET'
for command in help CS cls v B '?E' '? 1' '?' '=' "'" / '\' ans; do
  usage_error "$command"
  grep -qF 'command of the prompts' "$work/err" || fail "$command: $(cat "$work/err")"
done
for command in V ' cs ' '?e' '? 5' END / "'" '=' '   ' '? watts'; do
  usage_error '5 METRES' "$command"
  grep -qF 'command of the prompts' "$work/err" || fail "TO $command: $(cat "$work/err")"
done
# At CONVERT TO, the answer command A and end in lower case are no commands:
# they are read as units (and refused as such).
for unit in A end; do
  run '5 METRES' "$unit"
  expect "TO $unit" 1 err
  grep -qF 'Undefined prefix OR unit' "$work/err" || fail "TO $unit: $(cat "$work/err")"
done

# The one-shot output of a conversion is the echo and the RESULT block that
# pipe mode shows for the same lines.
while IFS='|' read -r rate what to; do
  if [ -n "$rate" ]; then run --rate "$rate" "$what" "$to"; else run "$what" "$to"; fi
  printf '%s\n%s\n%s\n' "$rate" "$what" "$to" | timeout 5 "$program" > "$work/transcript"
  result_rows "$work/transcript" > "$work/pipe"
  [ -s "$work/pipe" ] || fail "$what: no RESULT block in pipe mode"
  cmp -s "$work/out" "$work/pipe" || fail "$what to $to: one-shot $(cat "$work/out") differs from pipe mode $(cat "$work/pipe")"
done <<'CASES'
|62 MILES PER HOUR|KILOMETRES PER HOUR
|8000 BTU PER HOUR|WATTS
|10 ATMOSPHERES|POUNDFORCE PER FOOT^2
|2*3.5 FEET^3|LITRES
|85 KILO_METRES PER DECA_LITRE|MILES PER GALLON
|3.8 KILO_GRAMS PER FOOT^2|KILOGRAMS PER METRE^2
|1 LIGHTYEAR|PARSECS
|5 CC|CCS
1.5|3 CAN_$|US_$
0.75|100 US$|OC
CASES

[ "$failures" -eq 0 ]

#!/usr/bin/env bash
# kalvor --explain SPEC: one line per word as the parser reads it, then the
# dimensions (status 0), or the message and the nearest spellings for the
# word that failed (status 1). Everything on standard output, nothing waits.
set -u
program=$1
source "$(dirname "$0")/app-helpers.bash"

# Standard input of the program is a pipe that stays open and empty, so that
# a key wait would hang until the timeout instead of seeing the end of input.
mkfifo "$work/keys"
exec 3<> "$work/keys"

# expect STATUS SPEC, with the expected standard output on standard input.
expect() {
  local want=$1 spec=$2
  cat > "$work/expected"
  timeout 5 "$program" --explain "$spec" <&3 > "$work/out" 2> "$work/err"
  local status=$?
  [ "$status" -eq "$want" ] || fail "$spec: status $status, expected $want"
  [ -s "$work/err" ] && fail "$spec wrote to standard error: $(cat "$work/err")"
  diff -u "$work/expected" "$work/out" > "$work/diff" || fail "$spec:"$'\n'"$(cat "$work/diff")"
}

# The plural S comes off first; no row is named KILOMETRE, so Kilo splits off
# and METRE is the table name. HOUR after PER counts with the power -1; an
# hour is 1/3600 of the coherent second.
expect 0 'KILOMETRES PER HOUR' <<'OUT'
KILOMETRES: name KILOMETRE; prefix Kilo 1000; name METRE; unit Metre, factor 1, DISTANCE; power 1; plural s
PER: per, the units after it divide
HOUR: name HOUR; unit Hour, factor 2.77777777777778D-04, TIME; power -1; plural -
dimensions: DISTANCE PER TIME
OUT

# The long name Milli stands before its symbol mi; LITER reaches Litre
# through its alias; a cubic metre holds 1000 litres.
expect 0 'MILLILITERS' <<'OUT'
MILLILITERS: name MILLILITER; prefix Milli .001; name LITER -> Litre (alias LITER); unit Litre, factor 1000, DISTANCE^3; power 1; plural s
dimensions: DISTANCE^3
OUT

# Two prefixes, each split off in turn: 1000 times 1000.
expect 0 'KILOKILOMETRE' <<'OUT'
KILOKILOMETRE: name KILOKILOMETRE; prefix Kilo 1000; name KILOMETRE; prefix Kilo 1000; name METRE; unit Metre, factor 1, DISTANCE; prefixes 1000000; power 1; plural -
dimensions: DISTANCE
OUT

# mi (milli) stands before Micro in the prefix table; Micro is read all the
# same, because METRE after it names a unit.
expect 0 'MICROMETRE' <<'OUT'
MICROMETRE: name MICROMETRE; prefix Micro .000001; name METRE; unit Metre, factor 1, DISTANCE; power 1; plural -
dimensions: DISTANCE
OUT

# The prefix f splits off before the rest fails; the message shows the
# working word, the suggestion is measured against the word as typed.
expect 1 'FORTNIGHTX' <<'OUT'
FORTNIGHTX: name FORTNIGHTX; prefix f (Femto) .000000000000001; name ORTNIGHTX; undefined
Undefined prefix OR unit within last input ` ... ?ORTNIGHTX? ...'
did you mean: Fortnight
OUT

# Two letters swapped are one edit. The rest of the line is in the message
# and not read.
expect 1 'fortnihgt per hour' <<'OUT'
fortnihgt: name fortnihgt; prefix f (Femto) .000000000000001; name ortnihgt; undefined
Undefined prefix OR unit within last input ` ... ?ortnihgt per hour? ...'
did you mean: Fortnight
OUT

# The three words that ask: no key is waited for, the choices are named and
# the default is taken. KG is an alias that still splits into Kilo and Gram.
expect 0 'FARADAY CHAIN KG' <<'OUT'
FARADAY: name FARADAY -> Carbon12Faraday (asks one key: C ChemicalFaraday, P PhysicalFaraday, any other Carbon12Faraday); unit Carbon12Faraday, factor 1.03642696562622D-05, QUANTITY; power 1; plural -
CHAIN: name CHAIN -> Gunter'sChain (asks one key: R Ramden'sChain, any other Gunter'sChain); unit Gunter'sChain, factor 4.97096953789867D-02, DISTANCE; power 1; plural -
KG: name KG -> KiloGram (alias KG); prefix k (Kilo) 1000; name G -> Gram (alias G); unit Gram, factor 1000, MASS; power 1; plural -
dimensions: DISTANCE MASS QUANTITY
OUT

# Underscores are dropped as at the prompts while the word is shown as typed;
# a table name that normalization keeps is looked up as it stands; a power
# term after PER counts negative; all exponents cancel.
expect 0 'SQUARE_METRE PER METRE^2' <<'OUT'
SQUARE_METRE: name SQUAREMETRE; unit SquareMetre, factor 1, DISTANCE^2; power 1; plural -
PER: per, the units after it divide
METRE^2: name METRE; unit Metre, factor 1, DISTANCE; power -2; plural -
dimensions: none
OUT

# US moved to the front is a qualifier; micro would take its U, but the YEAR
# after it names a unit, so the qualifier is meant and no US year exists.
# YEAR lies two edits away.
expect 1 'USYEAR' <<'OUT'
USYEAR: name USYEAR -> UsYEAR; no prefix, the qualifier US is meant; undefined
Undefined prefix OR unit within last input ` ... ?UsYEAR? ...'
did you mean: Year
OUT

# A power term of 0: the parser's message, nothing looked up.
expect 1 'FEET^0' <<'OUT'
FEET^0: power error
Power error in term `FEET^0'
OUT

# Usage errors: no specification, or more than one argument.
for args in "--explain" "--explain KILOMETRES HOUR"; do
  read -r -a words <<< "$args"
  timeout 5 "$program" "${words[@]}" < /dev/null > "$work/out" 2> "$work/err"
  status=$?
  [ "$status" -eq 2 ] || fail "$args: status $status"
  [ -s "$work/out" ] && fail "$args wrote to standard output"
  grep -qF -- "--help" "$work/err" || fail "$args: no usage hint in: $(cat "$work/err")"
done

[ "$failures" -eq 0 ]

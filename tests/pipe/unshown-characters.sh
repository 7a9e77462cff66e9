#!/usr/bin/env bash
# A valid UTF-8 character with no code page 437 glyph stands in the line as
# one key shown as ■ (code page 437 254), which reads as no number and no
# unit: the line is refused like any with an unknown character, never read
# as the line without it. A malformed byte is a key of its own value.
set -u
program=$1
fail() {
  echo "FAIL: $1"
  exit 1
}
# U+2212 MINUS SIGN before 5 FEET: refused, not 5 feet.
out=$(printf '\n\xe2\x88\x925 FEET\nINCHES\n' | "$program")
grep -qxF '■5 FEET' <<<"$out" || fail "the minus sign is not shown as ■"
grep -qF 'A numeric input, NOT 0, is required;' <<<"$out" || fail "■5 FEET was not refused"
grep -qF 'RESULT' <<<"$out" && fail "■5 FEET was converted"
# In the unit part the word holding it is no unit; so is a four-byte character.
out=$(printf '\n5 FE\xe2\x82\xacET\n2 IN\xf0\x9f\x98\x80\n' | "$program")
grep -qxF '5 FE■ET' <<<"$out" || fail "the euro sign is not shown as ■"
grep -qF 'Undefined prefix OR unit within last input ` ... ?■ET? ...'"'" <<<"$out" ||
  fail "FE■ET was not refused as a unit"
grep -qF 'Undefined prefix OR unit within last input ` ... ?IN■? ...'"'" <<<"$out" ||
  fail "IN and a four-byte character was not refused as a unit"
# A lone continuation byte is the key 0x80, shown as the glyph Ç.
printf '\n5 FEET\x80\n' | "$program" | grep -qxF '5 FEETÇ' || fail "a malformed byte was not kept as a key"
echo "ok"

#!/usr/bin/env bash
# A valid UTF-8 character with no code page 437 glyph is no key in pipe mode:
# a session typed with such characters among its keys gives the transcript of
# the same session without them. A malformed byte is a key of its own value.
set -u
program=$1
with=$(printf '\n5 FE\xe2\x82\xacET\nIN\xe4\xb8\xadCHES\xf0\x9f\x98\x80\n' | "$program")
without=$(printf '\n5 FEET\nINCHES\n' | "$program")
if [ "$with" != "$without" ]; then
  echo "FAIL: characters without a glyph changed the session"
  diff <(echo "$without") <(echo "$with")
  exit 1
fi
# A lone continuation byte is the key 0x80, shown as the glyph Ç.
if ! printf '\n5 FEET\x80\n' | "$program" | grep -qxF '5 FEETÇ'; then
  echo "FAIL: a malformed byte was not kept as a key"
  exit 1
fi
echo "ok"

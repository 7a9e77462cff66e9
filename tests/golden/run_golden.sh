#!/usr/bin/env bash
# Feeds NAME.keys to the program in pipe mode and compares the transcript
# with NAME.out, byte for byte, and the exit status with 0.
set -u
program=$1
keys=$2
expected=${keys%.keys}.out
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
"$program" < "$keys" > "$actual"
status=$?
if [ "$status" -ne 0 ]; then
  echo "exit status $status, expected 0"
  exit 1
fi
if ! diff -u "$expected" "$actual"; then
  exit 1
fi

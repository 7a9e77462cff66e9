#!/usr/bin/env bash
# The conversions between doubles and text in the browser build, which come
# from web/LibcxxCompat.h, give what the native build's C++ library gives.
# usage: charconv.sh NATIVE_CXX SOURCE_ROOT
set -u
cxx=$1
root=$2
if ! command -v em++ > /dev/null || ! command -v node > /dev/null; then
  echo "SKIP: Emscripten is not installed"
  exit 77 # reported to CTest as skipped
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
check=$root/tests/web/CharconvCheck.cpp
"$cxx" -std=c++20 -O2 "$check" -o "$work/native" || exit 1
NODE_PATH=/usr/share/nodejs em++ -std=c++20 -O2 -include "$root/web/LibcxxCompat.h" "$check" -o "$work/check.js" ||
  exit 1
"$work/native" > "$work/native.out" || exit 1
# This Emscripten's loader reads its .wasm with fetch only where Node.js has none.
node --no-experimental-fetch "$work/check.js" > "$work/web.out" || exit 1
if ! diff "$work/native.out" "$work/web.out" > "$work/diff"; then
  echo "FAIL: the browser build converts differently ($(grep -c '^<' "$work/diff") lines):"
  head -20 "$work/diff"
  exit 1
fi
echo "$(wc -l < "$work/native.out") conversions alike"

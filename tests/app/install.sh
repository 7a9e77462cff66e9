#!/usr/bin/env bash
# The install step puts the program and its manual page under the prefix,
# inside DESTDIR when one is given.
set -u
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
failures=0

DESTDIR=$stage cmake --install "$build" --prefix "/kalvor-install-check-$$" > /dev/null || { echo "FAIL: install"; exit 1; }
[ -x "$stage/kalvor-install-check-$$/bin/kalvor" ] || { echo "FAIL: no program in bin"; failures=1; }
page="$stage/kalvor-install-check-$$/share/man/man1/kalvor.1"
[ -f "$page" ] || { echo "FAIL: no manual page"; failures=1; }
[ "$("$stage/kalvor-install-check-$$/bin/kalvor" --version | cut -d' ' -f1)" = kalvor ] || { echo "FAIL: installed program does not run"; failures=1; }
[ -f "$page" ] && ! head -n 1 "$page" | grep -qF "kalvor $("$stage/kalvor-install-check-$$/bin/kalvor" --version | cut -d' ' -f2)" &&
  { echo "FAIL: manual page of another version"; failures=1; }
if [ -f "$page" ] && command -v man > /dev/null; then
  # The page must format without complaints.
  if ! MANWIDTH=80 man --warnings -l "$page" 2>&1 > /dev/null | { ! grep .; }; then
    echo "FAIL: manual page warnings"; failures=1
  fi
fi
# Nothing may land outside DESTDIR.
[ -e "/kalvor-install-check-$$" ] && { echo "FAIL: installed outside DESTDIR"; failures=1; }
[ "$failures" -eq 0 ]

#!/usr/bin/env bash
# KALVOR_HISTORY: the lines of a first run come back with Up in a second run,
# from a file private to its owner, without the exit line; two programs at
# once lose none of each other's lines; a name that is a directory leaves the
# program working as usual and the directory as it was; and without the
# variable no file is read or written, in the home directory or anywhere else.
set -u
program=$1
source "$(dirname "$0")/tmux-helpers.bash"

convert() { # the WHAT line, the TO line, the RESULT line expected
  tmx send-keys -t t "$1" Enter
  wait_for_prompt " CONVERT TO?" || return 1
  tmx send-keys -t t "$2" Enter
  expect_result "$3"
}
result=" RESULT:  99.779 328   KiloMetres PER Hour;"

# The first run: one conversion, then the exit command.
history=$work/history
start_program 80 25 "" "KALVOR_HISTORY=$history" && take_default_rate || exit 1
convert "62 MILES PER HOUR" "KILOMETRES PER HOUR" "$result" || exit 1
tmx send-keys -t t / Enter
wait_for "DISCLAIMER" || exit 1
wait_for_file "$history" || exit 1
[ "$(stat -c %a "$history")" = 600 ] || fail "the history file has mode $(stat -c %a "$history")"

# The second run: Up at each prompt. The exit line was not kept: Up and Enter
# must not end the program.
tmx kill-server
start_program 80 25 "" "KALVOR_HISTORY=$history" && take_default_rate || exit 1
tmx send-keys -t t Up
wait_for_row "$(cursor_row)" "62 MILES PER HOUR" || exit 1
grep -q '^what /$' "$history" && fail "the exit line is in the history file"
tmx send-keys -t t Enter
wait_for_prompt " CONVERT TO?" || exit 1
tmx send-keys -t t Up
wait_for_row "$(cursor_row)" "KILOMETRES PER HOUR" || exit 1
tmx send-keys -t t Enter
expect_result "$result" || exit 1

# Two programs at once with the same file: each line either adds joins the
# file, merged with what the other wrote since (under the lock beside it), so
# that a third run has all three, newest first. The first program is window
# 0, the second window 1; the helpers act on the window shown.
mkdir "$work/two"
shared=$work/two/history
tmx kill-server
start_program 80 25 "" "KALVOR_HISTORY=$shared" && take_default_rate || exit 1
tmx new-window -t t "bash --norc --noprofile -c 'KALVOR_HISTORY=$shared $program; sleep 60'"
wait_for "Overwrite New Exchange Rate" && take_default_rate || exit 1
tmx select-window -t t:0
convert "62 MILE PER HOUR" "KILOMETRES PER HOUR" "$result" || exit 1
tmx select-window -t t:1
convert "62 MILES PER HR" "KILOMETRES PER HOUR" "$result" || exit 1
tmx select-window -t t:0
convert "62 MI PER HOUR" "KILOMETRES PER HOUR" "$result" || exit 1
tmx send-keys -t t / Enter
wait_for "DISCLAIMER" || exit 1
tmx select-window -t t:1
tmx send-keys -t t Escape
wait_for "DISCLAIMER" || exit 1
[ "$(grep -c '^what ' "$shared")" -eq 3 ] || fail "the shared file lost lines: $(cat "$shared")"
tmx kill-server
start_program 80 25 "" "KALVOR_HISTORY=$shared" && take_default_rate || exit 1
for line in "62 MI PER HOUR" "62 MILES PER HR" "62 MILE PER HOUR"; do
  tmx send-keys -t t Up
  wait_for_row "$(cursor_row)" "$line" || exit 1
done
tmx send-keys -t t Down Down
wait_for_row "$(cursor_row)" "62 MI PER HOUR" || exit 1
tmx send-keys -t t C-u / Enter
wait_for "DISCLAIMER" || exit 1

# A directory under the name: nothing on the screen about it, nothing written.
mkdir "$work/directory"
tmx kill-server
start_program 80 25 "" "KALVOR_HISTORY=$work/directory" && take_default_rate || exit 1
convert "62 MILES PER HOUR" "KILOMETRES PER HOUR" "$result" || exit 1
tmx send-keys -t t Up
wait_for_row "$(cursor_row)" "62 MILES PER HOUR" || exit 1 # the history of this run still works
tmx send-keys -t t C-u / Enter
wait_for "DISCLAIMER" || exit 1
[ -d "$work/directory" ] && [ -z "$(ls -A "$work/directory")" ] || fail "the directory was changed"
[ "$(ls -A "$work")" = "$(printf 'directory\nhistory\nhistory.lock\ntwo')" ] || fail "files beside the directory: $(ls -A "$work")"

# No variable: a fresh home and working directory stay empty.
mkdir "$work/home" "$work/cwd"
tmx kill-server
start_program 80 25 "" "cd $work/cwd; unset KALVOR_HISTORY; HOME=$work/home" && take_default_rate || exit 1
convert "62 MILES PER HOUR" "KILOMETRES PER HOUR" "$result" || exit 1
tmx send-keys -t t / Enter
wait_for "DISCLAIMER" || exit 1
[ -z "$(ls -A "$work/home" "$work/cwd" | grep -v ':$' | grep -v '^$')" ] || fail "files written: $(ls -AR "$work/home" "$work/cwd")"
exit $((failures > 0))

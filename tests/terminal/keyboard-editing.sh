#!/usr/bin/env bash
# Typing as a user would at 80x25: a typo at CONVERT TO mended with Up and
# Backspace; a line edited with Ctrl-U, Ctrl-A, Ctrl-E, Home, End and Delete; Alt-x at an empty
# CONVERT WHAT, which must not be read as Escape (the exit command); Tab
# completing unit names, also after a prefix, and the completed lines converting;
# the word keys (Ctrl-Left, Ctrl-Right, Alt-D, Alt-Backspace) and Ctrl-D, which
# on an empty line ends the program.
set -u
program=$1
source "$(dirname "$0")/tmux-helpers.bash"

start_program 80 25 && take_default_rate || exit 1

# The typo ends the cycle; Up brings back the WHAT line and then the TO line.
tmx send-keys -t t "62 MILES PER HOUR" Enter
wait_for_prompt " CONVERT TO?" || exit 1
tmx send-keys -t t "KILOMETRES PER HOURX" Enter
wait_for "Undefined prefix OR unit" || exit 1
wait_for_prompt "┌CONVERT WHAT? ┐" || exit 1
tmx send-keys -t t Up
wait_for_row "$(cursor_row)" "62 MILES PER HOUR" || exit 1
tmx send-keys -t t Enter
wait_for_prompt " CONVERT TO?" || exit 1
tmx send-keys -t t Up
wait_for_row "$(cursor_row)" "KILOMETRES PER HOURX" || exit 1
tmx send-keys -t t BSpace Enter
expect_result " RESULT:  99.779 328   KiloMetres PER Hour;" || exit 1

# Ctrl-U wipes what was typed; Ctrl-A and Ctrl-E go to the start and the end;
# Home, Delete, End and Backspace as tmux sends them.
tmx send-keys -t t "JUNK" C-u "XMILES PERY" Home DC End BSpace C-a "62 " C-e " HOUR"
wait_for_row "$(cursor_row)" "62 MILES PER HOUR" || exit 1
tmx capture-pane -p -t t | grep -qF JUNK && fail "Ctrl-U left the wiped text on the screen"
tmx send-keys -t t Enter
wait_for_prompt " CONVERT TO?" || exit 1
tmx send-keys -t t "KILOMETRES PER HOUR" Enter
expect_result " RESULT:  99.779 328   KiloMetres PER Hour;" || exit 1

# Alt-x at the empty CONVERT WHAT line: the program stays; then Tab completes.
tmx send-keys -t t M-x
tmx send-keys -t t "2 FORTN" Tab
wait_for_row "$(cursor_row)" "2 FORTNight" || exit 1
tmx send-keys -t t Enter
wait_for_prompt " CONVERT TO?" || exit 1
tmx send-keys -t t "DAYS" Enter
expect_result " RESULT:  28. Days, (±Absolutely or effectively so);" || exit 1
tmx send-keys -t t "1 KILOWATTH" Tab
wait_for_row "$(cursor_row)" "1 KILOWATTHour" || exit 1
tmx send-keys -t t Enter
wait_for_prompt " CONVERT TO?" || exit 1
tmx send-keys -t t "KILOJOULES" Enter
expect_result " RESULT:  3,600. KiloJoules, (±Absolutely or effectively so);" || exit 1

# Ctrl-Left and Ctrl-Right move by a word, Ctrl-D deletes under the cursor,
# Alt-D the word after it and Alt-Backspace the word before, as tmux sends them.
tmx send-keys -t t "62 MILES XPER HOURS" C-Left C-Left C-d C-Right C-Right BSpace
wait_for_row "$(cursor_row)" "62 MILES PER HOUR" || exit 1
tmx send-keys -t t C-u "JUNK 62 MILES PER HOUR TRASH" Home M-d DC End M-BSpace BSpace
wait_for_row "$(cursor_row)" "62 MILES PER HOUR" || exit 1
tmx send-keys -t t Enter
wait_for_prompt " CONVERT TO?" || exit 1
tmx send-keys -t t "KILOMETRES PER HOUR" Enter
expect_result " RESULT:  99.779 328   KiloMetres PER Hour;" || exit 1

# Ctrl-D on the empty line ends the program as Escape does.
tmx send-keys -t t C-d
wait_for "DISCLAIMER" || exit 1
exit $((failures > 0))

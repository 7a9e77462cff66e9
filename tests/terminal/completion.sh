#!/usr/bin/env bash
# Tab offers the unit meant first: a unit name before a chain of prefixes
# that happens to spell the letters, the common units of the symbol table
# first, and a word with underscores completed as it reads.
set -u
program=$1
source "$(dirname "$0")/tmux-helpers.bash"

start_program 80 25 && take_default_rate || exit 1

# Each word and what the first Tab makes of it; Ctrl-U clears the line after.
while IFS='|' read -r typed completed; do
  tmx send-keys -t t "$typed" Tab
  wait_for_row "$(cursor_row)" "$completed" || exit 1
  tmx send-keys -t t C-u
  wait_for_row "$(cursor_row)" "" || exit 1
done <<'CASES'
1 TEAS|1 TEASpoon
1 KILOM|1 KILOMetre
1 NAUT|1 NAUTicalMile
1 US_GAL|1 US_GALlon
1 NAUTICAL_MI|1 NAUTICAL_MIle
1 LIGHT_YE|1 LIGHT_YEar
2 FORTN|2 FORTNight
CASES

# At CONVERT WHAT a temperature's scale completes (not FAHRoentgen: femto,
# atto, hecto and the roentgen).
tmx send-keys -t t "20 FAHR" Tab
wait_for_row "$(cursor_row)" "20 FAHRENHEIT" || exit 1
tmx send-keys -t t Enter
wait_for "A TEMPERATURE of                 +20.0000 °F, (degree(s) FAHRENHEIT):" || exit 1
wait_for_prompt "┌CONVERT WHAT? ┐" || exit 1

# HO: the hour first (h and hr in the symbol table come before hp), the next
# Tab the horsepower, Shift-Tab back; the completed line converts.
tmx send-keys -t t "1 HO" Tab
wait_for_row "$(cursor_row)" "1 HOur" || exit 1
tmx send-keys -t t Tab
wait_for_row "$(cursor_row)" "1 HOrsePower" || exit 1
tmx send-keys -t t BTab
wait_for_row "$(cursor_row)" "1 HOur" || exit 1
tmx send-keys -t t Enter
wait_for_prompt " CONVERT TO?" || exit 1
tmx send-keys -t t "MINUTES" Enter
expect_result " RESULT:  60. Minutes, (±Absolutely or effectively so);" || exit 1

# At CONVERT TO as well, underscores and all. The first Tab adds what the
# matches share (UsQuart, and the square units behind u, micro: US_QUAr),
# the second shows the first of them.
tmx send-keys -t t "2 US_GALLONS" Enter
wait_for_prompt " CONVERT TO?" || exit 1
tmx send-keys -t t "US_QUA" Tab
wait_for_row "$(cursor_row)" "US_QUAr" || exit 1
tmx send-keys -t t Tab
wait_for_row "$(cursor_row)" "US_QUArt" || exit 1
tmx send-keys -t t Enter
expect_result " RESULT:  8. UsQuarts, (±Absolutely or effectively so);" || exit 1

tmx send-keys -t t / Enter
wait_for "DISCLAIMER" || exit 1
exit $((failures > 0))

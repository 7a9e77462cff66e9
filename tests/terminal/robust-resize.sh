#!/usr/bin/env bash
# A pane made smaller than 80x25 and then whole again: the screen is drawn again
# complete, every row as it was before, the status row included, and the
# program still answers. While the pane is small its screen is wiped behind the
# program's back, so only a redraw of every cell brings the rows back (tmux
# alone would keep them through the resize).
set -u
program=$1
source "$(dirname "$0")/tmux-helpers.bash"

start_program 80 25 && take_default_rate || exit 1
sleep 0.3
tmx capture-pane -p -e -t t > "$work/before"

for size in "60 25" "80 12" "40 10"; do
  read -r columns rows <<< "$size"
  tmx resize-window -t t -x "$columns" -y "$rows"
  sleep 0.3
  printf '\e[0m\e[H\e[2J' > "$(tmx display -p -t t '#{pane_tty}')"
  tmx clear-history -t t
  tmx resize-window -t t -x 80 -y 25
  # The redraw may take a moment; wait until the pane settles.
  for i in $(seq 30); do
    tmx capture-pane -p -e -t t > "$work/after"
    cmp -s "$work/before" "$work/after" && break
    sleep 0.1
  done
  if ! cmp -s "$work/before" "$work/after"; then
    fail "after ${columns}x${rows} and back the screen is not the same"
    diff <(sed 's/\x1b\[[0-9;]*m//g' "$work/before") <(sed 's/\x1b\[[0-9;]*m//g' "$work/after")
  fi
done

# Still in the dialogue after the resizes.
tmx send-keys -t t "62 MILES PER HOUR" Enter
wait_for "CONVERT TO?" || true
exit $((failures > 0))

# Shared by the terminal checks: a private tmux server, waits, and the colour
# runs of a captured row. Sourced; the caller sets `program` first.
if ! command -v tmux > /dev/null; then
  echo "SKIP: tmux is not installed"
  exit 0
fi
export LC_ALL=C.UTF-8
work=$(mktemp -d)
server=kalvor-test-$$
tmx() { tmux -L "$server" -f /dev/null "$@"; }
trap 'tmx kill-server 2> /dev/null; rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Starts `command` in a detached pane of the given size.
start_pane() {
  tmx new-session -d -s t -x "$1" -y "$2" "$3"
}

# Waits up to ten seconds for a text to appear in the pane.
wait_for() {
  local i
  for i in $(seq 100); do
    if tmx capture-pane -p -t t 2> /dev/null | grep -qF -- "$1"; then
      return 0
    fi
    sleep 0.1
  done
  fail "waited in vain for: $1"
  tmx capture-pane -p -t t 2> /dev/null
  return 1
}

# Waits up to ten seconds for a file to appear.
wait_for_file() {
  local i
  for i in $(seq 100); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  fail "no $1"
  return 1
}

row_text() {
  tmx capture-pane -p -t t | sed -n "$1p"
}

# The row as runs of one colour, one per line: a colour letter, "|", the text.
# Y yellow on blue, W bright white on blue, w blinking bright white on blue,
# S blue on cyan; any other colour as "foreground/background/blink".
color_runs() {
  local wanted=$1 row=0 line fg=39 bg=49 blink=0 text params p key current="" out=""
  while IFS= read -r line; do
    row=$((row + 1))
    [ "$row" -gt "$wanted" ] && break
    while :; do
      if [[ $line =~ ^([^$'\e']*)$'\e'\[([0-9\;]*)m(.*)$ ]]; then
        text=${BASH_REMATCH[1]}
        params=${BASH_REMATCH[2]}
        line=${BASH_REMATCH[3]}
      else
        text=$line
        params=""
        line=""
      fi
      if [ "$row" -eq "$wanted" ] && [ -n "$text" ]; then
        case "$fg/$bg/$blink" in
          93/44/0) key=Y ;; 97/44/0) key=W ;; 97/44/1) key=w ;; 34/46/0) key=S ;;
          *) key="$fg/$bg/$blink" ;;
        esac
        if [ "$key" != "$current" ]; then
          [ -n "$current" ] && out+=$'\n'
          out+="$key|"
          current=$key
        fi
        out+=$text
      fi
      [ -z "$params" ] && [ -z "$line" ] && break
      IFS=';' read -ra list <<< "${params:-0}"
      for p in "${list[@]}"; do
        case $p in
          0|"") fg=39 bg=49 blink=0 ;;
          5) blink=1 ;; 25) blink=0 ;;
          3[0-7]|9[0-7]|39) fg=$p ;;
          4[0-7]|49) bg=$p ;;
        esac
      done
    done
  done < <(tmx capture-pane -e -p -t t)
  printf '%s\n' "$out"
}

# The terminal modes and cursor after the program ended: echo and canonical
# input back, the cursor shown.
check_terminal_restored() {
  local modes=$1
  wait_for_file "$modes" || return
  grep -qE '(^| )echo( |$)' "$modes" || fail "echo is off after the program: $(cat "$modes")"
  grep -qE '(^| )icanon( |$)' "$modes" || fail "icanon is off after the program"
  [ "$(tmx display -p -t t '#{cursor_flag}')" = 1 ] || fail "the cursor is hidden after the program"
}

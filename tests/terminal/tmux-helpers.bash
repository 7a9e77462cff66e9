# Shared by the terminal checks: a private tmux server, the program's start,
# waits, and the colour runs of a captured row. Sourced; the caller sets
# `program` first.
if ! command -v tmux > /dev/null; then
  echo "SKIP: tmux is not installed"
  exit 77 # reported to CTest as skipped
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

# Starts `command` in a detached pane of the given size. A server killed just
# before may still be on its way out, so a failed start is tried again.
start_pane() {
  local i
  for i in 1 2 3 4 5; do
    tmx new-session -d -s t -x "$1" -y "$2" "$3" 2> /dev/null && return 0
    sleep 0.2
  done
  fail "tmux did not start a pane"
  return 1
}

# Starts the program in a pane of the given size and waits for its title
# screen. The optional third argument runs in the pane's shell after the
# program; the fourth goes before it (such as variables for its environment).
start_program() {
  start_pane "$1" "$2" "bash --norc --noprofile -c '${4:-} $program; ${3:-:}; sleep 60'" || return 1
  wait_for "Overwrite New Exchange Rate"
}

# Enter at the exchange-rate question (the default rate), then CONVERT WHAT.
take_default_rate() {
  tmx send-keys -t t Enter
  wait_for "CONVERT WHAT?"
}

# Waits up to ten seconds until the pane holds a text at least `count` times
# (default once).
wait_for() {
  local i count=${2:-1}
  for i in $(seq 100); do
    if [ "$(tmx capture-pane -p -t t 2> /dev/null | grep -cF -- "$1")" -ge "$count" ]; then
      return 0
    fi
    sleep 0.1
  done
  fail "waited in vain for: $1 (${count} times)"
  tmx capture-pane -p -t t 2> /dev/null
  return 1
}

# Waits up to ten seconds for row `row` of the pane to read `text`
# (trailing blanks not counted).
wait_for_row() {
  local i
  for i in $(seq 100); do
    [ "$(row_text "$1" | sed 's/ *$//')" = "$2" ] && return 0
    sleep 0.1
  done
  fail "row $1 is '$(row_text "$1" | sed 's/ *$//')', expected '$2'"
  return 1
}

# The pane row (1 up) that the cursor is on.
cursor_row() {
  echo $(($(tmx display -p -t t '#{cursor_y}') + 1))
}

# Waits up to ten seconds for the read after a prompt: the row above the
# cursor reads `text` and the cursor stands at the start of an empty row.
wait_for_prompt() {
  local i row
  for i in $(seq 100); do
    row=$(cursor_row)
    if [ "$(row_text $((row - 1)) | sed 's/ *$//')" = "$1" ] && [ -z "$(row_text "$row" | tr -d ' ')" ] &&
      [ "$(tmx display -p -t t '#{cursor_x}')" = 0 ]; then
      return 0
    fi
    sleep 0.1
  done
  fail "waited in vain for the read after: $1"
  tmx capture-pane -p -t t 2> /dev/null
  return 1
}

# After a conversion: the next CONVERT WHAT read, with the RESULT line of the
# block above it as `text`.
expect_result() {
  wait_for_prompt "┌CONVERT WHAT? ┐" || return 1
  local actual
  actual=$(row_text $(($(cursor_row) - 5)) | sed 's/ *$//')
  [ "$actual" = "$1" ] || { fail "RESULT line '$actual', expected '$1'"; return 1; }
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
  tmx capture-pane -p -t t 2> /dev/null | sed -n "$1p"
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

# Shared by the command-line scripts: a scratch folder, a failure count and a
# run of the program that records what it did. Source it after `program` is set.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Runs the program with the given arguments and no usable input; records
# status, standard output and standard error.
run() {
  timeout 5 "$program" "$@" < /dev/null > "$work/out" 2> "$work/err"
  status=$?
}

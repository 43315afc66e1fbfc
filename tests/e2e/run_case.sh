#!/usr/bin/env bash
# Runs one end-to-end case against the real binary.
#
# A case is a folder holding:
#   cmd                    the command line, run by bash; $QVL is the binary
#   in/                    optional: files copied into the scratch folder the command runs in
#   stdin                  optional: fed to standard input (otherwise /dev/null)
#   expected_stdout        optional: standard output must equal it byte for byte
#   expected_stderr        optional: standard error must equal it byte for byte
#   expected_stderr_lines  optional: every line of it must appear as a line of standard error
#   expected_status        optional: the exit status (default 0)
#   expected_files/        optional: every file below it must exist in the scratch folder with that content
#   absent_files           optional: one path a line that must not exist afterwards
set -u
qvl=$1
case_dir=$2
name=$(basename "$case_dir")
work=$(mktemp -d "${TMPDIR:-/tmp}/qvl-e2e.XXXXXX")
trap 'rm -rf "$work"' EXIT

if [ -d "$case_dir/in" ]; then
  cp -a "$case_dir/in/." "$work/"
fi

stdin_file=/dev/null
[ -f "$case_dir/stdin" ] && stdin_file="$case_dir/stdin"

(
  cd "$work" || exit 99
  export QVL="$qvl"
  export HOME="$work"   # never pick up the developer's own configuration
  unset QUORVEL_CONFIG
  bash "$case_dir/cmd" <"$stdin_file" >"$work/.stdout" 2>"$work/.stderr"
)
status=$?

fail=0
report() { echo "[$name] $*"; fail=1; }

expected_status=0
[ -f "$case_dir/expected_status" ] && expected_status=$(tr -d ' \n' <"$case_dir/expected_status")
[ "$status" = "$expected_status" ] || report "exit status $status, expected $expected_status"

if [ -f "$case_dir/expected_stdout" ] && ! cmp -s "$case_dir/expected_stdout" "$work/.stdout"; then
  report "standard output differs:"
  diff -u "$case_dir/expected_stdout" "$work/.stdout" | head -n 60
fi
if [ -f "$case_dir/expected_stderr" ] && ! cmp -s "$case_dir/expected_stderr" "$work/.stderr"; then
  report "standard error differs:"
  diff -u "$case_dir/expected_stderr" "$work/.stderr" | head -n 60
fi
if [ -f "$case_dir/expected_stderr_lines" ]; then
  while IFS= read -r line || [ -n "$line" ]; do
    [ -z "$line" ] && continue
    grep -qxF -- "$line" "$work/.stderr" || report "standard error lacks the line: $line"
  done <"$case_dir/expected_stderr_lines"
fi
if [ -d "$case_dir/expected_files" ]; then
  while IFS= read -r -d '' f; do
    rel=${f#"$case_dir/expected_files/"}
    if [ ! -e "$work/$rel" ]; then
      report "missing file: $rel"
    elif ! cmp -s "$f" "$work/$rel"; then
      report "file differs: $rel"
      diff -u "$f" "$work/$rel" | head -n 60
    fi
  done < <(find "$case_dir/expected_files" -type f -print0)
fi
if [ -f "$case_dir/absent_files" ]; then
  while IFS= read -r rel || [ -n "$rel" ]; do
    [ -z "$rel" ] && continue
    [ -e "$work/$rel" ] && report "file should not exist: $rel"
  done <"$case_dir/absent_files"
fi

if [ $fail -ne 0 ]; then
  echo "--- stdout ---"; head -c 4000 "$work/.stdout"
  echo "--- stderr ---"; head -c 4000 "$work/.stderr"
  exit 1
fi
exit 0

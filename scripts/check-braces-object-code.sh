#!/usr/bin/env bash
# Formats a large C file with braces added to, and then removed from, every
# if, for, while and do body and checks that gcc compiles each result to the
# same object code as the original. __LINE__ is replaced by 0 in both copies
# first, since added and removed lines move it; both copies compile under the
# same file name so that __FILE__ agrees too.
#
# usage: scripts/check-braces-object-code.sh [FILE.c] [QUORVEL-BINARY]
#   FILE.c          default /work/qvl-corpus/c/sqlite3.c
#   QUORVEL-BINARY  default build/quorvel (relative to the repository)
# Needs gcc and objdump; takes a minute or two for sqlite3.c.
set -u

here=$(cd "$(dirname "$0")/.." && pwd)
src=${1:-/work/qvl-corpus/c/sqlite3.c}
qvl=${2:-$here/build/quorvel}

if [ ! -f "$src" ]; then
  echo "no such file: $src" >&2
  exit 2
fi
if [ ! -x "$qvl" ]; then
  echo "no quorvel binary at $qvl" >&2
  exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/qvl-braces.XXXXXX")
trap 'rm -rf "$work"' EXIT
name=$(basename "$src")
cflags=(-c -O1 -g0 -w)
[ -n "${CFLAGS_EXTRA:-}" ] && cflags+=($CFLAGS_EXTRA)

# The object code of a source copy kept in its own folder under one name.
compile() {
  local dir=$1
  (cd "$dir" && gcc "${cflags[@]}" "$name" -o out.o) || return 1
  # the first lines name the object file; the rest is the code
  objdump -d "$dir/out.o" | tail -n +3 >"$dir/code.txt"
  objdump -s -j .rodata -j .data "$dir/out.o" 2>/dev/null | tail -n +3 >"$dir/data.txt"
}

mkdir -p "$work/orig"
sed 's/__LINE__/0/g' "$src" >"$work/orig/$name"
echo "compiling the original ..."
compile "$work/orig" || { echo "the original does not compile" >&2; exit 2; }

status=0
for mode in add remove; do
  cfg="$work/$mode.cfg"
  printf 'mod_full_brace_if = %s\nmod_full_brace_for = %s\nmod_full_brace_while = %s\nmod_full_brace_do = %s\n' \
    "$mode" "$mode" "$mode" "$mode" >"$cfg"
  mkdir -p "$work/$mode"
  echo "formatting with braces: $mode ..."
  # status 1 only tells of parse problems the input has anyway; the text is written
  "$qvl" -q -c "$cfg" -f "$work/orig/$name" -o "$work/$mode/$name"
  rc=$?
  if [ $rc -gt 1 ] || [ ! -s "$work/$mode/$name" ]; then
    echo "FAIL ($mode): quorvel exited with $rc"
    status=1
    continue
  fi
  # formatting moves lines, so __LINE__ is replaced in the result as well
  sed -i 's/__LINE__/0/g' "$work/$mode/$name"
  changed=$(diff "$work/orig/$name" "$work/$mode/$name" | grep -c '^[<>]')
  if ! compile "$work/$mode"; then
    echo "FAIL ($mode): the formatted file does not compile"
    status=1
    continue
  fi
  if cmp -s "$work/orig/code.txt" "$work/$mode/code.txt" \
     && cmp -s "$work/orig/data.txt" "$work/$mode/data.txt"; then
    echo "PASS ($mode): same object code ($changed changed lines of source)"
  else
    echo "FAIL ($mode): the object code differs:"
    diff "$work/orig/code.txt" "$work/$mode/code.txt" | head -n 20
    status=1
  fi
done
exit $status

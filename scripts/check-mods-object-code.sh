#!/usr/bin/env bash
# Formats a large C file with the code modifications that delete or add
# tokens (extra semicolons, empty returns, full parens around the comparisons
# of conditions) and checks that gcc compiles the result to the same object
# code as the original. __LINE__ is replaced by 0 in both copies first, since
# formatting moves lines; both copies compile under the same file name so
# that __FILE__ agrees too.
#
# usage: scripts/check-mods-object-code.sh [FILE.c] [QUORVEL-BINARY]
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

work=$(mktemp -d "${TMPDIR:-/tmp}/qvl-mods.XXXXXX")
trap 'rm -rf "$work"' EXIT
name=$(basename "$src")
cflags=(-c -O1 -g0 -w)

# The object code of a source copy kept in its own folder under one name:
# the disassembly without addresses and raw bytes, and the data sections.
compile() {
  local dir=$1
  (cd "$dir" && gcc "${cflags[@]}" "$name" -o out.o) || return 1
  objdump -d --no-show-raw-insn "$dir/out.o" | tail -n +3 \
    | sed -E 's/^ *[0-9a-f]+:\t//; s/^[0-9a-f]+ </</; s/ [0-9a-f]+ <([^>]*)>/ <\1>/g' >"$dir/code.txt"
  objdump -s -j .rodata -j .data "$dir/out.o" 2>/dev/null | tail -n +3 >"$dir/data.txt"
}

mkdir -p "$work/orig" "$work/mods"
sed 's/__LINE__/0/g' "$src" >"$work/orig/$name"
echo "compiling the original ..."
compile "$work/orig" || { echo "the original does not compile" >&2; exit 2; }

cfg="$work/mods.cfg"
printf 'mod_remove_extra_semicolon = true\nmod_full_paren_if_bool = true\nmod_remove_empty_return = true\n' >"$cfg"
echo "formatting ..."
# status 1 only tells of parse problems the input has anyway; the text is written
"$qvl" -q -c "$cfg" -f "$work/orig/$name" -o "$work/mods/$name"
rc=$?
if [ $rc -gt 1 ] || [ ! -s "$work/mods/$name" ]; then
  echo "FAIL: quorvel exited with $rc"
  exit 1
fi
sed -i 's/__LINE__/0/g' "$work/mods/$name"

# What the modifications did, counted on the token level of the texts.
count() { grep -o -- "$1" "$2" | wc -l; }
semis=$(( $(count ';' "$work/orig/$name") - $(count ';' "$work/mods/$name") ))
parens=$(( $(count '(' "$work/mods/$name") - $(count '(' "$work/orig/$name") ))
returns=$(( $(count 'return[[:space:]]*;' "$work/orig/$name") - $(count 'return[[:space:]]*;' "$work/mods/$name") ))
echo "semicolons removed: $semis (empty returns among them: $returns), paren pairs added: $parens"

if ! compile "$work/mods"; then
  echo "FAIL: the formatted file does not compile"
  exit 1
fi
if cmp -s "$work/orig/code.txt" "$work/mods/code.txt" \
   && cmp -s "$work/orig/data.txt" "$work/mods/data.txt"; then
  echo "PASS: same object code ($(wc -l <"$work/orig/code.txt") lines of disassembly)"
  exit 0
fi
echo "FAIL: the object code differs:"
diff "$work/orig/code.txt" "$work/mods/code.txt" | head -n 20
diff "$work/orig/data.txt" "$work/mods/data.txt" | head -n 10
exit 1

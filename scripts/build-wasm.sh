#!/usr/bin/env bash
# Optional: builds the script-binding layer into a module for a JavaScript
# host with Emscripten and checks it with node. Not part of the default
# build; does nothing (status 0) on a machine without emcc or node, so CI
# may call it unconditionally.
#
#   bash scripts/build-wasm.sh          build into build-wasm/ and run the node check
set -eu
cd "$(dirname "$0")/.."

if ! command -v em++ >/dev/null 2>&1 || ! command -v node >/dev/null 2>&1; then
  echo "build-wasm: em++ or node not found, skipped"
  exit 0
fi

# Debian's emscripten finds its JavaScript helpers (acorn) among the
# system's node modules, which a node from elsewhere does not search.
if [ -d /usr/share/nodejs ]; then
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
fi

out=build-wasm
mkdir -p "$out/obj"
jobs=$(nproc 2>/dev/null || echo 4)
version=$(sed -n 's/^project(quorvel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

cxxflags=(-std=c++17 -O2 -Wall -Wextra -Isrc "-DQUORVEL_VERSION=\"$version\"")

# Compile every program source except the command-line entry, in parallel,
# only when the object is older than its source or any header.
newest_header=$(ls -t src/*.h | head -n 1)
export out newest_header
printf '%s\n' "${cxxflags[@]}" >"$out/cxxflags"
ls src/*.cpp | grep -v '^src/main\.cpp$' | xargs -P "$jobs" -I{} bash -c '
  src={}
  obj="$out/obj/$(basename "$src" .cpp).o"
  if [ ! -f "$obj" ] || [ "$src" -nt "$obj" ] || [ "$newest_header" -nt "$obj" ]; then
    mapfile -t flags <"$out/cxxflags"
    em++ "${flags[@]}" -c "$src" -o "$obj" || exit 255
  fi'

em++ -O2 --bind "$out"/obj/*.o -o "$out/libquorvel.js" \
  -s MODULARIZE=1 -s EXPORT_NAME=createQuorvel \
  -s ALLOW_MEMORY_GROWTH=1 \
  -s "EXPORTED_FUNCTIONS=['_malloc','_free']" \
  -s "EXPORTED_RUNTIME_METHODS=['stringToUTF8','UTF8ToString','lengthBytesUTF8']"

node tests/wasm/binding_check.js "$out/libquorvel.js"

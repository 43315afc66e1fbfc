#!/usr/bin/env bash
# Installs, with apt-get, only the build and test tools that are missing.
#   --wasm   also Emscripten and node, for the script-binding module check
set -eu
need=()
command -v cmake >/dev/null 2>&1 || need+=(cmake)
command -v g++ >/dev/null 2>&1 || need+=(g++)
command -v make >/dev/null 2>&1 || need+=(make)
[ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
if [ "${1:-}" = "--wasm" ]; then
  command -v em++ >/dev/null 2>&1 || need+=(emscripten)
  command -v node >/dev/null 2>&1 || need+=(nodejs)
fi
if [ ${#need[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "${need[@]}"
fi

#!/usr/bin/env bash
# Builds Quorvel and formats the sample file with the built-in defaults.
set -eu
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 4)" --target quorvel >/dev/null
./build/quorvel -c - -f samples/sample.c

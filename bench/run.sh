#!/usr/bin/env bash
# Builds in release mode and prints the benchmark figures, one "name: value unit" a line:
# the headless program's speed and memory, then the window program's start-up (beside an
# empty FreeGLUT window's), idle CPU use and memory, its end with a page on a print server
# that never answers, and a key's echo (beside an empty FreeGLUT window's redraw).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=build-release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
targets=(headless_bench)
[ -e bench/idle_window.sh ] && targets+=(weldcalc weldcalc-headless empty_window key_echo)
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}" >/dev/null
"$build/headless_bench"
bash bench/headless_memory.sh "$build"
if [ -e bench/idle_window.sh ]; then
  bash bench/idle_window.sh "$build"
  bash bench/print_end.sh "$build"
  bash bench/key_echo.sh "$build"
fi

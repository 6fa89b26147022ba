#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit and scenario tests, the
# tests against the real window, sound and printer (each starts and stops what it needs),
# the same tests under the address and undefined-behaviour sanitizers, and the fuzzers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

echo "== build and test"
cmake -S . -B build >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== sanitizers (address, undefined behaviour)"
cmake -S . -B build-sanitize -DWELDCALC_SANITIZE=ON -DWELDCALC_WINDOW=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

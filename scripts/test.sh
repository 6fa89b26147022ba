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

echo "== fuzzers (bounded runs from the committed seed corpora)"
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DWELDCALC_FUZZ=ON -DWELDCALC_WINDOW=OFF >/dev/null
for source in bench/fuzz/*_fuzz.cpp; do
  [ -e "$source" ] || continue
  name=$(basename "$source" .cpp)
  cmake --build build-fuzz -j"$jobs" --target "$name"
  scratch=$(mktemp -d)
  # New inputs go to the scratch folder; the committed corpus is only read.
  "build-fuzz/$name" -max_total_time="${FUZZ_SECONDS:-45}" -print_final_stats=1 "$scratch" "bench/fuzz/corpus/${name%_fuzz}"
  rm -rf "$scratch"
done

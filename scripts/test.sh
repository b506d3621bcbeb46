#!/usr/bin/env bash
# Set-up, build, and run every test: once in the normal build, once built with
# AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets for a
# bounded time. Any failure or sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen

scripts/setup.sh

echo "==> Running the tests"
ctest --test-dir build --output-on-failure -j"$(nproc)"

echo "==> Building with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSORVANE_SANITIZE=ON -DSORVANE_BENCHMARKS=OFF >/dev/null
cmake --build build-asan -j"$(nproc)"
echo "==> Running the tests under the sanitizers"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"

echo "==> Building the fuzz targets with clang (build-fuzz/)"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSORVANE_FUZZ=ON \
  -DSORVANE_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz_numtext
echo "==> Fuzzing the number texts for ${FUZZ_SECONDS:-30} s"
mkdir -p build-fuzz/corpus
build-fuzz/fuzz/fuzz_numtext -max_total_time="${FUZZ_SECONDS:-30}" -timeout=5 -max_len=4096 build-fuzz/corpus \
  2>build-fuzz/fuzz.log || { tail -50 build-fuzz/fuzz.log; exit 1; }
tail -2 build-fuzz/fuzz.log
echo "==> All tests passed"

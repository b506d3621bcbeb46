#!/usr/bin/env bash
# Set-up, build, and run every test: once in the normal build (build/), once
# in a Release build (build-release/, as users and the benchmarks build it),
# once built with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/), and each fuzz target for a bounded time (FUZZ_SECONDS, 20 s
# by default). Every build treats compiler warnings as errors. Any failure or
# sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen

scripts/setup.sh -DSORVANE_WERROR=ON
build_dir=${BUILD_DIR:-build}
echo "==> Building ${build_dir}/"
cmake --build "$build_dir" -j"$(nproc)"
echo "==> Running the tests"
ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)"

echo "==> Building the Release build (build-release/)"
scripts/configure.sh build-release -DCMAKE_BUILD_TYPE=Release -DSORVANE_WERROR=ON
cmake --build build-release -j"$(nproc)"
echo "==> Running the tests of the Release build"
ctest --test-dir build-release --output-on-failure -j"$(nproc)"

echo "==> Building with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/)"
scripts/configure.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DSORVANE_SANITIZE=ON -DSORVANE_BENCHMARKS=OFF \
  -DSORVANE_WERROR=ON
cmake --build build-asan -j"$(nproc)"
echo "==> Running the tests under the sanitizers"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"

echo "==> Building the fuzz targets with clang (build-fuzz/)"
fuzz_targets=(fuzz_numtext fuzz_prefs fuzz_engine)
CC=clang CXX=clang++ scripts/configure.sh build-fuzz -DCMAKE_BUILD_TYPE=Debug -DSORVANE_FUZZ=ON \
  -DSORVANE_BENCHMARKS=OFF -DSORVANE_WERROR=ON
cmake --build build-fuzz -j"$(nproc)" --target "${fuzz_targets[@]}"
for target in "${fuzz_targets[@]}"; do
  echo "==> Fuzzing ${target} for ${FUZZ_SECONDS:-20} s"
  corpus=build-fuzz/corpus/${target}
  mkdir -p "$corpus"
  build-fuzz/fuzz/"$target" -max_total_time="${FUZZ_SECONDS:-20}" -timeout=5 -max_len=4096 \
    -artifact_prefix=build-fuzz/"$target"- "$corpus" 2>build-fuzz/"$target".log ||
    { tail -50 build-fuzz/"$target".log; echo "==> ${target} found a fault; the input is in build-fuzz/${target}-*"; exit 1; }
  tail -2 build-fuzz/"$target".log
done
echo "==> All tests passed"

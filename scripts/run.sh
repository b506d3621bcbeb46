#!/usr/bin/env bash
# Set-up, build the program alone (not the tests and benchmarks), and start it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build_dir=${BUILD_DIR:-build}
echo "==> Building ${build_dir}/sorvane"
cmake --build "$build_dir" -j"$(nproc)" --target sorvane
echo "==> Starting ${build_dir}/sorvane"
exec "$build_dir"/sorvane

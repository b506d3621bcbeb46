#!/usr/bin/env bash
# Configures a build folder: scripts/configure.sh FOLDER [CMAKE_ARGUMENTS...]
#
# A new folder gets Ninja and RelWithDebInfo (the arguments may set another
# build type); a folder that is already configured keeps its generator and
# its build type unless the arguments change the type, so a folder made by a
# plain `cmake -S . -B build` goes on with its own generator.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
if [[ -f "$dir/CMakeCache.txt" ]]; then
  cmake -S . -B "$dir" "$@" >/dev/null
else
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
fi

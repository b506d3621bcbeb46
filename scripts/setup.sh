#!/usr/bin/env bash
# Installs what the build needs (Debian 12 packages), then configures build/
# (scripts/configure.sh); scripts/run.sh and scripts/test.sh build what they
# need in it. Safe to run again: it installs only what is missing, and a
# build folder that exists keeps its generator and its build type.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-liberation fonts-dejavu-core
  poppler-utils cups-daemon cups-client libcups2-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "==> Installing missing packages: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  # Through env, so that the setting survives sudo's clean environment.
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "==> All packages are installed"
fi

build_dir=${BUILD_DIR:-build}
echo "==> Configuring ${build_dir}/"
# Warnings stay warnings in a developer's build; scripts/test.sh passes
# -DSORVANE_WERROR=ON after this, which wins.
scripts/configure.sh "$build_dir" -DSORVANE_WERROR=OFF "$@"

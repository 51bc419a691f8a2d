#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# ccache (when installed) finds its earlier work from any checkout of the repository.
export CCACHE_BASEDIR="$PWD"
# Warnings are errors here (not in a user's build), so that none creeps in.
cmake -S . -B build -G Ninja -DTARVELLO_WERROR=ON
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"

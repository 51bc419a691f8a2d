#!/usr/bin/env bash
# Installs what is missing, builds and starts Tarvello.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build
exec build/ui/tarvello "$@"

#!/usr/bin/env bash
# Installs what the build needs (when missing), configures, builds and runs every test.
#   scripts/test.sh [build-dir] [extra cmake args...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_deps

build=${1:-build}
shift || true
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DUI_WERROR=ON "$@"
# UI_JOBS caps the build and test jobs on a shared machine (default: every core).
cmake --build "$build" --parallel ${UI_JOBS:-}
ctest --test-dir "$build" --output-on-failure --parallel "${UI_JOBS:-$(nproc)}"

#!/usr/bin/env bash
# Builds and runs the program.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_deps
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ ! -f app/CMakeLists.txt ]; then
  echo "The program does not exist yet: the main window has not been built." >&2
  exit 1
fi
cmake --build build --parallel --target ui_app
exec build/app/ui_app "$@"

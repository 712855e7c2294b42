#!/usr/bin/env bash
# Instructions per binding evaluation on the chain, fan-out and cellx graphs, and per operation
# for a read of an unbound cell, a read of a clean bound cell and a write of an equal value,
# counted by valgrind's callgrind over the measured steps only (the graph's construction and a
# first step are left out). Deterministic, unlike the wall-clock figures of bench_properties.
#   bench/properties/instructions.sh [bench-build-dir]   (default build-bench, Release)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-bench}
if [ ! -d "$build" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DUI_BUILD_TESTS=OFF -DUI_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" --target properties_instructions >/dev/null
driver="$build/bench/properties/properties_instructions"
command -v valgrind >/dev/null || { echo "valgrind is needed" >&2; exit 1; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
printf '%-16s %14s %12s %16s\n' shape instructions evaluations per_evaluation
for shape in "chain 1000 20" "fanout 1000 20" "cellx 1000 20" "unbound_read 2 10000" "clean_read 2 10000" \
             "equal_write 2 10000"; do
  set -- $shape
  line=$(valgrind --tool=callgrind --callgrind-out-file="$out/cg.out" --collect-atstart=no \
           --toggle-collect='*measured_steps*' "$driver" "$1" "$2" "$3" 2>"$out/log")
  evaluations=$(sed -n 's/.* evaluations=\([0-9]*\).*/\1/p' <<<"$line")
  instructions=$(sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' "$out/log")
  [ -n "$evaluations" ] && [ -n "$instructions" ] || { cat "$out/log" >&2; exit 1; }
  printf '%-16s %14s %12s %16s\n' "$1/$2" "$instructions" "$evaluations" \
    "$(awk -v i="$instructions" -v e="$evaluations" 'BEGIN { printf "%.1f", i / e }')"
done

#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each of them, failing on any finding.
#   scripts/fuzz.sh [seconds] [runs]
#     seconds  how long each target runs (default 60); the four run at the same time
#     runs     instead: this many executions of each target, one target after the other
# clang builds the grapheme, number and layout targets (build-fuzz-clang, the preset in fuzz/);
# g++ builds the model target with comparison tracing (build-fuzz-model). Each target works on
# a scratch corpus (build-fuzz/<target>) seeded from fuzz/corpus/<target>; a finding is written
# to build-fuzz/findings/ and printed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_fuzz_deps

seconds=${1:-60}
runs=${2:-}
jobs=${UI_JOBS:-$(nproc)}

(cd fuzz && cmake --preset clang-fuzz >/dev/null && cmake --build --preset clang-fuzz --parallel "$jobs")
cmake -S . -B build-fuzz-model -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DUI_WERROR=ON -DUI_SANITIZE=ON \
  -DUI_FUZZ_MODEL=ON -DUI_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz-model --target fuzz_model --parallel "$jobs"

targets=(grapheme number layout model)
declare -A binary=([grapheme]=build-fuzz-clang/fuzz_grapheme [number]=build-fuzz-clang/fuzz_number
                   [layout]=build-fuzz-clang/fuzz_layout [model]=build-fuzz-model/fuzz/fuzz_model)
mkdir -p build-fuzz/findings

run_target() {
  local t=$1
  local args=(-timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$t-")
  if [ -n "$runs" ]; then args+=(-runs="$runs"); else args+=(-max_total_time="$seconds"); fi
  [ -f "fuzz/dictionaries/$t.dict" ] && args+=(-dict="fuzz/dictionaries/$t.dict")
  # The model target has comparison feedback only.
  [ "$t" = model ] && args+=(-use_value_profile=1)
  mkdir -p "build-fuzz/$t"
  "${binary[$t]}" "${args[@]}" "build-fuzz/$t" "fuzz/corpus/$t" >"build-fuzz/$t.log" 2>&1
}

report() {
  local t=$1 status=$2
  echo "== fuzz_$t: $(grep -E '^Done [0-9]+ runs' "build-fuzz/$t.log" || echo 'no summary')"
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added|peak_rss_mb)' "build-fuzz/$t.log" || true
  grep -E '^#[0-9]+.*(DONE|pulse)' "build-fuzz/$t.log" | tail -1 || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz_$t: finding (status $status)" >&2
    tail -n 60 "build-fuzz/$t.log" >&2
    return 1
  fi
}

failed=0
if [ -n "$runs" ]; then
  for t in "${targets[@]}"; do
    status=0
    run_target "$t" || status=$?
    report "$t" "$status" || failed=1
  done
else
  declare -A pid
  for t in "${targets[@]}"; do
    run_target "$t" &
    pid[$t]=$!
  done
  for t in "${targets[@]}"; do
    status=0
    wait "${pid[$t]}" || status=$?
    report "$t" "$status" || failed=1
  done
fi
exit "$failed"

#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs them.
#
#   scripts/fuzz.sh [--smoke] [--werror] [--build-dir DIR] [SECONDS] [TARGET...]
#
# TARGET is evaluate, mortgage, batch, plan, plan_file or statement (all of them when none is named). Each target
# first runs every input of its committed corpus (fuzz/corpus/TARGET, seeds and
# regression inputs) once, then fuzzes for SECONDS (default 60) with its findings kept
# in BUILD/work/TARGET/corpus, so that later runs go on from there. A crash, a failed
# check or a hang stops the script with a non-zero status; the input that did it is
# written to BUILD/work/TARGET/ as crash-*, timeout-* or oom-*.
#
# --smoke is the CTest run: a fresh work folder and 5 seconds per target unless
# SECONDS is given. --werror builds with warnings as errors, as the test script's build
# does (TARVELLO_WERROR). The default build folder is build-fuzz/ in the repository.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
smoke=0
werror=OFF
seconds=""
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --smoke) smoke=1 ;;
    --werror) werror=ON ;;
    --build-dir) build="$2"; shift ;;
    --build-dir=*) build="${1#--build-dir=}" ;;
    evaluate|mortgage|batch|plan|plan_file|statement) targets+=("$1") ;;
    ''|*[!0-9]*) echo "usage: scripts/fuzz.sh [--smoke] [--werror] [--build-dir DIR] [SECONDS] [evaluate|mortgage|batch|plan|plan_file|statement...]" >&2; exit 64 ;;
    *) seconds="$1" ;;
  esac
  shift
done
[ ${#targets[@]} -gt 0 ] || targets=(evaluate mortgage batch plan plan_file statement)
if [ -z "$seconds" ]; then
  if [ "$smoke" = 1 ]; then seconds=5; else seconds=60; fi
fi

clangxx="$(command -v clang++ || true)"
if [ -z "$clangxx" ]; then
  echo "fuzz.sh: clang++ not found (scripts/install-deps.sh installs clang and libclang-rt-dev)" >&2
  exit 1
fi

cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$clangxx" \
  -DTARVELLO_WERROR="$werror" >/dev/null
cmake --build "$build" --target "${targets[@]/%/_fuzzer}"

# Deeper runs also steer by the values compared, which finds more but grows the corpus.
extra=()
[ "$smoke" = 1 ] || extra=(-use_value_profile=1)

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

for target in "${targets[@]}"; do
  fuzzer="$build/${target}_fuzzer"
  seeds="$root/fuzz/corpus/$target"
  work="$build/work/$target"
  [ "$smoke" = 1 ] && rm -rf "$work"
  mkdir -p "$work/corpus"

  echo "== $target: the committed corpus ($(ls "$seeds" | wc -l) inputs)"
  "$fuzzer" -artifact_prefix="$work/" "$seeds"/* > "$work/corpus.log" 2>&1 ||
    { tail -n 60 "$work/corpus.log"; echo "fuzz.sh: $target failed on its corpus" >&2; exit 1; }

  # A target's own dictionary where it has one (plan files: JSON tokens and member names).
  dict="$root/fuzz/dict/$target.dict"
  [ -f "$dict" ] || dict="$root/fuzz/dict/numbers.dict"

  echo "== $target: fuzzing for $seconds s"
  # New inputs go to the work corpus (the first folder); the committed one is only read.
  if ! "$fuzzer" -max_total_time="$seconds" -max_len=4096 -timeout=60 -rss_limit_mb=2048 -print_final_stats=1 \
      "${extra[@]}" -dict="$dict" -artifact_prefix="$work/" \
      "$work/corpus" "$seeds" > "$work/fuzz.log" 2>&1; then
    tail -n 60 "$work/fuzz.log"
    echo "fuzz.sh: $target found a fault; the input is in $work/" >&2
    exit 1
  fi
  grep -E '^#[0-9]+.*DONE|^stat::number_of_executed_units|^stat::average_exec_per_sec' "$work/fuzz.log" || true
done

#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs them.
#
#   scripts/fuzz.sh [--werror] [--build-dir DIR] [SECONDS] [TARGET...]
#   scripts/fuzz.sh --smoke [--runs N] [--werror] [--build-dir DIR] [TARGET...]
#
# TARGET is evaluate, mortgage, batch, plan, plan_file or statement (all of them when none is
# named). Each target first runs every input of its committed corpus (fuzz/corpus/TARGET,
# seeds and regression inputs) once, then fuzzes for SECONDS (default 60) with its
# findings kept in BUILD/work/TARGET/corpus, so that later runs go on from there. A
# crash, a failed check or a hang stops the script with a non-zero status; the input
# that did it is written to BUILD/work/TARGET/ as crash-*, timeout-* or oom-*.
#
# --smoke is the CTest run, and the same on every run: a fresh work folder, the
# committed corpus, then N inputs (default 10000) mutated from it with a fixed seed,
# never a time box, so the test passes or fails by the code alone. --werror builds
# with warnings as errors, as the test script's build does (TARVELLO_WERROR). The
# default build folder is build-fuzz/ in the repository.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
smoke=0
runs=10000
werror=OFF
seconds=""
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --smoke) smoke=1 ;;
    --werror) werror=ON ;;
    --runs) runs="$2"; shift ;;
    --runs=*) runs="${1#--runs=}" ;;
    --build-dir) build="$2"; shift ;;
    --build-dir=*) build="${1#--build-dir=}" ;;
    evaluate|mortgage|batch|plan|plan_file|statement) targets+=("$1") ;;
    ''|*[!0-9]*) echo "usage: scripts/fuzz.sh [--smoke [--runs N]] [--werror] [--build-dir DIR] [SECONDS] [evaluate|mortgage|batch|plan|plan_file|statement...]" >&2; exit 64 ;;
    *) seconds="$1" ;;
  esac
  shift
done
[ ${#targets[@]} -gt 0 ] || targets=(evaluate mortgage batch plan plan_file statement)
case "$runs" in
  ''|*[!0-9]*) echo "fuzz.sh: --runs takes a number of inputs" >&2; exit 64 ;;
esac
if [ "$smoke" = 1 ] && [ -n "$seconds" ]; then
  echo "fuzz.sh: --smoke runs a fixed number of inputs (--runs N), not SECONDS" >&2
  exit 64
fi
seconds="${seconds:-60}"
mkdir -p "$build"
build="$(cd "$build" && pwd)"

clangxx="$(command -v clang++ || true)"
if [ -z "$clangxx" ]; then
  echo "fuzz.sh: clang++ not found (scripts/install-deps.sh installs clang and libclang-rt-dev)" >&2
  exit 1
fi

cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$clangxx" \
  -DTARVELLO_WERROR="$werror" >/dev/null
cmake --build "$build" --target "${targets[@]/%/_fuzzer}"

# The smoke run mutates a fixed number of inputs from a fixed seed: the same inputs on
# every run of the same build. Deeper runs are time-boxed and also steer by the values
# compared, which finds more but grows the corpus.
if [ "$smoke" = 1 ]; then
  extra=(-seed=1 -runs="$runs" -reload=0)
else
  extra=(-max_total_time="$seconds" -use_value_profile=1)
fi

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

  # New inputs go to the work corpus (the first folder); the committed one is only read.
  ok=0
  if [ "$smoke" = 1 ]; then
    echo "== $target: $runs inputs from seed 1"
    # The same inputs on every machine: libFuzzer steers by values compared, addresses
    # among them, so the run is made where addresses are the same each time: no address
    # randomisation, a fixed environment, and the same short names in its arguments
    # wherever the repository and the build folder are.
    ln -s "$fuzzer" "$work/fuzzer"
    ln -s "$seeds" "$work/seeds"
    cp "$dict" "$work/dict"
    fixed=(env -i PATH=/usr/bin:/bin ASAN_OPTIONS="$ASAN_OPTIONS" UBSAN_OPTIONS="$UBSAN_OPTIONS")
    if setarch "$(uname -m)" -R true 2>/dev/null; then
      fixed+=(setarch "$(uname -m)" -R)
    fi
    (cd "$work" && "${fixed[@]}" ./fuzzer -max_len=4096 -timeout=60 -rss_limit_mb=2048 \
        -print_final_stats=1 "${extra[@]}" -dict=dict -artifact_prefix=./ corpus seeds) \
        > "$work/fuzz.log" 2>&1 || ok=$?
  else
    echo "== $target: fuzzing for $seconds s"
    "$fuzzer" -max_len=4096 -timeout=60 -rss_limit_mb=2048 -print_final_stats=1 \
        "${extra[@]}" -dict="$dict" -artifact_prefix="$work/" \
        "$work/corpus" "$seeds" > "$work/fuzz.log" 2>&1 || ok=$?
  fi
  if [ "$ok" != 0 ]; then
    tail -n 60 "$work/fuzz.log"
    echo "fuzz.sh: $target found a fault; the input is in $work/" >&2
    exit 1
  fi
  grep -E '^#[0-9]+.*DONE|^stat::number_of_executed_units|^stat::average_exec_per_sec' "$work/fuzz.log" || true
done

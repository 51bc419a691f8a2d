#!/usr/bin/env bash
# Checks the layout (clang-format, .clang-format) and the lint rules (clang-tidy,
# .clang-tidy) of the C++ files changed on this branch.
#
#   scripts/check-style.sh [--all] [--format-only] [--base REF] [--build-dir DIR]
#
# The files checked are those changed against the merge base with REF (origin/main,
# else main), committed or not, and new files not yet added; --all checks every tracked
# C++ file. clang-format must leave each file as it is; clang-tidy (the .cpp files only,
# with the build's compile_commands.json, which this script has CMake write when it is
# missing) must report nothing. --format-only leaves clang-tidy out, as the CTest check
# `code_is_formatted` does. Exits 0 when all is well, 1 when a file breaks a rule, 2 when
# the check cannot run (no git checkout, a tool missing).
#
# To reformat files rather than check them: clang-format -i FILE...
set -uo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
all=0
tidy=1
base=""
while [ $# -gt 0 ]; do
  case "$1" in
    --all) all=1 ;;
    --format-only) tidy=0 ;;
    --base) base="$2"; shift ;;
    --base=*) base="${1#--base=}" ;;
    --build-dir) build="$2"; shift ;;
    --build-dir=*) build="${1#--build-dir=}" ;;
    *) echo "usage: scripts/check-style.sh [--all] [--format-only] [--base REF] [--build-dir DIR]" >&2
       exit 64 ;;
  esac
  shift
done
cd "$root" || exit 2

if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "check-style.sh: not a git checkout; nothing to compare with" >&2
  exit 2
fi
for tool in clang-format $([ "$tidy" = 1 ] && echo clang-tidy); do
  if ! command -v "$tool" >/dev/null; then
    echo "check-style.sh: $tool not found (scripts/install-deps.sh installs it)" >&2
    exit 2
  fi
done

cxx=('*.cpp' '*.h')
files=()
if [ "$all" = 1 ]; then
  mapfile -t files < <(git ls-files -- "${cxx[@]}")
else
  if [ -z "$base" ]; then
    for ref in origin/main main; do
      git rev-parse --verify -q "$ref" >/dev/null && { base="$ref"; break; }
    done
  fi
  if [ -z "$base" ] || ! fork="$(git merge-base HEAD "$base" 2>/dev/null)"; then
    echo "check-style.sh: no merge base with ${base:-origin/main or main}; give --base REF or --all" >&2
    exit 2
  fi
  mapfile -t files < <({ git diff --name-only --diff-filter=ACMR "$fork" -- "${cxx[@]}"
                         git ls-files --others --exclude-standard -- "${cxx[@]}"; } | sort -u)
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "check-style.sh: no C++ file to check"
  exit 0
fi

status=0
echo "== clang-format: ${#files[@]} files"
if ! clang-format --dry-run -Werror --style=file "${files[@]}"; then
  echo "check-style.sh: the layout differs from .clang-format; clang-format -i FILE mends it" >&2
  status=1
fi

if [ "$tidy" = 1 ]; then
  if [ ! -f "$build/compile_commands.json" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null ||
      { echo "check-style.sh: cannot configure $build" >&2; exit 2; }
  fi
  # The .cpp files the build compiles: the fuzz targets are a project of their own
  # (fuzz/), whose files clang-tidy would read without their flags.
  sources=()
  for file in "${files[@]}"; do
    case "$file" in
      *.cpp) grep -qF "\"file\": \"$root/$file\"" "$build/compile_commands.json" &&
               sources+=("$file") ;;
    esac
  done
  if [ ${#sources[@]} -gt 0 ]; then
    echo "== clang-tidy: ${#sources[@]} files"
    if ! clang-tidy -p "$build" --quiet --warnings-as-errors='*' "${sources[@]}"; then
      echo "check-style.sh: clang-tidy found something (.clang-tidy lists the checks)" >&2
      status=1
    fi
  fi
fi
exit $status

#!/usr/bin/env bash
# Usage: check_formatted.sh SOURCE_DIR. Exits 0 when every tracked C++ file is laid out
# as .clang-format says, 1 when one is not, 77 (skipped) when the check does not apply
# yet or cannot run here.
root=${1:?usage: check_formatted.sh SOURCE_DIR}
if [[ ! -f "$root/.clang-format-enforced" ]]; then
    echo "SKIP: the tree has not been formatted yet ($root/.clang-format-enforced is missing)"
    exit 77
fi
if ! command -v clang-format >/dev/null; then
    echo "SKIP: clang-format is not installed (scripts/install-deps.sh installs it)"
    exit 77
fi
if ! git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "SKIP: $root is not a git checkout"
    exit 77
fi
"$root/scripts/check-style.sh" --all --format-only

#!/usr/bin/env bash
# Installs the Debian packages Tarvello needs to build, run and test, and in a git
# checkout the project's git hooks (scripts/hooks: commit subjects of at most 72
# characters) unless the checkout already uses hooks of its own.
# Non-interactive and idempotent: apt-get runs only when something is missing.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1 &&
    [ -z "$(git -C "$root" config --get core.hooksPath || true)" ]; then
  git -C "$root" config core.hooksPath scripts/hooks &&
    echo "install-deps.sh: git now uses the hooks in scripts/hooks" || true
fi

packages=(
  # toolchain
  g++ cmake ninja-build pkg-config ccache
  # the window
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins libgl-dev
  qt6-charts-dev libqt6charts6 libqt6opengl6-dev
  # translations: lupdate and lrelease with their CMake functions, and Qt's own
  # translations of its standard dialogs
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  # plan files (JSON)
  nlohmann-json3-dev
  # fonts metric-compatible with Arial, Times New Roman and Courier New
  fonts-liberation fonts-dejavu-core
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev poppler-utils time
  # the JSON Schema validator of the command line's JSON test
  python3-jsonschema
  # locales for the command-line tests (localedef and the locale sources)
  locales
  # fuzzing (clang with libFuzzer, and the sanitizer runtimes of Debian's default clang,
  # whichever version that is)
  clang libclang-rt-dev
  # the layout and lint checks (scripts/check-style.sh)
  clang-format clang-tidy
  # accessibility tests: a private D-Bus session, the AT-SPI registry and its Python client
  dbus dbus-x11 at-spi2-core python3-pyatspi
  # install checks
  desktop-file-utils appstream shared-mime-info
  # looking at the program as a user would
  xvfb xdotool imagemagick
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"

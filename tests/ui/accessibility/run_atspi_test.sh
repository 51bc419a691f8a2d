#!/usr/bin/env bash
# Starts the program on a display and a D-Bus session of its own, with accessibility on,
# and reads what a screen reader would through AT-SPI (atspi_names_check.py).
# Usage: run_atspi_test.sh PROGRAM
# Exits 0 when every check passes, 1 when one fails, 77 when a tool is missing.
set -uo pipefail

program=${1:?usage: run_atspi_test.sh PROGRAM}
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3  # Debian's Python, which has pyatspi

for tool in Xvfb dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher "$python"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
if ! "$python" -c 'import pyatspi' 2>/dev/null; then
    echo "SKIP: python3-pyatspi is not installed"
    exit 77
fi

if [[ "${TARVELLO_ATSPI_INNER:-}" != 1 ]]; then
    # The whole run on a private session bus, bounded in time.
    TARVELLO_ATSPI_INNER=1 exec timeout --kill-after=10 120 \
        dbus-run-session -- bash "$0" "$program"
fi

workdir=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$workdir"
}
trap cleanup EXIT

# A display of our own; Xvfb writes the number it took to the file descriptor.
exec 3>"$workdir/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$workdir/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do
    [[ -s "$workdir/display" ]] && break
    sleep 0.1
done
if [[ ! -s "$workdir/display" ]]; then
    echo "FAIL: Xvfb did not start"; cat "$workdir/xvfb.log"; exit 1
fi
export DISPLAY=":$(head -n1 "$workdir/display")"

# The accessibility bus; it starts the registry daemon when a client asks for it.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$workdir/bus.log" 2>&1 &
pids+=($!)
# Until the launcher has taken its name on the session bus.
bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
for _ in $(seq 300); do
    bus_up && break
    sleep 0.1
done
if ! bus_up; then
    echo "FAIL: the accessibility bus did not start"; cat "$workdir/bus.log"; exit 1
fi

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_ACCESSIBILITY=1
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR
# The names checked are the English ones: the program starts in English whatever the
# machine's language.
export LC_ALL=C.UTF-8 LANGUAGE=
(cd "$workdir" && exec "$program") >"$workdir/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)

"$python" "$here/atspi_names_check.py" "$program_pid"
status=$?
if [[ $status -ne 0 ]]; then
    echo "--- program output"; cat "$workdir/program.log"
fi
exit $status

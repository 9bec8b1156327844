#!/usr/bin/env bash
# Runs a test on a screen of the given density, through the same X11 path as
# a real screen: a private Xvfb server on a display number it picks itself.
#   xvfb.sh DPI test [arguments...]
set -euo pipefail
dpi=$1
shift

# Screen sizes whose millimetres come out whole, so that the server reports
# exactly the density asked for.
case $dpi in
96) size=1920x1440 ;;
144) size=2880x2160 ;;
192) size=3840x2880 ;;
*)
    echo "no screen size for $dpi DPI" >&2
    exit 2
    ;;
esac

work=$(mktemp -d)
server=
cleanup() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# -displayfd: the server takes a free display number and writes it once it
# accepts clients.
Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi "$dpi" -nolisten tcp \
    3>"$work/display" >"$work/log" 2>&1 &
server=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    if ! kill -0 "$server" 2>/dev/null; then
        cat "$work/log" >&2
        exit 1
    fi
    sleep 0.1
done
if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start" >&2
    cat "$work/log" >&2
    exit 1
fi

DISPLAY=:$(head -n 1 "$work/display") QT_QPA_PLATFORM=xcb "$@"

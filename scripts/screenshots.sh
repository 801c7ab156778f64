#!/usr/bin/env bash
# Takes the README's pictures of the application in Chinese and English, into docs/:
#   scripts/screenshots.sh [BUILD_DIR]
# A private X display (Xvfb, 1280 x 1024) with a window manager (openbox), the virtual radio on
# COM8 of a private runtime folder, and tarvo-screenshots, which opens the main window and each
# editor, reads the radio in it and saves a picture of the screen.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$top/build"}
"$top/scripts/setup.sh"
missing=()
for p in openbox x11-utils; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    as_root=()
    [ "$(id -u)" -ne 0 ] && as_root=(sudo)
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends \
        "${missing[@]}"
fi
TARVO_TARGETS="tarvo-screenshots tarvo-radio-sim" "$top/scripts/build.sh" "$build"

work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
export XDG_RUNTIME_DIR=$work/runtime
# Backups and settings of these runs stay out of the user's own folders.
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
"$build/tools/radio-sim/tarvo-radio-sim" --slot 8 >/dev/null 2>&1 &
pids+=($!)
sleep 1
for language in zh en; do
    "$build/tools/screenshots/tarvo-screenshots" "$language" "$top/docs"
done

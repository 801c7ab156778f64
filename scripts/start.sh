#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desktop application tarvo-cps.
#   scripts/start.sh [FILE]
# In a desktop session it builds tarvo-cps, tarvo-cli and the virtual radio tarvo-radio-sim,
# and starts tarvo-cps. Without a desktop session (neither DISPLAY nor WAYLAND_DISPLAY set)
# it builds only the headless companion tarvo-cli and runs it: the factory image (what the
# application holds at start-up) goes to FILE, by default factory.dat in the current folder.
# Tests and benchmarks are not built here (scripts/test.sh builds and runs them).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
build="$top/build"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    echo "Building tarvo-cps, tarvo-cli and tarvo-radio-sim in $build (the first build takes a few minutes) ..."
    TARVO_TARGETS="tarvo-cps tarvo-cli tarvo-radio-sim" "$top/scripts/build.sh" "$build"
    echo "To try it without a radio, start the virtual radio first, in another terminal:"
    echo "  $build/tools/radio-sim/tarvo-radio-sim --slot 8"
    echo "then start the application again (or choose COM8 in its port setup dialog)."
    echo "Starting $build/src/app/tarvo-cps ..."
    exec "$build/src/app/tarvo-cps"
fi
echo "No desktop session (DISPLAY and WAYLAND_DISPLAY are not set): tarvo-cps needs one."
echo "Building only the headless companion tarvo-cli in $build ..."
TARVO_TARGETS="tarvo-cli" "$top/scripts/build.sh" "$build"
out=${1:-"$PWD/factory.dat"}
echo "Running tarvo-cli factory: the factory image goes to $out"
exec "$build/src/cli/tarvo-cli" factory "$out"

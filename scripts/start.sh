#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desktop application tarvo-cps.
# Without a desktop session (neither DISPLAY nor WAYLAND_DISPLAY set) it runs the headless
# companion instead: tarvo-cli writes the factory image (what the application holds at
# start-up) to factory.dat, or to the file named as the first argument.
# Only the programs it starts are built (not the tests and benchmarks).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
echo "Building tarvo-cps and tarvo-cli in $top/build (the first build takes a few minutes) ..."
TARVO_TARGETS="tarvo-cps tarvo-cli" "$top/scripts/build.sh" "$top/build"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$top/build/src/app/tarvo-cps"
fi
echo "No desktop session (DISPLAY and WAYLAND_DISPLAY are not set): tarvo-cps needs one."
echo "Running the headless companion instead: tarvo-cli factory."
exec "$top/build/src/cli/tarvo-cli" factory "${1:-$top/factory.dat}"

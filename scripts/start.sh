#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job: for now the command-line companion
# writes the factory image (what the application holds at start-up) to factory.dat.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" "$top/build"
"$top/build/src/cli/tarvo-cli" factory "${1:-$top/factory.dat}"

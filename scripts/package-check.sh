#!/usr/bin/env bash
# Builds the Debian package, installs it with apt, runs the installed programs, checks the
# package's fields and files, and removes it again.
#   scripts/package-check.sh [BUILD_DIR]
# BUILD_DIR (default build-package) is configured without tests and benchmarks when it does
# not exist yet; an existing build folder is only built. Run as root, or as a user that may use
# sudo; apt-get fetches the package's dependencies that are not installed yet.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-"$top/build-package"}")

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi

fail() {
    echo "package check failed: $*" >&2
    exit 1
}

if dpkg-query -W -f='${Status}' tarvo-cps 2>/dev/null | grep -q 'install ok installed'; then
    fail "tarvo-cps is installed already; remove it first (apt-get remove tarvo-cps)"
fi

echo "== build and pack ($build)"
if [ -f "$build/CMakeCache.txt" ]; then
    cmake --build "$build" --parallel "$(nproc)"
else
    "$top/scripts/build.sh" "$build" -DTARVO_TESTS=OFF -DTARVO_BENCH=OFF
fi
rm -f "$build"/tarvo-cps_*.deb
(cd "$build" && cpack -G DEB)
debs=("$build"/tarvo-cps_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no tarvo-cps_*.deb in $build"
deb=${debs[0]}

# The programs run with their own settings, backups and runtime folders, so the check neither
# reads nor changes those of the user running it.
scratch=$(mktemp -d)
mkdir -m 700 "$scratch/runtime"
# From here on the package is removed again however the check ends.
trap 'rm -rf "$scratch"; echo "== remove"; "${as_root[@]}" apt-get remove -y tarvo-cps' EXIT

echo "== install $(basename "$deb")"
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y "$deb"

echo "== run the installed programs"
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
    XDG_RUNTIME_DIR="$scratch/runtime"
/usr/bin/tarvo-cli --version
/usr/bin/tarvo-radio-sim --version
/usr/bin/tarvo-cli factory "$scratch/factory.dat"
[ -s "$scratch/factory.dat" ] || fail "tarvo-cli factory wrote no image"
# The desktop application starts with the offscreen platform, finishes its start-up (no radio
# is connected) and quits. Its screen is 1280 x 1024: on the offscreen platform's own 800 x 600
# start-up stops at the advice that the screen is too small, waiting for an answer.
cat >"$scratch/screen.json" <<'EOF'
{ "screens": [ { "name": "offscreen", "x": 0, "y": 0, "width": 1280, "height": 1024 } ] }
EOF
TARVO_CPS_QUIT_AFTER_STARTUP=1 QT_QPA_PLATFORM="offscreen:configfile=$scratch/screen.json" \
    timeout 60 /usr/bin/tarvo-cps || fail "tarvo-cps did not start and quit (exit status $?)"

echo "== package fields"
dpkg -s tarvo-cps
depends=$(dpkg-query -W -f='${Depends}' tarvo-cps)
# The linked libraries come with the lowest version the programs need (computed from their
# symbols); the plugins and the font are named by hand.
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6serialport6; do
    [[ ", $depends" == *", $library (>= "* ]] || fail "Depends names no version of $library: $depends"
done
for needed in qt6-qpa-plugins fonts-wqy-microhei; do
    grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
maintainer=$(dpkg-query -W -f='${Maintainer}' tarvo-cps)
if ! grep -Eq '<[^@<>]+@[^@<>]+\.[a-z]+>' <<<"$maintainer" || grep -q localhost <<<"$maintainer"; then
    fail "the maintainer has no address a user could write to: $maintainer"
fi

echo "== installed files"
copyright=/usr/share/doc/tarvo-cps/copyright
[ -f "$copyright" ] || fail "$copyright is missing"
head -n 1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "$copyright is not in the machine-readable format"
if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate /usr/share/applications/tarvo-cps.desktop
fi
[ -f /usr/share/doc/tarvo-cps/changelog.gz ] || fail "the package's changelog is missing"
version=$(dpkg-query -W -f='${Version}' tarvo-cps)
logged=$(dpkg-parsechangelog -l "$top/packaging/changelog" -S Version)
[ "$logged" = "$version" ] ||
    fail "packaging/changelog's newest entry is $logged, the package is $version: add an entry"
# Debian's own package checks, when installed: errors fail the check, warnings are shown.
if command -v lintian >/dev/null 2>&1; then
    echo "== lintian"
    lintian --fail-on error --tag-display-limit 0 "$deb"
fi

echo "package check passed: $(basename "$deb")"

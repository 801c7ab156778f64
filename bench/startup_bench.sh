#!/usr/bin/env bash
# Start-up of the desktop application: wall time (and CPU time) from process start until the
# main window is shown and its start-up sequence has run, its last step opening the options
# editor, and the resident memory at that point. Then, when it has been built, the options
# editor opened by hand (tarvo-options-bench, offscreen).
#
#   bench/startup_bench.sh [BUILD_DIR] [RUNS]
#
# Runs tarvo-cps RUNS times (default 5) under a private Xvfb (1280 x 1024) with
# TARVO_CPS_QUIT_AFTER_STARTUP=1, which makes it quit as soon as start-up is done, and measures
# each run with /usr/bin/time -v. The virtual radio (tarvo-radio-sim) answers on COM8 through a
# private runtime folder, as a radio on the cable would; if the simulator has not been built, a
# pseudo-terminal that never answers stands on COM8 instead (start-up does not wait for the
# radio either way). The figures include the process's exit, so they are slightly high.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
runs=${2:-5}
app="$build/src/app/tarvo-cps"
sim="$build/tools/radio-sim/tarvo-radio-sim"
[ -x "$app" ] || { echo "no $app: build first (scripts/build.sh $build)" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# A display of our own.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=":$display"
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

# The port slots' link folder is <runtime folder>/tarvo-cps.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR/tarvo-cps"
if [ -x "$sim" ]; then
    "$sim" --slot 8 >"$work/sim.log" 2>&1 &
    pids+=($!)
    radio="tarvo-radio-sim on COM8"
else
    python3 -c '
import os, pty, sys, time
master, slave = pty.openpty()
os.symlink(os.ttyname(slave), sys.argv[1])
while True:
    time.sleep(3600)
' "$XDG_RUNTIME_DIR/tarvo-cps/com8" &
    pids+=($!)
    radio="a silent pseudo-terminal on COM8 (tarvo-radio-sim not built)"
fi
for _ in $(seq 50); do [ -e "$XDG_RUNTIME_DIR/tarvo-cps/com8" ] && break; sleep 0.1; done

seconds=()
cpus=()
kbytes=()
for i in $(seq "$runs"); do
    TARVO_CPS_QUIT_AFTER_STARTUP=1 /usr/bin/time -v -o "$work/time.$i" "$app" \
        >"$work/app.$i" 2>&1
    wall=$(sed -n 's/.*Elapsed (wall clock) time.*: //p' "$work/time.$i")
    rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.$i")
    # CPU time (user + system) depends far less than wall time on what else the machine runs.
    cpu=$(awk -F': ' '/User time|System time/ { t += $2 } END { printf "%.2f", t }' \
        "$work/time.$i")
    # m:ss.cc -> seconds
    s=$(awk -F: '{ printf "%.2f", $(NF-1) * 60 + $NF }' <<<"$wall")
    seconds+=("$s")
    cpus+=("$cpu")
    kbytes+=("$rss")
    printf 'run %d: %s s (CPU %s s), %d MB\n' "$i" "$s" "$cpu" $((rss / 1024))
done

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "radio: $radio"
echo "median start-up: $(median "${seconds[@]}") s (target at most 0.15 s)"
echo "median CPU time: $(median "${cpus[@]}") s"
echo "median resident memory: $(( $(median "${kbytes[@]}") / 1024 )) MB (target at most 50 MB)"

# Opening the options editor by hand, as the menu does.
bench="$build/bench/tarvo-options-bench"
if [ -x "$bench" ]; then
    QT_QPA_PLATFORM=offscreen "$bench" --benchmark_filter=BM_OpenOptionsWindow 2>/dev/null |
        awk '/^BM_OpenOptionsWindow/ { printf "options editor opened by hand: %s %s (CPU %s %s)\n", $2, $3, $4, $5 }'
fi

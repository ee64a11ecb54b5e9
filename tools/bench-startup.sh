#!/usr/bin/env bash
# Start-up benchmark: time from exec to the first complete frame of every program, and its
# peak memory, next to a bare Qt window (the floor). A benchmark to read, not a test.
#
# usage: tools/bench-startup.sh [BINDIR] [RUNS]     (BINDIR: build/bin, RUNS: 9)
#
# Runs alternate floor, program, floor, program ... so that a busy spell of the machine
# slows both alike; the table shows medians. All runs are on a private virtual screen
# (Xvfb, 1920x1080), first without a window manager, then under openbox, where the programs
# open maximised as users see them. tools/bench/paintwatch.c describes a single run.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
bindir=${1:-$root/build/bin}
if [ ! -d "$bindir" ]; then
    echo "No program folder $bindir (build first: bash tools/build.sh)" >&2
    exit 1
fi
bindir=$(cd "$bindir" && pwd)
runs=${2:-9}
timeout_ms=10000
# Pixels unchanged this long make a frame complete; shorter than the 500 ms blink of a caret.
settle_ms=400

bash "$root/tools/install-deps.sh" bench

# Built outside the source tree, and kept so that a second run need not rebuild the floor;
# one folder per checkout, since CMake ties a build folder to its sources.
work=${TMPDIR:-/tmp}/quorbook-bench-$(id -u)-$(printf '%s' "$root" | md5sum | cut -c1-8)
mkdir -p "$work"
gcc -O2 -Wall -Wextra -o "$work/paintwatch" "$root/tools/bench/paintwatch.c" -lX11
{
    cmake -S "$root/tools/bench/floor" -B "$work/floor" -G Ninja -DCMAKE_BUILD_TYPE=Release &&
        cmake --build "$work/floor"
} >"$work/floor.log" 2>&1 || { cat "$work/floor.log" >&2; exit 1; }
floor=$work/floor/floor
log=$work/runs.log
: >"$log"

xvfb="" wm="" display_file=$(mktemp)
cleanup() {
    [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
    [ -z "$xvfb" ] || { kill "$xvfb" 2>/dev/null && wait "$xvfb"; } || true
    rm -f "$display_file"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb picks a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ "$(wc -l <"$display_file")" -gt 0 ] && break
    kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
export DISPLAY=":$(head -n 1 "$display_file")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# The programs look for their data relative to the current folder.
cd "$bindir"

# One run: "ms kB", or nothing when it failed (the reason goes to the log).
run_once() {
    echo "== $1" >>"$log"
    "$work/paintwatch" "$timeout_ms" "$settle_ms" "$1" 2>>"$log" || true
}

# Reads "ms kB" lines; prints the median ms and the median peak in MB.
medians() {
    awk 'NF == 2 { ms[++n] = $1; kb[n] = $2 }
        function median(v,   i, j, t) {
            for (i = 2; i <= n; i++)  # insertion sort: a handful of values
                for (j = i; j > 1 && v[j - 1] > v[j]; j--) {
                    t = v[j]; v[j] = v[j - 1]; v[j - 1] = t
                }
            return v[int((n + 1) / 2)]
        }
        END { if (n) printf "%.0f %.1f\n", median(ms), median(kb) / 1024; else print "- -" }'
}

row() {  # condition program floor_ms prog_ms floor_MB prog_MB
    local ratio=-
    if [ "$3" != - ] && [ "$4" != - ]; then
        ratio=$(awk -v p="$4" -v f="$3" 'BEGIN { printf "%.2f", p / f }')
    fi
    printf '%-9s %-9s %8s %8s %6s %8s %8s\n' "$1" "$2" "$3" "$4" "$ratio" "$5" "$6"
}

measure() {  # $1: the condition's name
    local exe floor_runs prog_runs floor_ms floor_mb prog_ms prog_mb
    for exe in "$bindir"/Quorlane "$bindir"/zorvek*; do
        [ -x "$exe" ] || continue
        floor_runs="" prog_runs=""
        for _ in $(seq "$runs"); do
            floor_runs+=$(run_once "$floor")$'\n'
            prog_runs+=$(run_once "$exe")$'\n'
        done
        read -r floor_ms floor_mb <<<"$(medians <<<"$floor_runs")"
        read -r prog_ms prog_mb <<<"$(medians <<<"$prog_runs")"
        row "$1" "${exe##*/}" "$floor_ms" "$prog_ms" "$floor_mb" "$prog_mb"
    done
}

printf '%-9s %-9s %8s %8s %6s %8s %8s\n' condition program floor_ms prog_ms ratio floor_MB prog_MB
measure no-wm
if command -v openbox >/dev/null; then
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    # Give it time to take over the screen before the first window maps.
    sleep 1
    kill -0 "$wm" 2>/dev/null || { echo "openbox did not start" >&2; exit 1; }
    measure openbox
fi
if grep -q '^paintwatch:' "$log"; then
    echo "Some runs failed (left out of the medians); see $log" >&2
fi

#!/usr/bin/env bash
# Two builds' battle frames on the demo set side by side: bench/demobattlebench of each build in turn,
# RUNS times, headless (EGL) at the same size unless WINDOW=1, which draws into a window on the display
# in DISPLAY. Prints every run (ms per frame, draws, triangles submitted, triangles that reach the
# rasteriser, the main thread's CPU ms per frame), then min/median/max of both builds' frame times and
# CPU times, and the ratio of the first build's median frame time to the second's, which is the
# second's frame rate over the first's.
# usage: bench/battleab.sh <first build folder> <second build folder> [runs (5)] [size (1280x720)]
# Pin it as the other runs are, e.g. LP_NUM_THREADS=4 taskset -c 2-7 bench/battleab.sh A B
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [[ $# -lt 2 ]]; then
    echo "usage: bench/battleab.sh <first build folder> <second build folder> [runs (5)] [size (1280x720)]" >&2
    exit 1
fi
first="$1"
second="$2"
runs="${3:-5}"
size="${4:-1280x720}"
mintime="${MINTIME:-3}"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
window=()
if [[ "${WINDOW:-0}" == 1 ]]; then
    window=(--window)
    export SDL_VIDEODRIVER=x11
else
    export SDL_VIDEODRIVER=offscreen
fi
for build in "$first" "$second"; do
    if [[ ! -x "$build/bench/demobattlebench" ]]; then
        echo "battleab: no $build/bench/demobattlebench; build it first" >&2
        exit 1
    fi
done
log="$(mktemp -d)"
trap 'rm -rf "$log"' EXIT

echo "side   run  ms        draws  triangles  visible  cpu_ms  ($size, ${window[*]:-headless})"
for ((i = 1; i <= runs; i++)); do
    for side in first second; do
        build="${!side}"
        "$build/bench/demobattlebench" "${window[@]}" --size="$size" --benchmark_filter='^BM_DemoBattleFrame/' \
            --benchmark_min_time="$mintime" --benchmark_out="$log/$side.json" --benchmark_out_format=json \
            >"$log/$side.out" 2>&1
        read -r ms draws triangles visible cpu < <("$root/bench/benchfields" "$log/$side.json" real_time draws:int triangles:int \
            visibleTriangles:int cpu_time)
        printf "%-6s %-4d %-9s %-6d %-10d %-8d %s\n" "$side" "$i" "$ms" "$draws" "$triangles" "$visible" "$cpu"
        echo "$side $ms $cpu" >>"$log/runs"
    done
done
python3 - "$log/runs" <<'PY'
import statistics, sys
rows = {"first": [], "second": []}
cpu = {"first": [], "second": []}
for line in open(sys.argv[1]):
    side, ms, cpums = line.split()
    rows[side].append(float(ms))
    cpu[side].append(float(cpums))
def line(side, name, values):
    print("%-7s %-7s min %7.3f  median %7.3f  max %7.3f" % (side, name, min(values), statistics.median(values), max(values)))
for side in ("first", "second"):
    line(side, "ms", rows[side])
    line(side, "cpu ms", cpu[side])
print("frame rate second/first (median): %.2f" % (statistics.median(rows["first"]) / statistics.median(rows["second"])))
print("main-thread cpu second/first (median): %.2f" % (statistics.median(cpu["second"]) / statistics.median(cpu["first"])))
PY

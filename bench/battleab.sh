#!/usr/bin/env bash
# Two builds' battle frames on the demo set side by side: bench/demobattlebench of each build in turn,
# RUNS times, headless (EGL) at the same size. Prints every run (ms per frame, draws, triangles
# submitted, triangles that reach the rasteriser), then min/median/max of both builds' frame times and
# the ratio of the first build's median frame time to the second's, which is the second's frame rate
# over the first's.
# usage: bench/battleab.sh <first build folder> <second build folder> [runs (5)] [size (1280x720)]
# Pin it as the other runs are, e.g. LP_NUM_THREADS=4 taskset -c 2-7 bench/battleab.sh A B
set -euo pipefail
if [[ $# -lt 2 ]]; then
    echo "usage: bench/battleab.sh <first build folder> <second build folder> [runs (5)] [size (1280x720)]" >&2
    exit 1
fi
first="$1"
second="$2"
runs="${3:-5}"
size="${4:-1280x720}"
mintime="${MINTIME:-3}"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
for build in "$first" "$second"; do
    if [[ ! -x "$build/bench/demobattlebench" ]]; then
        echo "battleab: no $build/bench/demobattlebench; build it first" >&2
        exit 1
    fi
done
log="$(mktemp -d)"
trap 'rm -rf "$log"' EXIT

# "<ms per frame> <draws> <triangles> <visible triangles>" of the benchmark's JSON output
field() {
    python3 -c 'import json, sys
b = json.load(open(sys.argv[1]))["benchmarks"][0]
if b.get("error_occurred"):
    sys.exit("battleab: " + b.get("error_message", "the benchmark failed"))
print("%.3f %d %d %d" % (b["real_time"], round(b.get("draws", 0)), round(b.get("triangles", 0)), round(b.get("visibleTriangles", -1))))' "$1"
}

echo "side   run  ms        draws  triangles  visible  ($size, headless)"
for ((i = 1; i <= runs; i++)); do
    for side in first second; do
        build="${!side}"
        "$build/bench/demobattlebench" --size="$size" --benchmark_filter='^BM_DemoBattleFrame/' \
            --benchmark_min_time="$mintime" --benchmark_out="$log/$side.json" --benchmark_out_format=json \
            >"$log/$side.out" 2>&1
        read -r ms draws triangles visible < <(field "$log/$side.json")
        printf "%-6s %-4d %-9s %-6d %-10d %d\n" "$side" "$i" "$ms" "$draws" "$triangles" "$visible"
        echo "$side $ms" >>"$log/runs"
    done
done
python3 - "$log/runs" <<'PY'
import statistics, sys
rows = {"first": [], "second": []}
for line in open(sys.argv[1]):
    side, ms = line.split()
    rows[side].append(float(ms))
medians = {}
for side in ("first", "second"):
    values = rows[side]
    medians[side] = statistics.median(values)
    print("%-7s ms  min %7.3f  median %7.3f  max %7.3f" % (side, min(values), medians[side], max(values)))
print("frame rate second/first (median): %.2f" % (medians["first"] / medians["second"]))
PY

#!/usr/bin/env bash
# Two builds' battle frame on the demo set (demobattlebench, headless unless WINDOW=1) side by side, one run
# of each in turn, RUNS times, so that a drift of the machine's load hits both. Prints every run (ms per frame,
# draws per frame), then min/median/max of each build and the ratio of the first
# build's median frame time to the second's: the second build's frame rate against the first's, and the same of
# the main thread's CPU time per frame (the benchmark's CPU time: the engine and the driver's own work). Pin it as the
# other runs are, e.g. taskset -c 4-6 bench/fillab.sh ...; LP_NUM_THREADS passes to the rasteriser.
# usage: bench/fillab.sh <first build folder> <second build folder> [runs (5)] [size (1280x720)]
set -euo pipefail
if [[ $# -lt 2 ]]; then
    echo "usage: bench/fillab.sh <first build folder> <second build folder> [runs (5)] [size (1280x720)]" >&2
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
        echo "fillab: no $build/bench/demobattlebench; build it first" >&2
        exit 1
    fi
done
log="$(mktemp -d)"
trap 'rm -rf "$log"' EXIT

echo "side   run  ms/frame  draws  cpu ms/frame  ($size, ${window[*]:-headless})"
for ((i = 1; i <= runs; i++)); do
    for side in first second; do
        build="${!side}"
        "$build/bench/demobattlebench" "${window[@]}" --size="$size" \
            --benchmark_filter='^BM_DemoBattleFrame/' --benchmark_min_time="$mintime" \
            --benchmark_out="$log/out.json" --benchmark_out_format=json >"$log/out.txt" 2>&1
        python3 - "$log/out.json" "$side" "$i" <<'PY' | tee -a "$log/runs"
import json, sys
b = json.load(open(sys.argv[1]))["benchmarks"][0]
if b.get("error_occurred"):
    sys.exit("fillab: " + b.get("error_message", "the benchmark failed"))
print("%-6s %-4s %-9.3f %-6d %.3f" % (sys.argv[2], sys.argv[3], b["real_time"], round(b.get("draws", 0)), b["cpu_time"]))
PY
    done
done
python3 - "$log/runs" <<'PY'
import statistics, sys
rows = {"first": [], "second": []}
cpu = {"first": [], "second": []}
for line in open(sys.argv[1]):
    f = line.split()
    rows[f[0]].append(float(f[2]))
    cpu[f[0]].append(float(f[4]))
for side in ("first", "second"):
    v = rows[side]
    c = cpu[side]
    print("%-7s ms/frame min %7.3f  median %7.3f  max %7.3f   cpu ms/frame min %6.3f  median %6.3f  max %6.3f"
          % (side, min(v), statistics.median(v), max(v), min(c), statistics.median(c), max(c)))
print("frame rate second/first: %.2f (median), %.2f (min)" % (statistics.median(rows["first"]) / statistics.median(rows["second"]),
                                                             min(rows["first"]) / min(rows["second"])))
print("main-thread cpu second/first: %.2f (median)" % (statistics.median(cpu["second"]) / statistics.median(cpu["first"])))
PY

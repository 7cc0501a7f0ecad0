#!/usr/bin/env bash
# The battle frame of the demo set against the trivial frame of the same draws and visible triangles
# (those that reach the rasteriser; the submitted ones where the driver cannot count them) at
# overdraw 2, both of the same size, interleaved: the battle first (it reports its draws and
# triangles per frame), then the trivial frame of those counts, RUNS times. Prints each run, then
# min/median/max of both and of their ratio. Both draw headless (EGL) unless WINDOW=1, which draws
# both into windows on the display in DISPLAY (e.g. Xvfb).
# usage: bench/framebaseline.sh [build folder (build/Release)] [runs (5)] [size (1280x720)]
# Pin it as the other runs are, e.g. taskset -c 2-7 bench/framebaseline.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/Release}"
runs="${2:-5}"
size="${3:-1280x720}"
overdraw="${OVERDRAW:-2}"
mintime="${MINTIME:-3}"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
window=()
if [[ "${WINDOW:-0}" == 1 ]]; then
    window=(--window)
    export SDL_VIDEODRIVER=x11
else
    export SDL_VIDEODRIVER=offscreen
fi
for program in demobattlebench framebaselinebench; do
    if [[ ! -x "$build/bench/$program" ]]; then
        echo "framebaseline: no $build/bench/$program; build it first" >&2
        exit 1
    fi
done
log="$(mktemp -d)"
trap 'rm -rf "$log"' EXIT

# the triangles that reach the rasteriser, or the submitted ones where the driver cannot count them
triangles_of() {
    local visible="$1" submitted="$2"
    echo $((visible < 0 ? submitted : visible))
}

echo "run  battle_ms  baseline_ms  ratio  draws  triangles  (overdraw $overdraw, $size, ${window[*]:-headless})"
for ((i = 1; i <= runs; i++)); do
    "$build/bench/demobattlebench" "${window[@]}" --size="$size" --benchmark_filter='^BM_DemoBattleFrame/' \
        --benchmark_min_time="$mintime" --benchmark_out="$log/battle.json" --benchmark_out_format=json \
        >"$log/battle.out" 2>&1
    read -r battle draws submitted visible < <("$root/bench/benchfields" "$log/battle.json" real_time draws:int \
        triangles:int visibleTriangles:int)
    triangles="$(triangles_of "$visible" "$submitted")"
    "$build/bench/framebaselinebench" --draws="$draws" --triangles="$triangles" --overdraw="$overdraw" \
        --size="$size" --benchmark_min_time="$mintime" --benchmark_out="$log/baseline.json" --benchmark_out_format=json \
        >"$log/baseline.out" 2>&1
    read -r baseline < <("$root/bench/benchfields" "$log/baseline.json" real_time)
    echo "$i $battle $baseline $draws $triangles" >>"$log/runs"
    awk '{ printf "%-4d %-10s %-12s %-6.2f %-6d %d\n", $1, $2, $3, $2 / $3, $4, $5 }' <<<"$i $battle $baseline $draws $triangles"
done
python3 - "$log/runs" <<'PY'
import statistics, sys
rows = [list(map(float, line.split())) for line in open(sys.argv[1])]
def line(name, values):
    print("%-9s min %7.3f  median %7.3f  max %7.3f" % (name, min(values), statistics.median(values), max(values)))
line("battle", [r[1] for r in rows])
line("baseline", [r[2] for r in rows])
line("ratio", [r[1] / r[2] for r in rows])
PY

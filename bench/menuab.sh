#!/usr/bin/env bash
# Two builds of the game side by side on the title page (or PAGE=menu), measured by idlecpu.sh one run
# each in turn, RUNS times: with MOUSE=1 while the pointer moves over the window, otherwise idle. Prints
# every run, then min/median/max of each build's frame rate and cores and the ratios of the second
# build's medians to the first's. The environment (CORES, XDISPLAY, NETNS, SECONDS_MEASURED, WARMUP,
# LP_NUM_THREADS ...) passes to idlecpu.sh.
# usage: bench/menuab.sh <first build folder> <second build folder> [runs (3)]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [[ $# -lt 2 ]]; then
    echo "usage: bench/menuab.sh <first build folder> <second build folder> [runs (3)]" >&2
    exit 1
fi
first="$1"
second="$2"
runs="${3:-3}"
log="$(mktemp -d)"
trap 'rm -rf "$log"' EXIT

for ((i = 1; i <= runs; i++)); do
    for side in first second; do
        build="${!side}"
        # the measured line of idlecpu.sh: run, fps, cores, cpu ms per frame
        line="$("$root/bench/idlecpu.sh" "$build" 1 | tail -1)"
        echo "$side $line"
        echo "$side $line" >>"$log/runs"
    done
done
python3 - "$log/runs" <<'PY'
import statistics, sys
rows = {"first": [], "second": []}
for line in open(sys.argv[1]):
    f = line.split()
    if len(f) >= 4 and f[2] != "?":
        try:
            rows[f[0]].append((float(f[2]), float(f[3])))
        except ValueError:
            pass
def stats(name, values):
    print("%-7s %-6s min %7.2f  median %7.2f  max %7.2f" % (name[0], name[1], min(values), statistics.median(values), max(values)))
    return statistics.median(values)
if not rows["first"] or not rows["second"]:
    sys.exit("menuab: a build gave no measured run")
medians = {}
for side in ("first", "second"):
    medians[side] = (stats((side, "fps"), [r[0] for r in rows[side]]), stats((side, "cores"), [r[1] for r in rows[side]]))
print("ratio second/first: fps %.2f, cores %.2f" % (medians["second"][0] / medians["first"][0],
                                                    medians["second"][1] / medians["first"][1]))
PY

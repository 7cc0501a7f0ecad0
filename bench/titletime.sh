#!/usr/bin/env bash
# How fast the title page comes, and how much memory the game holds there. Starts the game in a window on a
# private Xvfb display, skips the splash pages with the Escape key and times, with perf uprobes in the game
# program, (a) the window being shown to the first buffer swap of the title page (the first swap after the
# menu state was entered) and (b) the resident size (VmRSS) one second after that swap. It also reports the
# window to splash-skip time (the key's delivery, not the game's doing), the level load, the number of its
# loading bar frames and the time spent drawing them. Root only (uprobes).
# Runs each build RUNS times; with a second build folder the two are interleaved (A B, B A, A B ...), so that
# a load drift on the shared machine hits both, and the medians' ratio is printed.
# CORES pins the game (both sides alike), XDISPLAY picks the first display number to try, NETNS a network
# namespace to run the game in, LP_NUM_THREADS the rasterizer's threads (4).
# usage: bench/titletime.sh [build folder (build/Release)] [runs (5)] [second build folder]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
builds=("${1:-$root/build/Release}")
runs="${2:-5}"
if [[ -n "${3:-}" ]]; then
    builds+=("$3")
fi
cores="${CORES:-0-3}"
export LP_NUM_THREADS="${LP_NUM_THREADS:-4}"
netns=()
if [[ -n "${NETNS:-}" ]]; then
    netns=(ip netns exec "$NETNS")
fi
if [[ "$(id -u)" != 0 ]] || ! command -v perf >/dev/null 2>&1; then
    echo "titletime: needs root and perf for its uprobes" >&2
    exit 1
fi
for build in "${builds[@]}"; do
    if [[ ! -x "$build/towergame/tarnhold" ]]; then
        echo "titletime: no $build/towergame/tarnhold; build it first (scripts/run builds the data set too)" >&2
        exit 1
    fi
done

# the probes of one program, named after its path so that two builds (and other runs) keep apart
declare -A prefix
probes=(
    "show=_ZN6Window10SdlBackend11SetPositionEjRKNS_4RectEb%return"
    "splashout=_ZN8Tarnhold16GameState_Splash12OnStateLeaveERK7nString"
    "menuin=_ZN8Tarnhold14GameState_Menu12OnStateEnterERK7nString%return"
    "bar=_ZN2UI17ProgressBarWindow11RenderFrameEv"
    "barend=_ZN2UI17ProgressBarWindow11RenderFrameEv%return"
    "swap=_ZN3Gfx9GLContext10SwapWindowEv"
)
added=()
for build in "${builds[@]}"; do
    program="$build/towergame/tarnhold"
    p="tt$(readlink -f "$program" | md5sum | cut -c1-8)"
    prefix["$build"]="$p"
    for probe in "${probes[@]}"; do
        # a probe left by an earlier run may point into an older build of the program
        perf probe -q -d "probe_tarnhold:${p}_${probe%%=*}*" 2>/dev/null || true
        if ! perf probe -q -x "$program" --no-demangle -a "${p}_$probe" 2>/dev/null; then
            echo "titletime: cannot probe ${probe#*=} in $program" >&2
            exit 1
        fi
        added+=("probe_tarnhold:${p}_${probe%%=*}*")
    done
done

display="${XDISPLAY:-77}"
while [[ -e "/tmp/.X11-unix/X$display" || -e "/tmp/.X$display-lock" ]]; do
    display=$((display + 1))
done
work="$(mktemp -d)"
xvfb=""
recorder=""
counter=""
cleanup() {
    set +e
    [[ -n "$counter" ]] && kill "$counter" 2>/dev/null && wait "$counter" 2>/dev/null
    [[ -n "$recorder" ]] && kill "$recorder" 2>/dev/null && wait "$recorder" 2>/dev/null
    [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    for probe in "${added[@]}"; do
        perf probe -q -d "$probe" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
Xvfb ":$display" -screen 0 1600x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
sleep 1

# the count of a probe's hits so far, from the live counter's output
hits() {
    if [[ -f "$work/count.csv" ]]; then
        awk -F, -v e="$1" '$4 ~ e { n += $2 } END { print n + 0 }' "$work/count.csv"
    else
        echo 0
    fi
}

# one start of the game; prints: window-to-title ms, window-to-skip ms, level load ms, loading bar frames,
# ms spent drawing them, VmRSS MiB
measure() {
    local build="$1" p="${prefix[$1]}"
    rm -rf "$work/home" "$work/tmp" "$work/count.csv"
    mkdir -p "$work/home" "$work/tmp"
    (cd "$build/towergame" && HOME="$work/home" TMPDIR="$work/tmp" DISPLAY=":$display" SDL_AUDIODRIVER=dummy \
        exec perf record -q -k mono -e "probe_tarnhold:${p}_*" -o "$work/trace.data" -- \
        "${netns[@]}" taskset -c "$cores" ./tarnhold >"$work/game.log" 2>&1) &
    recorder=$!
    local game="" deadline=$((SECONDS + 30))
    while [[ -z "$game" && $SECONDS -lt $deadline ]]; do
        game="$(pgrep -P "$recorder" || true)"
        if [[ -n "$game" && "$(readlink "/proc/$game/exe" 2>/dev/null)" != */tarnhold ]]; then
            game=""
        fi
        sleep 0.01
    done
    [[ -n "$game" ]] || { echo "the game did not start"; return; }
    perf stat -I 50 -x, -e "probe_tarnhold:${p}_splashout,probe_tarnhold:${p}_menuin__return" -p "$game" \
        -o "$work/count.csv" 2>/dev/null &
    counter=$!
    # a key pressed before the splash state reads the keyboard is dropped: press until it was taken
    while (( $(hits splashout) == 0 && SECONDS < deadline )); do
        # held over more than a frame, so that the press and the release do not fall into one
        DISPLAY=":$display" xdotool keydown Escape
        sleep 0.08
        DISPLAY=":$display" xdotool keyup Escape
    done
    while (( $(hits menuin) == 0 && SECONDS < deadline )); do
        sleep 0.02
    done
    sleep 1
    local rss
    rss="$(awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$game/status" 2>/dev/null || echo "?")"
    kill "$counter" 2>/dev/null; wait "$counter" 2>/dev/null || true
    counter=""
    kill "$game" 2>/dev/null || true
    wait "$recorder" 2>/dev/null || true
    recorder=""
    perf script -i "$work/trace.data" -F time,event 2>/dev/null | python3 -c '
import sys
prefix, rss = sys.argv[1], sys.argv[2]
first, bars, inbars, begun, title = {}, 0, 0.0, None, None
for line in sys.stdin:
    fields = line.split()
    if len(fields) < 2:
        continue
    time, name = float(fields[0].rstrip(":")), fields[1].rstrip(":").split(":")[-1][len(prefix) + 1:]
    name = name.replace("__return", "")
    first.setdefault(name, time)
    if name == "bar" and "menuin" not in first:
        bars, begun = bars + 1, time
    if name == "barend" and begun is not None:
        inbars, begun = inbars + time - begun, None
    if name == "swap" and "menuin" in first and title is None:
        title = time
if title is None or "show" not in first or "splashout" not in first:
    print("? ? ? ? ? %s" % rss)
else:
    show = first["show"]
    print("%.0f %.0f %.0f %d %.0f %s" % (1000 * (title - show), 1000 * (first["splashout"] - show),
                                         1000 * (first["menuin"] - first["splashout"]), bars, 1000 * inbars, rss))
' "$p" "$rss"
}

echo "title page after the window, splash skipped (cores $cores, LP_NUM_THREADS $LP_NUM_THREADS, load $(cut -d' ' -f1 /proc/loadavg))"
labels=(A B)
echo "run  build  title_ms  skip_ms  load_ms  bar_frames  bar_ms  rss_mib"
for ((i = 1; i <= runs; i++)); do
    order=("${!builds[@]}")
    if (( ${#builds[@]} == 2 && i % 2 == 0 )); then
        order=(1 0)
    fi
    for b in "${order[@]}"; do
        echo "$i    ${labels[$b]}      $(measure "${builds[$b]}")" | tee -a "$work/results"
    done
done
echo "load $(cut -d' ' -f1 /proc/loadavg) at the end; A = ${builds[0]}${builds[1]:+, B = ${builds[1]}}"
python3 - "$work/results" <<'PY'
import statistics, sys
rows = {}
for line in open(sys.argv[1]):
    f = line.split()
    if len(f) == 8 and f[2] != "?":
        rows.setdefault(f[1], []).append((float(f[2]), float(f[7]) if f[7] != "?" else None))
medians = {}
for build in sorted(rows):
    title = [r[0] for r in rows[build]]
    rss = [r[1] for r in rows[build] if r[1] is not None]
    medians[build] = (statistics.median(title), statistics.median(rss) if rss else None)
    print("%s  title ms min/median/max %.0f/%.0f/%.0f   rss MiB min/median/max %s" % (
        build, min(title), statistics.median(title), max(title),
        "%.1f/%.1f/%.1f" % (min(rss), statistics.median(rss), max(rss)) if rss else "?"))
if "A" in medians and "B" in medians:
    (ta, ra), (tb, rb) = medians["A"], medians["B"]
    print("A/B  title time %.2f   rss %s" % (ta / tb, "%.2f" % (ra / rb) if ra and rb else "?"))
PY

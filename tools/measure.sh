#!/usr/bin/env bash
# Takes the README's Measured figures for the game, each as a range over several runs, with the machine and
# its load around them: a business day stepped without drawing and one frame of it drawn
# (boutique-bench), and the window idle on a new device's title (the CPU share and VmRSS of the game's
# process, under Xvfb). A second build given as BASELINE is measured in the same run, turn about with the
# first, so that a busy machine shows in both alike.
# Usage: tools/measure.sh [RUNS [BUILD [BASELINE]]]   (RUNS 3; BUILD build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
builds=("${2:-build/release}")
[ -n "${3:-}" ] && builds+=("$3")
for b in "${builds[@]}"; do
  for p in boutique boutique-bench; do
    [ -x "$b/$p" ] || { echo "no $b/$p: build it first" >&2; exit 1; }
  done
done
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: tools/sh/deps.sh --display" >&2; exit 1; }

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)"
echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# The CPU share of a process over `span` seconds, from its utime and stime in /proc/PID/stat.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

for ((r = 1; r <= runs; r++)); do
  for i in "${!builds[@]}"; do
    b=${builds[$i]}
    "$b/boutique-bench" --benchmark_filter='FullDay|DayFrame' --benchmark_format=json \
      >"$out/bench.$i.$r.json" 2>/dev/null
    data=$(mktemp -d -p "$out")
    XDG_DATA_HOME=$data xvfb-run -a -s "-screen 0 1280x768x24" "$b/boutique" >/dev/null 2>&1 &
    runner=$!
    game=""
    for _ in $(seq 100); do
      game=$(pgrep -P "$runner" -x boutique || true)
      [ -n "$game" ] && break
      sleep 0.1
    done
    [ -n "$game" ] || { echo "the game did not start" >&2; kill "$runner"; exit 1; }
    sleep 45
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$game/status")
    before=$(ticks "$game")
    sleep 30
    after=$(ticks "$game")
    kill "$game"
    wait "$runner" || true
    echo "$rss $before $after $(getconf CLK_TCK)" >"$out/idle.$i.$r"
  done
done
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"

python3 - "$out" "$runs" "${builds[@]}" <<'EOF'
import json, sys
out, runs, builds = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
def span(values, unit, digits):
    lo, hi = min(values), max(values)
    return f"{lo:.{digits}f}{unit}" if round(lo, digits) == round(hi, digits) else f"{lo:.{digits}f} to {hi:.{digits}f}{unit}"
for i, b in enumerate(builds):
    day, frame, cpu, rss = [], [], [], []
    for r in range(1, runs + 1):
        for bm in json.load(open(f"{out}/bench.{i}.{r}.json"))["benchmarks"]:
            if bm["name"].startswith("FullDayWithoutDrawing"):
                day.append(bm["cpu_time"] / 1000)  # ms to s
            elif bm["name"].startswith("DayFrameDrawn"):
                frame.append(bm["cpu_time"])
        k, before, after, tck = map(int, open(f"{out}/idle.{i}.{r}").read().split())
        rss.append(k / 1024)
        cpu.append((after - before) / tck / 30 * 100)
    print(f"{b} over {runs} runs:")
    print(f"  a day without drawing: {span(day, ' s of CPU', 2)}; a drawn day frame: {span(frame, ' ms', 1)}")
    print(f"  the title after 45 s: {span(rss, ' MB', 0)} VmRSS, {span(cpu, '% of a core', 1)} over the next 30 s")
EOF

#!/usr/bin/env bash
# Start-up cost of the program against a bare Qt program: wall time (hyperfine)
# and peak memory (/usr/bin/time), each as the ratio of medians, against a
# budget of 1.3x; then the interactions on the heaviest windows, each against
# one frame (16 ms) and set beside the same window built of plain Qt widgets,
# opening the heaviest within 1.2x of it. Builds nothing: build the project first.
#
#   bench/run.sh [build-dir]      ROUNDS, RUNS, MEMORY_RUNS and INTERACTION_RUNS tune the counts.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
rounds=${ROUNDS:-15}      # hyperfine rounds; the two programs alternate between rounds
runs=${RUNS:-4}            # timed runs of each program per round
memory_runs=${MEMORY_RUNS:-15}
budget=1.3
out=$build/bench
export QT_QPA_PLATFORM=offscreen

for exe in bench-startup bench-bare bench-interactions; do
    [[ -x $build/$exe ]] || { echo "missing $build/$exe: build the project first" >&2; exit 1; }
done
for tool in hyperfine jq /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done
# Private copies: a build running meanwhile must not swap a program mid-measurement.
mkdir -p "$out/bin"
cp "$build/bench-startup" "$build/bench-bare" "$build/bench-interactions" "$out/bin/"
startup=$out/bin/bench-startup
bare=$out/bin/bench-bare

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
verdict() { awk -v r="$1" -v b="$budget" 'BEGIN { print (r <= b) ? "within budget" : "OVER BUDGET" }'; }

# Wall time: alternate the order between rounds so that drift hits both alike.
rm -f "$out"/time-*.json
for ((r = 1; r <= rounds; r++)); do
    if ((r % 2)); then order=("$bare" "$startup"); else order=("$startup" "$bare"); fi
    hyperfine -N --warmup 2 --runs "$runs" --style none --export-json "$out/time-$r.json" "${order[@]}" >/dev/null
done
times() { jq -r --arg cmd "$1" '.results[] | select(.command == $cmd) | .times[]' "$out"/time-*.json; }
t_startup=$(times "$startup" | median)
t_bare=$(times "$bare" | median)

# Peak resident memory in KiB, the two programs run in turn.
: >"$out/memory-startup.txt"
: >"$out/memory-bare.txt"
peak() {
    /usr/bin/time -f %M -o "$out/rss" "$1" >/dev/null 2>&1 || { echo "$1 failed" >&2; exit 1; }
    cat "$out/rss" >>"$2"
}
for ((i = 1; i <= memory_runs; i++)); do
    peak "$startup" "$out/memory-startup.txt"
    peak "$bare" "$out/memory-bare.txt"
done
rm -f "$out/rss"
m_startup=$(median <"$out/memory-startup.txt")
m_bare=$(median <"$out/memory-bare.txt")

t_ratio=$(ratio "$t_startup" "$t_bare")
m_ratio=$(ratio "$m_startup" "$m_bare")
printf '%-12s %14s %14s %8s\n' "" "bench-startup" "bench-bare" "ratio"
printf '%-12s %11.1f ms %11.1f ms %8s  %s\n' "wall time" "$(awk -v t="$t_startup" 'BEGIN{print t*1000}')" \
    "$(awk -v t="$t_bare" 'BEGIN{print t*1000}')" "$t_ratio" "$(verdict "$t_ratio")"
printf '%-12s %10d KiB %10d KiB %8s  %s\n' "peak memory" "$m_startup" "$m_bare" "$m_ratio" "$(verdict "$m_ratio")"
echo "budget ${budget}x; medians of $((rounds * runs)) timed and $memory_runs measured runs each; raw data in $out"

echo
"$out/bin/bench-interactions" "${INTERACTION_RUNS:-60}" 2>/dev/null

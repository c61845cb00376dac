#!/usr/bin/env bash
# The headless run of the first island's script, unthrottled on the runner's stepped clock:
#   bench/script_run_bench.sh [BUILD_DIR] [ROUNDS]
# Each round runs the game on a new save twice, once with the whole script and once with a script
# of one frame, and times both processes. The one-frame run is the start-up to the island ready
# (and the quit that saves); the difference of the two, over the difference of their frames, is
# the cost of one simulated frame of play. Medians over the rounds.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${1:-$root/build}"
rounds="${2:-11}"
game="$build_dir/app/game"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
printf '{"name": "one frame", "goals": [{"goal": "wait", "seconds": 0.016}]}' >"$scratch/frame.json"

# Milliseconds of one run of `script`; its frame count goes to $scratch/frames.
run() {
    rm -rf "$scratch/data"
    local start end
    start=$(date +%s%N)
    "$game" --data "$scratch/data" --start-time 2027-01-01T00:00:00Z --seed 1 --script "$1" \
        >"$scratch/log" 2>&1 || { cat "$scratch/log" >&2; exit 1; }
    end=$(date +%s%N)
    sed -n 's/.*time played .* s (\([0-9]*\) frames).*/\1/p' "$scratch/log" >"$scratch/frames"
    echo $(((end - start) / 1000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

full=() one=()
for ((round = 0; round < rounds; ++round)); do
    full+=("$(run "$root/app/testdata/first_island.json")")
    full_frames=$(cat "$scratch/frames")
    one+=("$(run "$scratch/frame.json")")
    one_frames=$(cat "$scratch/frames")
done
full_us=$(printf '%s\n' "${full[@]}" | median)
one_us=$(printf '%s\n' "${one[@]}" | median)
awk -v full="$full_us" -v one="$one_us" -v ff="$full_frames" -v of="$one_frames" 'BEGIN {
    printf "whole script: %d frames, %.1f ms\n", ff, full / 1000
    printf "start-up to island ready, one frame and quit: %.1f ms\n", one / 1000
    printf "per simulated frame: %.3f ms\n", (full - one) / 1000 / (ff - of)
}'

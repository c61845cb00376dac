#!/usr/bin/env bash
# The clean build, as a new user and CI meet it: a fresh clone of the checkout's HEAD, an empty
# compiler cache, a fixed number of jobs.
#   bench/clean_build_bench.sh [JOBS] [ci]
# Times scripts/play (every library and the game), then scripts/test after it (the test programs
# and every test), each as a whole command; with "ci", .ci/run in a second fresh clone instead (both
# build configurations and every test twice). Then the build-weight figures of the first clone
# (scripts/build-weight) and its play build's schedule (scripts/build-schedule). Nothing else
# should run on the machine meanwhile.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${1:-8}"
mode="${2:-}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export CMAKE_BUILD_PARALLEL_LEVEL="$jobs" CCACHE_DIR="$scratch/ccache"

# Seconds of wall time of one command, its output in $scratch/<name>.log (the name's slashes and
# spaces made underscores).
timed() {
    local name=$1 log start end
    shift
    log="$scratch/${name//[^A-Za-z0-9.-]/_}.log"
    start=$(date +%s%N)
    "$@" >"$log" 2>&1 || { tail -50 "$log" >&2; exit 1; }
    end=$(date +%s%N)
    awk -v name="$name" -v ns=$((end - start)) 'BEGIN { printf "%-24s %6.1f s\n", name, ns / 1e9 }'
}

git clone -q "$root" "$scratch/clone"
cd "$scratch/clone"
if [ "$mode" = ci ]; then
    timed ".ci/run" .ci/run
else
    timed "scripts/play --help" env CMAKE_OPTIONS=-DGAME_COMPILE_METER=ON scripts/play --help
    timed "scripts/test" scripts/test
    scripts/build-weight build
    # Where the play build's wall time went: its measured compiles scheduled on the same slots.
    scripts/build-schedule build --jobs "$jobs"
fi

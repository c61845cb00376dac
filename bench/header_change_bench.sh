#!/usr/bin/env bash
# A change to a header that many units include, as CI meets it with a warm compiler cache.
#   bench/header_change_bench.sh HEADER [JOBS] [ci]
# A fresh clone of the checkout's HEAD builds both of CI's configurations (the plain build that
# scripts/test makes, the sanitizer build that scripts/test-sanitizers makes) from the user's
# compiler cache; then HEADER (a path in the checkout) gains a declaration, which changes what
# every unit that includes it compiles, and each build is timed again with the number of units
# it recompiled; with "ci", the whole of .ci/run is timed instead (its builds, both suites).
# Nothing else should run on the machine meanwhile.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
header="${1:?usage: bench/header_change_bench.sh HEADER [JOBS] [ci]}"
jobs="${2:-8}"
mode="${3:-}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export CMAKE_BUILD_PARALLEL_LEVEL="$jobs"

git clone -q "$root" "$scratch/clone"
cd "$scratch/clone"
[ -f "$header" ] || { echo "no such header: $header" >&2; exit 1; }
plain=(env BUILD_DIR=build CMAKE_OPTIONS=-DGAME_COMPILE_METER=ON scripts/build)
sanitize=(env BUILD_DIR=build-sanitize BUILD_TYPE=Debug
    "CMAKE_OPTIONS=-DGAME_SANITIZE=ON -DGAME_BUILD_BENCHMARKS=OFF -DGAME_COMPILE_METER=ON"
    scripts/build)

# Wall seconds of one build, and how many of its units missed the compiler cache (from the
# cache's log of each compile's result).
timed() {
    local name=$1 stats start end units
    shift
    stats="$scratch/${name//[^A-Za-z]/_}.stats"
    start=$(date +%s%N)
    CCACHE_STATSLOG="$stats" "$@" >"$scratch/${name//[^A-Za-z]/_}.log" 2>&1 ||
        { tail -50 "$scratch/${name//[^A-Za-z]/_}.log" >&2; exit 1; }
    end=$(date +%s%N)
    units=$(grep -c '^cache_miss' "$stats" 2>/dev/null || true)
    awk -v name="$name" -v ns=$((end - start)) -v units="${units:-0}" \
        'BEGIN { printf "%-28s %6.1f s  %4d units compiled\n", name, ns / 1e9, units }'
}

timed "plain, from the cache" "${plain[@]}"
timed "sanitizer, from the cache" "${sanitize[@]}"
# A declaration no unit uses: the compiler still reads it, so each includer compiles anew.
printf '\ninline constexpr int header_change_bench_%s = 0;\n' "$(date +%s%N)" >>"$header"
if [ "$mode" = ci ]; then
    timed ".ci/run, after the change" .ci/run
else
    timed "plain, after the change" "${plain[@]}"
    timed "sanitizer, after the change" "${sanitize[@]}"
fi

#!/usr/bin/env bash
# A test program run beside a user's save leaves it untouched:
#   own_data_folder_test.sh <game> <test program> <scratch folder>
# The game makes a real save in a stand-in home; the test program then runs all its tests with
# that home as $HOME; every file of the save's folder must be as it was.
set -euo pipefail
game=$1 tests=$2 scratch=$3
rm -rf "$scratch"
home="$scratch/home"
saves="$home/.local/share/island-game"
mkdir -p "$saves"
"$game" --data "$saves" >"$scratch/game.log" 2>&1 || {
    echo "FAILED: the game exited with $?" >&2
    exit 1
}
before=$(cd "$saves" && find . -type f -exec sha256sum {} + | sort)
[ -n "$before" ] || { echo "FAILED: the game wrote no save" >&2; exit 1; }
HOME="$home" XDG_DATA_HOME= "$tests" >"$scratch/tests.log" 2>&1 || {
    echo "FAILED: $tests failed beside the user's save" >&2
    grep -E '^\[  FAILED' "$scratch/tests.log" >&2 || tail -20 "$scratch/tests.log" >&2
    exit 1
}
after=$(cd "$saves" && find . -type f -exec sha256sum {} + | sort)
if [ "$before" != "$after" ]; then
    echo "FAILED: the tests changed the user's data folder:" >&2
    diff <(echo "$before") <(echo "$after") >&2 || true
    exit 1
fi

#!/usr/bin/env bash
# End-to-end tests of the game runner and save-dump, run by CTest:
#   runner_tests.sh <test> <game> <save-dump> <scratch folder>
set -euo pipefail
test_name=$1 game=$2 save_dump=$3 scratch=$4
rm -rf "$scratch"
mkdir -p "$scratch"
# A home of the test's own: a run that names no data folder still never touches the user's.
export HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/.local/share"
data="$scratch/data"
log="$scratch/log"

# The helper servers a run started end with the script, however many it started.
exit_pids=()
stop_at_exit() {
    exit_pids+=("$1")
    trap 'kill "${exit_pids[@]}" 2>/dev/null || true' EXIT
}

# Waits for every run started in the background (their pids given): false if any failed, each
# having said why.
all_succeeded() {
    local failed=0 pid
    for pid in "$@"; do
        wait "$pid" || failed=1
    done
    ((failed == 0))
}

# Whether a line of the standard input matches: grep's options and pattern, less -q. Unlike grep -q
# (and grep into /dev/null), it reads its whole input: under pipefail, a writer whose reader left at
# the first match dies of a broken pipe and fails the pipeline though the line is there.
has_line() {
    local count
    count=$(grep -c "$@") || true
    ((count > 0))
}

# The first $1 lines of the standard input, read to its end for the same reason (head leaves early).
first_lines() {
    sed -n "1,${1}p"
}

fail() {
    echo "FAILED: $*" >&2
    echo "--- last output:" >&2
    cat "$log" >&2 || true
    leak_digest >&2
    exit 1
}

# The leak sanitizer's direct leaks in $log, one line each with the game's own frames nearest the
# allocation: the report itself runs to hundreds of lines, and a failure's last lines are what a
# reader sees first.
leak_digest() {
    [[ -f $log ]] || return 0
    awk '
        /^Direct leak of / { if (line) print line; line = "leak: " $4 " bytes:"; frames = 0; next }
        /^(Indirect leak of |SUMMARY: )/ { if (line) print line; line = "" }
        line && / in / && frames < 4 && !/\/usr\/(include|lib)\// && !/libsanitizer|asan_/ {
            for (i = 1; i <= NF; i++) if ($i == "in") { line = line " " $(i + 1); frames++; break }
        }
        END { if (line) print line }' "$log" | first_lines 8
}

# Runs the game with the given options, its output into $log; fails unless it exits 0.
# Runs the game into $log. Unless the test names its own network-time server, the run asks none:
# the public hosts' name lookups would make the start-up last as long as the network takes, and a
# test neither leaves this machine nor depends on its timing.
#
# A run that names no time of its own goes on where the last run of its data folder stopped, or
# starts a new folder at a fixed time: no test reads this machine's clock, so none crosses a
# midnight, a daily reward or a season as the day goes on.
run_game() {
    local offline=(--ntp-server off) clock=()
    [[ " $* " != *" --ntp-server "* ]] || offline=()
    if [[ " $* " != *" --start-time "* && " $* " != *" --away "* ]]; then
        local folder="" previous=""
        for each in "$@"; do
            [[ $previous != --data ]] || folder=$each
            previous=$each
        done
        if [[ -n $folder && -s $folder/runner-clock.txt ]]; then
            clock=(--away 0s)
        else
            clock=(--start-time 2026-12-30T10:00:00Z)
        fi
    fi
    "$game" "$@" "${clock[@]}" "${offline[@]}" >"$log" 2>&1 || fail "the game exited with $? ($*)"
}

expect_log() {
    grep -qF -- "$1" "$log" || fail "the output lacks: $1"
}

# Fails unless the saved game (read by save-dump) holds `amount` Money.
expect_saved_money() {
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    python3 - "$log" "$1" <<'PY' || fail "the save does not keep $1 Money"
import json, sys
save = json.load(open(sys.argv[1]))
assert save["_currencies"][0] == int(sys.argv[2]), save["_currencies"]
PY
}

# Fails unless the saved game (read by save-dump) holds the woodcutter's offer's purchase time
# and `tickets` Tickets.
expect_saved_resource_offer_purchase() {
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    python3 - "$log" "$1" <<'PY' || fail "the save does not hold the offer's purchase"
import json, sys
area = json.load(open(sys.argv[1]))
times = area["_resourceOfferPurchaseTimes"]
assert [entry["OfferName"] for entry in times] == ["offer1"], times
assert area["_currencies"][1] == int(sys.argv[2]), area["_currencies"]
PY
}

# The new save plays the first island's story into the home: the island's missions, the lab's
# blueprints, and the first carpet bought and put down.
play_to_home_carpet() {
    run_game --data "$data" --seed 1 --start-time 2027-01-01T00:00:00Z \
        --script "$(dirname "$0")/testdata/first_island.json"
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/research_lab.json"
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/home_first_carpet.json"
}

# The new save walks into the home, and in the next run buys a product at the home shop.
play_home_shop() {
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/home.json"
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/home_shop.json"
}

# Fails with `why` when the output has the text.
expect_no_log() {
    ! grep -qF -- "$1" "$log" || fail "$2"
}

# A BSON document of `depth` documents inside one another under the key "Deep".
write_deep_bson() {
    local depth=$1 file=$2 level length
    {
        for ((level = 0; level < depth - 1; ++level)); do
            length=$((5 + 8 * (depth - 1 - level) + (level == 0 ? 3 : 0)))
            printf -v bytes '\\x%02x\\x%02x\\x%02x\\x%02x\\x03' $((length & 255)) \
                $((length >> 8 & 255)) $((length >> 16 & 255)) $((length >> 24 & 255))
            printf "$bytes"
            if ((level == 0)); then printf 'Deep\0'; else printf 'a\0'; fi
        done
        printf '\x05\0\0\0'
        for ((level = 0; level < depth; ++level)); do printf '\0'; done
    } >"$file"
}

# The output holds each of the texts on a line of its own, in the order given.
expect_in_order() {
    local previous=0 text line
    for text in "$@"; do
        line=$({ grep -nF -- "$text" "$log" || true; } | cut -d: -f1 |
            awk -v after="$previous" '$1 > after { print; exit }')
        [[ -n $line ]] || fail "the output lacks, after line $previous: $text"
        previous=$line
    done
}

# The first island's script walks into the market, which opens; its close button closes it
# before the script goes on, and none of the `screens` the script opened (the blacksmith's
# upgrade screen too while the axe's mission ran) is left open.
expect_market_closed_by_its_button() {
    local screens=$1 opened pressed closes closed
    opened=$(grep -n "^Screen: ShopScreen opens\.$" "$log" | cut -d: -f1 || true)
    pressed=$(goal_line "press: leave the market unsold" begins)
    closes=$(grep -n "^Screen: ShopScreen closes\.$" "$log" | cut -d: -f1 || true)
    closed=$(goal_line "closed: the market closes" reached)
    [[ -n $opened && -n $pressed && -n $closes && -n $closed ]] || fail "the market did not open and close"
    ((opened < pressed && pressed < closes && closes < closed)) \
        || fail "the market closed out of order (lines $opened, $pressed, $closes, $closed)"
    expect_log "Script: $screens screens opened, every one closed."
}

# The passes' seasons, started on the time server's first day of 2027 as a new save plays the
# passes' first day.
start_pass_seasons() {
    start_time_server
    echo 1798761600 >"$scratch/time"
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z --seed "$farm_pass_seed" "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/farm_pass.json"
}

# The line number of the first-island script's goal whose kind and note are `goal` ("walk: home")
# as it `happens` ("begins", "reached"); empty when there is none.
goal_line() {
    grep -nE "^Script: goal [0-9]+ \($1\) $2" "$log" | first_lines 1 | cut -d: -f1 || true
}

# The count of `resource` in `storage` as the scripted player printed it in `file`, on its lines
# that begin with `prefix`; 0 when the storage does not hold it.
script_storage() {
    local file=$1 prefix=$2 storage=$3 resource=$4 count
    count=$(sed -n "s/^$prefix'$storage' holds .*\\b$resource \\([0-9]*\\).*/\\1/p" "$file")
    echo "${count:-0}"
}

# The seed of the runs that start the farm pass with farm_pass.json: seed 7 draws the first day's
# missions the farm pass's tests follow (collect_wood, spend_wood and collect_any among them) now
# that the camera's first look at the mine's gate holds the start for 4 s.
farm_pass_seed=7

# A time server of the test's own for the game clock and the passes: it answers the runtime
# endpoint over HTTPS, with a certificate made for the test and trusted through SSL_CERT_FILE, and
# tells the Unix seconds that "$scratch/time" holds when asked. Sets time_server to the game's
# option; the server ends with the test.
start_time_server() {
    openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 \
        -addext subjectAltName=IP:127.0.0.1 -keyout "$scratch/key.pem" -out "$scratch/cert.pem" \
        >/dev/null 2>&1 || fail "no certificate for the time server"
    python3 - "$scratch/time" "$scratch/cert.pem" "$scratch/key.pem" "$scratch/port" <<'SERVER' &
import http.server, json, ssl, sys
time_file, cert, key, port_file = sys.argv[1:5]
class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        if self.path != "/runtime":
            self.send_error(404)
            return
        body = json.dumps({"timestamp": int(open(time_file).read())}).encode()
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    def log_message(self, *args):
        pass
server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
open(port_file + ".new", "w").write(str(server.server_address[1]))
__import__("os").rename(port_file + ".new", port_file)
server.serve_forever()
SERVER
    local pid=$!
    stop_at_exit "$pid"
    local tries=0
    while [[ ! -s "$scratch/port" ]] && ((tries++ < 100)); do sleep 0.05; done
    [[ -s "$scratch/port" ]] || fail "the time server did not start"
    export SSL_CERT_FILE="$scratch/cert.pem"
    time_server=(--time-server "127.0.0.1:$(cat "$scratch/port")")
}

# The project's own network-time responder on a free UDP port of 127.0.0.1: it answers each
# request with a 48-byte reply whose transmit time is the Unix seconds that "$scratch/ntp-time"
# holds. Sets ntp_server to the game's option; the responder ends with the test.
# The spring event's first two days on the project's time server: its eggs, the wood pack, the
# pass's first claim and the exchange's four eggs (testdata/live_event.json, then
# live_event_store.json).
play_the_spring_events_first_two_days() {
    start_time_server
    echo 1803902400 >"$scratch/time"
    run_game --data "$data" --start-time 2027-03-01T12:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event.json"
    echo 1803988800 >"$scratch/time"
    run_game --data "$data" --start-time 2027-03-02T12:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_store.json"
}

start_ntp_server() {
    python3 - "$scratch/ntp-time" "$scratch/ntp-port" <<'SERVER' &
import os, socket, struct, sys
time_file, port_file = sys.argv[1:3]
sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
sock.bind(("127.0.0.1", 0))
open(port_file + ".new", "w").write(str(sock.getsockname()[1]))
os.rename(port_file + ".new", port_file)
while True:
    request, sender = sock.recvfrom(512)
    reply = bytearray(48)
    reply[0] = 0x1C  # version 3, server
    struct.pack_into(">II", reply, 40, int(open(time_file).read()) + 2208988800, 0)
    sock.sendto(bytes(reply), sender)
SERVER
    local pid=$!
    stop_at_exit "$pid"
    local tries=0
    while [[ ! -s "$scratch/ntp-port" ]] && ((tries++ < 100)); do sleep 0.05; done
    [[ -s "$scratch/ntp-port" ]] || fail "the network-time responder did not start"
    ntp_server=(--ntp-server "127.0.0.1:$(cat "$scratch/ntp-port")")
}

# The project's own game server (game-server-standin, built beside the game) on a free port of
# 127.0.0.1 with the runner's state file (or the one given); game_server holds the option that
# reaches it.
start_game_server() {
    local standin
    standin="$(dirname "$game")/game-server-standin"
    "$standin" --state "${1:-$(dirname "$0")/testdata/game_server_state.json}" \
        --port-file "$scratch/game-server-port" >"$scratch/game-server.log" 2>&1 &
    local pid=$!
    stop_at_exit "$pid"
    local tries=0
    while [[ ! -s "$scratch/game-server-port" ]] && ((tries++ < 100)); do sleep 0.05; done
    [[ -s "$scratch/game-server-port" ]] || fail "the game server did not start"
    game_server=(--game-server "http://127.0.0.1:$(cat "$scratch/game-server-port")")
}

# Waits up to 5 s for the game server's log to hold the line $1; fails with $2 if it never does.
expect_server_log() {
    local tries=0
    while ! grep -qF -- "$1" "$scratch/game-server.log" && ((tries++ < 50)); do sleep 0.1; done
    grep -qF -- "$1" "$scratch/game-server.log" || fail "$2"
}

# Plays the script signed in to the project's game server (started here), with the analytics
# shown and the publisher's configuration that makes the first mission the clans' unlock; with a
# second argument the game server starts from that state.
play_clans_online() {
    start_game_server "${2:-}"
    run_game --data "$data" "${game_server[@]}" --analytics \
        --remote-config "$(dirname "$0")/testdata/clans_early_remote_config.json" \
        --script "$(dirname "$0")/testdata/$1" "${@:3}"
}

# The same in a development build, whose console gives the script the clan's price first.
play_clans_online_with_price() {
    play_clans_online "$1" "${2:-$(dirname "$0")/testdata/game_server_state.json}" \
        --build-configuration Development
}

# The same on the local race of a development build (the developer's "bw_dev_regattaProvider"
# on), seeded; with a second argument the game server starts from that state. Seed 5 makes the
# new clan's race: Tide Runners 22nd with 21 points, under its first marker (300), its first
# missions two enemy hunts and two wood hand-ins (the third cell a free one).
local_race_seed=5
play_local_race() {
    mkdir -p "$data"
    echo '{"bw_dev_regattaProvider": 1}' >"$data/prefs.json"
    start_game_server "${2:-}"
    run_game --data "$data" "${game_server[@]}" --analytics --seed "$local_race_seed" --build-configuration Development \
        --remote-config "$(dirname "$0")/testdata/clans_early_remote_config.json" \
        --script "$(dirname "$0")/testdata/$1"
}

# The game server's usual state with a release build's race, written to
# $scratch/race-services-state.json (its path echoed): the built-in binding's leaderboard, which
# enrols every clan (the season's end 2027-06-01), whose first league is a division of 30, and
# the binding's quests profile, four missions a day. The python lines $1 shape `state` and the
# board (`board["settings"]` its further leagues, `board["stages"]` the ticks of its season);
# `quest(id, slot, ...)` makes a ten-wood haul for ten points (a `start_time` after the clock's
# cools it down).
race_services_state() {
    python3 - "$(dirname "$0")/testdata/game_server_state.json" "$1" \
        "$scratch/race-services-state.json" <<'PY'
import json, sys
state = json.load(open(sys.argv[1]))
board = {"id": "race-lb", "name": "regatta_lb_local", "enrolsClans": True,
    "end_time": "2027-06-01T00:00:00Z",
    "settings": [{"Divisions": {"Number": 1, "PlayersNumber": 30}, "RewardTopN": 3}]}
state["leaderboards"].append(board)
state["questProfiles"] = [{"id": "regatta_profile_local", "name": "Race", "type": 1,
    "settings": {"main_leaderboard": "regatta_lb_local", "quest_cooldown": 300,
                 "quest_league_restrictions": {"0": 4, "1": 4}}}]
def quest(id, slot, **more):
    return dict({"id": id, "slot_id": slot, "owner_id": "", "name": "race_wood_haul",
        "start_time": "2026-12-30T10:00:00Z", "taken_time": "2026-12-30T10:10:00Z",
        "duration": 600, "task": {"target": 10, "parameter": "Wood"}, "reward": {"scores": 10}},
        **more)
exec(sys.argv[2])
json.dump(state, open(sys.argv[3], "w"))
PY
    echo "$scratch/race-services-state.json"
}

# Plays the script $1 as a release build racing on the publisher's services over the game
# server, started here with the race's state shaped by the python lines $2.
play_services_race() {
    mkdir -p "$data"
    start_game_server "$(race_services_state "$2")"
    run_services_race "$1"
}

# The ids of the wood hand-ins (ten wood, ten points) the player holds in the state $1, as the
# race tells them, in order.
held_wood_mission() {
    sed -nE "s/^Regatta: the player holds ([0-9a-f-]+) \\($1, ConsumeResources 10 Wood, 10 points\\)\\.\$/\\1/p" "$log"
}

# The analytics' update of the wood hand-in $1, up to its status's value.
wood_mission_update() {
    echo "Analytics: regatta_challenge_update {\"challenge_id\":\"$1\",\"challenge_type\":\"ConsumeResources\",\"challenge_amount\":10,\"challenge_status\""
}

# The same with the clans made up on the device (the developer's "bw_dev_clansProvider" on) in
# a seeded development build; the account still signs in to the game server. Seed 11: after the
# camera's first look at the mine's gate its draws still fail the clan house's first page of
# members once, and list the player as an officer when it is pulled again.
play_test_clans() {
    mkdir -p "$data"
    echo '{"bw_dev_clansProvider": 1}' >"$data/prefs.json"
    start_game_server
    run_game --data "$data" "${game_server[@]}" --analytics --seed 11 --build-configuration Development \
        --remote-config "$(dirname "$0")/testdata/clans_early_remote_config.json" \
        --script "$(dirname "$0")/testdata/$1"
}

# A release build's race on the game server started above: the run of the script $1, its further
# options after it; $clan is then the player's clan, as the clans report gives it.
run_services_race() {
    local script=$1
    shift
    run_game --data "$data" "${game_server[@]}" --analytics --seed "$local_race_seed" "$@" \
        --remote-config "$(dirname "$0")/testdata/clans_early_remote_config.json" \
        --script "$(dirname "$0")/testdata/$script"
    clan=$(sed -n 's/^Clans report: the cache .* holds {"Clan":{"RequiredLevel":null,"Id":"\([^"]*\)".*/\1/p' "$log")
    [[ -n $clan ]] || fail "the player is in no clan"
}

# The game server's usual state with the clan race's reward letters (a season's place, a
# milestone's score) among its letters, written to $scratch/race-letters-state.json.
race_letters_state() {
    python3 - "$(dirname "$0")/testdata/game_server_state.json" \
        "$(dirname "$0")/testdata/regatta_reward_letters.json" "$scratch/race-letters-state.json" <<'PY'
import json, sys
state = json.load(open(sys.argv[1]))
state["letters"] = state.get("letters", []) + json.load(open(sys.argv[2]))["letters"]
json.dump(state, open(sys.argv[3], "w"))
PY
    echo "$scratch/race-letters-state.json"
}

# The game server's state $1 with the open clan "Tide Runners" renamed with markup in its name, as
# a player could type it: the file's path.
markup_clan_state() {
    python3 - "$1" "$scratch/markup-clan-state.json" <<'PY'
import json, sys
state = json.load(open(sys.argv[1]))
for group in state["groups"]:
    if group["name"] == "Tide Runners":
        group["name"] = "<b>Tide</b> Runners"
json.dump(state, open(sys.argv[2], "w"))
PY
    echo "$scratch/markup-clan-state.json"
}

# The project's own promo server (app/testdata/promo_server.py) on a free port of 127.0.0.1 with
# the promoted apps of app/testdata/promo_state.json; promo_host holds the option that reaches
# it, and $scratch/promo.log one line per request it got.
start_promo_server() {
    python3 "$(dirname "$0")/testdata/promo_server.py" "$(dirname "$0")/testdata/promo_state.json" \
        "$scratch/promo-port" "$scratch/promo.log" >"$scratch/promo-server.log" 2>&1 &
    local pid=$!
    stop_at_exit "$pid"
    local tries=0
    while [[ ! -s "$scratch/promo-port" ]] && ((tries++ < 100)); do sleep 0.05; done
    [[ -s "$scratch/promo-port" ]] || fail "the promo server did not start"
    promo_host=(--promo-host "http://127.0.0.1:$(cat "$scratch/promo-port")")
}

# The game server's support endpoint (game-server-standin --support-port-file) on a free port of
# 127.0.0.1; support_endpoint holds the option that reaches it.
# The quarry event's first day on the project's own game server, whose board holds two rivals:
# the player Tester plays the script named.
play_may_quarry_race() {
    start_time_server
    echo 1809172800 >"$scratch/time"
    start_game_server "$(dirname "$0")/testdata/may_quarry_server_state.json"
    run_game --data "$data" --start-time 2027-05-01T12:00:00Z --seed 1 "${time_server[@]}" \
        "${game_server[@]}" --player-name Tester --script "$(dirname "$0")/testdata/$1"
}

start_support_endpoint() {
    local standin
    standin="$(dirname "$game")/game-server-standin"
    "$standin" --port-file "$scratch/game-server-port" \
        --support-port-file "$scratch/support-port" >"$scratch/support.log" 2>&1 &
    local pid=$!
    stop_at_exit "$pid"
    local tries=0
    while [[ ! -s "$scratch/support-port" ]] && ((tries++ < 100)); do sleep 0.05; done
    [[ -s "$scratch/support-port" ]] || fail "the support endpoint did not start"
    support_endpoint=(--support-endpoint "http://127.0.0.1:$(cat "$scratch/support-port")/")
}

# The time server tells the time that the next run's clock starts at: `away` seconds after the
# last run in $data stopped.
time_after_last_run() {
    echo $(($(cat "$data/runner-clock.txt") / 1000000000 + $1)) >"$scratch/time"
}

# The first island's ten story missions, in the order its script completes them.
story_missions="Level_Harvest_Wood, Level_Sell_Wood, Dynamic-CollectResource-Stone-15"
story_missions+=", Level_Collect_Building_Materials, Level_Build_PlayerStorage, Level_Unlock_Bridge"
story_missions+=", Level_Build_Plankmill, Level_Unlock_Cell_1, Level_Upgrade_Axe, Level_Raise_Monument"
# The buildings' sites the script buys, each once per save, each reported as a build (a land
# cell is not).
story_products="Level_PlayerStorage_1 Level_Bridge_1 Level_Plankmill_1"

case "$test_name" in
GameRunner.StartsTwiceOnItsOwnSave)
    # The first run creates the save and names the player; the second must load that save,
    # and the name must still be in the file after the second run saved it again.
    run_game --data "$data" --player-name Tester
    expect_log "The player save '$data/gamesave.json' does not exist yet; a new save was created."
    run_game --data "$data"
    expect_log "The player save '$data/gamesave.json' was loaded."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"PlayerName": "Tester"'
    ;;
GameRunner.ANewSaveHoldsTheClanRacesRecord)
    # The save is created with the clan race's record: no mission held yet, the race's info
    # screen never seen nor opened. The run saves it as it quits, and save-dump shows it.
    run_game --data "$data"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_in_order '"Regatta": {' '"_activeMission": null,' '"UserSawInfoScreen": false,' \
        '"InfoPopupShownCount": 0'
    ;;
GameRunner.ADefaultRunOnANewSaveLogsNoWarningOrError)
    # The console writes warnings, errors and exceptions to standard error and the rest to
    # standard output, where the bootstrap log's summary marks its own as "[WRN |" and "[ERR |".
    # A default run on a new save has none of them, and no exception's text anywhere.
    status=0
    "$game" --data "$data" >"$log" 2>"$scratch/errors" || status=$?
    ((status == 0)) || fail "the game exited with $status"
    offending=$(cat "$scratch/errors"; grep -E 'Exception:|^\[(WRN|ERR) \|' "$log" || true)
    [[ -z $offending ]] || fail "the default run logged:"$'\n'"$offending"
    ;;
GameRunner.TheIslandStartsAndAYearAwayCostsOneCredit)
    # "Level" from the assets starts its level root: the navigation rebuild and the offline
    # credit, nothing on a first visit; a run a year after the last one stopped is credited once,
    # the year alone, however slow the runs.
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z
    expect_log ">> Build NavMesh"
    expect_log "<< Build NavMesh"
    expect_log "Offline time credited to Level: 0 s."
    run_game --data "$data" --away 365d
    expect_log "Offline time credited to Level: 31536000 s."
    (($(grep -c "Offline time credited" "$log") == 1)) || fail "more than one credit"
    status=0
    "$game" --data "$data" --away soon >"$log" 2>&1 || status=$?
    ((status != 0)) || fail "a duration without its unit was taken"
    status=0
    "$game" --data "$data" --away 1e300d >"$log" 2>&1 || status=$?
    ((status != 0)) || fail "a duration beyond the clock's range was taken"
    expect_log "at most 36500d"
    ;;
GameRunner.DigsTheHoleAndOpensAnArenaChest)
    # The arena's holes, dug by the hero standing at them: a fresh save's first hole gives the
    # first inventory item, which the hero takes, the next one the mine's key (the mine is not
    # bought yet); an hour later both have grown back and give two of the starter fossils, the
    # item and the key only once per save.
    drops=(--script "$(dirname "$0")/testdata/drops.json")
    run_game --data "$data" --seed 1 --start-time 2027-01-01T00:00:00Z "${drops[@]}"
    expect_in_order "Drops: the hole gives the item 'leaf_cap'." \
        "Drops: the hole gives the blueprint 'MineMiniGameUnlock'."
    (($(grep -c "^Drops: the hole gives [0-9]" "$log") == 0)) || fail "a weighted drop beside the key"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_isFirstEquippedItemWasSpawned": true'
    grep -A3 '"_inventory": \[' "$log" | has_line -F '"_id": "leaf_cap"' || fail "the inventory lacks the item"
    run_game --data "$data" --seed 2 --start-time 2027-01-01T01:00:00Z "${drops[@]}"
    (($(grep -c "^Drops: the hole gives [0-9]" "$log") == 2)) || fail "not two weighted drops"
    ! grep -qF "the item '" "$log" || fail "the first item was given again"
    ! grep -qF "the blueprint '" "$log" || fail "the mine's key was given again"
    ;;
GameRunner.RunsTheSawmillAndCreditsTheTimeAway)
    # The hero fells two trees of the grove, takes the first stone of the workshops' stone mine
    # and carries the wood into the sawmill beside it, which turns it into planks over frames
    # (2 Wood a plank). A run an hour later finds the planks the leftover wood made meanwhile and
    # the mine full (its room of 10): the game credits the time away by itself.
    play=(--script "$(dirname "$0")/testdata/production.json")
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z "${play[@]}"
    expect_log "Script: at the start, 'Level_SawmillOutput' holds nothing."
    expect_log "Script: at the start, 'Level_StoneMine' holds nothing."
    expect_log "Script: goal 4 (hold: take the stone mine's stone) reached"
    expect_log "Script: goal 5 (hold: carry the wood into the sawmill) reached"
    planks=$(script_storage "$log" "Script summary: " Level_SawmillOutput WoodenPlank)
    wood=$(($(script_storage "$log" "Script summary: " Level_SawmillInput Wood)
        + $(script_storage "$log" "Script summary: " Level_SawmillBuffer Wood)))
    stone=$(script_storage "$log" "Script summary: " Level_StoneMine Stone)
    ((planks >= 1 && wood >= 2 && stone < 10)) \
        || fail "after the first run: $planks planks, $wood wood left, $stone stone"
    run_game --data "$data" --away 60m "${play[@]}"
    expect_log "Offline time credited to Level: 3600 s."
    expect_log "Script: at the start, 'Level_SawmillOutput' holds WoodenPlank $((planks + wood / 2))."
    expect_log "Script: at the start, 'Level_StoneMine' holds Stone 10."
    expect_log "Script: goal 4 (hold: take the stone mine's stone) reached"
    (($(script_storage "$log" "Script summary: " Level_StoneMine Stone) < 10)) \
        || fail "the hero took no stone from the full mine"
    ;;
GameRunner.AWoodWorkerDeliversAndIsCreditedTheTimeAway)
    # The hero buys the settlement's house with the north grove's wood; the house employs its
    # wood worker, which harvests the trees beside the yard and carries its bag to the island's
    # storage. A run an hour later finds what the worker brought meanwhile: the storage's free
    # room there (100 less what the first run's worker delivered), the rest into its bag. The log
    # bundle on the worker's back fills with its bag, a tenth a log, short of its last frame at
    # full, when the worker walks laden; it empties as the worker unloads.
    settlement="$(dirname "$0")/testdata/settlement.json"
    run_game --data "$data" --script "$settlement"
    load="Settlement: the load of 'Level_WoodWorker_0' stands at"
    expect_in_order "employs a WoodCollector, worker 'Level_WoodWorker_0', whose bag holds 0 Wood." \
        "$load 0.1." "$load 0.5." "$load 0.9." "$load 0.999, and it walks laden." "$load 0.9." \
        "$load 0.1." "Workers: the workers bring 10 Wood to 'LevelStorage'"
    (($(grep -cxF "$load 0." "$log") >= 2)) || fail "the worker's bundle was never shown empty"
    ! grep -F "walks laden" "$log" | has_line -vF "$load 0.999, and it walks laden." ||
        fail "the worker walked laden with room in its bag"
    house_line=$(grep -n "^Settlement: the house 'Level_SettlementHouse_1' employs" "$log" | first_lines 1 | cut -d: -f1)
    build_line=$(grep -n '^Analytics: build {"Id":"Level_SettlementHouse_1"}' "$log" | cut -d: -f1)
    [[ -n $house_line && -n $build_line ]] && ((build_line < house_line)) \
        || fail "the house employed a worker before it was bought"
    expect_log "Settlement: the house 'Level_SettlementHouse_1' employs a WoodCollector, worker 'Level_WoodWorker_0', whose bag holds 0 Wood."
    # A bag of the house's own capacity.
    expect_log "Workers: the workers bring 10 Wood to 'LevelStorage', which holds 10 of it."
    expect_log "Script: goal 10 (hold: the wood worker fills the yard) reached"
    ! grep -qF "Workers: the time away brought" "$log" || fail "a first visit was credited time away"
    delivered=$(script_storage "$log" "Script summary: " LevelStorage Wood)
    ((delivered >= 10 && delivered < 100)) || fail "the first run's worker delivered $delivered wood"
    # The yard is the island's storehouse: it holds up to the player's storage capacity (100 at
    # its first level) while the island is played, not only once time away is credited.
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    grep -A10 -F '"LevelStorage": {' "$log" | has_line -F '"rl": 100,' \
        || fail "the island's storage has no limit while it is played"
    run_game --data "$data" --script "$settlement" --away 60m
    expect_log "Script: goal 3 (buy: carry wood to the house's site) reached"
    ! grep -qF "Analytics: build" "$log" || fail "the house was bought again"
    expect_log "Workers: the time away brought $((100 - delivered)) Wood to 'LevelStorage'."
    expect_log "Workers: the time away brought 10 Wood to 'Level_WoodWorker_0'."
    # The worker wakes with its house's capacity and keeps every piece the time away brought.
    expect_log "Settlement: the house 'Level_SettlementHouse_1' employs a WoodCollector, worker 'Level_WoodWorker_0', whose bag holds 10 Wood."
    expect_log "$load 0.999, and it walks laden."
    expect_log "Script summary: 'LevelStorage' holds Wood 100."
    ;;
GameRunner.TheSettlementsLodgeIsStaffedWhenTheIslandNextStarts)
    # The settlement's house, once bought, shows the site of its lodge beside it. The lodge
    # bought, a settler moves in with no work; at the next start, as the island starts running,
    # the lodge's auto-employer gives him the wood work, and the house already staffed keeps its
    # worker. A start after that finds the lodge staffed and employs nobody new. The workers of
    # the settlement wear their island clothes, which their skin changer gives them on the first
    # island.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/settlement_lodge.json"
    expect_log "Equipment: 'WorkerBody' of 'WoodWorker' wears 'Worker_Islander' on Level."
    expect_in_order "Settlement: the house 'Level_SettlementHouse_1' employs a WoodCollector, worker 'Level_WoodWorker_0', whose bag holds 0 Wood." \
        "Building site: 'Level_SettlementHouse_2' waits for 10 resources." \
        "Building site: 'Level_SettlementHouse_2' is bought" \
        "Settlement: the house 'Level_SettlementHouse_2' lodges 'Level_Settler_0', who has no work."
    expect_log "Camera: 'Chimney' is in view: 'ChimneySmoke' on."
    # The wood the hero brings piles up on the lodge's site, a log for each fourth of the price,
    # the third log of another bark: the pile is drawn as one mesh with a part per look, in the
    # order the looks were first met, and the logs' own renderers stay off.
    expect_in_order "Settlement: the pile on 'Level_SettlementHouse_2_Site' shows 0 of 4 pieces, drawn as 'StaticBatch' of 0 parts." \
        "Settlement: the pile on 'Level_SettlementHouse_2_Site' shows 1 of 4 pieces, drawn as 'StaticBatch' of 1 part ('Site_Log')." \
        "Settlement: the pile on 'Level_SettlementHouse_2_Site' shows 2 of 4 pieces, drawn as 'StaticBatch' of 1 part ('Site_Log')." \
        "Settlement: the pile on 'Level_SettlementHouse_2_Site' shows 3 of 4 pieces, drawn as 'StaticBatch' of 2 parts ('Site_Log', 'Site_Bark')." \
        "Settlement: the pile on 'Level_SettlementHouse_2_Site' shows 4 of 4 pieces, drawn as 'StaticBatch' of 2 parts ('Site_Log', 'Site_Bark')." \
        "Building site: 'Level_SettlementHouse_2' is bought"
    expect_no_log "some pieces draw themselves" "a log on the pile was drawn by its own renderer"
    # The site's label sets the wood the hero carries against the ten the lodge costs.
    expect_in_order "Settlement: the label on 'Level_SettlementHouse_2_Site' reads \"14/10\" Wood." \
        "Settlement: the label on 'Level_SettlementHouse_2_Site' reads \"10/10\" Wood." \
        "Settlement: the label on 'Level_SettlementHouse_2_Site' reads \"5/10\" Wood." \
        "Building site: 'Level_SettlementHouse_2' is bought"
    expect_no_log "employs a WoodCollector, worker 'Level_WoodWorker_1'" "the lodge was staffed before the next start"
    next_start="$(dirname "$0")/testdata/settlement_lodge_next_start.json"
    run_game --data "$data" --seed 1 --script "$next_start"
    expect_in_order "Settlement: the house 'Level_SettlementHouse_2' lodges 'Level_Settler_0', who has no work." \
        "Script: goal 1 (walk: a first step starts the island's play) begins" \
        "Settlement: the house 'Level_SettlementHouse_2' employs a WoodCollector, worker 'Level_WoodWorker_1', whose bag holds 0 Wood." \
        "Script: goal 2 (wait: the lodge's worker goes to work) reached"
    (($(grep -c "^Settlement: the house 'Level_SettlementHouse_1' employs" "$log") == 1)) ||
        fail "the staffed house changed its worker"
    # The lodge's chimney smokes only while the camera sees it: the island starts with the hero
    # far from it, and the smoke starts as he walks back.
    expect_in_order "Camera: 'Chimney' is out of view: 'ChimneySmoke' off." \
        "Script: goal 3 (walk: back to the lodge) begins" \
        "Camera: 'Chimney' is in view: 'ChimneySmoke' on." \
        "Script: goal 3 (walk: back to the lodge) reached"
    run_game --data "$data" --seed 1 --script "$next_start"
    expect_log "Settlement: the house 'Level_SettlementHouse_2' employs a WoodCollector, worker 'Level_WoodWorker_1', whose bag holds 0 Wood."
    (($(grep -c "^Settlement: the house 'Level_SettlementHouse_2'" "$log") == 1)) ||
        fail "the staffed lodge was staffed again"
    ;;
GameRunner.TheSettlementsGemMineGivesItsSapphiresOnItsLootScreen)
    # The gem mine's site shows in the yard the first house reveals; bought, the sapphire mine
    # stands and counts its eight hours. The next start, under a minute short of them, the hero
    # walks into the mine: its button opens the mine's own screen, whose skip button opens the
    # skip-time screen over the mine's countdown; its end closes that screen as a full skip, the
    # mine's sapphire leaps into the card of the loot screen and is in the player's storage.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/settlement_gem_mine.json"
    expect_in_order "Building site: 'Level_SettlementHouse_1' is bought" \
        "Building site: 'Level_SettlementGemMine' is bought"
    run_game --data "$data" --seed 1 --away 28750s \
        --script "$(dirname "$0")/testdata/settlement_gem_mine_loot.json"
    expect_in_order "Screen: GemsMineUpgradeScreen opens." \
        "Settlement: the gem mines' overview shows the Sapphire mine (placement rare_gems_upgrade_screen)." \
        "Screen: SkipTimeScreen opens." \
        "Screen: SkipTimeScreen closes." "Skip-time screen: closed with 0 seconds left" \
        "Screen: GemsMineLootScreen opens." "Gems mine loot: Sapphire 0." \
        "Gems mine loot: Sapphire 1." \
        "Screen: GemsMineLootScreen closes." \
        "Gems mine loot: closed; the player's storage holds Sapphire 1." \
        "Screen: GemsMineUpgradeScreen closes."
    ;;
GameRunner.TheSettlementsGemMinesLastMinutesAreSkippedWithTheFirstSkipItems)
    # Back with twelve minutes of the sapphire mine's eight hours left, the player skips them on
    # the mine's screen: the skip-time screen hands out its first three items, a quarter of an
    # hour, and its skip spends them on the rest of the countdown; the mine gives its sapphire on
    # the loot screen.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/settlement_gem_mine.json"
    expect_log "Building site: 'Level_SettlementGemMine' is bought"
    run_game --data "$data" --seed 1 --away 28050s \
        --script "$(dirname "$0")/testdata/settlement_gem_mine_skip_items.json"
    expect_in_order "Screen: GemsMineUpgradeScreen opens." "Screen: SkipTimeScreen opens." \
        "Skip-time screen: 12 minutes 16 seconds left; items SkipTimeTier0 x0," \
        'Analytics: skip_time_get {"skip_type":"SkipTimeTier0","amount":3,"source":"time_skip_tutorial"}' \
        "items SkipTimeTier0 x3 (chosen), SkipTimeTier1 x0, SkipTimeTier2 x0, SkipTimeTier3 x0; 2 chosen skip 00:10:00" \
        "Tutorial: pointer on SkipTimeApply." \
        'Analytics: skip_time_use {"skip_type":"SkipTimeTier0","skip_action_type":"default","amount":2,' \
        "Script: goal 11 (press: the last item skips the rest) begins" \
        'Analytics: skip_time_use {"skip_type":"SkipTimeTier0","skip_action_type":"default","amount":1,' \
        "Screen: SkipTimeScreen closes." \
        "Screen: GemsMineLootScreen opens." "Gems mine loot: Sapphire 0." "Gems mine loot: Sapphire 1." \
        "Script: goal 12 (wait: the loot leaps into its card) reached" \
        "Screen: GemsMineLootScreen closes." \
        "Gems mine loot: closed; the player's storage holds Sapphire 1." \
        "Screen: GemsMineUpgradeScreen closes."
    # The items are spent under the mine's own skip placement.
    expect_log '"movement":"outcome","resource":"SkipTimeTier0","amount":3,"amount_total":3,"source":"rare_gems_skip_sapphire_timer"'
    ;;
GameRunner.TheStorehouseSaysTheIslandsStorageIsFull)
    # The first island up to its storehouse, then the settlement's house, whose wood worker fills
    # the yard; an hour away fills it to its limit of 100. Walking up to the storehouse then shows
    # its "storage full" bubble, which goes as the hero walks away.
    run_game --data "$data" --script "$(dirname "$0")/testdata/review_prompt.json"
    expect_log "Mission: 'Level_Build_PlayerStorage' is completed ("
    expect_no_log 'Bubble: "storehouse_full_key"' "the empty storage was called full"
    run_game --data "$data" --script "$(dirname "$0")/testdata/settlement.json"
    expect_no_log 'Bubble: "storehouse_full_key"' "the storage was called full before it filled"
    run_game --data "$data" --script "$(dirname "$0")/testdata/settlement.json" --away 60m
    expect_log "Script summary: 'LevelStorage' holds Wood 100."
    run_game --data "$data" --script "$(dirname "$0")/testdata/storehouse_full.json"
    expect_in_order "Script: at the start, 'LevelStorage' holds Wood 100." \
        "Script: goal 1 (walk: to the storehouse) begins" 'Bubble: "storehouse_full_key" shows.' \
        "Script: goal 3 (walk: away from the storehouse) begins" 'Bubble: "storehouse_full_key" goes.'
    (($(grep -c '^Bubble: "storehouse_full_key" shows\.$' "$log") == 1)) || fail "the bubble showed twice"
    ;;
GameRunner.TheLevelCreatesTheHeroAtItsSpawnPoint)
    # The hero template of "Level" is made by the level's start and stands on the navigation
    # mesh at the spawn point.
    run_game --data "$data"
    expect_log "Hero: stands at (0.0, 0.1, -10.0) on Level."
    ;;
GameRunner.TheIslandsFogIsKeptBetweenRuns)
    # The island's fog plane clears around the hero and leaves its mask in the persistent folder;
    # the next run reads it back and leaves it there again.
    run_game --data "$data"
    [ -f "$data/Level.png" ] || fail "no fog mask after the first run"
    [ "$(head -c 4 "$data/Level.png" | tail -c 3)" = PNG ] || fail "the fog mask is no PNG picture"
    run_game --data "$data"
    [ -f "$data/Level.png" ] || fail "no fog mask after the second run"
    if grep -q "Level.png" "$log"; then fail "the second run set the saved mask aside"; fi
    ;;
GameRunner.TheGameCameraFitsItsViewToTheScreen)
    # The persistent scene's camera keeps the horizontal view on screens narrower than 9:16, and
    # follows the hero once the island plays.
    screen=(--script "$(dirname "$0")/testdata/screen.json")
    run_game --data "$data" "${screen[@]}"
    expect_log "Camera: the game camera on a 1080 x 1920 screen: a field of view of 60.00 degrees, an orthographic size of 960."
    expect_log "Camera: follows PlayerCharacter."
    run_game --data "$data" --screen 1080x2340 "${screen[@]}"
    expect_log "Camera: the game camera on a 1080 x 2340 screen: a field of view of 70.26 degrees, an orthographic size of 960."
    run_game --data "$data" --screen 1536x2048 "${screen[@]}"
    expect_log "Camera: the game camera on a 1536 x 2048 screen: a field of view of 60.00 degrees, an orthographic size of 720."
    (($(grep -c "^Camera: the game camera on" "$log") == 1)) || fail "the camera's fit was shown more than once"
    status=0
    "$game" --data "$data" --screen 1080 >"$log" 2>&1 || status=$?
    ((status != 0)) || fail "a screen size without its height was taken"
    ;;
GameRunner.LeavesTheMarketByTheGamepad)
    # The first island played with the market left by the gamepad's south button: the player
    # input turns to the gamepad at the first stick move, the HUD's buttons and the market's
    # close button show their glyphs, and the close button's "Cancel" binding presses it.
    run_game --data "$data" --seed 3 --script "$(dirname "$0")/testdata/first_island_gamepad.json"
    expect_in_order "Gamepad: the player is on Touch." \
        "Script: goal 1 (walk: to the north grove) begins" \
        "Gamepad connected: Gamepad" \
        "Gamepad: the player is on Gamepad." \
        "Gamepad: the Action1 glyph of 'InventoryButton' shows." \
        "Gamepad: the Cancel glyph of 'Close' shows." \
        "Screen: ShopScreen opens." \
        "Script: goal 60 (action: leave the market unsold by the gamepad) begins" \
        "Gamepad: Cancel presses 'Close'." \
        "Screen: ShopScreen closes." \
        "Gamepad: the Cancel glyph of 'Close' hides." \
        "Script: goal 61 (closed: the market closes) reached"
    (($(grep -c "^Gamepad connected: " "$log") == 1)) || fail "the gamepad was reported more than once"
    (($(grep -c "^Gamepad: .* presses " "$log") == 1)) || fail "a gamepad button pressed another button"
    expect_log "Script: 6 screens opened, every one closed."
    ;;
GameRunner.TheGamepadsWestButtonOpensTheBagThroughTheHudsInventoryButton)
    # On the gamepad the west button presses the HUD's inventory button through its "Action1"
    # binding and the bag's screen opens; while it is open the session switches the binding off
    # (its glyph hides, a second press presses nothing) and back on once it closes, so the next
    # press opens the screen again.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/gamepad_inventory.json"
    expect_in_order "Gamepad: the player is on Gamepad." \
        "Gamepad: the Action1 glyph of 'InventoryButton' shows." \
        "Script: goal 2 (action: the west button: the HUD's inventory button) begins" \
        "Gamepad: Action1 presses 'InventoryButton'." \
        "Gamepad: the Action1 glyph of 'InventoryButton' hides." \
        "Screen: BackpackResourcesScreen opens." \
        "Script: goal 4 (action: the west button again, while the screen is open) begins" \
        "Screen: BackpackResourcesScreen closes." \
        "Gamepad: the Action1 glyph of 'InventoryButton' shows." \
        "Script: goal 8 (action: the west button once more) begins" \
        "Gamepad: Action1 presses 'InventoryButton'." "Screen: BackpackResourcesScreen opens."
    (($(grep -c "^Gamepad: Action1 presses 'InventoryButton'\.$" "$log") == 2)) ||
        fail "the west button pressed the switched-off binding"
    expect_log "Script: 2 screens opened, every one closed."
    ;;
GameRunner.TheRightStickMovesTheGamepadCursor)
    # A few steps with the left stick put the player on the gamepad; the right stick then moves
    # the virtual cursor at 1000 pixels a second from the corner it starts in, and held up and
    # left it stops 10 pixels short of the screen's top left corner.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/gamepad_cursor.json"
    expect_in_order "Gamepad: the player is on Gamepad." \
        "Script: goal 2 (stick: full right stick for half a second) begins" \
        "Gamepad: the cursor stands at (493, 10)." \
        "Script: goal 4 (stick: up and left into the corner) begins" \
        "Gamepad: the cursor stands at (10, 1910)." \
        "Script: goal 5 (wait: the cursor rests) reached"
    (($(grep -c "^Gamepad: the cursor stands at " "$log") == 2)) || fail "the cursor rested elsewhere"
    ;;
GameRunner.OpensAndClosesAScreen)
    # The hero walks into the market, whose screen opens; the screen's close button closes it,
    # and the script ends with no screen open.
    run_game --data "$data" --script "$(dirname "$0")/testdata/screen.json"
    expect_in_order "Screen: ShopScreen opens." \
        "Script: goal 2 (press: close the market) begins" \
        "Screen: ShopScreen closes." \
        "Script: goal 3 (closed: the market closes) reached"
    (($(grep -c "^Screen: " "$log") == 2)) || fail "another screen opened or closed"
    expect_log "Script: 1 screens opened, every one closed."
    ;;
GameRunner.TheFrontEndShowsAsMuchAsItsDetailAsks)
    # One script at the three detail levels: the script's lines are the same; quiet shows none of
    # what the player sees but keeps the game's own log; verbose shows every line of the normal
    # run (the screens' openings with their places) and what changes every frame.
    play=(--seed 1 --start-time 2027-01-01T00:00:00Z --script "$(dirname "$0")/testdata/screen.json")
    front_end='^(Scenes|Screen|HUD|World button|Camera|Effect|Sound|Alert|Analytics): '
    for detail in normal quiet verbose; do
        flags=()
        [[ $detail == normal ]] || flags=("--$detail")
        run_game --data "$scratch/$detail" "${play[@]}" "${flags[@]}"
        cp "$log" "$scratch/$detail.log"
        grep '^Script' "$log" >"$scratch/$detail.script"
    done
    for detail in quiet verbose; do
        diff "$scratch/normal.script" "$scratch/$detail.script" >&2 \
            || fail "the script played otherwise with --$detail"
    done
    ! grep -E "$front_end" "$scratch/quiet.log" || fail "--quiet showed what the player sees"
    grep -q "a new save was created" "$scratch/quiet.log" || fail "--quiet hid the game's own log"
    grep -E "$front_end" "$scratch/normal.log" | grep -v '^Screen: .* opens\.$' >"$scratch/normal.front"
    grep -qE "^HUD: level 1\.$" "$scratch/normal.front" || fail "no counters in the normal run"
    grep -vxFf "$scratch/verbose.log" "$scratch/normal.front" >"$scratch/missing" || true
    [[ ! -s $scratch/missing ]] || fail "--verbose lacks: $(cat "$scratch/missing")"
    cp "$scratch/verbose.log" "$log"
    expect_log "Screen: ShopScreen opens (scene ShopScreen, sorting order "
    expect_log "HUD: XP 0."
    ! grep -q "^HUD: XP " "$scratch/normal.log" || fail "the normal run showed the per-frame counters"
    status=0
    "$game" --data "$data" --quiet --verbose >"$log" 2>&1 || status=$?
    ((status != 0)) || fail "--quiet and --verbose were taken together"
    ;;
GameRunner.TravelsThroughTheIslandsGate)
    # The hero walks on the stick into the island's gate to Hub: the gate stores the new level
    # and the game loads Hub in its place. The next run starts in Hub, where the save now is, and
    # credits its time away there (nobody walks back).
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z \
        --script "$(dirname "$0")/testdata/travel.json"
    expect_log "Level: Level is loaded."
    expect_log "Script: goal 1 (walk: into the hub's gate) reached"
    expect_log "<color=green>Start Hub</color>"
    expect_log "Travel: from Level to Hub."
    expect_log "Level: Hub is loaded."
    run_game --data "$data" --away 10m
    expect_log "Level: Hub is loaded."
    grep -qE "^Offline time credited to Hub: 60[0-9] s\.$" "$log" || fail "no credit of the time away to Hub"
    ! grep -qF "Level: Level is loaded." "$log" || fail "the run started on the island"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_currentLocation": "Hub"'
    ;;
GameRunner.TheHubsPortalAsksBeforeTheHeroRaid)
    # In the hub the hero walks into the hero raid's portal: its start dialog shows the next raid
    # level (the new save's special arena index 0, plus one) and the recommended hero level. Info
    # opens the info screen above it, which a tap closes only once it has stood a while; the
    # dialog's close button then leaves the raid unentered, and nothing travels.
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z \
        --script "$(dirname "$0")/testdata/hero_raid.json"
    expect_in_order "Level: Hub is loaded." "Hero: stands at (0.0, 0.1, -5.0) on Hub." \
        "Screen: HeroRaidStartScreen opens." \
        "Hero raid: the start dialog shows level 1, recommended hero level 20." \
        "Screen: HeroRaidInfoScreen opens." "Hero raid: the info screen explains hero raids." \
        "Script: goal 7 (press: tap the info screen too early) reached" \
        "Script: goal 9 (press: tap the info screen away) begins" \
        "Screen: HeroRaidInfoScreen closes." "Screen: HeroRaidStartScreen closes." \
        "Script: 2 screens opened, every one closed."
    [[ $(grep -c "^Screen: HeroRaidInfoScreen closes\.$" "$log") == 1 ]] ||
        fail "the early tap closed the info screen"
    expect_no_log "Travel: from Hub" "the closed dialog entered the raid"
    ;;
GameRunner.TheSphereAltarMergesTenUncommonSpheresIntoARareOne)
    # The hero comes back from the sand arena with three uncommon spheres (the chest's two and
    # the bonus loot's one), takes the hub's welcome-back gift doubled and draws ten spheres on
    # the rebirth plate: with twelve uncommon spheres the altar's cost is met, and one merge takes
    # exactly ten of them for one rare sphere; the two left are short of the next merge. The
    # altar's world button, shown while the hero stands on it, opens it again.
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z --seed 31 \
        --script "$(dirname "$0")/testdata/spheres_merge.json"
    expect_in_order "Level: Arena_Sand is loaded." "Level: Hub is loaded." \
        "Welcome back: the rows were given." "Analytics: trackSoftOutcome 450 496 sphere_reborn" \
        "World button: SpheresMergeAltarButton over ButtonAnchor shows." \
        "Analytics: sphere_evolve_open" "Screen: AscensionSpheresMergeScreen opens." \
        "Spheres altar: OrbUncommon 12, OrbRare 1, OrbEpic 0, OrbLegend 0." \
        "Spheres altar: OrbUncommon 12, OrbRare 1, OrbEpic 0, OrbLegend 0; OrbUncommon chosen, costs 10, makes the next sphere; merge ready." \
        "Analytics: sphere_evolve OrbRare" \
        "Spheres altar: OrbUncommon 2, OrbRare 2, OrbEpic 0, OrbLegend 0; OrbUncommon chosen, costs 10 (short), makes the next sphere; merge inactive." \
        "Screen: AscensionSpheresMergeScreen closes." "Screen: AscensionSpheresMergeScreen opens." \
        "Spheres altar: OrbUncommon 2, OrbRare 2, OrbEpic 0, OrbLegend 0." \
        "Screen: AscensionSpheresMergeScreen closes." \
        "World button: SpheresMergeAltarButton over ButtonAnchor goes."
    expect_log '"resource":"OrbUncommon","amount":10,"amount_total":12,"source":"spheres_merge"'
    expect_log '"resource":"OrbRare","amount":1,"amount_total":1,"source":"spheres_merge"'
    (($(grep -c "^Analytics: sphere_evolve OrbRare" "$log") == 1)) || fail "the merge was made more than once"
    expect_log "Script summary: the hero stands at (7.3, 0.0), the bag holds Wood 2, OrbUncommon 2, RuneHelmet 1, RuneShield 1, RuneCape 1, RuneArtifact 2, OrbsShards 5, RuneWeaponArrow 1, OrbRare 2; level 1."
    expect_log "Script: 13 screens opened, every one closed."
    expect_no_log "SettlementControlButtonFactory has no template" "an altar has no world button"
    ;;
GameRunner.TheHubsAltarsAscendASwordAndTakeItBackApart)
    # Each altar floats its world button while the hero stands on it. The first visit of the
    # hub's ascension altar guides an ascension: the new save's empty
    # inventory gets the arena's default weapon (ascension_tutorial) and its missing price, the
    # guide points at its card, then at the button; the ascension pays (item_ascension), raises
    # the sword to Uncommon and completes the hub's mission action; half a second later the
    # altar shows the next step's price, short. The inventory's materials page beside the
    # picked sword marks what the price asks: the gold held, then the next step's gold and
    # sphere short. The descension altar then gives the Uncommon
    # step's gold back for the sword, which returns to Common; the basic sword is destroyed for
    # its runes and leaves the inventory. Each descension bursts its poof and throws up up to 10
    # icons of each refund.
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z \
        --script "$(dirname "$0")/testdata/ascension_altar.json"
    expect_in_order "Level: Hub is loaded." \
        "Equipment: the hero collects 'steel_sword_new' (ascension_tutorial)" \
        "Analytics: ascension_open" "Screen: ItemsAscensionScreen opens." \
        "Ascension altar: picks from steel_sword_new Common 1; the guide points at the card." \
        "Tutorial: pointer on AscensionButton." \
        "Ascension altar: picks from steel_sword_new Common 1; steel_sword_new Common 1 becomes Uncommon for Gold 20/20; the guide points at the button." \
        "Ascension altar: the materials page shows IronOre 0, Gold 20, OrbUncommon 0, RuneHelmet 0," \
        "Analytics: ascension_done steel_sword_new" \
        "Ascension altar: picks from steel_sword_new Uncommon 1; steel_sword_new Uncommon 1 becomes Rare for Gold 0/50 (short), OrbUncommon 0/1 (short); the guide is done." \
        "Ascension altar: the materials page shows IronOre 0, Gold 0 (short), OrbUncommon 0 (short), RuneHelmet 0," \
        "Screen: ItemsAscensionScreen closes." \
        "Screen: ItemsDescensionScreen opens." "Analytics: descension_open" \
        'Descension altar: picks from steel_sword_new Uncommon 1; steel_sword_new Uncommon 1: "descend_key" gives Gold 20.' \
        "Analytics: descension_done steel_sword_new" \
        "Descension altar: 10 refund icons pop up." "Descension altar: the poof bursts 15 sparks." \
        "Descension altar: picks from steel_sword_new Common 1." \
        'Descension altar: picks from steel_sword_new Common 1; steel_sword_new Common 1: "destroy_key" gives RuneWeaponSword 10.' \
        "Analytics: descension_done steel_sword_new" \
        "Descension altar: 10 refund icons pop up." "Descension altar: the poof bursts 15 sparks." \
        "Descension altar: picks from nothing." \
        "Screen: ItemsDescensionScreen closes." "Script: 2 screens opened, every one closed."
    expect_in_order "World button: AscensionAltarButton over ButtonAnchor shows." \
        "Screen: ItemsAscensionScreen opens." "Screen: ItemsAscensionScreen closes." \
        "World button: AscensionAltarButton over ButtonAnchor goes." \
        "World button: DescensionAltarButton over ButtonAnchor shows." \
        "Screen: ItemsDescensionScreen opens." "Screen: ItemsDescensionScreen closes." \
        "World button: DescensionAltarButton over ButtonAnchor goes."
    expect_no_log "SettlementControlButtonFactory has no template" "an altar has no world button"
    expect_log "Analytics: trackHardIncome 20 0 ascension_tutorial"
    expect_log "Analytics: trackHardOutcome 20 20 item_ascension"
    expect_log "Analytics: trackHardIncome 20 0 item_descension"
    expect_log '"resource":"RuneWeaponSword","amount":10,"amount_total":0,"source":"item_descension"'
    # The ascension plays the item-upgrade feedback, each taking apart the item-downgrade pulse.
    expect_in_order "Analytics: ascension_done steel_sword_new" "Sound: UpgradeCompleted plays (Sfx)." \
        "Analytics: descension_done steel_sword_new" "Haptic: ImpactMedium pulse, 15 ms at amplitude 100." \
        "Analytics: descension_done steel_sword_new" "Haptic: ImpactMedium pulse, 15 ms at amplitude 100."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_isFirstAscensionTutorial": false'
    expect_log '"HUB_AscendWeapon"'
    ;;
GameRunner.TheHubsGlyphAltarSendsTheHeroInWithoutGlyphs)
    # Nothing on the island gives glyphs yet: on the hub's glyph altar the new save holds none,
    # so a tap on a slot opens the glyphs' where-to-get popup, the info screen's find button
    # opens it again as the info goes, and enter takes the hero to the arena behind the raid
    # splash with nothing moved to the arena's storage.
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z \
        --script "$(dirname "$0")/testdata/glyph_altar.json"
    expect_in_order "Level: Hub is loaded." "Screen: GlyphSelectionScreen opens." \
        "Glyph altar: 0 common and 0 special left, 0 common and 0 special placed; the arena gives spheres 1, shards 3." \
        "Screen: HubResourceHintScreen opens." "Screen: HubResourceHintScreen closes." \
        "Screen: GlyphScreen opens." \
        "Glyph info: the common and special glyphs, with find buttons." \
        "Screen: GlyphScreen closes." \
        "Screen: HubResourceHintScreen opens." "Screen: HubResourceHintScreen closes." \
        "Screen: GlyphSelectionScreen closes." \
        "Glyph altar: gone; ArenaStorage holds GlyphCommon 0, GlyphSpecial 0." \
        "Analytics: trackLevelExtraStarted Arena_" "Splash: shown, style Raid"
    (($(grep -c "^Glyph altar: " "$log") == 2)) || fail "the empty altar changed"
    ;;
GameRunner.TheGlyphAltarLetsTheHeroChooseADungeonOnceTheFirstMissionIsDone)
    # The first mission done, the glyph altar's enter opens the dungeon selection behind the raid
    # splash, which it hides: the four arenas of the settings, all open on a new save, then the
    # random entry. The carousel steps on to the ice, back to the sand and, back once more, round
    # to the random entry behind its question mark; its enter draws one of the open arenas, records
    # one visit and the choice (random), the splash's cover closes the screen and the drawn jungle
    # arena loads with its guardian standing.
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z --seed 3 \
        --script "$(dirname "$0")/testdata/dungeon_selection.json"
    expect_in_order "Level: Hub is loaded." "Screen: GlyphSelectionScreen opens." \
        "Screen: GlyphSelectionScreen closes." "Screen: DungeonSelectionScreen opens." \
        "Splash: hidden." \
        "Dungeons: Arena_Sand open, Arena_Ice open, Arena_Lava open, Arena_Jungle open, randomDungeon open." \
        'Dungeon: "Sand Dungeon"; enemies Mummy, Scarab1, SkeletonSwordsman; the enter button.' \
        'Dungeon: "Ice Dungeon"; enemies SkeletonArcher, Spider, Slime; the enter button.' \
        'Dungeon: "Sand Dungeon"; enemies Mummy, Scarab1, SkeletonSwordsman; the enter button.' \
        'Dungeon: "Random Dungeon" behind a question mark; enemies Unknown, Unknown, Unknown, Unknown, Unknown; the enter button.' \
        "Analytics: trackLevelExtraStarted Arena_Jungle" "Splash: shown, style Raid" \
        "Screen: DungeonSelectionScreen closes." "Level: Arena_Jungle is loaded." \
        "Fight: 'StoneGolem' stands at (2.0, 6.0) with 50 health." \
        "Script: 2 screens opened, every one closed."
    (($(grep -c "^Analytics: trackLevelExtraStarted Arena_" "$log") == 1)) || fail "entered twice"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"Arena_Jungle": 1'
    ;;
GameRunner.TheFrostSwordsAbilityButtonPressedBeforeItsFullChargeDoesNothing)
    # The frost sword on (from the development build's console), the hub's ability button shows
    # empty and charges. Until the hero's first step the HUD is hidden and takes no tap; after it,
    # a press before the full charge makes no attack and reports no use, and the charge it had
    # goes on filling to the full.
    run_game --data "$data" --build-configuration Development --start-time 2027-01-01T00:00:00Z \
        --analytics --script "$(dirname "$0")/testdata/ability_button_below_full.json"
    expect_in_order "Hero: slots: Helmet empty, Armor empty, Weapon frost_sword." \
        "Level: Hub is loaded." "Ability button: shows Frozen, charging." \
        "Script: goal 19 (press: the ability button, still charging) begins" \
        "Script: goal 19 (press: the ability button, still charging) reached" \
        "Ability button: shows Frozen, charged: the veil at 0.00, the bar at 1.00."
    sed -n '/Script: goal 19 (press/,$p' "$log" >"$scratch/pressed"
    ! grep -q "^Ability: \|^Sound: IceSpell22\|^Analytics: ultimate_ability_use\|^Effect: FrostRing" \
        "$scratch/pressed" || fail "the press below the full charge made the attack"
    ! grep -qF "Ability button: shows Frozen, empty" "$scratch/pressed" ||
        fail "the press below the full charge spent the charge"
    ;;
GameRunner.TheFrostSwordsAbilityChargesOnTheArenasButton)
    # In the development build the console gives the hero the frost sword, which the hero screen
    # equips: its ability, Frozen, is the hero's now, but its button stands with the battle
    # buttons, which show only in the hub and the battle zones. In the hub it shows empty, its
    # veil over it and its bar empty, and fills at the ability's 10 a second up to the full 100,
    # the veil gone and the bar full; the sand arena's button starts empty again, as a charge
    # belongs to one stay, and fills the same way. Up to the mummies that come for the hero, the
    # full press makes the frost attack: its sound, both mummies within its 4 m struck for 12 and
    # broken, the use reported, the charge spent; its template's clip plays its ring and shards
    # at once and its mist before it ends.
    run_game --data "$data" --build-configuration Development --start-time 2027-01-01T00:00:00Z \
        --analytics --script "$(dirname "$0")/testdata/ability_button.json"
    expect_in_order "Equipment: the hero collects 'frost_sword' (devconsole)" \
        "Hero: slots: Helmet empty, Armor empty, Weapon frost_sword." \
        "Ability button: shows Frozen, empty: the veil at 1.00, the bar at 0.00." \
        "Ability button: shows Frozen, charging." \
        "Ability button: shows Frozen, charged: the veil at 0.00, the bar at 1.00." \
        "Ability button: hides." \
        "Ability button: shows Frozen, empty: the veil at 1.00, the bar at 0.00." \
        "Level: Arena_Sand is loaded." "Ability button: shows Frozen, charging." \
        "Ability button: shows Frozen, charged: the veil at 0.00, the bar at 1.00." \
        "Script: goal 38 (press: the charged ability button) begins" \
        "Sound: IceSpell22 plays (AudioPoint)." "Fight: 'Mummy_1' breaks." \
        "Fight: 'Mummy_2' breaks." "Ability: Frozen strikes 2 enemies within its reach." \
        'Analytics: ultimate_ability_use {"LevelName":"Arena_Sand","IsArena":"True","IsBattleZone":"True","IsIsland":"False","IsDistantIsland":"False"}' \
        "Effect: FrostRing plays." "Effect: IceShards plays." \
        "Ability button: shows Frozen, charging." \
        "Script: goal 38 (press: the charged ability button) reached" "Effect: ThawMist plays."
    sed -n '/Level: Arena_Sand is loaded/,$p' "$log" | has_line -F "Ability button: hides." &&
        fail "the ability button hid in the arena"
    (($(grep -c "^Analytics: ultimate_ability_use" "$log") == 1)) || fail "one press, not one use"
    expect_no_log "has no receiver" "a clip's event found no receiver"
    ;;
GameRunner.TheFrostSwordsAbilityChargesWithTheHerosHitsWhereTheSettingsSaySo)
    # Remote settings charge the ability by the hero's hits, 50 a hit, and not over time: the
    # arena's button stays empty while the hero stands, fills as the hero's blows land on the
    # mummies that come for it, and the full press makes the frost attack and spends the charge.
    run_game --data "$data" --build-configuration Development --start-time 2027-01-01T00:00:00Z \
        --analytics --remote-config "$(dirname "$0")/testdata/ability_hits_remote_config.json" \
        --script "$(dirname "$0")/testdata/ability_hits.json"
    expect_in_order "Ability button: hides." \
        "Ability button: shows Frozen, empty: the veil at 1.00, the bar at 0.00." \
        "Level: Arena_Sand is loaded." \
        "Script: goal 35 (wait: no charge comes with time) reached" \
        "Ability button: shows Frozen, charging." \
        "Ability button: shows Frozen, charged: the veil at 0.00, the bar at 1.00." \
        "Script: goal 38 (press: the charged ability button) begins" \
        "Sound: IceSpell22 plays (AudioPoint)." "Ability: Frozen strikes" \
        "Analytics: ultimate_ability_use" \
        "Ability button: shows Frozen, empty: the veil at 1.00, the bar at 0.00."
    ! sed -n '/Level: Arena_Sand is loaded/,/goal 35 (wait: no charge comes with time) reached/p' "$log" |
        has_line -F "Ability button: shows Frozen, charging." || fail "the ability charged with time"
    ;;
GameRunner.TheSpringEventsSwordBasketGivesTheFrostSwordWhoseAbilityFreezesTheMummies)
    # The spring event's first three days leave the bag two Easter eggs and the wood the trees
    # gave; the hero holds no ability, so its button stays hidden. On the fourth the sword
    # basket's purchase, eight eggs, opens the exchange on the six missing at ten wood an egg;
    # with them the basket gives its frost sword (its single purchase is the main reward's, not
    # its chest). The hero screen equips it; the hub shows the ability's button, which charges,
    # and in the sand arena, entered from the dungeon selection (the first mission is done), the
    # full press freezes the mummies that came for the hero and reports the use.
    start_time_server
    days=(1803902400:2027-03-01:live_event 1803988800:2027-03-02:live_event_store
        1804075200:2027-03-03:live_event_chest)
    for day in "${days[@]}"; do
        IFS=: read -r stamp date script <<<"$day"
        echo "$stamp" >"$scratch/time"
        run_game --data "$data" --start-time "${date}T12:00:00Z" --seed 1 "${time_server[@]}" \
            --script "$(dirname "$0")/testdata/$script.json"
        ! grep -q "^Ability button: shows\|^HUD: AbilityButton shows" "$log" \
            || fail "the ability button showed on $date without an ability"
    done
    echo 1804161600 >"$scratch/time"
    run_game --data "$data" --start-time 2027-03-04T12:00:00Z --seed 1 "${time_server[@]}" \
        --analytics --script "$(dirname "$0")/testdata/live_event_sword_basket.json"
    expect_in_order 'live event challenge chest info: "Sword basket", 1 left,' \
        '"id":"spring_drops_sword_basket","price":8,"success":0}' \
        'live event exchange: "Swap your Wood for EasterEgg of the event": EasterEgg 6 of 6 for Wood 60' \
        "live event spring_drops: EasterEgg 8 (+6)" \
        '"product_id":"spring_drops_sword_basket","chest_id":"island_chest","price":["EasterEgg:8"],"buy_num":0,"reward":["Item:frost_sword"],"main_reward":1}' \
        'live event preview: item:frost_sword in 404x404 cells, "New equipment for your adventures!"' \
        "live event spring_drops: EasterEgg 0 (-8)" \
        "Equipment: the hero collects 'frost_sword' (event_store_screen)" \
        "live event spring_drops: store bought spring_drops_sword_basket" \
        "Script: goal 21 (walk: up from the arrival, so that the HUD shows) begins" \
        "Equipment: the hero puts on 'frost_sword'." \
        "Hero: slots: Helmet empty, Armor empty, Weapon frost_sword." \
        "HUD: AbilityButton shows." \
        "Ability button: shows Frozen, empty: the veil at 1.00, the bar at 0.00." \
        "Level: Hub is loaded." \
        "Ability button: shows Frozen, charging." \
        "Ability button: shows Frozen, charged: the veil at 0.00, the bar at 1.00." \
        "Screen: DungeonSelectionScreen opens." "Ability button: hides." \
        "Level: Arena_Sand is loaded." "Ability button: shows Frozen, charging." \
        "Ability button: shows Frozen, charged: the veil at 0.00, the bar at 1.00." \
        "Script: goal 55 (press: the charged ability button) begins" \
        "Sound: IceSpell22 plays (AudioPoint)." "Fight: 'Mummy_1' breaks." \
        "Fight: 'Mummy_2' breaks." "Ability: Frozen strikes 2 enemies within its reach." \
        'Analytics: ultimate_ability_use {"LevelName":"Arena_Sand","IsArena":"True","IsBattleZone":"True","IsIsland":"False","IsDistantIsland":"False"}' \
        "Effect: FrostRing plays." "Effect: IceShards plays." \
        "Ability button: shows Frozen, charging." "Effect: ThawMist plays."
    sed -n "/Equipment: the hero puts on 'frost_sword'/q;p" "$log" | has_line "Ability button: shows" \
        && fail "the ability button showed before the sword was on"
    (($(grep -c "^Analytics: ultimate_ability_use" "$log") == 1)) || fail "one press, not one use"
    expect_no_log "devconsole" "the sword came from the console"
    ;;
GameRunner.AnArenaRunEndsInItsChestAndTheHerosFirstLevelUp)
    # The armed hero buys a common and a special glyph from the hub's trader and takes both into
    # the sand arena from the glyph altar: its two mummies and its guardian walk up to the hero
    # in their zones and strike it (the second mummy joins the first one's fight, the guardian
    # comes to meet the hero), and each one broken gives its kill XP (5, 5, 90), so the guardian's brings the hero to level 2 and the
    # level-up screen opens with the level's stats and reward; a tap takes the reward (no
    # interstitial to show) and closes it. The chest opens only once every enemy is down and pays
    # what the altar promised for the two glyphs (2 spheres, 5 shards, their runes), which it
    # spends; the first chest of a save also lays out the ascension tutorial's sword and its
    # price, and the way out shows. Leaving through it completes the arena (the next arena index,
    # one more arena done), and the hub's first move gives the arena's dungeon XP, held back as no
    # arena mission runs. On the way out the arena's loot log shows everything the run dropped on
    # the loot screen, with the bonus loot button: a ticket takes the bonus, which the storage
    # gets at once and the same screen shows once the bonus chest has played its opening and
    # flashed, the chest gone; a tap closes it and the trip goes on.
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z \
        --script "$(dirname "$0")/testdata/arena_run.json"
    expect_in_order "Level: Hub is loaded." "Screen: GlyphSelectionScreen opens." \
        "Glyph altar: 0 common and 0 special left, 1 common and 1 special placed; the arena gives spheres 2, shards 5." \
        "Glyph altar: gone; ArenaStorage holds GlyphCommon 1, GlyphSpecial 1." \
        "Analytics: trackLevelExtraStarted Arena_Sand" "Travel: from Hub to Arena_Sand." \
        "Level: Arena_Sand is loaded." \
        "Fight: 'Mummy_1' stands at (-3.0, -2.0) with 10 health." \
        "Fight: 'Mummy_2' stands at (3.0, -2.0) with 10 health." \
        "Fight: 'Anubis' stands at (0.0, 5.0) with 30 health." \
        "Fight: 'Mummy_1' strikes the hero." "Fight: 'Mummy_1' breaks." \
        "Fight: 'Mummy_2' strikes the hero." "Fight: 'Mummy_2' breaks." \
        "Fight: 'Anubis' strikes the hero." "Fight: 'Anubis' breaks." \
        "Screen: LevelUpScreen opens." \
        "Level up: level 2; health_bonus_key 110 -> 120, attack_power_bonus_key 1 -> 2; rewards Money 100." \
        "Screen: LevelUpScreen closes." "hero level 2, 100 / 200" \
        "Arena: 'ArenaChest' opens." \
        "Equipment: the hero collects 'steel_sword_new' (arena)" \
        "Arena: the chest gave steel_sword_new, Gold 20, OrbUncommon 2, " \
        "Screen: LootScreen opens." 'Loot: the title reads "<color=#FFFB42FF>Raid loot</color>".' \
        "Loot: steel_sword_new, Gold 20, OrbUncommon 2, " \
        "Loot: the bonus chest plays its opening." "Effect: OpenVfx plays." \
        "Loot: the bonus chest has opened and goes." 'Loot: the title reads "<color=#F600FFFF>Bonus loot</color>".' \
        "Screen: LootScreen closes." "Analytics: Ticket_outcome ArenaBonusLoot" \
        "Travel: from Arena_Sand to Hub." "Level: Hub is loaded."
    grep -qE "^Arena: the chest gave steel_sword_new, Gold 20, OrbUncommon 2, (Rune[A-Za-z]+ [0-9]+, )+OrbsShards 5\.$" "$log" ||
        fail "the chest did not pay the two glyphs' reward"
    expect_no_log "has no template with index" "a dropped resource has no pickup look"
    chest_runes=$(sed -n 's/^Arena: the chest gave .*OrbUncommon 2, \(.*\), OrbsShards 5\.$/\1/p' "$log")
    while read -r rune; do
        grep -qE "^HUD: the bag holds .*${rune%% *} [0-9]+" "$log" || fail "the chest's $rune never reached the bag"
    done < <(tr ',' '\n' <<<"$chest_runes" | sed 's/^ //')
    chest=$(sed -n 's/^Arena: the chest gave \(.*\)\.$/\1/p' "$log")
    expect_log "Loot: $chest; the bonus button shows."
    grep -qE "^Loot: OrbUncommon 1, Gold ([5-9]|10)(, Rune[A-Za-z]+ [0-9]+)+\.$" "$log" ||
        fail "the loot screen did not show the bonus loot, the first one of a save with its orb"
    grep -qE "^Analytics: trackHardIncome ([5-9]|10) [0-9]+ LootBonus$" "$log" ||
        fail "the bonus gold was not added to the storage"
    grep -qE '"resource":"Rune[A-Za-z]+","amount":[0-9]+,"amount_total":[0-9]+,"source":"LootBonus"' "$log" ||
        fail "the bonus runes were not added to the storage"
    (($(grep -c "^Screen: LootScreen opens" "$log") == 1)) || fail "the loot log opened twice"
    grep -qE "^Analytics: trackSoftIncome 100 [0-9]+ lever_up_reward$" "$log" ||
        fail "the level's reward was not dropped"
    expect_log '"resource":"OrbUncommon","amount":2,"amount_total":0,"source":"arena"'
    (($(grep -c "^Level: Level is loaded" "$log") == 1)) || fail "the arena fell back to the island"
    (($(grep -c "^Screen: LevelUpScreen opens" "$log") == 1)) || fail "the level-up screen opened twice"
    (($(grep -c "^Arena: 'ArenaChest' opens" "$log") == 1)) || fail "the chest opened twice"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    grep -A3 '"ArenaStorage": {' "$log" | has_line -F '"GlyphCommon": 0,' || fail "the common glyph was not spent"
    grep -A4 '"ArenaStorage": {' "$log" | has_line -F '"GlyphSpecial": 0' || fail "the special glyph was not spent"
    expect_log '"_playerXp": 100,'
    expect_log '"_arenaLevelIndex": 1,'
    expect_log '"_completedArenaCount": 1,'
    expect_log '"_previousCompletedArenaCount": 1,'
    expect_log '"_tutorialXp": 30,'
    expect_log '"_isAscensionTutorialPrepared": true,'
    expect_log '"_isBonusLootCollected": true,'
    tickets=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["_currencies"][1])' "$log")
    [[ $tickets == 29 ]] || fail "the save holds $tickets tickets; the bonus loot should have taken one of the thirty"
    ;;
GameRunner.ASecondArenaFromTheDungeonSelectionHasItsOwnEnemiesAndChest)
    # Once the first mission is done the armed hero enters the glyph altar without glyphs and
    # chooses the ice dungeon, the carousel's second page: the ice arena loads (not the island)
    # with its two spiders, skeleton archer, slime and golem. Each one walks up to the hero that
    # comes into its zone and strikes it (the slime and the golem come to meet the hero), but the
    # archer, which stands and shoots arrows at the hero from its reach during the first spider's
    # fight until the hero walks up to it; each one broken gives its class's kill XP (Swarm 3,
    # Archer 8, Tank 12, Boss 90) and counts as a kill of its type (reported, in the save and in
    # the dungeon's completion report), which takes the new hero to level 2: the
    # back button closes the level-up screen and drops the level's reward without an
    # interstitial, leaving no pending reward in the save. The chest opens only once all five are
    # down, pays the glyph-less reward with the first chest's tutorial sword, and its way out
    # completes the arena.
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z --analytics \
        --script "$(dirname "$0")/testdata/second_arena.json"
    expect_in_order "Level: Hub is loaded." "Screen: DungeonSelectionScreen opens." \
        'Dungeon: "Ice Dungeon"; enemies SkeletonArcher, Spider, Slime; the enter button.' \
        "Screen: DungeonSelectionScreen closes." \
        "Travel: from Hub to Arena_Ice." "Level: Arena_Ice is loaded." \
        "Fight: 'Spider_1' stands at (-4.0, -3.0) with 6 health." \
        "Fight: 'Spider_2' stands at (4.0, -3.0) with 6 health." \
        "Fight: 'SkeletonArcher' stands at (-6.0, 2.0) with 10 health." \
        "Fight: 'Slime' stands at (6.0, 2.0) with 16 health." \
        "Fight: 'Golem' stands at (0.0, 6.0) with 40 health." \
        "Fight: 'SkeletonArcher' shoots at the hero." "Fight: 'Spider_1' breaks." \
        "Fight: 'SkeletonArcher' shoots at the hero." "Hero: the hero takes 3 damage; " \
        "(walk: up to the skeleton archer, which shoots from where it stands) reached" \
        "Analytics: kill SkeletonArcher" "Fight: 'SkeletonArcher' breaks." \
        "Analytics: kill Spider" "Fight: 'Spider_2' breaks." \
        "Fight: 'Slime' strikes the hero." "Fight: 'Slime' breaks." \
        "Fight: 'Golem' strikes the hero." "Fight: 'Golem' breaks." \
        "Screen: LevelUpScreen opens." \
        "Level up: level 2; health_bonus_key 110 -> 120, attack_power_bonus_key 1 -> 2; rewards Money 100." \
        "Screen: LevelUpScreen closes." "hero level 2, 116 / 200" \
        "Arena: 'ArenaChest' opens." \
        "Arena: the chest gave steel_sword_new, Gold 20, OrbUncommon 1, OrbsShards 3." \
        "Travel: from Arena_Ice to Hub." "Level: Hub is loaded." \
        "Script: 5 screens opened, every one closed."
    (($(grep -c "^Level: Level is loaded" "$log") == 1)) || fail "the arena fell back to the island"
    (($(grep -c "^Arena: 'ArenaChest' opens" "$log") == 1)) || fail "the chest opened twice"
    # The hero comes after the arena's enemies: each one is shown standing once.
    for enemy in Spider_1 Spider_2 SkeletonArcher Slime Golem; do
        (($(grep -c "^Fight: '$enemy' stands at" "$log") == 1)) || fail "'$enemy' stood twice"
    done
    grep -qE "^Analytics: trackSoftIncome 100 [0-9]+ lever_up_reward$" "$log" ||
        fail "the back button did not drop the level's reward"
    ! grep -q "^Ads: " "$log" || fail "the back button showed an interstitial"
    # The arena's visit is reported as a dungeon's; its golem is its boss, so the visit ends
    # completed (not left) and the save counts the broken boss and the dungeon's completion.
    expect_in_order "Analytics: dungeon_started Arena_Ice" "Analytics: dungeon_completed Arena_Ice"
    ! grep -q "^Analytics: dungeon_leave" "$log" || fail "the completed visit was reported as left"
    grep -qE '^analytics: dungeon_completed .*"kills":5,' "$log" ||
        fail "the dungeon's completion report did not count its five kills"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_in_order '"_killedEnemies": {' '"Spider": 2,' '"SkeletonArcher": 1,' '"Slime": 1,' \
        '"Golem": 1'
    expect_log '"_levelUprewards": [],'
    expect_log '"_killedBossCount": 1,'
    expect_in_order '"_completedDungeons": {' '"Arena_Ice": 1'
    expect_log '"_playerXp": 116,'
    expect_log '"_completedArenaCount": 1,'
    expect_in_order '"_arenaVisitCounts": {' '"Arena_Ice": 1'
    # The arena is a battle zone: its visit is reported, and leaving it starts its cooldown, so
    # the next dungeon selection, at once, shows it locked behind the open ones for the 30
    # minutes of a first visit (less the 14 s since), its page counting down over the skip's
    # resource button in place of the enter button.
    run_game --data "$data" --script "$(dirname "$0")/testdata/dungeon_locks.json"
    expect_in_order "Screen: DungeonSelectionScreen opens." \
        "Dungeons: Arena_Sand open, Arena_Lava open, Arena_Jungle open, Arena_Ice locked for 1786 s, randomDungeon open." \
        'Dungeon: "Random Dungeon" behind a question mark; enemies Unknown, Unknown, Unknown, Unknown, Unknown; the enter button.' \
        'Dungeon: "Ice Dungeon"; enemies SkeletonArcher, Spider, Slime; unlocks in 29:44; the resource button.' \
        "Screen: DungeonSelectionScreen closes." \
        "Script: 2 screens opened, every one closed."
    ;;
GameRunner.TheLavaDungeonsPotsFallToTheHeroPressedAgainstThemAndItsDemonCompletesIt)
    # The dungeon selection's third page is the lava dungeon: its orc and skeleton swordsman come
    # at the hero and strike; the two lava pots stand and throw grenades at the hero in their
    # zone, whose blasts hurt it while it waits out of its own reach; it walks right into each
    # pot, its body in the pot's, and breaks it; the demon, the arena's boss, comes to meet the
    # hero and breaks. The broken boss completes the visit: the save counts it and the dungeon's
    # completion.
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z \
        --script "$(dirname "$0")/testdata/lava_arena.json"
    expect_in_order "Screen: DungeonSelectionScreen opens." \
        'Dungeon: "Lava Dungeon"; enemies LavaPot, Orc, SkeletonSwordsman; the enter button.' \
        "Travel: from Hub to Arena_Lava." "Level: Arena_Lava is loaded." \
        "Analytics: dungeon_started Arena_Lava" \
        "Fight: 'Orc' stands at (-2.0, -6.0) with 12 health." \
        "Fight: 'SkeletonSwordsman' stands at (2.0, -3.0) with 10 health." \
        "Fight: 'LavaPot_1' stands at (-4.0, 3.0) with 8 health." \
        "Fight: 'LavaPot_2' stands at (4.0, 3.0) with 8 health." \
        "Fight: 'Demon' stands at (0.0, 9.0) with 45 health." \
        "Fight: 'Orc' strikes the hero." "Fight: 'Orc' breaks." \
        "Fight: 'SkeletonSwordsman' strikes the hero." "Fight: 'SkeletonSwordsman' breaks." \
        "(walk: near the first lava pot, out of the hero's reach) reached" \
        "Fight: 'LavaPot_1' throws a grenade at the hero." \
        "Hero: the hero takes 4 damage; 82 of 110 health left." \
        "(walk: right into the first lava pot, which stands) reached" "Fight: the hero swings." \
        "Fight: 'LavaPot_1' breaks." \
        "(walk: right into the second lava pot) reached" \
        "Fight: 'LavaPot_2' throws a grenade at the hero." "Fight: the hero swings." \
        "Fight: 'LavaPot_2' breaks." \
        "Fight: 'Demon' strikes the hero." "Fight: 'Demon' breaks." \
        "Level up: level 2; health_bonus_key 110 -> 120, attack_power_bonus_key 1 -> 2; rewards Money 100." \
        "Arena: 'ArenaChest' opens." \
        "Arena: the chest gave steel_sword_new, Gold 20, OrbUncommon 1, OrbsShards 3." \
        "Analytics: dungeon_completed Arena_Lava" \
        "Travel: from Arena_Lava to Hub." "Script: 5 screens opened, every one closed."
    for enemy in Orc SkeletonSwordsman LavaPot_1 LavaPot_2 Demon; do
        (($(grep -c "^Fight: '$enemy' stands at" "$log") == 1)) || fail "'$enemy' stood twice"
    done
    ! grep -q "^Analytics: dungeon_leave" "$log" || fail "the completed visit was reported as left"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    # The pots, which only stand and throw, count as kills of their type as the walkers do.
    expect_in_order '"_killedEnemies": {' '"Orc": 1,' '"SkeletonSwordsman": 1,' '"LavaPot": 2,' \
        '"Demon": 1'
    expect_log '"_killedBossCount": 1,'
    expect_in_order '"_completedDungeons": {' '"Arena_Lava": 1'
    expect_in_order '"_arenaVisitCounts": {' '"Arena_Lava": 1'
    ;;
GameRunner.TheJungleDungeonsFiveEnemiesFallAndItsStoneGolemCompletesIt)
    # The dungeon selection's fourth page is the jungle dungeon: its monster plant, spider, orc
    # and slime each strike the hero that comes up to it and break; its boss, the stone golem,
    # joins the slime's fight and breaks last, which completes the visit. Its chest pays out and
    # its way out leads back to the hub.
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z \
        --script "$(dirname "$0")/testdata/jungle_arena.json"
    expect_in_order "Screen: DungeonSelectionScreen opens." \
        'Dungeon: "Jungle Dungeon"; enemies MonsterPlant, Spider, Orc, Slime; the enter button.' \
        "Travel: from Hub to Arena_Jungle." "Level: Arena_Jungle is loaded." \
        "Analytics: dungeon_started Arena_Jungle" \
        "Fight: 'MonsterPlant' stands at (-3.0, -4.0) with 16 health." \
        "Fight: 'Spider' stands at (3.0, -6.0) with 6 health." \
        "Fight: 'Orc' stands at (5.0, 0.0) with 12 health." \
        "Fight: 'Slime' stands at (-5.0, 2.0) with 16 health." \
        "Fight: 'StoneGolem' stands at (2.0, 6.0) with 50 health." \
        "Fight: 'MonsterPlant' strikes the hero." "Fight: 'MonsterPlant' breaks." \
        "Fight: 'Spider' strikes the hero." "Fight: 'Spider' breaks." \
        "Fight: 'Orc' strikes the hero." "Fight: 'Orc' breaks." \
        "Fight: 'Slime' strikes the hero." "Fight: 'Slime' breaks." \
        "Fight: 'StoneGolem' strikes the hero." "Fight: 'StoneGolem' breaks." \
        "Level up: level 2; health_bonus_key 110 -> 120, attack_power_bonus_key 1 -> 2; rewards Money 100." \
        "Arena: 'ArenaChest' opens." \
        "Arena: the chest gave steel_sword_new, Gold 20, OrbUncommon 1, OrbsShards 3." \
        "Analytics: dungeon_completed Arena_Jungle" \
        "Travel: from Arena_Jungle to Hub." "Script: 5 screens opened, every one closed."
    ! grep -q "^Hero: the hero dies" "$log" || fail "the hero fell in the jungle"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_killedBossCount": 1,'
    expect_in_order '"_completedDungeons": {' '"Arena_Jungle": 1'
    ;;
GameRunner.TheLevelUpScreensFirstTapShowsAnInterstitialAndTheSecondTakesTheRewards)
    # With interstitials allowed from the first mission on, the ice arena's run (the arena's own
    # interstitial playing before the dungeon selection) ends in the level-up screen: its first
    # tap keeps the rewards aside and plays the level-up interstitial while the screen stays, the
    # second tap closes it and drops the level's reward.
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z \
        --remote-config "$(dirname "$0")/testdata/interstitials_remote_config.json" \
        --script "$(dirname "$0")/testdata/level_up_interstitial.json"
    expect_in_order "Level: Arena_Ice is loaded." "Fight: 'Golem' breaks." \
        "Screen: LevelUpScreen opens." \
        "Level up: level 2; health_bonus_key 110 -> 120, attack_power_bonus_key 1 -> 2; rewards Money 100." \
        "(press: the first tap keeps the rewards for later and shows the interstitial) begins" \
        "Ads: ad_interstitial_levelup_screen_out AdsImpressionResult: ResultCode = Ok, IsWatched = True" \
        "(press: the second tap takes the level's rewards and closes it) begins" \
        "Screen: LevelUpScreen closes." "Script: 5 screens opened, every one closed."
    (($(grep -c "^Ads: ad_interstitial_levelup_screen_out" "$log") == 1)) ||
        fail "the level-up interstitial did not play exactly once"
    grep -qE "^Analytics: trackSoftIncome 100 [0-9]+ lever_up_reward$" "$log" ||
        fail "the second tap did not drop the level's reward"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_levelUprewards": [],'
    ;;
GameRunner.ALevelUpLeftBetweenItsTapsDropsItsRewardsAtTheNextStart)
    # The same run as above stops between the level-up's taps: the first tap kept the level's
    # reward aside in the save and played the interstitial, the player looked away (the game
    # saved) and the game is killed with the screen still open. The next start, in the hub, drops
    # the kept reward at the hero as the level runs and empties the save's list.
    status=0
    "$game" --data "$data" --start-time 2027-01-01T00:00:00Z --ntp-server off \
        --remote-config "$(dirname "$0")/testdata/interstitials_remote_config.json" \
        --script "$(dirname "$0")/testdata/level_up_killed.json" --kill-at-frame 15000 \
        >"$log" 2>&1 || status=$?
    ((status == 137)) || fail "exit code $status for the killed run, not 137"
    expect_in_order "Screen: LevelUpScreen opens." \
        "Ads: ad_interstitial_levelup_screen_out AdsImpressionResult: ResultCode = Ok, IsWatched = True" \
        "(away: the player looks away, and the game saves) reached" \
        "Script: stopped at frame 15000 without quitting."
    ! grep -q "^Screen: LevelUpScreen closes" "$log" || fail "the level-up screen closed"
    ! grep -q "lever_up_reward" "$log" || fail "the reward dropped before the second tap"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    grep -A3 '"_levelUprewards": \[' "$log" | has_line -F '"_amount": 100' ||
        fail "the save did not keep the level's reward"
    run_game --data "$data" --start-time 2027-01-01T01:00:00Z \
        --script "$(dirname "$0")/testdata/level_up_restart.json"
    expect_log "Level: Hub is loaded."
    grep -qE "^Analytics: trackSoftIncome 100 [0-9]+ lever_up_reward$" "$log" ||
        fail "the next start did not drop the kept reward"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_levelUprewards": [],'
    ;;
GameRunner.TheHubTraderSellsGlyphsThatTheAltarTakesIntoTheArena)
    # The hub's trader sells a common and a special glyph for money (spheres_market_open, each
    # card counting its purchase, the sold-out special swapped or kept); the first glyph found
    # opens the backpack on its special tab and then the glyph info without its find buttons,
    # once; on the altar the selector asks which kind goes first (closed, it places nothing),
    # the common one goes in without asking, the special-glyph tutorial shades all but the special glyphs' counter with its message, then
    # points at enter, and enter moves both into the arena's storage. The hero walks back out
    # through the arena's entrance: the run did not end in its chest, so the next opening gives
    # them back already placed.
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z \
        --script "$(dirname "$0")/testdata/glyph_shop.json"
    expect_in_order "Level: Hub is loaded." "Screen: SpheresStoreScreen opens." \
        "Analytics: spheres_market_open" \
        "Hub trader: OrbsShards x50 for Gold 30, 0/5; HealthPotion x2 for Money 80; GlyphCommon x1 for Money 20, 0/3; GlyphSpecial x1 for Money 50, 0/1; the player holds Gold 0, Money" \
        "Hub trader: OrbsShards x50 for Gold 30, 0/5; HealthPotion x2 for Money 80; GlyphCommon x1 for Money 20, 1/3; GlyphSpecial x1 for Money 50, 0/1; the player holds Gold 0, Money" \
        "Hub trader: OrbsShards x50 for Gold 30, 0/5; HealthPotion x2 for Money 80; GlyphCommon x1 for Money 20, 1/3; GlyphSpecial x1 for Money 50, 1/1; the player holds Gold 0, Money" \
        "Screen: SpheresStoreScreen closes." "Screen: BackpackResourcesScreen opens." \
        "Backpack: Special tab: GlyphCommon 1, GlyphSpecial 1; 14 locked." \
        "Screen: GlyphScreen opens." \
        "Glyph info: the common and special glyphs, without find buttons." \
        "Screen: GlyphScreen closes." "Screen: BackpackResourcesScreen closes." \
        "Screen: GlyphSelectionScreen opens." \
        "Glyph altar: 1 common and 1 special left, 0 common and 0 special placed; the arena gives spheres 1, shards 3." \
        "Tutorial: shade over SpecialGlyphCounter." \
        'Tutorial: message "Place a special glyph for a bigger arena reward" shows.' \
        "Glyph altar: 1 common and 1 special left, 0 common and 0 special placed; the arena gives spheres 1, shards 3; the selector asks which glyph." \
        "Glyph altar: 1 common and 1 special left, 0 common and 0 special placed; the arena gives spheres 1, shards 3." \
        "Glyph altar: 1 common and 1 special left, 0 common and 0 special placed; the arena gives spheres 1, shards 3; the selector asks which glyph." \
        "Glyph altar: 1 common and 0 special left, 0 common and 1 special placed; the arena gives spheres 2, shards 3." \
        "Glyph altar: 0 common and 0 special left, 1 common and 1 special placed; the arena gives spheres 2, shards 5." \
        "Tutorial: message gone." "Tutorial: shade gone." \
        "Tutorial: pointer on EnterButton." "Screen: GlyphSelectionScreen closes." \
        "Glyph altar: gone; ArenaStorage holds GlyphCommon 1, GlyphSpecial 1." \
        "Analytics: trackLevelExtraStarted Arena_Sand" "Level: Arena_Sand is loaded." \
        "Level: Hub is loaded." \
        "Glyph altar: 0 common and 0 special left, 1 common and 1 special placed; the arena gives spheres 2, shards 5." \
        "Glyph altar: gone; ArenaStorage holds GlyphCommon 0, GlyphSpecial 0."
    expect_log "Analytics: trackSoftOutcome 70 "
    expect_log '"resource":"GlyphSpecial","amount":1,"amount_total":1,"source":"arena_portal"'
    (($(grep -c "^Screen: GlyphScreen opens" "$log") == 1)) ||
        fail "a glyph after the first opened the glyph info again"
    (($(grep -c "^Tutorial: pointer on EnterButton" "$log") == 1)) ||
        fail "the special-glyph tutorial ran again after its enter press"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"UseSpecialGlyph"'
    expect_log '"_arenaHubStorePurchases"'
    expect_log '"_arenaLevelIndex": 0,'
    ;;
GameRunner.TheRebirthPlateDrawsASphereForMoneyAndTheTraderShowsItsOffers)
    # On the hub's rebirth plate the odds button opens the odds board, which the back button
    # closes; a single draw takes Money 50 and stores its sphere as it starts, locks both buttons
    # while the ring spins to the sphere's shift, reports the sphere, shows it in the result's
    # fifth cell behind four empty ones; the seed's draw is an epic sphere, so the
    # rare guarantee counts one draw down and the epic one starts again from its full period;
    # then the trader opens with its offers and the player's money after the draw, and the
    # potions, sold once, make way for the next free product at once.
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z --seed 45 \
        --script "$(dirname "$0")/testdata/sphere_rebirth.json"
    expect_in_order "Level: Hub is loaded." "Analytics: sphere_reborn_open" \
        "Screen: SphereRebornScreen opens." \
        "Sphere rebirth: x1 for Money 50, x10 for Money 450; Rare sphere in 10 draws; Epic sphere in 30 draws." \
        "Screen: AscensionOrbOddsScreen opens." \
        "Sphere rebirth: the odds board: OrbUncommon 60%, OrbRare 30%, OrbEpic 8%, OrbLegend 2%." \
        "Screen: AscensionOrbOddsScreen closes." \
        "Sphere rebirth: x1 locked, x10 locked; Rare sphere in 10 draws; Epic sphere in 30 draws; the ring spins." \
        "HUD: the bag holds OrbEpic 1." "Analytics: sphere_reborn OrbEpic" \
        "Sphere rebirth: x1 for Money 50, x10 for Money 450; Rare sphere in 9 draws; Epic sphere in 30 draws; sphere 1 shows." \
        "Screen: SphereRebornResultScreen opens." \
        "Sphere rebirth: the cells empty, empty, empty, empty, OrbEpic; a tap closes it." \
        "Screen: SphereRebornResultScreen closes." "Screen: SphereRebornScreen closes." \
        "Screen: SpheresStoreScreen opens." "Analytics: spheres_market_open" \
        "Hub trader: OrbsShards x50 for Gold 30, 0/5; HealthPotion x2 for Money 80; GlyphCommon x1 for Money 20, 0/3; GlyphSpecial x1 for Money 50, 0/1; the player holds Gold 0, Money 90." \
        "Analytics: spheres_market_buy HealthPotion" \
        "Hub trader: OrbsShards x50 for Gold 30, 0/5; OrbRare x1 for Money 120, 0/1; GlyphCommon x1 for Money 20, 0/3; GlyphSpecial x1 for Money 50, 0/1; the player holds Gold 0, Money 10." \
        "Screen: SpheresStoreScreen closes." "Script: 4 screens opened, every one closed."
    expect_log "Analytics: trackSoftOutcome 50 140 sphere_reborn"
    expect_log '"resource":"OrbEpic","amount":1,"amount_total":0,"source":"spheres_reborn"'
    (($(grep -c "^Analytics: sphere_reborn " "$log") == 1)) || fail "the draw was reported twice"
    ;;
GameRunner.TheRebirthShortOfMoneyOpensTheStoreAtItsCoins)
    # Ten spheres cost Money 450 and the player holds 164: the rebirth screen opens the store at
    # its bank's coins, reported ("shop") with the rebirth screen as its source, which the
    # purchase's attempt carries too. The coins card is bought (the store stand-in answers paid),
    # the Money is given and journalled, and once the store is closed the ten spheres are drawn
    # for Money 450.
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z --seed 5 \
        --script "$(dirname "$0")/testdata/sphere_rebirth_store.json"
    expect_in_order "Screen: SphereRebornScreen opens." \
        "Sphere rebirth: x1 for Money 50, x10 for Money 450; Rare sphere in 10 draws; Epic sphere in 30 draws." \
        "Analytics: shop reborn_screen_not_enough_coins" "Screen: StoreScreen opens." \
        "Store: opened from reborn_screen_not_enough_coins at Bank (coins); Bank: coins for \$1.99 (Money 500)," \
        "Analytics: iap_attempt reborn_screen_not_enough_coins" \
        "Purchases journal: store_coins bought 1 time(s), granting Money 500." \
        "Store: bought coins for \$1.99: Money 500." "Header: level 1, 0 / 40; Money 664, Ticket 30." \
        "Screen: StoreScreen closes." "Store: closed." \
        "Sphere rebirth: x1 locked, x10 locked; Rare sphere in 10 draws; Epic sphere in 30 draws; the ring spins." \
        "Header: level 1, 0 / 40; Money 214, Ticket 30." "Screen: SphereRebornResultScreen opens." \
        "Screen: SphereRebornScreen closes." "Script: 3 screens opened, every one closed."
    ;;
GameRunner.APressMeetsTheCloseButtonOfTheTopmostScreen)
    # The odds board pops in over the rebirth screen, both with a "CloseButton": the press meets
    # the board's, on top, which closes the board and leaves the rebirth screen; the next press
    # meets the screen's own.
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z --seed 5 \
        --script "$(dirname "$0")/testdata/sphere_odds_close.json"
    expect_in_order "Screen: SphereRebornScreen opens." "Screen: AscensionOrbOddsScreen opens." \
        "(press: the close button on top: the board's) begins" \
        "Screen: AscensionOrbOddsScreen closes." \
        "(press: now the rebirth screen's own) begins" \
        "Screen: SphereRebornScreen closes." "Script: 2 screens opened, every one closed."
    ;;
GameRunner.TheHubTradersOffersStayUntilBought)
    # The trader's offers, none bought, are the same when the hero comes back: the potions, whose
    # limit lets them sell once, stay in their slot until that purchase.
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z --seed 5 \
        --script "$(dirname "$0")/testdata/trader_again.json"
    offers="Hub trader: OrbsShards x50 for Gold 30, 0/5; HealthPotion x2 for Money 80;"
    offers+=" GlyphCommon x1 for Money 20, 0/3; GlyphSpecial x1 for Money 50, 0/1;"
    offers+=" the player holds Gold 0, Money 164."
    expect_in_order "Level: Hub is loaded." "Screen: SpheresStoreScreen opens." "$offers" \
        "Screen: SpheresStoreScreen closes." "Screen: SpheresStoreScreen opens." "$offers" \
        "Screen: SpheresStoreScreen closes." "Script: 2 screens opened, every one closed."
    ;;
GameRunner.TheHubsWelcomeBackSignGivesItsGiftOnceDoubledAfterAnAd)
    # The hub's welcome-back sign opens the screen with its rows; walking away closes it without
    # giving, so walking in opens it again; the watched ad drops the rows doubled beside the hero,
    # who picks them up; the island's record keeps the gift as given, so walking in once more
    # opens nothing.
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z --seed 5 \
        --script "$(dirname "$0")/testdata/welcome_back.json"
    expect_in_order "Level: Hub is loaded." "Screen: WelcomeBackScreen opens." \
        "Welcome back: Money 150, Gold 5; the double and close buttons." \
        "Welcome back: closed without giving." "Screen: WelcomeBackScreen closes." \
        "Screen: WelcomeBackScreen opens." \
        "Welcome back: Money 150, Gold 5; the double and close buttons." \
        "Welcome back: the rows were given." "Screen: WelcomeBackScreen closes." \
        "Ads: ad_rewarded_welcome_back AdsImpressionResult: ResultCode = Ok, IsWatched = True" \
        "Header: level 1, 0 / 40; Money 464, Ticket 30, Gold 10." \
        "Analytics: trackSoftIncome 300 164 welcome_back_screen" \
        "Analytics: trackHardIncome 10 0 welcome_back_screen" \
        "Script: 2 screens opened, every one closed."
    (($(grep -c "welcome_back_screen$" "$log") == 2)) || fail "the gift was given more than once"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_welcomeBackWasGiven": true'
    ;;
GameRunner.TheHubsBossZoneAsksFightOrPeaceUntilAnsweredAndKeepsTheAnswer)
    # The hub's boss zone asks fight or peace as the hero walks in, its boss in preview taking
    # its pose once the popup stands; a tap beside the popup is no answer, so walking in again
    # asks again; the altar hint hides the popup while the camera shows the altar; peace is kept,
    # the camera shows the altar and the zone asks nothing more. In a second save the fight
    # brings in the battle ground, which stands in the next run too.
    popup='Boss zone: "Face the boss?"; "Fight", "Make peace"; the altar hint; the boss Boss_Golem'
    popup+=' in preview.'
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z --seed 5 \
        --script "$(dirname "$0")/testdata/boss_zone_peace.json"
    expect_in_order "Level: Hub is loaded." "Screen: ConfirmBattleSpecialZoneScreen opens." \
        "$popup" \
        "Boss zone: the boss takes its popup pose." \
        "Screen: ConfirmBattleSpecialZoneScreen closes." \
        "Screen: ConfirmBattleSpecialZoneScreen opens." \
        "$popup" \
        "Boss zone: the popup fades while the camera shows the altar." \
        "Camera: a focus flies to a point of interest." "Camera: the focus is over." \
        "Boss zone: the popup shows again." "Screen: ConfirmBattleSpecialZoneScreen closes." \
        "Camera: a focus flies to a point of interest." \
        "Boss zone hub_boss_zone: peace was made; the battle ground stays away." \
        "Script: 2 screens opened, every one closed."
    (($(grep -c "^Boss zone hub_boss_zone: " "$log") == 1)) || fail "the tap beside was kept"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    tr -d ' \n' <"$log" >"$scratch/compact"
    grep -qF '"_specialBossZoneFightApprove":{"hub_boss_zone":false}' "$scratch/compact" ||
        fail "the peace was not kept"
    grep -qF '"_specialBossZoneDialogHappened":{"hub_boss_zone":true}' "$scratch/compact" ||
        fail "the dialog was not kept"
    run_game --data "$scratch/fight" --start-time 2027-01-01T00:00:00Z --seed 5 \
        --script "$(dirname "$0")/testdata/boss_zone_fight.json"
    expect_in_order "Screen: ConfirmBattleSpecialZoneScreen opens." \
        "Screen: ConfirmBattleSpecialZoneScreen closes." \
        "Boss zone hub_boss_zone: the fight is approved; the battle ground stands." \
        "Script: 1 screens opened, every one closed."
    run_game --data "$scratch/fight" --script "$(dirname "$0")/testdata/boss_zone_again.json"
    expect_in_order "Boss zone hub_boss_zone: the fight is approved; the battle ground stands." \
        "Level: Hub is loaded." "Script: 0 screens opened, every one closed."
    ;;
GameRunner.TheRebirthPlatesButtonReopensItAndTheGiftPaysForTenSpheres)
    # The welcome-back gift, doubled, brings the money to a multiple draw: the plate's screen,
    # closed without a draw, leaves the plate's button, which opens it again; ten draws take
    # Money 450 and store their spheres as they start; the tenth is the rare guarantee, so the
    # ring spins to the rare sphere's shift, the rare counter starts again from its full period
    # and the epic one counts ten down; one report a rarity drawn, and the result's ten cells.
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z --seed 31 \
        --script "$(dirname "$0")/testdata/sphere_rebirth_x10.json"
    expect_in_order "Level: Hub is loaded." "Welcome back: the rows were given." \
        "Header: level 1, 0 / 40; Money 466, Ticket 30, Gold 10." \
        "World button: SpheresRebornButton over ButtonAnchor shows." \
        "Screen: SphereRebornScreen opens." "Screen: SphereRebornScreen closes." \
        "Screen: SphereRebornScreen opens." \
        "Sphere rebirth: x1 for Money 50, x10 for Money 450; Rare sphere in 10 draws; Epic sphere in 30 draws." \
        "Sphere rebirth: x1 locked, x10 locked; Rare sphere in 10 draws; Epic sphere in 30 draws; the ring spins." \
        "Header: level 1, 0 / 40; Money 16, Ticket 30, Gold 10." \
        "HUD: the bag holds OrbUncommon 9, OrbRare 1." \
        "Analytics: sphere_reborn OrbUncommon" "Analytics: sphere_reborn OrbRare" \
        "Sphere rebirth: x1 for Money 50, x10 for Money 450; Rare sphere in 10 draws; Epic sphere in 20 draws; sphere 2 shows." \
        "Screen: SphereRebornResultScreen opens." \
        "Sphere rebirth: the cells OrbUncommon, OrbUncommon, OrbUncommon, OrbUncommon, OrbUncommon, OrbUncommon, OrbUncommon, OrbUncommon, OrbUncommon, OrbRare; a tap closes it." \
        "Screen: SphereRebornResultScreen closes." "Screen: SphereRebornScreen closes." \
        "World button: SpheresRebornButton over ButtonAnchor goes." \
        "Script: 4 screens opened, every one closed."
    expect_log "Analytics: trackSoftOutcome 450 466 sphere_reborn"
    (($(grep -c "^Analytics: sphere_reborn Orb" "$log") == 2)) || fail "a rarity was reported twice"
    expect_no_log "Missing ResourceIcon" "a sphere's cell had no icon"
    ;;
GameRunner.TheHubsGlyphAltarOpensItsExtraSlotsForAThirdGlyph)
    # Three common glyphs from the trader: the first opens the backpack and the glyph info once;
    # on the altar the third placed glyph opens the extra slots and taking it out closes them;
    # the info's find button opens the glyphs' popup, whose raids' portal closes the altar with
    # the hint: the camera flies there and the glyphs stay in the bag.
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z \
        --script "$(dirname "$0")/testdata/glyph_circle.json"
    expect_in_order "Level: Hub is loaded." "Screen: BackpackResourcesScreen opens." \
        "Backpack: Special tab: GlyphCommon 3; 15 locked." \
        "Glyph info: the common and special glyphs, without find buttons." \
        "Screen: BackpackResourcesScreen closes." "Screen: GlyphSelectionScreen opens." \
        "Glyph altar: 3 common and 0 special left, 0 common and 0 special placed; the arena gives spheres 1, shards 3." \
        "Glyph altar: 1 common and 0 special left, 2 common and 0 special placed; the arena gives spheres 1, shards 7." \
        "Glyph altar: 0 common and 0 special left, 3 common and 0 special placed; the arena gives spheres 1, shards 9; the extra slots are open." \
        "Glyph altar: 1 common and 0 special left, 2 common and 0 special placed; the arena gives spheres 1, shards 7." \
        "Glyph info: the common and special glyphs, with find buttons." \
        "Screen: HubResourceHintScreen opens." "Screen: HubResourceHintScreen closes." \
        "Screen: GlyphSelectionScreen closes." \
        "Glyph altar: gone; ArenaStorage holds GlyphCommon 0, GlyphSpecial 0." \
        "Camera: a focus flies to a point of interest."
    grep -q "^Script summary: the hero stands at .*, the bag holds GlyphCommon 3; " "$log" ||
        fail "the glyphs placed before the hint left the bag"
    (($(grep -c "^Screen: BackpackResourcesScreen opens" "$log") == 1)) ||
        fail "a glyph after the first opened the backpack again"
    ;;
GameRunner.TheHubsSphereAltarCountsTheSpheresAMergeNeeds)
    # On the hub's sphere altar the new save holds no spheres: the uncommon ones cost 10, short,
    # and the merge stays off; a second press changes nothing; the legendary ones make nothing.
    # The where-to-get popup closed with nothing leaves the altar open; a place chosen in it
    # closes the altar too.
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z \
        --script "$(dirname "$0")/testdata/spheres_altar.json"
    expect_in_order "Level: Hub is loaded." "Analytics: sphere_evolve_open" \
        "Screen: AscensionSpheresMergeScreen opens." \
        "Spheres altar: OrbUncommon 0, OrbRare 0, OrbEpic 0, OrbLegend 0." \
        "Spheres altar: OrbUncommon 0, OrbRare 0, OrbEpic 0, OrbLegend 0; OrbUncommon chosen, costs 10 (short), makes the next sphere; merge inactive." \
        "Script: goal 7 (press: choose them again) reached" \
        "Spheres altar: OrbUncommon 0, OrbRare 0, OrbEpic 0, OrbLegend 0; OrbLegend chosen, makes nothing; merge inactive." \
        "Screen: HubResourceHintScreen opens." "Screen: HubResourceHintScreen closes." \
        "Script: goal 13 (press: ask again) reached" \
        "Screen: HubResourceHintScreen opens." "Screen: HubResourceHintScreen closes." \
        "Screen: AscensionSpheresMergeScreen closes." \
        "Script: goal 17 (walk: off the altar) reached"
    (($(grep -c "^Spheres altar: " "$log") == 3)) || fail "the second press changed the altar"
    (($(grep -c "^Screen: AscensionSpheresMergeScreen closes\.$" "$log") == 1)) ||
        fail "the altar closed more than once"
    ;;
GameRunner.TheHudsCurtainCoversTheTripToTheHub)
    # The game HUD of the first scene covers the trip through the gate with its transition
    # splash in the default look, and uncovers the hub once it is loaded.
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z \
        --script "$(dirname "$0")/testdata/travel.json"
    expect_in_order "<color=green>Start Hub</color>" \
        "Splash: shown, style Default, pattern PatternNormal." \
        "Scenes: Main." "Level: Hub is loaded." "Splash: hidden."
    [[ $(grep -c "^Splash: shown" "$log") == 1 ]] || fail "the curtain came more than once"
    expect_no_log "not defined" "the splash took a style it does not have"
    ;;
GameRunner.TheHeroFightsADummyAndAGrenadeThrower)
    # The hero buys the arena's gate with wood from the grove: the purchase unlocks the hero's
    # attack, the first weapon drops at the gate and the hero picks it up; the player arms the
    # hero on the hero screen. The armed hero walks up to the arena's training dummy and breaks
    # it with the sword's blows (the sword gives no critical chance, so none is critical); the
    # grenade dummy throws at the hero standing in its reach and each blast hurts it.
    run_game --data "$data" --script "$(dirname "$0")/testdata/arm_hero.json"
    expect_in_order "Upgrade: PlayerAttackPower reaches level 1." \
        "Equipment: 'wooden_sword_new' lies at (2" \
        "Equipment: the hero collects 'wooden_sword_new' (unlock_inventory)"
    expect_in_order "Building site: 'Level_ArenaGate' waits for 5 resources." \
        "Upgrade: PlayerAttackPower reaches level 1." \
        "Building site: 'Level_ArenaGate' is bought, XP 0 -> 5." \
        "Fight: 'TrainingDummy' stands at (27.0, -23.0) with 10 health." \
        "Fight: 'GrenadeDummy' stands at (25.0, -29.0) with 100 health." \
        "Equipment: the hero collects 'wooden_sword_new' (unlock_inventory); the inventory holds 1 items." \
        "Screen: HeroScreen opens." "Hero: slots: Helmet empty, Armor empty, Weapon wooden_sword_new." \
        "Equipment: the hero's model shows 'wooden_sword_new'." "Screen: HeroScreen closes." \
        "Script: goal 11 (walk: up to the training dummy) reached" \
        "Fight: the hero swings." "Fight: -3 damage at (27.0, -23.0)." \
        "Fight: 'TrainingDummy' breaks." \
        "Script: goal 13 (walk: into the grenade dummy's reach) reached" \
        "Fight: 'GrenadeDummy' throws a grenade at the hero." \
        "Hero: the hero takes 5 damage; 105 of 110 health left" \
        "Fight: 'GrenadeDummy' throws a grenade at the hero." \
        "Hero: the hero takes 5 damage; 100 of 110 health left"
    # At the hero's feet, wherever the walk left the hero standing.
    (($(grep -cE "^Fight: a grenade explodes at \([0-9.-]+, [0-9.-]+\)\.$" "$log") == 2)) \
        || fail "not two grenades exploded"
    (($(grep -c "^Fight: 'TrainingDummy' breaks\.$" "$log") == 1)) || fail "the dummy did not break once"
    expect_no_log "a critical hit." "a blow was critical without a critical chance"
    expect_no_log "'GrenadeDummy' breaks" "the grenade dummy broke out of the sword's reach"
    # Out of its reach the thrower throws no more.
    (($(grep -c "^Fight: 'GrenadeDummy' throws a grenade at the hero\.$" "$log") == 2)) \
        || fail "not two throws"
    ;;
GameRunner.TheHeroScreensSphereCardTellsWhereSpheresComeFrom)
    # The uncommon sphere, which the sword's second ascension costs, has its card on the hero
    # screen's materials page with an info button: it opens the spheres' where-to-get popup over
    # the screen; a tap beside it leaves the hero screen open. Asked again, the hub trader's place
    # closes the hero screen too, and on the island, where the hub's places are not loaded, the
    # camera flies to the gate that leads to the hub.
    run_game --data "$data" --seed 7 --script "$(dirname "$0")/testdata/hero_sphere_info.json"
    expect_in_order "Screen: HeroScreen opens." "Inventory: the materials page shows." \
        "Inventory: materials page, 5 columns: IronOre 0, Gold 0, OrbUncommon 0 (info), RuneHelmet 0," \
        "Script: goal 13 (press: the uncommon sphere card's info button) reached" \
        "Screen: HubResourceHintScreen opens." "Screen: HubResourceHintScreen closes." \
        "Script: goal 16 (wait: the popup goes; the hero screen stays) reached" \
        "Screen: HubResourceHintScreen opens." "Screen: HubResourceHintScreen closes." \
        "Screen: HeroScreen closes." "Camera: a focus flies to a point of interest." \
        "Script: 4 screens opened, every one closed."
    (($(grep -c "^Screen: HeroScreen closes\.$" "$log") == 1)) || fail "the hero screen closed more than once"
    ;;
GameRunner.TheHeroScreenShowsTheMaterialsPage)
    # The hero screen's inventory opens on its equipment page, where the tutorial points at the
    # first card (the sword that the arena's gate dropped) 0.3 s later; the item info then points
    # at its equip button. The materials tab shows, in place of the equipment, one card per
    # material of the item ascensions and level-ups and every rune (coins left out), each with the
    # player's amount, by resource order, the uncommon sphere's with its info button; empty cards
    # fill its three rows of five. The equipment tab brings the equipment back.
    run_game --data "$data" --script "$(dirname "$0")/testdata/hero_materials.json"
    expect_in_order "Screen: HeroScreen opens." \
        "Hero: health 110, attack 1; slots: Helmet empty, Armor empty, Weapon empty; page: wooden_sword_new." \
        "Inventory: the equipment page shows." \
        "Tutorial: pointer on EquipmentCard_wooden_sword_new." \
        "Tutorial: shade over EquipmentCard_wooden_sword_new." \
        "Script: goal 7 (press: the first weapon's card, where the tutorial points) begins" \
        "Tutorial: pointer hidden." "Screen: ItemInfoScreen opens." \
        "Tutorial: pointer on ActionButton." "Screen: ItemInfoScreen closes." \
        "Hero: slots: Helmet empty, Armor empty, Weapon wooden_sword_new." "Hero: page: none." \
        "Inventory: the materials page shows." \
        "Inventory: materials page, 5 columns: IronOre 0, Gold 0, OrbUncommon 0 (info), RuneHelmet 0, RuneArmor 0, RuneShield 0, RuneCape 0, RuneArtifact 0, RuneWeaponAxe 0, RuneWeaponSword 0, RuneWeaponKatana 0, RuneWeaponHummer 0, RuneWeaponArrow 0; 2 empty." \
        "Inventory: the equipment page shows." "Screen: HeroScreen closes."
    (($(grep -c "^Inventory: materials page" "$log") == 1)) || fail "the materials page changed"
    (($(grep -c "^Tutorial: pointer on EquipmentCard" "$log") == 1)) || fail "the card pointer came twice"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    grep -q '"_firstEquippedItemTutorialStep": 3,' "$log" || fail "the first item's tutorial did not end"
    ;;
GameRunner.TheHeroScreensEquipmentPageSortsAsThePlayerPicks)
    # With two of each item from the developer console, the hero screen's equipment page lists
    # what the slots do not show in the saved order (by name, descending). The player follows the
    # tutorial to the first card, the sword with an ability, and equips it, then opens the sort
    # list: by name, the
    # saved sorter, turns the order round and back, its arrow showing the saved direction at each
    # opening; by type starts descending. The save keeps the last pick.
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/hero_sorting.json"
    expect_in_order "Screen: HeroScreen opens." \
        "Hero: health 123, attack 1; slots: Helmet leaf_cap, Armor bark_vest, Weapon empty; page: frost_sword, frost_sword, steel_sword_new, steel_sword_new, wooden_sword_new, wooden_sword_new, bark_vest, leaf_cap." \
        "Tutorial: pointer on EquipmentCard_frost_sword." "Tutorial: pointer on ActionButton." \
        "Hero: slots: Helmet leaf_cap, Armor bark_vest, Weapon frost_sword." \
        "Hero: page: frost_sword, steel_sword_new, steel_sword_new, wooden_sword_new, wooden_sword_new, bark_vest, leaf_cap." \
        "Inventory: the sort list shows by name, by type, by rarity, by level; the arrow points down." \
        "Hero: page: leaf_cap, bark_vest, wooden_sword_new, wooden_sword_new, steel_sword_new, steel_sword_new, frost_sword." \
        "Inventory: the sort list shows by name, by type, by rarity, by level; the arrow points up." \
        "Hero: page: frost_sword, steel_sword_new, steel_sword_new, wooden_sword_new, wooden_sword_new, bark_vest, leaf_cap." \
        "Inventory: the sort list shows by name, by type, by rarity, by level; the arrow points down." \
        "Screen: HeroScreen closes."
    expect_log "Script: 2 screens opened, every one closed."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_selectedInventorySorter": 1,'
    expect_log '"_inventorySortedDescending": true,'
    ;;
GameRunner.TheHeroDiesHealsAndSailsTheBoat)
    # The hero that stood in the shore's poison trap dies; the revival screen offers the island's
    # ticket (the player holds thirty) and price, and the player lets its countdown run out, so
    # the restarted level's hero stands at the spawn point; it is hurt crossing the trap, the
    # fountain heals it to its full health (the gameplay values' 100 of the health upgrade and 10
    # of the first player level), then it boards at the landing's button, sails and lands.
    run_game --data "$data" --seed 7 --script "$(dirname "$0")/testdata/revive.json"
    expect_in_order "Hero: the hero takes 30 damage; 80 of 110 health left." \
        "Hero: the hero dies." \
        "Revive: the revival screen opens for Dungeon: the video 'ad_rewarded_revive' (ticket 'Revive', with the ticket button), the price 10 Gold, a 5 s countdown." \
        "Revive: the revival screen is gone." \
        "Hero: the level restarts; the hero stands at (0.0, -10.0)." \
        "Hero: the hero takes 30 damage; 80 of 110 health left." \
        "Hero: the fountain heals the hero to 110 health." \
        "Shore: the hero boards the boat at (33.0, -10.0)." \
        "Shore: the boat sails from (33.0, -10.0)." \
        "Shore: the hero lands on the beach at (30.0,"
    (($(grep -c "^Hero: the hero dies\.$" "$log") == 1)) || fail "not one death"
    ;;
GameRunner.TheRevivalShortOfGoldOpensTheStoresBank)
    # The hero dies in the shore's poison trap without Gold: the revival's price button opens the
    # store at its bank's coins, which lists every section's cards with the catalogue's prices.
    # The gems card is bought (the store stand-in answers paid): the Gold is given and journalled
    # and the order acknowledged; closed bought, the store leaves the revival waiting without its
    # countdown, and the second press pays the 10 Gold where the hero fell.
    run_game --data "$data" --seed 7 --script "$(dirname "$0")/testdata/revive_store.json"
    expect_in_order "Hero: the hero dies." "Revive: the countdown pauses." \
        "Screen: StoreScreen opens." \
        "Store: opened from Revive at Bank (coins); Bank: coins for \$1.99 (Money 500), gems for \$4.99 (Gold 50), tickets for \$0.99 (Ticket 10); Packs: wood for \$0.99 (Wood 200), builder for \$9.99 (Money 1500, Gold 100), offer1 for \$0.99 (Wood 200, Stone 50, Ticket 2); Special: skip_time for \$1.99 (SkipTimeTier1 3), skip_time_pack for \$6.99 (SkipTimeTier2 3, SkipTimeTier3 1)." \
        "Purchases journal: store_gems bought 1 time(s), granting Gold 50." \
        "Store: bought gems for \$4.99: Gold 50." "Header: level 1, 0 / 40; Money 121, Ticket 30, Gold 50." \
        "Screen: StoreScreen closes." "Store: closed." "Revive: the countdown stops for good." \
        "Screen: RevivePlayerScreen closes." "Header: level 1, 0 / 40; Money 121, Ticket 30, Gold 40." \
        "Hero: the hero revives at (23.7, -16.9) with 110 health."
    expect_no_log "Hero: the level restarts" "the level restarted after a paid revival"
    expect_log "Script: 2 screens opened, every one closed."
    grep -qF '"Orders":[]' "$data/iap-orders.json" || fail "the paid order was not acknowledged"
    ;;
GameRunner.TheHudsStoreButtonShowsAfterTheEighthMissionAndOpensTheStore)
    # The HUD's store button waits for more missions than the settings' seven: it comes in with
    # the eighth, the land cell, once the first island is played. A later run's tap on it opens
    # the store at its top as the player's; the tickets card is bought (the store stand-in answers
    # paid) and journalled, and the close button closes the store and runs the game again.
    run_game --data "$data" --seed 3 --script "$(dirname "$0")/testdata/first_island.json"
    eighth=$(grep -nF "Mission: 'Level_Unlock_Cell_1' is completed" "$log" | first_lines 1 | cut -d: -f1 || true)
    shown=$(grep -n "^HUD: StoreButton shows\.$" "$log" | first_lines 1 | cut -d: -f1 || true)
    [[ -n $eighth && -n $shown ]] || fail "the store button never showed"
    ((eighth < shown)) || fail "the store button showed before the eighth mission was completed"
    run_game --data "$data" --seed 3 --script "$(dirname "$0")/testdata/store_button.json"
    expect_in_order "HUD: StoreButton shows." \
        "Script: goal 5 (press: the store button) begins" "Screen: StoreScreen opens." \
        "Store: opened from iap_store_button at the top; Bank: coins for \$1.99 (Money 500), gems for \$4.99 (Gold 50), tickets for \$0.99 (Ticket 10); Packs: wood for \$0.99 (Wood 200), builder for \$9.99 (Money 1500, Gold 100), offer1 for \$0.99 (Wood 200, Stone 50, Ticket 2); Special: skip_time for \$1.99 (SkipTimeTier1 3), skip_time_pack for \$6.99 (SkipTimeTier2 3, SkipTimeTier3 1)." \
        "Purchases journal: store_tickets bought 1 time(s), granting Ticket 10." \
        "Store: bought tickets for \$0.99: Ticket 10." "Header: level 6, 508 / 740; Money 176, Ticket 40." \
        "Screen: StoreScreen closes." "Store: closed." \
        "Script: goal 10 (closed: the store has closed) reached"
    expect_log "Script: 1 screens opened, every one closed."
    grep -qF '"Orders":[]' "$data/iap-orders.json" || fail "the paid order was not acknowledged"
    ;;
GameRunner.ThePassUnlockShortOfGoldOpensTheStoresGems)
    # The season pass's unlock dialog asks 10 Gold for the next tier; paid without any, it opens
    # the store at its bank's gems over the pass. The gems card is bought (the store stand-in
    # answers paid), the store is closed, and the dialog's second payment takes the 10 Gold and
    # unlocks the tier.
    start_pass_seasons
    time_after_last_run 600
    run_game --data "$data" --away 600s "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/pass_gems_store.json"
    expect_in_order "Script: goal 7 (press: pay without Gold: the store opens at its gems) begins" \
        "Season pass: the unlock dialog asks 10 for the next tier." \
        "Screen: StoreScreen opens." \
        "Store: opened from pass_unlock_screen at Bank (gems); Bank: coins for \$1.99 (Money 500), gems for \$4.99 (Gold 50), tickets for \$0.99 (Ticket 10); Packs: wood for \$0.99 (Wood 200), builder for \$9.99 (Money 1500, Gold 100), offer1 for \$0.99 (Wood 200, Stone 50, Ticket 2); Special: skip_time for \$1.99 (SkipTimeTier1 3), skip_time_pack for \$6.99 (SkipTimeTier2 3, SkipTimeTier3 1)." \
        "Purchases journal: store_gems bought 1 time(s), granting Gold 50." \
        "Store: bought gems for \$4.99: Gold 50." "Header: level 2, 40 / 100; Money 126, Ticket 30, Gold 50." \
        "Screen: StoreScreen closes." "Store: closed." \
        "Script: goal 13 (press: pay the tier's Gold now) begins" \
        "Screen: PassUnlockScreen closes." "Analytics: season_unlock_day season_pass_1" \
        "Header: level 2, 40 / 100; Money 126, Ticket 30, Gold 40."
    expect_log "Script: 4 screens opened, every one closed."
    ;;
GameRunner.ATicketRevivesTheHeroWhereItFell)
    # The hero dies in the shore's poison trap; on the revival screen the player pays with one of
    # the thirty tickets, so the hero stands up where it fell with its full health, walks out of
    # the trap and the level never restarts.
    run_game --data "$data" --seed 7 --script "$(dirname "$0")/testdata/revive_ticket.json"
    expect_in_order "Hero: the hero dies." \
        "Revive: the revival screen opens for Dungeon: the video 'ad_rewarded_revive' (ticket 'Revive', with the ticket button), the price 10 Gold, a 5 s countdown." \
        "Revive: the revival screen is gone." \
        "Hero: the hero revives at (23.7, -16.9) with 110 health." \
        "Analytics: Ticket_outcome Revive"
    expect_no_log "Hero: the level restarts" "the revived hero's level restarted"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    tickets=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["_currencies"][1])' "$log")
    [[ $tickets == 29 ]] || fail "the save holds $tickets tickets; the revival should have taken one of the thirty"
    ;;
GameRunner.WithoutATicketAVideoRevivesTheHeroWhereItFell)
    # The console takes the new save's thirty tickets, so the revival screen of the hero that died
    # in the shore's poison trap offers the video instead of the ticket. The video pauses the
    # countdown and plays on the local ads stand-in; watched, it revives the hero where it fell
    # with its full health, the level never restarts and no ticket is spent.
    run_game --data "$data" --build-configuration Development --seed 7 \
        --script "$(dirname "$0")/testdata/revive_video.json"
    expect_in_order 'Console: "Tickets": [Remove] is pressed.' "Hero: the hero dies." \
        "Revive: the revival screen opens for Dungeon: the video 'ad_rewarded_revive' (ticket 'Revive', with the video button), the price 10 Gold, a 5 s countdown." \
        "Revive: the countdown pauses." "Screen: RevivePlayerScreen closes." \
        "Ads: ad_rewarded_revive AdsImpressionResult: ResultCode = Ok, IsWatched = True" \
        "Revive: the revival screen is gone." "Hero: the hero revives at (23.7, -16.9) with 110 health." \
        "Script: goal 9 (walk: out of the trap) reached"
    expect_no_log "Hero: the level restarts" "the revived hero's level restarted"
    expect_no_log "Analytics: Ticket_outcome Revive" "the video's revival spent a ticket"
    (($(grep -c "^Hero: the hero dies\.$" "$log") == 1)) || fail "not one death"
    ;;
GameRunner.TheLastTicketSpentOpensTheStoresTickets)
    # The console leaves the new save one ticket, and it takes the bridge's wood offer: a second
    # later the store opens at its tickets for the player out of them. The tickets card buys ten
    # on the local store stand-in, the store stays open until closed, and the hero collects the
    # offer's wood; the save keeps the ten tickets bought.
    run_game --data "$data" --build-configuration Development --start-time 2027-01-01T00:00:00Z \
        --seed 1 --script "$(dirname "$0")/testdata/store_tickets.json"
    expect_in_order 'Console: "Tickets": [Remove] is pressed.' ", Ticket 1." \
        "Resource offer: Level_Bridge_1_ResourceOffer is taken and drops 30 Wood." \
        "Screen: StoreScreen opens." \
        "Store: opened from not_enough at Bank (tickets); Bank: coins for \$1.99 (Money 500), gems for \$4.99 (Gold 50), tickets for \$0.99 (Ticket 10); Packs: wood for \$0.99 (Wood 200), builder for \$9.99 (Money 1500, Gold 100), offer1 for \$0.99 (Wood 200, Stone 50, Ticket 2); Special: skip_time for \$1.99 (SkipTimeTier1 3), skip_time_pack for \$6.99 (SkipTimeTier2 3, SkipTimeTier3 1)." \
        "Purchases journal: store_tickets bought 1 time(s), granting Ticket 10." \
        "Store: bought tickets for \$0.99: Ticket 10." \
        "Screen: StoreScreen closes." "Store: closed."
    (($(grep -c "^Screen: StoreScreen opens\.$" "$log") == 1)) || fail "the tickets store did not open once"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    tickets=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["_currencies"][1])' "$log")
    [[ $tickets == 10 ]] || fail "the save holds $tickets tickets; the store sold ten after the last was spent"
    ;;
GameRunner.TheStoresPacksSellTheResourceOfferItsTraderShowed)
    # The resource offer trader south-east of the spawn point shows the woodcutter's offer, so the
    # store's packs hold its card after their own. The last ticket takes the bridge's wood offer
    # and the store opens at its tickets; the packs' card of the woodcutter's offer opens the
    # offer's card as the store's own, the store stand-in answers paid, the rewards are given once
    # and journalled, and the card closes with the store, which counts it as bought there.
    run_game --data "$data" --build-configuration Development --start-time 2027-01-01T00:00:00Z \
        --seed 1 --script "$(dirname "$0")/testdata/store_packs_offer.json"
    expect_in_order "Screen: StoreScreen opens." \
        "Store: opened from not_enough at Bank (tickets); Bank: coins for \$1.99 (Money 500), gems for \$4.99 (Gold 50), tickets for \$0.99 (Ticket 10); Packs: wood for \$0.99 (Wood 200), builder for \$9.99 (Money 1500, Gold 100), offer1 for \$0.99 (Wood 200, Stone 50, Ticket 2); Special: skip_time for \$1.99 (SkipTimeTier1 3), skip_time_pack for \$6.99 (SkipTimeTier2 3, SkipTimeTier3 1)." \
        "Screen: ResourceOfferScreen opens." \
        "Resource offer card: offer1 labels: 50% off, 210% value, best price." \
        "Analytics: iap_offer_old iap_store_offer_pressed" \
        "Purchases journal: wood_offer bought 1 time(s), granting Wood 200, Stone 50, Ticket 2." \
        "Resource offer card: offer1 is bought and gives Wood:200, Stone:50, Ticket:2 with IAPStoreResourceOffer." \
        "Store: bought offer1 for \$0.99: Wood 200, Stone 50, Ticket 2." \
        "Analytics: iap_offer_old iap_store_offer_taken" "Screen: ResourceOfferScreen closes." \
        "Screen: StoreScreen closes." "Store: closed."
    (($(grep -c "Resource offer card: offer1 is bought" "$log") == 1)) || fail "the offer was not given once"
    expect_log "Script: 2 screens opened, every one closed."
    grep -qF '"Orders":[]' "$data/iap-orders.json" || fail "the paid order was not acknowledged"
    expect_saved_resource_offer_purchase 2
    ;;
GameRunner.ATicketRevivesTheHeroThatFellInTheArena)
    # The unarmed hero enters the hub's sand arena without glyphs and stands between its two
    # mummies until they bring it down: the arena is a raid, so the revival screen reports its
    # video and ticket as the raid's own and asks the raid's price of 20 gold. A ticket revives
    # the hero where it fell with its full health, the raid counts the revival, and neither the
    # arena nor the level restarts.
    run_game --data "$data" --seed 7 --script "$(dirname "$0")/testdata/revive_raid.json"
    expect_in_order "Level: Arena_Sand is loaded." "Fight: 'Mummy_1' strikes the hero." \
        "Hero: the hero dies." \
        "Revive: the revival screen opens for Raid: the video 'ad_rewarded_revive_raid' (ticket 'ReviveRaid', with the ticket button), the price 20 Gold, a 5 s countdown." \
        "Screen: RevivePlayerScreen closes." "Header: level 1, 0 / 40; Money 121, Ticket 29." \
        "Revive: the revival screen is gone." "Analytics: dungeon_revive Arena_Sand" \
        "Hero: the hero revives at (0.0, -2.4) with 110 health." "Analytics: Ticket_outcome ReviveRaid"
    # The death is reported with its killer's enemy type.
    expect_in_order "Fight: 'Mummy_1' strikes the hero." "Analytics: death Mummy" "Hero: the hero dies."
    expect_no_log "Hero: the level restarts" "the revived hero's arena restarted"
    expect_no_log "Analytics: Ticket_outcome Revive " "the raid's revival took the island's ticket placement"
    (($(grep -c "^Hero: the hero dies\.$" "$log") == 1)) || fail "not one death"
    ;;
GameRunner.TheHeroRaidOffersNoRevival)
    # The unarmed hero starts the hero raid at the hub's portal and stands between the arena's two
    # mummies until they bring it down: revivals are not allowed in hero raids, so no revival
    # screen opens, the raid fails and the hero is back at the hub's arrival.
    run_game --data "$data" --seed 7 --script "$(dirname "$0")/testdata/hero_raid_death.json"
    expect_in_order "Screen: HeroRaidStartScreen opens." "Screen: HeroRaidStartScreen closes." \
        "Level: Arena_Sand is loaded." "Fight: 'Mummy_1' strikes the hero." "Hero: the hero dies." \
        "Analytics: dungeon_failed Arena_Sand" "Travel: from Arena_Sand to Hub." \
        "Hero: the level restarts; the hero stands at (0.0, -5.0)."
    expect_no_log "Screen: RevivePlayerScreen opens." "the hero raid offered a revival"
    expect_no_log "Hero: the hero revives" "the hero raid revived the hero"
    ;;
GameRunner.TheHeroPaysItsRevivalWithTheHubsGold)
    # The hub's welcome-back sign gives 5 gold, doubled after an ad; back on the island the hero
    # dies in the shore's poison trap and the player pays the revival's price of 10 gold, so the
    # header shows the gold spent, the hero stands up where it fell with its full health, the level
    # never restarts and the thirty tickets are kept.
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z --seed 5 \
        --script "$(dirname "$0")/testdata/revive_gold.json"
    expect_in_order "Header: level 1, 0 / 40; Money 464, Ticket 30, Gold 10." \
        "Level: Level is loaded." "Hero: the hero dies." \
        "Revive: the revival screen opens for Dungeon: the video 'ad_rewarded_revive' (ticket 'Revive', with the ticket button), the price 10 Gold, a 5 s countdown." \
        "Screen: RevivePlayerScreen closes." "Header: level 1, 0 / 40; Money 464, Ticket 30, Gold 0." \
        "Revive: the revival screen is gone." "Hero: the hero revives at (23.8, -16.7) with 110 health." \
        "Analytics: trackHardOutcome 10 10 Revive"
    expect_no_log "Hero: the level restarts" "the revived hero's level restarted"
    expect_no_log "Analytics: Ticket_outcome" "the gold's revival took a ticket"
    ;;
GameRunner.ATicketRevivesTheHeroTheGrenadeThrowerFelled)
    # The armed hero stands in the arena's grenade dummy's reach until the blasts, 5 damage each,
    # bring it down; on the revival screen the player pays with a ticket, so the hero stands up
    # where it fell with its full health and the two wood it carried (the gate took three of the
    # five harvested), walks out of the reach, and the level never restarts.
    run_game --data "$data" --script "$(dirname "$0")/testdata/revive_grenade.json"
    expect_in_order "Fight: 'TrainingDummy' breaks." \
        "Script: goal 13 (walk: into the grenade dummy's reach) reached" \
        "Fight: 'GrenadeDummy' throws a grenade at the hero." \
        "Hero: the hero takes 5 damage; 0 of 110 health left." "Hero: the hero dies." \
        "Revive: the revival screen opens for Dungeon: the video 'ad_rewarded_revive' (ticket 'Revive', with the ticket button), the price 10 Gold, a 5 s countdown." \
        "Revive: the revival screen is gone." "Hero: the hero revives at (25.0, -26.1) with 110 health." \
        "Script: goal 16 (walk: out of the grenade dummy's reach) reached at" \
        "Analytics: Ticket_outcome Revive"
    grep -qE "^Script: goal 16 \(walk: out of the grenade dummy's reach\) reached at [0-9.]+ s; the hero stands at \([0-9.-]+, [0-9.-]+\), the bag holds Wood 2; " "$log" \
        || fail "the revived hero lost the wood it carried"
    expect_no_log "Hero: the level restarts" "the revived hero's level restarted"
    (($(grep -c "^Hero: the hero dies\.$" "$log") == 1)) || fail "not one death"
    # The grenade already in the air when the hero fell goes off; no new one is thrown at it.
    sed -n '/^Hero: the hero dies\.$/,/^Hero: the hero revives/p' "$log" >"$scratch/fallen"
    ! grep -qF "Fight: 'GrenadeDummy' throws a grenade at the hero." "$scratch/fallen" ||
        fail "the grenade dummy threw at the fallen hero"
    ;;
GameRunner.TheHeroGivesUpItsRevivalAndCannotPayItsPrice)
    # The hero dies in the shore's poison trap twice. The first time the player closes the revival
    # screen as soon as it takes input: it goes at once, long before its countdown would end, and
    # the level restarts. The second time the player presses the price of 10 gold without holding
    # any: the countdown pauses while the store opens at its coins; closed with nothing bought, the
    # countdown goes on, runs out, and the level restarts again; neither the gold nor the thirty
    # tickets were touched.
    run_game --data "$data" --seed 7 --script "$(dirname "$0")/testdata/revive_give_up.json"
    offer="Revive: the revival screen opens for Dungeon: the video 'ad_rewarded_revive' (ticket 'Revive', with the ticket button), the price 10 Gold, a 5 s countdown."
    expect_in_order "Hero: the hero dies." "$offer" "Script: goal 2 (wait: die; the revival screen opens and takes input) reached at 16.2 s" \
        "Screen: RevivePlayerScreen closes." "Script: goal 3 (press: give up) reached at 16.2 s" \
        "Revive: the revival screen is gone." "Hero: the level restarts; the hero stands at (0.0, -10.0)." \
        "Hero: the hero dies." "$offer" "Revive: the countdown pauses." \
        "Script: goal 7 (press: try to pay the gold the player does not hold: the store opens) reached" \
        "Store: opened from Revive at Bank (coins);" "Store: closed." \
        "Revive: the countdown resumes." \
        "Screen: RevivePlayerScreen closes." "Revive: the revival screen is gone." \
        "Hero: the level restarts; the hero stands at (0.0, -10.0)."
    (($(grep -c "^Hero: the level restarts" "$log") == 2)) || fail "not two restarts"
    expect_no_log "Hero: the hero revives" "a revival the player did not pay revived the hero"
    expect_no_log "Analytics: Ticket_outcome" "a revival the player did not pay took a ticket"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    currencies=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["_currencies"])' "$log")
    [[ $currencies == "[121, 30]" ]] || fail "the save holds the currencies $currencies; the revivals not taken should have left Money 121 and 30 tickets"
    ;;
GameRunner.TheBundleTraderWaitsForTheStore)
    # The gems trader stands only where the player can buy its bundle: the shipped catalogue holds
    # no gems bundle, so it stays hidden, and the hero who walks up gets no offer button.
    run_game --data "$data" --script "$(dirname "$0")/testdata/trader.json"
    expect_log "Trader: the bundle trader Level_GemsTrader is hidden at (0.0, -22.0)."
    expect_log "Trader: the hero walks up to Level_GemsTrader."
    expect_log "Trader: the hero walks away from Level_GemsTrader."
    expect_no_log "Level_GemsTrader stands" "the trader stood without a bundle to sell"
    expect_no_log "offer button floats" "a hidden trader showed its offer button"
    expect_log "Script: 0 screens opened, every one closed."
    ;;
GameRunner.TheDevelopmentBuildHasADeveloperConsole)
    # A development build starts with the console closed: its overlay shows the frame-rate meter
    # and the overlay button, its pages are the engine's log (counting what the start-up logged),
    # the game's General page (the general switches and read-outs, the outlines switch, the time
    # shift, the gameplay cheats, the haptic player and tuning), the services' page (date-time,
    # content delivery, proxy, offer wall, support, graphics, crash), each with its rows (the
    # offer wall, its vendor's service reachable, ready with its coins once the console is open,
    # its developer tools switched off), then the system information: the build's and the device's records, the advertising
    # identifier not supported headless. Ctrl+D opens it on the General page with the game's time
    # stopped; the music goes off there, and the clock takes the device's time a day on, which
    # the next opening (a three-finger tap) reads. A swipe goes on to the services' page, the
    # back button closes the console and the time runs again; a three-finger tap opens it where
    # it was and closes it. The save keeps the music off. The shipped configuration has no
    # console.
    play=(--seed 1 --script "$(dirname "$0")/testdata/dev_console.json")
    run_game --data "$data" --build-configuration Development --offer-wall "${play[@]}"
    expect_in_order "Console: closed, page 2 of 4." "Console: the game's time scale is 1." \
        "Console: frame rate 60.0, mean 60.0." \
        "Console: overlay button at (980, 220)." \
        "Console: log: " \
        'Console: window "General".' "Console:   UI: on." "Console:   Music: on." \
        "Console:   SFX: on." "Console:   [Log Current Actions]." \
        "Console:   Use Local Time: off." 'Console:   UTC Time: "".' \
        'Console:   Current Mission: "".' \
        'Console: window "SPI".' "Console:   Remove Object Strokes: off." \
        'Console: window "Time Magic".' 'Console:   "Use Local Time" off.' \
        'Console:   "Time Shift" field "0" "D" field "0" "Hr" field "0" "Min".' \
        'Console: window "Gameplay".' \
        'Console: window "Haptic Player".' \
        'Console:   Feedback Type: dropdown "LightImpact".' \
        'Console:   Feedback Period: field "0.1".' \
        'Console: window "Haptic".' 'Console:   "Force Global Delay" off.' \
        'Console: window "DateTime Service".' \
        'Console:   Device DateTime: "N/A".' \
        "Console:   [Sync]." \
        "Console:   Dev options: off." \
        'Console: window "Content Delivery".' \
        "Console:   Allow Internet Access: off." \
        "Console:   Force Fail Downloading: off." \
        "Console:   [Cancel All Downloading Tasks]." \
        'Console:   Cache Valid: "' \
        'Console: window "Proxy".' \
        'Console:   text area "".' \
        "Console:   [Update]." \
        'Console: window "Tapjoy Service".' \
        'Console:   Status: "N/A".' \
        'Console: window "Support".' \
        'Console:   field "".' \
        "Console:   [Send]." \
        'Console: window "Graphics".' 'Console:   Anti Aliasing: dropdown "Disabled".' \
        'Console:   Shadows: dropdown "Hard and Soft Shadows".' \
        'Console:   V Sync: dropdown "Every VBlank".' \
        'Console:   Resolutions: dropdown "<none>".' \
        'Console:   Target Frame Rate: dropdown "60Hz".' \
        'Console: window "Crash".' "Console:   [Crash now]." \
        'Console: window "System Info".' \
        'Console:   "Project" [Copy].' \
        'Console:   Version: "' \
        'Console:   App id: "com.example.island".' \
        'Console:   QuillKit version: "' \
        'Console:   "Device" [Copy].' \
        'Console:   IDFV: "n/a".' \
        'Console:   "CPU" [Copy].' \
        'Console:   Cores: "' \
        'Console:   "GPU" [Copy].' \
        'Console:   Shader level: "0.0".' \
        'Console:   "Misc" [Copy].' \
        'Console:   IDFA: "Not supported" [Copy] (greyed).' \
        "Console:   [Copy All]." \
        "Console: open, page 2 of 4." "Console: the game's time scale is 0." \
        "Console: frame rate 60.0, mean 60.0." \
        'Console:   UTC Time: "12/30/2026 10:00:0' \
        'Console:   Current Mission: "Level_001_Level_Harvest_Wood".' \
        'Console:   Feedback Type: dropdown "LightImpact".' \
        'Console: window "Tapjoy Service".' "Console:   Enabled: on." \
        'Console:   Status: "Ready".' 'Console:   Managed Currency Balance: "0 Coins".' \
        "Console:   Dev options: off." \
        'Console: "Music" reads off.' 'Console: "Use Local Time" reads on.' \
        'Console: "Time Shift" reads field "1".' \
        "Console: closed, page 2 of 4." "Console: the game's time scale is 1." \
        "Console: open, page 2 of 4." "Console: the game's time scale is 0." \
        "Console:   Music: off." 'Console:   UTC Time: "12/31/2026 10:00:0' \
        'Console:   "Time Shift" field "1" "D" field "0" "Hr" field "0" "Min".' \
        "Console: the pages are swiped left." "Console: open, page 3 of 4." \
        "Console: closed, page 3 of 4." "Console: the game's time scale is 1." \
        "Console: open, page 3 of 4." \
        "Console: closed, page 3 of 4."
    # Open, the date-time window shows the device's time and the service's, unsynchronized.
    grep -qE '^Console:   Service DateTime: "[0-9/]+ [0-9:]+ <color=red>✖</color>"\.$' "$log" \
        || fail "the open console did not show the service's time"
    grep -qE "^Console: log: [0-9]+ errors, [0-9]+ warnings, [1-9][0-9]* info\.$" "$log" \
        || fail "the log page counted nothing of the start-up"
    expect_no_log "[Dev Console]: failed to build window" "a window failed to build"
    expect_no_log "Touchscreen is not supported." "the runner's touchscreen was not found"
    expect_no_log "Not implemented." "the hot key was not found"
    expect_no_log "was not reached" "a console goal failed"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"MuteMusic": true,'
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/dev_console_look.json"
    expect_log "Console: the game has no developer console."
    expect_no_log "Console: closed" "the shipped configuration built a console"
    ;;
GameRunner.APickInTheConsolesDropdownSelectsTheItem)
    # The player opens the console by its key and taps the haptic player's feedback dropdown: the
    # list shows every kind of feedback, scrolled to the light impact it starts on, and a tap on
    # "Success" selects it.
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/dev_console_pick.json"
    expect_in_order "Console: the list shows 11 options: None, SoftLightImpact, LightImpact, " \
        "Console: its bar stands at 4." \
        'Console: "Feedback Type" reads dropdown "Success".' \
        "Console: open, page 2 of 4." \
        'Console: window "Haptic Player".' \
        'Console:   Feedback Type: dropdown "Success".'
    expect_no_log "was not reached" "a console goal failed"
    ;;
GameRunner.TheConsolesHapticPlayerPulsesTheDevice)
    # The player opens the console and has the haptic player repeat a heavy impact every quarter
    # of a second for a second: the device pulses four times on real time while the open console
    # holds the game's time, each pulse the heavy impact's vibration.
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/dev_console_haptic.json"
    heavy="Haptic: ImpactHeavy pulse, 35 ms at amplitude 200."
    expect_in_order 'Console: "Feedback Type" reads dropdown "HeavyImpact".' \
        'Console: "Feedback Period" reads field "0.25".' \
        'Console: "Haptic Player": [Play] is pressed.' "$heavy" \
        "Script: goal 7 (wait: the sequence plays out) begins" "$heavy" "$heavy" "$heavy" \
        "Script: goal 7 (wait: the sequence plays out) reached"
    (($(grep -cxF "$heavy" "$log") == 4)) || fail "the sequence did not pulse four times"
    expect_no_log "was not reached" "a console goal failed"
    ;;
GameRunner.TheConsolesGlobalDelayHoldsEveryPulseBack)
    # In the console's Haptic window the player drags the delay to 0.3 s and forces it on every
    # feedback record: the axe's blows on the grove's tree sound at once, as the tree breaks, and
    # their pulses come 0.3 s later, after it. The delay alone leaves the pulses with their sounds.
    run_game --data "$data" --build-configuration Development --seed 1 --feedback \
        --script "$(dirname "$0")/testdata/dev_console_feedback_delay.json"
    light="Haptic: ImpactLight pulse, 10 ms at amplitude 40."
    expect_in_order 'Console: "Delay" reads slider 0.3.' 'Console: "Force Global Delay" reads on.' \
        "Feedback: WoodHit1 (None)" "Feedback: WoodHit1 (None)" "Feedback: WoodHit1 (None)" \
        "Script: goal 6 (break: fell the grove's first tree) reached" "$light" "$light" "$light"
    sed -n '/^Script: goal 6 .* begins/,/^Script: goal 6 .* reached/p' "$log" >"$scratch/blows"
    ! grep -q "^Haptic: " "$scratch/blows" || fail "a blow pulsed with its sound"
    rm -rf "$data"
    python3 -c 'import json, sys
script = json.load(open(sys.argv[1]))
script["goals"] = [goal for goal in script["goals"] if goal.get("row") != "Force Global Delay"]
json.dump(script, sys.stdout)' "$(dirname "$0")/testdata/dev_console_feedback_delay.json" \
        >"$scratch/delay_only.json"
    run_game --data "$data" --build-configuration Development --seed 1 --feedback \
        --script "$scratch/delay_only.json"
    expect_in_order "Feedback: WoodHit1 (None)" "$light" "Feedback: WoodHit1 (None)" "$light" \
        "Script: goal 5 (break: fell the grove's first tree) reached"
    ;;
GameRunner.TheHerosLevelSetTwoUpShowsOneLevelUpScreenAndAFallShowsNone)
    # In the development build the console sets the hero from level 1 to 3: one level-up screen
    # shows, for level 3 with its own rewards, and a tap closes it. Set back to level 1, the hero
    # falls a level and two, and nothing celebrates it; the save keeps level 1's experience.
    run_game --data "$data" --build-configuration Development --seed 1 \
        --start-time 2027-01-01T00:00:00Z --script "$(dirname "$0")/testdata/hero_level_fall.json"
    expect_in_order 'Console: "Player Level" reads field "3".' \
        'Console: "Player Level": [Apply] is pressed.' "Screen: LevelUpScreen opens." \
        "Level up: level 3; health_bonus_key 120 -> 130, attack_power_bonus_key 2 -> 3; rewards Gold 5," \
        "Screen: LevelUpScreen closes." 'Console: "Player Level" reads field "1".' \
        'Console: "Player Level": [Apply] is pressed.' \
        "Script: goal 12 (wait: nothing celebrates the fall) reached"
    (($(grep -c "^Screen: LevelUpScreen opens\.$" "$log") == 1)) ||
        fail "the level-up screen did not show exactly once"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_playerXp": 0,'
    ;;
GameRunner.TheHubsSignpostSiteShowsTheWayToTheHomeIslandsWood)
    # The hub's signpost site west of the spawn asks for 10 Wood, which grows on the home island
    # only: its search button's where-to-get screen has one way, the gate back home, and takes it
    # at once, without a choice and without a record; the camera flies to the gate and back.
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z --analytics \
        --script "$(dirname "$0")/testdata/hub_level_portal.json"
    expect_in_order "Level: Hub is loaded." "Building site: 'Hub_Signpost' waits for 10 resources." \
        "World button: SearchResourceButton over Hub_Signpost_Canvas shows." \
        "Screen: ResourcesHintScreen opens." "Hint screen: Wood x10; cards: LevelPortal." \
        "Screen: ResourcesHintScreen closes." "Camera: a focus flies to a point of interest." \
        "Camera: the focus is over." "Script: 1 screens opened, every one closed."
    expect_no_log "Analytics: hint_screen" "the one way home was recorded as a choice"
    ;;
GameRunner.TheHubsSignpostOffersItsWoodForGoldBesideTheGateHome)
    # Once the storehouse stands (the settler's quest run), the where-to-get screen of the hub's
    # signpost offers the missing wood for gold beside the gate home: with 3 of the 10 Wood in the
    # bag (the rest sold at the market) the buy card asks 2 Gold for 7 Wood. The gate's card is
    # a choice now, recorded with no price, and the camera flies to the gate.
    run_game --data "$data" --seed 3 --start-time 2027-01-01T00:00:00Z \
        --script "$(dirname "$0")/testdata/quests.json"
    run_game --data "$data" --analytics --script "$(dirname "$0")/testdata/hub_level_portal_card.json"
    expect_in_order "Market: closed; Money " "Level: Hub is loaded." \
        "World button: SearchResourceButton over Hub_Signpost_Canvas shows." \
        "Screen: ResourcesHintScreen opens." "Hint screen: Wood x7, buy for 2 Gold; cards: LevelPortal." \
        'Analytics: hint_screen {"resource":"Wood","price":2}' \
        "Script: goal 11 (press: the home island's card) begins" \
        'Analytics: hint_screen_click {"resource":"Wood","amount":7,"source":"levelportal","price":0}' \
        "Screen: ResourcesHintScreen closes." "Camera: a focus flies to a point of interest." \
        "Camera: the focus is over." "Script: 3 screens opened, every one closed."
    grep -q "^Script: goal 13 (closed) reached .*the bag holds Wood 3," "$log" \
        || fail "the gate's card took or gave wood"
    ;;
GameRunner.TheConsolesGameplayCheatsChangeTheSave)
    # In the development build the player opens the console and uses the Gameplay window on the
    # island's save: every equipment as an epic of level 5 (the auto-equipped cap and vest stay
    # when the unequipped go), the three swords again by their kind, every backpack, outfit
    # (reported as bought) and building skin (none put on), the crystal mines' upgrade unlocked
    # (its button reads "Set level" at the next opening), ten drills and three blue pipes, every
    # quest and the island's missions completed, the island at level 3 and the hero at
    # level 2 (its level-up screen shows once, its ad, then a tap closes it); "Unlock All Content"
    # adds a common item of each and equips the default weapon, without a reload or a close.
    # "Load" of the hub from the debug levels travels there and closes the console; in the hub a
    # faster hero speed goes in with "Apply All and Restart", which reloads the hub where it is
    # and keeps the speed for the run. The save keeps all of it.
    run_game --data "$data" --build-configuration Development --seed 1 --analytics \
        --script "$(dirname "$0")/testdata/dev_console_gameplay.json"
    expect_in_order 'Console: "Inventory" reads dropdown "Epic".' \
        'Console: "Inventory" reads field "5".' \
        'Console: "Inventory": [Unlock All] is pressed.' \
        'analytics: trackItem wooden_sword_new 0 1 {"placement":"devconsole"' \
        "Equipment: the hero collects 'wooden_sword_new' (devconsole); the inventory holds 1 items." \
        "Equipment: the hero collects 'bark_vest' (devconsole); the inventory holds 5 items." \
        'Console: "Inventory": [Remove Unequiped] is pressed.' \
        'analytics: trackItemLoss wooden_sword_new 0 1 {"placement":"devconsole"' \
        'analytics: trackItemLoss steel_sword_new 0 1 {"placement":"devconsole"' \
        'Console: "Inventory": [Unlock All Of Type] is pressed.' \
        "Equipment: the hero collects 'wooden_sword_new' (devconsole); the inventory holds 3 items." \
        "Equipment: the hero collects 'steel_sword_new' (devconsole); the inventory holds 4 items." \
        "Equipment: the hero collects 'frost_sword' (devconsole); the inventory holds 5 items." \
        'Console: "Backpacks": [Unlock All] is pressed.' \
        'Console: "Outfit": [Unlock All] is pressed.' \
        'Analytics: skin_purchase {"character":"Hero","type":"outfit","id":"hero_tunic_green"}' \
        'Analytics: skin_purchase {"character":"Princess","type":"hair","id":"princess_hair_bun"}' \
        'Console: "Building skins": [Unlock All] is pressed.' \
        'Console: "Upgrades" reads dropdown "CrystalMines".' \
        'Console:   dropdown "CrystalMines" field "0" (greyed) [Unlock].' \
        'Console: "Upgrades": [Unlock] is pressed.' "Upgrade: CrystalMines reaches level 1." \
        'Console: "Mine Mini Game": [Add] is pressed.' \
        'Console: "Construction Settings": [Add] is pressed.' \
        'Console: "Quest": [Complete All] is pressed.' \
        'Console: "Mission": [Complete All] is pressed.' \
        "Analytics: trackTutorialStep tutorial_quests Level_Blueprint_Smokehouse" \
        'Console: "Common Level" reads field "3".' 'Console: "Common Level": [Apply] is pressed.' \
        'Console: "Player Level" reads field "2".' 'Console: "Player Level": [Apply] is pressed.' \
        'Console: "Gameplay": [Unlock All Content] is pressed.' \
        "Equipment: the hero collects 'bark_vest' (devconsole); the inventory holds 10 items." \
        "Level: the island level is 3." "Screen: LevelUpScreen opens." \
        "Screen: LevelUpScreen closes." "Console: open, page 2 of 4." \
        'Console:   Common Level: field "3" [Apply].' 'Console:   Player Level: field "2" [Apply].' \
        'Console:   dropdown "Level" [Load].' \
        'Console:   dropdown "CrystalMines" field "1" [Set level].' \
        'Console: "Level" reads dropdown "Hub".' \
        'Console: "Level": [Load] is pressed.' "Analytics: island_in Hub" \
        "Travel: from Level to Hub." "Level: Hub is loaded." "Console: closed, page 2 of 4." \
        'Console:   Player Speed: field "5".' 'Console: "Player Speed" reads field "7".' \
        'Console: "Gameplay": [Apply All and Restart] is pressed.' "Level: Hub is loaded." \
        "Console: open, page 2 of 4." 'Console:   Player Speed: field "7".'
    (($(grep -c "^Travel: from" "$log") == 1)) || fail "the hub's own reload travelled"
    (($(grep -c "^Screen: LevelUpScreen opens\.$" "$log") == 1)) \
        || fail "the level-up screen did not show exactly once"
    (($(grep -c "^Level: Level is loaded\.$" "$log") == 1)) || fail "a cheat reloaded the level"
    expect_log 'Analytics: resource_movement {"movement":"income","resource":"MineMiniGameToolDrill","amount":10,"amount_total":0,"source":"cheat_panel"'
    expect_log 'Analytics: resource_movement {"movement":"income","resource":"PipeBlue","amount":3,"amount_total":0,"source":"cheat_panel"'
    expect_log 'Console:   Ability Attack: dropdown "None".'
    expect_log 'Console:   Pet: dropdown "None" [Apply].'
    expect_no_log "trackItemLoss leaf_cap" "an equipped item was removed"
    expect_no_log "was not reached" "a console goal failed"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_in_order '"MineMiniGameToolDrill": 10,' '"PipeBlue": 3' '"CrystalMines": {' \
        '"_levelIndex": 0' '"CompletedMissionsCount": 16,'
    for item in leaf_cap bark_vest wooden_sword_new steel_sword_new; do
        expect_in_order '"_inventory": [' "\"_id\": \"$item\"," '"_rarity": 3,' '"_level": 5,'
    done
    expect_in_order '"_completedQuests": [' '"Level_Quest_Wood",' '"Level_Quest_Stone",' \
        '"Level_Quest_Iron"' '"_completedSequences": [' '"level_settler"'
    expect_in_order '"_equipment": {' '"Weapon": {'
    expect_in_order '"_backpacksInventory": [' '"pouch",' '"sack",' '"satchel",' '"basket",' \
        '"lantern_pack"'
    expect_in_order '"HealingFountain": {' '"_purchasedSkins": [' '"HealingFountain_Marble",' \
        '"HealingFountain_Gold"' '"SelectedSkin": ""'
    ;;
GameRunner.TheConsolesCrashButtonEndsTheGame)
    # In a development build the console's "Crash now", on the services' page, logs the forced
    # crash and ends the game at once by an abort: the script's next goal never begins.
    mkdir -p "$data"
    status=0
    (
        ulimit -c 0
        exec "$game" --data "$data" --build-configuration Development --seed 1 \
            --start-time 2026-12-30T10:00:00Z --ntp-server off \
            --script "$(dirname "$0")/testdata/dev_console_crash.json" >"$log" 2>&1
    ) 2>/dev/null || status=$?
    ((status == 134)) || fail "the game did not end by its abort (exit $status)"
    expect_in_order "Console: the pages are swiped left." 'Console: "Crash": [Crash now] is pressed.' \
        "Manual-caused crash"
    expect_no_log "Script: goal 6" "the game went on after the crash"
    ;;
GameRunner.TheConsolesResourcesWindowChangesThePurse)
    # In the development build the player opens the console on its General page, whose first
    # window is the resources purse: the four currency rows with their amounts, the resource list
    # (neither None nor Money, by name) and the storage's buttons. 500 typed into the money row
    # and "Add" go into the save's currencies with the console's placement, and the HUD header's
    # money counter shows the new amount once the console is closed. Wood picked in the list and
    # "Drop on the ground" lays ten wood beside the hero, who walks over and picks them up; the
    # next opening on the same level keeps the choice. The save keeps the money.
    run_game --data "$data" --build-configuration Development --seed 1 --analytics \
        --script "$(dirname "$0")/testdata/dev_console_resources.json"
    expect_in_order "Header: level 1, 0 / 40; Money 168, Ticket 30." \
        "Console: open, page 2 of 4." 'Console: window "Resources".' \
        'Console:   Money: field "100000" [Remove] [Add].' \
        'Console:   Gems: field "250" [Remove] [Add].' \
        'Console:   Scrolls: field "100" [Remove] [Add].' \
        'Console:   Tickets: field "50" [Remove] [Add].' \
        "Console:   Show used only at this level: off." \
        'Console:   [↻] dropdown "AlienFruit" field "10" [Remove] [Add].' \
        "Console:   [Drop on the ground]." "Console:   Resource Receivers DEV MODE: off." \
        "Console:   [Remove Resources (set to 0)] [Forget all Resources]." \
        "Console:   [Give 1 of each resource]." "Console:   [Get All Monument Fossils]." \
        "Console:   [Reset Fossil Utilization Timeout]." 'Console: window "Gameplay".' \
        'Console: "Money" reads field "500".' 'Console: "Money": [Add] is pressed.' \
        'Console: the list shows 495 options: AlienFruit, Alpaca, AlpacaWool, ' \
        'Console: "Resources" reads dropdown "Wood".' \
        'Console: "Resources": [Drop on the ground] is pressed.' \
        "Header: level 1, 0 / 40; Money 668, Ticket 30." "HUD: the island counters: Wood 2." \
        "Console: open, page 2 of 4." 'Console:   [↻] dropdown "Wood" field "10" [Remove] [Add].'
    # Without a game server the client window takes no input, nor do the offers inbox and the
    # user tiers, which need its services; the clan window shows no clan, the mail window (the
    # game's own letters) takes input.
    expect_in_order 'Console: window "Nakama Client" (greyed).' 'Console:   Connection: "N/A".' \
        'Console:   User ID: "N/A" [Copy].' 'Console: window "Clan".' 'Console:   "No Clan".' \
        'Console: window "Remote Offers" (greyed).' 'Console: window "Mail".' \
        'Console: window "User Segregation Service" (greyed).'
    expect_log "Analytics: trackSoftIncome 500 168 dev_console"
    expect_log 'Analytics: resource_movement {"movement":"income","resource":"Wood","amount":10,"amount_total":0,"source":"dev_console"'
    expect_log "Script summary: 'PlayerStorage' holds Wood 10."
    expect_no_log ", None, " "the resource list offered None"
    expect_no_log ", Money, " "the resource list offered Money"
    expect_no_log "was not reached" "a console goal failed"
    expect_saved_money 668
    ;;
GameRunner.TheConsolesResourcesWindowKeepsToTheLevelsResources)
    # The console's "Add" on the money row gives its 100000, and "Remove" takes them back: the
    # HUD header counts up and down again, each change with the console's placement. "Show used
    # only at this level" narrows the resource list to the island's counters, still by name;
    # "Give 1 of each resource" tops every resource but None up to one (the money is left alone,
    # the gems and scrolls come to one), and the glyph, the bag's news and the mystery map's part
    # that come with them are closed. The switch is kept for the next start, whose first opening
    # lists the island's resources again, the first of them by name chosen.
    run_game --data "$data" --build-configuration Development --seed 1 --analytics \
        --script "$(dirname "$0")/testdata/dev_console_resources_level.json"
    expect_in_order "Header: level 1, 0 / 40; Money 168, Ticket 30." \
        'Console: "Money": [Add] is pressed.' "Header: level 1, 0 / 40; Money 100.1K, Ticket 30." \
        'Console: "Money": [Remove] is pressed.' \
        'Console: "Show used only at this level" reads on.' \
        "Console: the list shows 4 options: Diamond, Stone, Wood, WoodenPlank." \
        'Console: "Resources" reads dropdown "Wood".' \
        'Console: "Resources": [Give 1 of each resource] is pressed.' \
        "Console:   Show used only at this level: on." \
        'Console:   [↻] dropdown "Wood" field "10" [Remove] [Add].' \
        "Header: level 1, 0 / 40; Money 168, Ticket 30, Scroll 1, Gold 1." \
        "Screen: GlyphScreen closes." "Screen: BackpackResourcesScreen closes." \
        "Screen: MysteryMapInfoScreen closes."
    expect_in_order "Analytics: trackSoftIncome 100000 168 dev_console" \
        "Analytics: trackSoftOutcome 100000 100168 dev_console"
    expect_log "Script summary: 'PlayerStorage' holds Wood 1, Stone 1, "
    expect_no_log "None 1" "the storage was given None"
    expect_no_log "was not reached" "a console goal failed"
    python3 - "$data/prefs.json" <<'PY' || fail "the preferences do not keep the switch"
import json, sys
prefs = json.load(open(sys.argv[1]))
assert prefs["bw_dev_showResOnLevel"] == 1, prefs
PY
    "$save_dump" "$data/gamesave.json" >"$scratch/dump" || fail "save-dump failed"
    python3 - "$scratch/dump" <<'PY' || fail "the save does not keep the money"
import json, sys
save = json.load(open(sys.argv[1]))
assert save["_currencies"][0] == 168, save["_currencies"]
PY
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/dev_console_look.json"
    expect_in_order 'Console: window "Resources".' "Console:   Show used only at this level: on." \
        'Console:   [↻] dropdown "Diamond" field "10" [Remove] [Add].'
    ;;
GameRunner.TheConsolesLiveEventsWindowReschedulesAnEvent)
    # On the server's 30 December no live event runs; the device's clock is a minute behind the
    # server's. Once the hero walks and the island runs, the console's live events window shows
    # its tools with the override's defaults. "Debug" on, the spring event picked, 10 s to its
    # start and 120 s of length, "Modify Event" reschedules it from the device's clock: by the
    # server's it has begun, so the spring event starts at once, ends two minutes after its new
    # start and its decor stands on the island. The next opening shows the override as it was
    # left, and 50 pass points go to the running event's pass.
    start_time_server
    echo 1798624800 >"$scratch/time"
    run_game --data "$data" --build-configuration Development --seed 1 "${time_server[@]}" \
        --start-time 2026-12-30T09:59:00Z \
        --script "$(dirname "$0")/testdata/dev_console_events.json"
    expect_in_order "live events: none current, no update scheduled" \
        'Console: window "Game Events".' \
        'Console:   Event Pass Points: field "0" [Add].' "Console:   [Reset Per Day Event Data]." \
        "Console:   [Remove All Events Data]." "Console:   Debug: off." \
        'Console:   Events: dropdown "spring_fair".' \
        'Console:   Time to start event (s): field "30".' \
        'Console:   Event duration (s): field "600".' "Console:   [Modify Event]." \
        'Console: "Debug" reads on.' \
        "Console: the list shows 9 options: spring_fair, spring_drops, may_quarry, summer_cup, " \
        'Console: "Events" reads dropdown "spring_drops".' \
        'Console: "Time to start event (s)" reads field "10".' \
        'Console: "Event duration (s)" reads field "120".' \
        'Console: "Game Events": [Modify Event] is pressed.' \
        'Analytics: event_start {"time":"12/30/2026 10:00:' \
        "live event spring_drops: current, ends 2026-12-30T10:01:" \
        "Event object SpringDropsEggBasket (spring_drops): shown" \
        "Console:   Debug: on." 'Console:   Events: dropdown "spring_drops".' \
        'Console:   Time to start event (s): field "10".' \
        'Console:   Event duration (s): field "120".' \
        'Console: "Event Pass Points": [Add] is pressed.' "live event spring_drops: pass points 50"
    ;;
GameRunner.TheConsolesFarmPassWindowCompletesAMissionAndEndsTheDay)
    # After the run that starts the farm pass, the console's farm pass window shows the season's
    # start and lists the day's missions. "Complete mission" completes the first one at once;
    # "Next day" ends the pass day early: the season's start moves a day back, the next day's
    # missions are drawn and the finished mission's points claimed once the time server has
    # answered; the next opening lists the new day with the earlier start.
    start_pass_seasons
    time_after_last_run 600
    run_game --data "$data" --away 10m --build-configuration Development "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/dev_console_farm_pass.json"
    expect_in_order "Farm pass: mission 'collect_any' (CollectResources, basic) 20/30." \
        'Console: window "Farm Pass".' \
        'Console:   "Changing day or pass will lead to force close of farm pass screen".' \
        "Console:   [Next day]." "Console:   [Next pass]." 'Console:   "Pass missions".' \
        'Console:   dropdown "collect_any".' "Console:   [Complete mission]." \
        "Console:   slider 0." "Console:   [Add Progress]." 'Console:   "Debug info".' \
        'Console:   "Start time: Friday, 01 January 2027".' \
        'Console: "Pass missions": [Complete mission] is pressed.' \
        "Analytics: fp_season_mission_done farm_pass_1" \
        'Console: "Farm Pass": [Next day] is pressed.' \
        "Farm pass: day 2 of 'farm_pass_1', 5 missions." \
        "Analytics: fp_season_mission_claim_reward farm_pass_1" "Farm pass: the season holds 40 points." \
        'Console: window "Farm Pass".' 'Console:   dropdown "spend_wood".' \
        'Console:   "Start time: Thursday, 31 December 2026".'
    ;;
GameRunner.TheConsolesNextDayClosesTheOpenFarmPassScreenFirst)
    # The farm pass's screen opens as the player comes back to the island after the run that
    # started the pass, and the console opens over it. "Next day" closes the open screen before
    # it ends the pass day, as the window's warning says; the next day's missions are drawn after
    # that, and the screen does not open again.
    start_pass_seasons
    time_after_last_run 600
    run_game --data "$data" --away 10m --seed 1 --build-configuration Development "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/dev_console_farm_pass_open.json"
    expect_in_order "Screen: FarmPassScreen opens." 'Console: "Farm Pass": [Next day] is pressed.' \
        "Screen: FarmPassScreen closes." "Farm pass: day 2 of 'farm_pass_1', 5 missions." \
        "Farm pass: mission 'collect_coins' (CollectCoins, basic) 0/100." \
        "Script: goal 7 (closed) reached"
    (($(grep -c "^Screen: FarmPassScreen opens" "$log") == 1)) || fail "the pass screen opened again"
    ;;
GameRunner.TheConsolesRaidCalculatorPlaysDungeonsIntoTheSave)
    # The raid calculator on the console's General page: without dungeons the save's arena level
    # index and hero XP go back unchanged and nothing is granted; three dungeons with two common
    # glyphs each play from arena level 0 (their rooms drawn by the index), and their chests'
    # spheres, every rune and the dust as orb shards go into the player's storage as
    # "raid_calculator", the index moved on to 3 and the kills' XP added (rooms 110, three bosses
    # 270): the hero passes levels 2 and 3, whose rewards the calculator grants too, and reaches
    # level 4, whose one level-up screen (the three rises came at once) opens once the console
    # closes and goes at a tap, which drops its reward.
    run_game --data "$data" --build-configuration Development --seed 1 --analytics \
        --script "$(dirname "$0")/testdata/dev_console_raid.json"
    expect_in_order 'Console: "Raid Calculator": [Recalculate] is pressed.' \
        'reached at 1.0 s; the hero stands at (0.0, -10.0), the bag holds nothing; level 1.' \
        'Console: "Iterations" reads field "3".' \
        'Console: "Raid Calculator": [Recalculate] is pressed.' \
        'the bag holds OrbUncommon 3, RuneArmor 2, RuneShield 2,' \
        'Console: window "Raid Calculator".' 'Console:   Iterations: field "3".' \
        'Console:   Common Glyphs Count: field "2".' 'Console:   Special Glyphs Count: field "0".' \
        'Console:   [Recalculate].' \
        'Analytics: resource_movement {"movement":"income","resource":"OrbUncommon","amount":3,"amount_total":0,"source":"raid_calculator"' \
        'Analytics: resource_movement {"movement":"income","resource":"OrbsShards","amount":21,"amount_total":0,"source":"raid_calculator"'
    # Its six runes come in four kinds, so they show as one counter and only the gold as a card.
    expect_in_order "Screen: LevelUpScreen opens." "Level up: level 4;" \
        'Level up: the runes show as one counter, "x6"; cards Gold 5.' "Screen: LevelUpScreen closes."
    (($(grep -c "^Screen: LevelUpScreen opens" "$log") == 1)) ||
        fail "the three levels risen at once showed more than one level-up screen"
    grep -qE "^Analytics: trackHardIncome 5 [0-9]+ lever_up_reward$" "$log" ||
        fail "the tap did not drop the level's reward"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_arenaLevelIndex": 3,'
    expect_log '"_playerXp": 380,'
    ;;
GameRunner.TheConsolesSavesWindowLoadsATestSaveForTheNextStart)
    # On the console's second page the "Saves" window offers the build's test saves, the
    # collection "Main" chosen and no save yet. "Simulate reloading cloud save" closes the console
    # and takes the game down and up again under the loading splash, on the save it wrote and read
    # back. "Copy current save" puts the save's JSON text on the clipboard and writes it beside
    # the live save, which stays readable. The save on island level 3, confirmed, replaces
    # the player's save (cloud saving off: its service is not there) and the game quits at once;
    # the file holds the test save, not activated for the cloud and marked as changed by hand, and
    # the next start plays it.
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/dev_console_saves.json"
    expect_in_order 'Console: window "Saves".' 'Console:   "WARNING!' \
        'Console:   selection "Main" selection "<none>" [Load] (greyed).' \
        'Console:   selection "<none>" [Load] (greyed).' \
        'Console:   [Delete current save] [Copy current save].' \
        'Console:   [Simulate reloading cloud save].'
    expect_in_order 'Console: "Saves": [Simulate reloading cloud save] is pressed.' \
        'Splash: shown, style Default, pattern PatternNormal.' 'Scenes: Main.' 'Scenes: Main, Level.' \
        'Splash: hidden.' 'Console: "Saves": [Copy current save] is pressed.' \
        "[Save Export] Save written to: $data/Export/gamesave.json" \
        'Clipboard: holds ' \
        'Console: the pop-up lists fresh_start, island_level_3.' \
        'Console: "Saves" reads selection "island_level_3".' 'Console: "Saves": [Load] is pressed.' \
        "Console:   \"Load save 'island_level_3'?\"." 'Console:   [Yes] [No].' \
        'Console: "Saves": [Yes] is pressed.' '[Dev Console]: CloudSaveService is not available' \
        'Script: the game quits after goal 14.'
    expect_no_log 'Script: goal 15' "the script went on after the game quit"
    grep -qF '"_xp":0,' "$data/Export/gamesave.json" || fail "the export is not the played save"
    expect_log "Clipboard: holds $(wc -c <"$data/Export/gamesave.json") bytes: \"{\"MuteMusic\":false,"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_isCloudSaveActivated": false,'
    expect_log '"IsCloudSaveFirstSyncRequired": false,'
    expect_log '"IsCloudSaveChangedManually": true,'
    expect_log '"_xp": 100,'
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/dev_console_look.json"
    expect_log 'Script summary: the hero stands at (0.0, -10.0), the bag holds nothing; level 3.'
    # "Delete current save" is asked too: "No" keeps the save, "Yes" deletes it and quits.
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/dev_console_saves_delete.json"
    expect_in_order 'Console: "Saves": [Delete current save] is pressed.' \
        'Console: "Saves": [No] is pressed.' 'Console: "Saves": [Delete current save] is pressed.' \
        'Console: "Saves": [Yes] is pressed.' 'Script: the game quits after goal 6.'
    [[ ! -e $data/gamesave.json ]] || fail "the deleted save is still there"
    ;;
GameRunner.TheHomeBarsLevelUpDropsAHomeProductChest)
    # With the default room tidied and, in the development build, every part of the home bought
    # from the console's home window, the hero places six of them in the home editor: their home
    # XP carries the home bar past its first level, and a home-product chest drops beside the
    # hero on the room's floor. The hero walks to it and takes it: it opens into a pack with the
    # part still in the shop, the vase, which the hero picks up; the vase is bought and waits in
    # the editor as new.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/home_rooms.json"
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/home_level_up.json"
    expect_in_order 'Console: "HomeDesign": [Unlock] is pressed.' "Travel: from Level to Home." \
        "Screen: HomeScreen opens." "HUD: the home bar shows level 1, 10 / 50, its chest shown." \
        "HUD: the home bar shows level 1, 40 / 50, its chest shown." "Screen: HomeScreen closes." \
        "HUD: the home bar shows level 2, 50 / 130, its chest shown." \
        "Home: a home-product chest lies at (8, 5)." \
        "Script: goal 48 (walk: to the dropped chest) begins" \
        "Home: the home-product chest is picked up." "Home: a pack with 'Clay_Vase' lies at (8, 6)." \
        "Home: the pack with 'Clay_Vase' is picked up."
    (($(grep -c "^Home: a home-product chest lies at" "$log") == 1)) || fail "more than one chest dropped"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_homeXp": 50,'
    grep -A10 '"_purchasedHomeProducts": \[' "$log" | has_line '"Clay_Vase"' ||
        fail "the vase from the chest is not bought"
    grep -A8 '"_newPurchasedHomeProducts": {' "$log" | tr -d ' \n' | has_line '"Clay_Vase"\]' ||
        fail "the vase from the chest is not new in the editor"
    ;;
GameRunner.TheChestsVaseStandsTurnedOnTheTable)
    # After the home's level-up chest gave the vase, the editor takes the bed out of the room's
    # middle with its button, brings the vase in there and drags it over the table, where it
    # stands on the table's top and is carried by it; turned a quarter, it is placed there (its
    # box over the table's, not in it) and the save keeps it on the table's height. The hero
    # walks on once the editor is closed; the next visit finds the vase turned on the table and
    # carried by it again. A drag from the picture on the back wall takes it onto the left wall,
    # turned to face into the room, and the save keeps it hanging there. The table, dragged back
    # towards the room's middle, takes the vase along.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/home_rooms.json"
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/home_level_up.json"
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/home_tabletop.json"
    expect_in_order "Home: 'Wooden_Table' stands in DefaultRoom at (11.5, -1.5)." \
        "Screen: HomeScreen opens." "Home: 'Tropical_Bed_Brown' is taken away." \
        "Home editor: the Decor tab lists 'Clay_Vase', 'Sea_Picture' (ticked)." \
        "Home: 'Clay_Vase' stands in DefaultRoom at (5.5, 5.5)." \
        "Home editor: 'Clay_Vase' is selected." \
        "Home: 'Clay_Vase' stands in DefaultRoom at (11.5, -1.5) on 'Wooden_Table'." \
        "Home: 'Clay_Vase' stands in DefaultRoom at (11.5, -1.5) on 'Wooden_Table', turned 90 degrees." \
        "Script: goal 14 (press: place it) begins" \
        "Home editor: the Decor tab lists 'Clay_Vase' (ticked), 'Sea_Picture' (ticked)." \
        "Home editor: nothing is selected." \
        "Script: goal 16 (drag: the picture along the back wall onto the left wall) begins" \
        "Home editor: 'Sea_Picture' is selected." \
        "Home: 'Sea_Picture' stands in DefaultRoom at (-4.0, 4.5), turned 90 degrees." \
        "Home editor: 'Wooden_Table' is selected." \
        "Home: 'Clay_Vase' stands in DefaultRoom at (9.5, 1.5) on 'Wooden_Table', turned 90 degrees." \
        "Home: 'Wooden_Table' stands in DefaultRoom at (9.5, 1.5)." \
        "Screen: HomeScreen closes." "Home: the hero is back." \
        "Script: goal 24 (walk: across the default room) reached"
    ! grep -q "^Home: 'Clay_Vase' stands in DefaultRoom at (5.5, 5.5), turned" "$log" ||
        fail "the vase on the table went back to the room's middle"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    grep -A5 '"Clay_Vase": {' "$log" | tr -d ' \n' | has_line '"p":{"x":9.5,"y":1.0,"z":1.5}' ||
        fail "the save does not keep the vase on the table"
    grep -A5 '"Sea_Picture": {' "$log" | tr -d ' \n' | has_line '"p":{"x":-3.9' ||
        fail "the save does not keep the picture on the left wall"
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/home_again.json"
    expect_log "Home: 'Clay_Vase' stands in DefaultRoom at (9.5, 1.5) on 'Wooden_Table', turned 90 degrees."
    ;;
GameRunner.TheConsolesHomeWindowRaisesTheHouse)
    # The console's home window lists the shipped home's parts, the round carpet first, and
    # "Unlock All" buys every one; without a home table of levels "Upgrade House" raises the
    # save's house level one at a time, which the save keeps.
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/dev_console_home.json"
    expect_in_order 'Console: window "HomeDesign".' "Console:   Interior objects: [Unlock All]." \
        'Console:   dropdown "Vintage_Carpet_Round" [Unlock].' \
        "Console:   [Upgrade House] [Reset House Upgrade]." \
        'Console: "Interior objects": [Unlock All] is pressed.' \
        'Console: "HomeDesign": [Upgrade House] is pressed.' \
        'Console: "HomeDesign": [Upgrade House] is pressed.'
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"HomeLevel": 2,'
    expect_in_order '"_purchasedHomeProducts": [' '"Vintage_Carpet_Round"' '"Tropical_Bed_Brown"' \
        '"Wooden_Table"' '"Wicker_Chair"' '"Clay_Vase"' '"Sea_Picture"' '"_newPurchasedHomeProducts"'
    ;;
GameRunner.TheConsolesTournamentTableShowsTheIslandsHundredAndOnePlaces)
    # The HUD's leaderboard button never shows; in the development build the console's
    # "Tournament table:" row opens the table through the island session as the button would,
    # closing the console. The table holds 101 places: the player first under the save's name
    # (none given yet) and island flag in the player's gold, the others generated names and
    # random clan flags, a point less a place down to 49; the first three colour their number.
    # Its back button fades it out.
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/tournament_table.json"
    expect_in_order 'Console: "Tournament table:": [Show] is pressed.' \
        "Screen: LeaderboardScreen opens." 'Tournament: "Island Tournament", 101 rows.' \
        'Tournament: 1. "" 149, flag 9 30 -1 16 16 0, number 1.00,0.80,0.10 on 1.00,0.85,0.40.' \
        'Tournament: 2. "Player_2" 148, flag 2 1 0 6 16 0, number 0.75,0.75,0.80 on 0.90,0.93,0.96.' \
        'Tournament: 3. "Player_3" 147, flag 9 30 0 6 16 1, number 0.80,0.50,0.25 on 0.90,0.93,0.96.' \
        'Tournament: 101. "Player_101" 49, flag 2 0 0 6 16 0, number 0.20,0.25,0.30 on 0.90,0.93,0.96.' \
        "Screen: LeaderboardScreen closes." "Script: 1 screens opened, every one closed."
    ;;
GameRunner.TheConsolesResultScreenTriplesAWatchedRewardAndDeclinesAGift)
    # Nothing in the game closes a stage with the result screen yet; in the development build
    # the console's "Money reward:" row opens it with 50 money. The first opening cheers and shows
    # the reward with its X3 ad, the close button fading in; the watched ad gives 150 and the
    # screen goes (its interstitial does not play before the eighth mission). The second opening
    # fills a gift box from 50% to full and offers it for an ad; the close button, pressable only
    # once it fades in 3 s later, declines the gift and brings the reward panel, and pressed
    # again, 3 s later, gives the plain 50. The third opening's watched gift ad opens the box
    # (its confetti) before the panel. Each reward flies 15 coins from the reward's number to the
    # header's money counter, which keeps the number from before the reward until the first coin
    # lands (0.9 s later); only then does the header show the save's money.
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/result_screen.json"
    expect_in_order 'Console: "Money reward:": [Show Reward] is pressed.' \
        "Screen: ResultScreen opens." \
        'Result screen: the reward "Your reward" Money 50 with its ad for X3, the close button still fading in.' \
        'Announcer: "Well done!".' "Effect: 15 Money icons fly to their counter." \
        "Ads: ad_rewarded_result_xmoney AdsImpressionResult: ResultCode = Ok, IsWatched = True" \
        "Header: the counters wait for the flying icons: Money 168, Ticket 30." \
        "Screen: ResultScreen closes." "Result screen: closed, 150 given, the gift kept." \
        'Console: "Money reward:": [Show Gift] is pressed.' "Screen: ResultScreen opens." \
        "Header: level 1, 0 / 40; Money 318, Ticket 30." \
        "Result screen: the gift meter at 100%, the gift's ad button, the close button still fading in." \
        "Result screen: the gift meter at 100%, the gift's ad button, the close button." \
        'Result screen: the gift meter at 100%, the reward "Your reward" Money 50 with its ad for X3, the close button still fading in.' \
        'Result screen: the gift meter at 100%, the reward "Your reward" Money 50 with its ad for X3, the close button.' \
        "Effect: 15 Money icons fly to their counter." \
        "Header: the counters wait for the flying icons: Money 318, Ticket 30." \
        "Screen: ResultScreen closes." "Result screen: closed, 50 given, the gift kept." \
        "Header: level 1, 0 / 40; Money 368, Ticket 30." \
        "Result screen: the gift meter at 100%, the gift's ad button, the close button still fading in." \
        "Ads: ad_rewarded_result_gift AdsImpressionResult: ResultCode = Ok, IsWatched = True" \
        "Effect: Confetti plays." \
        'Result screen: the gift meter at 100%, the reward "Your reward" Money 50 with its ad for X3, the close button.' \
        "Effect: 15 Money icons fly to their counter." \
        "Header: the counters wait for the flying icons: Money 368, Ticket 30." \
        "Result screen: closed, 50 given, the gift opened." \
        "Header: level 1, 0 / 40; Money 418, Ticket 30." "Script: 3 screens opened, every one closed."
    expect_log "Analytics: trackSoftIncome 250 168 result_x3"
    (($(grep -c "^Ads: ad_rewarded_result_gift" "$log") == 1)) || fail "the declined gift played its ad"
    (($(grep -c "^Ads: ad_rewarded_result_xmoney" "$log") == 1)) || fail "the reward's ad played twice"
    ;;
GameRunner.TheResultScreensBackButtonWaitsForTheCloseAndTheRatingPromptShowsOnce)
    # With the island's missions completed (the console's "Mission" row) the player has played
    # enough to be asked for a rating. Each offered ad is reported as it shows. The back button
    # does nothing while the close button fades in and then acts as it: the first close gives the
    # 50 and asks for the store's rating instead of an interstitial. The second opening's gift
    # offer is declined by the back button, which brings the reward panel; the next back press
    # gives the 50, and since the rating was asked once the interstitial plays.
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/result_screen_back.json"
    expect_in_order 'Console: "Mission": [Complete All] is pressed.' \
        'Console: "Money reward:": [Show Reward] is pressed.' "Screen: ResultScreen opens." \
        "Analytics: trackRewardedOffer ad_rewarded_result_xmoney" \
        'Result screen: the reward "Your reward" Money 50 with its ad for X3, the close button still fading in.' \
        "Script: goal 6 (action: the back button does nothing yet) reached" \
        'Result screen: the reward "Your reward" Money 50 with its ad for X3, the close button.' \
        "Effect: 15 Money icons fly to their counter." \
        "Header: the counters wait for the flying icons: Money 168, Ticket 30." \
        "Review: the store's rating prompt shows." "Screen: ResultScreen closes." "Result screen: closed, 50 given, the gift kept." \
        'Console: "Money reward:": [Show Gift] is pressed.' "Screen: ResultScreen opens." \
        "Header: level 1, 0 / 40; Money 218, Ticket 30." \
        "Analytics: trackRewardedOffer ad_rewarded_result_gift" \
        "Result screen: the gift meter at 100%, the gift's ad button, the close button." \
        "Analytics: trackRewardedOffer ad_rewarded_result_xmoney" \
        'Result screen: the gift meter at 100%, the reward "Your reward" Money 50 with its ad for X3, the close button still fading in.' \
        'Result screen: the gift meter at 100%, the reward "Your reward" Money 50 with its ad for X3, the close button.' \
        "Header: the counters wait for the flying icons: Money 218, Ticket 30." \
        "Header: level 1, 0 / 40; Money 268, Ticket 30." "Screen: ResultScreen closes." \
        "Ads: ad_interstitial_result AdsImpressionResult: ResultCode = Ok, IsWatched = True" \
        "Script: 2 screens opened, every one closed." "Result screen: closed, 50 given, the gift kept."
    # The first back press, during the close button's fade, neither closed nor gave.
    [[ $(grep -n -m1 "^Header: level 1, 0 / 40; Money 218" "$log" | cut -d: -f1) -gt \
        $(grep -n -m1 "^Script: goal 8 " "$log" | cut -d: -f1) ]] || fail "the early back press gave"
    (($(grep -c "^Review: " "$log") == 1)) || fail "the rating was asked more than once"
    (($(grep -c "^Ads: ad_interstitial_result" "$log") == 1)) || fail "the first close played an ad"
    expect_no_log "Ads: ad_rewarded_result" "a declined offer played its ad"
    ;;
GameRunner.TheConsolesRegattaWindowSwitchesToTheLocalRace)
    # On the console's second page the race window shows the services' provider the race runs
    # on, its id overrides and, with no race mission held, its three mission buttons greyed. A
    # test score without a clan is refused; an ended edit of the leaderboard's override is kept in
    # the developer's preferences and the profile's "Clear" deletes its override. Without its
    # server the cloud save is not ready: its switch is refused, logged and put back. "Local
    # Provider" and "Set Provider / Clear Cache" switch the race to the local race: the services'
    # rows go, the simulation switch, the score change and the limit reset come, the store row
    # stays, and the choice is kept. On the local race place 0 is no place; without a race cache the limit
    # is not reset. The next opening shows the local race running; its disconnection switch
    # goes on and is kept, and a store id typed and emptied again is kept as an empty id.
    mkdir -p "$data"
    echo '{"bw_dev_regattaMissionsProfileID": "profile_dev"}' >"$data/prefs.json"
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/dev_console_regatta.json"
    expect_in_order 'Console: window "Regatta".' \
        'Console:   dropdown "QBS Provider" [Set Provider / Clear Cache].' \
        'Console:   "Leaderboard Name: " field "" [Clear].' \
        'Console:   "Missions Profile ID: " field "profile_dev" [Clear].' \
        'Console:   "Store ID: " field "" [Clear].' \
        "Console:   [Force update regatta (from server)]." \
        'Console:   "Season ID: " "" [Copy].' 'Console:   Submit test score: field "1" [Submit].' \
        "Console:   [Complete active mission] (greyed)." \
        "Console:   [Expire active mission] (greyed)." \
        "Console:   [! Delete active mission !] (greyed)." \
        'Console:   Rewind quests to the past: field "24" "hours" [Shift].' \
        "Console:   [>> Open Regatta <<]." \
        'Console: "Regatta": [Submit] is pressed.' "Score submit failed: NO CLAN!" \
        'Console: "Leaderboard Name: " reads field "lb_dev".' \
        'Console: "Missions Profile ID: ": [Clear] is pressed.' \
        "[Dev Console]: Cloud Save: Service is not ready." 'Console: "Autosync" reads off.' \
        'Console: "Regatta" reads dropdown "Local Provider".' \
        "Regatta provider switched to Local Provider" \
        'Console: "Regatta": [Add] is pressed.' "Changing scores at place 0 by 10: False" \
        "Missions limit was reset: False" \
        'Console: window "Regatta".' \
        'Console:   dropdown "Local Provider" [Set Provider / Clear Cache].' \
        'Console:   "Store ID: " field "" [Clear].' 'Console:   "Season ID: " "" [Copy].' \
        'Console:   "Simulate Disconnections and Interseason" off.' \
        "Console:   [Complete active mission] (greyed)." "Console:   [Reset missions limit]." \
        'Console:   "Change scores at place " field "0" " by " field "10" [Add] [Remove].' \
        "Console:   [>> Open Regatta <<]." \
        'Console: "Simulate Disconnections and Interseason" reads on.' \
        'Console: "Store ID: " reads field "store_dev".' 'Console: "Store ID: " reads field "".'
    sed -n '/^Regatta provider switched/,$p' "$log" | has_line 'Console:   Submit test score' &&
        fail "the local race kept the services' rows"
    expect_no_log "was not reached" "a console goal failed"
    python3 - "$data/prefs.json" <<'PY' || fail "the preferences do not keep the choices"
import json, sys
prefs = json.load(open(sys.argv[1]))
assert prefs["bw_dev_regattaProvider"] == 1, prefs
assert prefs["bw_dev_regattaLeaderboardName"] == "lb_dev", prefs
assert "bw_dev_regattaMissionsProfileID" not in prefs, prefs
assert prefs["bw_dev_regattaSimulateNPS"] == 1, prefs
assert prefs["bw_dev_regattaStoreID"] == "", prefs
PY
    ;;
GameRunner.TheConsolesRegattaWindowCompletesAndDeletesTheHeldMission)
    # On the local race the player joins the open clan and takes a free wood mission on the race
    # screen, then carries the bag's wood away, so the mission is back in progress. The console's
    # race window takes its three mission buttons: "Complete active mission" meets the held
    # mission's target, its card turns performed and the button greys; "Expire active mission"
    # puts its time up, so it is reported expired once and its card fails; "! Delete active
    # mission !" gives it up: no mission is held, its card goes and the three buttons grey.
    play_local_race dev_console_regatta_mission.json
    mission=$(sed -nE 's/^Regatta: the player holds ([0-9a-f-]+) .*/\1/p' "$log" | first_lines 1)
    [[ -n $mission ]] || fail "the player holds no race mission"
    update="Analytics: regatta_challenge_update {\"challenge_id\":\"$mission\""
    expect_in_order "(wait: the card is back in progress) reached" \
        "(action: Ctrl+D opens the console) reached" 'Console: window "Regatta".' \
        "Console:   [Complete active mission]." \
        "Console:   [Expire active mission]." "Console:   [! Delete active mission !]." \
        'Console: "Regatta": [Complete active mission] is pressed.' \
        "$update" "Active Regatta mission was completed!" \
        "Regatta: the race card: $mission 10 / 10, Performed." \
        'Console: window "Regatta".' "Console:   [Complete active mission] (greyed)." \
        "Console:   [Expire active mission]." \
        'Console: "Regatta": [Expire active mission] is pressed.' \
        "Active Regatta mission was expired!" \
        "$update"',"challenge_type":"ConsumeResources","challenge_amount":10,"challenge_status":"expired"' \
        "Regatta: the race card: $mission 10 / 10, Failed." \
        'Console: window "Regatta".' "Console:   [Expire active mission] (greyed)." \
        "Console:   [! Delete active mission !]." \
        'Console: "Regatta": [! Delete active mission !] is pressed.' \
        "Active Regatta mission was deleted!" "Regatta: no mission held." "Regatta: no race card." \
        'Console: window "Regatta".' "Console:   [Complete active mission] (greyed)." \
        "Console:   [Expire active mission] (greyed)." \
        "Console:   [! Delete active mission !] (greyed)."
    (($(grep -c '^Analytics: regatta_challenge_update .*"challenge_status":"expired"' "$log") == 1)) ||
        fail "the expired mission was not reported once"
    expect_no_log "was not reached" "a console goal failed"
    "$save_dump" "$data/gamesave.json" >"$scratch/save.json" || fail "save-dump failed"
    grep -qF '"_activeMission": null,' "$scratch/save.json" || fail "the save still holds the mission"
    ;;
GameRunner.TheConsolesGameServerWindowsFollowTheClient)
    # Signed in to the project's game server by the device, the console's client window shows the
    # open connection, the account's user id cut to 19 characters, its creation day and no
    # game-services id; the clan window shows no clan. The id's "Copy" puts the whole id on the
    # clipboard. Its "Logout" closes the connection while the console stays open: the window
    # follows, without an account and its copy button greyed, analytics and crash reports name
    # no account, and the cloud save loses its connection and cannot sync or upload; "Login"
    # opens it again with the account. Without a clan the server has no resource request
    # for the player: the requests window shows "<null>". The mail window's "Sync" brings the
    # server's letters, its "Reset" wipes the server's and then the local inbox; the offers
    # window's "Sync" brings the server's offers, and both windows take input again afterwards. The cloud save
    # window shows the service on, connected and able to sync: its automatic sync goes off, and
    # "Sync" closes the console and shows the outcome over the game (the local save is newer).
    start_game_server
    run_game --data "$data" "${game_server[@]}" --build-configuration Development --seed 1 --analytics \
        --script "$(dirname "$0")/testdata/dev_console_backend.json"
    expect_in_order 'Console: window "Nakama Client".' 'Console:   Connection: "Open".' \
        'Console:   Account Create Time: "' 'Console:   GPGS User ID: "N/A".' \
        "Console:   [Open] [Close] [Login] [Logout]." 'Console: window "Clan".' \
        'Console:   "No Clan".' \
        'Console: "Nakama Client": [Logout] is pressed.' \
        "analytics: nakama_token 0 0 0 0 none | undefined | |" \
        "analytics: setCrashlyticsParam nakama_token | none" "Disconnected from Nakama account" \
        'Console:   Connection: "Closed".' \
        'Console:   User ID: "Not authenticated" [Copy] (greyed).' 'Console:   Connected: "False".' \
        'Console:   [Sync] (greyed) [Upload] (greyed) [Delete] (greyed).' \
        'Console: "Nakama Client": [Login] is pressed.' \
        "Connected to account with Nakama User ID = '" 'Console:   Connection: "Open".' \
        'Console: "Resource Requests": [Get Request] is pressed.' \
        'Console: "Mail": [Sync] is pressed.' \
        'Mail: letter letter-welcome "Welcome to the island": Unchanged.' \
        'Console: "Mail": [Reset] is pressed.' \
        "Mail: the inbox holds 0 letters, 0 unread, 0 unclaimed." \
        'Console: "Remote Offers": [Sync] is pressed.' "Offers inbox: a sync starts." \
        'Console: window "Cloud Save".' "Console:   Autosync: on." 'Console:   Connected: "True".' \
        "Console:   [Sync] [Upload] [Delete]." \
        'Console: window "Remote Offers".' "Console:   [Sync] [Reset]." 'Console: window "Mail".' \
        'Console: "Autosync" reads off.' \
        'Console: "Cloud Save": [Sync] is pressed.' "Start game save sync." \
        'Alert: "Local save is newer." shows.' "Console: open, page 2 of 4." \
        'Console: window "Cloud Save".' "Console:   Autosync: off." \
        'Console: window "Resource Requests".' 'Console:   field "<null>".'
    (($(grep -cE '^Console:   User ID: "[0-9a-f-]{19}\.\.\." \[Copy\]\.$' "$log") == 4)) \
        || fail "the account's user id was not shown cut while signed in"
    user_id=$(sed -n 's/^Login successful\. (User ID = \(.*\))$/\1/p' "$log" | first_lines 1)
    expect_in_order 'Console: "User ID": [Copy] is pressed.' "Clipboard: holds \"$user_id\"."
    ((${#user_id} == 36)) || fail "the copied user id is not the whole id: $user_id"
    expect_no_log "was not reached" "a console goal failed"
    ;;
GameRunner.TheConsolesCloudSaveWindowUploadsAndDeletesOnTheGameServer)
    # Signed in to the project's game server, the console's cloud save window shows the service
    # on and connected, with its three buttons. "Upload" puts the save in the cloud now; "Delete"
    # removes every cloud save from the server, so that "Sync", which closes the console and
    # shows its outcome over the game, finds none and uploads the local save again. Logged out,
    # the window shows no connection and takes no "Sync", "Upload" or "Delete"; logged in again
    # it takes them.
    start_game_server
    run_game --data "$data" "${game_server[@]}" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/dev_console_cloud_save.json"
    expect_in_order "Game save sync completed with result 'NoData'." 'Console: window "Cloud Save".' \
        "Console:   Service: on." 'Console:   Connected: "True".' 'Console:   Can upload: "True".' \
        "Console:   [Sync] [Upload] [Delete]." \
        'Console: "Cloud Save": [Upload] is pressed.' "Game save successfully uploaded." \
        'Console: "Cloud Save": [Delete] is pressed.' \
        'Console: "Cloud Save": [Sync] is pressed.' "Start game save sync." \
        "Game save successfully uploaded after sync." \
        "Game save sync completed with result 'NoData'." 'Alert: "No cloud saves." shows.' \
        'Console: "Nakama Client": [Logout] is pressed.' "Logout successful." \
        'Console: window "Cloud Save".' 'Console:   Connected: "False".' \
        'Console:   Can sync: "False".' \
        "Console:   [Sync] (greyed) [Upload] (greyed) [Delete] (greyed)." \
        'Console: "Nakama Client": [Login] is pressed.' "Login successful. (User ID = " \
        'Console: window "Cloud Save".' 'Console:   Connected: "True".' \
        "Console:   [Sync] [Upload] [Delete]."
    expect_no_log "Cloud Save: Upload failed" "the upload failed"
    expect_no_log "Cloud Save: Delete failed" "the delete failed"
    expect_no_log "was not reached" "a console goal failed"
    # The server held the save, lost it to the delete and holds it again after the sync.
    user=$(sed -nE 's/^Login successful\. \(User ID = ([^)]+)\)$/\1/p' "$log" | first_lines 1)
    [[ -n $user ]] || fail "the player never signed in"
    log="$scratch/game-server.log" expect_in_order "Stored game_saves/s1-header of $user." \
        "Removed game_saves/s1-header of $user." "Stored game_saves/s1-header of $user."
    ;;
GameRunner.TheConsolesTierWindowsOverrideThePayersTier)
    # The console's payer prediction window shows its service on and tier 0 with the override
    # off, its "+" and "-" greyed and inert. Switched on, "-" at 0 stays and two "+" give tier 2;
    # 5 typed in and "+" give 6, which the service takes as its override and shows at the next
    # opening; switched off, the service's own tier shows again. "Sync" asks for
    # a prediction (refused offline, logged, tier 0) and "Reset" forgets it. The user segregation
    # service is off without a purchase source: its window reads "Disabled" and takes no input.
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/dev_console_tiers.json"
    expect_in_order 'Console: window "User Segregation Service" (greyed).' \
        'Console:   Service: "Disabled".' \
        'Console: window "Payer Prediction Service".' 'Console:   Service: "Enabled".' \
        'Console:   User Tier: field "0" (greyed).' \
        "Console:   User Tier Override: [+] (greyed) [-] (greyed) off." \
        "Console:   [Sync] [Reset]." "Console:   [Make NoAds Offer] [Remove NoAds Offer]." \
        'Console: "User Tier Override": [+] is pressed, greyed.' \
        'Console: "User Tier Override" reads on.' 'Console: "User Tier Override": [-] is pressed.' \
        'Console: window "Payer Prediction Service".' 'Console:   User Tier: field "2".' \
        "Console:   User Tier Override: [+] [-] on." 'Console: "User Tier" reads field "5".' \
        'Console: "User Tier Override": [+] is pressed.' \
        "Script: goal 14 (console: the service's tier is the override 6) begins" \
        'Console: window "Payer Prediction Service".' 'Console:   User Tier: field "6".' \
        "Console:   User Tier Override: [+] [-] on." "Resolved user tier = 0." 'Console: "User Tier Override" reads off.' \
        'Console: "Payer Prediction Service": [Sync] is pressed.' \
        "Analytics: ml_request_send DevConsole" \
        'Console: "Payer Prediction Service": [Reset] is pressed.' \
        'Console: window "Payer Prediction Service".' 'Console:   User Tier: field "0" (greyed).' \
        "Console:   User Tier Override: [+] (greyed) [-] (greyed) off."
    expect_no_log "was not reached" "a console goal failed"
    ;;
GameRunner.TheConsolesTestChatJoinsTheClansChannelAndSendsATestMessage)
    # In a development build signed in to the project's game server, the player joins the open
    # clan; the console's test chat, on a data provider of its own, first refuses to connect
    # without a clan, finds the clan once opened, joins the clan's channel over the real socket
    # (the player alone, then the player's own second presence heard), sends "ping", which the
    # server acknowledges (the input clears) and echoes, and leaves the channel again. The socket
    # is the connection's, on which the clan chat holds the same channel: the panel's leave stays
    # in the client, so the clan chat keeps its channel and, once the player has left the clan on
    # the clans screen, leaves it on the server without a refusal.
    start_game_server
    run_game --data "$data" "${game_server[@]}" --build-configuration Development --seed 1 \
        --remote-config "$(dirname "$0")/testdata/clans_early_remote_config.json" \
        --script "$(dirname "$0")/testdata/dev_console_test_chat.json"
    expect_in_order 'Console: "Test chat": [Connect] is pressed.' \
        'Console: "Test chat": [Disconnect] is pressed.' 'Console: window "Test chat".' \
        'Console:   Online: "Not connected".' 'Console:   [Close] [Connect] [Send] (greyed).' \
        'Console:   field "".' 'Console:   field "Trying to join chat...' \
        "Cannot join clan, user has no clan!" "Clan: Tide Runners" "Trying to join chat..." \
        "Joined chat: " "Received presence: 1 joins, 0 leaves, total: 2" \
        "Sending message..." "Message sent!" "): ping" "Disconnecting..." "Disconnected!" \
        "Screen: ClanChatScreen opens." 'Message screen: "Leave clan": "Leave Tide Runners?".' \
        "Clan chat: the chat is disconnecting." "Clan chat: the chat is disconnected."
    expect_no_log "Invalid channel identifier" "the server refused a leave of the clan's channel"
    grep -q '^Joined chat: .*, total members: 1$' "$log" || fail "the panel counts more than the player"
    grep -q '^\[player[0-9a-f]*\] ([0-9TZ:-]*): ping$' "$log" \
        || fail "the panel does not log the server's copy of its test message"
    expect_no_log "was not reached" "a console goal failed"
    ;;
GameRunner.TheConsolesClanChatWindowAddsTheTextAsAFailedMessage)
    # In a development build signed in to the project's game server, the player joins the open
    # clan and opens its chat; the console over it shows the clan by name and id and takes the
    # clan chat's text. "Add as fake" twice puts the text in twice as the player's own messages
    # that failed to send, each a message of its own, which the open chat shows with their resend
    # and delete; nothing goes to the server. Once the player has left the clan on the clans
    # screen, the console's clan window shows "No Clan" and its rows' titles without values.
    start_game_server
    run_game --data "$data" "${game_server[@]}" --build-configuration Development --seed 1 \
        --remote-config "$(dirname "$0")/testdata/clans_early_remote_config.json" \
        --script "$(dirname "$0")/testdata/dev_console_clan.json"
    expect_in_order "Screen: ClanChatScreen opens." 'Console: window "Clan".' \
        'Console:   Clan name: "Tide Runners".' 'Console:   Clan ID: "' \
        'Console: window "Clan chat".' 'Console: "Clan chat" reads field "psst".' \
        'Console: "Clan chat": [Add as fake] is pressed.' \
        'Console: "Clan chat": [Add as fake] is pressed.' \
        "Clan chat screen: 6 of 7 rows in sight: " \
        "Screen: ClanChatScreen closes." 'Message screen: "Leave clan": "Leave Tide Runners?".' \
        'Analytics: clan_leave {' 'Console: window "Clan".' 'Console:   "No Clan".' \
        "Console:   Clan name:." "Console:   Clan ID: [Copy]." "Clans report: the player is in no clan."
    grep -q '^Clan chat screen: 6 of 7 rows in sight: .*: "hello" | player[0-9a-f]* (Member, some time ago): "psst" (not sent: resend, delete)\.$' \
        "$log" || fail "the chat does not show the fake messages as not sent"
    expect_no_log ': "psst".' "a fake message came back from the server"
    expect_no_log "was not reached" "a console goal failed"
    ;;
GameRunner.TheConsolesMeterSwitchIsKeptAcrossRuns)
    # The player opens the console and switches the frame-rate meter off on its toolbar: the
    # meter goes, and stays gone at the next start; the overlay button stays.
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/dev_console_meter.json"
    expect_in_order 'Console: the toolbar'"'"'s "FPS" is off.' "Console: closed, page 2 of 4." \
        "Console: overlay button at (980, 220)."
    expect_no_log "Console: frame rate" "the meter stayed after its switch went off"
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/dev_console.json"
    expect_log "Console: overlay button at (980, 220)."
    expect_no_log "Console: frame rate" "the meter came back at the next start"
    ;;
GameRunner.TheConsolesInboxWindowsStayUsableAfterFailedResets)
    # With the game server out of reach, the console's offers and mail windows still take input:
    # each "Reset" fails at the server's part, which is logged under the window's caption, and
    # leaves the local inbox alone; both windows take input again at once, and the mail's "Sync"
    # finds its local letter unchanged (not added anew).
    run_game --data "$data" --game-server "http://127.0.0.1:1" --build-configuration Development \
        --seed 1 --script "$(dirname "$0")/testdata/dev_console_inbox_offline.json"
    expect_in_order 'Mail: letter 1027updateInfo "What'"'"'s new on the island": Added.' \
        'Console: window "Remote Offers".' "Console:   [Sync] [Reset]." 'Console: window "Mail".' \
        "Console:   [Sync] [Reset]." 'Console: "Remote Offers": [Reset] is pressed.' \
        "Remote Offers: No connection to server." 'Console: "Mail": [Reset] is pressed.' \
        "Mail: No connection to server." 'Console: window "Remote Offers".' \
        "Console:   [Sync] [Reset]." 'Console: window "Mail".' "Console:   [Sync] [Reset]." \
        'Console: "Mail": [Sync] is pressed.' \
        'Mail: letter 1027updateInfo "What'"'"'s new on the island": Unchanged.'
    expect_no_log "was not reached" "a console goal failed"
    ;;
GameRunner.TheConsolesDebugLevelOpensTheSceneTools)
    # The console's debug levels hold the scene tools' test level: "Load" travels there, where a
    # panel stands over the hero with the two god-mode buttons, the stats button, the potion
    # button and the frame-rate label (hidden until something enables it, counting all the same),
    # beside a burning patch. The hero's god-mode button pressed twice turns its label green with
    # the mode on, then black again with it off; the enemies' button turns theirs on. The
    # console's "Unlock All Content", pressed before the trip, has put the hero's weapon on (the
    # hero comes armed, at the full health its items give); the stats button puts it on again. The potion button shows once the hero is spawned, "0" in red, then the two potions
    # the console's resources window adds, in white; pressed at full health it drinks none. Burnt
    # below a fifth of its health, the hero sees the button flare; a press drinks one potion and
    # heals one whole initial health, and the next burn, at full health, ends the flare. With the
    # hero's god mode on again, the fire burns nothing. Leaving the level disables the panel,
    # which says so.
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/dev_console_scene_tools.json"
    expect_in_order 'Console: "Gameplay": [Unlock All Content] is pressed.' \
        "Equipment: the hero puts on 'steel_sword_new'." \
        'Console: "Level" reads dropdown "CheatsTest".' \
        'Console: "Level": [Load] is pressed.' \
        "Scene tools: 'PlayerGodModeButton' reads \"Player God Mode\" in black, player god mode off." \
        "Scene tools: 'EnemyGodModeButton' reads \"Enemy God Mode\" in black, enemy god mode off." \
        "Scene tools: the potion button is hidden." "Travel: from Level to CheatsTest." \
        'Scene tools: the potion button shows the potion count "0" in red.' \
        "Scene tools: the hero's health reads 1.00 of its initial health." \
        'Scene tools: the frame-rate label is hidden, holding "60 FPS" in white.' \
        "Scene tools: 'PlayerGodModeButton' reads \"Player God Mode\" in green, player god mode on." \
        "Scene tools: 'PlayerGodModeButton' reads \"Player God Mode\" in black, player god mode off." \
        "Scene tools: 'EnemyGodModeButton' reads \"Enemy God Mode\" in green, enemy god mode on." \
        "(press: the hero's items are put on again) begins" \
        "Equipment: the hero puts on 'steel_sword_new'." \
        'Console: "HealthPotion": [Add] is pressed.' \
        'Scene tools: the potion button shows the potion count "2" in white.' \
        "(press: the hero is at full health: the potion stays) reached" \
        "Scene tools: the hero's health reads 0.27 of its initial health." \
        'Scene tools: the potion button shows the potion count "2" in white, flaring.' \
        "Scene tools: the hero's health reads 0.19 of its initial health." \
        "(press: a potion heals the hero) begins" \
        'Scene tools: the potion button shows the potion count "1" in white, flaring.' \
        "Scene tools: the hero's health reads 1.00 of its initial health." \
        'Scene tools: the potion button shows the potion count "1" in white.' \
        "Scene tools: the hero's health reads 0.92 of its initial health." \
        "Scene tools: 'PlayerGodModeButton' reads \"Player God Mode\" in green, player god mode on." \
        "(walk: through the fire unhurt) reached" \
        "Scene tools: 'PlayerGodModeButton' reads \"Player God Mode\" in black, player god mode off." \
        'Console: "Level": [Load] is pressed.' "Disabled CheatsPanel" \
        "Travel: from CheatsTest to Level."
    # The press at full health drank nothing: the first potion goes with the second press.
    first_drink=$(grep -n 'the potion count "1"' "$log" | first_lines 1 | cut -d: -f1)
    second_press=$(grep -n "(press: a potion heals the hero) begins" "$log" | cut -d: -f1)
    ((first_drink > second_press)) || fail "the potion button drank a potion at full health"
    expect_log '"resource":"HealthPotion","amount":1,"amount_total":2,"source":"player_heal"'
    # With the hero's god mode on, the walk through the fire burns nothing.
    sed -n '/(press: the hero.s god mode on) reached/,/(press: and off) begins/p' "$log" |
        has_line "Hero: the hero takes" && fail "the hero was burnt in god mode"
    expect_no_log "was not reached" "a goal failed"
    "$save_dump" "$data/gamesave.json" >"$log" 2>&1 || fail "save-dump failed"
    expect_log '"HealthPotion": 1'
    ;;
GameRunner.TheSceneToolsResourceCheatAddsTheTypedAmount)
    # The scene tools' level holds the debug panel's resource cheat: its selector lists Money
    # first and None last and shows Money, its amount field 0. 100 typed and three quick clicks
    # add 300 Money in one go; -50 takes 50; "12a" is not a number: the field reads 0, which
    # adds nothing. The save keeps the 418.
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/dev_console_resource_cheat.json"
    expect_in_order 'Console: "Level": [Load] is pressed.' \
        'Scene tools: the resource selector reads "Money" of 509 options, from "Money" to "None".' \
        'Scene tools: the amount field reads "0".' "Travel: from Level to CheatsTest." \
        'Scene tools: the amount field reads "100".' \
        "(wait: the clicks pause: 300 Money in one go) reached" \
        'Scene tools: the amount field reads "-50".' \
        "Header: level 1, 0 / 40; Money 468, Ticket 30." \
        'Scene tools: the amount field reads "12a".' \
        'String "12a" for type System.Int32 has wrong format.' \
        "Header: level 1, 0 / 40; Money 418, Ticket 30."
    [[ $(grep -c " chet$" "$log") == 2 ]] || fail "the cheat changed the purse other than twice"
    expect_in_order "Analytics: trackSoftIncome 300 168 chet" "Analytics: trackSoftOutcome 50 468 chet"
    expect_no_log "was not reached" "a goal failed"
    expect_saved_money 418
    ;;
GameRunner.TheSceneToolsPickupSpawnerDropsEachKindOnceOntoItsGrid)
    # The scene tools' level holds a pickup spawner with its buttons. "Spawn All" drops the
    # island's drop kinds one by one; "Spawn Fish" stops it where it is, though the island's drops
    # hold none of the fish kinds it tries (Tuna first); "Spawn All" again passes over the kinds
    # already dropped and drops the rest, each once. "Fit To Grid" lays the 41 drops out 20 to a row, the 21st at the start of the
    # second; "Destroy Resources" takes them all away.
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/dev_console_pickup_spawner.json"
    expect_in_order "Travel: from Level to CheatsTest." \
        "(press: every kind, one by one) begins" \
        "Scene tools: the pickup spawner holds 1 drops, the last Money." \
        "Scene tools: the pickup spawner holds 3 drops, the last Stone." \
        "(press: the fish stop the kinds where they are; the island's drops hold no fish) begins" \
        "Factory Game.ResourceFactory has no template with index Tuna" \
        "(press: every kind again: those dropped already are passed over) begins" \
        "Scene tools: the pickup spawner holds 4 drops, the last IronOre." \
        "Scene tools: the pickup spawner holds 41 drops, the last Lava." \
        "(press: the drops onto the grid) begins" \
        "Scene tools: the pickup spawner holds 41 drops, the last Lava; the 21st, OrbEpic, on the grid at column 0, row 1." \
        "(press: and gone) begins" "Scene tools: the pickup spawner holds 0 drops."
    # Stopped, the first run dropped nothing more while the fish were tried.
    sed -n '/(press: the fish stop/,/(press: every kind again/p' "$log" |
        has_line "pickup spawner holds" && fail "the stopped routine went on dropping"
    # Each kind once: no kind is the last dropped twice.
    [[ -z $(grep -o "pickup spawner holds [0-9]* drops, the last [A-Za-z0-9]*\.$" "$log" |
        awk '{print $NF}' | sort | uniq -d) ]] || fail "a kind was dropped twice"
    expect_no_log "was not reached" "a goal failed"
    ;;
GameRunner.TheSceneToolsUpgradeCheatOpensTheChosenUpgradeThenEveryOne)
    # The scene tools' level holds the debug panel's upgrade cheat: its selector lists the
    # upgrade kinds, None last, and shows the first. "Unlock Upgrade" opens that one; "Unlock All
    # Upgrades" opens every kind, the one already open left as it is, and the save keeps all 177
    # kinds the selector lists.
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/dev_console_upgrade_cheat.json"
    expect_in_order 'Console: "Level": [Load] is pressed.' \
        'Scene tools: the upgrade selector reads "PlayerPower" of 177 options, from "PlayerPower" to "None".' \
        "Travel: from Level to CheatsTest." "(press: the selector's upgrade opens) begins" \
        "Upgrade: PlayerPower reaches level 1." "(press: every upgrade opens) begins" \
        "Upgrade: Shovel reaches level 1." "Upgrade: TridentTool reaches level 1." \
        "(press: every upgrade opens) reached"
    [[ $(grep -c "Upgrade: PlayerPower reaches" "$log") == 1 ]] || fail "PlayerPower opened twice"
    expect_no_log "was not reached" "a goal failed"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    python3 - "$log" <<'PY' || fail "the save does not keep every upgrade open"
import json, sys
upgrades = json.load(open(sys.argv[1]))["_dedicatedUpgradeLevelContainers"][""]
assert len(upgrades) == 177 and upgrades["PlayerPower"]["_levelIndex"] == 0, len(upgrades)
PY
    ;;
GameRunner.TheSceneToolsPetCheatGivesTheHeroTheChosenPet)
    # The scene tools' level holds the debug panel's pet cheat: its selector shows the first pet
    # kind, "Select Pet" gives the hero that pet (its spawn point 0), and a second press of the
    # same pet changes nothing.
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/dev_console_pet_cheat.json"
    expect_in_order 'Console: "Level": [Load] is pressed.' \
        'Scene tools: the pet selector reads "Pig" of ' "Travel: from Level to CheatsTest." \
        "(press: the selector's pet comes to the hero) begins" "Pets: the hero rides Pig/0." \
        "(press: the same pet again changes nothing) begins"
    [[ $(grep -c "Pets: the hero rides" "$log") == 1 ]] || fail "the same pet came twice"
    expect_no_log "was not reached" "a goal failed"
    ;;
GameRunner.TheSceneToolsProgressCheatsGrantItemsAndOpenEverything)
    # The scene tools' level holds the debug panel's inventory and progress cheats. "Get Item"
    # gives the inventory selector's first item, the wooden sword, once in each of the eight
    # rarities; "Reset All" does nothing; "Unlock All" completes the running mission, opens every
    # upgrade, gives a common item of each kind and puts the default weapon on.
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/dev_console_progress_cheat.json"
    expect_in_order "Travel: from Level to CheatsTest." \
        "(press: the selector's item in every rarity) begins" \
        "Equipment: the hero collects 'wooden_sword_new' (devconsole); the inventory holds 8 items." \
        "(press: the selector's item in every rarity) reached" \
        "(press: every upgrade and a common item of each, the default weapon on) begins" \
        "Upgrade: PlayerPower reaches level 1." \
        "Equipment: the hero collects 'steel_sword_new' (devconsole); the inventory holds 10 items." \
        "Equipment: the hero puts on 'steel_sword_new'." \
        "Task cards: main card: Mission Level_Harvest_Wood 10/10 performed."
    sed -n '/(press: nothing to reset) begins/,/(press: nothing to reset) reached/p' "$log" |
        grep -v "^Script: goal" | has_line . && fail "Reset All changed something"
    expect_no_log "was not reached" "a goal failed"
    ;;
GameRunner.TheSceneToolsDropSourceDropsWhatItsFieldNames)
    # The scene tools' level holds a drop source with a text field and a button per drop. "Wood"
    # drops a wood, "wood" names no kind and drops nothing, the kind's number 2 drops a stone;
    # "axe" names no upgrade kind, so no tool offer comes, and "12a" is no whole number, so no
    # experience.
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/dev_console_drop_source.json"
    expect_in_order "Travel: from Level to CheatsTest." "(press: a wood drop) begins" \
        "Scene tools: at the drop source lie Wood." "(press: a drop of that kind) begins" \
        "Scene tools: at the drop source lie Wood, Stone." "(press: no experience) reached"
    [[ $(grep -c "Scene tools: at the drop source lie" "$log") == 2 ]] ||
        fail "the drop source dropped more than the wood and the stone"
    expect_no_log "was not reached" "a goal failed"
    ;;
GameRunner.TheSceneToolsEnemySpawnerSendsItsEnemiesOneAfterAnother)
    # The scene tools' test level places an enemy spawner with a spider, the orc tower, a dragon
    # and a slime on its list, and the level's enemy factory holds a spider and a slime. The
    # spider stands at the spawner as the level starts; the hero, armed by the console's "Unlock
    # All Content" before the trip, walks up and the spider comes to meet it. Only once the spider
    # breaks does the next one come: the orc tower is passed over, the dragon has no template and
    # the world makes none, so the slime stands there next, at the same spot, and breaks in turn.
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/dev_console_enemy_spawner.json"
    expect_in_order 'Console: "Gameplay": [Unlock All Content] is pressed.' \
        "Equipment: the hero puts on 'steel_sword_new'." 'Console: "Level": [Load] is pressed.' \
        "Travel: from Level to CheatsTest." "Fight: 'Spider' stands at (-7.0, 6.0) with 6 health." \
        "(walk: towards the spawner; its spider comes to meet the hero) reached" \
        "Fight: 'Spider' strikes the hero." "Fight: the hero swings." "Fight: 'Spider' breaks." \
        "Fight: 'Slime' stands at (-7.0, 6.0) with 16 health." "Fight: 'Slime' strikes the hero." \
        "Fight: 'Slime' breaks." "Travel: from CheatsTest to Level."
    (($(grep -c "^Fight: 'Slime' stands at" "$log") == 1)) || fail "the slime stood twice"
    grep -q "^Fight: '[A-Za-z]*' stands at" <(grep -v "^Fight: '\(Spider\|Slime\)' stands" "$log") &&
        fail "another enemy stood"
    # The slime comes only once the spider is down.
    spider_down=$(grep -n "^Fight: 'Spider' breaks." "$log" | cut -d: -f1)
    slime_up=$(grep -n "^Fight: 'Slime' stands" "$log" | cut -d: -f1)
    ((slime_up > spider_down)) || fail "the slime came before the spider broke"
    expect_no_log "was not reached" "a goal failed"
    ;;
GameRunner.TheConsolesToolbarArrowsAndCloseButtonsTakeTheTaps)
    # The open console's toolbar strip holds its close button and the tools' switches, the arrows
    # show beside the four pages and the close bar below them; each tap at a part's centre lands
    # on that part: the log's switch closes and reopens its overlay window, the arrows page on and
    # back (the first page's arrow back stays there), the close bar and the toolbar's close button
    # each close the console, which opens again on the page it was left on. A closed console has
    # no toolbar to tap.
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/dev_console_view.json"
    expect_in_order "Console: open, page 2 of 4." "Console: toolbar: X, FPS on, Log on, Button on." \
        'Console: the arrows "<" and ">" show, "Close" below.' \
        "Console: log overlay: no errors, no warnings." \
        "Console: the tap on \"Log\" lands on 'ToolbarToggleButton'." \
        'Console: the toolbar'"'"'s "Log" is off.' "Console: toolbar: X, FPS on, Log off, Button on." \
        "Console: overlay button at" \
        'Console: the toolbar'"'"'s "Log" is on.' \
        "Console: the tap on \">\" lands on 'PageRightButton'." "Console: open, page 3 of 4." \
        "Console: log overlay: no errors, no warnings." \
        "Console: the tap on \"<\" lands on 'PageLeftButton'." \
        "Console: the tap on \"<\" lands on 'PageLeftButton'." "Console: open, page 1 of 4." \
        "Console: the tap on \"Close\" lands on 'CloseConsoleButton1'." \
        "Console: closed, page 1 of 4." "Console: open, page 1 of 4." \
        "Console: the tap on \"X\" lands on 'CloseConsoleButton2'." \
        "Console: closed, page 1 of 4." \
        'Console: the tap on "FPS" lands on nothing that takes it.' \
        "Console: closed, page 1 of 4." "Console: frame rate 60.0"
    # Eight looks, the one while its switch is off without the log overlay window.
    [[ $(grep -c "^Console: log overlay: " "$log") -eq 7 ]] ||
        fail "the log's overlay window did not go and come back with its switch"
    expect_no_log 'Console: the toolbar'"'"'s "FPS" is off.' "a closed console's toolbar took a tap"
    expect_no_log "was not reached" "a console goal failed"
    ;;
GameRunner.TheGameEventLogKeepsTheCompletedMissions)
    # With the settings' game event log switched on (an assets copy), the player completes the
    # first mission in two runs of the game, each in a working folder whose "AppData" gets the
    # log at the quit: the second run appends to the first's records. The shipped settings keep
    # the log off.
    cp -r "$(dirname "$0")/../assets" "$scratch/assets"
    sed -i 's/"_gameAnalyticsLog": false/"_gameAnalyticsLog": true/' "$scratch/assets/settings/GameSettings.json"
    grep -qF '"_gameAnalyticsLog": true' "$scratch/assets/settings/GameSettings.json" \
        || fail "the assets copy did not switch the log on"
    mkdir -p "$scratch/work"
    events="$scratch/work/AppData/GameEventLog.json"
    play=(--seed 1 --script "$(dirname "$0")/testdata/event_log.json")
    (cd "$scratch/work" && run_game --data "$data" --assets "$scratch/assets" "${play[@]}")
    [[ -f $events ]] || fail "no game event log after the quit"
    [[ $(head -c 3 "$events" | od -An -tx1 | tr -d ' ') == efbbbf ]] || fail "the log has no byte-order mark"
    cp "$events" "$log"
    expect_in_order '    "_eventType": 1,' '    "_level": "Level",' '    "_eventId": "Level_Harvest_Wood",' \
        '    "_eventData": ""'
    (($(grep -c '"_eventType": 1,' "$events") == 1)) || fail "one completed mission, not one record"
    rm -rf "$data"
    (cd "$scratch/work" && run_game --data "$data" --assets "$scratch/assets" "${play[@]}")
    (($(grep -c '"_eventType": 1,' "$events") == 2)) || fail "the second run did not append its record"
    rm -rf "$data" "$scratch/work/AppData"
    (cd "$scratch/work" && run_game --data "$data" "${play[@]}")
    [[ ! -e $scratch/work/AppData ]] || fail "the shipped settings wrote a game event log"
    ;;
GameRunner.TheVillagersTalkPlaysOncePerSave)
    # The hero gets up with no opening reverie (off in the shipped settings) and walks up to the
    # first island's villager: its three lines show in the story dialog over the game drawn
    # blurred behind it at half the screen's size, a tap a line, and the talk is recorded as the
    # dialog closes; on the next run the hero walks up again and nothing replays.
    play=(--seed 1 --script "$(dirname "$0")/testdata/villager.json")
    talk="Story: Level_Villager's talk Level_Villager_Talk"
    run_game --data "$data" "${play[@]}"
    expect_log "$talk waits."
    expect_in_order "Story dialog: the game behind it, blurred (540 x 960)." \
        "Story dialog: Settler_02 on the left: level_villager_talk_message_0_key."
    (($(grep -c "the game behind it, blurred" "$log") == 1)) || fail "the background was drawn more than once"
    expect_log "Story dialog: Settler_02 on the left: level_villager_talk_message_0_key."
    expect_log "Story dialog: Player on the right: level_villager_talk_message_1_key."
    expect_log "Story dialog: Settler_02 on the left: level_villager_talk_message_2_key."
    expect_in_order "Script: goal 4 (press: the villager's last line) reached" \
        "Screen: StartReverieScreen closes." "$talk is held."
    expect_log "Script: goal 6 (walk: home) reached"
    # The shipped intro settings leave the opening reverie off: the hero gets up without it and
    # the save marks it shown, so that it never comes later.
    expect_no_log ": reverie_" "the opening reverie showed with its setting off"
    "$save_dump" "$data/gamesave.json" >"$scratch/save.json"
    grep -qF '"_startReverieWasShown": true' "$scratch/save.json" ||
        fail "the opening reverie was not marked shown"
    run_game --data "$data" "${play[@]}"
    expect_log "$talk was held before."
    expect_log "Script: 'StoryDialogButton' does not show."
    expect_log "Script: goal 6 (walk: home) reached"
    ! grep -q "level_villager_talk_message\|$talk is held" "$log" || fail "the talk played again"
    ;;
GameRunner.ThePauseButtonStopsTheClockUntilThePauseHasGone)
    # Once the hero is up and the play runs, the HUD's pause button takes the menu's settings'
    # place: it opens the settings screen titled "Pause", the clock stands at 0 while it is open
    # (the hero stays where it is), and it runs again at 1 once the screen has gone.
    run_game --data "$data" --seed 1 --start-time 2027-01-01T10:00:00Z \
        --script "$(dirname "$0")/testdata/settings_pause.json"
    expect_in_order "Script: goal 3 (walk: the next starts the play) reached" \
        "Screen: SettingsScreen opens." "Settings: the pause screen opens." \
        "Settings: music on, sound on, vibration on; the save: MuteMusic false, MuteSfx false, IsHapticEnabled true; the audio mutes the music: false; the time scale is 0." \
        'Settings: titled "Pause"; the switches "Music", "Sound", "Vibration".' \
        "Script: goal 5 (wait: the game stands while the pause is open) reached at 9.8 s; the hero stands at (0.0, -12.6)" \
        "Screen: SettingsScreen closes." "Settings: closed; the time scale is 1." \
        "Script: goal 8 (walk: the play goes on) reached" "Script: 1 screens opened, every one closed."
    expect_no_log "Settings: closed; the time scale is 0" "the clock stood after the close"
    ;;
GameRunner.TheSettingsScreenSwitchesTheMusicAndGivesTheSocialReward)
    # The HUD's menu offers the settings, its labels in the player's language: its switches
    # write the framework's save and the audio service at once, and the social page's first
    # visit gives its reward and opens its link. Each tap of a button, the screen's opening and
    # each switch pulse the device until the vibration goes off, and nothing pulses after. The
    # next start keeps the switches, so nothing pulses until the player turns the vibration on
    # again, and the page gives nothing again.
    play=(--seed 1 --start-time 2027-01-01T10:00:00Z --script "$(dirname "$0")/testdata/settings.json")
    run_game --data "$data" "${play[@]}"
    on="the audio mutes the music: false; the time scale is 1."
    expect_in_order "HUD: the pop-up menu shows." "Screen: SettingsScreen opens." \
        "Settings: the settings screen opens." \
        "Settings: music on, sound on, vibration on; the save: MuteMusic false, MuteSfx false, IsHapticEnabled true; $on" \
        'Settings: titled "Settings"; the switches "Music", "Sound", "Vibration".' \
        "HUD: the pop-up menu goes." \
        "Settings: music off, sound on, vibration on; the save: MuteMusic true, MuteSfx false, IsHapticEnabled true; the audio mutes the music: true; the time scale is 1." \
        "Settings: music off, sound on, vibration off; the save: MuteMusic true, MuteSfx false, IsHapticEnabled false; the audio mutes the music: true; the time scale is 1." \
        'Analytics: social_link_pressed {"name":"FB","source":"setting","level":1}' \
        "Application: opens https://example.com/islands/news." \
        "Screen: SettingsScreen closes." "Settings: closed; the time scale is 1."
    expect_log "Analytics: trackHardIncome 5 0 SocialReward"
    expect_log "Script: 1 screens opened, every one closed."
    light="Haptic: ImpactLight pulse, 10 ms at amplitude 40."
    expect_in_order "Script: goal 2 (press: the HUD's menu button) begins" "$light" \
        "HUD: the pop-up menu shows." "Haptic: ImpactMedium pulse, 15 ms at amplitude 100." \
        "Screen: SettingsScreen opens." "Script: goal 6 (press: the music off) begins" \
        "Haptic: Selection pulse, 10 ms at amplitude 20." "Settings: music off, sound on, vibration on"
    sed -n '/^Settings: music off, sound on, vibration off/,$p' "$log" >"$scratch/after"
    ! grep -q "^Haptic: " "$scratch/after" || fail "the device pulsed with the vibration off"
    run_game --data "$data" "${play[@]}"
    expect_log "Settings: music off, sound on, vibration off; the save: MuteMusic true, MuteSfx false, IsHapticEnabled false; the audio mutes the music: true; the time scale is 1."
    sed -n '1,/^Settings: music on, sound on, vibration on/p' "$log" >"$scratch/before"
    ! grep -q "^Haptic: " "$scratch/before" || fail "the device pulsed with the saved vibration off"
    expect_in_order "Settings: music on, sound on, vibration on" \
        "Script: goal 8 (press: the social page" "$light"
    expect_no_log "trackHardIncome 5 0 SocialReward" "the social reward was given twice"
    ;;
GameRunner.TheSettingsLanguageListSwitchesTheLanguageAndKeepsIt)
    # The settings' language button opens the list of the supported languages, the one in use
    # marked; confirming Arabic switches the texts at once, the open settings' title among them,
    # and shows the notice, and the button then names Arabic with its hint. The next start is in
    # Arabic, its row marked, and confirming it again changes nothing.
    play=(--seed 1 --start-time 2027-01-01T10:00:00Z
        --script "$(dirname "$0")/testdata/settings_language.json")
    others="Русский (Россия) (ru-RU, flag ru-ru), Deutsch (Deutschland) (de-DE, flag de-de),"
    others+=" Français (France) (fr-FR, flag fr-fr), Español (España) (es-ES, flag es-es),"
    others+=" Italiano (Italia) (it-IT, flag it-it), Português (Portugal) (pt-PT, flag pt-pt),"
    others+=" 日本語 (日本) (ja-JP, flag ja-jp), 中文（中国） (zh-CN, flag zh-cn),"
    others+=" 한국어(대한민국) (ko-KR, flag ko-kr), हिन्दी (hi, flag hi)"
    list="Language list: 12 rows: English (United States) (en-US, flag en-us"
    switches='the switches "Music", "Sound", "Vibration".'
    run_game --data "$data" "${play[@]}"
    expect_in_order "Localization: en-US" "Language button: English (United States), flag en-us, no hint." \
        "Settings: titled \"Settings\"; $switches" \
        "Screen: LocalizationSelectScreen opens." \
        "$list, current, selected), $others, العربية (ar, flag ar)." \
        "$list, current), $others, العربية (ar, flag ar, selected)." \
        "Localization: ar" "Screen: LocalizationSelectScreen closes." \
        "Screen: LocalizationAlertScreen opens." "Settings: titled \"تادادعإلا\"; $switches" \
        "Language notice: .ةغللا رييغت مت" \
        "Language button: العربية, flag ar, its hint shows." \
        "Screen: LocalizationAlertScreen closes." "Screen: SettingsScreen closes."
    expect_no_log "localization-issue" "the list reported a language it holds"
    run_game --data "$data" "${play[@]}"
    expect_log "Settings: titled \"تادادعإلا\"; $switches"
    expect_in_order "Localization: ar" "Language button: العربية, flag ar, no hint." \
        "$list), $others, العربية (ar, flag ar, current, selected)." \
        "Screen: LocalizationSelectScreen closes." "Script: 'LanguageAlertOkButton' does not show."
    expect_no_log "Screen: LocalizationAlertScreen opens." "the unchanged language showed its notice"
    expect_no_log "Localization: en-US" "the chosen language was not kept"
    ;;
GameRunner.TheSettingsOpenThePrivacyPageAndWithdrawTheConsent)
    # The settings' privacy button opens the publisher's privacy page. Where privacy rules
    # apply the settings also offer withdrawing the consent, which the publisher SDK is told
    # and the button goes; elsewhere the button does not show.
    play=(--seed 1 --start-time 2027-01-01T10:00:00Z
        --script "$(dirname "$0")/testdata/settings_privacy.json")
    run_game --data "$data" "${play[@]}" --privacy-rules --analytics
    expect_in_order "Screen: SettingsScreen opens." "Settings: the consent button shows." \
        "Application: opens https://privacy.invalid/." "analytics: revokeGdprConsent" \
        "Settings: the consent button goes." "Screen: SettingsScreen closes."
    rm -rf "$data"
    run_game --data "$data" "${play[@]}"
    expect_in_order "Screen: SettingsScreen opens." "Application: opens https://privacy.invalid/." \
        "Script: 'ConsentButton' does not show." "Screen: SettingsScreen closes."
    expect_no_log "the consent button shows" "the consent was offered where no privacy rules apply"
    ;;
GameRunner.TheFreePaidOfferSaysTheNetworkIsLost)
    # The first island's wood harvest brings the free-and-paid offer's HUD button; once the
    # device has lost its network route the button's press shows the no-connection notice
    # instead of the offer, and its close button closes it.
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z --seed 1 --network-lost-after 100 \
        --script "$(dirname "$0")/testdata/no_network.json"
    expect_in_order "HUD: FreePaidButton shows." "Script: goal 4 (wait: the device loses its network meanwhile) reached" \
        "Screen: NoInternetConnectionScreen opens." \
        'No-connection notice: "No internet connection", "Check your internet connection and try again.".' \
        "Screen: NoInternetConnectionScreen closes." "Script: goal 8 (closed: the notice closes) reached"
    expect_no_log "Screen: FreePaidOfferScreen opens." "the offer opened without a network"
    ;;
GameRunner.AFullInboxScrollsUnderItsFaders)
    # The game server holds four letters; with the update letter the launch composes the inbox
    # has five rows, one more than its view holds, so it scrolls under its faders (the one-row
    # inbox of GameRunner.TheMailboxShowsTheUpdateLetterAndTheMenuOpens shows none).
    start_game_server "$(dirname "$0")/testdata/full_inbox_server_state.json"
    run_game --data "$data" "${game_server[@]}" --seed 1 --start-time 2027-01-01T10:00:00Z \
        --script "$(dirname "$0")/testdata/mail_full_inbox.json"
    rows='"Welcome to the island" (letter-welcome, new, 01/01/2027), "The harvest festival"'
    rows+=' (letter-festival, new, 01/01/2027), "A storm passed" (letter-storm, new, 01/01/2027),'
    rows+=' "Market day" (letter-market, new, 01/01/2027), "What'"'"'s new on the island"'
    rows+=' (1027updateInfo, new, 01/01/2027)'
    expect_in_order "Mail: the inbox holds 5 letters, 5 unread, 5 unclaimed." \
        "Script: goal 2 (press: the HUD's mail button) begins" \
        "Mail list: 5 rows: $rows; the list scrolls under its faders." \
        "Screen: MailListScreen closes." "Script: 1 screens opened, every one closed."
    ;;
GameRunner.TheMailboxShowsTheUpdateLetterAndTheMenuOpens)
    # The launch composes the update letter, whose badge shows on the HUD's mail button; the
    # inbox lists it, its row opens the two-page update notice, and the letter ends read and
    # claimed, so the badge goes. The HUD's menu button opens the pop-up menu and its close
    # button closes it. The next start composes nothing again.
    play=(--seed 1 --start-time 2027-01-01T10:00:00Z --script "$(dirname "$0")/testdata/mail.json")
    run_game --data "$data" "${play[@]}"
    expect_in_order "Mail: letter 1027updateInfo \"What's new on the island\": Added." \
        "Mail: the badge shows." "Script: goal 2 (press: the HUD's mail button) begins" \
        "Mail list: 1 row: \"What's new on the island\" (1027updateInfo, new, 01/01/2027)." \
        "Mail: letter 1027updateInfo is read." "Mail: letter 1027updateInfo is claimed." \
        "Mail list: 1 row: \"What's new on the island\" (1027updateInfo, handled, 01/01/2027)." \
        "Mail: the badge is off." "Screen: GameUpdateInfoScreen opens." \
        "Update notice: page 1 of 2." "Update notice: page 2 of 2." \
        "HUD: the pop-up menu shows." "HUD: the pop-up menu goes."
    expect_log "Mail: the inbox holds 1 letter, 0 unread, 0 unclaimed."
    run_game --data "$data" "${play[@]}"
    expect_no_log ": Added." "the update letter was composed again"
    expect_log "Mail list: 1 row: \"What's new on the island\" (1027updateInfo, handled, 01/01/2027)."
    ;;
GameRunner.TheWelcomeLettersGiftIsClaimedOnce)
    # The game server's welcome letter carries 250 coins: its arrival is reported with the
    # letter's tracking payload, its inbox row shows it new, its letter screen lists the gift,
    # and the claim gives the coins under "mail_screen" once, reported with the same payload;
    # the row is handled when the letter closes. The next start shows the letter claimed,
    # reports no arrival, and nothing is given again. Its one-line message fits its view, which
    # keeps the height the gifts row needs beside it.
    start_game_server
    play=(--seed 1 --start-time 2026-06-01T10:00:00Z "${game_server[@]}" --analytics
        --script "$(dirname "$0")/testdata/mail_gifts.json")
    run_game --data "$data" "${play[@]}"
    welcome='"Welcome to the island" (letter-welcome): "A gift for a new settler.", gifts Money:250'
    expect_in_order 'Mail: letter letter-welcome "Welcome to the island": Added.' \
        'Analytics: mail_received {"campaign":"welcome"}' \
        '"Welcome to the island" (letter-welcome, new, 06/01/2026)' \
        "Mail: letter letter-welcome is read." \
        "Mail letter: $welcome; the button claims them; the player holds Money 168." \
        "Mail letter: the message fits its view, 210 high." \
        "Mail: letter letter-welcome is claimed." \
        'Analytics: mail_claimed {"campaign":"welcome"}' \
        "Mail letter: $welcome; claimed; the player holds Money 418." \
        '"Welcome to the island" (letter-welcome, handled, 06/01/2026)'
    expect_log "Analytics: trackSoftIncome 250 168 mail_screen"
    (($(grep -c "Analytics: trackSoftIncome 250 " "$log") == 1)) || fail "the gift was given twice"
    run_game --data "$data" "${play[@]}"
    expect_log '"Welcome to the island" (letter-welcome, handled, 06/01/2026)'
    expect_log "Mail letter: $welcome; claimed; the player holds Money 418."
    expect_no_log "trackSoftIncome 250 " "the gift was given again"
    expect_no_log "mail_received" "the letter was reported as new again"
    ;;
GameRunner.TheServersOddLettersShowWithoutWhatTheyCannotGive)
    # The game server sends a letter whose attachment is no object and one whose gifts are -50
    # and 0 coins and tickets beside the most coins a purse can hold. The sync goes on: the torn
    # letter shows as a plain letter with its texts and OK button, the odd one shows only its
    # real gift, and its claim fills the purse to the brim without overflowing it.
    start_game_server "$(dirname "$0")/testdata/hostile_letters_server_state.json"
    run_game --data "$data" "${game_server[@]}" --seed 1 --start-time 2027-01-01T10:00:00Z \
        --script "$(dirname "$0")/testdata/mail_hostile_letters.json"
    odd='"Odd gifts" (letter-odd-gifts): "A crate of strange amounts.", gifts Money:2147483647'
    expect_in_order "Letter letter-broken: its attachment does not read, so it has none." \
        'Mail: letter letter-broken "A torn letter": Added.' \
        'Mail: letter letter-odd-gifts "Odd gifts": Added.' \
        'Mail list: 3 rows: "A torn letter" (letter-broken, new, 01/01/2027), "Odd gifts" (letter-odd-gifts, new, 01/01/2027),' \
        'Mail letter: "A torn letter" (letter-broken): "Its seal is broken.", no gifts; the button says OK.' \
        "Letter letter-odd-gifts: the gift Money:-50 gives nothing and is left out." \
        "Letter letter-odd-gifts: the gift Ticket:0 gives nothing and is left out." \
        "Mail letter: $odd; the button claims them; the player holds Money 168." \
        "Mail: letter letter-odd-gifts is claimed." \
        "Mail letter: $odd; claimed; the player holds Money 2147483647." \
        "Header: level 1, 0 / 40; Money 2.1B, Ticket 30." \
        "Script: 3 screens opened, every one closed."
    ;;
GameRunner.TheInboxKeepsThePlayersLettersBetweenRuns)
    # The mail inbox starts with the game: a new save's inbox is empty until the launch composes
    # the update letter, and the quit writes its file with the local provider's record. A letter
    # the file holds (as an earlier run's local letter) is in the inbox at the next start, and
    # the player's read decision with it; the save's update letter is not composed again.
    run_game --data "$data"
    expect_in_order "Mail: the inbox holds 0 letters, 0 unread, 0 unclaimed." \
        "Mail: the inbox holds 1 letter, 1 unread, 1 unclaimed."
    grep -qF '"LocalMailProvider":{"Letters":[{"Id":"1027updateInfo","Hash":"' "$data/mail-service.json" ||
        fail "the quit did not write the inbox's file"
    letter='{"Id": "runner_welcome", "Hash": "h1", "Title": "Welcome", "ExpiredAt": "2099-01-01T00:00:00Z"}'
    echo "{\"ProvidersData\": {\"LocalMailProvider\": {\"Letters\": [$letter], \"LastChangeId\": 1}}}" \
        >"$data/mail-service.json"
    run_game --data "$data"
    expect_log "Mail: the inbox holds 1 letter, 1 unread, 1 unclaimed."
    grep -qF '"Id":"runner_welcome"' "$data/mail-service.json" || fail "the letter was not kept"
    echo "{\"ProvidersData\": {\"LocalMailProvider\": {\"Letters\": [$letter], \"LastChangeId\": 1}}, \"ReadLettersIds\": [\"runner_welcome\"]}" \
        >"$data/mail-service.json"
    run_game --data "$data"
    expect_log "Mail: the inbox holds 1 letter, 0 unread, 1 unclaimed."
    ;;
GameRunner.PayerPredictionGivesTheTiersNoAdsOffer)
    # The publisher's live server predicts 0.35 for this player: completing "Level_Sell_Wood",
    # the first trigger mission, asks it once; the prediction gives tier 1 of the built-in table,
    # whose no-ads offer is made for an hour, and each step is reported.
    run_game --data "$data" --seed 3 --analytics --payer-probability 0.35 \
        --script "$(dirname "$0")/testdata/first_island.json"
    expect_in_order "Mission: 'Level_Sell_Wood' is completed (" \
        'analytics: ml_request_send 0 0 0 0 {"Mission":"Level_002_Level_Sell_Wood","PredictionStep":1,' \
        "Payer prediction: probability 0.35, tier 1." \
        "Payer prediction: the no-ads offer noads is on until "
    expect_log 'analytics: ml_request_get 35 1 1 0 {"Mission":"Level_002_Level_Sell_Wood",'
    # The move to tier 1 is reported with the mission then current, the story's next one.
    expect_log "analytics: player_noads_tier_set 1 0 0 0 Level_003_Dynamic-CollectResource-Stone-15 |"
    # The second trigger predicts 0.35 again: not lower, so the tier is downgraded by one.
    expect_in_order "Mission: 'Level_Build_PlayerStorage' is completed (" \
        "analytics: ml_request_get 35 1 0 0 " "Payer prediction: probability 0.35, tier 0."
    (($(grep -c "^analytics: ml_request_send " "$log") == 2)) ||
        fail "the two trigger missions did not ask once each"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_payerPrediction": {'
    expect_log '"_lastOfferId": "noads"'
    ;;
GameRunner.PayerPredictionStillAsksAfterTheGameRestartsOnItsSave)
    # The console's "Simulate reloading cloud save" takes the game down and up again on its save,
    # as an applied cloud save does; the story's missions manager drops its subscribers then. The
    # restarted game still asks the live server when "Level_Sell_Wood" completes, once, and its
    # 0.35 gives tier 1 and the tier's no-ads offer. The HUD header follows the save the restart
    # read: it shows the island level, XP and coins the mission brought.
    run_game --data "$data" --build-configuration Development --seed 3 --analytics \
        --payer-probability 0.35 --script "$(dirname "$0")/testdata/payer_prediction_after_reload.json"
    expect_in_order 'Console: "Saves": [Simulate reloading cloud save] is pressed.' \
        'Scenes: Main.' 'Scenes: Main, Level.' 'Splash: hidden.' \
        "Mission: 'Level_Sell_Wood' is completed (" \
        'analytics: ml_request_send 0 0 0 0 {"Mission":"Level_002_Level_Sell_Wood","PredictionStep":1,' \
        'analytics: ml_request_get 35 1 1 0 {"Mission":"Level_002_Level_Sell_Wood",' \
        "Payer prediction: probability 0.35, tier 1." \
        "Payer prediction: the no-ads offer noads is on until "
    (($(grep -c "^analytics: ml_request_send " "$log") == 1)) ||
        fail "the trigger mission did not ask exactly once"
    expect_in_order 'Splash: hidden.' "Mission: 'Level_Sell_Wood' is completed (" \
        "Header: level 2, 40 / 100; Money 176, Ticket 30."
    ;;
GameRunner.TheHeroDrainsTheLavaPoolWithTheVacuumTool)
    # The hero walks into the plumbing corner's lava pool (15 x 15 liquid cells of its 17 x 17
    # field, 256 units): the vacuum tool drains it into the hero's lava storage up to the tool's
    # capacity (20 at its first level), the pool refills, its time is kept at quit, and a run two
    # hours later owes it those hours.
    run_game --data "$data" --script "$(dirname "$0")/testdata/plumbing.json"
    expect_log "Applying offline regeneration seconds: "
    expect_log "Script: goal 1 (walk: to the lava pool in the plumbing corner) reached"
    expect_log "Script summary: 'PlayerLavaLiquidCollectorStorage' holds Lava 20."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_liquidZoneContainers": {'
    grep -A3 -F '"Level-LavaPool-LavaPoolData": {' "$log" | has_line -E '"collectCounter": [1-9]' \
        || fail "the pool was not drained"
    grep -A2 -F '"_lastTimeData": {' "$log" | has_line -E '"Level-LavaPool-LavaPoolData": [0-9]+' \
        || fail "the pool's time was not kept"
    grep -A10 -F '"PlayerLavaLiquidCollectorStorage": {' "$log" | has_line -F '"rl": 20' \
        || fail "the lava storage does not hold the tool's capacity"
    run_game --data "$data" --script "$(dirname "$0")/testdata/plumbing.json" --away 2h
    grep -qE "^Applying offline regeneration seconds: 720[0-9] regenAmount: 720\.[0-9]+" "$log" \
        || fail "the pool was not owed the two hours away"
    expect_log "Script summary: 'PlayerLavaLiquidCollectorStorage' holds Lava 20."
    ;;
GameRunner.TheBlacksmithBuysTheVacuumToolALargerTank)
    # The hero breaks 20 stone at the north quarry and fills the vacuum tool's lava tank (20 at its
    # first level) at the plumbing corner's pool. The blacksmith offers the axe, the pickaxe and
    # the vacuum tool; the vacuum tool's row names it and what its next level gives, and its
    # button takes the 20 stone: the tank holds up to 40, which the pool fills on the way back.
    # Analytics hears the purchase as a construction upgrade outside the upgrade screen's list.
    run_game --data "$data" --analytics --script "$(dirname "$0")/testdata/plumbing_tool_upgrade.json"
    expect_in_order "Upgrade: paid 20 Stone." \
        "analytics: construction_upgrade -1 2 0 0 VacuumCleanerTool | {" \
        "Upgrade: VacuumCleanerTool reaches level 2."
    expect_in_order \
        "Script: goal 2 (hold: stone for the blacksmith) reached" \
        "Plumbing: the vacuum tool's PlayerLavaLiquidCollectorStorage holds up to 20" \
        "Script: goal 5 (walk: into the blacksmith) begins" \
        "Screen: UpgradeScreen opens." \
        "Plumbing: the upgrade screen offers Axe, Pickaxe, VacuumCleanerTool" \
        'Plumbing: the vacuum tool'"'"'s row reads "Vacuum tool", "Tank capacity <color=#f84a58>20</color> → <color=#07ba25>40</color>", "' \
        "Script: goal 6 (press: buy the vacuum tool's next level) begins" \
        "Upgrade: paid 20 Stone." \
        "Upgrade: VacuumCleanerTool reaches level 2." \
        "Plumbing: the vacuum tool's PlayerLavaLiquidCollectorStorage holds up to 40" \
        'Plumbing: the vacuum tool'"'"'s row reads "Vacuum tool", "Tank capacity <color=#f84a58>40</color> → <color=#07ba25>80</color>", "' \
        "Screen: UpgradeScreen closes." \
        "Script: goal 8 (wait: the vacuum tool drains the pool again) reached"
    (($(grep -c "^Upgrade: paid " "$log") == 1)) || fail "the blacksmith did not sell exactly one level"
    expect_log "Script summary: 'PlayerLavaLiquidCollectorStorage' holds Lava 40."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    grep -A1 '"VacuumCleanerTool": {' "$log" | has_line -F '"_levelIndex": 1' \
        || fail "the vacuum tool is not at its second level in the save"
    grep -A10 -F '"PlayerLavaLiquidCollectorStorage": {' "$log" | has_line -F '"rl": 40' \
        || fail "the lava storage does not hold the tool's new capacity"
    ;;
GameRunner.TheHeroPutsTheVacuumToolAwayAsHeLeavesThePlumbingCorner)
    # The hero takes the vacuum tool out at the lava pool and keeps it in hand beside the pool,
    # the liquid tank on his back; the corner's exit zone has him put it away as he walks off
    # towards the village, and the tank goes with it.
    run_game --data "$data" --script "$(dirname "$0")/testdata/plumbing_leave.json"
    expect_in_order \
        "Script: goal 1 (walk: to the lava pool in the plumbing corner) begins" \
        "Plumbing: the hero takes out the vacuum tool." \
        "Plumbing: the liquid tank rides on the hero's back." \
        "Script: goal 4 (wait: beside the pool) reached" \
        "Script: goal 5 (walk: out of the plumbing corner) begins" \
        "Plumbing: the hero puts the vacuum tool away." \
        "Plumbing: the hero's backpack is back in place of the tank." \
        "Script: goal 5 (walk: out of the plumbing corner) reached"
    [[ $(grep -cF "Plumbing: the hero puts the vacuum tool away." "$log") == 1 ]] \
        || fail "the vacuum tool was put away before the hero left the corner"
    [[ $(grep -cF "Plumbing: the hero's backpack is back in place of the tank." "$log") == 1 ]] \
        || fail "the tank left the hero's back before he left the corner"
    ;;
GameRunner.ThePlumbingCornersRedPipeChainStandsOpen)
    # The plumbing corner's red pipe chain is laid as the level starts: its start, one laid piece
    # and, two cells on, its end, which nothing joins yet. The chain shows open with its two
    # pieces, pouring lava out of the laid piece's open face, while the hero walks to the lava
    # pool beside it, every piece built from the corner's templates in its colour.
    run_game --data "$data" --script "$(dirname "$0")/testdata/plumbing.json"
    expect_log "Plumbing: chain PlumbingPipeStart: 2 pieces (PlumbingPipeStart, PlumbingPipeLaid), open, pouring Lava at (-30.0, 24.0)"
    # Both pieces stand whole: the last of their lava damage looks' two stages.
    expect_log "Plumbing: pipe PlumbingPipeStart shows damage stage 1"
    expect_log "Plumbing: pipe PlumbingPipeLaid shows damage stage 1"
    expect_log "Script: goal 1 (walk: to the lava pool in the plumbing corner) reached"
    grep -qE "No construction colour set|has no template|was wrong PreviousId" "$log" \
        && fail "a piece of the chain was not built as laid out"
    (($(grep -c "^Plumbing: chain PlumbingPipeStart: " "$log") == 1)) ||
        fail "the chain changed without the player"
    ;;
GameRunner.TheLavaTankTakesTheHerosLava)
    # The plumbing corner's lava tank stands empty; the hero drains the pool and stands at the
    # tank, which takes the lava into its storage, its level rising with it.
    run_game --data "$data" --script "$(dirname "$0")/testdata/plumbing_tank.json"
    expect_in_order "Plumbing: tank PlumbingLavaTank shows 0.0 full" \
        "Script: goal 3 (walk: to the lava tank) reached" \
        "Plumbing: tank PlumbingLavaTank shows 0.1 full" \
        "Plumbing: tank PlumbingLavaTank shows 0.2 full"
    grep -q "pouring out" "$log" && fail "a tank below its limit poured out"
    grep -qE "^Script summary: 'PlumbingLavaTank' holds Lava [1-9][0-9]*\.$" "$log" ||
        fail "the tank took no lava"
    ;;
GameRunner.TheConveyorCarriesTheHerosLavaToTheMarketStore)
    # The plumbing corner's finished conveyor runs from the lava hopper to the market's lava
    # store. The hero drains the pool, stands on the hopper, which takes the lava, and the belt
    # brings it over batch by batch; the belt's load is kept at quit, and a run two hours later
    # catches up at once through the island's offline production. The HUD's mode button switches
    # to breaking pieces and back.
    run_game --data "$data" --script "$(dirname "$0")/testdata/plumbing_conveyor.json"
    expect_log "Plumbing: chain PlumbingConveyorStart: 3 pieces (PlumbingConveyorStart, PlumbingConveyorLaid, PlumbingConveyorEnd), finished"
    expect_in_order "Script: goal 3 (walk: onto the conveyor's lava hopper) reached" \
        "Conveyor: PlumbingConveyor brought Lava to PlumbingMarketStorage: 1 there, 2 on the belt" \
        "Conveyor: PlumbingConveyor brought Lava to PlumbingMarketStorage: 6 there, 2 on the belt"
    grep -qE "has no template|was wrong PreviousId" "$log" && fail "a piece or batch has no look"
    # The level offers breaking pieces: its mode button flips the mode and its icon.
    expect_in_order "Plumbing: the construction mode button shows building" \
        "Script: goal 6 (press: to break pieces) begins" \
        "Plumbing: the construction mode button shows breaking" \
        "Script: goal 7 (press: to build again) begins" \
        "Plumbing: the construction mode button shows building"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    grep -A4 -F '"PlumbingConveyor": {' "$log" | has_line -F '"_resourceType": 567' \
        || fail "the belt's load was not kept"
    expect_log '"_isBuilded": true'
    run_game --data "$data" --script "$(dirname "$0")/testdata/plumbing_conveyor.json" --away 2h
    grep -qE "^Transport offset 720[0-9]" "$log" || fail "the belt was not owed the two hours away"
    expect_log "Conveyor: PlumbingConveyor brought Lava to PlumbingMarketStorage: 20 there, 0 on the belt"
    ;;
GameRunner.BreakingTheLoadedConveyorsMiddleDropsTheBatchesBeyondIt)
    # The hero puts the pool's lava on the conveyor's hopper, switches to breaking pieces and,
    # from the quay beside the belt, breaks its middle piece while two batches ride on it. The
    # chain is left with its start: the belt stops, the batches beyond the start drop where they
    # were, and the hero picks them up with the conveyor piece the break gives back. Back in
    # building mode the install popup at the start offers the straight piece; laying it joins the
    # end again and the belt carries the rest of the hopper's lava to the market store.
    run_game --data "$data" --script "$(dirname "$0")/testdata/plumbing_conveyor_break.json"
    expect_in_order "Script: goal 6 (walk: up to the belt's middle piece) begins" \
        "Conveyor: PlumbingConveyor brought Lava to PlumbingMarketStorage: 3 there, 2 on the belt" \
        "Conveyor: Lava 1 lies at (-14, 34) off a broken belt" \
        "Plumbing: chain PlumbingConveyorStart: 1 piece (PlumbingConveyorStart), open" \
        "Install: removed PlumbingConveyorLaid" \
        "Conveyor: the Lava off a broken belt is picked up" \
        "HUD: the bag holds ConveyorRed 1." \
        "Script: goal 8 (walk: to the lava lying by the belt's end) begins" \
        "Conveyor: the Lava off a broken belt is picked up" \
        "Install: popup over PlumbingConveyorStart: ConveyorForward 0 (selected); install; 1 ConveyorRed" \
        "Script: goal 10 (press: to lay the conveyor piece again) begins" \
        "Install: laid ConveyorForward after PlumbingConveyorStart, joining PlumbingConveyorEnd" \
        "Install: popup closed" \
        "Conveyor: PlumbingConveyor brought Lava to PlumbingMarketStorage: 4 there, 2 on the belt" \
        "Conveyor: PlumbingConveyor brought Lava to PlumbingMarketStorage: 18 there, 0 on the belt"
    expect_log "Conveyor: Lava 1 lies at (-14, 32) off a broken belt"
    (($(grep -c " off a broken belt$" "$log") == 2)) || fail "not exactly the two batches beyond the start dropped"
    (($(grep -c "^Conveyor: PlumbingConveyor brought Lava to PlumbingMarketStorage: 4 there" "$log") == 1)) ||
        fail "the broken belt went on delivering"
    laid=$(grep -oE "^Plumbing: chain PlumbingConveyorStart: 3 pieces \(PlumbingConveyorStart, [0-9a-f-]{36}, PlumbingConveyorEnd\), finished$" "$log" |
        grep -oE "[0-9a-f-]{36}") || fail "the laid piece did not finish the belt again"
    grep -qE "has no template|Missing ResourceIcon" "$log" && fail "a piece, its preview or a batch has no look"
    # Of the pool's 20 units the market store has 18 and the hero the 2 that dropped; the bag
    # gave its red conveyor to the laid piece.
    expect_log "Script summary: 'PlumbingMarketStorage' holds Lava 18."
    expect_log "Script summary: 'PlayerLavaLiquidCollectorStorage' holds Lava 2."
    expect_log "Script summary: the hero stands at (-10.2, 28.3), the bag holds nothing; level 1."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    grep -A1 -F '"_removedIds": [' "$log" | has_line -F '"PlumbingConveyorLaid"' \
        || fail "the save kept the broken piece"
    # The next run finds the belt as the hero left it: finished with the piece he laid.
    run_game --data "$data" --script "$(dirname "$0")/testdata/plumbing_install_kept.json"
    expect_log "Plumbing: chain PlumbingConveyorStart: 3 pieces (PlumbingConveyorStart, $laid, PlumbingConveyorEnd), finished"
    expect_no_log "PlumbingConveyorLaid" "the next run started from the authored belt"
    ;;
GameRunner.TheHeroLaysARedPipeThatJoinsTheYardsEnd)
    # The pipe yard's red chain runs from its start to an end two cells on, one cell short. At the
    # open start the install popup offers the shapes that fit; the first press, with no pipe in
    # the bag, says so and lays nothing. Breaking pieces closes the popup, building opens it
    # again. The hero breaks the yard's crate for two red pipes, comes back, and the install lays
    # a straight pipe for one of them that joins the end: the chain is finished, pours no more,
    # and the popup closes as no open end is left in reach. The next run finds the laid pipe where
    # it was: the chain is finished from the start, and no popup opens at its former open end.
    run_game --data "$data" --script "$(dirname "$0")/testdata/plumbing_install.json"
    offer="IPipe 0 (selected), LPipe 90, LPipe 180, LPipe 270; install"
    expect_in_order \
        "Plumbing: chain PlumbingRedPipeStart: 1 piece (PlumbingRedPipeStart), open, pouring Lava at (28.0, 8.0)" \
        "Install: popup over PlumbingRedPipeStart: $offer; 0 PipeRed" \
        "Script: goal 2 (press: to lay a pipe without one) begins" \
        'Alert: "Not enough resources" shows.' \
        "Plumbing: the construction mode button shows breaking" \
        "Install: popup closed" \
        "Plumbing: the construction mode button shows building" \
        "Install: popup over PlumbingRedPipeStart: $offer; 0 PipeRed" \
        "Script: goal 5 (hold: red pipes from the crate) reached" \
        "Install: popup over PlumbingRedPipeStart: $offer; 2 PipeRed" \
        "Script: goal 7 (press: to lay the pipe) begins" \
        "Install: laid IPipe after PlumbingRedPipeStart, joining PlumbingRedPipeEnd" \
        "Install: popup closed" \
        "Script: goal 7 (press: to lay the pipe) reached"
    grep -qE "^Plumbing: chain PlumbingRedPipeStart: 3 pieces \(PlumbingRedPipeStart, [0-9a-f-]{36}, PlumbingRedPipeEnd\), finished$" "$log" \
        || fail "the laid pipe did not finish the chain"
    (($(grep -c "^Install: laid " "$log") == 1)) || fail "the empty press laid a piece"
    expect_log "Script summary: the hero stands at (18."
    grep -qF "the bag holds PipeRed 1; level 1." "$log" || fail "the install did not take one pipe"
    laid=$(grep -oE "^Plumbing: chain PlumbingRedPipeStart: 3 pieces \(PlumbingRedPipeStart, [0-9a-f-]{36}" "$log" | grep -oE "[0-9a-f-]{36}$")
    run_game --data "$data" --script "$(dirname "$0")/testdata/plumbing_install_kept.json"
    expect_in_order \
        "Plumbing: chain PlumbingRedPipeStart: 3 pieces (PlumbingRedPipeStart, $laid, PlumbingRedPipeEnd), finished" \
        "Script: goal 2 (wait: by the finished chain) reached"
    expect_no_log "Install: popup over" "the install popup opened at the finished chain"
    expect_no_log "PlumbingRedPipeStart: 1 piece" "the next run started from the authored chain"
    grep -qF "the bag holds PipeRed 1; level 1." "$log" || fail "the bag changed in the next run"
    ;;
GameRunner.TheHeroTakesALaidTurnOutOfThePipeYardsChain)
    # The hero breaks the yard's crate for two red pipes and, at the chain's open start, picks
    # the turn and lays it: the lava now pours out of the turn, and the popup moves over it,
    # offering to remove it. The remove button takes the turn out: the lava pours out of the
    # start again, the popup is back over the start, and the pipe is not given back. The save
    # keeps the chain without the turn.
    run_game --data "$data" --script "$(dirname "$0")/testdata/plumbing_remove.json"
    start="Plumbing: chain PlumbingRedPipeStart: 1 piece (PlumbingRedPipeStart), open, pouring Lava at (28.0, 8.0)"
    expect_in_order "$start" \
        "Install: popup over PlumbingRedPipeStart: IPipe 0, LPipe 90 (selected), LPipe 180, LPipe 270; install; 2 PipeRed" \
        "Install: laid LPipe after PlumbingRedPipeStart" \
        "Script: goal 6 (press: to take the turn out) begins" \
        "$start" \
        "Install: popup over PlumbingRedPipeStart: IPipe 0 (selected), LPipe 90, LPipe 180, LPipe 270; install; 1 PipeRed"
    turn=$(grep -oE "^Plumbing: chain PlumbingRedPipeStart: 2 pieces \(PlumbingRedPipeStart, [0-9a-f-]{36}\), open, pouring Lava at \(29\.0, 9\.0\)$" "$log" |
        grep -oE "[0-9a-f-]{36}") || fail "the turn did not pour the lava"
    expect_in_order "Install: popup over $turn: IPipe 0 (selected), LPipe 0, LPipe 90, LPipe 180; install; remove; 1 PipeRed" \
        "Install: removed $turn"
    (($(grep -c "^Install: removed " "$log") == 1)) || fail "not exactly the turn was removed"
    expect_log "Script summary: the hero stands at (18.3, 6.1), the bag holds Stone 12, PipeRed 1; level 1."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_constructionLevelContainers": {'
    expect_no_log "$turn" "the save kept the removed turn"
    ;;
GameRunner.TheHeroBreaksALaidTurnInBreakingMode)
    # The hero lays a turn at the pipe yard's open start, switches the HUD's mode to breaking
    # pieces (the install popup goes) and stands facing the turn, which he breaks like any
    # emitter: the turn comes out of the chain, the lava pours out of the start again, and the
    # hero picks up the pipe the turn took: only its first part drops one, so that laying and
    # breaking gives back what was laid and no more.
    run_game --data "$data" --script "$(dirname "$0")/testdata/plumbing_break.json"
    expect_in_order "Install: laid LPipe after PlumbingRedPipeStart" \
        "Script: goal 6 (press: to break pieces) begins" \
        "Plumbing: the construction mode button shows breaking" "Install: popup closed" \
        "Script: goal 8 (wait: the hero breaks the turn) begins" \
        "Plumbing: chain PlumbingRedPipeStart: 1 piece (PlumbingRedPipeStart), open, pouring Lava at (28.0, 8.0)" \
        "Install: removed " \
        "Script: goal 8 (wait: the hero breaks the turn) reached at" \
        "Script: goal 9 (press: to build again) begins" \
        "Install: popup over PlumbingRedPipeStart: IPipe 0 (selected), LPipe 90, LPipe 180, LPipe 270; install; 2 PipeRed"
    (($(grep -c "^Install: removed " "$log") == 1)) || fail "not exactly the turn was broken"
    expect_log "Script summary: the hero stands at (18.3, 6.1), the bag holds Stone 12, PipeRed 2; level 1."
    ;;
GameRunner.TheHeroDivesToTheShallowExitAndBack)
    # The hero waits by the diving vehicle on the south shore while the boarding ring fills and
    # boards; the diving stick held down takes the cabin past five depth ticks, and once it stops
    # by the shallow exit the leaving ring lets the hero out as the underwater character. It
    # walks to the pearl bed, whose three shells fill its bag with three pearls, then stands on
    # the converter, which buys them one by one for 5 Money each until the bag is empty. It
    # boards again, the stick held up brings the cabin to the pier and the hero steps out onto
    # the island. The save keeps the deepest exit used. The cabin's cargo counter, the diving
    # canvas's depth scale (a mark every 5 m of the 20-unit shaft) and the underwater bag's
    # counter show as they come, the door shuts behind the hero and opens to let it out, and
    # the underwater effects show below 4 units; three rises of the bag are short of the hull's
    # fifth, so no shark comes and the hull keeps its health.
    run_game --data "$data" --script "$(dirname "$0")/testdata/diving.json"
    expect_in_order \
        "Diving: the hull holds 10 of 10" \
        "Diving: the cargo counter reads <color=#FFCC00>0</color>/20" \
        "Diving: the boarding ring shows" \
        "Diving: the hero boards at exit level 0" \
        "Diving: the depth scale marks 0m, 5m, 10m, 15m, 20m" \
        "Script: goal 3 (drag: the diving stick down) begins" \
        "Diving: the door is shut" \
        "Diving: depth tick 1" \
        "Diving: depth tick 4" \
        "Diving: the underwater effects show" \
        "Diving: depth tick 5" \
        "Diving: the leaving ring shows" \
        "Diving: the hero leaves at exit level 1" \
        "Diving: the bag counter reads <color=#FFCC00>0</color>/10" \
        "Diving: the underwater character comes out at exit level 1" \
        "Diving: the door stands open" \
        "Script: goal 5 (walk: along the sea floor to the pearl bed) begins" \
        "Diving: the bag counter reads <color=#FFCC00>3</color>/10" \
        "Script: goal 8 (wait: while the converter buys the bag) begins" \
        "Diving: the converter buys Pearl 1 for Money 5" \
        "Diving: the bag counter reads <color=#FFCC00>2</color>/10" \
        "Diving: the converter buys Pearl 1 for Money 5" \
        "Diving: the bag counter reads <color=#FFCC00>1</color>/10" \
        "Diving: the converter buys Pearl 1 for Money 5" \
        "Diving: the bag counter reads <color=#FFCC00>0</color>/10" \
        "Script: goal 8 (wait: while the converter buys the bag) reached" \
        "Diving: the boarding ring shows" \
        "Diving: the hero boards at exit level 1" \
        "Diving: the underwater character goes" \
        "Diving: the door is shut" \
        "Diving: the underwater effects go" \
        "Diving: depth tick 0" \
        "Diving: the leaving ring shows" \
        "Diving: the hero leaves at exit level 0" \
        "Diving: the door stands open" \
        "Script: goal 13 (walk: away from the pier) reached"
    (($(grep -c "^Diving: the hero boards " "$log") == 2)) || fail "the hero boarded more than twice"
    (($(grep -c "^Diving: the hull " "$log") == 1)) || fail "the hull changed above the maximum depth"
    (($(grep -c "^Diving: the converter buys " "$log") == 3)) || fail "the converter did not buy three pearls"
    gained=$(grep -oE "^Diving: the converter buys Pearl 1 for Money 5 \(now [0-9]+\)" "$log" | grep -oE "[0-9]+\)$" | tr -d ')')
    first=$(head -1 <<<"$gained") last=$(tail -1 <<<"$gained")
    ((last == first + 10)) || fail "the three sales did not add 5 Money each"
    expect_log "Script summary: 'BathyscaphePlayerStorage' holds nothing."
    expect_log "Script summary: 'BathyscapheStorage' holds nothing."
    expect_log "Script summary: the hero stands at (6."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_maxBathyscapheDepthLevelIndex": 1'
    ;;
GameRunner.TheDiversFullBagOfCoralsAndPearlsSellsOnTheConverter)
    # The diver fills its bag of 10 with the coral reef's seven corals and the pearl bed's three
    # pearls. The seed's rolls at the fifth and tenth rise both fail, so no shark comes and the
    # hull keeps its health. The full bag of two kinds reads MAX, the camera flies to the cabin
    # and an arrow points back to it. The converter buys the bag one unit at a time at each
    # kind's price, 5 Money a pearl and 2 a coral, and the hero rises back to the pier.
    run_game --data "$data" --seed 22 --script "$(dirname "$0")/testdata/diving_full_bag.json"
    expect_in_order \
        "Diving: the underwater character comes out at exit level 1" \
        "Script: goal 5 (walk: along the sea floor to the coral reef) begins" \
        "Diving: the bag counter reads <color=#FFCC00>7</color>/10" \
        "Script: goal 7 (walk: to the pearl bed) begins" \
        "Diving: the bag counter reads <color=#FFCC00>MAX</color>" \
        "Camera: a focus flies to a point of interest." \
        "Diving: an arrow points at the cabin" \
        "Camera: the focus is over." \
        "Diving: the arrow goes" \
        "Script: goal 10 (wait: while the converter buys the bag) begins" \
        "Diving: the converter buys Pearl 1 for Money 5" \
        "Diving: the converter buys ShellCoral 1 for Money 2" \
        "Diving: the bag counter reads <color=#FFCC00>0</color>/10" \
        "Script: goal 10 (wait: while the converter buys the bag) reached" \
        "Diving: the hero boards at exit level 1" \
        "Diving: the hero leaves at exit level 0" \
        "Script: goal 15 (walk: away from the pier) reached"
    expect_no_log "Diving: sharks attack the cabin" "a failed roll let the sharks in"
    (($(grep -c "^Diving: the hull " "$log") == 1)) || fail "the hull changed without sharks"
    (($(grep -c "^Diving: the converter buys Pearl 1 for Money 5 " "$log") == 3)) || fail "the converter did not buy three pearls"
    (($(grep -c "^Diving: the converter buys ShellCoral 1 for Money 2 " "$log") == 7)) || fail "the converter did not buy seven corals"
    gained=$(grep -oE "^Diving: the converter buys [A-Za-z]+ 1 for Money [0-9]+ \(now [0-9]+\)" "$log" | grep -oE "[0-9]+\)$" | tr -d ')')
    first=$(head -1 <<<"$gained") last=$(tail -1 <<<"$gained")
    ((last == first + 24)) || fail "the ten sales did not add 29 Money in all"
    expect_log "Script summary: 'BathyscaphePlayerStorage' holds nothing."
    ;;
GameRunner.TheDiverOutrunsTheSharksAndTheDockRepairsTheHull)
    # The diver walks past the coral reef, whose fifth coral's roll brings the sharks, and goes
    # straight back to the cabin while they bite it once a second. Moving off sends them away;
    # the hull keeps what is left of it on the way up and is repaired once the hero steps out at
    # the pier. The seven corals stay in the underwater bag for the next dive.
    run_game --data "$data" --seed 6 --script "$(dirname "$0")/testdata/diving_escape.json"
    expect_in_order \
        "Diving: the underwater character comes out at exit level 1" \
        "Diving: sharks attack the cabin" \
        "Diving: the bag counter reads <color=#FFCC00>7</color>/10" \
        "Script: goal 6 (walk: back to the cabin as the sharks bite) begins" \
        "Diving: the hull holds 9 of 10" \
        "Diving: the boarding ring shows" \
        "Diving: the hero boards at exit level 1" \
        "Diving: the hull holds 2 of 10" \
        "Script: goal 8 (drag: the diving stick up) begins" \
        "Diving: the sharks swim away" \
        "Diving: depth tick 0" \
        "Diving: the hero leaves at exit level 0" \
        "Diving: the hull holds 10 of 10" \
        "Script: goal 10 (walk: away from the pier) reached"
    expect_no_log "breaking" "the hull broke although the hero moved off in time"
    # From the sharks' leaving to the pier the hull neither loses nor gains.
    sed -n '/^Diving: the sharks swim away/,/^Diving: the hero leaves at exit level 0/p' "$log" >"$log.rise"
    ! grep -q "^Diving: the hull " "$log.rise" || fail "the hull changed on the way up"
    expect_log "Script summary: 'BathyscaphePlayerStorage' holds ShellCoral 7."
    ;;
GameRunner.TheDiverRisesWithAFullBagBeforeTheSharksBreakTheStrongerHull)
    # The hero first buys the hull's second level (20) at the diving workshop by its row's name.
    # The diver fills the bag of 10 with the reef's seven corals and the pearl bed's three
    # pearls; the seed's roll fails at the fifth rise and brings the sharks at the tenth, as the
    # bag reads MAX. The full bag's camera focus and arrow point back to the cabin while the
    # sharks bite once a second; the diver goes round to the cabin's door and boards, moving off
    # sends the sharks away with the hull at 6, and the pier repairs it. The bag keeps all ten.
    run_game --data "$data" --seed 2 --script "$(dirname "$0")/testdata/diving_full_bag_escape.json"
    expect_in_order \
        "Script: goal 2 (press: buy the hull's next level) begins" \
        "Upgrade: paid 50 Money." \
        "Upgrade: BathyscapheHealth reaches level 2." \
        "Diving: the hull holds 20 of 20" \
        "Diving: the underwater character comes out at exit level 1" \
        "Diving: the bag counter reads <color=#FFCC00>7</color>/10" \
        "Script: goal 9 (walk: to the pearl bed) begins" \
        "Diving: sharks attack the cabin" \
        "Diving: the red vignette shows" \
        "Diving: the bag counter reads <color=#FFCC00>MAX</color>" \
        "Camera: a focus flies to a point of interest." \
        "Diving: the hull holds 19 of 20" \
        "Diving: an arrow points at the cabin" \
        "Camera: the focus is over." \
        "Script: goal 11 (walk: round to the cabin's door with the full bag as the sharks bite) begins" \
        "Diving: the boarding ring shows" \
        "Diving: the hero boards at exit level 1" \
        "Diving: the hull holds 7 of 20" \
        "Script: goal 13 (drag: the diving stick up) begins" \
        "Diving: the hull holds 6 of 20" \
        "Diving: the sharks swim away" \
        "Diving: the red vignette goes" \
        "Diving: the hero leaves at exit level 0" \
        "Diving: the hull holds 20 of 20" \
        "Script: goal 15 (walk: away from the pier) reached"
    (($(grep -c "^Diving: sharks attack the cabin" "$log") == 1)) || fail "the sharks did not come once, at the full bag"
    expect_no_log "breaking" "the stronger hull broke although the diver rose in time"
    sed -n '/^Diving: the sharks swim away/,/^Diving: the hero leaves at exit level 0/p' "$log" >"$log.rise"
    ! grep -q "^Diving: the hull " "$log.rise" || fail "the hull changed on the way up"
    expect_no_log "Diving: the converter buys " "the diver sold part of the bag"
    expect_log "Script summary: 'BathyscaphePlayerStorage' holds ShellCoral 7, Pearl 3."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    grep -A1 '"BathyscapheHealth": {' "$log" | has_line -F '"_levelIndex": 1' \
        || fail "the hull is not at its second level in the save"
    ;;
GameRunner.TheTrenchBelowTheCabinsDepthCapsItsHull)
    # The stick held down takes the cabin past the deep exit to the trench at the shaft's foot,
    # 9 units below the maximum depth of its first depth level (11). More than a unit below it the
    # red vignette shows and the camera shakes every second; up to 3 units below the hull keeps
    # its health, deeper each second caps it lower (2.5 of 10 at the trench). The diver steps out
    # at exit level 3 and boards again; the rise keeps the capped hull until the warning ends,
    # and the pier repairs it.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/diving_trench.json"
    expect_in_order \
        "Diving: the hull holds 10 of 10" \
        "Diving: the hero boards at exit level 0" \
        "Diving: the depth scale marks 0m, 5m, 10m, 15m, 20m" \
        "Diving: depth tick 12 (below the maximum depth)" \
        "Diving: the red vignette shows" \
        "Diving: the camera starts shaking at depth 12" \
        "Diving: depth tick 13 (below the maximum depth)" \
        "Diving: depth tick 14 (below the maximum depth)" \
        "Diving: depth tick 15 (below the maximum depth)" \
        "Diving: the hull holds 9.4 of 10" \
        "Diving: the hull holds 6.2 of 10" \
        "Diving: the hull holds 3.1 of 10" \
        "Diving: depth tick 20 (below the maximum depth)" \
        "Diving: the hull holds 2.5 of 10" \
        "Diving: the hero leaves at exit level 3" \
        "Diving: the underwater character comes out at exit level 3" \
        "Diving: the hero boards at exit level 3" \
        "Diving: depth tick 12 (below the maximum depth)" \
        "Diving: the red vignette goes" \
        "Diving: the camera stops shaking" \
        "Diving: the hero leaves at exit level 0" \
        "Diving: the hull holds 10 of 10" \
        "Script: goal 9 (walk: away from the pier) reached"
    # 10, the four caps on the way down, none on the way up, 10 at the pier.
    (($(grep -c "^Diving: the hull " "$log") == 6)) || fail "the hull changed other than by the depth's caps and the pier"
    (($(grep -c "^Diving: the red vignette shows$" "$log") == 1)) || fail "the vignette did not show once for the one stay below"
    expect_no_log "Diving: sharks attack the cabin" "sharks came without a bag to fill"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_maxBathyscapheDepthLevelIndex": 3'
    ;;
GameRunner.TheDeepExitStaysTheDeepestAfterAShallowerDive)
    # The diving stick held down takes the cabin past the shallow exit to the deep one, a unit
    # below the vehicle's maximum depth and no more, so the hull takes no depth damage and no
    # warning shows.
    # The diver gathers the deep pearl bed's four pearls, short of the hull's fifth rise, and
    # rises with them in its bag; the save keeps exit level 2. The next run's dive to the
    # shallow exit adds the shallow bed's three and sells all seven, and the save still keeps
    # the deep exit.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/diving_deep.json"
    expect_in_order \
        "Diving: the hero boards at exit level 0" \
        "Diving: depth tick 6" \
        "Diving: depth tick 12 (below the maximum depth)" \
        "Diving: the hero leaves at exit level 2" \
        "Diving: the underwater character comes out at exit level 2" \
        "Diving: the bag counter reads <color=#FFCC00>4</color>/10" \
        "Diving: the boarding ring shows" \
        "Diving: the hero boards at exit level 2" \
        "Diving: depth tick 11 (below the maximum depth)" \
        "Diving: depth tick 0" \
        "Diving: the hero leaves at exit level 0" \
        "Script: goal 11 (walk: away from the pier) reached"
    (($(grep -c "^Diving: the hull " "$log") == 1)) || fail "the hull changed within a unit of the maximum depth"
    expect_no_log "Diving: the red vignette shows" "the depth warning showed within a unit of the maximum depth"
    expect_no_log "Diving: the camera starts shaking" "the camera shook within a unit of the maximum depth"
    expect_no_log "Diving: sharks attack the cabin" "four rises of the bag brought the sharks"
    expect_log "Script summary: 'BathyscaphePlayerStorage' holds Pearl 4."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_maxBathyscapheDepthLevelIndex": 2'
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/diving.json"
    expect_in_order \
        "Diving: the hero leaves at exit level 1" \
        "Diving: the bag counter reads <color=#FFCC00>4</color>/10" \
        "Diving: the bag counter reads <color=#FFCC00>7</color>/10" \
        "Diving: the converter buys Pearl 1 for Money 5" \
        "Diving: the bag counter reads <color=#FFCC00>0</color>/10" \
        "Diving: the hero leaves at exit level 0"
    (($(grep -c "^Diving: the converter buys Pearl 1 for Money 5 " "$log") == 7)) || fail "the converter did not buy seven pearls"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_maxBathyscapheDepthLevelIndex": 2'
    ;;
GameRunner.ASecondUpgradeSlotIsBoughtWhileTheAxeUpgrades)
    # With the publisher's configuration turning timed upgrades on (the axe's next level takes a
    # minute), the blacksmith's axe level takes the island's only upgrade slot: its row counts
    # down and the pickaxe's and the vacuum tool's rows wait for a slot behind their expand
    # buttons. The pickaxe's button opens the slot purchase screen at the store's price; closed
    # unbought it adds nothing, and bought (the store stand-in answers paid) it adds the slot,
    # closes, and the waiting rows offer their levels again; two slots are the most there can be.
    run_game --data "$data" --remote-config "$(dirname "$0")/testdata/remote_config_timed_upgrades.json" \
        --script "$(dirname "$0")/testdata/upgrade_slot_purchase.json"
    expect_in_order "Remote config: DelayedUpgradesEnabled = 1" "Screen: UpgradeScreen opens." \
        "Upgrade screen: rows: Axe ready, Pickaxe ready, VacuumCleanerTool ready." \
        "Upgrade: paid 20 Stone." "Upgrade: Axe waits 60 s." \
        "Upgrade screen: rows: Axe upgrading, Pickaxe waits for a slot, VacuumCleanerTool waits for a slot." \
        "Screen: PurchaseUpgradeSlotScreen opens." "Upgrade slot: one more slot for \$2.99." \
        "Screen: PurchaseUpgradeSlotScreen closes." \
        "Script: goal 8 (press: the pickaxe still waits: open the slot purchase again) reached" \
        "Screen: PurchaseUpgradeSlotScreen opens." "Screen: PurchaseUpgradeSlotScreen closes." \
        "Upgrade screen: rows: Axe upgrading, Pickaxe ready, VacuumCleanerTool ready." \
        "Upgrade slot: upgrades run in 2 slots at once, the most there can be." \
        "Screen: UpgradeScreen closes."
    (($(grep -c "^Upgrade slot: upgrades run in " "$log") == 1)) || fail "the slot was added more than once"
    expect_no_log "Upgrade: Axe reaches level 2" "the axe's level applied before its minute"
    grep -qF '"Orders":[]' "$data/iap-orders.json" || fail "the slot's order was left pending"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_additionalUpgradeSlotCount": 1,'
    ;;
GameRunner.TheDiversPearlsBuyTheBagAndTheCargoHoldALevel)
    # The diver sells the pearl bed's pearls, then stands in the outfitter on the sea floor,
    # whose screen offers the diver's bag alone: its next level costs 50 Money and the bag
    # counter reads the new limit of 20. Back at the surface the hero walks into the diving
    # workshop beside the pier, whose screen offers the cabin's cargo hold, depth and hull; its
    # first row's next level, for 50 Money, takes the cargo counter to 40.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/diving_upgrades.json"
    expect_in_order \
        "Diving: the underwater character comes out at exit level 1" \
        "Diving: the converter buys Pearl 1 for Money 5" \
        "Script: goal 9 (walk: to the diver's outfitter) begins" \
        "Screen: UpgradeScreen opens." \
        "Diving: the upgrade screen offers BathyscaphePlayerBagCapacity" \
        "Script: goal 10 (press: buy the bag's next level) begins" \
        "Upgrade: paid 50 Money." \
        "Upgrade: BathyscaphePlayerBagCapacity reaches level 2." \
        "Diving: the bag counter reads <color=#FFCC00>0</color>/20" \
        "Screen: UpgradeScreen closes." \
        "Diving: the hero leaves at exit level 0" \
        "Script: goal 15 (walk: into the diving workshop) begins" \
        "Screen: UpgradeScreen opens." \
        "Diving: the upgrade screen offers BathyscapheCapacity, BathyscapheMaxDepth, BathyscapheHealth" \
        "Upgrade: paid 50 Money." \
        "Upgrade: BathyscapheCapacity reaches level 2." \
        "Diving: the cargo counter reads <color=#FFCC00>0</color>/40" \
        "Screen: UpgradeScreen closes." \
        "Script: goal 17 (walk: away from the pier) reached"
    (($(grep -c "^Upgrade: paid " "$log") == 2)) || fail "the two places did not sell one level each"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    for upgrade in BathyscaphePlayerBagCapacity BathyscapheCapacity; do
        grep -A1 "\"$upgrade\": {" "$log" | has_line -F '"_levelIndex": 1' \
            || fail "the save lacks $upgrade's second level"
    done
    ;;
GameRunner.SharksBreakTheCabinWhileTheDiverFillsTheBag)
    # The hero dives to the shallow exit and comes out as the underwater character. The coral
    # reef's seven corals come first; the bag's rises roll for a shark attack, and as the pearl
    # bed's three pearls fill the bag of 10 with two kinds the seed's roll starts one: the sharks
    # bite the parked cabin once a second, the counter reads MAX, the camera flies to the cabin
    # and an arrow points back to it. The diver lingers, so the hull breaks: both
    # diving storages are emptied and the level restarts once, the vehicle repaired at the pier.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/diving_sharks.json"
    expect_in_order \
        "Diving: the hero leaves at exit level 1" \
        "Diving: the underwater character comes out at exit level 1" \
        "Script: goal 5 (walk: along the sea floor to the coral reef) begins" \
        "Diving: the bag counter reads <color=#FFCC00>7</color>/10" \
        "Script: goal 7 (walk: to the pearl bed) begins" \
        "Diving: sharks attack the cabin" \
        "Diving: the bag counter reads <color=#FFCC00>MAX</color>" \
        "Camera: a focus flies to a point of interest." \
        "Diving: the hull holds 9 of 10" \
        "Diving: an arrow points at the cabin" \
        "Diving: the arrow goes" \
        "Diving: the hull holds 0 of 10, breaking" \
        "Level: Level is loaded." \
        "Diving: the hull holds 10 of 10" \
        "Diving: the cargo counter reads <color=#FFCC00>0</color>/20" \
        "Script: goal 10 (walk: back to the diving vehicle) begins" \
        "Diving: the boarding ring shows" \
        "Script: goal 10 (walk: back to the diving vehicle) reached"
    (($(grep -c "^Level: Level is loaded\." "$log") == 2)) || fail "the level did not restart exactly once"
    (($(grep -c "^Diving: sharks attack the cabin" "$log") == 1)) || fail "the sharks did not attack once"
    expect_no_log "Diving: the converter buys " "the converter bought from a diver who never stood on it"
    expect_log "Script summary: 'BathyscaphePlayerStorage' holds nothing."
    expect_log "Script summary: 'BathyscapheStorage' holds nothing."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_maxBathyscapheDepthLevelIndex": 1'
    ;;
GameRunner.TheSplashsSupportButtonSendsTheTicket)
    # The player taps the splash's support button while the game starts: the support page gives
    # a ticket, and the ticket goes to the support endpoint with the player's save. Without a
    # deployed endpoint the service stays off and the game still starts; an endpoint that does
    # not answer is logged.
    start_support_endpoint
    run_game --data "$data" --player-name Tester
    run_game --data "$data" "${support_endpoint[@]}" --support-ticket T-7
    expect_in_order "Support: the player taps the splash's support button." \
        "Support: the feedback is stored as fb-1."
    grep -qF "Support: feedback fb-1 stored" "$scratch/support.log" ||
        fail "the endpoint did not store the feedback"
    ls "$data" | has_line "^support-service\." && fail "a copy of the save was left behind"
    run_game --data "$data" --support-ticket T-8
    expect_log "No support endpoint is deployed; the support service stays off."
    expect_log "Service is not ready."
    run_game --data "$data" --support-endpoint "http://127.0.0.1:1/" --support-ticket T-9
    expect_log "Failed to send feedback due to exception"
    ;;
GameRunner.SignsInToTheGameServerByTheDevice)
    # With a game server the publisher's services client signs in at start by the device's id,
    # loads the account and keeps the session in its own file, readable by the player only; the
    # server's letters and offers reach their inboxes and files, and the player's name goes to the
    # account, beside the update letter the launch composed; its requests go compressed and ask
    # for compressed answers. The next start reopens that session for the same user, and the same
    # letters and offers change nothing.
    start_game_server
    run_game --data "$data" "${game_server[@]}" --player-name Tester
    expect_in_order "Login..." "Login successful. (User ID = " "Account loaded. Id = '" \
        'Mail: letter letter-welcome "Welcome to the island": Added.' \
        'Mail: letter letter-festival "The harvest festival": Added.' \
        "Mail: the inbox holds 3 letters, 3 unread, 3 unclaimed." "Account updating started."
    expect_in_order "Account loaded. Id = '" "Offers inbox: offer island_wood_pack (Simple): Added." \
        "Offers inbox: offer island_starter_chest (OneTime): Added."
    expect_no_log "Failed to update account." "the player's name did not reach the account"
    # The client's traffic goes compressed both ways.
    grep -qxF "A request arrived in gzip and took its answer in gzip." "$scratch/game-server.log" ||
        fail "the game's requests did not go in gzip"
    grep -qF '"QuillbayMailProvider":{"Letters":[{"Id":"letter-welcome"' "$data/mail-service.json" ||
        fail "the server's letters were not kept"
    grep -qF '"QuillbayOffersProvider":{"Offers":[{"Id":"island_wood_pack"' "$data/offers-service.json" ||
        fail "the server's offers were not kept"
    user=$(sed -nE 's/.*Login successful\. \(User ID = ([^)]+)\).*/\1/p' "$log" | first_lines 1)
    [[ -n $user ]] || fail "the sign-in named no user"
    expect_log "Account loaded. Id = '$user'"
    [[ -f "$data/qbcloud-service.json" ]] || fail "the client's file was not written"
    [[ $(stat -c %a "$data/qbcloud-service.json") == 600 ]] || fail "the client's file is not the owner's"
    grep -qF '"RefreshToken":"' "$data/qbcloud-service.json" || fail "the session was not kept"
    # The first account ends the forced sign-in of an update.
    grep -qF '"lw_forceLoginToQBS":0' "$data/prefs.json" || fail "the forced sign-in was not ended"
    run_game --data "$data" "${game_server[@]}"
    expect_log "Account loaded. Id = '$user'"
    expect_no_log "Login..." "a stored session was not reopened"
    expect_log "Mail: the inbox holds 3 letters, 3 unread, 3 unclaimed."
    expect_log "Offers inbox: offer island_starter_chest (OneTime): Unchanged."
    expect_no_log ": Added." "the same letters or offers were added again"
    # A damaged offers record is logged and replaced; the player's decisions stay.
    echo '{"ProvidersData": {"QuillbayOffersProvider": {"Offers": [{"Id": "x", "Type": "bogus"}]}}, "ConsumedOfferIds": ["c"]}' \
        >"$data/offers-service.json"
    run_game --data "$data" "${game_server[@]}"
    expect_log '"bogus" is not a member of Loomwork.Offers.OfferType'
    expect_log "Offers inbox: offer island_wood_pack (Simple): Added."
    grep -qF '"ConsumedOfferIds":["c"]' "$data/offers-service.json" || fail "the decisions were lost"
    status=0
    "$game" --data "$scratch/other" --game-server "ftp://127.0.0.1:1" >"$log" 2>&1 || status=$?
    ((status != 0)) || fail "a malformed server address was taken"
    expect_log "--game-server"
    ;;
GameRunner.KeepsTheSaveInTheCloudForAnotherDevice)
    # With a game server the first play's first sync finds no cloud save and uploads the local
    # one to slot 1 at once; the server holds its header and block. The same player on another
    # device (a new data folder with the account's session) syncs and finds that save of another
    # save line: the save selection offers both, the device's as the later one (the same level,
    # two hours on); keeping the earlier cloud save asks the warning first, whose decline leaves
    # the choice open, and its acceptance applies the cloud save, whose save line the device
    # then holds, under the loading splash, reported to analytics.
    start_game_server
    run_game --data "$data" "${game_server[@]}" --analytics --script "$(dirname "$0")/testdata/cloud_save.json"
    expect_in_order "Login successful. (User ID = " "Start game save sync." \
        "Trying to upload game save after sync." "Game save successfully uploaded after sync." \
        "Game save sync completed with result 'NoData'."
    # The flow reports the service's state and the save's migration to analytics.
    expect_log "analytics: cloud_save_state 1 0 0 0 init | | |"
    expect_in_order "analytics: cloud_save_migration_start 0 0 0 0 Transform_SaveWithGuid_To_SaveInSlot" \
        "analytics: cloud_save_migration_complete 1 0 0 0 Transform_SaveWithGuid_To_SaveInSlot"
    expect_log "Script: goal 3 (complete) reached"
    user=$(sed -nE 's/.*Login successful\. \(User ID = ([^)]+)\).*/\1/p' "$log" | first_lines 1)
    expect_server_log "Stored game_saves/s1-header of $user." "the server holds no header of the save"
    grep -qF "Stored game_saves/s1-block0 of $user." "$scratch/game-server.log" ||
        fail "the server holds no block of the save"
    "$save_dump" "$data/gamesave.json" >"$scratch/first.json"
    grep -qF '"IsCloudSaveFirstSyncRequired": false' "$scratch/first.json" ||
        fail "the first sync was not recorded"
    other="$scratch/other-device"
    mkdir -p "$other"
    cp "$data/qbcloud-service.json" "$other/"
    run_game --data "$other" "${game_server[@]}" --analytics --start-time 2026-12-30T12:00:00Z \
        --script "$(dirname "$0")/testdata/cloud_save_choice.json"
    expect_log "Account loaded. Id = '$user'"
    # The account is reported with no platform sign-in, and crash reports name it.
    expect_in_order "analytics: nakama_token 0 0 0 0 $user | undefined | |" \
        "analytics: setCrashlyticsParam nakama_token | $user"
    expect_log "analytics: cloud_save_state_changed 1 1 1 0 first_sync | User already has a cloud save. | |"
    expect_in_order "Start game save sync." "Screen: SaveSelectionScreen opens." \
        'Analytics: cloud_save_selection_shown {"cloud_save":{"level":1},"local_save":{"level":1},"user_id":"'"$user"'"}' \
        'Save selection: the later save (device) "Level 1" "12/30/2026" "12:00", the earlier "Level 1" "12/30/2026" "10:00".' \
        "Screen: SaveSelectionWarningScreen opens." "Screen: SaveSelectionWarningScreen closes." \
        "Script: goal 6 (press: the cloud save again) reached" \
        "Screen: SaveSelectionWarningScreen opens." "Screen: SaveSelectionWarningScreen closes." \
        "Screen: SaveSelectionScreen closes." \
        'Analytics: cloud_save_selection_closed {"cloud_save":{"level":1},"local_save":{"level":1},"selected":"cloud","user_id":"'"$user"'"}' \
        "Splash: shown, style Default" "Splash: hidden." \
        "analytics: cloud_save_applying_result 1 0 0 0 | | |" \
        "Game save sync completed with result 'ApplyCloudSave'."
    (($(grep -c "Analytics: cloud_save_selection_closed" "$log") == 1)) || fail "the decline closed the selection"
    expect_no_log "Game save successfully uploaded after sync." "the other device overwrote the cloud save"
    "$save_dump" "$other/gamesave.json" >"$scratch/other.json"
    grep -qF '"_isCloudSaveActivated": true' "$scratch/other.json" ||
        fail "finding a cloud save did not activate cloud save"
    line=$(grep -F '"_cloudSaveInstanceId"' "$scratch/first.json")
    grep -qF -- "$line" "$scratch/other.json" || fail "the device does not hold the cloud's save line"
    ;;
GameRunner.ACloudSaveOfANewerBuildIsLeftAloneWithANotice)
    # A device with a newer build of the game (0.2.0) plays the first level and keeps its save
    # in the cloud. The same player on another device with the older shipped build (0.1.0) syncs
    # and finds that the cloud save comes from a version it cannot load: it keeps its own save,
    # offers no choice, shows the notice that names both versions, whose close button closes it,
    # turns the cloud save service off and leaves the newer build's save on the server.
    start_game_server
    run_game --data "$data" "${game_server[@]}" --app-version 0.2.0 \
        --script "$(dirname "$0")/testdata/cloud_save.json"
    expect_in_order "Game save successfully uploaded after sync." \
        "Game save sync completed with result 'NoData'." "Script: goal 3 (complete) reached"
    user=$(sed -nE 's/.*Login successful\. \(User ID = ([^)]+)\).*/\1/p' "$log" | first_lines 1)
    expect_server_log "Stored game_saves/s1-header of $user." \
        "the newer build's save did not reach the server"
    other="$scratch/other-device"
    mkdir -p "$other"
    cp "$data/qbcloud-service.json" "$other/"
    run_game --data "$other" "${game_server[@]}" --analytics \
        --script "$(dirname "$0")/testdata/cloud_save_newer_build.json"
    expect_in_order "Account loaded. Id = '$user'" "Start game save sync." \
        "analytics: cloud_save_state_changed 0 0 0 0 first_sync | Failed to sync or broken cloud save. Disable service. | |" \
        "Game save sync completed with result 'InvalidData'." "Screen: CloudSaveAlertScreen opens." \
        'Cloud save notice: "Your cloud save comes from version 0.2.0.0 of the game. Update the game from v0.1.0.0 to load it.".' \
        "Script: goal 2 (press: close the notice) begins" "Screen: CloudSaveAlertScreen closes."
    (($(grep -c "Screen: CloudSaveAlertScreen opens." "$log") == 1)) || fail "the notice showed more than once"
    expect_no_log "Screen: SaveSelectionScreen opens." "the older build offered the newer save"
    expect_no_log "Game save successfully uploaded" "the older build overwrote the newer build's save"
    "$save_dump" "$other/gamesave.json" >"$scratch/other.json"
    grep -qF '"_isCloudSaveActivated": false' "$scratch/other.json" ||
        fail "the cloud save was turned on over a save this build cannot load"
    status=0
    "$game" --data "$scratch/third" --app-version "0.2.0-beta" >"$log" 2>&1 || status=$?
    ((status != 0)) || fail "a malformed version was taken"
    expect_log "--app-version"
    ;;
GameRunner.AnOlderBuildsCloudSavesMoveToTheSlotAndThePlayerPlaysOnTheNewest)
    # A player of an older build kept two saves in the older layout on the game server. On a new
    # install on the same device the game signs in as that player, moves the newer of the two
    # into the save slot once, with the older build's header, and deletes every object of the
    # older layout; the first sync then finds that save. The player picks it, the game starts
    # again on it under the splash (island level 3 with its 100 XP), and the next start moves
    # nothing again.
    start_game_server "$(dirname "$0")/testdata/stored_saves_server_state.json"
    run_game --data "$data" "${game_server[@]}" --device-id older-build-device --analytics \
        --start-time 2026-12-30T12:00:00Z --script "$(dirname "$0")/testdata/cloud_save_legacy.json"
    expect_log "', Name = 'OldIslander'"
    expect_in_order "Account loaded. Id = '" \
        "analytics: cloud_save_migration_start 0 0 0 0 Transform_SaveWithGuid_To_SaveInSlot" \
        "Migrate legacy save 'c7d8e9f0-1a2b-4c3d-8e4f-5a6b7c8d9e0f' to slot 1." \
        "analytics: cloud_save_migration_complete 1 0 0 0 Transform_SaveWithGuid_To_SaveInSlot" \
        "Start game save sync." "Screen: SaveSelectionScreen opens." \
        'Save selection: the later save (cloud) "Level 3" "12/30/2026" "10:00", the earlier "Level 1" "12/30/2026" "12:00".' \
        "Script: goal 2 (press: the later save, the cloud's) begins" \
        "Screen: SaveSelectionScreen closes." "Splash: shown, style Default" "Splash: hidden." \
        "analytics: cloud_save_applying_result 1 0 0 0 | | |" \
        "Game save sync completed with result 'ApplyCloudSave'."
    expect_no_log "Migrate legacy save '4e1c9a2b" "the older of the two legacy saves moved"
    user=$(sed -nE "s/.*Account loaded\. Id = '([^']+)'.*/\1/p" "$log" | first_lines 1)
    [[ -n $user ]] || fail "the sign-in named no account"
    expect_server_log "Stored game_saves/s1-header of $user." "the moved save has no header"
    for key in 4e1c9a2b-7d3f-4a6e-9b8c-1f2e3d4c5b6a c7d8e9f0-1a2b-4c3d-8e4f-5a6b7c8d9e0f; do
        for name in header block-0; do
            expect_server_log "Removed Game Saves/$key-$name of $user." "the legacy $key-$name was kept"
        done
    done
    "$save_dump" "$data/gamesave.json" >"$scratch/save.json"
    grep -qF '"_xp": 100,' "$scratch/save.json" || fail "the game does not play on the moved save"
    grep -qF '"_isCloudSaveActivated": true' "$scratch/save.json" ||
        fail "the chosen cloud save did not activate cloud save"
    grep -qF '"lw-cloud-save-service":"{\"StorageMigrationStates\":{\"Transform_SaveWithGuid_To_SaveInSlot\":1}}"' \
        "$data/prefs.json" || fail "the migration's completion was not kept"
    run_game --data "$data" "${game_server[@]}" --device-id older-build-device --analytics
    expect_log "Account loaded. Id = '$user'"
    expect_no_log "cloud_save_migration_start" "the migration ran again"
    status=0
    "$game" --data "$scratch/other" --device-id "older build" >"$log" 2>&1 || status=$?
    ((status != 0)) || fail "a device id with a blank was taken"
    expect_log "--device-id"
    ;;
GameRunner.ALegacyCloudSaveMissingABlockIsSkippedAndDeleted)
    # An older build's save whose header announces three blocks of which two are stored cannot
    # be put together: the migration logs it and moves nothing, the older layout's objects are
    # deleted all the same, and the first sync finds no cloud save and uploads the device's.
    start_game_server "$(dirname "$0")/testdata/stored_saves_server_state.json"
    run_game --data "$data" "${game_server[@]}" --device-id torn-legacy-device --analytics
    expect_log "', Name = 'DriftwoodSam'"
    expect_in_order "analytics: cloud_save_migration_start 0 0 0 0 Transform_SaveWithGuid_To_SaveInSlot" \
        "Save '5d2a7f3e-9c1b-4e8d-a6f0-3b7c2e1d9a84' is missing or broken. Skip migration." \
        "analytics: cloud_save_migration_complete 1 0 0 0 Transform_SaveWithGuid_To_SaveInSlot" \
        "Start game save sync." "Game save successfully uploaded after sync." \
        "Game save sync completed with result 'NoData'."
    expect_no_log "Migrate legacy save" "a broken legacy save moved"
    user=$(sed -nE "s/.*Account loaded\. Id = '([^']+)'.*/\1/p" "$log" | first_lines 1)
    [[ -n $user ]] || fail "the sign-in named no account"
    for name in header block-0 block-1; do
        expect_server_log "Removed Game Saves/5d2a7f3e-9c1b-4e8d-a6f0-3b7c2e1d9a84-$name of $user." \
            "the legacy $name was kept"
    done
    ;;
GameRunner.ACloudSaveMissingABlockFailsToDownloadAndTheDevicesSaveReplacesIt)
    # The game server holds a cloud save whose header announces two blocks of which one is
    # stored. The first sync offers it; the player picks it, but its download fails: the splash
    # goes, the hint says the save failed to download, the device keeps its save and the sync
    # tries again a second later, offering the saves once more. Keeping the device's save this
    # time uploads it over the broken one, so the next start finds the device's own save line in
    # the cloud and offers no choice.
    start_game_server "$(dirname "$0")/testdata/stored_saves_server_state.json"
    run_game --data "$data" "${game_server[@]}" --device-id torn-save-device --analytics \
        --start-time 2026-12-30T12:00:00Z --script "$(dirname "$0")/testdata/cloud_save_torn.json"
    expect_log "', Name = 'TornSail'"
    expect_in_order "Start game save sync." "Screen: SaveSelectionScreen opens." \
        'Save selection: the later save (cloud) "Level 3" "12/30/2026" "10:00", the earlier "Level 1" "12/30/2026" "12:00".' \
        "Script: goal 2 (press: the later save, the cloud's) begins" "Splash: shown, style Default" \
        "Failed to apply cloud save due to exception: Save in slot '1' is missing or broken." \
        "analytics: cloud_save_applying_result 0 0 0 0 Save in slot '1' is missing or broken. | | |" \
        'Alert: "Failed to download save" shows.' "Splash: hidden." \
        "analytics: cloud_save_state_changed 1 0 0 0 first_sync | Failed to do a first sync. Will try again later. | |" \
        "Game save sync completed with result 'Failed'." "Retry autoasync in 1 s." \
        "Start game save sync." "Screen: SaveSelectionScreen opens." \
        "Script: goal 4 (press: the earlier save, the device's) begins" \
        "Screen: SaveSelectionWarningScreen opens." "Screen: SaveSelectionScreen closes." \
        "Game save successfully uploaded after sync." \
        "Game save sync completed with result 'ApplyLocalSave'."
    (($(grep -c "^Retry autoasync in" "$log") == 1)) || fail "the sync retried more than once"
    "$save_dump" "$data/gamesave.json" >"$scratch/save.json"
    grep -qF '"_xp": 0,' "$scratch/save.json" || fail "the device's save was not kept"
    grep -qF '"IsCloudSaveFirstSyncRequired": false' "$scratch/save.json" ||
        fail "the first sync was not recorded"
    run_game --data "$data" "${game_server[@]}" --device-id torn-save-device
    expect_in_order "Start game save sync." "Game save sync completed with result 'KeepLocalSave'."
    expect_no_log "Screen: SaveSelectionScreen opens." "the broken save was still in the cloud"
    expect_no_log "is missing or broken" "the broken save was still in the cloud"
    ;;
GameRunner.TheSettingsCloudButtonSignsInAndOut)
    # With a game server and cloud saves on, the settings' cloud button offers signing in while
    # the save's cloud save is not activated yet; its press signs in to the game server under the
    # loading overlay and turns the cloud save on; the copy button, shown once signed in, puts the
    # account's id on the clipboard under its hint, and the next press of the cloud button, once
    # the overlay has gone, turns the cloud save off again at once.
    start_game_server
    run_game --data "$data" "${game_server[@]}" --analytics --start-time 2027-01-01T10:00:00Z \
        --script "$(dirname "$0")/testdata/settings_cloud.json"
    expect_in_order "Screen: SettingsScreen opens." 'Settings: the cloud button reads "Sign in".' \
        "Script: goal 6 (press: sign in to the cloud save) begins" \
        "analytics: cloud_save_state_changed 1 1 1 0 enable | Trigger: Manual | |" \
        'Settings: the cloud button reads "Sign out".' \
        "Script: goal 8 (press: copy the player's id) begins" \
        'Alert: "Your ID was copied to the clipboard!" shows.' \
        "Script: goal 10 (press: sign out again) begins" \
        "analytics: cloud_save_state_changed 0 0 1 0 disable | Trigger: Manual | |" \
        'Settings: the cloud button reads "Sign in".' "Screen: SettingsScreen closes."
    user=$(sed -nE 's/.*Login successful\. \(User ID = ([^)]+)\).*/\1/p' "$log" | first_lines 1)
    expect_log "Clipboard: holds \"$user\"."
    (($(grep -c "cloud_save_state_changed 1 1 1 0 enable" "$log") == 1)) || fail "a press signed in twice"
    "$save_dump" "$data/gamesave.json" >"$scratch/save.json"
    grep -qF '"_isCloudSaveActivated": false' "$scratch/save.json" ||
        fail "signing out did not deactivate the cloud save"
    grep -qF '"IsCloudSaveChangedManually": true' "$scratch/save.json" ||
        fail "the player's choice was not recorded"
    ;;
GameRunner.TheSettingsCloudButtonsFailedSignInChangesNothingAndSaysSoOnce)
    # Nothing answers at the game server's address: the settings' cloud button's sign-in fails,
    # a second press while it runs starts nothing more, the failure hint shows once, and the
    # button, its text and the save stay signed out.
    run_game --data "$data" --game-server "http://127.0.0.1:1" --seed 1 --analytics \
        --start-time 2027-01-01T10:00:00Z \
        --script "$(dirname "$0")/testdata/settings_cloud_unreachable.json"
    expect_in_order "Screen: SettingsScreen opens." 'Settings: the cloud button reads "Sign in".' \
        "Script: goal 6 (press: sign in to the cloud save) begins" "Failed to login." \
        "analytics: cloud_save_state_changed 0 0 0 0 enable | Trigger: Manual | |" \
        'Alert: "Failed to authenticate." shows.' "Screen: SettingsScreen closes."
    (($(grep -c "cloud_save_state_changed 0 0 0 0 enable" "$log") == 1)) || fail "a press signed in twice"
    (($(grep -c 'Alert: "Failed to authenticate." shows.' "$log") == 1)) || fail "the hint showed more than once"
    expect_no_log 'the cloud button reads "Sign out"' "the failed sign-in changed the button"
    "$save_dump" "$data/gamesave.json" >"$scratch/save.json"
    grep -qF '"_isCloudSaveActivated": false' "$scratch/save.json" ||
        fail "the failed sign-in turned the cloud save on"
    ;;
GameRunner.TheCloudSaveSignsInAfterALevelOnceTheGameRestartedOnItsSave)
    # With a game server the first start syncs the new save, finds no cloud save and uploads
    # it, but leaves cloud save off; the next start signs in only after a level. The console's
    # reload takes the game down and up again on its save first, which drops the story's
    # watchers; the start watches it again, so completing the island's first level still signs
    # the player in to the cloud save, once, and turns it on. A quarter of an hour after that
    # sign-in's sync the timer uploads the save, reported to analytics.
    start_game_server
    run_game --data "$data" "${game_server[@]}"
    expect_in_order "Start game save sync." "Game save sync completed with result 'NoData'."
    run_game --data "$data" "${game_server[@]}" --build-configuration Development --analytics \
        --script "$(dirname "$0")/testdata/cloud_save_after_reload.json"
    expect_in_order 'Console: "Saves": [Simulate reloading cloud save] is pressed.' \
        'Scenes: Main.' 'Scenes: Main, Level.' 'Splash: hidden.' \
        "Mission: 'Level_Harvest_Wood' is completed (" \
        "Start game save sync." \
        "analytics: cloud_save_state_changed 1 1 0 0 enable | Trigger: AfterLevel | |" \
        "Game save sync completed with result 'KeepLocalSave'."
    (($(grep -c "Trigger: AfterLevel" "$log") == 1)) || fail "the level signed in more than once"
    (($(grep -c "^Start game save sync\.$" "$log") == 1)) || fail "cloud save was on before the level"
    expect_in_order "Game save sync completed with result 'KeepLocalSave'." \
        "Script: goal 14 (wait: the timed upload) begins" "Start uploading game save." \
        "Game save successfully uploaded." "analytics: cloud_save_upload_result 1 0 0 0 | | |"
    (($(grep -c "^Start uploading game save\.$" "$log") == 1)) || fail "the timer uploaded more than once"
    "$save_dump" "$data/gamesave.json" >"$scratch/save.json"
    grep -qF '"_isCloudSaveActivated": true' "$scratch/save.json" ||
        fail "the sign-in after the level did not activate the cloud save"
    ;;
GameRunner.TheIslandsLevelUpsKeepTheSaveInTheCloudEveryThirdLevel)
    # With a game server the first start syncs the new save and leaves cloud save off; on the next
    # start the island's first level signs the player in and turns it on. From then on the
    # island's level-ups upload the save on every third level: the console's island levels 3 and
    # 6 upload it at once, level 4 does not.
    start_game_server
    run_game --data "$data" "${game_server[@]}"
    expect_in_order "Start game save sync." "Game save sync completed with result 'NoData'."
    run_game --data "$data" "${game_server[@]}" --build-configuration Development --analytics \
        --script "$(dirname "$0")/testdata/cloud_save_island_levels.json"
    expect_in_order "Mission: 'Level_Harvest_Wood' is completed (" \
        "analytics: cloud_save_state_changed 1 1 0 0 enable | Trigger: AfterLevel | |" \
        "Game save sync completed with result 'KeepLocalSave'." \
        "Script: goal 8 (console) begins" 'Console: "Common Level": [Apply] is pressed.' \
        "Start uploading game save." "Level: the island level is 3." \
        "Game save successfully uploaded." "analytics: cloud_save_upload_result 1 0 0 0 | | |" \
        "Script: goal 11 (console) begins" "Level: the island level is 4." \
        "Script: goal 14 (console) begins" "Start uploading game save." \
        "Level: the island level is 6." "Game save successfully uploaded."
    (($(grep -c "^Start uploading game save\.$" "$log") == 2)) ||
        fail "the level-ups did not upload at levels 3 and 6 only"
    "$save_dump" "$data/gamesave.json" >"$scratch/save.json"
    grep -qF '"_isCloudSaveActivated": true' "$scratch/save.json" ||
        fail "the level did not activate the cloud save"
    ;;
GameRunner.TheAccountsLanguageFollowsTheGame)
    # Signed in to the game server, the account takes the game's language as its locale, and
    # choosing another language on the settings' list changes the account's at once.
    start_game_server
    run_game --data "$data" "${game_server[@]}" --seed 1 --start-time 2027-01-01T10:00:00Z \
        --script "$(dirname "$0")/testdata/settings_language.json"
    expect_in_order "Login successful. (User ID = " "Localization: ar" "Screen: SettingsScreen closes."
    user=$(sed -nE 's/.*Login successful\. \(User ID = ([^)]+)\).*/\1/p' "$log" | first_lines 1)
    tries=0
    while ! grep -qF "Language of $user: ar." "$scratch/game-server.log" && ((tries++ < 50)); do
        sleep 0.1
    done
    expect_no_log "Failed to update account." "the account's locale did not reach the server"
    [[ $(grep -F "Language of $user:" "$scratch/game-server.log") == \
        "Language of $user: en."$'\n'"Language of $user: ar." ]] ||
        fail "the account's locale was not English, then Arabic"
    ;;
GameRunner.PlaysOnTheLocalSaveWhileTheGameServerIsUnreachable)
    # Nothing answers at the game server's address: the start's sign-in fails, the connection
    # keeps trying to sign in while the player plays the first island on the local save, and
    # the cloud save's first sync stays due.
    run_game --data "$data" --game-server "http://127.0.0.1:1" --seed 1 \
        --script "$(dirname "$0")/testdata/cloud_save.json"
    expect_in_order "Failed to authenticate via 'DeviceIdAuthenticator'." "Failed to login." \
        "Failed to open connection (Mode = Login)." \
        "Script: goal 1 (walk: to the north grove) begins" "Failed to login." \
        "Script: goal 3 (complete) reached" "Script summary: 'PlayerStorage' holds Wood "
    (($(grep -c "^Failed to login\.$" "$log") > 3)) || fail "the connection did not keep trying"
    expect_no_log "Start game save sync." "a sync ran without an account"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"IsCloudSaveFirstSyncRequired": true'
    expect_log '"_isCloudSaveActivated": false'
    ;;
GameRunner.ADamagedInboxFileDoesNotStopTheGame)
    # A provider record that is not an object is logged and replaced by an empty one; a file
    # that is not JSON is set aside and the inbox starts afresh. The game starts either way.
    mkdir -p "$data"
    echo '{"ProvidersData": {"LocalMailProvider": null}, "ReadLettersIds": ["a"]}' >"$data/mail-service.json"
    run_game --data "$data"
    expect_log "Cannot cast object with id LocalMailProvider from JSON null"
    expect_log "Mail: the inbox holds 0 letters, 0 unread, 0 unclaimed."
    grep -qF '"LocalMailProvider":{"Letters":[{"Id":"1027updateInfo","Hash":"' "$data/mail-service.json" ||
        fail "the damaged record was not replaced"
    grep -qF '"ReadLettersIds":["a"]' "$data/mail-service.json" || fail "the decisions were lost"
    echo 'not json' >"$data/mail-service.json"
    run_game --data "$data"
    expect_log "Mail: the inbox holds 0 letters, 0 unread, 0 unclaimed."
    compgen -G "$data/mail-service.unreadable-*" >/dev/null || fail "the unreadable file was not kept aside"
    ;;
GameRunner.GrowsShellsAndEmploysASettlementWorker)
    # A first visit fills the shell beach and the hero walking along it takes its shell, which
    # keeps the beach empty on the next run until its period has passed; the house gets its saved
    # worker back.
    settlement="$(dirname "$0")/testdata/settlement.json"
    run_game --data "$data" --script "$settlement"
    expect_log "Settlement: a Shell lies on the beach at 'Shell_"
    grep -q "^Settlement: the hero takes the Shell at 'Shell_[12]'; the beach fills again in 5[0-9][0-9] s\.$" "$log" \
        || fail "the beach's period did not start with the shell taken"
    expect_log "Settlement: the house 'Level_SettlementHouse_1' employs a WoodCollector, worker 'Level_WoodWorker_0'"
    run_game --data "$data" --script "$settlement"
    left=$(sed -n "s/^Settlement: the beach is empty; its shells come back in \([0-9]*\) s\.$/\1/p" "$log")
    ((${left:-0} > 0 && ${left:-0} < 600)) || fail "the beach waits '${left:-}' s, not the rest of its period"
    ! grep -qF "Settlement: a Shell lies" "$log" || fail "the beach filled again within its period"
    expect_log "Settlement: the house 'Level_SettlementHouse_1' employs a WoodCollector, worker 'Level_WoodWorker_0'"
    ;;
GameRunner.BuysTheBuildingSiteOnce)
    # The hero carries the settler's house its 40 wood in two trips from the grove; the purchase
    # is reported and pays the house's 15 XP. The next run finds the house bought: the save lists
    # the site's purchase (a bought receiver's storage is not kept).
    house=(--seed 1 --start-time 2027-01-01T00:00:00Z --script "$(dirname "$0")/testdata/building_site.json")
    run_game --data "$data" "${house[@]}"
    expect_log "Building site: 'Level_House_1' waits for 40 resources."
    expect_log 'Analytics: build {"Id":"Level_House_1"}'
    xp=$(sed -n "s/^Building site: 'Level_House_1' is bought, XP \([0-9]*\) -> \([0-9]*\)\.$/\1 \2/p" "$log")
    read -r from to <<<"$xp"
    ((${to:-0} == ${from:-0} + 15)) || fail "the house paid XP '$xp'"
    # The house says its purchase message over its roof as it is bought, until the hero walks on.
    expect_in_order 'Bubble: "settler_house_purchase_message_key" shows.' \
        "Building site: 'Level_House_1' is bought" \
        "Script: goal 8 (walk: away from the new house: its purchase message goes) begins" \
        'Bubble: "settler_house_purchase_message_key" goes.'
    run_game --data "$data" "${house[@]}"
    expect_log "Building site: 'Level_House_1' is bought already."
    ! grep -qF "'Level_House_1' is bought, XP" "$log" || fail "the house was bought again"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"Level_House_1_Site"'
    ;;
GameRunner.TheResearchLabSellsTheStorysBlueprint)
    # The first island's story ends on the research lab's blueprints. Walking into the lab floats
    # its button, which opens the lab's screen on the kiln's blueprint, the current mission's;
    # buying it for its coins records the blueprint, plays the celebration, drops the blueprint's
    # pickup at the hero, completes the mission and closes the screen. The next visit finds the
    # kiln bought and the smokehouse's blueprint, now the current mission's, on offer. The first
    # wood and stone the hero gathers, and the first blueprint, each say what they are once.
    # The blueprint's mission starts the wardrobe's tutorial: the purple arrow over the home's
    # building and one camera flight there, which the save remembers as done (the arrow's step
    # stays due until the player enters the home).
    run_game --data "$data" --seed 1 --start-time 2027-01-01T00:00:00Z \
        --script "$(dirname "$0")/testdata/first_island.json"
    expect_in_order 'Bubble: "wood_first_found_key" shows.' 'Bubble: "wood_first_found_key" goes.' \
        'Bubble: "stone_first_found_key" shows.'
    (($(grep -c '^Bubble: "wood_first_found_key" shows' "$log") == 1)) || fail "the first wood spoke twice"
    expect_log "Mission: 'Level_Blueprint_Kiln' (Level_011_Level_Blueprint_Kiln) starts."
    run_game --data "$data" --seed 1 --analytics --script "$(dirname "$0")/testdata/research_lab.json"
    lab="Research lab:"
    expect_in_order "$lab the lab's button floats over it." \
        "Screen: ResearchLabScreen opens." \
        "$lab the screen lists Level_Kiln_1 (Unlocked, 100 Money), Level_Smokehouse_1 (Locked, 150 Money); active 0." \
        "Analytics: trackItem Level_Kiln_1Blueprint 0 0" \
        'Bubble: "blueprint_resource_first_time_found_key" shows.' \
        "$lab Level_Kiln_1 turns Purchased." \
        "$lab the new blueprint's celebration shows." \
        "$lab a blueprint pickup of 'Level_Kiln_1' drops at the hero." \
        "$lab the hero picks up the blueprint of 'Level_Kiln_1'." \
        "Mission: 'Level_Blueprint_Kiln' is completed" \
        "Screen: ResearchLabScreen closes." \
        "$lab the lab's button goes."
    tutorial="Wardrobe tutorial:"
    expect_in_order "$tutorial no arrow over HomeWardrobeTutorial; the camera's flight is not due." \
        "Mission: 'Level_Blueprint_Kiln' is completed" \
        "$tutorial no arrow over HomeWardrobeTutorial; the camera's flight is due." \
        "$tutorial the purple arrow points at HomeWardrobeTutorial; the camera's flight is due." \
        "Camera: a focus flies to a point of interest." "Camera: the focus is over." \
        "$tutorial the purple arrow points at HomeWardrobeTutorial; the camera's flight is not due."
    expect_log "Analytics: trackSoftOutcome 100 173 research_lab"
    expect_log "Script: 1 screens opened, every one closed."
    run_game --data "$data" --seed 1 --analytics --script "$(dirname "$0")/testdata/research_lab_visit.json"
    expect_in_order "$lab the screen lists Level_Kiln_1 (Purchased, 100 Money), Level_Smokehouse_1 (Unlocked, 150 Money); active 1." \
        "Screen: ResearchLabScreen closes."
    expect_no_log "trackItem Level_Kiln_1Blueprint" "the kiln's blueprint was bought again"
    expect_no_log "research_lab" "the visit paid for something"
    expect_no_log "the camera's flight is due" "the camera's flight to the home's building was due again"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    (($(grep -c '"Level_Kiln_1"' "$log") == 1)) || fail "the save does not hold the kiln's blueprint once"
    expect_in_order '"_wardrobeData": {' '"IsShowBuildingTutorialEnabled": false' \
        '"IsOpenBuildingTutorialEnabled": true' '"IsOpenScreenTutorialEnabled": true'
    ;;
GameRunner.TheHeroOpensTheMineAndDigsDownAColumn)
    # The hero carries the mine's gate its ten wood; the gate opens and, the hero still in front
    # of it, the enter button shows and opens the mine on its surface line with the starting
    # pickaxes, which its counter shows against the mine's cap, beside the miner in its portrait:
    # the miner's helmet on, the pickaxe in hand, the head lamp lit, all on the layer the figure's
    # own camera draws. This first visit opens the mine's
    # info, whose button leads through its three pages to "Got it"; as it closes a hand points at
    # the cell to dig, and goes with the first blow. The top row's cells wear their decor pieces
    # on the open edge above them (column 3's variant is none). Taps on the field's cells clear
    # the top two rows and dig down column 1: each blow spends a pickaxe and plays the struck
    # cell's decor in sight, and a broken cell tells what it held; a tap on an opened cell sends
    # its coins flying to the counter, each portion's "+N" rising as it puffs out, and every coin
    # lands; the open bottom row scrolls the
    # field a line and the bar follows. A cell beyond reach says so and costs nothing. The mine's
    # first start is reported once, each blow as a tool use followed by the resources in sight.
    # The close button shuts the mine; the save holds the dug mine, its session record, the
    # pickaxes left in the shared record and the first visit done; the next run finds the gate
    # open.
    run_game --data "$data" --seed 1 --start-time 2027-01-01T00:00:00Z --analytics \
        --script "$(dirname "$0")/testdata/mine.json"
    expect_in_order "Mine: the gate stands shut." \
        "Building site: 'MineMiniGameUnlockPurchase' is bought" \
        "Mine: the gate opens." \
        "Mine: the enter button shows." \
        "Screen: MineMiniGameScreen opens." \
        "Mine: the mine opens at 6 m, progress 0/25; tools: pickaxe 20, drill 0, dynamite 0." \
        "Mine: the game behind it shows blurred (540 x 960)." \
        "Mine: row 0: .. .. .. .. .. .." \
        "Mine: row 1: g. g. g. g. g. g." \
        "Mine: decor in sight: (0, 1) GrassTuft; (1, 1) Fern; (2, 1) Pebbles; (4, 1) MossPatch; (5, 1) GrassTuft." \
        "Mine: the pickaxe counter reads 20/100." \
        "Mine: the miner by the field shows MinersHelmet, Pickaxe, HeadLamp." \
        "Mine: the miner by the field stands on layer 18, every part with it." \
        "Mine: the field stands at 1 of its size for the 1080 x 1920 screen." \
        "Screen: MineMiniGameInfoScreen opens." \
        "Mine: the mine's info shows page 1 of 3; its button reads \"Next\"." \
        "Mine: the mine's info shows page 2 of 3; its button reads \"Next\"." \
        "Mine: the mine's info shows page 3 of 3; its button reads \"Got it\"." \
        "Screen: MineMiniGameInfoScreen closes." \
        "Mine: the hand points at cell (0, 1)." \
        "Mine: the pickaxe strikes (0, 1)." \
        "Mine: the GrassTuft decor plays as the blow lands." \
        "Mine: cell (0, 1) (Ground) broken." \
        "Mine: the hand goes." \
        "Mine: the field scrolls to depth 7." \
        "Mine: the bar reads 7/25." \
        "Mine: cell (4, 5) is out of reach." \
        "Screen: MineMiniGameScreen closes." \
        "Mine: the mine closes; tools: pickaxe 4, drill 0, dynamite 0."
    expect_log 'Analytics: mine_mini_game_session_start {"mini_game_id":"mine_mini_game","session_num":1'
    (($(grep -c '^Analytics: mine_mini_game_start ' "$log") == 1)) || fail "the mine's first start was not reported once"
    # The island's miner VIP perks handler stands, so the session's end is reported: a player
    # without the miner VIP's.
    expect_in_order 'Analytics: mine_mini_game_session_end {"mini_game_id":"mine_mini_game","session_num":1,' \
        "Mine: the mine closes; tools: pickaxe 4, drill 0, dynamite 0."
    grep -q '^Analytics: mine_mini_game_session_end .*"tools_use":{"MineMiniGameToolPickaxe":16},.*"MineMiniGameToolPickaxe":4,"MinePickaxeEvent":0},"vip":false}$' "$log" \
        || fail "the session's end was not reported with its 16 blows and no miner VIP"
    expect_in_order 'Analytics: mine_mini_game_tools_use {"mini_game_id":"mine_mini_game","tools_use_num":1,"session_num":1,' \
        'Analytics: mine_mini_game_resource_show {"mini_game_id":"mine_mini_game","tools_use_num":1,"session_num":1,'
    (($(grep -c '^Analytics: mine_mini_game_tools_use ' "$log") == 16)) || fail "not every blow was reported"
    (($(grep -c '^Mine: the pickaxe strikes' "$log") == 16)) || fail "the pickaxe did not strike 16 times"
    # The blows on (1, 1) and (2, 1) play their pieces; the one on (3, 1), whose variant is none,
    # plays nothing.
    expect_in_order "Mine: the pickaxe strikes (1, 1)." "Mine: the Fern decor plays as the blow lands." \
        "Mine: the pickaxe strikes (2, 1)." "Mine: the Pebbles decor plays as the blow lands." \
        "Mine: the pickaxe strikes (3, 1)."
    if sed -n '/^Mine: the pickaxe strikes (3, 1)\.$/,/^Mine: the pickaxe strikes (4, 1)\.$/p' "$log" \
        | has_line "decor plays"; then
        fail "the blow on (3, 1) played a decor piece"
    fi
    # A piece that raises dust plays the drift effect, whose material animation fades the dust's
    # alpha from 1 to 0 within the effect's life; a piece without one (Pebbles) fades nothing.
    expect_in_order "Mine: the GrassTuft decor plays as the blow lands." \
        "Mine: the ShowDrift effect's Dust tweens _Alpha from 1 to 0." \
        "Mine: the ShowDrift effect's Dust reaches _Alpha 0."
    drifts=$(grep -cE '^Mine: the (GrassTuft|Fern|MossPatch|HangingRoots|Cobweb) decor plays' "$log")
    ((drifts > 0 && $(grep -c "^Mine: the ShowDrift effect's Dust tweens _Alpha from 1 to 0\.$" "$log") == drifts)) \
        || fail "not every dust-raising piece's drift faded its dust"
    (($(grep -c "^Mine: the ShowDrift effect's Dust reaches _Alpha 0\.$" "$log") == drifts)) \
        || fail "a drift's dust did not fade to the end"
    given=$(sed -n 's/^Mine: cell ([0-9], [0-9]) gives up Money \([0-9]*\)\.$/\1/p' "$log" | awk '{ sum += $1 } END { print sum + 0 }')
    landed=$(sed -n 's/^Mine: Money +\([0-9]*\) lands (now [0-9]*)\.$/\1/p' "$log" | awk '{ sum += $1 } END { print sum + 0 }')
    ((${given:-0} > 0 && ${given:-0} == ${landed:-0})) \
        || fail "the coins taken (${given:-0}) did not all land (${landed:-0})"
    # Every portion's "+N" comes from the mine screen's counter factory.
    risen=$(sed -n 's/^Mine: "+\([0-9]*\)" rises over the field\.$/\1/p' "$log" | awk '{ sum += $1 } END { print sum + 0 }')
    ((${risen:-0} == ${given:-0})) || fail "the counters over the field (${risen:-0}) did not show the coins taken (${given:-0})"
    expect_no_log "MineMiniGameVfx: no effect of type" "the mine screen lacks a cell effect"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_mineMiniGameContainer"'
    expect_log '"_distance": 7'
    expect_log '"_isMinigameTutorialCompleted": true'
    expect_in_order '"_sessionAnaliticsData": {' '"_sessionNum": 1,' '"_toolUseNum": 16,' \
        '"_mineSharedContainer": {' '"_minedToolsCount": 4,' '"_isMiniGameStartedBefore": true,' \
        '"_isMinigameEntranceTutorialCompleted": true,'
    run_game --data "$data" --seed 1
    expect_log "Mine: the gate stands open."
    # On a smaller screen of the reference's shape the field scales down with it (2/3 on
    # 720 x 1280), and the same taps strike the same cells.
    mkdir -p "$scratch/small"
    run_game --data "$scratch/small" --screen 720x1280 --seed 1 --start-time 2027-01-01T00:00:00Z \
        --script "$(dirname "$0")/testdata/mine.json"
    expect_in_order "Screen: MineMiniGameScreen opens." \
        "Mine: the field stands at 0.667 of its size for the 720 x 1280 screen." \
        "Mine: the pickaxe strikes (0, 1)." "Mine: cell (0, 1) (Ground) broken." \
        "Mine: the field scrolls to depth 7." "Mine: cell (4, 5) is out of reach." \
        "Mine: the mine closes; tools: pickaxe 4, drill 0, dynamite 0."
    ;;
GameRunner.TheMinesDrillPulsesWhileItBores)
    # In the development build the console gives the player ten drills; the hero opens the mine
    # and takes the drill to column 0, which it bores down, the device pulsing a success every
    # 0.1 s of real time for half a second: six pulses, the first as the drill strikes.
    run_game --data "$data" --build-configuration Development --seed 1 \
        --start-time 2027-01-01T00:00:00Z --script "$(dirname "$0")/testdata/mine_drill.json"
    success="Haptic: NotificationSuccess pulse, 15 ms at amplitude 20."
    expect_in_order "Mine: the mine opens at 6 m, progress 0/25; tools: pickaxe 20, drill 10, dynamite 0." \
        "Mine: the drill strikes (0, 1)." "$success" "Mine: cell (0, 1) (Ground) broken." \
        "Mine: cell (0, 6) (Ground) broken." \
        "Mine: the mine closes; tools: pickaxe 20, drill 9, dynamite 0."
    pulses=$(sed -n '/^Mine: the drill strikes/,/^Screen: MineMiniGameScreen closes/p' "$log" |
        grep -cxF "$success")
    ((pulses == 6)) || fail "the drill pulsed $pulses times, not six"
    ;;
GameRunner.TheMinesDistanceChestOpensAtTheRewardsDepth)
    # The hero opens the mine, reads its info and digs a shaft down column 1 until the pickaxes
    # run short of its rock; five hours away make pickaxes up to the cap, which the mine grants
    # as it opens again. Dug on down column 2, the mine reaches the depth of its first distance
    # reward: the bar fills, and the distance chest opens on the chest loot screen under "Your
    # reward" with the reward's Money 50, whose coins land in the player's storage. The bar then
    # counts on to the next reward, fifty lines further.
    run_game --data "$data" --seed 1 --start-time 2027-01-01T00:00:00Z --analytics \
        --script "$(dirname "$0")/testdata/mine_shaft.json"
    expect_log "Mine: the mine's info shows page 3 of 3; its button reads \"Got it\"."
    expect_log "Mine: the mine closes; tools: pickaxe 12, drill 0, dynamite 0."
    run_game --data "$data" --seed 1 --away 5h --analytics \
        --script "$(dirname "$0")/testdata/mine_distance_chest.json"
    expect_no_log "Screen: MineMiniGameInfoScreen opens." "the info opened again on a later visit"
    expect_in_order "Mine: the mine opens at 9 m, progress 9/25; tools: pickaxe 100, drill 0, dynamite 0." \
        "Mine: the pickaxe counter reads 100/100." \
        "Mine: the field scrolls to depth 25." \
        "Mine: the distance reward of depth 25 is reached; the next comes in 50 lines." \
        "Mine: the bar reads 25/25." \
        "Screen: ChestLootScreen opens." \
        "Chest loot: the chest 'island_chest' under \"Your reward\" brings Money 50." \
        "Mine: the bar reads 25/75." \
        "Chest loot: Money +50 in the player's storage (MineMiniGameDistanceReward)." \
        "Screen: ChestLootScreen closes." \
        "Screen: MineMiniGameScreen closes."
    expect_log 'Analytics: mine_mini_game_progressbar_chest_open {"mini_game_id":"mine_mini_game"'
    expect_log '"chest_id":"distance_reward_chest"'
    # The pickaxes made while away come as one grant up to the cap, from the mine's own making.
    expect_log 'Analytics: resource_movement {"movement":"income","resource":"MineMiniGameToolPickaxe","amount":88,"amount_total":12,"source":"MinigameBackgroundMining"'
    (($(grep -c '^Screen: ChestLootScreen opens\.$' "$log") == 1)) || fail "the distance chest did not open once"
    ;;
GameRunner.TheMinesChestsOpenOnTheChestLootScreen)
    # The mine's first chunk holds an ancient chest in a stone beside column 3, a VIP chest in the
    # ground beside its seventh line and a chest ten lines down the column. The hero opens the
    # gate and digs down column 3; two blows break the stone, and a tap on the ancient chest opens
    # its unlock screen, whose price button pays the chest's Money 50. Each bottom row opened
    # scrolls the field a line; a blow breaks the VIP chest's ground and a tap opens its screen,
    # whose get button takes it: the mine's first VIP chest is the settings' fixed one. The
    # chest's cell breaks and comes up a row, and a tap takes that chest. Each chest rolls its
    # content; the chest loot screen opens under "Your reward" with the look of the chest's kind,
    # and its cards land in the player's storage as the player goes on. Then the mine reports each
    # chest's loot shown, once.
    run_game --data "$data" --seed 1 --start-time 2027-01-01T00:00:00Z --analytics \
        --script "$(dirname "$0")/testdata/mine_chest.json"
    expect_in_order "Screen: MineMiniGameScreen opens." \
        "Mine: row 4: g. g. sc g. g. g." \
        "Mine: cell (2, 4) (Stone) broken." \
        "Screen: MineMiniGameLockedChestScreen opens." \
        "Mine: Money 50 unlocks the ancient chest (now 118)." \
        "Screen: MineMiniGameLockedChestScreen closes." \
        "Mine: cell (2, 4) gives up its AncientChest 'island_tier_chest'." \
        "Chest loot: the chest 'island_chest' under \"Your reward\" brings Wood 91, Money 100." \
        "Mine: Money +100 lands (now 218)." \
        "Mine: a chest of mine_mini_game has shown its loot." \
        "Screen: ChestLootScreen closes." \
        "Mine: the field scrolls to depth 8." \
        "Mine: cell (4, 5) (Ground) broken." \
        "Screen: MineMiniGameRoyalChestScreen opens." \
        "Screen: MineMiniGameRoyalChestScreen closes." \
        "Mine: cell (4, 5) gives up its VipChest 'island_tier_chest'." \
        "Chest loot: the chest 'vip_chest' under \"Your reward\" brings Wood 107, Money 100." \
        "Mine: a chest of mine_mini_game has shown its loot." \
        "Mine: the field scrolls to depth 11." \
        "Mine: cell (3, 5) gives up its Chest 'island_tier_chest'." \
        "Chest loot: the chest 'island_chest' under \"Your reward\" brings Wood 101, Money 100." \
        "Chest loot: Wood +101 in the player's storage (MineMiniGame)." \
        "Mine: a chest of mine_mini_game has shown its loot." \
        "Screen: MineMiniGameScreen closes." \
        "Mine: the mine closes; tools: pickaxe 7, drill 0, dynamite 0."
    expect_log 'Analytics: mine_mini_game_chest_show {"mini_game_id":"mine_mini_game","tools_use_num":12,"session_num":1,"meter":10,"block":3,"block_type":"Ground","chest_type":"Chest"'
    expect_log '"chest_type":"AncientChest","chest_id":"island_tier_chest","resource_get":{"Wood":91,"Money":100}'
    (($(grep -c '^Mine: a chest of mine_mini_game has shown its loot\.$' "$log") == 3)) \
        || fail "the chests' loot was not reported shown once each"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_firstRoyalChestCollected": true'
    expect_log '"_distance": 11'
    ;;
GameRunner.TheMineChunkEditorPaintsUndoesSavesAndTriesItsChunk)
    # In the development build the console's Gameplay window opens the mine's chunk editor in its
    # own scene: an empty chunk of six by fifty cells with a depth mark every ten rows, the Cell
    # tab's first brush chosen. The designer paints two stones into the second row, gold into
    # both, and Ctrl+Z takes the last gold back; the popup counts the chunk. Saving without a file
    # name is not offered; with one typed the chunk JSON is written, UTF-8 without a byte-order
    # mark. The close button tries the chunk in the mine: the mine opens on its surface line with
    # the chunk's rows below it, and closing the mine brings the editor back on the same chunk
    # and file name; its play button opens the player's own mine instead, and the editor comes
    # back from it too.
    sed "s|@CHUNK@|$scratch/chunk.json|" "$(dirname "$0")/testdata/mine_editor.json" \
        >"$scratch/mine_editor.json"
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$scratch/mine_editor.json"
    editor="Mine editor"
    expect_in_order 'Console: "Mine Chunk Editor": [Open] is pressed.' \
        "$editor: the brush paints Cell Empty." \
        "$editor: a chunk of 6 x 50 cells, depth marks 10 m, 20 m, 30 m, 40 m; 0 cells not empty; no file." \
        "Screen: MineMiniGameEditorScreen opens." \
        "$editor: the brush paints Cell Stone." \
        "$editor: cell (2, 1) shows Stone, nothing, Shown." \
        "$editor: cell (3, 1) shows Stone, nothing, Shown." \
        "$editor: the brush paints Resource None." \
        "$editor: the brush paints Resource Gold." \
        "$editor: cell (2, 1) shows Stone, Gold, Shown." \
        "$editor: cell (3, 1) shows Stone, Gold, Shown." \
        "$editor: cell (3, 1) shows Stone, nothing, Shown." \
        "$editor: the statistics read: CellType.Empty : 298 | CellType.Stone : 2 |  | ResourceType.Gold : 1 |  |  | " \
        "$editor: the statistics close." \
        "System.NotImplementedException: Choosing a chunk file to save to is not offered." \
        "$editor: the chunk is saved to $scratch/chunk.json." \
        "Screen: MineMiniGameEditorScreen closes." \
        "Screen: MineMiniGameScreen opens." \
        "Mine: row 0: .. .. .. .. .. .." \
        "Mine: row 1: .. .. .. .. .. .." \
        "Mine: row 2: .. .. sr s. .. .." \
        "Screen: MineMiniGameScreen closes." \
        "$editor: a chunk of 6 x 50 cells, depth marks 10 m, 20 m, 30 m, 40 m; 2 cells not empty; file $scratch/chunk.json." \
        "Screen: MineMiniGameEditorScreen opens." \
        "Screen: MineMiniGameEditorScreen closes." "Screen: MineMiniGameScreen opens." \
        "Mine: row 1: g. g. g. g. g. g." \
        "Screen: MineMiniGameScreen closes." \
        "$editor: a chunk of 6 x 50 cells, depth marks 10 m, 20 m, 30 m, 40 m; 2 cells not empty; file $scratch/chunk.json."
    python3 - "$scratch/chunk.json" <<'PY' || fail "the saved chunk does not hold the painting"
import json, sys
raw = open(sys.argv[1], "rb").read()
assert not raw.startswith(b"\xef\xbb\xbf"), "a byte-order mark"
grid = json.loads(raw.decode("utf-8"))["_grid"]
assert len(grid) == 6 and all(len(column) == 50 for column in grid), "not 6 x 50"
stone, gold = 2, 7
assert (grid[2][1]["Type"], grid[2][1]["ContentType"], grid[2][1]["ResourceType"]) == (stone, 1, gold), grid[2][1]
assert (grid[3][1]["Type"], grid[3][1]["ContentType"]) == (stone, 0), grid[3][1]
assert sum(cell["Type"] != 0 for column in grid for cell in column) == 2
PY
    ;;
GameRunner.TheMinesVipButtonSellsTheMinersVipWhosePerksOpenLockedChestsAndDoubleThePickaxes)
    # The mine screen's VIP button opens the miner's VIP store; the store stand-in answers paid
    # and the button goes. The island's miner VIP perks handler stands under the mine's gate, and
    # the shipped mine settings give VIP miners free locked chests, a doubled pickaxe cap and
    # pickaxes restored twice as fast: the ancient chest beside column 3 opens with its get button
    # and costs nothing, and the mine opened again counts the pickaxes against 200. Each session's
    # end is reported, the first bought during it and so a VIP's.
    run_game --data "$data" --seed 1 --start-time 2027-01-01T00:00:00Z --analytics \
        --script "$(dirname "$0")/testdata/mine_miner_vip.json"
    expect_in_order "Screen: MineMiniGameScreen opens." \
        "Mine: the pickaxe counter reads 20/100." \
        "Screen: VipStoreScreen opens." \
        "VIP store: MinerVipStoreScreen from mine_mini_game sells miner_vip_pass for \$4.99." \
        "Purchases journal: miner_vip_pass bought 1 time(s)." \
        "VIP store: it closed; the player is a miner VIP." \
        "Screen: MineMiniGameLockedChestScreen opens." \
        "Screen: MineMiniGameLockedChestScreen closes." \
        "Mine: cell (2, 4) gives up its AncientChest 'island_tier_chest'." \
        'Analytics: mine_mini_game_session_end {"mini_game_id":"mine_mini_game","session_num":1,"session_time":12,"meter":5,"meters_get":5,"tools_use":{"MineMiniGameToolPickaxe":6},"blocks_destroy":{"Ground":4,"Stone":1},' \
        "Screen: MineMiniGameScreen closes." \
        "Mine: the mine closes; tools: pickaxe 14, drill 0, dynamite 0." \
        "Screen: MineMiniGameScreen opens." \
        "Mine: the pickaxe counter reads 14/200." \
        'Analytics: mine_mini_game_session_end {"mini_game_id":"mine_mini_game","session_num":2,' \
        "Screen: MineMiniGameScreen closes."
    expect_log "Script: 7 screens opened, every one closed."
    (($(grep -c '^Analytics: mine_mini_game_session_end .*"vip":true}$' "$log") == 2)) \
        || fail "each session's end was not reported as a miner VIP's"
    if grep -q "unlocks the ancient chest" "$log"; then
        fail "the miner VIP paid for the locked chest"
    fi
    grep -qF '"Orders":[]' "$data/iap-orders.json" || fail "the paid order was not acknowledged"
    ;;
GameRunner.TheIslandMapBoardShowsTheMarkersCells)
    # The map board by the healing fountain opens the schematic island map as the hero walks up:
    # one cell per marker of the island's scene with a cell of its id, 19 map units a world
    # unit, the lighthouse's marker left out as the map has no cell for it. Its close button
    # closes it; walking up again opens it again, and walking off the board closes it.
    run_game --data "$data" --script "$(dirname "$0")/testdata/island_map.json"
    map="Island map: the map shows Grove at (304, 304), Home at (0, -190), Market at (114, -304), Monument at (-228, 114), Quarry at (418, 190), ResearchLab at (95, -437)."
    expect_in_order "Screen: MapScreen opens." "$map" "Screen: MapScreen closes." \
        "Screen: MapScreen opens." "$map" "Screen: MapScreen closes."
    expect_log "Script: 2 screens opened, every one closed."
    expect_no_log "Lighthouse" "the lighthouse's marker was drawn"
    ;;
GameRunner.TheWrecksMapPartMergesIntoTheMysteryMap)
    # The wreck's chest by the farm, broken open with the pickaxe, gives one mystery map part; a
    # second later the map's notice opens on the one piece owned, flies it in with its burst and
    # only then shows its ok button, which closes it. One part makes no map: no loot opens.
    run_game --data "$data" --script "$(dirname "$0")/testdata/mystery_map.json"
    expect_in_order "HUD: the bag holds SpecialMapPart 1." \
        "Screen: MysteryMapInfoScreen opens." \
        "Mystery map: the notice shows 1 of 5 pieces." \
        "Effect: Burst plays." \
        "Mystery map: the notice's ok button shows." \
        "Screen: MysteryMapInfoScreen closes."
    expect_no_log "Screen: LootScreen opens." "one part opened the map's loot"
    expect_log "Script: 1 screens opened, every one closed."
    # The four crates the wreck washed up on the south beach hold the other parts: each merges its
    # piece into the notice, and the fifth completes the map, which shows all five pieces, lists
    # the one map on the loot screen over the notice and leaves no part in the bag.
    run_game --data "$data" --script "$(dirname "$0")/testdata/mystery_map_merge.json"
    expect_in_order "Mystery map: the notice shows 2 of 5 pieces." \
        "Mystery map: the notice shows 3 of 5 pieces." \
        "Mystery map: the notice shows 4 of 5 pieces." \
        "HUD: the bag holds SpecialMap 1." \
        "Mystery map: the notice shows 5 of 5 pieces." \
        "Effect: Burst plays." \
        "Screen: LootScreen opens." "Loot: SpecialMap 1." \
        "Mystery map: the notice's ok button shows." \
        "Screen: LootScreen closes." "Screen: MysteryMapInfoScreen closes."
    (($(grep -c "^Screen: LootScreen opens\.$" "$log") == 1)) || fail "a part before the fifth opened the map's loot"
    expect_no_log "Loot: no cards." "the loot screen was printed before its cards were laid out"
    grep -q "^Script summary: the hero stands at .*, the bag holds SpecialMap 1; " "$log" ||
        fail "the five parts did not become one map"
    expect_log "Script: 5 screens opened, every one closed."
    ;;
GameRunner.TheTradePortWaitsForItsFirstShip)
    # The port's berth stays closed until the port's first ship is bought on the port's upgrade
    # screen, which opens as the hero walks into its upgrade place, lists the port's two ships
    # (the first to buy, the second locked behind it) and closes as the hero walks out. The
    # starting purse does not pay the first ship: the quest info popup says where the port's
    # blueprint comes from (the settler's iron quest) and offers its search button, which closes
    # it; the settler's house is not built yet, so no giver waits for the camera to fly to.
    # Without a ship no information screen shows, and a run a quarter of an hour later finds the
    # berth as it was.
    port="$(dirname "$0")/testdata/trade_port.json"
    berth="Trade port: berth 'Level_TradeShip_1':"
    run_game --data "$data" --script "$port"
    expect_log "$berth it has no ship yet."
    expect_in_order "Trade port: the hero walks into the port's upgrade place; its upgrade screen opens." \
        "Trade port: the upgrade screen lists Level_TradeShip_1 (Buy, 200 Money), Level_TradeShip_2 (Locked)." \
        "Screen: QuestInfoScreen opens." \
        'Quest info: "Blueprint needed": "A quest gives the blueprint for this. Find the quest giver to get it."; the search button shows the quest giver.' \
        "Screen: QuestInfoScreen closes." "Screen: TradePortUpgradeScreen closes." \
        "Trade port: the hero walks out of the port's upgrade place."
    expect_log "Script: 2 screens opened, every one closed."
    ! grep -qF "TradePortInfoScreen" "$log" || fail "the information screen showed without a ship"
    run_game --data "$data" --script "$port" --away 15m
    expect_log "$berth it has no ship yet."
    ! grep -qF "$berth its ship" "$log" || fail "a ship came without being bought"
    ;;
GameRunner.TheHarbourOfficeSendsTheTradeHintsToThePort)
    # Before the harbour office beside the port is built, money the purse lacks sends the player
    # to the quest that gives the port's blueprint. The office's site takes ten wood; from then on
    # the first ship's price, beyond the starting purse, opens the harbour's hint instead, whose
    # search button closes it.
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/harbour_office.json"
    expect_in_order "Script: goal 9 (wait: the site takes its wood) begins" \
        "Building site: 'TradingPortPurchase' is bought" \
        "Trade port: the upgrade screen lists Level_TradeShip_1 (Buy, 200 Money), Level_TradeShip_2 (Locked)." \
        "Script: goal 12 (press: the first ship, beyond the starting purse) begins" \
        "Screen: HarbourResourceInfoScreen opens." \
        "Script: goal 14 (press: its search button shows the trade ship) begins" \
        "Screen: HarbourResourceInfoScreen closes." "Screen: TradePortUpgradeScreen closes."
    expect_no_log "Screen: QuestInfoScreen opens." "the built office still sent the player to the quest"
    expect_log "Script: 2 screens opened, every one closed."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_in_order '"_purchasedProducts": [' '"TradingPortPurchase"'
    ;;
GameRunner.ThePortsFirstShipSailsWithItsOrderAndBringsItsReward)
    # The first island's sales pay for the port's first ship, bought on the upgrade screen of its
    # upgrade place; the berth asks for its first order, which the hero harvests and carries in;
    # the ship sails and the berth's timer button opens the waiting screen with the time left.
    # Its skip button opens the skip-time screen, which hands out its first three items; they
    # skip a quarter of an hour of the twenty minutes, and closed, the waiting screen runs its
    # countdown down to what is left and stays open until the voyage's end closes it: the ship is
    # back with its reward. On the next run the reward still waits: the reward button opens the
    # reward screen; closed without taking, the reward stays at the berth and its button opens
    # the screen again, whose button takes the reward, credited with "trade_port", and the berth
    # waits for its next order.
    # Seed 6: after the camera's first look at the mine's gate its draws still leave the sale
    # the 200 money of the first ship.
    run_game --data "$data" --seed 6 --script "$(dirname "$0")/testdata/trade_port_voyage.json"
    berth="Trade port: berth 'Level_TradeShip_1':"
    expect_in_order "Trade port: the upgrade screen lists Level_TradeShip_1 (Buy, 200 Money), Level_TradeShip_2 (Locked)." \
        "Screen: TradePortUpgradeScreen closes." \
        "$berth its ship waits for an order of 3 Stone, 6 Wood" \
        "Screen: TradePortInfoScreen opens." \
        "World button: ShipWaitingButton over ShipButtonAnchor shows." \
        "$berth its ship is away with 1 Gold" \
        "Screen: ShipWaitingScreen opens." \
        "Ship waiting screen: 19:5" \
        "Screen: SkipTimeScreen opens." \
        "Skip-time screen: 19 minutes 5" \
        "items SkipTimeTier0 x3 (chosen), SkipTimeTier1 x0, SkipTimeTier2 x0, SkipTimeTier3 x0; 3 chosen skip 00:15:00" \
        "Screen: SkipTimeScreen closes." "Skip-time screen: closed with 4 minutes 5" \
        "Ship waiting screen: the skip runs the countdown to 04:5" \
        "Script: goal 39 (wait: the screen stays open on the rest of the voyage) reached" \
        "Screen: ShipWaitingScreen closes." \
        "World button: ShipRewardButton over ShipButtonAnchor shows." \
        "$berth its ship is back with 1 Gold; the reward waits for the hero"
    # The three items are spent under the berth's skip placement.
    expect_log 'Analytics: resource_movement {"movement":"outcome","resource":"SkipTimeTier0","amount":3,"amount_total":3,"source":"trade_port_level_tradeship_1_timer_skip"'
    # A partial skip leaves the ship at sea: no reward before the voyage's end.
    sed -n '/^Skip-time screen: closed with/,/^Screen: ShipWaitingScreen closes\.$/p' "$log" |
        has_line -F "$berth its ship is back" && fail "the partial skip brought the ship back"
    expect_log "Script: 8 screens opened, every one closed."
    run_game --data "$data" --seed 1 --analytics --script "$(dirname "$0")/testdata/trade_port_reward.json"
    expect_in_order "$berth its ship is back with 1 Gold; the reward waits for the hero" \
        "World button: ShipRewardButton over ShipButtonAnchor shows." \
        "Screen: ShipRewardScreen opens." \
        "Ship reward screen: the ship brings Gold x1." \
        "Script: goal 4 (press: not now: close the reward screen) begins" \
        "Screen: ShipRewardScreen closes." \
        "Script: goal 7 (press: the berth's reward button again) reached" \
        "Screen: ShipRewardScreen opens." \
        "Ship reward screen: the ship brings Gold x1." \
        "Script: goal 9 (press: take the reward) begins" \
        "Screen: ShipRewardScreen closes." \
        "$berth no order yet"
    # The closed screen took nothing: the berth kept its reward until the take.
    sed -n '/goal 4 (press: not now/,/goal 9 (press: take/p' "$log" | has_line -F "$berth no order yet" &&
        fail "closing the reward screen took the reward"
    (($(grep -c "^Analytics: trackHardIncome " "$log") == 1)) || fail "the reward was not given once"
    # The reward's Gold, credited with the port's placement.
    expect_log "Analytics: trackHardIncome 1 0 trade_port"
    ;;
GameRunner.TheHeroCollectsAPickupSetDroppedBesideIt)
    # What a hole gives falls beside the hero as pickups; standing there, the hero's pick-up zone
    # takes every one into the player's bag, on every run after the first, whose holes give the
    # first item and the mine's key. The save keeps the player's storage.
    drops=(--script "$(dirname "$0")/testdata/drops.json")
    # The bag's count of a resource at the end of a goal (0 when it holds none).
    bag_of() {
        local count
        count=$(sed -n "s/^Script: goal $1 .* reached at .*the bag holds .*\b$2 \([0-9]*\).*/\1/p" "$log")
        echo "${count:-0}"
    }
    run_game --data "$data" --seed 1 --start-time 2027-01-01T00:00:00Z "${drops[@]}"
    for start in 2027-01-01T01:00:00Z 2027-01-01T02:00:00Z; do
        run_game --data "$data" --seed 1 --start-time "$start" "${drops[@]}"
        # Whatever the seeded draw gave last for the bag (Money goes to the wallet), with the
        # goal that dug it.
        read -r goal given kind < <(awk '/^Script: goal [0-9]+ .* begins/ { goal = $3 }
            /^Drops: the hole gives [0-9]+ [A-Za-z0-9]+\.$/ && $6 != "Money." {
                print goal, $5, substr($6, 1, length($6) - 1) }' "$log" | tail -1)
        ((${given:-0} > 0)) || fail "no hole gave resources for the bag"
        before=$(bag_of "$goal" "$kind") after=$(bag_of $((goal + 1)) "$kind")
        ((after == before + given)) || fail "the bag went from $before to $after $kind for $given"
    done
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_resourceStorages": {'
    expect_log '"PlayerStorage": {'
    ;;
GameRunner.TheHeroSailsToAFishingPlaceAndLandsAgain)
    # The hero buys the fishing rod at its stand with harvested wood, walks onto the landing,
    # whose button boards the boat; the fishing place's school swims up while the boat is there
    # and the boat's fisher catches the fish of its fisher level (Fish1) into the player's
    # storage; the boat sails back, the school's other fish wait at their place, and the hero
    # lands on the beach. The save keeps the rod's purchase.
    # Seed 1: after the camera's first look at the mine's gate its draws still let the fisher
    # catch three fish in the boat's 3 s at the place.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/boat_fishing.json"
    expect_in_order "Script: goal 2 (buy: carry the wood to the fishing rod's stand) reached" \
        "Shore: the boarding button shows on the landing at (31.0, -10.0)." \
        "Shore: the hero boards the boat at (33.0, -10.0)." \
        "Shore: the boat sails from (33.0, -10.0)." \
        "Shore: a school swims up at the fishing place at (45.0, -10.0): " \
        "Shore: the school swims off; " \
        "Shore: the hero lands on the beach at (30.0, -10.0)."
    expect_log "10 Fish2, 2 Fish3."
    # The fish left are the school less the three caught, however the seeded draws fell.
    school=$(grep -m1 "^Shore: a school swims up" "$log" | grep -o '[0-9]* Fish[0-9]' | awk '{ n += $1 } END { print n }')
    left=$(grep -m1 "^Shore: the school swims off; " "$log" | grep -o '[0-9]* fish wait' | awk '{ print $1 }')
    ((left == school - 3)) || fail "the school of $school left $left fish after three catches"
    (($(grep -c "^Shore: the hero catches a Fish1; " "$log") == 3)) || fail "not three Fish1 caught"
    ! grep -q "^Shore: the hero catches a Fish[23]" "$log" || fail "a fish above the fisher level was caught"
    (($(script_storage "$log" "Script summary: " PlayerStorage Fish) == 3)) || fail "the bag lacks the catch"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"FishingRodPurchase"'
    ;;
GameRunner.AnOrderStallAsksAndTheHeroDelivers)
    # The island's stall asks for its first order; the hero harvests the wood and carries it in,
    # the completion is reported with the order and its reward, and the stall cools down for a
    # minute. The next run waits out that minute at home: the stall asks for its second order,
    # never the first again.
    stall="Order stall 'Level_NetMenderStall':"
    run_game --data "$data" --seed 1 --analytics --script "$(dirname "$0")/testdata/order_stall.json"
    expect_log "$stall asks for 5 Wood (order 1)."
    expect_log "$stall the hero delivers the order."
    expect_log 'analytics: event_character_mission_complete 0 0 0 0 {"Wood":5} | {"character_id":"Level_NetMenderStall","premium":-1,"reward":{"Money":20}} |'
    expect_log "$stall order 1 is completed."
    expect_log "$stall the next order comes in 60 s."
    expect_log "Script: goal 5 (walk: home) reached"
    printf '{"name": "a minute at home", "goals": [{"goal": "wait", "seconds": 61}]}' >"$scratch/wait.json"
    run_game --data "$data" --seed 1 --script "$scratch/wait.json"
    expect_log "$stall asks for 5 Wood, 5 Stone (order 2)."
    ! grep -qF "$stall asks for 5 Wood (order 1)." "$log" || fail "the next run asked for the first order again"
    ;;
GameRunner.TheQuarrysPremiumSkipsTheOrderStallsCooldown)
    # On the server's 1 May the quarry event runs; its premium, bought on the mine pass page,
    # ends the island's order stall's cooldown: the hero carries in the first order's wood and
    # the stall asks for its second order at once instead of a minute later.
    stall="Order stall 'Level_NetMenderStall':"
    start_time_server
    echo 1809172800 >"$scratch/time"
    run_game --data "$data" --start-time 2027-05-01T12:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_order_stall.json"
    expect_in_order "$stall asks for 5 Wood (order 1)." \
        "live event may_quarry: current, ends 2027-05-15T00:00:00Z" \
        "Analytics: event_pass_premium_paid may_quarry" \
        "$stall the hero delivers the order." \
        "$stall order 1 is completed." \
        "$stall asks for 5 Wood, 5 Stone (order 2)."
    ! grep -qF "$stall the next order comes in" "$log" || fail "the premium left the stall's cooldown"
    expect_log "Script: goal 12 (walk: home) reached"
    ;;
GameRunner.TheHeroShearsASheepOfTheFarm)
    # The island's sheep farm keeps a grown sheep at its point; the hero runs after it, catches
    # it and carries it into the shearing shed, which shears it and puts a sheep out again. The
    # next run finds its sheep at the point again and the wool of the first shearing in the shed.
    play=(--seed 1 --script "$(dirname "$0")/testdata/farm.json")
    run_game --data "$data" "${play[@]}"
    expect_log "Farm: a Sheep comes out at (-26, -20)."
    expect_log "Farm: the hero catches a Sheep."
    expect_log "Farm: the hero's hands are free again."
    expect_log "Farm: 'Level_SheepShearingOutput' holds 1 Wool."
    expect_log "Farm: a Sheep comes out at (-19, -20)."
    expect_log "Script: goal 6 (walk: home) reached"
    run_game --data "$data" "${play[@]}"
    expect_log "Script: at the start, 'Level_SheepShearingOutput' holds Wool 1."
    expect_log "Farm: the hero catches a Sheep."
    expect_log "Farm: 'Level_SheepShearingOutput' holds 2 Wool."
    ;;
GameRunner.TheSheepFarmsPopupPricesTheNextSheep)
    # The sheep farm's purchase place floats its button as the hero walks in; the button opens
    # the purchase popup with the farm's count and the next sheep's price, which the hero's
    # starting purse cannot pay: the not-enough alert shows and nothing is bought. A touch of the
    # stick puts the popup away and brings the button back, which opens it again. Walking out
    # takes the popup away, and the save keeps no sheep bought.
    run_game --data "$data" --script "$(dirname "$0")/testdata/sheep_purchase.json"
    expect_in_order "Farm: the Sheep button floats over the farm." \
        "Farm: the Sheep popup shows 0 / 6 for 500 Money." \
        "Script: goal 4 (press: buy a sheep) begins" \
        'Alert: "Not enough money" shows.' \
        "Script: goal 6 (drag: a touch of the stick, still in the place) begins" \
        "Farm: the Sheep button floats over the farm." \
        "Script: goal 8 (press: the farm's sheep button again) begins" \
        "Farm: the Sheep popup shows 0 / 6 for 500 Money." \
        "Script: goal 10 (walk: out of the purchase place) begins" \
        "Farm: the Sheep purchase goes."
    (($(grep -c "^Farm: the Sheep purchase goes\.$" "$log") == 1)) || fail "the stick's touch took the purchase place away"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    grep -A1 '"Level_SheepFarm": {' "$log" | has_line -F '"_count": 0' || fail "a sheep was bought unpaid"
    ;;
GameRunner.TheSheepFarmsPopupSellsSheepUntilTheFarmIsFull)
    # With money from the development console's resources window the hero buys the farm's sheep
    # through its popup, the first for 500 Money, the second for 1500, the others for 3000: each
    # comes out of the farm and is reported, the popup stays with the next count and price until
    # the sixth fills the farm, which closes it and floats no button again. The save keeps six.
    run_game --data "$data" --build-configuration Development --seed 1 --analytics \
        --script "$(dirname "$0")/testdata/sheep_bought.json"
    expect_in_order 'Console: "Money": [Add] is pressed.' \
        "Farm: the Sheep popup shows 0 / 6 for 500 Money." \
        "Script: goal 8 (press: buy the first sheep) begins" \
        "Analytics: farm_factory_upgrade Level_SheepFarm" "Farm: a Sheep comes out at (-26, -20)." \
        "Farm: the Sheep popup shows 1 / 6 for 1500 Money." \
        "Header: level 1, 0 / 40; Money 99.6K, Ticket 30." \
        "Script: goal 10 (press: buy the second sheep) begins" \
        "Farm: the Sheep popup shows 2 / 6 for 3000 Money." \
        "Header: level 1, 0 / 40; Money 98.1K, Ticket 30." \
        "Farm: the Sheep popup shows 5 / 6 for 3000 Money." \
        "Script: goal 18 (press: buy the sixth sheep) begins" "Farm: a Sheep comes out at (-26, -20)." \
        "Farm: the Sheep purchase goes." "Header: level 1, 0 / 40; Money 86.1K, Ticket 30."
    # The farm's own sheep comes out at the start; each bought one after it.
    (($(sed -n '/^Script: goal 8 /,$p' "$log" | grep -c "^Farm: a Sheep comes out") == 6)) \
        || fail "not one sheep came out for each bought"
    ! sed -n '/^Script: goal 18 /,$p' "$log" | has_line "^World button: SheepButton" \
        || fail "the full farm floated its button again"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    grep -A1 '"Level_SheepFarm": {' "$log" | has_line -F '"_count": 6' || fail "the save lacks the six sheep"
    ;;
GameRunner.TheWoodConverterQueuesAPaidOrderOfPlanks)
    # The wood converter's zone opens its screen on the wood the hero harvested: planks or stone
    # from wood, half the wood preselected at 5 Money a unit. The paid order joins the
    # converter's saved queue and takes its wood; the converter works it off a unit at a time,
    # and the time away finishes it.
    convert=(--seed 1 --script "$(dirname "$0")/testdata/wood_converter.json")
    run_game --data "$data" "${convert[@]}"
    expect_in_order "Screen: ResourceConvertingFactoryScreen opens." \
        "Converter: 9 Wood held; makes WoodenPlank, Stone; 5 WoodenPlank for 25 Money." \
        "Converter: the queue holds 5 WoodenPlank." \
        "Converter: the queue holds 4 WoodenPlank." \
        "Screen: ResourceConvertingFactoryScreen closes."
    # 25 Money paid and 5 Wood taken, both under the screen's placement.
    expect_log "Analytics: trackSoftOutcome 25 "
    expect_log 'resource_movement {"movement":"outcome","resource":"Wood","amount":5,'
    (($(script_storage "$log" "Script summary: " PlayerStorage Wood) == 4)) || fail "the order took other than 5 Wood"
    printf '{"name": "a moment at home", "goals": [{"goal": "wait", "seconds": 1}]}' >"$scratch/wait.json"
    run_game --data "$data" --seed 1 --away 10m --script "$scratch/wait.json"
    expect_log "Script summary: 'Level_WoodConverterOutput' holds WoodenPlank 5."
    ;;
GameRunner.TheWoodConverterWithoutWoodShowsWhereToFindIt)
    # A new player walks into the wood converter with an empty bag: its screen offers nothing to
    # convert, and its source button asks where to find one wood. The grove has it, and so do
    # other islands, which the island's ship sails to: the hint screen shows both cards, and its
    # ship card flies the camera to the ship; leaving the zone closes the converter's screen.
    run_game --data "$data" --seed 1 --analytics --script "$(dirname "$0")/testdata/wood_converter_empty.json"
    expect_in_order "Screen: ResourceConvertingFactoryScreen opens." \
        "Converter: 0 Wood held; makes WoodenPlank, Stone; nothing to convert." \
        "Script: goal 3 (press: where to find wood) reached" \
        "Screen: ResourcesHintScreen opens." \
        "Hint screen: Wood x1; cards: Emitter, Ship." \
        'Analytics: hint_screen {"resource":"Wood","price":-1}' \
        'Analytics: hint_screen_click {"resource":"Wood","amount":1,"source":"ship","price":0}' \
        "Screen: ResourcesHintScreen closes." \
        "Camera: a focus flies to a point of interest." \
        "Camera: the focus is over." \
        "Screen: ResourceConvertingFactoryScreen closes." \
        "Script: goal 7 (closed: the converter's screen closes as the hero leaves) reached"
    expect_no_log "Converter: the queue holds" "an order was queued without wood"
    ;;
GameRunner.TheFarmHouseSellsItsFactoriesAndUpgradesThem)
    # The farm house's zone opens its screen on the cows' tab: the cow shed for 5 Wood, locked
    # until the first of its kind is bought. The paid shed gives way to its upgrade row, whose
    # next level takes 20 Wood; the bees' beehive asks for stone the hero lacks, so the hint
    # screen shows where to find it, the ship to other islands among its places. Leaving the zone closes the screen; the save keeps the shed
    # bought for good at its second level.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/farm_house.json"
    expect_in_order "Screen: FarmHouseScreen opens." \
        "Farm house: cows tab: Cow shed (locked) for 5 Wood." \
        "Farm house: cows tab: Cow shed bought, upgrade level 1." \
        "Upgrade: MilkFactoryCapacity of Level_CowShed reaches level 2." \
        "Farm house: cows tab: Cow shed bought, upgrade level 2." \
        "Farm house: bees tab: Beehive (locked) for 20 Stone." \
        "Hint screen: Stone x20; cards: Factory, Emitter / Mine, Ship." \
        "Screen: FarmHouseScreen closes."
    grep -F '"source":"farm_house"' "$log" | has_line -F '"movement":"outcome","resource":"Wood","amount":5,' ||
        fail "the cow shed was not paid with 5 Wood under the farm house's placement"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    grep -A1 '"_permanentlyPurchasedProducts": \[' "$log" | has_line -F '"Level_CowShed"' || fail "the cow shed is not bought for good"
    grep -A2 '"Level_CowShed": {' "$log" | grep -A1 '"MilkFactoryCapacity": {' | has_line -F '"_levelIndex": 1' || fail "the cow shed's upgrade is not at its second level"
    ;;
GameRunner.TheHeroEntersTheHomeThroughItsHouseAndLeavesByItsDoor)
    # The island's house shows the home's level; the wood that fills its site takes the hero
    # in: the home loads with the hero two steps inside its back entrance, from where it walks
    # three steps in, and the exit takes the hero back to the island, two steps in front of the
    # house's door. The save keeps both points. Analytics hears the visit: "home_in" with no
    # time, "home_out" with the seconds spent at home.
    run_game --data "$data" --seed 1 --analytics --script "$(dirname "$0")/testdata/home.json"
    expect_in_order "analytics: home_in 0 0 0 0 Level_Sell_Wood | {" "Travel: from Level to Home." \
        "analytics: home_out 8 0 0 0 Level_Sell_Wood | {" "Travel: from Home to Level."
    expect_in_order 'Home: the house shows "LV 1".' \
        "Building site: 'Level_Home' waits for 10 resources." \
        "Building site: 'Level_Home' is bought" \
        "Travel: from Level to Home." "Level: Home is loaded." \
        "Hero: stands at (5.0, 0.1, -2.0) on Home." \
        "Script: goal 4 (wait: the house takes its wood and the home loads) reached at" \
        "Travel: from Home to Level." "Level: Level is loaded." \
        "Script: goal 6 (wait: the island loads) reached at"
    grep -F "Script: goal 4 (wait: the house takes its wood and the home loads) reached at" "$log" |
        has_line -F "the hero stands at (5.0, 1.0)" || fail "the hero did not walk into the home"
    grep -F "Script: goal 6 (wait: the island loads) reached at" "$log" |
        has_line -F "the hero stands at (-2.0, 25.0)" || fail "the hero is not back in front of the house"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_currentLocation": "Level"'
    grep -A4 '"Home": {' "$log" | tr -d ' \n' | has_line -F '"x":5.0,"y":0.0,"z":12.0' ||
        fail "the home's exit point is not kept"
    ;;
GameRunner.TheHomesRoomsShowTheirStateAndItsTrashIsTidiedUpForGood)
    # Home level 0 opens the default room with the default floor and walls; the right room, the
    # next to buy, and the left room stand closed in the dark material, the right one's stair
    # dark. The hero tidies up the default room's three trash piles one by one; the save marks
    # each, and the next visit finds the room clean. The closed rooms keep their records. The
    # home editor's button stays hidden in the untidy room, whose hint asks the hero to tidy up
    # and goes at the first step; the last pile tidied, the button shows with the next hint, and
    # at the hero's next move the hand points at the button. The next visit shows the button
    # without a hint.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/home_rooms.json"
    expect_in_order "Travel: from Level to Home." \
        "Home: the hero is in DefaultRoom." \
        'Bubble: "first_home_cleaning_1_key" shows.' \
        "Home: DefaultRoom is open: the floor shows 'HomeFloor_Wood', the walls 'HomeWalls_Plain'; 3 trash piles lie about." \
        "Home: RightRoom is closed, its door sells it: the floor shows 'HomeRoom_Dark', the walls 'HomeRoom_Dark'; the stair shows 'HomeStair_Dark'." \
        "Home: LeftRoom is closed: the floor shows 'HomeRoom_Dark', the walls 'HomeRoom_Dark'." \
        "Script: goal 5 (walk: over the default room's trash) begins" \
        'Bubble: "first_home_cleaning_1_key" goes.' \
        "Home: DefaultRoom is open: the floor shows 'HomeFloor_Wood', the walls 'HomeWalls_Plain'; 2 trash piles lie about." \
        "Home: DefaultRoom is open: the floor shows 'HomeFloor_Wood', the walls 'HomeWalls_Plain'; 1 trash pile lies about." \
        'Bubble: "first_home_cleaning_2_key" shows.' \
        "HUD: HomeEditorButton shows." \
        'Bubble: "first_home_cleaning_2_key" goes.' \
        "Tutorial: pointer on HomeEditorButton." \
        "Home: DefaultRoom is open: the floor shows 'HomeFloor_Wood', the walls 'HomeWalls_Plain'; no trash is left." \
        "Travel: from Home to Level."
    [[ $(grep -cF "HUD: HomeEditorButton shows." "$log") == 1 ]] ||
        fail "the editor's button showed outside the tidied home"
    expect_no_log "was not found." "a covering's template was missing"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    grep -A6 '"_homeRoomCleaningState": {' "$log" | tr -d ' \n' | has_line -F '"DefaultRoom":[0,1,2]' ||
        fail "the save does not keep the tidied-up piles"
    grep -A5 '"_homeRooms": {' "$log" | tr -d ' \n' |
        has_line -F '"DefaultRoom":{"_interiorObjects":{},"_floor":"Wooden_Floor","_walls":"Plain_Walls"}' ||
        fail "the default room's record does not hold its coverings"
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/home_again.json"
    expect_in_order "Travel: from Level to Home." \
        "Home: DefaultRoom is open: the floor shows 'HomeFloor_Wood', the walls 'HomeWalls_Plain'; no trash is left." \
        "HUD: HomeEditorButton shows."
    expect_no_log "trash piles lie about" "the tidied-up trash lay about again"
    expect_no_log "first_home_cleaning" "a tidy room's hint showed"
    ;;
GameRunner.TheHomesRightRoomIsBoughtAtItsDoor)
    # With money from the console, the hero at the right room's closed door gets its Place
    # button; paying the home upgrade price of level 0 (300) raises the home level to 1: the
    # right room opens with the default coverings and its stair lights up, the left room's door
    # starts to sell it, and the hero walks into the bought room.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/home.json"
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/home_room_purchase.json"
    expect_in_order "Travel: from Level to Home." \
        "Home: RightRoom is closed, its door sells it: the floor shows 'HomeRoom_Dark', the walls 'HomeRoom_Dark'; the stair shows 'HomeStair_Dark'." \
        "Home: LeftRoom is closed: the floor shows 'HomeRoom_Dark', the walls 'HomeRoom_Dark'." \
        "World button: PlaceButton over PriceAnchor shows." \
        "Script: goal 9 (press: buy the room) begins" \
        "Sound: Purchase plays (Sfx)." \
        "World button: PlaceButton over PriceAnchor goes." \
        "Home: RightRoom is open: the floor shows 'HomeFloor_Wood', the walls 'HomeWalls_Plain'; the stair shows 'HomeStair_Light'." \
        "Home: LeftRoom is closed, its door sells it: the floor shows 'HomeRoom_Dark', the walls 'HomeRoom_Dark'." \
        "Home: the hero is in RightRoom."
    grep -F "Header: " "$log" | tail -1 | has_line -F "Money 368" || fail "the room did not cost 300 money"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"HomeLevel": 1,'
    ;;
GameRunner.TheHomesLeftRoomIsBoughtAfterTheRightAndTheHouseGrows)
    # With interstitials allowed from the first mission on, each room's purchase plays the home
    # place's interstitial and the room opens once it is over. The right room bought for the
    # level 0 price (300) arms the left room's door, which sells it for the level 1 price (800):
    # the home level reaches 2, the left room opens with the default coverings and takes the hero
    # in, and no door is left selling. Back on the island the house stands as its third part, the
    # manor.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/home.json"
    run_game --data "$data" --build-configuration Development --seed 1 \
        --remote-config "$(dirname "$0")/testdata/interstitials_remote_config.json" \
        --script "$(dirname "$0")/testdata/home_rooms_bought.json"
    place_ad="Ads: ad_interstitial_purchase_home_place AdsImpressionResult: ResultCode = Ok, IsWatched = True"
    expect_in_order "; Money 1.1K, Ticket 30." "Travel: from Level to Home." \
        "Script: goal 9 (press: buy the right room) begins" \
        "; Money 868, Ticket 30." "Sound: Purchase plays (Sfx)." "$place_ad" \
        "World button: PlaceButton over PriceAnchor goes." \
        "Home: RightRoom is open: the floor shows 'HomeFloor_Wood', the walls 'HomeWalls_Plain'; the stair shows 'HomeStair_Light'." \
        "Home: LeftRoom is closed, its door sells it: the floor shows 'HomeRoom_Dark', the walls 'HomeRoom_Dark'." \
        "World button: PlaceButton over PriceAnchor shows." \
        "Script: goal 12 (press: buy the left room) begins" \
        "; Money 68, Ticket 30." "Sound: Purchase plays (Sfx)." "$place_ad" \
        "World button: PlaceButton over PriceAnchor goes." \
        "Home: LeftRoom is open: the floor shows 'HomeFloor_Wood', the walls 'HomeWalls_Plain'." \
        "Home: the hero is in LeftRoom." \
        "Travel: from Home to Level." \
        "Home: the house stands as 'Level_Home_Manor' (home level 2)."
    (($(grep -cF "$place_ad" "$log") == 2)) || fail "the place's interstitial did not play once a room"
    sed -n '/goal 12 (press/,$p' "$log" | has_line -F "its door sells it" && fail "a door still sells a room"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_homeLevel": 2,'
    expect_log '"HomeLevel": 2,'
    ;;
GameRunner.TheHomeShopSellsItsProductAsAPack)
    # The home's furniture place, bought from the start, shows the first product of its kinds,
    # the round carpet, for its price; the decor place waits for its site's wood. The hero at the
    # furniture place gets the product's button, pays, and the carpet drops as a pack that the
    # hero picks up, while the place waits for its next product behind its countdown; back at the
    # place the hero gets no product button, only the countdown's skip button. Five of the hero's
    # wood buy the decor place, which then shows the clay vase with its button. The save keeps the
    # purchase and the places' records.
    play_home_shop
    expect_in_order "Travel: from Level to Home." \
        "Home: HomeShopPlace_Furniture shows 'Vintage_Carpet_Round' for 150 Money." \
        "Building site: 'HomeShopPlace_Decor' waits for 5 resources." \
        "World button: ProductButton over ButtonAnchor shows." \
        "Script: goal 9 (press: buy its product) begins" \
        "Analytics: trackItem Vintage_Carpet_Round 0 0" \
        "World button: ProductButton over ButtonAnchor goes." \
        "Home: HomeShopPlace_Furniture waits for its next product." \
        "Home: a pack with 'Vintage_Carpet_Round' lies at (-1, 12)." \
        "Home: the pack with 'Vintage_Carpet_Round' is picked up." \
        "World button: SkipButton over ButtonAnchor shows." \
        "Script: goal 15 (walk: to the decor place's site) begins" \
        "World button: ProductButton over ButtonAnchor shows." \
        "Building site: 'HomeShopPlace_Decor' is bought" \
        "Home: HomeShopPlace_Decor shows 'Clay_Vase' for 80 Money."
    expect_in_order "Analytics: trackItem Vintage_Carpet_Round 0 0" "Home editor: the button's badge shows."
    sed -n '/goal 10 (wait/,/goal 15 (walk/p' "$log" | has_line -F "ProductButton over ButtonAnchor shows" &&
        fail "the sold place showed its button again"
    grep -F "Header: " "$log" | tail -1 | has_line -F "Money 518" || fail "the carpet did not cost 150 money"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_in_order '"_purchasedHomeProducts": [' '"Vintage_Carpet_Round"' '"_newPurchasedHomeProducts"'
    expect_in_order '"home_shop_place_1": {' '"i": 14400.0,' '"_product": ""' \
        '"home_shop_place_2": {' '"_product": "Clay_Vase"'
    ;;
GameRunner.TheHomeShopsVaseBeyondTheHerosMoneyOpensTheNotEnoughFlow)
    # With interstitials allowed from the first mission on, the carpet's purchase plays the home
    # product's interstitial and the place hands the carpet over once it is over. The carpet
    # takes most of the hero's money; the decor place's vase, bought with the site's wood, costs
    # more than is left. Its product button opens the not-enough flow (which points to the quest
    # that gives the blueprint) and spends nothing, with no interstitial: the vase stays on offer
    # with its button, and the save neither owns it nor clears the place's record.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/home.json"
    run_game --data "$data" --seed 1 \
        --remote-config "$(dirname "$0")/testdata/interstitials_remote_config.json" \
        --script "$(dirname "$0")/testdata/home_shop_short.json"
    expect_in_order "Script: goal 5 (press: buy the carpet with most of the hero's money) begins" \
        "Analytics: trackItem Vintage_Carpet_Round 0 0" \
        "Ads: ad_interstitial_purchase_home_product AdsImpressionResult: ResultCode = Ok, IsWatched = True" \
        "Home: HomeShopPlace_Furniture waits for its next product." \
        "Home: a pack with 'Vintage_Carpet_Round' lies at (-1, 12)." \
        "Home: HomeShopPlace_Decor shows 'Clay_Vase' for 80 Money." \
        "Script: goal 11 (press: the vase's money is missing) begins" \
        "Screen: QuestInfoScreen opens." 'Quest info: "Blueprint needed"' \
        "Screen: QuestInfoScreen closes." "Script: 1 screens opened, every one closed."
    expect_no_log "trackItem Clay_Vase" "the unpaid vase was reported bought"
    (($(grep -c "^Ads: ad_interstitial_purchase_home_product" "$log") == 1)) ||
        fail "the home product's interstitial did not play once, for the carpet alone"
    grep -F "Header: " "$log" | tail -1 | has_line -F "Money 18," || fail "the vase's press spent money"
    sed -n '/goal 11 (press/,$p' "$log" | has_line -F "ProductButton over ButtonAnchor goes" &&
        fail "the unpaid vase's button went"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    sed -n '/"_purchasedHomeProducts": \[/,/\]/p' "$log" | has_line -F '"Clay_Vase"' &&
        fail "the unpaid vase is owned in the save"
    expect_in_order '"home_shop_place_2": {' '"_product": "Clay_Vase"'
    ;;
GameRunner.TheHomeShopsCountdownIsSkippedFromItsButton)
    # While the furniture place counts down to its next product, the hero standing at it gets
    # the skip button over the place. Its skip-time screen hands out the first three items, which
    # skip a quarter of an hour of the four hours; the place's countdown starts that much earlier
    # in the save. Walking off takes the button away.
    play_home_shop
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/home_shop_skip.json"
    expect_in_order "Travel: from Level to Home." \
        "Home: HomeShopPlace_Furniture waits for its next product." \
        "World button: SkipButton over ButtonAnchor shows." \
        "Script: goal 5 (press: skip the countdown) begins" \
        "Screen: SkipTimeScreen opens." \
        "Skip-time screen: 3 hours 59 minutes left; items SkipTimeTier0 x3 (chosen)" \
        'Analytics: skip_time_use {"skip_type":"SkipTimeTier0","skip_action_type":"default","amount":3,' \
        "Screen: SkipTimeScreen closes." "Skip-time screen: closed with 3 hours 44 minutes left" \
        "World button: SkipButton over ButtonAnchor goes." \
        '"source":"home_shop_skip_timer","location":"Home"'
    expect_no_log "ProductButton over ButtonAnchor shows" "the counting place offered its product"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    grep -A3 '"home_shop_place_1": {' "$log" | has_line -F '"$date": "2026-12-30T09:4' ||
        fail "the skipped quarter of an hour is not in the place's countdown"
    ;;
GameRunner.TheSkipTimeScreenSendsThePlayerOutOfAnItemToTheStoresSpecialSection)
    # On the home shop's skip-time screen the quarter-hour item, of which the player holds none,
    # opens the store at the skip-time items of its special section. Bought there on the
    # local store stand-in, the three items count on the screen still open underneath; closed, the
    # store leaves the screen to skip three quarters of an hour of the four hours with them.
    play_home_shop
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/home_shop_skip_store.json"
    expect_in_order "Screen: SkipTimeScreen opens." \
        "Skip-time screen: 3 hours 59 minutes left; items SkipTimeTier0 x3 (chosen), SkipTimeTier1 x0," \
        "Screen: StoreScreen opens." \
        "Store: opened from home_shop_skip_timer at Special (skip_time); Bank: coins for \$1.99 (Money 500)," \
        "Purchases journal: store_skip_time bought 1 time(s), granting SkipTimeTier1 3." \
        "Store: bought skip_time for \$1.99: SkipTimeTier1 3." \
        "items SkipTimeTier0 x3, SkipTimeTier1 x3 (chosen), SkipTimeTier2 x0, SkipTimeTier3 x0; 3 chosen skip 00:45:00" \
        "Screen: StoreScreen closes." "Store: closed." \
        'Analytics: skip_time_use {"skip_type":"SkipTimeTier1","skip_action_type":"default","amount":3,' \
        "Screen: SkipTimeScreen closes." "Skip-time screen: closed with 3 hours 14 minutes left"
    expect_log "Special: skip_time for \$1.99 (SkipTimeTier1 3), skip_time_pack for \$6.99 (SkipTimeTier2 3, SkipTimeTier3 1)."
    ;;
GameRunner.TheHerosLevelBarShowsWithItsAttackAndFillsWithAHomeProduct)
    # The header's hero bar stays away until the arena's gate unlocks the hero's attack; from
    # then on it shows the hero's level with the start of the next one on the right. A product
    # bought at the home's furniture place gives the hero 10 XP: the bar fills to "10 / 100".
    # The home's XP stays 0 (only placed pieces would raise it).
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/hero_level.json"
    expect_in_order "Header: level 1, 0 / 40; Money 168, Ticket 30." \
        "Upgrade: PlayerAttackPower reaches level 1." \
        "; hero level 1, 0 / 100; Money 668" \
        "Travel: from Level to Home." \
        "Script: goal 13 (press: buy its product: the hero earns XP) begins" \
        "Header: level 1, 35 / 40; hero level 1, 10 / 100; Money 518, Ticket 30."
    expect_no_log "hero level 1, 0 / 100; Money 168" "the hero bar showed before the attack was unlocked"
    # The home's bar stands in the header at home, invisible while the home has no XP.
    expect_no_log "the home bar shows" "the home bar showed without home XP"
    ;;
GameRunner.TheHomeEditorPlacesABoughtCarpetAndTheSaveKeepsIt)
    # With the default room tidied and the round carpet bought at the home shop, the hero opens
    # the home editor by its HUD button: the hero steps aside, the camera stops following and the
    # editor opens on the interior tab. The floor tab lists the carpet, its icon shipped with the
    # game, and the wooden floor, its icon from the downloaded atlas; the carpet's button brings the
    # carpet into the room's middle, selected. A drag that starts on the carpet moves it across
    # the floor on the half-unit grid; "Place" puts it down and closing the editor writes the
    # rooms to the save and brings the hero back, who walks on across the room (the carpet's guide
    # planes no longer stand in for the walkable ground); the carpet, the home's first placed
    # piece, is worth 10 home XP: the home bar shows in the header with its chest popped in. The
    # next visit finds the carpet where it was put, and the bar as it was left; the bar's info
    # opens the home upgrade panel.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/home_rooms.json"
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/home_shop.json"
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/home_editor.json"
    expect_in_order "HUD: HomeEditorButton shows." \
        "Script: goal 4 (press: open the editor) begins" \
        "Camera: follows nothing." \
        "Home: the hero steps aside for the editor." \
        "Screen: HomeScreen opens." \
        "Home editor: the Interior tab lists nothing." \
        "Home editor: the Floor tab lists 'Vintage_Carpet_Round', 'Wooden_Floor' (ticked)." \
        "Script: goal 7 (press: the carpet's button) begins" \
        "Home: 'Vintage_Carpet_Round' stands in DefaultRoom at (5.5, 5.5)." \
        "Home editor: 'Vintage_Carpet_Round' is selected." \
        "Script: goal 9 (drag: move the carpet) begins" \
        "Home: 'Vintage_Carpet_Round' stands in DefaultRoom at (9.0, 11.0)." \
        "Script: goal 10 (press: place it) begins" \
        "Home editor: the Floor tab lists 'Vintage_Carpet_Round' (ticked), 'Wooden_Floor' (ticked)." \
        "Home editor: nothing is selected." \
        "Screen: HomeScreen closes." \
        "Camera: follows PlayerCharacter." \
        "Home: the hero is back." \
        "HUD: the home bar shows level 1, 10 / 50, its chest shown." \
        "Script: goal 14 (walk: back across the default room) reached"
    # The bought carpet is new until the editor has been seen: the editor button's badge lights
    # in the home and goes as the editor closes.
    expect_in_order "Travel: from Level to Home." "Home editor: the button's badge shows." \
        "Screen: HomeScreen opens." "Screen: HomeScreen closes." "Home editor: the button's badge goes."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_homeXp": 10,'
    grep -A12 '"_homeRooms": {' "$log" | tr -d ' \n' |
        has_line -F '"DefaultRoom":{"_interiorObjects":{"Vintage_Carpet_Round":{"p":{"x":9.0,"y":0.0,"z":11.0}' ||
        fail "the save does not keep the carpet where it was put"
    expect_in_order '"_placedHomeProducts": [' '"Vintage_Carpet_Round"'
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/home_again.json"
    expect_in_order "Travel: from Level to Home." \
        "HUD: the home bar shows level 1, 10 / 50, its chest shown." \
        "Home: 'Vintage_Carpet_Round' stands in DefaultRoom at (9.0, 11.0)."
    expect_no_log "the button's badge shows" "the editor's badge came back though nothing new was bought"
    # The bar's info opens the home upgrade panel, which its close button closes.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/home_bar_info.json"
    expect_in_order "HUD: the home bar shows level 1, 10 / 50, its chest shown." \
        "Script: goal 3 (press: the home bar's info) begins" \
        "Screen: UpgradeHomeScreen opens." \
        "Script: goal 5 (press: close it) begins" "Screen: UpgradeHomeScreen closes."
    ;;
GameRunner.TheIslandsLastMissionsFurnishTheHomeAsItsTutorialsHandsShow)
    # Once the first island's story has had the lab research the smokehouse, its last two missions
    # furnish the home. "PurchaseHome" asks for the round carpet: bought at the furniture place,
    # the card waits for its reward to be taken, and meanwhile the editor's hand points at the
    # floor tab and then, once that tab's page shows, at the carpet's button; the carpet put down,
    # closing the editor tells the hero it looks great. The reward taken, "Place_HomeProduct_Bed"
    # follows. Four hours later the place offers the bed, which the hero buys; at the next visit
    # the hero's first step brings the hand onto the editor's button and the editor's onto the
    # bed's, and the bed put down completes the island's story. As the home's mission starts the
    # store's daily section renews with what that stretch of the story asks of the island, and a
    # wood icon rises from the store button.
    play_to_home_carpet
    expect_in_order "Mission: 'Level_Blueprint_Smokehouse' is completed" \
        "Effect: a Wood icon rises and fades." \
        "Mission: 'PurchaseHome' (Level_013_PurchaseHome) starts." \
        'Task cards: main card reads "Buy a carpet for your home".' \
        "Travel: from Level to Home." 'Bubble: "first_home_cleaning_2_key" shows.' \
        "Analytics: trackItem Vintage_Carpet_Round 0 0" \
        "Task cards: main card: Mission PurchaseHome 1/1 performed." \
        "Script: goal 26 (press: open the editor) begins" "Tutorial: pointer on FloorTab." \
        "Screen: HomeScreen opens." \
        "Script: goal 28 (press: the floor tab) begins" \
        "Tutorial: pointer on RoomObjectSelectButton." \
        "Script: goal 30 (press: the carpet's button) begins" "Tutorial: pointer hidden." \
        "Home: 'Vintage_Carpet_Round' stands in DefaultRoom at (5.5, 5.5)." \
        "Script: goal 34 (press: close the editor) begins" \
        'Bubble: "first_home_cleaning_3_key" shows.' "Screen: HomeScreen closes." \
        "Script: goal 36 (press: the performed mission's card takes its reward) begins" \
        "Mission: 'PurchaseHome' is completed (Level_013_PurchaseHome)" \
        "Mission: 'Place_HomeProduct_Bed' (Level_014_Place_HomeProduct_Bed) starts." \
        'Task cards: main card reads "Put the bed in your home".'
    (($(grep -c "^Effect: a Wood icon rises and fades\.$" "$log") == 1)) ||
        fail "the daily section's icon did not rise once, as the home's mission started"
    # The hand stays on the floor tab until its page shows.
    sed -n '/goal 26 (press/,/goal 28 (press/p' "$log" | has_line -F "pointer on RoomObjectSelectButton" &&
        fail "the hand left the floor tab for a button of a page not shown"
    sed -n '/PurchaseHome 1\/1 performed/,/goal 36 (press/p' "$log" |
        has_line -F "Mission: 'PurchaseHome' is completed" &&
        fail "the carpet's mission was completed before its reward was taken"
    run_game --data "$data" --build-configuration Development --seed 1 --away 14460s \
        --script "$(dirname "$0")/testdata/home_bed_bought.json"
    expect_in_order "Home: HomeShopPlace_Furniture shows 'Tropical_Bed_Brown' for 400 Money." \
        "Analytics: trackItem Tropical_Bed_Brown 0 0" \
        "Home: the pack with 'Tropical_Bed_Brown' is picked up." \
        "Travel: from Home to Level." "Travel: from Level to Home." \
        "Script: goal 18 (walk: the first step: the hand on the editor's button) begins" \
        "Tutorial: pointer on HomeEditorButton." \
        "Script: goal 19 (press: open the editor: the hand on the bed's button) begins" \
        "Screen: HomeScreen opens." "Tutorial: pointer on RoomObjectSelectButton." \
        "Script: goal 21 (press: the bed's button) begins" "Tutorial: pointer hidden." \
        "Home: 'Tropical_Bed_Brown' stands in DefaultRoom at (5.5, 5.5)." \
        "Script: goal 23 (press: place it) begins" \
        "Mission: 'Place_HomeProduct_Bed' is completed (Level_014_Place_HomeProduct_Bed)"
    (($(grep -c "^Tutorial: pointer on HomeEditorButton\.$" "$log") == 1)) ||
        fail "the editor button's hand did not show once, at the first step of the visit"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_in_order '"_placedHomeProducts": [' '"Vintage_Carpet_Round"' '"Tropical_Bed_Brown"'
    # The daily section holds the wood and the stone the home's stretch of the story asks for.
    expect_in_order '"_storeScreenDailyProducts": [' '"_resourceType": 1,' '"_resourceType": 2,' \
        '"_previousStoreScreenDailyProducts": [],'
    ;;
GameRunner.TheHomeUpgradeMissionOpensTheHomePanelAtTheHomesFirstShowOnce)
    # The bed put down, the island's next mission asks for home level 2. The next game starts on
    # the island, and the home's first show under that mission opens the home upgrade panel by
    # itself; closed, it stays closed when the hero comes back into the home, in that game and
    # the next, as the save keeps the mission it was shown for and the count of its shows.
    play_to_home_carpet
    run_game --data "$data" --build-configuration Development --seed 1 --away 14460s \
        --script "$(dirname "$0")/testdata/home_bed_bought.json"
    expect_in_order "Mission: 'Place_HomeProduct_Bed' is completed (Level_014_Place_HomeProduct_Bed)" \
        "Mission: 'UpgradeHome_Level_2' (Level_015_UpgradeHome_Level_2) starts." \
        'Task cards: main card reads "Raise your home to level 2".'
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/home_upgrade_tutorial.json"
    expect_in_order "Travel: from Level to Home." "Screen: UpgradeHomeScreen opens." \
        "Script: goal 3 (press: close it) begins" "Screen: UpgradeHomeScreen closes." \
        "Travel: from Home to Level." "Travel: from Level to Home." \
        "Script: goal 9 (closed) reached"
    (($(grep -c "^Screen: UpgradeHomeScreen opens\.$" "$log") == 1)) ||
        fail "the home upgrade panel did not open once, at the home's first show"
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/home_again.json"
    expect_log "Travel: from Level to Home."
    expect_no_log "Screen: UpgradeHomeScreen opens." "the panel opened again for the same mission"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_in_order '"_previousUpgradeHomeTutorial": "UpgradeHome_Level_2",' \
        '"_upgradeHomeTutorialCount": 1,'
    ;;
GameRunner.TheHomeUpgradePanelTakesTheBuildersSuppliesAndCountsThemIn)
    # Under the home upgrade mission the panel opens by itself at the home's first show. Its
    # supplies button asks two wood and a plank, which the hero carries back from the island's
    # story: the button takes them from the bag, turns to its delivered look, and the counter
    # beside it counts the three pieces in, popping at each.
    play_to_home_carpet
    run_game --data "$data" --build-configuration Development --seed 1 --away 14460s \
        --script "$(dirname "$0")/testdata/home_bed_bought.json"
    run_game --data "$data" --seed 1 --hud --script "$(dirname "$0")/testdata/home_supplies.json"
    expect_in_order "Price button: 'HomeSuppliesBuy' asks Wood 2, WoodenPlank 1, affordable." \
        "Screen: UpgradeHomeScreen opens." \
        "Script: goal 3 (press: deliver the supplies) begins" \
        "Price button: 'HomeSuppliesBuy' paid Wood 2, WoodenPlank 1." \
        "Price button: 'HomeSuppliesBuy' looks sold." \
        "Counter: 'HomeSuppliesCounter' reads \"1\", popping." \
        "Counter: 'HomeSuppliesCounter' reads \"2\", popping." \
        "Counter: 'HomeSuppliesCounter' reads \"3\", popping." \
        "Script: goal 5 (press: close it) begins" "Screen: UpgradeHomeScreen closes."
    (($(grep -c "^Counter: 'HomeSuppliesCounter' reads" "$log") == 3)) ||
        fail "the counter wrote other texts than the three pieces counted in"
    expect_no_log "Price button: 'HomeSuppliesBuy' is short of" "the bag's supplies fell short"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    grep -A4 '"PlayerStorage": {' "$log" | tr -d ' \n' | has_line -F '"r":{"Wood":0,' ||
        fail "the bag still holds the delivered wood"
    ;;
GameRunner.TheIslandsXPLocksBehindTheHarbourOfficeAfterTheHomesSecondLevel)
    # The home's second level, reached with the panel's supplies, completes the home upgrade
    # mission, and the island's next one locks its XP behind the harbour office: the lock sign
    # shows beside the level bar with what the office's site still asks, ten wood, at once in
    # the home, and the save keeps the lock.
    play_to_home_carpet
    run_game --data "$data" --build-configuration Development --seed 1 --away 14460s \
        --script "$(dirname "$0")/testdata/home_bed_bought.json"
    expect_no_log "the level bar's lock" "the lock showed before its mission"
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/home_supplies.json"
    expect_in_order "Script: goal 3 (press: deliver the supplies) begins" \
        "Mission: 'UpgradeHome_Level_2' is completed (Level_015_UpgradeHome_Level_2)" \
        "HUD: the level bar's lock shows, 10 Wood to bring." \
        "Mission: 'Level_Unlock_Level_Progress' (Level_016_Level_Unlock_Level_Progress) starts." \
        "HUD: the home bar shows level 2, 50 / 130, its chest shown."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_lockXPProduct": "TradingPort",'
    # The next game on the island shows it again; the hero brings ten wood from the north grove
    # to the office's site, which the sign counts down, and the lock goes with the purchase, the
    # mission completed and the island's XP growing again.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/harbour_office_lock.json"
    expect_in_order "HUD: the level bar's lock shows, 10 Wood to bring." \
        "Header: level 6, 598 / 740; Money 73, Ticket 30." \
        "Script: goal 3 (walk: to the harbour office's site) begins" \
        "HUD: the level bar's lock shows, 9 Wood to bring." \
        "HUD: the level bar's lock shows, 1 Wood to bring." \
        "HUD: the level bar's lock shows, 0 Wood to bring." \
        "Building site: 'TradingPortPurchase' is bought" \
        "HUD: the level bar's lock goes." \
        "Mission: 'Level_Unlock_Level_Progress' is completed (Level_016_Level_Unlock_Level_Progress)" \
        "Header: level 6, 648 / 740; Money 73, Ticket 30."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_lockXPProduct": null,'
    ;;
GameRunner.TheConsoleRaisesTheIslandsHouseThroughItsLevels)
    # Once its site is filled the island's house stands as the cottage of home level 0. The
    # console's "Upgrade House" goes through the house: the cottage gives way to the villa, the
    # villa to the manor, and the manor, the last, stays; the save keeps the home's level 2.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/home.json"
    expect_in_order "Building site: 'Level_Home' is bought" \
        "Home: the house stands as 'Level_Home_Cottage' (home level 0)." \
        "Travel: from Level to Home."
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/home_console.json"
    expect_in_order "Home: the house stands as 'Level_Home_Cottage' (home level 0)." \
        'Console: "HomeDesign": [Upgrade House] is pressed.' \
        "Home: the house stands as 'Level_Home_Villa' (home level 1)." \
        'Console: "HomeDesign": [Upgrade House] is pressed.' \
        "Home: the house stands as 'Level_Home_Manor' (home level 2)." \
        'Console: "HomeDesign": [Upgrade House] is pressed.'
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"HomeLevel": 2,'
    ;;
GameRunner.TheSettlementZonesOpenTheirScreens)
    # The library floats its button while the hero stands in its zone; the button opens the gem
    # mines' overview, whose close button closes it; the port's upgrade place opens its screen
    # on the way in.
    zones="Settlement:"
    run_game --data "$data" --script "$(dirname "$0")/testdata/settlement.json"
    expect_log "$zones the library's Library button floats over it."
    expect_log "Screen: GemsMineUpgradeScreen opens."
    expect_log "$zones the gem mines' overview shows the Crystal mine (placement library)."
    expect_log "Screen: GemsMineUpgradeScreen closes."
    expect_log "Script: 1 screens opened, every one closed."
    expect_log "$zones the library's button goes."
    run_game --data "$data" --script "$(dirname "$0")/testdata/trade_port.json"
    expect_log "Trade port: the hero walks into the port's upgrade place; its upgrade screen opens."
    ;;
GameRunner.TheHeroHearsItsHarvestsSalesAndPurchases)
    # With the feedback shown, each effect of the sound manager prints with its duck type, and
    # each record's pulse follows its sound: the hero's axe on the grove's tree plays a wood hit
    # with a light impact, the wood it picks up the generic collect; selling at the market spends
    # through the purchase record with a medium impact and the money's rise plays the coin; the
    # bought building site plays the build record, which ducks the music and pulses its success
    # 0.3 s later, while the collects that come meanwhile keep their sound and lose their pulse.
    light="Haptic: ImpactLight pulse, 10 ms at amplitude 40."
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z --feedback \
        --script "$(dirname "$0")/testdata/grove_tree.json"
    expect_log "Feedback: WoodHit1 (None)"
    expect_log "Feedback: ResourceCollect (None)"
    expect_in_order "Sound: WoodHit" "Feedback: WoodHit" "$light"
    rm -rf "$data"
    run_game --data "$data" --seed 1 --feedback --script "$(dirname "$0")/testdata/market.json"
    expect_in_order "Feedback: CoinCollect (None)" "$light" "Market: sells 10 Wood for 5." \
        "Feedback: Purchase (None)" "Haptic: ImpactMedium pulse, 15 ms at amplitude 100."
    rm -rf "$data"
    run_game --data "$data" --seed 1 --start-time 2027-01-01T00:00:00Z --feedback \
        --script "$(dirname "$0")/testdata/building_site.json"
    expect_in_order "Building site: 'Level_House_1' waits for 40 resources." \
        "Feedback: BuildBuilding (MusicOnly)" "Building site: 'Level_House_1' is bought" \
        "Feedback: ResourceCollect (None)" \
        "Haptic: NotificationSuccess pulse, 15 ms at amplitude 20."
    sed -n '/^Feedback: BuildBuilding/,/^Haptic: NotificationSuccess/p' "$log" >"$scratch/quiet"
    ! grep -q "^Haptic: ImpactLight" "$scratch/quiet" \
        || fail "a collect pulsed within the build's quiet second"
    # Without the flag the sounds still show, their duck types not.
    run_game --data "$data" --seed 1 --start-time 2027-01-01T00:00:00Z \
        --script "$(dirname "$0")/testdata/grove_tree.json"
    expect_log "Sound: WoodHit"
    expect_no_log "Feedback: " "the feedback printed without its flag"
    ;;
GameRunner.TheHudsWidgetsFollowTheBagAndTheSettlement)
    # With the HUD widgets shown, the inventory button counts the bag against its room as the
    # hero gathers the wood, one pulse a pickup, and shakes once as the market buys 10 of it
    # (besides the shake of its first reading, when the HUD shows).
    run_game --data "$data" --seed 1 --hud --script "$(dirname "$0")/testdata/market.json"
    expect_in_order "Inventory: 0 / 150." "HUD: InventoryButton shows." "Inventory: 1 / 150." \
        "Inventory: 12 / 150." "Inventory: 15 / 150." "Inventory: 5 / 150." \
        "Inventory: the sell shake." "Market: sells 10 Wood for 5."
    (($(grep -c "^Inventory: the sell shake\.$" "$log") == 2)) || fail "not one shake for the sale"
    # The settlement's label counts three for each employed worker: its house's wood worker.
    rm -rf "$data"
    run_game --data "$data" --hud --script "$(dirname "$0")/testdata/settlement.json"
    expect_in_order "Workers: 0." "Workers: 3."
    # Without the option the widgets print nothing.
    rm -rf "$data"
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/market.json"
    expect_no_log "Inventory: " "the HUD widgets printed without their option"
    ;;
GameRunner.TheInventoryButtonShakesOnceWhenTheFullBagHasNoRoom)
    # The console's resources window puts 140 wood into the bag in the north grove, where the
    # hero harvests on until the bag is full: its counter turns yellow at the limit, and the wood
    # the grove drops after that, which the hero cannot collect, shakes the button once however
    # many pieces are refused.
    run_game --data "$data" --build-configuration Development --seed 1 --hud \
        --script "$(dirname "$0")/testdata/inventory_full.json"
    expect_in_order 'Console: "Wood": [Add] is pressed.' "Inventory: 143 / 150." \
        "Inventory: 149 / 150." "Inventory: 150 / 150 (full)." \
        "Script: goal 7 (hold: harvest until the bag is full) reached" \
        "Inventory: no room, the full shake." "Sound: CantCollect plays (Sfx)."
    refused=$(grep -c "^Sound: CantCollect plays (Sfx)\.$" "$log" || true)
    ((refused > 1)) || fail "the grove's wood was refused only $refused times"
    (($(grep -c "^Inventory: no room, the full shake\.$" "$log") == 1)) ||
        fail "not one shake for the refused wood"
    ! grep -q "^Inventory: 15[1-9] / 150" "$log" || fail "the bag went past its limit"
    ;;
GameRunner.TheAlertIconHeadsForTheArenasDummies)
    # Once the arena's gate is bought its dummies stand, and the HUD's enemy alert heads for the
    # one nearest to the hero: the training dummy by the gate, the grenade dummy beside it, the
    # training dummy again on the way back, whose arrow shows once the arena is out of sight.
    # The alert's icon itself comes as the purchase raises the dummies, and goes with the level.
    run_game --data "$data" --seed 1 --hud --script "$(dirname "$0")/testdata/alert_icon.json"
    bought=$(grep -n "^Building site: 'Level_ArenaGate' is bought" "$log" | cut -d: -f1)
    first=$(grep -n "^Enemy alert: the icon heads for " "$log" | first_lines 1 | cut -d: -f1)
    ((first > bought)) || fail "the enemy alert before the arena's dummies stood"
    expect_in_order "Script: goal 3 (buy: carry the wood to the arena's gate) begins" \
        "Enemy alert: the icon shows." "Building site: 'Level_ArenaGate' is bought" \
        "Script: goal 8 (wait: the dummies are out of sight: the alert's arrow points to them) reached" \
        "Enemy alert: the icon goes."
    (($(grep -c "^Enemy alert: the icon shows\.$" "$log") == 1)) || fail "the alert's icon came twice"
    expect_in_order "Building site: 'Level_ArenaGate' is bought, XP 0 -> 5." \
        "Enemy alert: the icon heads for 'TrainingDummy'; the arrow hides." \
        "Script: goal 5 (walk: beside the grenade dummy, out of its reach) begins" \
        "Enemy alert: the icon heads for 'GrenadeDummy'; the arrow hides." \
        "Script: goal 7 (walk: far from the arena) begins" \
        "Enemy alert: the icon heads for 'TrainingDummy'; the arrow hides." \
        "Enemy alert: the icon heads for 'TrainingDummy'; the arrow shows." \
        "Script: goal 8 (wait: the dummies are out of sight: the alert's arrow points to them) begins"
    ;;
GameRunner.TheMarketSellsThePlayersResources)
    # The hero harvests a batch of wood and walks into the market, which offers the player's
    # whole batches of resources at the settings' rates; selling them all asks first, and once
    # the player confirms pays what the rows offered and closes the market.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/market.json"
    expect_log "Screen: ShopScreen opens."
    expect_log "Market: offers 10 Wood for 5."
    asked=$(grep -n "^Screen: ConfirmExchangeScreen opens\.$" "$log" | cut -d: -f1)
    confirmed=$(goal_line "press: confirm the sale" reached)
    sold=$(grep -n "^Market: sells 10 Wood for 5\.$" "$log" | cut -d: -f1)
    [[ -n $asked && -n $confirmed && -n $sold ]] || fail "the sale was not confirmed"
    ((asked < confirmed && confirmed < sold)) || fail "the market sold before the player confirmed"
    expect_log "Screen: ShopScreen closes."
    offered=0
    for money in $(grep "^Market: offers " "$log" | grep -o "for [0-9]*" | grep -o "[0-9]*"); do
        ((offered += money))
    done
    gained=$(sed -n 's/^Market: closed; Money [0-9]* -> [0-9]* (+\([0-9]*\))\.$/\1/p' "$log")
    ((offered > 0 && gained == offered)) || fail "the rows offered '$offered', the sale paid '$gained'"
    expect_log "Script: goal 7 (walk: home) reached"
    ;;
GameRunner.TheSpringEventsEggCounterShowsWhereToGetMoreEggs)
    # On the server's 1 March the spring event's screen opens by itself on its shop, whose egg
    # counter carries a plus button. Its tap opens the not-enough screen on the eggs: the event's
    # hint of them, three eggs for a ticket or an ad (two free before a cooldown) and the way to
    # the event's quests. The ticket's eggs close the screen and fly to the counter; the second
    # time the row has one free use left, and the way to the quests takes the event screen to its
    # quests tab as the screen closes.
    start_time_server
    echo 1803902400 >"$scratch/time"
    run_game --data "$data" --start-time 2027-03-01T12:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_not_enough.json"
    hint='EasterEgg: "Out of Easter eggs?": "Cut trees and finish the event quests to find more eggs."'
    expect_in_order "Screen: GameEventScreenFull opens." \
        'live event screen GameEventScreenFull: on Products, page Products "Shop", counters EasterEgg 0' \
        "Script: goal 3 (press: the egg counter's plus button) begins" \
        "Analytics: not_enough_screen_show EasterEgg" "Screen: GameEventNotEnoughScreen opens." \
        "live event not enough: $hint, rows [EasterEgg x3, 2 free], hints [Quests \"Quests\"]" \
        "live event spring_drops: EasterEgg 3 (+3)" \
        "Screen: GameEventNotEnoughScreen closes." "live event not enough: closed" \
        "HUD: EasterEgg 1 flies in." \
        "Screen: GameEventNotEnoughScreen opens." \
        "live event not enough: $hint, rows [EasterEgg x3, 1 free], hints [Quests \"Quests\"]" \
        'live event screen GameEventScreenFull: page Quests "Quests"' \
        "Screen: GameEventNotEnoughScreen closes." "live event not enough: closed" \
        "Screen: GameEventScreenFull closes."
    expect_log 'Analytics: resource_movement {"movement":"income","resource":"EasterEgg","amount":3,"amount_total":0,"source":"game_event_screen"'
    (($(grep -c '"resource":"EasterEgg","amount":3' "$log") == 1)) || fail "the ticket's eggs were not given once"
    expect_log "Script summary: 'PlayerStorage' holds EasterEgg 3."
    expect_log "Script: 4 screens opened, every one closed."
    ;;
GameRunner.TheIslandsSellerSwapsWoodForStoneThenCoolsDown)
    # The hero harvests thirty wood and walks into the seller beside the healing fountain, whose
    # button opens its screen: ten stone for the wood or for an ad, ready at a first meeting. The
    # price button takes the wood and gives the stone at the hero; the seller then cools down for
    # ten minutes, its countdown in place of the buttons. Closed and opened again, it still counts
    # down, and the save keeps its cooldown.
    run_game --data "$data" --seed 1 --start-time 2027-01-01T00:00:00Z \
        --script "$(dirname "$0")/testdata/resource_seller.json"
    expect_in_order "Script: goal 4 (press: the seller's button) begins" \
        "Screen: GameEventSellerScreen opens." \
        "live event seller: x10 for Wood 30, x10 for an ad, ready" \
        "HUD: the island counters: Stone 10." \
        "live event seller: x10 for Wood 30, x10 for an ad, cooling 09:59" \
        "live event seller: x10 for Wood 30, x10 for an ad, cooling 09:58" \
        "Screen: GameEventSellerScreen closes." "live event seller: closed" \
        "Script: goal 11 (press: the seller's button again) begins" \
        "Screen: GameEventSellerScreen opens." \
        "live event seller: x10 for Wood 30, x10 for an ad, cooling 09:5" \
        "Screen: GameEventSellerScreen closes." "live event seller: closed"
    expect_log "Analytics: water_worker_screen_open"
    expect_log 'Analytics: resource_movement {"movement":"outcome","resource":"Wood","amount":30,"amount_total":30,"source":"GetResourceSeller"'
    expect_log 'Analytics: resource_movement {"movement":"income","resource":"Stone","amount":10,"amount_total":0,"source":"GetResourceSeller"'
    expect_log "Script summary: 'PlayerStorage' holds Stone 10."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_in_order '"event_seller": {' '"i": 600'
    ;;
GameRunner.TheWoodcuttersStackSellsWoodOnTheNotEnoughScreen)
    # The woodcutter's stack by the healing fountain sells wood on the not-enough screen: its
    # record's header and two offers, twenty wood for a ticket or an ad (two free uses before
    # its half-hour cooldown) and thirty for five gold. A new player has no gold: the gold row
    # opens the store at its gems, closed again with nothing bought, and the screen stays. The ticket row puts the wood into the bag, closes the
    # screen and counts its use in the save under the row's own key; opened again, one free use
    # is left. While the screen stands, the header with the player's counters is drawn above it.
    run_game --data "$data" --analytics --script "$(dirname "$0")/testdata/wood_seller.json"
    screen='Not enough screen: Wood: "Short of wood?": "The woodcutter sells logs from his stack."; rows: '
    expect_in_order "World button: SellerButton over ButtonAnchor shows." \
        "Screen: BaseNotEnoughResourcesScreen opens." "Header: drawn above the open screens." \
        "$screen\"Watch and take\" x20 for a ticket or an ad, \"2 free\"; \"Buy a stack\" x30 for 5 Gold." \
        "Store: opened from resource_seller at Bank (gems);" "Store: closed." \
        "Script: goal 8 (press: twenty wood for a ticket (or an ad)) begins" \
        "HUD: the island counters: Wood 20." \
        "Screen: BaseNotEnoughResourcesScreen closes." "Header: back below the screens." \
        "Script: goal 10 (press: the seller's button again) begins" \
        "$screen\"Watch and take\" x20 for a ticket or an ad, \"1 free\"; \"Buy a stack\" x30 for 5 Gold." \
        "Screen: BaseNotEnoughResourcesScreen closes."
    expect_log 'Analytics: resource_movement {"movement":"income","resource":"Wood","amount":20,"amount_total":0,"source":"resource_seller"'
    expect_log "Script: 3 screens opened, every one closed."
    grep -q "^Script: goal 7 (wait: the screen stays) reached .*the bag holds nothing" "$log" \
        || fail "the gold row gave wood without gold"
    (($(script_storage "$log" "Script summary: " PlayerStorage Wood) == 20)) || fail "the bag lacks the ticket's wood"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_in_order '"_rewardedPlacementUsedCount": {' '"ad_rewarded_resource_seller0_Wood": 1'
    # The next run takes the last free use: the row then cools down for the half hour counted
    # from the first use. Half an hour later both free uses are back.
    again="$(dirname "$0")/testdata/wood_seller_again.json"
    run_game --data "$data" --script "$again"
    expect_in_order "Script: goal 4 (press: the last free use) reached" \
        "$screen\"Watch and take\" x20 for a ticket or an ad, cooling 29 minutes 5"
    (($(script_storage "$log" "Script summary: " PlayerStorage Wood) == 40)) || fail "the last free use gave no wood"
    run_game --data "$data" --away 30m --script "$again"
    expect_in_order "$screen\"Watch and take\" x20 for a ticket or an ad, \"2 free\"; \"Buy a stack\" x30 for 5 Gold." \
        "Script: goal 4 (press: the last free use) reached" \
        "$screen\"Watch and take\" x20 for a ticket or an ad, \"1 free\"; \"Buy a stack\" x30 for 5 Gold."
    ;;
GameRunner.TheMineSellsTheToolThePlayerLacks)
    # In the island's mine a new player holds no drill: tapping the drill's button opens the
    # not-enough screen with the mine's offers of drills, two for a ticket or an ad (three free
    # uses) and five for forty coins. The ticket puts two drills into the bag, closes the screen and
    # reports the purchase; the mine closes with them.
    run_game --data "$data" --analytics --script "$(dirname "$0")/testdata/mine_tools.json"
    expect_in_order "Script: goal 12 (tap: the drill, of which a new player has none) begins" \
        "Analytics: mine_mini_game_tools_buy_show" \
        "Screen: BaseNotEnoughResourcesScreen opens." \
        'Not enough screen: MineMiniGameToolDrill: "Out of tools?": "Get more and dig on."; rows: "Watch and take" x2 for a ticket or an ad, "3 free"; "Buy a crate" x5 for 40 Money.' \
        'Analytics: mine_mini_game_tools_buy {"mini_game_id":"mine_mini_game",' \
        "Screen: BaseNotEnoughResourcesScreen closes." \
        "Mine: the mine closes; tools: pickaxe 19, drill 2, dynamite 0."
    expect_log '"tools_type":"MineMiniGameToolDrill","amount":2,'
    expect_log 'Analytics: resource_movement {"movement":"income","resource":"MineMiniGameToolDrill","amount":2,"amount_total":0,"source":"MineMiniGameBuyToolsScreen"'
    ;;
GameRunner.TheMineSellsItsToolsForATicketOrTheHeadersCoins)
    # The open mine has the HUD's header drawn above it, and gives it back as it closes. A new
    # player's mine holds no dynamite: its button opens the not-enough screen, whose crate of
    # three is paid with sixty of the coins the header shows; the dynamite blasts the top rows
    # open. The pickaxes are then spent down a shaft; the tap after the last one opens the
    # pickaxes' not-enough screen once, whose ticket gives ten, and the digging goes on.
    run_game --data "$data" --seed 3 --start-time 2027-01-01T00:00:00Z --analytics \
        --script "$(dirname "$0")/testdata/mine_tools_bought.json"
    expect_in_order "Header: level 1, 20 / 40; Money 171, Ticket 30." \
        "Screen: MineMiniGameScreen opens." \
        "Header: drawn above the open screens." \
        "Mine: the mine opens at 6 m, progress 0/25; tools: pickaxe 20, drill 0, dynamite 0." \
        "Script: goal 10 (tap: the dynamite, of which a new player has none) begins" \
        "Analytics: mine_mini_game_tools_buy_show" \
        "Screen: BaseNotEnoughResourcesScreen opens." \
        'Not enough screen: MineMiniGameToolDynamite: "Out of tools?": "Get more and dig on."; rows: "Watch and take" x1 for a ticket or an ad, "3 free"; "Buy a crate" x3 for 60 Money.' \
        'Analytics: mine_mini_game_tools_buy {"mini_game_id":"mine_mini_game",' \
        "Screen: BaseNotEnoughResourcesScreen closes." \
        "Header: level 1, 25 / 40; Money 111, Ticket 30." \
        "Mine: the dynamite strikes (3, 1)." \
        "Mine: cell (3, 2) (Ground) broken." "Mine: cell (3, 3) (Ground) broken." \
        "Script: goal 58 (tap: dig the shaft's bottom) reached" \
        "Script: goal 60 (tap: the last pickaxe is spent: the tap asks for more) begins" \
        "Mine: no pickaxe left." \
        "Screen: BaseNotEnoughResourcesScreen opens." \
        'Not enough screen: MineMiniGameToolPickaxe: "Out of tools?": "Get more and dig on."; rows: "Watch and take" x10 for a ticket or an ad, "3 free"; "Buy a crate" x25 for 30 Money.' \
        "Screen: BaseNotEnoughResourcesScreen closes." \
        "Header: level 1, 25 / 40; Money 118, Ticket 29." \
        "Mine: the pickaxe strikes (1, 6)." \
        "Screen: MineMiniGameScreen closes." \
        "Header: back below the screens." \
        "Mine: the mine closes; tools: pickaxe 9, drill 0, dynamite 2."
    expect_log '"tools_type":"MineMiniGameToolDynamite","amount":3,"price":"iap_offer",'
    expect_log '"tools_type":"MineMiniGameToolPickaxe","amount":10,"price":"iap_offer","tools_buy":{"MineMiniGameToolDynamite":3,"MineMiniGameToolPickaxe":10},'
    (($(grep -c "^Screen: BaseNotEnoughResourcesScreen opens." "$log") == 2)) \
        || fail "the spent pickaxe opened the not-enough screen more than once"
    expect_no_log "Missing ResourceIcon" "a mine tool has no icon"
    ;;
GameRunner.TheDigSiteGivesTheMinesKeyWhichShowsTheWayToTheMine)
    # The first island shows the player the shut gate of the mine once: the camera looks at it
    # and an arrow stays over it. Before the mine is bought its key lies in the museum's dig
    # site: the first hole gives the save's first item, the second the key, which the hero picks
    # up. The research lab's celebration says what it is and the camera looks at the mine's gate
    # again, under its arrow. With the key held the next hole gives a fossil. The gate bought,
    # the arrow goes.
    run_game --data "$data" --seed 1 --start-time 2027-01-01T00:00:00Z --analytics \
        --script "$(dirname "$0")/testdata/mine_key.json"
    expect_in_order 'Analytics: mine_mini_game_available {"mini_game_id":"mine_mini_game"' \
        "Mine: the gate stands shut." \
        "Camera: a focus flies to a point of interest." \
        "Mine: a hint arrow points at the gate." \
        "Camera: the focus is over." \
        "Drops: the hole gives the item 'leaf_cap'." \
        "Drops: the hole gives the blueprint 'MineMiniGameUnlock'." \
        "Research lab: the hero picks up the blueprint of 'MineMiniGameUnlock'." \
        "Mine: the player holds the mine's key." \
        "Screen: ResearchLabBlueprintPurchasingPreviewScreen opens." \
        "Mine: the preview reads \"The mine's key! Its gate waits for you.\"." \
        "Screen: ResearchLabBlueprintPurchasingPreviewScreen closes." \
        "Camera: a focus flies to a point of interest." \
        "Drops: the hole gives 1 Fossil" \
        "Building site: 'MineMiniGameUnlockPurchase' is bought" \
        "Mine: the gate opens." \
        "Mine: the gate's hint arrow goes."
    (($(grep -c "^Drops: the hole gives the blueprint" "$log") == 1)) || fail "the key dropped twice"
    (($(grep -c "^Analytics: mine_mini_game_available " "$log") == 1)) \
        || fail "the mine was reported available more than once"
    (($(grep -c "^Mine: a hint arrow points at the gate." "$log") == 1)) \
        || fail "the gate's arrow was not one arrow"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_in_order '"_purchasedProductBlueprints": [' '"MineMiniGameUnlock"'
    expect_log '"_isMinigameEntranceTutorialCompleted": true'
    ;;
GameRunner.TheExchangeStandsTradeGemsAndShells)
    # The hero breaks crystals at the rocks beside the exchange stands and walks into the gem
    # exchange, which opens with the gem rates and the gems the player holds; one trade turns 3
    # crystals into a ruby, and the previews follow. Leaving the stand closes its screen after
    # the way-out interstitial. At the shell change, a trade without conches alerts and changes
    # nothing.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/exchange.json"
    expect_log "Screen: ExchangeScreen opens."
    expect_log "Exchange: the gem exchange offers Ruby for 3 Crystal, Emerald for 3 Ruby, Sapphire for 3 Emerald; the player holds Crystal 6, Ruby 0, Emerald 0, Sapphire 0."
    expect_log "Exchange: the gem exchange shows Crystal 3, Ruby 1, Emerald 0, Sapphire 0."
    left=$(goal_line "walk: out of the gem exchange" begins)
    closes=$(grep -n "^Screen: ExchangeScreen closes\.$" "$log" | tail -1 | cut -d: -f1)
    [[ -n $left && -n $closes ]] && ((left < closes)) || fail "the gem exchange did not close as the hero left"
    expect_log "Exchange: the shell change offers Gold for 10 ShellConch, Gold for 20 ShellStar; the player holds ShellConch 0, ShellStar 0."
    expect_log 'Alert: "Not enough resources" shows.'
    expect_log "Screen: ExchangeShellScreen closes."
    # The way to the shell change passes the villager, whose talk the player taps through.
    expect_log "Story dialog: Settler_02 on the left: level_villager_talk_message_2_key."
    expect_log "Script: 3 screens opened, every one closed."
    expect_log "Script summary: the hero stands at (-21.4, -4.0), the bag holds Crystal 3, Ruby 1; level 1."
    ;;
GameRunner.TheVillageFairSellsGoldAChestAndABasket)
    # The hero walks into the village fair's stall, whose screen lists the store's cards, and buys
    # the bag of gold, then the fair chest: the first purchases of a chest product yield its
    # chest, revealed on the chest loot screen after the prices were taken and the chest given.
    # Each sale prints what it took and the product's record, and reports "facade_store_buy". The
    # gold's own reward bounces in as a tile on the reward preview, which a tap closes. The seed
    # is one whose fair chest brings wood and money that the basket's exchange then needs.
    run_game --data "$data" --seed 124 --analytics --script "$(dirname "$0")/testdata/village_fair.json"
    expect_log "Screen: FacadeStoreScreen opens."
    # Its grid holds a row of three cards and the crate's alone on the next, each on a render
    # layer of its own; the counter shows on the products sold more than once; the basket's card
    # shows the hero wearing it, the others their first reward's icon with its amount.
    expect_log "Themed store: village_fair shows row 1: fair_gold \"3 left\" for Money 40 (layer 22, icon Gold:5 x5); fair_chest \"5 left\" for Money 30 (layer 23, icon Gold:50 x50); fair_backpack for Money 280 (layer 24, the Hero wearing basket; basket +10) | row 2: fair_crate \"2 left\" for Money 60 (layer 25, icon chest:island_chest); fair_cap for Money 120 (layer 26, icon item:leaf_cap; Health 5); fair_sword_chest \"2 left\" for Money 90 (layer 27, icon item:wooden_sword_new) | row 3: fair_outfits for Money 100 (layer 28, icon outfit:princess_dress_pink; outfit, outfit)."
    # The fair's look, built in, comes as the screen opens: the counters in its gold, the chest
    # products' cards with its own chest icon.
    expect_log "Themed store: village_fair wears the look village_fair_look: counters of fair_gold, fair_chest, fair_crate, fair_sword_chest in 0.96,0.82,0.43; chests fair_chest as FairChest, fair_sword_chest as FairChest."
    # Its price labels read in its own colours: light where the player's 122 Money pays, red on
    # the basket's 280.
    expect_log "Themed store: village_fair's prices read: fair_gold, fair_chest, fair_crate, fair_cap, fair_sword_chest, fair_outfits in 1.00,0.97,0.88; fair_backpack in 0.93,0.36,0.27."
    expect_log 'analytics: facade_store_open 0 0 0 0 {"store_currency_amount":122} | | |'
    # Its template's overlay stands in for each card's own lock.
    expect_log "Themed store: village_fair's sold-out cards show its overlay FairSoldOut."
    expect_log "Screen: StorePreviewScreen opens."
    expect_log "Store preview: village_fair shows Gold 5."
    # The fair's look puts its logo, a copy of its template's FairLogo, over every reward screen
    # and colours each tile by the kind of its reward: the gold in the look's default colours,
    # the basket in its bags' own.
    # Its screen scheme colours the screen's own colour elements: the preview's glow, the chest
    # info's panel and the exchange's, each in the colour of its group.
    expect_in_order "Store preview: village_fair shows Gold 5." \
        "Store preview: village_fair's look: the logo FairLogo; tiles in 1.00,0.93,0.78." \
        "Store preview: its colour elements in 1.00,0.85,0.45."
    # The look's template carries a decoration for each of the store's screens, which each
    # screen copies as it opens: the preview's garland, the chest info's pennants, the chest
    # reveal's bunting and the exchange's ribbon.
    expect_in_order "Store preview: village_fair shows Gold 5." \
        "Store preview: its decoration FairGarland." \
        "Screen: StoreChallengeChestInfoScreen opens." \
        "Chest info: its decoration FairPennants." \
        "Chest info: the store's button FairChestBuy stands in for its purchase button." \
        "Chest loot: no logo; the title in 0.96,0.82,0.43 over a shade of 0.16,0.10,0.05." \
        "Chest loot: its decoration FairBunting." \
        "Themed store exchange: its decoration FairRibbon." \
        "Themed store exchange: the store's buttons FairExchangeButton, FairMore, FairLess stand in for its own." \
        "Screen: FacadeStoreExchangeScreen opens." \
        "Store preview: village_fair stages Bag basket on the Hero" \
        "Store preview: its decoration FairGarland."
    (($(grep -c "^Themed store exchange: its decoration" "$log") == 1)) \
        || fail "the exchange's decoration was not reported once, as it opened"
    expect_log "Themed store: village_fair sold fair_gold for Money 40: bought 1 of 3, main item no, its own rewards (Gold:5)."
    # The fair chest is bought from its info, which lists what the chest can hold, through the
    # fair's own purchase button, which its look puts in place of the pop-up's.
    expect_log "Screen: StoreChallengeChestInfoScreen opens."
    expect_in_order "Chest info: fair_chest (fair_chest_key) holds Wood 0-150, Stone 0-100, Money 100-300; 5 left, for Money 30." \
        "Chest info: its colour elements in 0.98,0.91,0.76."
    expect_log "Themed store: village_fair sold fair_chest for Money 30: bought 1 of 5, main item no, the chest (chest:island_chest)."
    expect_log 'analytics: facade_store_buy 0 0 0 0 {"store_currency_amount":82,"limit":3,"id":"fair_gold","price":40,"success":1,"rewards":["Gold:5"],"purchase_count":1} | | |'
    expect_log 'analytics: facade_store_buy 0 0 0 0 {"store_currency_amount":252,"limit":5,"id":"fair_chest","price":30,"success":1,"rewards":["chest:island_chest"],"purchase_count":1} | | |'
    expect_log "Chest loot: the chest 'island_chest' under \"Your reward\" brings Wood 100, Money 200."
    # The purchase's own chest comes in the fair's colours, without its logo.
    expect_in_order "Chest loot: the chest 'island_chest' under \"Your reward\" brings Wood 100, Money 200." \
        "Chest loot: no logo; the title in 0.96,0.82,0.43 over a shade of 0.16,0.10,0.05."
    expect_log "Themed store: village_fair shows row 1: fair_gold \"2 left\" for Money 40 (layer 22, icon Gold:5 x5); fair_chest \"4 left\" for Money 30 (layer 23, icon Gold:50 x50); fair_backpack for Money 280 (layer 24, the Hero wearing basket; basket +10) | row 2: fair_crate \"2 left\" for Money 60 (layer 25, icon chest:island_chest); fair_cap for Money 120 (layer 26, icon item:leaf_cap; Health 5); fair_sword_chest \"2 left\" for Money 90 (layer 27, icon item:wooden_sword_new) | row 3: fair_outfits for Money 100 (layer 28, icon outfit:princess_dress_pink; outfit, outfit)."
    # The chest's money is short of the basket's price: the store's exchange opens on the most
    # of it the wood buys at 0.5 Money a Wood, one more and one less, and the exchange is paid,
    # each through the fair's own buttons, which its look puts in place of the screen's. The
    # fair's look takes the exchange's header away.
    expect_log "Screen: FacadeStoreExchangeScreen opens."
    expect_in_order "Themed store exchange: Money 50 of 280 for Wood 100, under no header." \
        "Themed store exchange: its colour elements in 0.95,0.88,0.70." \
        "Themed store exchange: Money 51 of 280 for Wood 102, under no header."
    (($(grep -c "^Themed store exchange: its colour elements" "$log") == 1)) \
        || fail "the exchange's colours were not reported once, as it opened"
    expect_log "Themed store exchange: Money 51 of 280 for Wood 102, under no header."
    expect_log "Themed store exchange: Money 50 bought for Wood 100."
    expect_log "Screen: FacadeStoreExchangeScreen closes."
    # Then the basket is bought, which the hero puts on, staged on the reward preview with its
    # description: the preview's hero carries it, turned away from the camera and stepped aside
    # so the basket faces the player. Its only purchase locks its card.
    expect_in_order "Store preview: village_fair stages Bag basket on the Hero turned (0.0, 315.0, 0.0) at (-80.0, 101.0, -15.0) (store_preview_bag_key), then Bag basket." \
        "Store preview: village_fair's look: the logo FairLogo; tiles in 0.85,1.00,0.75." \
        "Store preview: its colour elements in 1.00,0.85,0.45."
    expect_log "analytics: backpack_was_changed 1 0 0 0 pouch | basket | |"
    expect_log "Backpack: the hero carries 'basket'; owned: pouch, basket; places earned: 10."
    expect_log "Themed store: village_fair shows row 1: fair_gold \"2 left\" for Money 40 (layer 22, icon Gold:5 x5); fair_chest \"4 left\" for Money 30 (layer 23, icon Gold:50 x50); fair_backpack for Money 280 (layer 24, the Hero wearing basket; basket +10), locked | row 2: fair_crate \"2 left\" for Money 60 (layer 25, icon chest:island_chest); fair_cap for Money 120 (layer 26, icon item:leaf_cap; Health 5); fair_sword_chest \"2 left\" for Money 90 (layer 27, icon item:wooden_sword_new) | row 3: fair_outfits for Money 100 (layer 28, icon outfit:princess_dress_pink; outfit, outfit)."
    expect_log 'analytics: facade_store_buy 0 0 0 0 {"store_currency_amount":22,"limit":1,"id":"fair_backpack","price":280,"success":1,"rewards":["bag:basket"],"purchase_count":1} | | |'
    expect_log "Script: 6 screens opened, every one closed."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_facadeStoreSaveData"'
    grep -A6 '"fair_chest"' "$log" | has_line -F '"PurchasesCount": 1' \
        || fail "the save holds no purchase of the fair chest"
    ;;
GameRunner.TheVillageFairsChestGivesItsPrizeOnceAndThenOnlyChests)
    # The fair chest sells five (offset 0.4): its first two purchases yield the chest, the third
    # and fourth are drawn (the seed's third draw gives the main prize, its own Gold 50, shown on
    # the reward preview), and once the prize is won every purchase yields the chest, whose info
    # marks the prize as won. The fifth sells it out and locks its card; the save keeps the five
    # purchases and the prize.
    run_game --data "$data" --seed 124 --analytics --script "$(dirname "$0")/testdata/village_fair_chest_rules.json"
    expect_in_order "Chest info: fair_chest (fair_chest_key) holds Wood 0-150, Stone 0-100, Money 100-300; 5 left, for Money 30." \
        "Screen: ChestLootScreen opens." \
        "Themed store: village_fair sold fair_chest for Money 30: bought 1 of 5, main item no, the chest (chest:island_chest)." \
        "Screen: ChestLootScreen opens." \
        "Themed store: village_fair sold fair_chest for Money 30: bought 2 of 5, main item no, the chest (chest:island_chest)." \
        "Store preview: village_fair shows Gold 50." \
        "Themed store: village_fair sold fair_chest for Money 30: bought 3 of 5, main item yes, its own rewards (Gold:50)." \
        '"id":"fair_chest","price":30,"success":1,"rewards":["Gold:50"],"purchase_count":3}' \
        "Chest info: fair_chest (fair_chest_key) holds Wood 0-150, Stone 0-100, Money 100-300; 2 left, for Money 30, prize already won." \
        "Script: goal 20 (press: close the info without buying) begins" \
        "Screen: StoreChallengeChestInfoScreen closes." \
        "Chest info: fair_chest (fair_chest_key) holds Wood 0-150, Stone 0-100, Money 100-300; 2 left, for Money 30, prize already won." \
        "Screen: ChestLootScreen opens." \
        "Themed store: village_fair sold fair_chest for Money 30: bought 4 of 5, main item yes, the chest (chest:island_chest)." \
        "Chest info: fair_chest (fair_chest_key) holds Wood 0-150, Stone 0-100, Money 100-300; 1 left, for Money 30, prize already won." \
        "Screen: ChestLootScreen opens." \
        "Themed store: village_fair sold fair_chest for Money 30: bought 5 of 5, main item yes, the chest (chest:island_chest)." \
        'fair_chest "0 left" for Money 30 (layer 23, icon Gold:50 x50), locked;'
    (($(grep -c "^Store preview: village_fair shows Gold 50\.$" "$log") == 1)) || fail "the main prize was not given once"
    expect_log "Script: 12 screens opened, every one closed."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    python3 - "$log" <<'CHECK' || fail "the save does not hold the chest's five purchases and its prize"
import json, sys
stores = json.load(open(sys.argv[1]))["_facadeStoreSaveData"]["_storeToStoreContainer"]
chest = stores["village_fair"]["_productPurchaseDatas"]["fair_chest"]
assert chest == {"PurchasesCount": 5, "IsMainPurchased": True}, chest
CHECK
    ;;
GameRunner.TheVillageFairsCrateShowsItsChestBeforeItIsBought)
    # The fair crate's only reward is a chest: its card opens the grid's second row, beside the
    # leaf cap's, whose detail reads the cap's health boost at its least rarity. A tap on the
    # crate opens the crate's pop-up (the chest, the purchases left, the price) instead of
    # buying; its panel wears the fair's cream, its price the fair's colour of a price the player
    # can pay. Its purchase button closes the pop-up and buys through the card: the chest is given
    # and revealed on the chest loot screen, under the fair's logo and in its colours. Opened
    # again from the info button, the pop-up counts one purchase less and closes without buying. The cap's info button shows the cap it sells,
    # common at level 1, with its health boost. The sword chest's pop-up lists what its chest
    # holds and, under it, the summary of the sword it may give instead: its attack, unsigned.
    run_game --data "$data" --seed 1 --analytics --script "$(dirname "$0")/testdata/village_fair_crate.json"
    expect_log ' | row 2: fair_crate "2 left" for Money 60 (layer 25, icon chest:island_chest); fair_cap for Money 120 (layer 26, icon item:leaf_cap; Health 5); fair_sword_chest "2 left" for Money 90 (layer 27, icon item:wooden_sword_new) | row 3: fair_outfits for Money 100 (layer 28, icon outfit:princess_dress_pink; outfit, outfit).'
    expect_in_order "Screen: StoreChestInfoScreen opens." \
        "Chest info: fair_crate (fair_crate_key) shows the chest island_chest; 2 left, for Money 60." \
        "Chest info: its prices read in 1.00,0.97,0.88." \
        "Chest info: its colour elements in 0.98,0.91,0.76." \
        "Chest loot: the chest 'island_chest' under \"Fossil chest\" brings Wood 50, Money 200." \
        "Chest loot: the logo FairLogo; the title in 0.96,0.82,0.43 over a shade of 0.16,0.10,0.05." \
        "Screen: StoreChestInfoScreen closes." \
        "Themed store: village_fair sold fair_crate for Money 60: bought 1 of 2, main item no, its own rewards (chest:island_chest)." \
        'analytics: facade_store_buy 0 0 0 0 {"store_currency_amount":308,"limit":2,"id":"fair_crate","price":60,"success":1,"rewards":["chest:island_chest"],"purchase_count":1} | | |' \
        "Chest info: fair_crate (fair_crate_key) shows the chest island_chest; 1 left, for Money 60." \
        "Screen: StoreChestInfoScreen closes." "Screen: ItemInfoScreen opens." \
        'Item info: "Leaf cap", "Common", level 1/10.' "Screen: ItemInfoScreen closes." \
        "Screen: StoreChallengeChestInfoScreen opens." \
        "Chest info: fair_sword_chest (fair_sword_chest_key) holds Wood 0-150, Stone 0-100, Money 100-300; 2 left, for Money 90." \
        "Chest info: the main reward's item summary: attack_power_bonus_key \"2\"." \
        "Screen: StoreChallengeChestInfoScreen closes." \
        "Screen: FacadeStoreScreen closes."
    (($(grep -c "^Themed store: village_fair sold fair_crate" "$log") == 1)) \
        || fail "the crate was not sold exactly once"
    expect_log "Script: 6 screens opened, every one closed."
    ;;
GameRunner.TheVillageFairsOutfitsShowOnOnePreviewAndGoToThePrincess)
    # The fair's third row sells the princess two outfits: bought, both show on one preview on
    # the princess (whose showing plays the preview's sound and pulse), the price is taken, the purchase is recorded with both, and her wardrobe
    # holds them as new, not worn.
    run_game --data "$data" --seed 124 --analytics --script "$(dirname "$0")/testdata/village_fair_outfits.json"
    expect_in_order "Screen: FacadeStoreScreen opens." "Screen: StorePreviewScreen opens." \
        "Store preview: village_fair stages Outfit princess_dress_pink, princess_hair_bun on the Princess" \
        "Sound: EventPreviewItem plays (DuckBgm)." "Haptic: ImpactMedium pulse, 15 ms at amplitude 100." \
        "Screen: StorePreviewScreen closes." \
        "Themed store: village_fair sold fair_outfits for Money 100: bought 1 of 1, main item no, its own rewards (outfit:princess_dress_pink, outfit:princess_hair_bun)." \
        'fair_outfits for Money 100 (layer 28, icon outfit:princess_dress_pink; outfit, outfit), locked.' \
        'analytics: facade_store_buy 0 0 0 0 {"store_currency_amount":22,"limit":1,"id":"fair_outfits","price":100,"success":1,"rewards":["outfit:princess_dress_pink","outfit:princess_hair_bun"],"purchase_count":1} | | |' \
        "Script: 2 screens opened, every one closed."
    (($(grep -c "^Screen: StorePreviewScreen opens" "$log") == 1)) || fail "the outfits took more than one preview"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    python3 - "$log" <<'CHECK' || fail "the princess's wardrobe does not hold the two new outfits, unworn"
import json, sys
princess = json.load(open(sys.argv[1]))["_wardrobeData"]["_charactersOutfitData"]["Princess"]
bought = {"princess_dress_pink", "princess_hair_bun"}
assert bought <= set(princess["_purchasedItems"]), princess
assert bought == set(princess["_newItems"]), princess
assert not bought & set(princess["_selectedItems"]), princess
CHECK
    ;;
GameRunner.TheHintScreenShowsWhereToGetWhatABuildingSiteNeeds)
    # The hero sells everything at the market (confirming the sale) and stands by the bridge site, which waits for
    # wood: its search button opens the where-to-get screen for the missing wood, with the buy
    # card's Gold price (single precision: 7 Wood at 0.2 cost 2 Gold), the grove's emitter
    # card, the ship's (other islands grow wood too) and the exchanger's; the emitter card closes the screen and the camera flies to the
    # grove. The exchanger came in its cut scene once the storehouse was built, with its 50 sea
    # coins; the hero walks into it, presses its button and exchanges lot after lot (10 coins for
    # 3 Wood, the slider back at the first lot after each) until a press finds no coins for one.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/island_screens.json"
    # The storehouse's and the bridge's task cards show what their sites still need, one stone
    # less at each delivery, the row gone once the last arrives.
    expect_in_order "Task cards: main card: Mission Level_Build_PlayerStorage 0/1." \
        "Task cards: main card needs Stone 10." "Task cards: main card needs Stone 9." \
        "Task cards: main card needs Stone 1." "Task cards: main card needs nothing more." \
        "Mission: 'Level_Build_PlayerStorage' is completed" \
        "Task cards: main card: Mission Level_Unlock_Bridge 0/1." \
        "Task cards: main card needs Wood 15."
    expect_in_order \
        "Mission: 'Level_Build_PlayerStorage' is completed" \
        "Camera: follows Ktulhu." \
        "Camera: follows Level_ResourceExchanger." \
        "HUD: the bag holds Wood 38, Stone 14, KtulhuCoin 50." \
        "World button: SearchResourceButton over Level_Bridge_1_Canvas shows." \
        "Script: goal 23 (press: the bridge site's search button) reached" \
        "Screen: ResourcesHintScreen opens." \
        "Hint screen: Wood x7, buy for 2 Gold; cards: Emitter, Ship, ResourceExchanger." \
        'Analytics: hint_screen {"resource":"Wood","price":2}' \
        'Analytics: hint_screen_click {"resource":"Wood","amount":7,"source":"emitter","price":0}' \
        "Screen: ResourcesHintScreen closes." \
        "Camera: a focus flies to a point of interest." \
        "Script: goal 26 (wait: the camera flies to the grove) reached" \
        "World button: ExchangerButton over ButtonAnchor shows." \
        "Screen: ResourceExchangerScreen opens." \
        'Analytics: exchanger_screen_open' \
        "Script: goal 28 (press: the exchanger's button) reached" \
        "Exchanger: 10 KtulhuCoin for 3 Wood." \
        "Script: goal 29 (press: exchange the first lot) reached" \
        "Script: goal 33 (press: exchange the last lot) reached" \
        'Alert: "Not enough sea coins" shows.' \
        "Screen: ResourceExchangerScreen closes." \
        "World button: ExchangerButton over ButtonAnchor goes." \
        "Script summary: 'PlayerStorage' holds Wood 23, Stone 4."
    exchanges=$(grep -c "^Exchanger: 10 KtulhuCoin for 3 Wood\.$" "$log")
    ((exchanges == 5)) || fail "$exchanges exchanges of 10 sea coins instead of 5"
    expect_no_log "Missing ResourceIcon" "a resource of the exchanger has no icon"
    ;;
GameRunner.TheHintScreensBuyCardSellsTheMissingWoodForGold)
    # The hero comes to the bridge site short of 7 Wood as on the where-to-get screen's run, with
    # gems from the development console's resources window: the screen's buy card takes the 2 Gold
    # that 7 Wood cost at 0.2 (single precision), forces the wood into the bag under the screen's
    # placement and closes the screen.
    run_game --data "$data" --build-configuration Development --seed 1 --analytics \
        --script "$(dirname "$0")/testdata/hint_buy_card.json"
    expect_in_order 'Console: "Gems": [Add] is pressed.' \
        "Script: goal 27 (press: buy the missing wood) begins" \
        "Screen: ResourcesHintScreen opens." \
        "Hint screen: Wood x7, buy for 2 Gold; cards: Emitter, Ship, ResourceExchanger." \
        'Analytics: hint_screen_click {"resource":"Wood","amount":7,"source":"buy","price":2}' \
        "Screen: ResourcesHintScreen closes." \
        "Script: goal 27 (press: buy the missing wood) reached at " \
        "Analytics: trackHardOutcome 2 250 resourceHintScreen" \
        'Analytics: resource_movement {"movement":"income","resource":"Wood","amount":7,"amount_total":8,"source":"resourceHintScreen"'
    grep -q "^Script: goal 27 (press: buy the missing wood) reached .*the bag holds Wood 15," "$log" \
        || fail "the buy card did not bring the 7 wood"
    (($(grep -c '"source":"buy"' "$log") == 2)) || fail "the buy card was reported other than once"
    ;;
GameRunner.TheSearchButtonGoesOnceTheHeroCarriesEnough)
    # The hero stands by the bridge site without the wood it waits for: its search button (the
    # built-in template of the level's search buttons) opens the where-to-get hint for the
    # missing wood, and goes once the hero, back at the grove, carries enough.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/search_buttons.json"
    expect_in_order \
        "World button: SearchResourceButton over Level_Bridge_1_Canvas shows." \
        "Script: goal 23 (press: the bridge site's search button) reached" \
        "Screen: ResourcesHintScreen opens." \
        "Hint screen: Wood x7, buy for 2 Gold; cards: Emitter, Ship, ResourceExchanger." \
        "Screen: ResourcesHintScreen closes." \
        "World button: SearchResourceButton over Level_Bridge_1_Canvas goes." \
        "HUD: the bag holds Wood 17, Stone 4, KtulhuCoin 50." \
        "Script: goal 26 (hold: harvest the wood the bridge still needs) reached"
    ;;
GameRunner.TheLandCellsSearchButtonShowsWhatTheSiteStillNeeds)
    # Once the bridge and the plankmill stand, the land cell's site waits for stone and wood,
    # neither of which the hero carries enough of: its search button opens the site's state
    # screen with both counters, the held part in red. A card's find button opens the
    # where-to-get screen for what that card still lacks; its quarry card closes both screens
    # and the camera flies to the quarry. With the stone carried in (and the wood picked up on the
    # way), only wood is short: the search button opens the where-to-get screen on what the site
    # still lacks at once, without the state screen.
    run_game --data "$data" --seed 1 --analytics --script "$(dirname "$0")/testdata/receiver_state.json"
    expect_in_order "Mission: 'Level_Unlock_Cell_1' (Level_008_Level_Unlock_Cell_1) starts." \
        "World button: SearchResourceButton over Level_Cell_1_Canvas shows." \
        "Script: goal 29 (press: the land cell site's search button) reached" \
        "Screen: ResourceReceiverStateScreen opens." \
        "Receiver state: Stone <color=#ff6363>4</color>/20 (find), Wood <color=#ff6363>1</color>/20 (find)." \
        "Script: goal 31 (press: where to find what a card lacks) reached" \
        "Screen: ResourcesHintScreen opens." \
        "Hint screen: Stone x16, buy for 4 Gold; cards: Factory, Emitter, Mine / Ship, ResourceExchanger." \
        'Analytics: hint_screen_click {"resource":"Stone","amount":16,"source":"emitter","price":0}' \
        "Screen: ResourcesHintScreen closes." \
        "Screen: ResourceReceiverStateScreen closes." \
        "Camera: a focus flies to a point of interest." \
        "Script: goal 38 (wait: the site takes the stone) reached at " \
        "Script: goal 40 (press: the search button, with only wood short) reached" \
        "Screen: ResourcesHintScreen opens." \
        "Hint screen: Wood x10, buy for 2 Gold; cards: Emitter, Ship, ResourceExchanger." \
        "Screen: ResourcesHintScreen closes."
    # The site holds all its stone and the wood the hero brought; the state screen showed once.
    expect_log "Script summary: 'Level_Cell_1_Site' holds Stone 20, Wood 10."
    (($(grep -c "^Screen: ResourceReceiverStateScreen opens\.$" "$log") == 1)) || fail "the state screen opened with one resource short"
    expect_log "Script: 7 screens opened, every one closed."
    ;;
GameRunner.TheHeroWearsItsFirstWeapon)
    # Buying the arena's gate unlocks the hero's attack, which drops the first weapon at the gate;
    # the hero picks it up. At the island's equipment upgrade place the merge screen shows the
    # one sword and offers no merge; it closes as the hero walks off. The player opens the hero
    # screen from the HUD: its card shows on the page, the item info shows the sword's name,
    # rarity, attack line and the next level's price, which the storage cannot pay (its counters
    # hold the empty storage's 0 in red against the price), so the level-up press changes
    # nothing. Equipping raises the attack and empties the page; taking the sword off lowers it
    # again and puts its card back; equipping again and closing leaves the hero armed, and the
    # sword breaks the arena's training dummy. The villager wears the look written for this
    # island. The save keeps the item at level 1 and the worn slot.
    run_game --data "$data" --script "$(dirname "$0")/testdata/hero_screen.json"
    expect_log "Equipment: 'VillagerBody' wears 'Villager_Islander'."
    expect_in_order "Upgrade: PlayerAttackPower reaches level 1." \
        "Equipment: 'wooden_sword_new' lies at " \
        "Equipment: the hero collects 'wooden_sword_new' (unlock_inventory); the inventory holds 1 items."
    # As the HUD shows, the tutorial pointer stands on the hero button and its badge tells of the
    # new item; pressing the button hides the pointer, and closing the hero screen, which showed
    # the new item, takes the badge away.
    expect_in_order "Tutorial: pointer on HeroButton." \
        "HUD: the hero button's badge shows." "Script: goal 9 (press: the HUD's hero button) begins" \
        "Tutorial: pointer hidden." "Screen: HeroScreen opens." "HUD: the hero button's badge hides." \
        "Screen: HeroScreen closes."
    expect_in_order "HUD: HeroButton shows." \
        "Screen: ItemsUpgradeScreen opens." \
        "Merge: 1 groups; 'wooden_sword_new' (Common), 1 of 3 copies, no price." \
        'Alert: "Three equal items are needed" shows.' \
        "Screen: ItemsUpgradeScreen closes." \
        "Screen: HeroScreen opens." \
        "Analytics: player_info_menu_open" \
        "Hero: health 110, attack 1; slots: Helmet empty, Armor empty, Weapon empty; page: wooden_sword_new." \
        "Screen: ItemInfoScreen opens." \
        'Item info: "Wooden sword", "Common", level 1/10.' \
        'Item info: stat "Attack <color=#29F058FF>2</color><color=#FFE400FF>  +0.2</color>".' \
        "Item info: the next level costs RuneWeaponSword 2, Gold 5; the level-up button is inactive." \
        'Item info: the cost counters read RuneWeaponSword "<color=#FF6E6EFF>0</color>/2", Gold "<color=#FF6E6EFF>0</color>/5".' \
        "Screen: ItemInfoScreen closes." \
        'Analytics: item_changed {"item_name":"wooden_sword_new","item_name_changed":"","item_type":"Weapon","item_type_changed":"None"}' \
        "Hero: health 110, attack 3." \
        "Hero: slots: Helmet empty, Armor empty, Weapon wooden_sword_new." \
        "Hero: page: none." \
        "Script: goal 14 (press: level the weapon up) reached" \
        'Analytics: item_changed {"item_name":"","item_name_changed":"wooden_sword_new","item_type":"None","item_type_changed":"Weapon"}' \
        "Hero: health 110, attack 1." \
        "Hero: page: wooden_sword_new." \
        "Hero: health 110, attack 3." \
        "Screen: HeroScreen closes." \
        "Script: goal 22 (walk: up to the training dummy) reached" \
        "Fight: -3 damage at (27.0, -23.0)." "Fight: 'TrainingDummy' breaks." \
        "Script: 5 screens opened, every one closed."
    # The hero's model shows the sword once it is worn.
    expect_in_order "Hero: slots: Helmet empty, Armor empty, Weapon wooden_sword_new." \
        "Equipment: the hero's model shows 'wooden_sword_new'." "Screen: HeroScreen closes."
    expect_no_log "rises to level" "the level-up press paid with an empty storage"
    expect_no_log "Analytics: item_upgraded" "the level-up press paid with an empty storage"
    expect_no_log "Missing ResourceIcon" "a price of the item info has no icon"
    # Putting the sword on, taking it off and putting it on again each play the equip feedback.
    expect_in_order "Sound: EquipItem plays (Sfx)." 'Analytics: item_changed {"item_name":"wooden_sword_new",' \
        "Sound: EquipItem plays (Sfx)." 'Analytics: item_changed {"item_name":"",'
    (($(grep -c "^Sound: EquipItem plays (Sfx)\.$" "$log") == 3)) || fail "not one equip feedback a change"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_id": "wooden_sword_new"'
    expect_log '"_level": 1'
    expect_log '"_equipment": {'
    expect_log '"Weapon": {'
    ;;
GameRunner.TheHeroButtonsMarkShowsWhileTheWornSwordCanLevelUp)
    # The hero wears the arena gate's sword; its next level costs two sword runes and 5 gems,
    # which the storage lacks, so the hero button carries no upgrade mark. The developer console
    # adds them, and at the mark's next look (at most a second later) it shows; the item info's
    # cost counters read them against the price. Levelling the sword up spends them all: the
    # counters turn red at 0, and the mark goes at its next look.
    run_game --data "$data" --build-configuration Development \
        --script "$(dirname "$0")/testdata/upgrade_mark.json"
    expect_in_order "Hero: slots: Helmet empty, Armor empty, Weapon wooden_sword_new." \
        "Script: goal 12 (wait: the worn sword's next level is not paid for yet) reached" \
        'Console: "RuneWeaponSword": [Add] is pressed.' \
        "HUD: the hero button's upgrade mark shows." \
        "Script: goal 20 (wait: the mark looks at the storage once a second) reached" \
        "Item info: the next level costs RuneWeaponSword 2, Gold 5; the level-up button is active." \
        'Item info: the cost counters read RuneWeaponSword "2/2", Gold "5/5".' \
        "Sound: UpgradeCompleted plays (Sfx)." \
        "Item info: 'wooden_sword_new' rises to level 2." \
        'Item info: the cost counters read RuneWeaponSword "<color=#FF6E6EFF>0</color>/2", Gold "<color=#FF6E6EFF>0</color>/5".' \
        "HUD: the hero button's upgrade mark hides." \
        "Script: goal 24 (wait: nothing is left for the next level) reached" \
        "Script: 4 screens opened, every one closed."
    [[ $(grep -cF "HUD: the hero button's upgrade mark shows." "$log") == 1 ]] ||
        fail "the mark showed more than once"
    ;;
GameRunner.TheHeroScreenRenamesThePlayer)
    # The hero screen's header shows the player's name, editable. A one-letter name is put back
    # at once; a star is refused as it is typed, and the name with spaces around it is kept
    # without them: the save takes it as the screen closes, and the next opening shows it. The
    # HUD reports how long each opening stood, the second one about two seconds.
    run_game --data "$data" --analytics --script "$(dirname "$0")/testdata/hero_name.json"
    expect_in_order "Screen: HeroScreen opens." 'Hero: name "" (editable).' \
        "Script: goal 6 (type: a name of one letter) reached" \
        'Hero: name " Rowan " (editable).' \
        "Screen: HeroScreen closes." \
        "Screen: HeroScreen opens." 'Hero: name "Rowan" (editable).' \
        "Screen: HeroScreen closes." \
        "Script: 2 screens opened, every one closed."
    expect_in_order "Screen: HeroScreen closes." "analytics: game_screen_activity 0 0 0 0 Game.HeroScreen | 0." \
        "Screen: HeroScreen opens." "Screen: HeroScreen closes." \
        "analytics: game_screen_activity 0 0 0 0 Game.HeroScreen | 1.9"
    expect_no_log 'Hero: name "R" (editable).' "a one-letter name was kept"
    expect_no_log $'Rowan\xe2\x98\x85' "the star was typed into the name"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"PlayerName": "Rowan"'
    ;;
GameRunner.ABubbleTellsTheHeroWhichToolAFishingPlaceNeeds)
    # The hero, who has no fishing rod yet, sails to the fishing place: a bubble with the rod's
    # icon stands over the boat there and goes as the boat sails off. (The tutorial pointer on the
    # hero button is checked with the hero screen, GameRunner.TheHeroWearsItsFirstWeapon.)
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/bubbles.json"
    expect_in_order "Shore: the boat sails from (33.0, -10.0)." \
        "Bubble: icon FishingRod shows." \
        "Script: goal 4 (wait: the bubble pops in) reached" \
        "Bubble: icon FishingRod goes." \
        "Shore: the hero lands on the beach at (30.0, -10.0)."
    expect_no_log "MessageInfo: no template" "a bubble layout has no template"
    ;;
GameRunner.TheBackpackStandGivesItsBackpackForATicket)
    # The hero walks onto the island's backpack stand, which offers the rotation's first backpack
    # with the places its first capacity step adds; a new save holds tickets, so the ticket button
    # shows. A ticket takes the offer: the hero carries the new backpack and the save owns it,
    # counts one rewarded backpack, keeps the earned places and the offer's preview count, and
    # has moved the rotation on. The first mission, completed next, unlocks the lantern pack,
    # which the backpacks manager marks new in the collection.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/backpack_stand.json"
    expect_log "Screen: BackpackScreen opens."
    expect_log 'Backpack: the offer of '"'"'sack'"'"' reads "backpack_screen_description_text", +5 places, with the ticket button.'
    expect_log "Analytics: backpack_screen_open sack"
    expect_log "Screen: BackpackScreen closes."
    expect_log "Analytics: backpack_was_changed pouch"
    expect_log "Backpack: the hero carries 'sack'; owned: pouch, sack; places earned: 5."
    expect_log "Backpack: 'lantern_pack' is new in the collection."
    expect_log "Script: 1 screens opened, every one closed."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    python3 - "$log" <<'PY' || fail "the save does not hold the stand's backpack"
import json, sys
save = json.load(open(sys.argv[1]))
area = save
assert "sack" in area["_backpacksInventory"], area["_backpacksInventory"]
assert area["_activePlayerBackpack"] == "sack"
assert area["_newPlayerBackpackGetSkinCount"] == 1
assert area["_playerBackpackEarnSpace"] == 5
assert area["_backpacksPreview"]["sack"] == 1
assert area["_currentAdsOfferBackpack"] == "basket"
assert area["_currencies"][1] == 29, area["_currencies"]
assert area["_newBackpackInCollection"] == ["lantern_pack"], area["_newBackpackInCollection"]
assert area["_haveNewBackpacksInCollection"] is True
PY
    ;;
GameRunner.TheBackpacksCollectionSellsTheSatchelForWood)
    # After the stand's backpack, the first mission (which unlocks the lantern pack) and the wood
    # for the arena's gate and the satchel, the hero screen's active-backpack card opens the
    # collection: a card per backpack with how it is got, the worn one and the new one marked.
    # The lantern pack, not known yet, opens nothing but loses its new mark; the satchel's card
    # opens its purchase screen, whose price takes 30 Wood: the collection equips the satchel,
    # whose places the bag now holds, and the hero screen marks the collection seen and lists the
    # satchel on its backpacks page (shown by its tab), where a press puts the sack on again by
    # hand. The HUD's inventory button shows the icon of each backpack the hero puts on.
    run_game --data "$data" --seed 1 --hud \
        --script "$(dirname "$0")/testdata/backpacks_collection.json"
    expect_in_order "Screen: HeroScreen opens." "Hero: backpacks: pouch, sack (worn)." \
        "Screen: BackpacksCollectionScreen opens." \
        "Backpacks collection: pouch Owned, sack Owned, worn, satchel AvailableForPurchase +8, basket ADsRotation +10, lantern_pack Unknown, new, explorer_pack Unknown, bag_travel_starter_pack StarterPack +12, festival_pack LockedInactiveSource +10." \
        "Screen: BuyBackpackScreen opens." \
        "Backpack: the purchase of 'satchel' adds 8 places, for 30 Wood." \
        "Analytics: backpack_purchase satchel" "Screen: BuyBackpackScreen closes." \
        "Backpack: the hero carries 'satchel'; owned: pouch, sack, satchel; places earned: 13." \
        "Backpacks collection: pouch Owned, sack Owned, satchel Owned, worn, basket ADsRotation +10, lantern_pack Unknown, explorer_pack Unknown, bag_travel_starter_pack StarterPack +12, festival_pack LockedInactiveSource +10." \
        "Screen: BackpacksCollectionScreen closes." \
        "Backpacks collection: closed; the hero carries 'satchel', the bag holds up to 163 places." \
        "Hero: backpacks: pouch, sack, satchel (worn)." \
        "Backpack: the hero carries 'sack'; owned: pouch, sack, satchel; places earned: 13." \
        "Hero: backpacks: pouch, sack (worn), satchel." "Screen: HeroScreen closes."
    expect_in_order "Inventory: the button shows the backpack icon 'pouch'." "Inventory: 0 / 155." \
        "Inventory: the button shows the backpack icon 'sack'." \
        "Screen: BuyBackpackScreen closes." \
        "Inventory: the button shows the backpack icon 'satchel'." \
        "Backpack: the hero carries 'satchel'; owned: pouch, sack, satchel; places earned: 13." \
        "Inventory: the button shows the backpack icon 'sack'." \
        "Backpack: the hero carries 'sack'; owned: pouch, sack, satchel; places earned: 13."
    (($(grep -c "^Inventory: the button shows the backpack icon " "$log") == 4)) ||
        fail "the inventory button's icon changed without a new backpack"
    # The page waits behind its tab: the inventory opens on the equipment.
    expect_in_order "Screen: HeroScreen opens." "Inventory: the equipment page shows." \
        "Inventory: the backpacks page shows." "Screen: BackpacksCollectionScreen opens."
    expect_log "Script: 4 screens opened, every one closed."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    python3 - "$log" <<'PY' || fail "the save does not hold the satchel bought in the collection"
import json, sys
area = json.load(open(sys.argv[1]))
assert area["_backpacksInventory"] == ["pouch", "sack", "satchel"], area["_backpacksInventory"]
assert area["_activePlayerBackpack"] == "sack", area["_activePlayerBackpack"]
assert area["_playerBackpackEarnSpace"] == 13, area["_playerBackpackEarnSpace"]
assert area["_newBackpackInCollection"] == [], area["_newBackpackInCollection"]
assert area["_haveNewBackpacksInCollection"] is False
assert area["_newBackpacks"] == [], area["_newBackpacks"]
PY
    ;;
GameRunner.TheFestivalsPackIsUnlockedInTheCollectionAfterItsFestival)
    # The festival pack is a reward of the summer festival, which does not run in January: its
    # collection card is locked with its source ended, and its press opens the info screen that
    # tells of the festival and asks to unlock the pack for its price. The wood the session
    # gathered pays it: the info screen closes bought, and the collection puts the pack on the
    # hero by itself, its places added to the bag.
    run_game --data "$data" --seed 1 --analytics \
        --script "$(dirname "$0")/testdata/backpacks_collection_event.json"
    expect_in_order "Screen: BackpacksCollectionScreen opens." \
        "Backpacks collection: pouch Owned, worn, sack ADsRotation +5, satchel AvailableForPurchase +8, basket Unknown, lantern_pack Unknown, new, explorer_pack Unknown, bag_travel_starter_pack StarterPack +12, festival_pack LockedInactiveSource +10." \
        "Screen: BackpackInfoScreen opens." \
        'Backpack info: "bag_festival_pack_name_key" reads "event_backpack_key", with the purchase under "ask_unlock_key".' \
        "Analytics: backpack_purchase festival_pack" "Screen: BackpackInfoScreen closes." \
        "Backpack: the hero carries 'festival_pack'; owned: pouch, festival_pack; places earned: 10." \
        "Backpacks collection: pouch Owned, sack ADsRotation +5, satchel AvailableForPurchase +8, basket Unknown, lantern_pack Unknown, new, explorer_pack Unknown, bag_travel_starter_pack StarterPack +12, festival_pack Owned, worn." \
        "Backpacks collection: closed; the hero carries 'festival_pack', the bag holds up to 160 places." \
        "Hero: backpacks: pouch, festival_pack (worn)." "Screen: HeroScreen closes."
    expect_log '"resource":"Wood","resource_count":20}'
    expect_log "Script: 3 screens opened, every one closed."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    python3 - "$log" <<'PY' || fail "the save does not hold the festival pack unlocked in the collection"
import json, sys
area = json.load(open(sys.argv[1]))
assert area["_backpacksInventory"] == ["pouch", "festival_pack"], area["_backpacksInventory"]
assert area["_activePlayerBackpack"] == "festival_pack", area["_activePlayerBackpack"]
assert area["_playerBackpackEarnSpace"] == 10, area["_playerBackpackEarnSpace"]
PY
    ;;
GameRunner.TheFestivalsPackSendsThePlayerToItsRunningFestival)
    # While the summer festival runs, its pack's collection card is locked with its source
    # running, no price shown, and new, as the festival made it known. Its press clears the mark
    # and opens the info screen that tells of the festival with a button to it, which closes the
    # info and opens the festival's screen over the collection; leaving it returns to the
    # collection, the pack still locked.
    start_time_server
    echo 1811926800 >"$scratch/time"
    run_game --data "$data" --start-time 2027-06-02T09:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/backpacks_collection_event_running.json"
    expect_in_order "Screen: BackpacksCollectionScreen opens." \
        "Backpacks collection: pouch Owned, worn, sack ADsRotation +5, satchel AvailableForPurchase +8, basket ADsRotation +10, new, lantern_pack Unknown, new, explorer_pack Unknown, bag_travel_starter_pack StarterPack +12, festival_pack Locked +10, new." \
        "Screen: BackpackInfoScreen opens." \
        'Backpack info: "bag_festival_pack_name_key" reads "event_now_backpack_key", with the find button under "go_to_event_key".' \
        "Screen: BackpackInfoScreen closes." \
        "Backpacks collection: pouch Owned, worn, sack ADsRotation +5, satchel AvailableForPurchase +8, basket ADsRotation +10, new, lantern_pack Unknown, new, explorer_pack Unknown, bag_travel_starter_pack StarterPack +12, festival_pack Locked +10." \
        "Screen: GameEventScreenFull opens." \
        'live event screen GameEventScreenFull: store card summer_festival_backpack at (1, 0), 2x1, "Festival basket", price Candy 12' \
        "Screen: GameEventScreenFull closes." "Screen: BackpacksCollectionScreen closes." \
        "Backpacks collection: closed; the hero carries 'pouch', the bag holds up to 150 places." \
        "Screen: HeroScreen closes."
    expect_no_log "Analytics: backpack_purchase" "the running festival's pack was sold"
    expect_log "Script: 8 screens opened, every one closed."
    ;;
GameRunner.TheSettlerGivesAQuestAndPaysItsReward)
    # Once the story has opened the quests and the settler's house is bought, the settler's icon
    # offers the first island's first quest; the hero taps it, takes the quest on its screen,
    # gathers its wood and taps the reward icon: the reward is credited at once and the settler's
    # next quest starts by itself, which the next run plays, and then the third starts.
    run_game --data "$data" --seed 3 --start-time 2027-01-01T00:00:00Z \
        --script "$(dirname "$0")/testdata/quests.json"
    bought=$(grep -n "^Building site: 'Level_House_1' is bought, XP" "$log" | cut -d: -f1 || true)
    offered=$(grep -n "^Quest: the icon over Level_Settler_01 shows AvailableQuest\.$" "$log" | first_lines 1 | cut -d: -f1 || true)
    [[ -n $bought && -n $offered ]] || fail "the house was not bought or the settler offered nothing"
    ((bought < offered)) || fail "the settler offered a quest before its house stood"
    # The settler waiting, the HUD offers the available-quests button beside the lone mission
    # card; its press queues the camera's tour over the settler, and the taken quest's card
    # takes the button's place.
    button=$(grep -n "^HUD: AvailableQuestsButton shows\.$" "$log" | first_lines 1 | cut -d: -f1 || true)
    [[ -n $button ]] && ((bought < button)) || fail "the available-quests button showed before a giver waited"
    expect_in_order "Script: goal 24 (press: the available-quests button) begins" \
        "Action</color>: ShowAvailableQuests" "Camera: a focus flies to a point of interest." \
        "Camera: the focus is over." "Script: goal 25 (wait: the camera's tour over the settler) reached" \
        "Script: goal 30 (press: the settler's second line) reached" "HUD: AvailableQuestsButton hides."
    expect_log "Screen: QuestScreenView opens."
    expect_log "Story dialog: Settler_01 on the right: level_settler_wood_start_message_0_key."
    expect_log "Quest: 'Level_Quest_Wood' of Level_Settler_01 runs."
    expect_log "Quest: the icon over Level_Settler_01 shows Waiting."
    expect_log "Quest: 'Level_Quest_Wood' is done; its reward waits at Level_Settler_01."
    expect_log "Story dialog: Settler_01 on the right: level_settler_wood_complete_message_0_key."
    quest_paid() {
        sed -n "s/^Quest: '$1' is completed; the player's Money goes from \([0-9]*\) to \([0-9]*\)\.$/\1 \2/p" "$log"
    }
    read -r from to <<<"$(quest_paid Level_Quest_Wood)"
    ((${to:-0} == ${from:-0} + 40)) || fail "the wood quest paid '$from' -> '$to'"
    expect_log "Quest: 'Level_Quest_Stone' of Level_Settler_01 runs."
    # The HUD's cards: the story's missions on the main card, the quest on the additional card,
    # which takes the focus; each reads its task, then its completion message; the first reward
    # of the run is pointed at; the two cards together open the two-card tutorial once.
    expect_in_order "Task cards: main card: Mission Level_Harvest_Wood 0/10." \
        "Task cards: main card reads \"Collect 10 wood\"." \
        "Task cards: main card: Mission Level_Harvest_Wood 6/10." \
        "Task cards: main card: Mission Level_Harvest_Wood 10/10 performed." \
        "Tutorial: pointer on RewardView." \
        "Screen: QuestScreenView closes." \
        "Task cards: main card: Mission Level_Unlock_Bridge 0/1, collapsed." \
        "Task cards: additional card: Quest Level_Quest_Wood 0/20." \
        "Task cards: additional card reads \"Collect 20 wood\"." \
        "Screen: QuestCardTutorialScreen opens." "Screen: QuestCardTutorialScreen closes." \
        "Task cards: additional card: Quest Level_Quest_Wood 20/20 performed." \
        "Task cards: additional card reads \"Quest complete! Collect your reward\"." \
        "Task cards: additional card: collected." \
        "Task cards: additional card: Quest Level_Quest_Stone 0/"
    run_game --data "$data" --seed 4 --start-time 2027-01-01T01:00:00Z \
        --script "$(dirname "$0")/testdata/quest_stone.json"
    ! grep -q "QuestCardTutorialScreen opens" "$log" || fail "the two-card tutorial opened again"
    expect_log "Quest: 'Level_Quest_Stone' of Level_Settler_01 runs."
    # The focused quest card's showing is reported as the quest's active task window.
    expect_log "Analytics: active_task_window quest"
    read -r from to <<<"$(quest_paid Level_Quest_Stone)"
    ((${to:-0} == ${from:-0} + 60)) || fail "the stone quest paid '$from' -> '$to'"
    # The third, a trip by the portal map, points the tutorial's hand at the fast-travel button.
    expect_in_order "Quest: 'Level_Quest_Travel' of Level_Settler_01 runs." \
        'Task cards: additional card reads "Travel by the portal map".' \
        "Tutorial: pointer on FastTravelButton." "Mission camera focus: PlayerCharacter"
    ;;
GameRunner.TheSettlersTripByThePortalMapSendsTheWayToTheFastTravelButton)
    # The settler's third quest, a trip by the portal map, shows the hand on the fast-travel
    # button, and from then on fast travel is advised instead of the ship: the bridge site's
    # where-to-get screen offers the fast-travel card where the ship's stood (the bag sold down
    # at the market first), and its tap puts an arrow on the fast-travel button. On the hub the
    # gate home's card, too, points at the button instead of flying the camera to the gate. The
    # trip from the island by the map pays the token and does the quest.
    run_game --data "$data" --seed 3 --start-time 2027-01-01T00:00:00Z \
        --script "$(dirname "$0")/testdata/quests.json"
    run_game --data "$data" --seed 4 --start-time 2027-01-01T01:00:00Z \
        --script "$(dirname "$0")/testdata/quest_stone.json"
    expect_in_order "Quest: 'Level_Quest_Travel' of Level_Settler_01 runs." \
        "Tutorial: pointer on FastTravelButton."
    run_game --data "$data" --analytics --script "$(dirname "$0")/testdata/fast_travel_advice.json"
    expect_in_order "Market: closed; Money " \
        "Screen: ResourcesHintScreen opens." \
        "Hint screen: Wood x12, buy for 3 Gold; cards: Emitter, FastTravel, ResourceExchanger." \
        'Analytics: hint_screen_click {"resource":"Wood","amount":12,"source":"fasttravel","price":0}' \
        "Screen: ResourcesHintScreen closes." "Hint: a screen arrow points at FastTravelButton." \
        "Hint: the screen arrow goes." "Travel: from Level to Hub." "Level: Hub is loaded." \
        "Hint screen: Wood x10, buy for 2 Gold; cards: LevelPortal." \
        'Analytics: hint_screen_click {"resource":"Wood","amount":10,"source":"levelportal","price":0}' \
        "Screen: ResourcesHintScreen closes." "Hint: a screen arrow points at FastTravelButton." \
        "Hint: the screen arrow goes." "Travel: from Hub to Level." \
        "Screen: FastTravelMapScreen opens." "Fast travel: portal tokens 0." \
        "Task cards: additional card: Quest Level_Quest_Travel 1/1 performed." \
        "Quest: 'Level_Quest_Travel' is done; its reward waits at Level_Settler_01." \
        "Travel: from Level to Hub." \
        "Fast travel: the hero arrives at SpawnPointTeleport on Hub, standing at (0.0, 0.1, -5.0)."
    expect_no_log "cards: Emitter, Ship" "the ship's card was offered while fast travel was advised"
    [[ $(sed -n "/goal 17 (press: the home island's card) begins/,/goal 19 (walk/p" "$log" | grep -c "^Camera: a focus flies") == 0 ]] \
        || fail "the gate home's card flew the camera to the gate while fast travel was advised"
    ;;
GameRunner.TheSweetsIsleIsListedOnTheFastTravelMapWhileTheSweetsRun)
    # The autumn sweets have an island of their own, reached through a portal on the hub that
    # shows while the sweets run (the camera flies to it on the first visit). Once the player has
    # been there, the fast-travel map lists it as the sweets' island: its card shows the event's
    # own name for it and no flag, after the permanent islands, and its map takes the sweets'
    # colours.
    run_game --data "$data" --seed 3 --start-time 2027-01-01T00:00:00Z \
        --script "$(dirname "$0")/testdata/quests.json"
    expect_log "HUD: FastTravelButton shows."
    start_time_server
    echo 1822467600 >"$scratch/time"
    run_game --data "$data" --start-time 2027-10-02T09:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/sweets_isle_fast_travel.json"
    expect_in_order "Travel: from Level to Hub." "Camera: a focus flies to a point of interest." \
        "Travel: from Hub to SweetsIsland." "Screen: FastTravelMapScreen opens." \
        "Fast travel: the map lists Level, Hub, SweetsIsland; the hero is at Cell." \
        'Fast travel: the card of SweetsIsland shows the event autumn_sweets as "Sweets Isle", with its icon.' \
        "Fast travel: the map of SweetsIsland shows." \
        "Fast travel: around it the side frames (0.95, 0.55, 0.20, 1.00), (0.95, 0.55, 0.20, 1.00); the shade (0.26, 0.12, 0.06, 0.80)." \
        "Fast travel: the map of SweetsIsland shows its teleports." "Screen: FastTravelMapScreen closes."
    expect_no_log "the card of SweetsIsland shows the flag" "the event island's card showed a flag"
    # On 20 October the sweets are over: their end takes the hero home from their island, and
    # the map no longer lists it.
    echo 1824022800 >"$scratch/time"
    run_game --data "$data" --start-time 2027-10-20T09:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/sweets_isle_over.json"
    expect_in_order "live event autumn_sweets: removed" "Travel: from SweetsIsland to Level." \
        "Screen: FastTravelMapScreen opens." "Fast travel: the map lists Level, Hub; the hero is at Cell."
    expect_no_log "the card of SweetsIsland" "the sweets' island was listed after their end"
    ;;
GameRunner.FastTravelTakesTheHeroBackToTheHub)
    # The settler's stone quest unlocks fast travel with one portal token. The hero walks to the
    # hub and back; the HUD's fast-travel button opens the map of the visited islands, each card
    # with its island's saved flag, the hub's card pointed at by the first trip's hand, which moves
    # onto the hub's spawn point once the card is tapped; the hub's card shows its map (recorded as a click on the hub), its spawn point opens the bubble with
    # the price, and the confirm pays the token (recorded as a use of the hub's spawn point): the
    # game reloads into the hub, where the hero stands at its spawn point 0.1 s
    # after the load. The home island's map marks its wood and, with the player's storage bought,
    # its stone, not yet the plank mill's planks, and the settler's running quest at his quest
    # point (kept in the save); the hero's marker sits where the bearings from the island's three
    # landmarks to him cross (east of the middle, near the gate he came from), once the map's
    # resource marks and then its teleports have faded in (the hub's map has no resource layer,
    # only its spawn point's teleport layer). Each island's map
    # tints the screen's side frames and shade with its own colours. On the hub, which has no
    # landmarks, the marker stays hidden after its map's teleports have faded in; the map's info button explains fast travel; the home island's
    # resource marks read from the save alone are the same, while its quest mark hides (the hub
    # has no such quest point); a second trip without a token answers where to get one and pays
    # nothing.
    run_game --data "$data" --seed 3 --start-time 2027-01-01T00:00:00Z \
        --script "$(dirname "$0")/testdata/quests.json"
    expect_log "HUD: FastTravelButton shows."
    run_game --data "$data" --analytics --script "$(dirname "$0")/testdata/fast_travel.json"
    expect_in_order "Travel: from Level to Hub." "Travel: from Hub to Level." \
        "Screen: FastTravelMapScreen opens." "Tutorial: pointer on IslandCard_Hub." \
        "Analytics: fast_travel_screen {\"location\":\"Level\",\"target\":\"Cell\"}" \
        "Fast travel: the map lists Level, Hub; the hero is at Cell." \
        "Fast travel: the card of Level shows the flag 9 30 -1 16 16 0." \
        "Fast travel: the card of Hub shows the flag 9 30 -1 16 16 0." \
        "Fast travel: portal tokens 1." "Fast travel: the map of Level shows." \
        "Fast travel: around it the side frames (0.36, 0.55, 0.27, 1.00), (0.36, 0.55, 0.27, 1.00); the shade (0.10, 0.22, 0.16, 0.80)." \
        "Fast travel: the map of Level marks Wood, Stone; hidden: WoodenPlank." \
        "Fast travel: on the map of Level the quest mark at Level_QuestPoint_Settler shows Waiting." \
        "Fast travel: the map of Level shows its resources." \
        "Fast travel: the map of Level shows its resources and teleports." \
        "Fast travel: the hero's marker shows at (66.6, 10.8, 0.0) on the map of Level." \
        "analytics: fast_travel_click 0 0 0 0 {\"location\":\"Level\",\"target\":\"Cell\"} | {\"location\":\"Hub\"} | |" \
        "Fast travel: the map of Hub shows." \
        "Fast travel: around it the side frames (0.72, 0.58, 0.36, 1.00), (0.72, 0.58, 0.36, 1.00); the shade (0.24, 0.18, 0.10, 0.80)." \
        "Fast travel: the bubble asks x1." \
        "analytics: fast_travel_use 0 0 0 0 {\"location\":\"Level\",\"target\":\"Cell\"} | {\"location\":\"Hub\",\"target\":\"SpawnPointTeleport\"} | |" \
        "Fast travel: portal tokens 0." "Screen: FastTravelMapScreen closes." \
        'Analytics: fast_travel_event {"Level":"Hub","Count":"1"}' \
        "Travel: from Level to Hub." "Level: Hub is loaded." \
        "Fast travel: the hero arrives at SpawnPointTeleport on Hub, standing at (0.0, 0.1, -5.0)."
    expect_in_order "Script: goal 8 (press: the hub's card) begins" "Tutorial: pointer hidden." \
        "Tutorial: pointer on a point." "analytics: fast_travel_click " \
        "Script: goal 9 (press: the hub's spawn point on its map) begins" "Tutorial: pointer hidden." \
        "Fast travel: the bubble asks x1."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_currentLocation": "Hub"'
    expect_log '"_fastTraveltutorialStage": 1'
    expect_in_order '"_perIslandFastTravelUsages": {' '"Hub": 1'
    expect_in_order '"_ownersByQuestPoint": {' '"Level_QuestPoint_Settler": "Level_Settler_01"'
    # Away from home on the hub, before the first trip is over, the hand points at the home
    # island's card and then its spawn point; a bubble closed at once keeps the hand away, one left
    # open a second has it on its confirm button until the confirm. The hub has a single
    # landmark, its lighthouse, too few to place the hero's marker on its map, which stays hidden.
    run_game --data "$data" --script "$(dirname "$0")/testdata/fast_travel_short.json"
    expect_in_order "Screen: FastTravelMapScreen opens." "Tutorial: pointer on IslandCard_Level." \
        "Fast travel: the map of Hub shows." "Fast travel: the hero's marker is hidden." \
        "Fast travel: the map of Hub shows its teleports."
    expect_in_order "Script: goal 7 (press: the island's card) begins" "Tutorial: pointer hidden." \
        "Tutorial: pointer on a point." "Fast travel: the map of Level shows." \
        "Tutorial: pointer hidden." "Fast travel: the bubble asks x1." \
        "Script: goal 9 (press: close the bubble before the hand comes) reached" \
        "Script: goal 11 (press: the spawn point again) reached" "Tutorial: pointer on a point." \
        "Script: goal 12 (wait: the hand comes onto the confirm button) reached" \
        "Tutorial: pointer hidden." "Script: goal 13 (press: confirm the trip) reached"
    [[ $(sed -n '/goal 9 (press: close the bubble/,/goal 11 (press: the spawn point again) reached/p' "$log" | grep -c "^Tutorial: pointer on") == 0 ]] \
        || fail "the hand came onto a bubble closed before it"
    [[ $(sed -n '/goal 13 (press: confirm the trip) reached/,$p' "$log" | grep -c "^Tutorial: pointer on") == 0 ]] \
        || fail "the hand came back after the confirm"
    expect_no_log "Fast travel: the hero's marker shows" "the marker showed on the hub, whose single landmark cannot place it"
    expect_in_order "Fast travel: portal tokens 0." "Screen: FastTravelMapInfoScreen opens." \
        "Screen: FastTravelMapInfoScreen closes." "Fast travel: the map of Level shows." \
        "Fast travel: the map of Level marks Wood, Stone; hidden: WoodenPlank." \
        "Fast travel: on the map of Level the quest mark at Level_QuestPoint_Settler is hidden." \
        "Fast travel: the bubble asks x1." "Screen: ResourcesHintScreen opens." \
        "Hint screen: PortalToken x1; cards: none." "Screen: FastTravelMapScreen closes."
    expect_no_log "Travel: from Hub to Level." "a trip without a token travelled"
    ;;
GameRunner.TheIslandsTeleportPadsOfferEachOtherOnTheirScreen)
    # The home island has three teleport pads; with the player's storage bought (the settler's
    # quest run) the map of the pads offers all three. Stepping onto the north pad opens the
    # screen, tinted with the home island's colours, with the settler's running quest marked and
    # the hint of the run; the west pad carries the hero there. Stepping onto the west pad again opens it without the hint, and
    # tapping the pad the hero stands on only closes it.
    run_game --data "$data" --seed 3 --start-time 2027-01-01T00:00:00Z \
        --script "$(dirname "$0")/testdata/quests.json"
    run_game --data "$data" --script "$(dirname "$0")/testdata/teleport_pads.json"
    expect_in_order "Screen: TeleportScreen opens." \
        'Teleport screen: the map of Level offers LevelTeleportNorth (here), LevelTeleportWest, LevelTeleportSouthWest and the spawn point; caption "Sunmeadow".' \
        "Teleport screen: the side frames (0.36, 0.55, 0.27, 1.00), (0.36, 0.55, 0.27, 1.00); the shade (0.10, 0.22, 0.16, 0.80)." \
        "Teleport screen: the quest mark at Level_QuestPoint_Settler shows Waiting." \
        "Teleport screen: the hint shows." "Screen: TeleportScreen closes." \
        "the hero stands at (-28.0, 22.0)" \
        "Screen: TeleportScreen opens." \
        'Teleport screen: the map of Level offers LevelTeleportNorth, LevelTeleportWest (here), LevelTeleportSouthWest and the spawn point; caption "Sunmeadow".' \
        "Screen: TeleportScreen closes." \
        "Script: goal 9 (wait: the screen closes) reached at "
    [[ $(grep -c "^Teleport screen: the hint shows\.$" "$log") == 1 ]] \
        || fail "the hint showed more than once in a run"
    grep -q "^Script: goal 9 (wait: the screen closes) reached at .*the hero stands at (-27.7, 22.0)" "$log" \
        || fail "tapping the pad the hero stands on moved him"
    # Beside the west pad the fast-travel map places the hero, and his marker, on it; its north pad, paid with the
    # portal token, takes him there at once, where the pad lets him be.
    run_game --data "$data" --analytics --script "$(dirname "$0")/testdata/teleport_pads_marker.json"
    expect_in_order \
        "Analytics: fast_travel_screen {\"location\":\"Level\",\"target\":\"LevelTeleportWest\"}" \
        "Fast travel: the map lists Level; the hero is at LevelTeleportWest." \
        "Fast travel: portal tokens 1." \
        "Fast travel: on the map of Level the quest mark at Level_QuestPoint_Settler shows Waiting." \
        "Fast travel: the hero's marker shows at (-160.0, 120.0, 0.0) on the map of Level." \
        "Fast travel: the bubble asks x1." \
        "Fast travel: portal tokens 0." "Screen: FastTravelMapScreen closes." \
        "Script: goal 6 (wait: the hero arrives) reached at "
    grep -q "^Script: goal 6 (wait: the hero arrives) reached at .*the hero stands at (12.0, 28.0)" "$log" \
        || fail "the trip did not put the hero on the north pad"
    expect_no_log "Screen: TeleportScreen opens." "the pad the hero arrived on opened its screen"
    ;;
GameRunner.TheShipOpensTheIslandsMap)
    # The ship on the home island's north-west shore first fetches the chart's content through
    # the downloading screen, then opens the islands map: home (where the ship is) completed, the
    # hub reachable, the fishing island locked behind its mission and the spare position coming
    # soon, with one counter for the trip price every island shares; the chart's background, twice
    # as high as wide, repeats its picture twice, and a dotted road of five points runs from home
    # to the hub. Tapping home, where the hero is, closes the map without a trip.
    run_game --data "$data" --script "$(dirname "$0")/testdata/islands_map.json"
    # The HUD names the island the hero is on.
    expect_log 'Island name: "Sunmeadow".'
    expect_in_order "Screen: DownloadingScreen opens." "Screen: DownloadingScreen closes." \
        "Screen: IslandsMapScreen opens." \
        "Islands map: the chart shows Level Completed (ship), Hub InPorgress, DistantIsland_46_Fishing Locked, IslandItem ComingSoon; trip counters: Money " \
        "Islands map: event characters shown: none." \
        "Islands map: the background repeats its picture 2.0 times up the chart." \
        "Islands map: the road RoadHomeToHub has 5 points, 5 drawn." \
        "Screen: IslandsMapScreen closes."
    expect_no_log "Travel: from Level" "closing the map on the current island travelled"
    # The next visit needs no download. The locked island answers with the alert; the hub's info
    # shows its flag, its resource and, before the first trip, the price, which pays the trip.
    run_game --data "$data" --script "$(dirname "$0")/testdata/islands_map_trip.json"
    expect_no_log "Screen: DownloadingScreen opens." "the chart's content downloaded twice"
    expect_in_order "Screen: IslandsMapScreen opens." 'Alert: "This island is not open yet" shows.' \
        "Screen: IslandInfoScreen opens." \
        "Island info: the island's flag; slots: Stone (1 + 0); the price Money 50." \
        "Screen: IslandInfoScreen closes." "Screen: IslandsMapScreen closes." \
        "Analytics: trackSoftOutcome 50 " "Travel: from Level to Hub." "Level: Hub is loaded." \
        'Island name: "Island of Heroes".'
    grep -q "^Analytics: trackSoftOutcome 50 [0-9]* island_trip$" "$log" \
        || fail "the trip was not paid from the player's money"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_currentLocation": "Hub"'
    ;;
GameRunner.TheIslandsMapsFirstTripWithoutTheMoneyLeadsToTheQuestHint)
    # The console takes the new save's money. The hub's first trip costs 50 money, which the
    # player lacks: the price button runs the not-enough flow, which sends the player to the
    # quest whose blueprint the money waits for. Its popup asks the map to close, so the info
    # and the map close under the quest info popup, nothing is paid and the ship stays home.
    run_game --data "$data" --seed 3 --build-configuration Development \
        --script "$(dirname "$0")/testdata/islands_map_short.json"
    expect_in_order 'Console: "Money": [Remove] is pressed.' "Header: level 1, 0 / 40; Money 0," \
        "Screen: IslandsMapScreen opens." "Screen: IslandInfoScreen opens." \
        "Island info: the island's flag; slots: Stone (1 + 0); the price Money 50." \
        "Script: goal 9 (press: pay the first trip, without the money) reached" \
        "Screen: QuestInfoScreen opens." 'Quest info: "Blueprint needed": ' \
        "Screen: IslandsMapScreen closes." "Screen: IslandInfoScreen closes." \
        "Screen: QuestInfoScreen closes." "Script: goal 11 (closed: every screen is closed) reached"
    expect_no_log "Travel: from Level" "the trip sailed without its price"
    expect_no_log " island_trip" "the trip was paid without the money"
    ;;
GameRunner.TheIslandsMapShowsTheQuarrysCharacterOnlyOnceUnlocked)
    # On the server's 1 May the quarry event runs, and its net mender can be met at home: the
    # chart's home island holds his portrait and the event's countdown, which stay hidden while
    # the player has not unlocked him, as they do without the event.
    start_time_server
    echo 1809172800 >"$scratch/time"
    run_game --data "$data" --start-time 2027-05-01T12:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/islands_map_event.json"
    expect_in_order "live event may_quarry: current, ends 2027-05-15T00:00:00Z" \
        "Screen: IslandsMapScreen opens." "Islands map: the chart shows Level Completed (ship)" \
        "Islands map: event characters shown: none." "Screen: IslandsMapScreen closes."
    ;;
GameRunner.TheNetMenderArrivesAtTheLodgeAndShowsOnTheIslandsMap)
    # During the May quarry the settlement's lodge, once bought, has a bed for the quarry's net
    # mender: as the island next starts his boat brings him in, he says his lines and stays, and
    # the save keeps him unlocked. The islands map then shows his portrait on the home island
    # with the quarry's time left.
    start_time_server
    echo 1809172800 >"$scratch/time"
    run_game --data "$data" --start-time 2027-05-01T12:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/net_mender_lodge.json"
    expect_in_order "live event may_quarry: current, ends 2027-05-15T00:00:00Z" \
        "Building site: 'Level_SettlementHouse_2' is bought"
    expect_no_log "Camera: follows NetMenderArrival." "the net mender came before the island next started"
    echo 1809180000 >"$scratch/time"
    run_game --data "$data" --start-time 2027-05-01T14:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/net_mender_arrival.json"
    expect_in_order "Script: goal 5 (wait: the net mender's boat comes in) begins" \
        "Camera: follows NetMenderArrival." "Screen: StartReverieScreen opens." \
        "Story dialog: Settler_02 on the right: net_mender_arrival_0_key." \
        "Story dialog: Settler_02 on the right: net_mender_arrival_1_key." \
        "Screen: StartReverieScreen closes." "Camera: follows PlayerCharacter." \
        "Screen: IslandsMapScreen opens." "Islands map: event characters shown: Level_NetMenderStall" \
        "Screen: IslandsMapScreen closes."
    expect_log 'Islands map: event characters shown: Level_NetMenderStall on Level (portrait net_mender, "13 days" left).'
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_in_order '"_unlockedGameEventCharacters": [' '"Level_NetMenderStall"'
    # Once the quarry is over the unlocked net mender no longer shows on the map.
    echo 1811116800 >"$scratch/time"
    run_game --data "$data" --start-time 2027-05-23T12:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/net_mender_after_quarry.json"
    expect_in_order "Screen: IslandsMapScreen opens." "Islands map: event characters shown: none." \
        "Screen: IslandsMapScreen closes."
    ;;
GameRunner.TheIslandsFlagEditorRenamesTheIslandAndRedrawsItsFlag)
    # The island's flag on the north shore offers its button; the editor opens on the island's
    # name and flag with the background colour tab. A colour on the emblem-colour tab changes the
    # emblem's colour only, the random flag redraws the preview, and the typed name is kept
    # trimmed, without its tab and cut to 24 characters. Saving renames the island and redraws
    # the HUD's flag.
    run_game --data "$data" --seed 3 --script "$(dirname "$0")/testdata/flag_editor.json"
    expect_in_order "World button: FlagNameScreenButton over Level_IslandFlag shows." \
        "Screen: HavenloftScreen opens." \
        'Flag editor: opens on "Sunmeadow", flag 9 30 -1 16 16 0; tabs: Color (active), Emblem, EmblemColor, Pattern, PatternColor; choices: Color 6 (shown), Emblem 3, Pattern 2; to unlock: Color Purple.' \
        'Flag editor: the preview shows "Sunmeadow", flag 9 30 -1 16 9 0.' \
        'Flag editor: the preview shows "Sunmeadow", flag ' \
        'Flag editor: the preview shows "SunnyCove of the Long No", flag ' \
        "Screen: HavenloftScreen closes." "Flag editor: closes, the changes kept." \
        'Island name: "SunnyCove of the Long No".' "Flag: IslandFlag shows "
    saved=$(grep -o 'Flag editor: the preview shows "SunnyCove of the Long No", flag [-0-9 ]*' "$log" \
        | tail -n 1 | sed 's/.*flag //')
    grep -q "^Flag: IslandFlag shows $saved\.$" "$log" || fail "the HUD did not redraw the saved flag"
    # The next run opens on the saved name and flag; a tap beside the editor cancels its random
    # flag, and the island keeps what was saved. Walking away sends the flag's button back to its
    # pool, and coming back pops it up again.
    run_game --data "$data" --seed 3 --script "$(dirname "$0")/testdata/flag_editor_cancel.json"
    expect_in_order 'Island name: "SunnyCove of the Long No".' \
        "Flag editor: opens on \"SunnyCove of the Long No\", flag $saved;" \
        "Screen: HavenloftScreen closes." "Flag editor: closes, the changes cancelled." \
        "Script: goal 6 (walk: away from the flag: its button goes back to its pool) begins" \
        "World button: FlagNameScreenButton over Level_IslandFlag goes." \
        "Script: goal 8 (walk: back to the flag: the pool hands the button out again) begins" \
        "World button: FlagNameScreenButton over Level_IslandFlag shows."
    [[ $(grep -c "^Flag: IslandFlag shows " "$log") == $(grep -c "^Flag: IslandFlag shows $saved\.$" "$log") ]] \
        || fail "a cancelled edit redrew the island's flag"
    ;;
GameRunner.TheIslandFlagsPremiumColourIsUnlockedForATicketOrAVideo)
    # The island flag's purple is premium: its choice shows the reward button, which takes one
    # of the new save's thirty tickets, unlocks the colour in the save at once and picks it. A tap
    # beside the editor cancels the pick, not the unlock: the next opening offers purple as a
    # plain choice, and the save keeps it.
    run_game --data "$data" --seed 3 --script "$(dirname "$0")/testdata/flag_editor_premium.json"
    expect_in_order "Header: level 1, 0 / 40; Money 171, Ticket 30." \
        'Flag editor: opens on "Sunmeadow", flag 9 30 -1 16 16 0; tabs: Color (active), Emblem, EmblemColor, Pattern, PatternColor; choices: Color 6 (shown), Emblem 3, Pattern 2; to unlock: Color Purple.' \
        "Flag editor: Color Purple is unlocked." \
        'Flag editor: the preview shows "Sunmeadow", flag 11 30 -1 16 16 0.' \
        "Header: level 1, 0 / 40; Money 171, Ticket 29." \
        "Flag editor: closes, the changes cancelled." \
        'Flag editor: opens on "Sunmeadow", flag 9 30 -1 16 16 0; tabs: Color (active), Emblem, EmblemColor, Pattern, PatternColor; choices: Color 6 (shown), Emblem 3, Pattern 2.' \
        "Flag editor: closes, the changes cancelled." "Analytics: Ticket_outcome FlagColor"
    expect_no_log "Flag: IslandFlag shows 11 " "a cancelled edit redrew the island's flag"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_in_order '"_unlockedPremiumColorsSet": {' '"Island": [' '"Purple"'
    # Without a ticket (the console takes them) the reward button plays a video on the local ads
    # stand-in instead; the watched video unlocks and picks purple, and saving flies it.
    run_game --data "$scratch/ad" --seed 3 --build-configuration Development \
        --script "$(dirname "$0")/testdata/flag_editor_premium_ad.json"
    expect_in_order 'Console: "Tickets": [Remove] is pressed.' \
        "; to unlock: Color Purple." \
        "Ads: ad_rewarded_flag_premium AdsImpressionResult: ResultCode = Ok, IsWatched = True" \
        "Flag editor: Color Purple is unlocked." \
        'Flag editor: the preview shows "Sunmeadow", flag 11 30 -1 16 16 0.' \
        "Flag editor: closes, the changes kept." "Flag: IslandFlag shows 11 30 -1 16 16 0."
    expect_no_log "Analytics: Ticket_outcome FlagColor" "the video's unlock spent a ticket"
    ;;
GameRunner.TheAvailableQuestsButtonWaitsForAQuestGiver)
    # While no quest giver waits (the settler's house is not bought yet), the HUD keeps the
    # available-quests button away beside the mission cards; the settler's test presses it.
    run_game --data "$data" --seed 3 --start-time 2027-01-01T00:00:00Z \
        --script "$(dirname "$0")/testdata/available_quests.json"
    expect_in_order "Task cards: main card: Mission Level_Harvest_Wood 0/10." \
        "Task cards: main card: Mission Level_Sell_Wood 0/" "Script: goal 4 (wait: the next mission's card) reached"
    expect_no_log "HUD: AvailableQuestsButton shows." "the available-quests button showed with no giver"
    ;;
GameRunner.TheFarmPassDaysMissionsFollowTheSession)
    # With a time server, the first sale (the mission after the farm pass's unlock) starts the
    # passes: the farm pass's day is drawn, the hero's gathering completes its collect missions,
    # and the one the player claims on the pass screen pays the pass's points. The next run goes
    # on with the saved day: nothing is drawn or paid again. Once the season runs, the HUD's
    # farm pass button wears the season's icon at its own size.
    start_time_server
    echo 1798761600 >"$scratch/time"
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z --seed "$farm_pass_seed" "${time_server[@]}" \
        --analytics --script "$(dirname "$0")/testdata/farm_pass.json"
    expect_log "Farm pass: day 1 of 'farm_pass_1', 5 missions."
    expect_in_order "Farm pass: the HUD button shows no picture at 120x120." \
        "Farm pass: the HUD button shows FarmSeason at 96x96."
    expect_log "Farm pass: mission 'collect_wood' (CollectResources, basic) 0/10."
    expect_log "Farm pass: mission 'collect_wood' (CollectResources, basic) 10/10 completed."
    claim=$(grep -n "^Script: goal 11 (press: claim the finished mission) begins" "$log" | cut -d: -f1)
    claimed=$(grep -n "^Farm pass: mission 'collect_wood' claimed\.$" "$log" | cut -d: -f1 || true)
    [[ -n $claim && -n $claimed ]] && ((claim < claimed)) || fail "the mission was not claimed on the screen"
    expect_log "Farm pass: the season holds 20 points."
    (($(grep -c "^Farm pass: mission '.*' claimed\.$" "$log") == 1)) || fail "more than one claim"
    # The passes report to analytics as the player meets them.
    expect_log "analytics: season_started 0 0 0 0 season_pass_1 | | |"
    expect_log "analytics: fp_season_started 0 0 0 0 farm_pass_1 | | |"
    expect_log 'analytics: fp_season_mission_available 0 0 0 0 farm_pass_1 | [{"type":"CollectResources","isPremium":0},'
    expect_log "analytics: fp_season_open 0 0 0 0 farm_pass_1 | | |"
    expect_log "analytics: fp_season_mission_open 0 0 0 0 farm_pass_1 | | |"
    expect_log "analytics: fp_season_mission_done 2 0 0 0 farm_pass_1 | CollectResources | |"
    expect_log 'analytics: fp_season_mission_claim_reward 2 0 0 0 farm_pass_1 | {"mission_id":"CollectResources","is_manually_claimed":1} | |'
    time_after_last_run 600
    run_game --data "$data" --away 10m "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/pass_screens.json"
    expect_log "Farm pass: day 1 of 'farm_pass_1', 5 missions."
    expect_log "Farm pass: mission 'collect_wood' (CollectResources, basic) 10/10, claimed."
    expect_log "Farm pass: the season holds 20 points."
    ! grep -q "^Farm pass: mission '.*' claimed\.$" "$log" || fail "a saved claim was paid again"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_activeFarmPassMissions": ['
    expect_log '"_rewardWasTaken": true'
    ;;
GameRunner.TheFarmPassScreenShowsTheSeasonsTrack)
    # The farm pass screen opens by itself as the season starts, and later on the HUD's farm pass
    # button: the points its claim left, still within the first stage, so every reward is locked
    # and nothing can be claimed. It claims nothing and closes through its back button; a later
    # run shows the same season.
    start_pass_seasons
    expect_log "Farm pass: the screen opens at stage 1 of 5 with 0 points (0 of 100 in the stage), on the rewards tab."
    expect_log "Farm pass: 5 mission cards."
    for away in 600 3600; do
        time_after_last_run $away
        run_game --data "$data" --away "${away}s" "${time_server[@]}" \
            --script "$(dirname "$0")/testdata/pass_screens.json"
        opened=$(grep -n "^Script: goal 5 (press: open the farm pass) begins" "$log" | cut -d: -f1)
        # On whichever tab the day's missions make worth a look.
        shown=$({ grep -n "^Farm pass: the screen opens at stage 1 of 5 with 20 points (20 of 100 in the stage), on the [a-z]* tab\.$" "$log" || true; } | cut -d: -f1 | tail -1)
        [[ -n $opened && -n $shown ]] && ((opened < shown)) || fail "the farm pass button did not open the screen"
        expect_log "Farm pass: stage 1: free 50 Wood (Locked), premium 200 Money (Locked)."
        expect_log "Farm pass: stage 5: free 120 Wood (Locked), premium 800 Money (Locked)."
        expect_log "Farm pass: bonus chest 'island_chest' 0 of 100 points."
        expect_log "Farm pass: claimable now: nothing."
        expect_log "Script: goal 7 (closed) reached"
    done
    ;;
GameRunner.TheFarmPassPremiumScreenShowsItsBenefitAndPreview)
    # The farm pass screen's premium button opens the premium screen over it: the pass's benefit
    # and its preview row, the outfit and the chest outlined twice. "Not now" closes it; opened
    # again, its own back button does. Left open, the farm pass screen lets the card of the
    # finished, unclaimed mission play its reward effect (every 5 s) before it closes.
    start_pass_seasons
    time_after_last_run 600
    run_game --data "$data" --away 600s "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/pass_premium.json"
    shown="Farm pass: the premium screen shows a benefit of 12.5% and previews Outfit 'hero_tunic_gold' (2 outlines), Chest 'island_chest' (2 outlines), 800 Money."
    (($(grep -cxF "$shown" "$log") == 2)) || fail "the premium screen did not show twice"
    asked=$(grep -n "^Script: goal 6 (press: look at the premium) begins" "$log" | cut -d: -f1)
    first=$(grep -nxF "$shown" "$log" | first_lines 1 | cut -d: -f1)
    [[ -n $asked && -n $first ]] && ((asked < first)) || fail "the premium button did not open the screen"
    (($(grep -c "^Screen: FarmPassPremiumScreen closes\.$" "$log") == 2)) || fail "the premium screen did not close twice"
    expect_log "Farm pass: mission 'spend_wood' (SpendResources, premium) 10/10."
    expect_log "Farm pass: the card of mission 'spend_wood' plays its reward effect."
    expect_log "Script: goal 14 (closed) reached"
    ;;
GameRunner.TheFarmPassPremiumIsBoughtOnItsPremiumScreen)
    # On the farm pass's missions tab the finished premium mission's claim button opens the
    # premium screen while the premium is not owned; its buy button reads the store's price of
    # the pass's premium. The store sells it: the season's premium is owned (reported once, with
    # the missions tab's placement), the order is ended, and the premium screen closes by
    # itself. The same claim button now claims the mission's points. The next run finds the
    # premium in the save.
    start_pass_seasons
    time_after_last_run 600
    run_game --data "$data" --away 600s --analytics "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/pass_premium_purchase.json"
    expect_in_order "Farm pass: mission 'spend_wood' (SpendResources, premium) 10/10." \
        "Script: goal 4 (press: claim the finished premium mission: the premium is not owned yet) begins" \
        "Screen: FarmPassPremiumScreen opens." "Farm pass: the premium's buy button reads \$4.99." \
        "analytics: fp_season_premium_paid 1 2 0 0 farm_pass_1 | farm_pass_1_premium | |" \
        "Screen: FarmPassPremiumScreen closes." "Farm pass: the season's premium is owned." \
        "Script: goal 7 (press: claim the premium mission, now owned) begins" \
        "Farm pass: the season holds 60 points." "Farm pass: mission 'spend_wood' claimed." \
        "Script: goal 10 (closed) reached"
    (($(grep -c "^Analytics: fp_season_premium_paid " "$log") == 1)) || fail "the premium was not reported once"
    grep -qF '"Orders":[]' "$data/iap-orders.json" || fail "the premium's order was left pending"
    printf '{"name": "a look", "goals": [{"goal": "wait", "seconds": 1}]}' >"$scratch/look.json"
    time_after_last_run 60
    run_game --data "$data" --away 60s "${time_server[@]}" --script "$scratch/look.json"
    expect_in_order "Farm pass: the season holds 60 points." "Farm pass: the season's premium is owned."
    expect_no_log "fp_season_premium_paid" "the next run bought the premium again"
    ;;
GameRunner.TheFarmPassPremiumPaidAsTheGameDiesIsOwnedAtTheNextStart)
    # The premium is bought on the farm pass's premium screen as the game dies: the store keeps
    # the paid order and never answers, so the season has no premium yet. The next start gives
    # the order's record to the season it was bought for (reported with the rewards tab's
    # placement), once; the start after that has nothing left to give.
    start_pass_seasons
    time_after_last_run 600
    status=0
    "$game" --data "$data" --away 600s "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/pass_premium_unfinished.json" >"$log" 2>&1 || status=$?
    ((status == 1)) || fail "the run that died during the purchase exited with $status"
    expect_log "Farm pass: the premium's buy button reads \$4.99."
    expect_no_log "Farm pass: the season's premium is owned." "an unanswered purchase was given"
    grep -q '"ProductId":"farm_pass_1_premium"' "$data/iap-orders.json" || fail "the store forgot the paid order"
    printf '{"name": "a look", "goals": [{"goal": "wait", "seconds": 1}]}' >"$scratch/look.json"
    for run in recovery again; do
        time_after_last_run 60
        run_game --data "$data" --away 60s --analytics "${time_server[@]}" --script "$scratch/look.json"
        if [[ $run == recovery ]]; then
            expect_in_order "Store: the order order-1 of 'farm_pass_1_premium' was given with IAPStoreUncompleteTransaction." \
                "Farm pass: the season's premium is owned."
            expect_log "analytics: fp_season_premium_paid 1 1 0 0 farm_pass_1 | farm_pass_1_premium | |"
        else
            expect_log "Farm pass: the season's premium is owned."
            expect_no_log "IAPStoreUncompleteTransaction" "the recovered order was given twice"
        fi
    done
    grep -qF '"Orders":[]' "$data/iap-orders.json" || fail "the recovered order was left pending"
    ;;
GameRunner.TheSeasonPassScreenShowsTheSeasonsTiers)
    # The season pass's season starts with the passes, on the server's day; the HUD's season
    # pass button opens its screen: on the first day the first tier's free reward can be claimed,
    # the third tier's super premium outfit bears the hero's mark, and the unlock dialog asks the
    # first day's price for the next tier. Nothing is claimed or
    # bought, the back button closes the screen, and a later run shows the same season, kept in
    # the save with its start.
    start_pass_seasons
    expect_log "Season pass: 'season_pass_1' (season 1) opens on day 1 of 7."
    season_start() {
        "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
        grep -A2 '"season_pass_1": {' "$log" | grep -oE '"[$]date": "[^"]+"' | first_lines 1
    }
    started=$(season_start)
    [[ $started == *2027-01-01T* ]] || fail "the season did not start on the server's day: $started"
    for away in 600 3600; do
        time_after_last_run $away
        run_game --data "$data" --away "${away}s" "${time_server[@]}" \
            --script "$(dirname "$0")/testdata/pass_screens.json"
        expect_log "Season pass: 'season_pass_1' (season 1) opens on day 1 of 7."
        expect_log "Season pass: tier 1: free 60 Wood (Active), premium 300 Money (Locked), super premium 5 Gold (Locked)."
        expect_log "Season pass: tier 3: free 80 Wood (Locked), premium 60 Stone (Locked), super premium Outfit 'hero_tunic_gold' (Locked, the hero's mark)."
        expect_log "Season pass: tier 7: free 800 Money (Locked), premium 10 Gold (Locked), super premium 25 Gold (Locked)."
        expect_log "Season pass: claimable now: 60 Wood of tier 1."
        expect_log "Season pass: the unlock dialog asks 10 for the next tier."
        (($(grep -c "^Screen: PassScreen closes\.$" "$log") == 1)) || fail "the screen did not close once"
        expect_log "Script: goal 13 (closed) reached"
        [[ $(season_start) == "$started" ]] || fail "the season started again"
    done
    ;;
GameRunner.TheSeasonPassesChestOpensOnTheChestLootScreen)
    # On the season's second day the second tier's free reward, a chest, can be claimed: the
    # tap on it gives the chest's roll to the player's storage and opens the chest loot screen
    # with the chest of its id, whose cards are the roll. The chest jumps in and waits for its
    # open button; opened, its cards fly to their slots, and the continue button sends them to
    # their counters and closes the screen, granting nothing more.
    start_pass_seasons
    time_after_last_run 86400
    run_game --data "$data" --away 86400s "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/chest_loot.json"
    expect_log "Season pass: 'season_pass_1' (season 1) opens on day 2 of 7."
    expect_log "Season pass: tier 2: free Chest 'island_chest' (Active)"
    brings=$(sed -n "s/^Chest loot: the chest 'island_chest' under \"Season rewards\" brings \(.*\)\.$/\1/p" "$log")
    [[ $brings =~ ^Wood\ [0-9]+,\ Money\ [0-9]+$ || $brings =~ ^Stone\ [0-9]+,\ Money\ [0-9]+$ ]] \
        || fail "the chest's cards were not its roll: $brings"
    # What the screen shows is what the storage received, once.
    IFS=';' read -ra cards <<<"${brings//, /;}"
    for card in "${cards[@]}"; do
        type=${card% *} count=${card#* }
        (($(grep -c "^Chest loot: $type +$count in the player's storage (.*)\.$" "$log") == 1)) \
            || fail "the storage did not receive $card once"
    done
    expect_in_order "Chest loot: the chest jumps in." \
        "Chest loot: the chest waits for its open button." \
        "Chest loot: the chest opens and its cards fly to their slots." \
        "Chest loot: every card sits in its slot; the continue button shows." \
        "Script: goal 11 (press: go on) begins" \
        "Chest loot: the cards fly to their counters and the chest hides." \
        "Screen: ChestLootScreen closes."
    (($(grep -c "^Chest loot: .* in the player's storage" "$log") == ${#cards[@]})) \
        || fail "the screen granted more than the pass gave"
    expect_log "Script: goal 14 (closed) reached"
    ;;
GameRunner.TheHubsRaiderBringsItsHaulWhileThePlayerIsAway)
    # The first island's wood unlocks the hub's idle raider: walking into its zone opens the raid
    # screen, whose first patrol started ten minutes early, so its first step is due at once, but
    # half a wood and a third of a stone make no whole unit yet; the claim waits and says so. Two
    # hours later the same zone shows thirteen steps' worth; the claim puts them into the bag and
    # the hero's items (afk_patrol), shows them on the loot screen and starts a new patrol; the
    # floating button opens no second screen.
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z --seed 1 \
        --script "$(dirname "$0")/testdata/afk_raid.json"
    expect_in_order "Screen: AfkRaidScreen opens." \
        "AFK raid: nothing collected yet; the claim waits. Step in 0s, quick earning available, patrolling: 10 minutes" \
        'Alert: "No rewards yet" shows.' \
        "Screen: AfkRaidScreen closes."
    run_game --data "$data" --away 2h --seed 4 \
        --script "$(dirname "$0")/testdata/afk_raid_claim.json"
    expect_in_order "Screen: AfkRaidScreen opens." \
        "AFK raid: collected Wood x6, Stone x3, wooden_sword_new. Step in 0s, quick earning available, patrolling: 2 hours 10 minutes." \
        "Equipment: the hero collects 'wooden_sword_new' (afk_patrol); the inventory holds 1 items." \
        "AFK raid: nothing collected yet; the claim waits. Step in 10:00, quick earning available, patrolling: 0 seconds." \
        "Loot: wooden_sword_new, Wood 6, Stone 3." \
        "Script: goal 7 (press: the floating button asks again) reached" \
        "Screen: AfkRaidScreen closes."
    expect_log 'Analytics: resource_movement {"movement":"income","resource":"Wood","amount":6,"amount_total":18,"source":"afk_patrol","location":"Hub"}'
    expect_log 'Analytics: resource_movement {"movement":"income","resource":"Stone","amount":3,"amount_total":0,"source":"afk_patrol","location":"Hub"}'
    expect_log 'Analytics: afk_patrol_claim_reward {"Wood":6,"Stone":3}'
    (($(grep -c "^Screen: AfkRaidScreen opens\.$" "$log") == 1)) || fail "a second raid screen opened"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_afkPatrolStepsCount": 0'
    ;;
GameRunner.TheHubsRaiderHandsOverAStretchOfPatrolAtOnce)
    # Quick earning never used fills both allowances; the raid screen's button opens one
    # quick-earning screen however often it is tapped. The designers' first offer (30 wood) goes
    # for a ticket, their second (20 stone) for a watched ad; each lands in the bag with
    # afk_patrol_quick_earning and shows on the loot screen, and the raid screen refreshes as
    # quick earning closes. The running patrol is left alone.
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z --seed 1 \
        --script "$(dirname "$0")/testdata/afk_raid.json"
    run_game --data "$data" --seed 2 --script "$(dirname "$0")/testdata/afk_raid_quick_earning.json"
    expect_in_order "Screen: AfkRaidScreen opens." \
        "Screen: QuickEarningScreen opens." \
        "Quick earning: offers Wood x30; pay with a ticket or an ad." \
        "Analytics: afk_patrol_skippet_use {\"Wood\":30}" \
        "Quick earning: offers Stone x20; pay with a ticket or an ad." \
        "Loot: Wood 30." \
        "Analytics: afk_patrol_ad_use {\"Stone\":20}" \
        "Quick earning: offers Wood x1; pay with a ticket or an ad." \
        "Loot: Stone 20." \
        "Screen: QuickEarningScreen closes." \
        "Screen: AfkRaidScreen closes."
    (($(grep -c "^Screen: QuickEarningScreen opens\.$" "$log") == 1)) \
        || fail "a second quick-earning screen opened"
    expect_log 'Analytics: resource_movement {"movement":"income","resource":"Wood","amount":30,'
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_patrolQuickEarningCounter": 2'
    expect_log '"_afkPatrolSkippetsCount": 2'
    expect_log '"_afkPatrolAdCount": 2'
    ;;
GameRunner.TheHerosChestTakesTheWoodAndGivesItBack)
    # The first island's chest west of the start opens its screen as the hero walks up: the bag's
    # page lists the wood and the tickets (never money), the move asks for a choice first, then
    # moves the chosen wood whole into the chest (container_move); the chest's tab lists it, and
    # its move brings it back.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/container.json"
    expect_in_order "Screen: ContainerScreen opens." \
        "Container: PlayerStorage page: Wood 18, Ticket 30; 14 locked. PlayerStorage 18 / 150 (active) ContainerStorage 0 / 30" \
        'Alert: "Choose resources to move" shows.' \
        "Container: PlayerStorage page: Wood 18 (chosen), Ticket 30; 14 locked." \
        "Container: PlayerStorage page: Ticket 30; 15 locked. PlayerStorage 0 / 150 (active) ContainerStorage 18 / 30" \
        "Container: ContainerStorage page: Wood 18; 15 locked. PlayerStorage 0 / 150 ContainerStorage 18 / 30 (active)" \
        "Container: ContainerStorage page: nothing; 16 locked. PlayerStorage 18 / 150 ContainerStorage 0 / 30 (active)" \
        "Screen: ContainerScreen closes."
    ! grep -q "^Container: .*Money" "$log" || fail "the chest's pages listed money"
    expect_log '"resource":"Wood","amount":18,"amount_total":18,"source":"container_move"'
    expect_log "Script: goal 16 (walk: away from the chest) reached"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"ContainerStorage"'
    ;;
GameRunner.TheBackpackDropsTheChosenWoodBesideTheHero)
    # The HUD's inventory button opens the backpack's resources: the common tab lists the wood
    # with its count and the places used; the drop asks for a choice first; the special tab only
    # gives hints (no drop button); the chosen wood is dropped whole beside the hero, and the
    # empty backpack closes by itself.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/backpack_drop.json"
    expect_in_order "Screen: BackpackResourcesScreen opens." \
        "Backpack: Common tab: Wood 15; 15 locked. <color=#FFFFFFFF>15</color> / <color=#FFEB04FF>150</color>, with the drop button." \
        'Alert: "Choose resources to drop" shows.' \
        "Backpack: Special tab: nothing; 16 locked. <color=#FFFFFFFF>15</color> / <color=#FFEB04FF>150</color>, without the drop button." \
        "Backpack: Common tab: Wood 15 (chosen); 15 locked." \
        "Backpack: Common tab: nothing; 16 locked. <color=#FFFFFFFF>0</color> / <color=#FFEB04FF>150</color>, with the drop button." \
        "Screen: BackpackResourcesScreen closes."
    expect_log '"resource":"Wood","amount":15,"amount_total":15,"source":"inventory_screen_drop"'
    ;;
GameRunner.TheBackpacksGuideListsTheKnownResourcesAndShowsWhereWoodGrows)
    # The backpack's guide tab lists what the player knows (the currencies left out), its info
    # button pops up the guide's explanation until its next button, its tier bar narrows the list to the second tier (nothing known there yet) and back; the wood's
    # entry asks where wood comes from: the grove or, by the ship, other islands; the grove's card
    # flies the camera there while the window steps aside, and the guide comes back once the focus
    # is over.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/backpack_guide.json"
    expect_in_order "Screen: BackpackResourcesScreen opens." \
        "Backpack: Common tab: Wood 15; 15 locked." \
        "Backpack: Guide: Wood; 8 empty." \
        "Script: goal 6 (press: the guide tab) reached" \
        "Backpack: the guide's info popup is open." \
        "Script: goal 9 (press: the info popup's next button) reached" \
        "Backpack: Guide: Wood; 8 empty." \
        "Backpack: Guide: nothing; 9 empty." \
        "Backpack: Guide: Wood; 8 empty." \
        "Screen: ResourcesHintScreen opens." \
        "Hint screen: Wood x0; cards: Emitter, Ship." \
        "Screen: ResourcesHintScreen closes." \
        "Camera: a focus flies to a point of interest." \
        "Backpack: the window steps aside for a hint." \
        "Camera: the focus is over." \
        "Backpack: Guide: Wood; 8 empty." \
        "Backpack: Common tab: Wood 15; 15 locked." \
        "Screen: BackpackResourcesScreen closes."
    ;;
GameRunner.TheRaidHubsStallsSellShardsAndPotions)
    # The hub's orb-shard stall opens as the hero walks up (shards_trader_open): a ticket takes
    # the free 25 shards (shards_trader_buy) and starts its six-minute countdown; the small pack
    # wants gold the new save lacks, so the store opens at its gems and is closed with nothing
    # bought. The heal stall's button opens the heal
    # shop, whose small pack takes 50 money for a potion. A minute later the free shards are
    # still cooling down.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/raid_stalls.json"
    expect_in_order "Screen: RaidOrbsShardsShopScreen opens." \
        "Analytics: shards_trader_open" \
        "Raid shop: the orb-shard stall: free x25, small pack x125, big pack x600." \
        "Analytics: shards_trader_buy shards_video_pack" \
        "Raid shop: the orb-shard stall: free x25 (5 minutes 59 seconds left), small pack x125, big pack x600." \
        "Store: opened from orbs_shards_shop at Bank (gems);" "Store: closed." \
        "Screen: RaidOrbsShardsShopScreen closes." \
        "Screen: RaidHealShopScreen opens." \
        "Raid shop: the heal stall: free x1, small pack x1, big pack x3." \
        "Screen: RaidHealShopScreen closes."
    expect_log "Script summary: 'PlayerStorage' holds OrbsShards 25, HealthPotion 1."
    expect_log "Analytics: trackSoftOutcome 50 168 health_potion_purchase"
    expect_no_log " orbs_shards_purchase" "the short small pack was paid"
    run_game --data "$data" --away 1m --seed 1 \
        --script "$(dirname "$0")/testdata/raid_stalls_return.json"
    expect_log "Raid shop: the orb-shard stall: free x25 (4 minutes 50 seconds left), small pack x125, big pack x600."
    ;;
GameRunner.TheOrbShardStallsSmallPackIsPaidWithGemsBoughtInTheStore)
    # The small pack wants 40 gold the new save lacks: its press opens the store at its gems,
    # whose card is bought (the store stand-in answers paid). Back at the stall the press pays the
    # pack, which gives its 125 shards and cools down on its own slot, the free shards still on
    # offer. A minute later the pack is still cooling down.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/raid_shards_pack.json"
    expect_in_order "Screen: RaidOrbsShardsShopScreen opens." \
        "Raid shop: the orb-shard stall: free x25, small pack x125, big pack x600." \
        "Store: opened from orbs_shards_shop at Bank (gems);" \
        "Store: bought gems for \$4.99: Gold 50." "Store: closed." \
        "Analytics: shards_trader_buy shards_small_pack" \
        "Raid shop: the orb-shard stall: free x25, small pack x125 (5 minutes 59 seconds left), big pack x600." \
        "Header: level 1, 0 / 40; Money 168, Ticket 30, Gold 10." \
        "Screen: RaidOrbsShardsShopScreen closes."
    expect_log "Analytics: trackHardOutcome 40 50 orbs_shards_purchase"
    expect_log "Script summary: 'PlayerStorage' holds OrbsShards 125."
    run_game --data "$data" --away 1m --seed 1 \
        --script "$(dirname "$0")/testdata/raid_stalls_return.json"
    expect_log "Raid shop: the orb-shard stall: free x25, small pack x125 (4 minutes 5"
    ;;
GameRunner.TheOrbShardStallsFreeShardsComeBackOnceTheirCountdownEnds)
    # The hero takes the free shards for a ticket and stays at the open stall: its countdown
    # ticks down each second through the six minutes, and as it ends the free shards are on offer
    # again without a countdown. A second ticket takes them once more and the countdown restarts.
    # English counts take the singular for one alone: 51 and 21 seconds are plural.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/raid_stall_cooldown_end.json"
    expect_in_order "Raid shop: the orb-shard stall: free x25, small pack x125, big pack x600." \
        "Analytics: shards_trader_buy shards_video_pack" \
        "Raid shop: the orb-shard stall: free x25 (5 minutes 59 seconds left), small pack x125, big pack x600." \
        "Raid shop: the orb-shard stall: free x25 (5 minutes 51 seconds left), small pack x125, big pack x600." \
        "Raid shop: the orb-shard stall: free x25 (1 minute left), small pack x125, big pack x600." \
        "Raid shop: the orb-shard stall: free x25 (51 seconds left), small pack x125, big pack x600." \
        "Raid shop: the orb-shard stall: free x25 (21 seconds left), small pack x125, big pack x600." \
        "Raid shop: the orb-shard stall: free x25 (2 seconds left), small pack x125, big pack x600." \
        "Raid shop: the orb-shard stall: free x25 (1 second left), small pack x125, big pack x600." \
        "Raid shop: the orb-shard stall: free x25, small pack x125, big pack x600." \
        "Script: goal 8 (press: take the free shards again) begins" \
        "Analytics: shards_trader_buy shards_video_pack" \
        "Raid shop: the orb-shard stall: free x25 (5 minutes 59 seconds left), small pack x125, big pack x600." \
        "Screen: RaidOrbsShardsShopScreen closes."
    (($(grep -c "^Analytics: shards_trader_buy shards_video_pack$" "$log") == 2)) || fail "the free shards were not taken twice"
    expect_in_order "Header: level 1, 0 / 40; Money 168, Ticket 29." \
        "Header: level 1, 0 / 40; Money 168, Ticket 28."
    expect_log "Script summary: 'PlayerStorage' holds OrbsShards 50."
    ;;
GameRunner.ATicketPaysTheToolBoostWhoseTimerIconShowsUntilItEnds)
    # A new save holds tickets, so the golden axe stand's popup shows its ticket button; pressing
    # it pays the minute's boost with one ticket, the boost's timer icon shows in the HUD's row
    # and hides as the boost ends, a minute later.
    run_game --data "$data" --script "$(dirname "$0")/testdata/tool_boost.json"
    expect_log "Offers: the golden Axe stand's popup shows its ticket button."
    expect_log "Offers: the golden Axe stand's pedestal is hidden."
    shown=$(grep -n "^Timer icon: PlayerBoost, 60 s\.$" "$log" | cut -d: -f1 || true)
    waiting=$(grep -n "^Script: goal 4 (wait: until the boost runs out) begins" "$log" | cut -d: -f1 || true)
    hidden=$(grep -n "^Timer icon: PlayerBoost hidden\.$" "$log" | cut -d: -f1 || true)
    [[ -n $shown && -n $waiting && -n $hidden ]] || fail "the boost's timer icon did not show and hide"
    ((shown < waiting && waiting < hidden)) || fail "the icon hid before the boost ran out (lines $shown, $waiting, $hidden)"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    tickets=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["_currencies"][1])' "$log")
    [[ $tickets == 29 ]] || fail "the save holds $tickets tickets; the boost should have taken one of the thirty"
    ;;
GameRunner.TheToolStandComesBackWhenTheBoostsCooldownIsOver)
    # The boost a ticket pays runs its minute, then its two minutes' cooldown keep the golden
    # axe stand's pedestal hidden; the pedestal shows again once the cooldown is over.
    run_game --data "$data" --script "$(dirname "$0")/testdata/tool_boost_cooldown.json"
    expect_in_order "Timer icon: PlayerBoost, 60 s." \
        "Offers: the golden Axe stand's pedestal is hidden." \
        "Timer icon: PlayerBoost hidden." \
        "Script: goal 5 (wait: through the cooldown) begins" \
        "Offers: the golden Axe stand's pedestal is shown."
    ;;
GameRunner.TheBearStandTurnsTheHeroIntoABearUntilTheFormRunsOut)
    # The bear stand opens the animal-form offer: the first form is free, and taking it turns
    # the hero into a bear with the form's stats and model for its two minutes, with a second of
    # impacts on the device as it changes; then the hero turns back and the start cooldown runs,
    # which the save keeps with the free form counted.
    run_game --data "$data" --script "$(dirname "$0")/testdata/animal_form.json"
    expect_in_order "Screen: AnimalFormOfferScreen opens." \
        "Animal form: the offer screen shows animal_form_bear_name_key for 2 minutes with its preview, free: a take button." \
        "Script: goal 3 (press: take the free form) begins" \
        "Screen: AnimalFormOfferScreen closes." \
        "Timer icon: AnimalForm, 120 s." \
        "Animal form: the hero turns into a Bear: speed 6.0, collider 1.2, health 215.0, attack 1.5 every 0.8 s, reach 3.5, resists debuffs yes." \
        "Animal form: the animal's model and the hero's own model show." \
        "Animal form: the animal's model shows, the hero's own is hidden." \
        "Script: goal 6 (wait: until the form runs out) begins" \
        "Timer icon: AnimalForm hidden." \
        "Animal form: the hero turns back from the Bear: speed 5.0, collider 0.5, health 110.0, attack 1.0, unarmed, reach 2.0, resists debuffs no; the next form in 60 s." \
        "Animal form: no animal and the hero's own model show."
    # The change into the bear pulses a rigid impact (a medium one, as the device has no emphasis)
    # every 0.1 s of its first second; the screens that open meanwhile pulse once each as they do.
    pulses=$(awk '/^Script: goal 4 .* begins/ { on = 1 } /^Script: goal 4 .* reached/ { on = 0 }
        on && previous ~ /^Haptic: ImpactMedium pulse/ && !/^Screen: .* opens/ { n++ }
        { previous = $0 } END { print n + 0 }' "$log")
    ((pulses == 10)) || fail "the change into the bear pulsed $pulses times, not ten"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_in_order '"_playerAnimalFormCooldownOfferTimeContainer": {' '"Bear": ' \
        '"_freeAnimalFormsUsed": 1,'
    ;;
GameRunner.TheBearTearsAtTheHiveBesideItsStandItsAttacksTakingTurns)
    # A hive stands behind the bear stand. The bear the hero turns into tears at it, a strike for
    # each of its four parts, and its model's attacks take turns through its three: 0, 1, 2, 0.
    # The trees keep their gathering: only the hive names the action of its strikes.
    run_game --data "$data" --script "$(dirname "$0")/testdata/animal_form_hive.json"
    expect_in_order "Animal form: the hero turns into a Bear: speed 6.0, collider 1.2, health 215.0, attack 1.5 every 0.8 s, reach 3.5, resists debuffs yes." \
        "Script: goal 5 (walk: round the stand's west side up to the hive behind it) begins" \
        "Animal form: the Bear's model strikes with its attack 0." \
        "Animal form: the Bear's model strikes with its attack 1." \
        "Animal form: the Bear's model strikes with its attack 2." \
        "Animal form: the Bear's model strikes with its attack 0." \
        "Script: goal 6 (wait: the bear tears at the hive, a strike a part) reached"
    (($(grep -c "^Animal form: the Bear's model strikes" "$log") == 4)) \
        || fail "the bear did not strike once for each of the hive's parts"
    # The torn hive's honey lies where it fell; the bear walks onto it and takes it.
    expect_log "Script: goal 7 (walk: onto the torn hive, where its honey lies) reached at 23.0 s; the hero stands at (-18.3, -11.0), the bag holds Honey 4; level 1."
    ;;
GameRunner.TheHubGatesResetZoneTurnsTheBearBackWithItsCooldown)
    # A bear walking to the hub gate steps into the zone before it, which ends the form early:
    # the hero turns back there, long before the form's two minutes, and its start cooldown runs.
    run_game --data "$data" --script "$(dirname "$0")/testdata/animal_form_reset.json"
    expect_in_order "Script: goal 3 (press: take the free form) begins" \
        "Animal form: the hero turns into a Bear: speed 6.0, collider 1.2, health 215.0, attack 1.5 every 0.8 s, reach 3.5, resists debuffs yes." \
        "Script: goal 5 (walk: to the hub gate's reset zone) begins" \
        "Timer icon: AnimalForm hidden." \
        "Animal form: the hero turns back from the Bear: speed 5.0, collider 0.5, health 110.0, attack 1.0, unarmed, reach 2.0, resists debuffs no; the next form in 60 s." \
        "Script: goal 5 (walk: to the hub gate's reset zone) reached" \
        "Animal form: no animal and the hero's own model show."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_in_order '"_playerAnimalFormCooldownOfferTimeContainer": {' '"Bear": '
    ;;
GameRunner.TheBearStandsNextFormsArePaidWithATicketOrAnAd)
    # The save's one free form goes on the first bear; once it has run out and its start cooldown
    # is over, the stand offers the next bear for a ticket or an ad, and a ticket turns the hero
    # into the bear again. Once that one's cooldown is over too and the console has taken every
    # ticket, the local ads stand-in's watched video pays the third. The free form stays counted
    # once and only the second form spent a ticket.
    run_game --data "$data" --analytics --build-configuration Development \
        --script "$(dirname "$0")/testdata/animal_form_paid.json"
    # The stand's pedestal is hidden from the change into the bear to the end of its cooldown.
    expect_in_order "Animal form: a Bear stand at (-18.0, 0.0, -8.0), its pedestal shown." \
        "Animal form: the offer screen shows animal_form_bear_name_key for 2 minutes with its preview, free: a take button." \
        "Animal form: the Bear stand's pedestal is hidden." \
        "Animal form: the hero turns into a Bear: speed 6.0, collider 1.2, health 215.0, attack 1.5 every 0.8 s, reach 3.5, resists debuffs yes." \
        "Animal form: the hero turns back from the Bear: speed 5.0, collider 0.5, health 110.0, attack 1.0, unarmed, reach 2.0, resists debuffs no; the next form in 60 s." \
        "Animal form: the Bear stand's pedestal is shown." \
        "Script: goal 7 (walk: onto the bear stand again) begins" \
        "Screen: AnimalFormOfferScreen opens." \
        "Animal form: the offer screen shows animal_form_bear_name_key for 2 minutes with its preview, paid: a ticket or an ad." \
        "Script: goal 9 (press: pay the second form with a ticket) begins" \
        "Screen: AnimalFormOfferScreen closes." \
        "Analytics: animal_form_offer_accepted Bear" \
        "Animal form: the hero turns into a Bear: speed 6.0, collider 1.2, health 215.0, attack 1.5 every 0.8 s, reach 3.5, resists debuffs yes." \
        ", Ticket 29." "Analytics: Ticket_outcome GetGoldOffer" \
        "Animal form: the hero turns back from the Bear: speed 5.0, collider 0.5, health 110.0, attack 1.0, unarmed, reach 2.0, resists debuffs no; the next form in 60 s." \
        'Console: "Tickets": [Remove] is pressed.' \
        "Animal form: the offer screen shows animal_form_bear_name_key for 2 minutes with its preview, paid: a ticket or an ad." \
        "Script: goal 18 (press: pay the third form with an ad) begins" \
        "analytics: showRewarded ad_rewarded_get_offer" \
        "Screen: AnimalFormOfferScreen closes." \
        "Ads: ad_rewarded_get_offer AdsImpressionResult: ResultCode = Ok, IsWatched = True" \
        "Animal form: the hero turns into a Bear: speed 6.0, collider 1.2, health 215.0, attack 1.5 every 0.8 s, reach 3.5, resists debuffs yes."
    (($(grep -c "^Analytics: Ticket_outcome GetGoldOffer$" "$log") == 1)) \
        || fail "the bear forms did not spend exactly one ticket"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_freeAnimalFormsUsed": 1,'
    ;;
GameRunner.ABearThatDiesTurnsBackWithItsCooldown)
    # The bear walks into the shore's poison trap. Its form raised the hero's maximum health but
    # kept the health the hero had, so it dies there; the revival's countdown runs out, and the
    # death ends the form: the hero turns back, the start cooldown runs and the save keeps it.
    # The restarted level's hero is no bear.
    run_game --data "$data" --seed 7 --script "$(dirname "$0")/testdata/animal_form_death.json"
    expect_in_order "Animal form: the hero turns into a Bear: speed 6.0, collider 1.2, health 215.0, attack 1.5 every 0.8 s, reach 3.5, resists debuffs yes." \
        "Script: goal 5 (walk: the bear into the poison trap) begins" \
        "Hero: the hero takes 30 damage; 80 of 215 health left." \
        "Hero: the hero dies." \
        "Revive: the revival screen opens for Dungeon:" \
        "Revive: the revival screen is gone." \
        "Timer icon: AnimalForm hidden." \
        "Animal form: the hero turns back from the Bear: speed 5.0, collider 0.5, health 110.0, attack 1.0, unarmed, reach 2.0, resists debuffs no; the next form in 60 s." \
        "Animal form: no animal and the hero's own model show." \
        "Hero: the level restarts; the hero stands at (0.0, -10.0)."
    sed -n '/^Hero: the level restarts/,$p' "$log" | has_line "^Animal form: the hero turns into" &&
        fail "the restarted level's hero was a bear again"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_in_order '"_playerAnimalFormCooldownOfferTimeContainer": {' '"Bear": '
    ;;
GameRunner.TheBackButtonDeclinesTheBearStandsOfferWhichStaysFree)
    # The back button closes the bear stand's open offer screen: no form, and the stand leaves no
    # offer waiting. Coming back to the stand opens its offer again, still free, and the take
    # button turns the hero into the bear, the one free form now used.
    run_game --data "$data" --analytics --script "$(dirname "$0")/testdata/animal_form_back.json"
    expect_in_order "Animal form: the offer screen shows animal_form_bear_name_key for 2 minutes with its preview, free: a take button." \
        "Script: goal 3 (action: the back button declines the form) begins" \
        "Screen: AnimalFormOfferScreen closes." \
        "Script: goal 7 (walk: onto the bear stand again) begins" \
        "Analytics: animal_form_offer_popup Bear" \
        "Screen: AnimalFormOfferScreen opens." \
        "Animal form: the offer screen shows animal_form_bear_name_key for 2 minutes with its preview, free: a take button." \
        "Script: goal 9 (press: take the free form) begins" \
        "Analytics: animal_form_offer_accepted Bear" \
        "Animal form: the hero turns into a Bear: speed 6.0, collider 1.2, health 215.0, attack 1.5 every 0.8 s, reach 3.5, resists debuffs yes."
    sed -n '/^Script: goal 3 /,/^Script: goal 9 /p' "$log" | has_line -E "^Animal form: (the hero turns into|a Bear offer waits)" &&
        fail "the declined offer gave a form or left an offer waiting"
    (($(grep -c "^Analytics: animal_form_offer_accepted Bear$" "$log") == 1)) || fail "not one form taken"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_freeAnimalFormsUsed": 1,'
    ;;
GameRunner.ARestartDropsTheRunningBearButKeepsItsSavedCooldown)
    # The running form and its pending offer live only for the run, its cooldown in the save.
    # The game is left while the hero is a bear: back in the game the hero is no bear, and as no
    # cooldown had begun the stand shows its pedestal and offers the next form at once, paid now.
    # That one runs out and the game is left during its cooldown, which the save keeps: back
    # again the pedestal is hidden and the stand offers nothing until the cooldown is over.
    run_game --data "$data" --script "$(dirname "$0")/testdata/animal_form_restart.json"
    expect_in_order "Animal form: the hero turns into a Bear: speed 6.0, collider 1.2, health 215.0, attack 1.5 every 0.8 s, reach 3.5, resists debuffs yes." \
        "Script: goal 6 (wait: a while as a bear, then the game is left) reached"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    python3 - "$log" <<'CHECK' || fail "the save holds the running form or a cooldown"
import json, sys
save = json.load(open(sys.argv[1]))
for name in ("_playerActiveAnimalFormOfferTimeContainer", "_playerAnimalFormOfferTimeContainer",
             "_playerAnimalFormCooldownOfferTimeContainer"):
    assert save[name]["_activeMap"] == {}, (name, save[name])
assert save["_freeAnimalFormsUsed"] == 1, save["_freeAnimalFormsUsed"]
CHECK
    run_game --data "$data" --script "$(dirname "$0")/testdata/animal_form_restart_again.json"
    sed -n '1,/^Script: goal 3 /p' "$log" | has_line -E "^Animal form: (the hero turns into|the animal's model)" &&
        fail "the restarted hero was still a bear"
    expect_in_order "Animal form: a Bear stand at (-18.0, 0.0, -8.0), its pedestal shown." \
        "Screen: AnimalFormOfferScreen opens." \
        "Animal form: the offer screen shows animal_form_bear_name_key for 2 minutes with its preview, paid: a ticket or an ad." \
        "Animal form: the Bear stand's pedestal is hidden." \
        "Animal form: the hero turns into a Bear:" \
        "Animal form: the hero turns back from the Bear: speed 5.0, collider 0.5, health 110.0, attack 1.0, unarmed, reach 2.0, resists debuffs no; the next form in 60 s."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    python3 - "$log" <<'CHECK' || fail "the save does not keep the running cooldown alone"
import json, sys
save = json.load(open(sys.argv[1]))
assert save["_playerAnimalFormOfferTimeContainer"]["_activeMap"] == {}, save
left = save["_playerAnimalFormCooldownOfferTimeContainer"]["_activeMap"]["Bear"]
assert 40 < left < 55, left
CHECK
    run_game --data "$data" --script "$(dirname "$0")/testdata/animal_form_restart_cooldown.json"
    expect_in_order "Animal form: a Bear stand at (-18.0, 0.0, -8.0), its pedestal hidden." \
        "Script: goal 4 (wait: until the cooldown is over) begins" \
        "Animal form: the Bear stand's pedestal is shown." \
        "Script: goal 5 (walk: onto the bear stand again) begins" \
        "Screen: AnimalFormOfferScreen opens." \
        "Animal form: the offer screen shows animal_form_bear_name_key for 2 minutes with its preview, paid: a ticket or an ad."
    if sed -n '1,/^Script: goal 4 /p' "$log" | has_line "^Screen: AnimalFormOfferScreen opens"; then
        fail "the stand offered a form during its saved cooldown"
    fi
    ;;
GameRunner.TheGrovesTreesDropBearOffersOnceTheKilnsBlueprintIsFound)
    # Random bear offers wait for the first blueprint of the island's story: none drops while the
    # first island is played and the research lab sells the kiln's blueprint. Then the grove's
    # trees drop them: the first one picked up opens its free offer, which the player declines,
    # so it waits its minute (and no other drops meanwhile); a later one is taken and the hero
    # turns into the bear. The axe's upgrade is long done, so once the form runs out the full
    # cooldown follows, not the shorter one of the start.
    run_game --data "$data" --seed 1 --start-time 2027-01-01T00:00:00Z \
        --script "$(dirname "$0")/testdata/first_island.json"
    expect_no_log "offer pickup drops" "a bear offer dropped before the kiln's blueprint was found"
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/research_lab.json"
    expect_log "Mission: 'Level_Blueprint_Kiln' is completed"
    expect_no_log "offer pickup drops" "a bear offer dropped before the kiln's blueprint was found"
    run_game --data "$data" --seed 10 --script "$(dirname "$0")/testdata/animal_form_pickup.json"
    expect_in_order "Animal form: a Bear offer pickup drops at " \
        "Animal form: the hero picks up the Bear offer." "Screen: AnimalFormOfferScreen opens." \
        "Animal form: the offer screen shows animal_form_bear_name_key for 2 minutes with its preview, free: a take button." \
        "Script: goal 3 (press: decline the form) reached" \
        "Animal form: a Bear offer waits for 60 s." \
        "Animal form: no Bear offer waits any more." \
        "Script: goal 4 (wait: while the declined offer waits) reached" \
        "Animal form: a Bear offer pickup drops at " "Animal form: the hero picks up the Bear offer." \
        "Screen: AnimalFormOfferScreen opens." "Script: goal 7 (press: take the form of the next bear offer the grove drops) reached" \
        "Timer icon: AnimalForm, 120 s." \
        "Animal form: the hero turns into a Bear: speed 6.0, collider 1.2, health 215.0, attack 1.5 every 0.8 s, reach 3.5, resists debuffs yes." \
        "Script: goal 9 (wait: until the form runs out: past the axe's upgrade, the full cooldown follows) begins" \
        "Animal form: the hero turns back from the Bear: speed 5.0, collider 0.5, health 110.0, attack 1.0, unarmed, reach 2.0, resists debuffs no; the next form in 300 s."
    # While the declined offer waited, the grove dropped no other.
    waited=$(sed -n '/^Animal form: a Bear offer waits for 60 s\.$/,/^Animal form: no Bear offer waits any more\.$/p' "$log")
    [[ $waited != *"offer pickup drops"* ]] || fail "a bear offer dropped while the declined one waited"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_freeAnimalFormsUsed": 1,'
    ;;
GameRunner.TicketsPayTheWorldsWoodOfferAndWoodPack)
    # The bridge's wood offer shows once ten wood was gathered; a ticket takes it and it drops
    # the next level's thirty wood. While the hero stays in its zone, the offer comes back by
    # itself after its 30 s cooldown with the next amount. The wood pack beside it pours out its
    # wood for a ticket and hides for its 1200 s cooldown. The save keeps the levels and times.
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z --seed 1 --analytics \
        --script "$(dirname "$0")/testdata/resource_offers.json"
    expect_log "Resource offer: Level_WoodPack_1 stands with 15 Wood."
    expect_in_order "World button: ResourceOfferButton over BridgeWoodOfferAnchor shows." \
        "Resource offer: Level_Bridge_1_ResourceOffer offers +10 Wood." \
        "analytics: ads_resource_offer_was_taken 30 0 0 0 Wood | Level_002_Level_Sell_Wood | |" \
        "Resource offer: Level_Bridge_1_ResourceOffer is taken and drops 30 Wood." \
        "World button: ResourceOfferButton over BridgeWoodOfferAnchor goes." \
        "Script: goal 7 (wait: in the zone, until the offer's cooldown is over) begins" \
        "Resource offer: Level_Bridge_1_ResourceOffer offers +30 Wood." \
        "Script: goal 8 (walk: into the wood pack) begins" \
        "Resource offer: Level_WoodPack_1 offers +15 Wood." \
        "analytics: ads_resource_offer_was_taken 15 1 0 0 Wood | Level_002_Level_Sell_Wood | |" \
        "Resource offer: Level_WoodPack_1 is taken and drops 20 Wood." \
        "Resource offer: Level_WoodPack_1 hides for 1200 s."
    # The bag holds the eighteen wood gathered on the way; the script takes the offer just after
    # the session's 20 s resource report, so its thirty wood is reported in one movement.
    expect_log '"amount":30,"amount_total":18,"source":"resource_offer"'
    expect_log '"amount":20,"amount_total":48,"source":"resource_pack_offer"'
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    python3 - "$log" <<'CHECK' || fail "the save does not hold the offers' levels and times"
import json, sys
save = json.load(open(sys.argv[1]))
assert save["_resourceOffer"]["_levels"] == {"Wood": 1}, save["_resourceOffer"]
assert save["_resourcePackOffer"]["_levels"] == {"Wood": 1}, save["_resourcePackOffer"]
assert save["_lastResourceOfferTimes"]["Wood"]["$date"].startswith("2027-01-01T00:0"), save
assert save["_lastResourcePackOfferTimes"]["Level_WoodPack_1"]["$date"].startswith("2027-01-01T00:0")
assert save["_currencies"][1] == 28, save["_currencies"]
CHECK
    # With the device clock set back a day, the offer waits for the clock to pass its saved
    # time, while the pack stands again at once with its next level's amount. The daily rewards,
    # stamped on a day the clock has not reached, are due and announced first.
    run_game --data "$data" --start-time 2026-12-31T00:00:00Z --seed 1 \
        --script "$(dirname "$0")/testdata/resource_offers_clock_back.json"
    expect_log "Resource offer: Level_WoodPack_1 stands with 20 Wood."
    expect_log "Resource offer: Level_WoodPack_1 offers +20 Wood."
    expect_no_log "Resource offer: Level_Bridge_1_ResourceOffer offers" \
        "the offer showed before the device clock passed its saved time"
    ;;
GameRunner.TheServersOffersAreSoldInTheirPopups)
    # The game server offers a builder pack and a one-time mega pack, each with its popup's look,
    # and a pack that is not to open as it arrives, which stays closed. The server names each
    # pack by the id the platform's store lists it under, which the store's catalogue resolves
    # to the game's product.
    # As play starts each opens in turn: the store stand-in answers the builder pack's purchase
    # paid, its goods are given once and the inbox consumes it; the mega pack's close shows its
    # last chance, "no" goes back, and "yes" lets it go, dismissed for good. The next start
    # offers neither again.
    start_game_server "$(dirname "$0")/testdata/remote_offers_server_state.json"
    run_game --data "$data" "${game_server[@]}" --start-time 2027-01-01T00:00:00Z --analytics \
        --script "$(dirname "$0")/testdata/remote_offers.json"
    expect_in_order "Screen: RemoteOfferScreen opens." \
        'Remote offer: island_builder_pack shows "SPECIAL PACK" (23 hours 59 minutes): x200 Wood (grid 1), x100 Stone (grid 1), x500 Money (grid 1) for $4.99, 50% off.' \
        "Analytics: iap_offer_old iap_offer_pressed" \
        "Remote offer: island_builder_pack is bought and gives Wood:200, Stone:100, Money:500 with IAPRemoteOffer." \
        "Screen: RemoteOfferScreen closes." "Analytics: iap_offer_old iap_offer_taken" \
        'Remote offer: island_mega_pack shows "MEGA PACK" (ONE-TIME OFFER): x300 Wood (grid 2), x200 Stone (grid 2), x1000 Money (grid 2), x5 Ticket (grid 1), x20 Gold (grid 1) for $19.99.' \
        'Remote offer: island_mega_pack shows "MEGA PACK" (last chance): ' \
        'Remote offer: island_mega_pack shows "MEGA PACK" (ONE-TIME OFFER): ' \
        'Remote offer: island_mega_pack shows "MEGA PACK" (last chance): ' \
        "Screen: RemoteOfferScreen closes." "Script: 2 screens opened, every one closed."
    expect_log '"offerId":"offer_builder_pack","iapId":"offer_builder_pack","location":"Level","source":"remote_offer"'
    grep -qF "Stored Offers/userdata of " "$scratch/game-server.log" \
        || fail "the player's snapshot for the offers was not uploaded"
    # The purchase is journalled with what it gave and asks the inbox for a sync 3 s on.
    expect_in_order "Purchases journal: offer_builder_pack bought 1 time(s) (offer), granting Wood 200, Stone 100, Money 500." \
        "Offers inbox: a sync starts."
    expect_no_log "island_mega_pack is bought" "the let-go offer was given"
    expect_no_log "Remote offer: island_quiet_pack shows" "an offer not to open on arrival opened"
    expect_log "Script summary: 'PlayerStorage' holds Wood 200, Stone 100."
    grep -qF '"ConsumedOfferIds":["island_builder_pack"],"DismissedOfferIds":["island_mega_pack"]' \
        "$data/offers-service.json" || fail "the inbox did not keep the bought and the let-go offer"
    python3 - "$(dirname "$0")/testdata/remote_offers.json" "$scratch/walk.json" <<'SPLIT'
import json, sys
script = json.load(open(sys.argv[1]))
script["goals"] = script["goals"][:1] + [{"goal": "wait", "note": "for any offer", "seconds": 2}]
json.dump(script, open(sys.argv[2], "w"))
SPLIT
    run_game --data "$data" "${game_server[@]}" --script "$scratch/walk.json"
    expect_log "Offers inbox: offer island_mega_pack (OneTime): Unchanged."
    expect_no_log "Screen: RemoteOfferScreen opens." "a bought or let-go offer came back"
    ;;
GameRunner.TheVipChestOpensOnceAPeriodAndTheNextDaysRewardsAreAnnounced)
    # A new save's VIP chest is ready. Opened at midnight, it gives its money and wood, shows them
    # on the chest loot screen, which grants nothing again, and counts down to 18:00 the same day;
    # a second press only shows the wait message. The save keeps the ready time. A new game's
    # first daily rewards come without their popups.
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z --seed 1 --analytics \
        --script "$(dirname "$0")/testdata/vip_chest.json"
    expect_in_order "VIP chest: vip_chest is ready." \
        "Script: goal 2 (press: open the ready chest) begins" \
        "analytics: vip_chest_taken 0 0 0 0 Level_001_Level_Harvest_Wood | | |" \
        "; ready again at 2027-01-01T18:00:00.0000000Z." \
        'Alert: "Please wait" shows.'
    grep -qE "^VIP chest: vip_chest opens in 17:59:[0-9]{2}\.$" "$log" || fail "no countdown to 18:00"
    grep -qE "^VIP chest: vip_chest gives [0-9]+ Money, [0-9]+ Wood;" "$log" || fail "the chest gave no money and wood"
    expect_in_order "VIP chest: vip_chest gives 250 Money, 70 Wood;" \
        "Chest loot: the chest 'vip_chest' under \"Your reward\" brings Money 250, Wood 70." \
        "Chest loot: the chest waits for its open button." \
        "Chest loot: the cards fly to their counters and the chest hides." \
        'Alert: "Please wait" shows.'
    for grant in "Money +250" "Wood +70"; do
        (($(grep -c "^Chest loot: $grant in the player's storage (vip_chest)\.$" "$log") == 1)) \
            || fail "the chest's $grant was not granted exactly once"
    done
    [[ $(grep -c "^analytics: vip_chest_taken" "$log") == 1 ]] || fail "the chest opened more than once"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    python3 - "$log" <<'CHECK' || fail "the save does not hold the chest's ready time"
import json, sys
save = json.load(open(sys.argv[1]))
assert save["_vipChestReadyTimes"] == {"vip_chest": 1798826400}, save["_vipChestReadyTimes"]
CHECK
    # The next day the daily tickets and the mine's daily set are announced, each granted once its
    # popup is taken (the mine's, on top, first), and the chest, ready since 18:00, opens again
    # until 18:00 that day.
    run_game --data "$data" --start-time 2027-01-02T01:00:00Z --seed 1 --analytics \
        --script "$(dirname "$0")/testdata/vip_daily_reward.json"
    expect_in_order "Reward popup: VipDailyRewardScreen shows x30." \
        "Reward popup: MinerVipDailyRewardScreen shows x" \
        "Script: goal 1 (press: take the mine's daily set, on top) begins" \
        "Screen: MinerVipDailyRewardScreen closes." \
        "Script: goal 3 (press: take the daily tickets beneath it) begins" \
        "Screen: VipDailyRewardScreen closes." \
        "; ready again at 2027-01-02T18:00:00.0000000Z."
    expect_log "analytics: Ticket_income 30 30 0 0 VipDailyReward"
    expect_log " MinerVipDailyReward | |"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    python3 - "$log" <<'CHECK' || fail "the save does not hold the day's tickets and stamp"
import json, sys
save = json.load(open(sys.argv[1]))
assert save["_currencies"][1] == 60, save["_currencies"]
assert save["dtts"] >= 1798851600, save["dtts"]
CHECK
    ;;
GameRunner.TheLaddersTraderOpensTheLadderFromHisButton)
    # The ladder's trader on the north-east shore stays away until the wood harvest starts the
    # ladder; then he stands there, and his button, with the ladder's widget titles, opens the
    # ladder with his own source. Walking in does not open it by itself; closing it claims nothing.
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z --seed 1 \
        --script "$(dirname "$0")/testdata/free_paid_offer_trader.json"
    expect_in_order "Script: goal 3 (complete) reached" \
        "World button: FreePaidCharacterButton over ButtonAnchor shows." \
        "Script: goal 5 (press: the trader's button) begins" \
        "Screen: FreePaidOfferScreen opens." \
        '"source":"Character_FreePaidTrigger"' \
        "World button: FreePaidCharacterButton over ButtonAnchor goes." \
        "Screen: FreePaidOfferScreen closes."
    expect_log '"auto_open":0,"offer_id":"free_paid_offer"'
    expect_no_log "claimed:" "closing the trader's ladder claimed a card"
    ;;
GameRunner.TheSummerCupsTraderOpensTheCupsOwnLadderWhenTheHeroWalksUp)
    # While the summer cup runs, the regular ladder and its trader stay away from the first island:
    # the cup's own ladder runs there instead, once the wood harvest completes. Its trader then
    # stands on the north-east shore with his button, and walking up to him opens the cup's
    # ladder with his own source; the free first card is claimed.
    start_time_server
    echo 1814529600 >"$scratch/time"
    run_game --data "$data" --start-time 2027-07-02T12:00:00Z --seed 1 "${time_server[@]}" --analytics \
        --script "$(dirname "$0")/testdata/summer_cup_free_paid_trader.json"
    expect_log "live event summer_cup: current, ends 2027-07-15T00:00:00Z"
    # The cup's ladder runs for what is left of the cup, and the HUD's widget shows it.
    expect_in_order "Script: goal 9 (complete) begins" \
        "Free-paid offer: the HUD widget shows 'summer_cup_free_paid_offer' with its badge on and no timer (12d 11h left)." \
        "HUD: FreePaidButton shows."
    expect_in_order "Script: goal 9 (complete) reached" \
        "World button: FreePaidCharacterButton over SummerCupButtonAnchor shows." \
        "Screen: FreePaidOfferScreen opens." \
        '"source":"Character_SummerCupFreePaidTrigger"' \
        "Free-paid offer: card 0 of 'summer_cup_free_paid_offer' claimed: 2 Ticket, 150 Money." \
        "Screen: FreePaidOfferScreen closes."
    expect_no_log "World button: FreePaidCharacterButton over ButtonAnchor shows." \
        "the regular ladder's trader came out during the cup"
    ;;
GameRunner.TheFreePaidLadderOpensByItselfAndItsCardsAreClaimed)
    # The ladder starts as the first island's wood harvest completes and its HUD widget shows; the
    # ladder skips its first chance to open by itself, so it opens on a later visit, hours on,
    # with its first three cards. The free first card gives its tickets and money, the store
    # stand-in answers the second card's purchase paid and its gold is given; each claim slides
    # the window on by one card. The save keeps the session's progress.
    python3 - "$(dirname "$0")/testdata/free_paid_offer.json" "$scratch/harvest.json" <<'SPLIT'
import json, sys
script = json.load(open(sys.argv[1]))
script["goals"] = [goal for goal in script["goals"] if goal.get("mission") == "Level_Harvest_Wood"]
json.dump(script, open(sys.argv[2], "w"))
SPLIT
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z --seed 1 --script "$scratch/harvest.json"
    # Two days to go: the widget's timer waits for the last day; its badge tells of the free card.
    expect_in_order "Free-paid offer: the HUD widget shows 'free_paid_offer' with its badge on and no timer (2d 0h left)." \
        "HUD: FreePaidButton shows."
    expect_no_log "Screen: FreePaidOfferScreen opens." "the ladder opened at its first chance"
    run_game --data "$data" --away 5h --seed 1 --script "$(dirname "$0")/testdata/free_paid_offer.json"
    expect_log 'Analytics: freepaid_offer_screen_open {"time":'
    expect_log '"source":"auto_open_timer","offer_id_num":1}'
    expect_log "Free-paid offer: the window shows card 0 (open, free: 3 Ticket, 100 Money), card 1 (locked, fpoffer1 \$1.99: 20 Gold), card 2 (locked, free: 50 Wood, 1 island_chest)."
    expect_log "Free-paid offer: card 0 of 'free_paid_offer' claimed: 3 Ticket, 100 Money."
    # Each claim shows what it gave on the prize screen, its cards bouncing in; a tap then closes it.
    expect_in_order "Free-paid offer: card 0 of 'free_paid_offer' claimed: 3 Ticket, 100 Money." \
        "Screen: FreePaidOfferPrizeScreen opens." \
        "Free-paid offer: the prize screen shows Ticket 3, Money 100; a tap closes it." \
        "Screen: FreePaidOfferPrizeScreen closes." \
        "Free-paid offer: card 1 of 'free_paid_offer' claimed: 20 Gold." \
        "Screen: FreePaidOfferPrizeScreen opens." \
        "Free-paid offer: the prize screen shows Gold 20; a tap closes it." \
        "Screen: FreePaidOfferPrizeScreen closes."
    expect_log "Free-paid offer: the window shows card 1 (open, fpoffer1 \$1.99: 20 Gold), card 2 (locked, free: 50 Wood, 1 island_chest), card 3 (locked, fpoffer2 \$4.99: 50 Gold)."
    expect_log "Analytics: iap_offer_old iap_offer_pressed"
    expect_log "Free-paid offer: card 1 of 'free_paid_offer' claimed: 20 Gold."
    expect_log "Analytics: iap_offer_old iap_offer_taken"
    expect_log "Free-paid offer: the window shows card 2 (open, free: 50 Wood, 1 island_chest), card 3 (locked, fpoffer2 \$4.99: 50 Gold), card 4 (locked, free: 500 Money)."
    expect_log "Screen: FreePaidOfferScreen closes."
    expect_log "Script: goal 11 (closed) reached"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    python3 - "$log" <<'CHECK' || fail "the save does not hold the ladder's progress and its grants"
import json, sys
save = json.load(open(sys.argv[1]))
session = save["_freePaidOfferSessionData"]
assert session["_lastEntryPurchased"] == 1 and session["_firstCardIdx"] == 2, session
assert session["_isWasShown"] and session["_isActive"] and not session["_isCompleted"], session
# The paid card's purchase counts; the free card is no purchase.
assert save["_successfulIAPs"] == {"fpoffer1": 1}, save["_successfulIAPs"]
CHECK
    # The next visit claims the third card and buys the fourth as the game dies: the store keeps
    # the paid order and never answers, so nothing is given and the screen stays held. The start
    # after that gives the order's record once and the session moves on to the fourth card.
    status=0
    # On the runner's clock, as run_game gives it: at the machine's own time, a run late in its
    # day could carry the next start into a new day, whose daily rewards open their screens.
    "$game" --data "$data" --script "$(dirname "$0")/testdata/free_paid_offer_unfinished.json" \
        --away 0s --ntp-server off >"$log" 2>&1 || status=$?
    ((status == 1)) || fail "the run that died during the purchase exited with $status"
    expect_log "Free-paid offer: card 2 of 'free_paid_offer' claimed: "
    expect_log "Free-paid offer: the window shows card 2 (claimed, free: 50 Wood, 1 island_chest), card 3 (open, fpoffer2 \$4.99: 50 Gold), card 4 (locked, free: 500 Money)."
    expect_no_log "Free-paid offer: card 3 of 'free_paid_offer' claimed" "an unanswered purchase was given"
    grep -q '"ProductId":"fpoffer2"' "$data/iap-orders.json" || fail "the store forgot the paid order"
    for run in recovery again; do
        run_game --data "$data" --script "$scratch/harvest.json"
        if [[ $run == recovery ]]; then
            expect_log "Store: the order order-2 of 'fpoffer2' was given with IAPStoreUncompleteTransaction."
        else
            expect_no_log "IAPStoreUncompleteTransaction" "the recovered order was given twice"
        fi
    done
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    python3 - "$log" <<'CHECK' || fail "the recovered order did not move the session on"
import json, sys
save = json.load(open(sys.argv[1]))
session = save["_freePaidOfferSessionData"]
assert session["_lastEntryPurchased"] == 3 and session["_firstCardIdx"] == 2, session
# The recovered order counts once, in the purchase counts and in the journal alike.
assert save["_successfulIAPs"] == {"fpoffer1": 1, "fpoffer2": 1}, save["_successfulIAPs"]
assert save["_purchasesJournal"]["Products"]["fpoffer2"]["Count"] == 1, save["_purchasesJournal"]
CHECK
    # On the ladder's last day the widget counts down in hours and minutes, its badge lit for the
    # free fifth card; the ladder opens by itself over it and is closed.
    run_game --data "$data" --away 20h --script "$(dirname "$0")/testdata/free_paid_offer_last_day.json"
    grep -Eq "^Free-paid offer: the HUD widget shows 'free_paid_offer' with its badge on and its timer \([0-9]{2}:[0-9]{2} left\)\.$" "$log" ||
        fail "the widget did not count the last day down in hours and minutes"
    expect_log "Script: 1 screens opened, every one closed."
    ;;
GameRunner.ThePetAndTheToolStandOfferThemselves)
    # The dragon stands at its spawn point; the hero walks up, which opens its pet screen, and
    # away, which closes it. Nothing is pressed, so the hero never rides. The golden axe stand's pedestal shows; stepping onto it opens its popup with the
    # boost's minutes, stepping off closes it; without an ad or a ticket nothing is granted.
    run_game --data "$data" --script "$(dirname "$0")/testdata/pets.json"
    expect_log "Pets: Dragon/1 stands at its point (-7.0, -22.0)."
    expect_log "Pets: the hero walks up to Dragon/1; its pet screen is asked for."
    expect_log "Pets: the hero walks away from Dragon/1; the pet screens are asked to close."
    expect_log "Pet screen: PetVipScreen closes."
    expect_no_log "Pets: the hero rides" "the hero rode a pet no screen gave it"
    expect_log "Offers: a golden Axe stand at (-4.0, -28.0), its pedestal shown."
    opened=$(grep -n "^Offers: the golden Axe stand's popup opens: a boost of 1 minutes for an ad or a ticket\.$" "$log" | cut -d: -f1 || true)
    closed=$(grep -n "^Offers: the golden Axe stand's popup closes\.$" "$log" | cut -d: -f1 || true)
    off=$(grep -n "^Script: goal 6 (walk: off the stand) begins" "$log" | cut -d: -f1 || true)
    [[ -n $opened && -n $closed && -n $off ]] || fail "the stand's popup did not open and close"
    ((opened < off && off < closed)) || fail "the popup closed before the hero stepped off (lines $opened, $off, $closed)"
    expect_no_log "stand's pedestal is hidden" "a boost ran without an ad or a ticket"
    # The pet stall stands the first two pets of its list; walking in asks for its screen, which
    # would list every pet with the locked ones marked.
    expect_log "Pets: Level_PetStall shows Pig and Unicorn."
    expect_log "Pets: the hero walks into Level_PetStall; its screen is asked for with Pig, Unicorn, Dragon, Lion, Griffin, XmasSleigh (Locked)."
    expect_log "Pets: the hero leaves Level_PetStall; its screen is asked to close."
    ;;
GameRunner.ThePetScreensGiveAndTakeOffThePets)
    # A new save's first pet is free: at the dragon's spawn point its screen shows the get button
    # (and its scene's take-off button, which only takes off a pet the hero rides);
    # the press takes the dragon, which the hero rides and the save records, without using up the
    # free pet. The stall lists its pets in order with the arrows (five selectable) and take-off;
    # the arrows wrap both ways, from the pig back to the griffin and on to the pig again, and the
    # next selects the unicorn; a press on the locked sleigh's card shows its message and keeps
    # the unicorn; dragging the model speeds the premium sparkles twenty times until the finger
    # lifts; the unicorn's free take records the free pet; the next visit asks a ticket for the pig,
    # and the last takes the pet off.
    run_game --data "$data" --script "$(dirname "$0")/testdata/pet_screens.json"
    expect_log "Pet screen: PetVipScreen shows Dragon/1 (free), titled \"pet_vip_screen_title_key\", with the get button, with take-off."
    expect_log "Pet screen: PetVipScreen closes."
    expect_log "Analytics: pet Dragon"
    expect_log "Pets: the hero rides Dragon/1."
    freed=$(grep -n "_freePetWasGotten is true" "$log" | cut -d: -f1 || true)
    stall=$(grep -n "^Script: goal 6 (walk: into the pet stall) begins" "$log" | cut -d: -f1 || true)
    [[ -n $freed && -n $stall ]] && ((stall < freed)) || fail "the spawn point used up the free pet"
    expect_log "Pet screen: PetStallScreen shows Pig, Unicorn, Dragon, Lion, Griffin, XmasSleigh (Locked); free, with arrows, with take-off."
    expect_in_order "Pet screen: PetStallScreen selects Pig, \"pet_vip_screen_description_text\", with the get button." \
        "Script: goal 7 (press: step back past the first pet, to the last) begins" \
        "Pet screen: PetStallScreen selects Griffin, \"pet_vip_screen_description_text\", with the get button." \
        "Pet screen: PetStallScreen selects Pig, \"pet_vip_screen_description_text\", with the get button." \
        "Pet screen: PetStallScreen selects Unicorn, \"pet_vip_screen_description_text\", with the get button." \
        "Pet screen: PetStallScreen's XmasSleigh card shows its locked message." \
        "Pet screen: PetStallScreen's premium sparkles emit 200 a second." \
        "Pet screen: PetStallScreen's premium sparkles emit 10 a second." \
        "Pets: the save's _freePetWasGotten is true."
    expect_no_log "PetStallScreen selects XmasSleigh" "the locked sleigh's card took the selection"
    expect_log "Analytics: pet Unicorn"
    expect_log "Pets: the hero rides Unicorn/0."
    expect_log "Pet screen: PetStallScreen shows Pig, Unicorn, Dragon, Lion, Griffin, XmasSleigh (Locked); not free, with arrows, with take-off."
    expect_log "Pet screen: PetStallScreen selects Pig, \"pet_vip_screen_description_text\", with the ticket button."
    expect_log "Pets: the hero rides Pig/0."
    expect_log "Pets: the hero gets off Pig/0."
    tail_pet=$(grep "_playerCharacterPet is" "$log" | tail -1)
    [[ $tail_pet == "Pets: the save's _playerCharacterPet is None." ]] || fail "the pet was not taken off: $tail_pet"
    "$save_dump" "$data/gamesave.json" >"$scratch/save" || fail "save-dump failed"
    python3 - "$scratch/save" <<'CHECK' || fail "the save did not keep the pet records"
import json, sys
save = json.load(open(sys.argv[1]))
assert save["_freePetWasGotten"] and save["_firstPetWasGotten"], save
assert save["_playerCharacterPet"] == -1, save["_playerCharacterPet"]
CHECK
    ;;
GameRunner.TheSpringEventLocksTheSleighAtThePetStall)
    # On the server's 1 March the spring event runs, which gives the sleigh: the stall shows its
    # card locked behind the event, right after the first pet; its press selects it with the
    # event's text and the go-to-event button in place of the get button, and that button closes
    # the stall and opens the event's screen on the sleigh.
    start_time_server
    echo 1803902400 >"$scratch/time"
    run_game --data "$data" --start-time 2027-03-01T12:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/pet_stall_event.json"
    expect_log "live event spring_drops: current, ends 2027-03-15T00:00:00Z"
    expect_log "Pet screen: PetStallScreen shows Pig, XmasSleigh (EventLocked), Unicorn, Dragon, Lion, Griffin; free, with arrows."
    expect_in_order "Script: goal 6 (press: the sleigh's card, locked behind the running event) begins" \
        "Pet screen: PetStallScreen selects XmasSleigh, \"pass_event_to_get_pet_text\", with the go-to-event button." \
        "Script: goal 7 (press: to the event that gives it) begins" \
        "Screen: PetStallScreen closes." \
        "Screen: GameEventScreenFull opens." \
        "live event screen GameEventScreenFull: on Products, page Products"
    ;;
GameRunner.TheSpringEventsSleighWaitsBesideThePetsAndLeadsToTheEvent)
    # While the spring event, which gives the sleigh, runs, the sleigh's locker beside the pets
    # shows its placeholder; standing in it opens the locked pet's screen under the sleigh's
    # title with the event button, which closes it and opens the event's screen.
    start_time_server
    echo 1803902400 >"$scratch/time"
    run_game --data "$data" --start-time 2027-03-01T12:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/pet_event_locker.json"
    expect_in_order "Script: goal 5 (walk: up to the locked sleigh) begins" \
        'Pet screen: PetEventLockedScreen shows XmasSleigh, titled "xmassleigh_key", with the event button, the default header.' \
        "Script: goal 7 (press: to the event that gives it) begins" \
        "Screen: PetEventLockedScreen closes." \
        "Screen: GameEventScreenFull opens."
    [[ $(grep -c "PetEventLockedScreen shows" "$log") == 1 ]] || fail "the locker opened a second screen"
    ;;
GameRunner.ThePetsPointTakesTheRiddenPetOff)
    # A new save's stall gives its first pet free; the pig's take uses up the first pet, so the
    # dragon's point then offers the dragon for a ticket. Its screen knows the hero rides a pet:
    # it is titled for a rider and shows the take-off button, whose press gets the hero off the
    # pig and leaves the dragon at its point.
    run_game --data "$data" --script "$(dirname "$0")/testdata/pet_take_off.json"
    expect_in_order "Pet screen: PetStallScreen shows Pig, Unicorn, Dragon, Lion, Griffin, XmasSleigh (Locked); free, with arrows." \
        "Pets: the save's _freePetWasGotten is true." "Pets: the hero rides Pig/0." \
        "Pets: the hero walks up to Dragon/1; its pet screen is asked for." \
        "Pet screen: PetVipScreen shows Dragon/1 (not free), titled \"has_pet_screen_title_key\", with the ticket button, with take-off." \
        "Script: goal 7 (press: take the pig off) reached" "Pet screen: PetVipScreen closes." \
        "Pets: the save's _playerCharacterPet is None." "Pets: the hero gets off Pig/0."
    expect_no_log "Pets: the hero rides Dragon/1." "the take-off gave the hero the dragon"
    "$save_dump" "$data/gamesave.json" >"$scratch/save" || fail "save-dump failed"
    python3 - "$scratch/save" <<'CHECK' || fail "the save did not keep the pet records"
import json, sys
save = json.load(open(sys.argv[1]))
assert save["_freePetWasGotten"] and save["_firstPetWasGotten"], save
assert save["_playerCharacterPet"] == -1, save["_playerCharacterPet"]
CHECK
    ;;
GameRunner.TheStallGivesAPetForAVideoWithoutATicket)
    # The console takes the new save's thirty tickets. The stall's first pet is free; after it
    # the stall asks a video, the player holding no ticket: the unicorn's video plays on the
    # local ads stand-in, the watched video takes the unicorn, which the hero rides, and the next
    # visit's take-off button gets the hero off it.
    run_game --data "$data" --build-configuration Development \
        --script "$(dirname "$0")/testdata/pet_video.json"
    grep -qE '^Header: level 1, 0 / 40; Money [0-9]+\.$' "$log" || fail "the header still counts tickets"
    expect_in_order 'Console: "Tickets": [Remove] is pressed.' "Pets: the hero rides Pig/0." \
        "Pet screen: PetStallScreen shows Pig, Unicorn, Dragon, Lion, Griffin, XmasSleigh (Locked); not free, with arrows, with take-off." \
        "Pet screen: PetStallScreen selects Unicorn, \"pet_vip_screen_description_text\", with the video button." \
        "Ads: ad_rewarded_get_pet AdsImpressionResult: ResultCode = Ok, IsWatched = True" \
        "Pet screen: PetStallScreen closes." "Analytics: pet Unicorn" "Pets: the hero rides Unicorn/0." \
        "Script: goal 17 (press: take the unicorn off) reached" "Pets: the hero gets off Unicorn/0."
    expect_no_log "Analytics: Ticket_outcome GetPet" "the video's take spent a ticket"
    ;;
GameRunner.AChangeReachesTheFileThroughTheQuitPath)
    run_game --data "$data"
    run_game --data "$data" --player-name "Ann Other"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"PlayerName": "Ann Other"'
    "$save_dump" "$data/gamesave.bak.json" >"$log" || fail "save-dump of the backup failed"
    expect_log '"PlayerName": ""'
    ;;
GameRunner.TheFirstSceneComposesTheHostInItsOrder)
    # The bootstrap of "Main" composes the host; its actions run layer by layer (the developer
    # console's log cache in Core, right after the settings; the publisher SDK's module, which
    # waits for the SDK, and the vibrations beside it, before the framework's services), the
    # remote configuration right after the framework's configure action and before the later
    # services in their rows' order (the ads service, the app review, the offers inbox, the mail
    # inbox, the user tiers, payer prediction, the version lock, the content service, then the
    # offer wall; the support service runs first in its layer), the framework's fallbacks in
    # reverse, its post-run action last in its layer, and the game manager's launch last.
    run_game --data "$data"
    grep -o '== Execute action [A-Za-z.]*' "$log" | sed 's/== Execute action //' >"$scratch/order"
    printf '%s\n' Game.SettingsModule.Configure Halden.DevConsole.DevConsoleModule.CreateRecordsCache \
        Halden.Storage.StorageServiceModule.Run \
        Loomwork.QuillKit.QuillKitModule.Configure \
        Loomwork.LoomVibrations.LoomVibrationsModule.Configure \
        Loomwork.QuillKit.QuillKitModule.RunAsync Loomwork.LoomVibrations.LoomVibrationsModule.Run \
        Loomwork.LoomworkModule.Configure Loomwork.RemoteConfigExtensions.ApplyRemoteConfig \
        Loomwork.DateTimeServiceModule.Configure \
        Loomwork.Localization.LocalizationServiceModule.Configure \
        Loomwork.HapticServiceModule.Configure Loomwork.AdsServiceModule.Configure \
        Loomwork.AppReviewServiceModule.Configure \
        Loomwork.Offers.OffersServiceModule.Configure \
        Loomwork.Mail.MailServiceModule.Configure \
        Loomwork.UserSegregation.UserSegregationServiceModule.Configure \
        Loomwork.PayerPrediction.PayerPredictionServiceModule.Configure \
        Loomwork.GameLockServiceModule.Configure \
        Loomwork.Addressable.AddressableServiceModule.Configure \
        Loomwork.Tapjoy.TapjoyServiceModule.Configure \
        Halden.DevConsole.DevConsoleModule.ConfigureConsole \
        Loomwork.AppReviewServiceModule.Configure \
        Loomwork.Localization.LocalizationServiceModule.Configure \
        Loomwork.HapticServiceModule.Configure Loomwork.AdsServiceModule.ConfigureFallback \
        Loomwork.AudioServiceModule.ConfigureFallback \
        Loomwork.AlertsServiceModule.ConfigureFallback \
        Loomwork.UserInputServiceModule.Configure Loomwork.SupportModule.Run \
        Loomwork.LoomworkModule.PreRun \
        Game.Bootstrap.ShowSupportButton Loomwork.TargetFrameRateExtensions.SetTargetFrameRate \
        Loomwork.DateTimeServiceModule.Run \
        Loomwork.Localization.LocalizationServiceModule.Run \
        Loomwork.LocalNotifications.LocalNotificationsModule.RunAsync \
        Loomwork.HapticServiceModule.Run Loomwork.AdsServiceModule.Run Loomwork.AppReviewServiceModule.Run \
        Loomwork.Offers.OffersServiceModule.Run \
        Loomwork.Mail.MailServiceModule.Run \
        Loomwork.UserSegregation.UserSegregationServiceModule.Run \
        Loomwork.PayerPrediction.PayerPredictionServiceModule.Run \
        Loomwork.GameLockServiceModule.Run \
        Loomwork.Addressable.AddressableServiceModule.RunAsync \
        Loomwork.Tapjoy.TapjoyServiceModule.Run Halden.DevConsole.DevConsoleModule.RunConsole \
        Loomwork.AppReviewServiceModule.Run \
        Loomwork.Localization.LocalizationServiceModule.Run Loomwork.HapticServiceModule.Run \
        Loomwork.UserInputServiceModule.Run Loomwork.LoomworkModule.PostRun \
        Game.Bootstrap.OnAppInitializeAsync >"$scratch/expected"
    diff "$scratch/expected" "$scratch/order" >&2 || fail "the start-up order differs"
    expect_log "Bootstrap: composing the application host."
    expect_log "GameManager Begin Init."
    expect_log " - Init TimeManager"
    expect_log " - Invoke DeferredSceneBehaviour events."
    expect_log "GameManager Init Completed."
    expect_log "Scenes: Main, Level."
    ;;
GameRunner.TheHudsOfferWallPaysItsCoinsAsMoney)
    # Without the vendor's service the offer wall never connects, and the HUD has no wall button.
    # With it the wall connects with the build's key and reads its first balance (0 coins, not
    # reported to analytics), and the HUD's offer-wall button shows: walls are on for players
    # who never paid. The player taps it; the SDK's stand-in pays 25 coins as the wall closes,
    # the balance refresh finds them, the game spends them on the vendor's side and only then
    # pays them as 25 money through the reward popup, whose get button drops them at the hero.
    run_game --data "$scratch/offline"
    expect_no_log "Offer wall: ready" "the wall connected without its service"
    expect_no_log "HUD: OfferWallsButton shows." "the wall's button showed without its service"
    run_game --data "$data" --offer-wall --analytics \
        --script "$(dirname "$0")/testdata/offerwall.json"
    expect_in_order "Offer wall: ready" "Offer wall: Coins 0" "HUD: OfferWallsButton shows." \
        "analytics: ofw_opened 0 0 0 0 Offerwall_MainMenuButton | | |" \
        "Offer wall: Offerwall_MainMenuButton opens" \
        "analytics: ofw_closed 0 0 0 0 Offerwall_MainMenuButton | | |" \
        "Offer wall: Offerwall_MainMenuButton closes: Ok" \
        "analytics: balance_changed 25 25 0 0 | | |" "Offer wall: Coins 25 (+25)" \
        "analytics: balance_changed 0 -25 0 0 | | |" "Offer wall: Coins 0 (-25)" \
        "Screen: OfferWallRewardScreen opens." "Reward popup: OfferWallRewardScreen shows x25." \
        "Screen: OfferWallRewardScreen closes." \
        "Handle_OfferWallsRewards -> resourceType :Money  amount : 25"
    money=$(grep -o "^Header: level 1, 0 / 40; Money [0-9]*" "$log" | grep -o "[0-9]*$" || true)
    (($(tail -1 <<<"$money") == $(head -1 <<<"$money") + 25)) || fail "the header's money: $money"
    (($(grep -c "^analytics: balance_changed" "$log") == 2)) || fail "not two balance changes"
    (($(grep -c "^Screen: OfferWallRewardScreen opens" "$log") == 1)) || fail "not one payment"
    expect_no_log "analytics: ofw_error" "the wall failed"
    expect_no_log "TapjoyComponent not found" "the main scene has no offer-wall component"
    ;;
GameRunner.TheStoresOfferWallButtonOpensTheShopsWall)
    # The store, opened by the revival short of Gold, holds the offer wall's button of the shop
    # placement while the wall's service is on: its press opens the shop's wall, whose stand-in
    # pays 25 coins as it closes; once the store is closed the coins are spent on the vendor's
    # side and paid as 25 Money through the reward popup.
    run_game --data "$data" --seed 7 --offer-wall \
        --script "$(dirname "$0")/testdata/store_offerwall.json"
    expect_in_order "Offer wall: ready" "Hero: the hero dies." "Screen: StoreScreen opens." \
        "Store: opened from Revive at Bank (coins);" \
        "Offer wall: Offerwall_ShopButton opens" "Offer wall: Offerwall_ShopButton closes: Ok" \
        "Screen: StoreScreen closes." "Store: closed." "Offer wall: Coins 25 (+25)" \
        "Offer wall: Coins 0 (-25)" "Screen: OfferWallRewardScreen opens." \
        "Reward popup: OfferWallRewardScreen shows x25." "Screen: OfferWallRewardScreen closes." \
        "Header: level 1, 0 / 40; Money 146, Ticket 30."
    expect_no_log "Offer wall: Offerwall_MainMenuButton" "the store's button opened the HUD's wall"
    ;;
GameRunner.TheOfferWallIsOnlyForPlayersWhoNeverPaid)
    # The offer walls are on for players who never paid: the publisher's live server tells the
    # wall's manager what the player has spent. A player who spent 12.50 dollars walks onto the
    # island with the wall connected, and the HUD has no offer-wall button; one whose answer is
    # 0 dollars sees it. Either way the wall's first balance (0 coins) pays nothing.
    play=(--offer-wall --script "$(dirname "$0")/testdata/offerwall_payer.json")
    run_game --data "$scratch/payer" --payer-spends 12.5 "${play[@]}"
    expect_in_order "OfferWallsManager -> UpdateInfo()" "Offer wall: ready" \
        'OfferWallsManager -> Request Live Server Response: {"data":{"spends":12.5},"result":true}' \
        "Offer wall: Coins 0" "Script: goal 2 (wait: the HUD settles; the offer wall is connected) reached"
    expect_no_log "HUD: OfferWallsButton shows." "a paying player was offered the wall"
    run_game --data "$scratch/non-payer" --payer-spends 0 "${play[@]}"
    expect_in_order 'OfferWallsManager -> Request Live Server Response: {"data":{"spends":0.0},"result":true}' \
        "Offer wall: Coins 0" "HUD: OfferWallsButton shows." \
        "Script: goal 2 (wait: the HUD settles; the offer wall is connected) reached"
    expect_no_log "Handle_OfferWallsRewards" "the first balance paid"
    expect_no_log "Screen: OfferWallRewardScreen opens." "the first balance paid"
    ;;
GameRunner.TheConsolesOfferWallToolsMoveTheBalanceButPayOnlyWhatTheVendorTakes)
    # In a development build the console's offer-wall window has the wall's developer tools: with
    # them on, "Earn" puts 30 coins over what the vendor holds, and the wall reads its balance a
    # second later: 30 coins (+30). The game asks the vendor to take them back before it pays;
    # the vendor holds none ("Balance too low"), so nothing is paid. "Spend" takes the 30 away
    # again: 0 coins (-30) pays nothing either. With the simulated wall switched on, the HUD's
    # button opens the console's own wall, whose offer of 100 coins adds to the tools' coins: read
    # once the wall has closed (+100), they are not the vendor's either, and nothing is paid.
    run_game --data "$data" --build-configuration Development --offer-wall --analytics \
        --script "$(dirname "$0")/testdata/dev_console_offerwall.json"
    expect_in_order "Offer wall: Coins 0" "HUD: OfferWallsButton shows." \
        'Console: "Dev options" reads on.' 'Console: "Tapjoy Service" reads field "30".' \
        'Console: "Tapjoy Service": [Earn] is pressed.' \
        "analytics: balance_changed 30 30 0 0 | | |" "Offer wall: Coins 30 (+30)" \
        "Failed to spend managed currency." "Balance too low (ErrorCode = RequestFailed)" \
        'Console: "Tapjoy Service": [Spend] is pressed.' \
        "analytics: balance_changed 0 -30 0 0 | | |" "Offer wall: Coins 0 (-30)" \
        'Console: "Offerwall Simulation" reads on.' "Offer wall: Offerwall_MainMenuButton opens" \
        "Script: goal 17 (press: the simulated wall's offer of 100 coins) begins" \
        "Offer wall: Offerwall_MainMenuButton closes: Ok" "Offer wall: Coins 100 (+100)" \
        "Balance too low (ErrorCode = RequestFailed)" "Script: goal 19 (closed) reached"
    expect_no_log "Screen: OfferWallRewardScreen opens." "coins the vendor never took were paid"
    expect_no_log "Handle_OfferWallsRewards" "coins the vendor never took were paid"
    expect_no_log "analytics: ofw_error" "the simulated wall failed"
    ;;
GameRunner.TwoRunsWithOneSeedWriteTheSameSave)
    # A fixed start time and seed make a run repeat itself: the second new save of the whole
    # first island's script is the first one byte for byte; another seed draws other values (the
    # save's instance id among them).
    start=(--start-time 2027-01-01T00:00:00Z --script "$(dirname "$0")/testdata/first_island.json")
    # The three runs share nothing: they play at once, each in a folder and a log of its own.
    run_pids=()
    for run in first second other; do
        seed=7
        [[ $run != other ]] || seed=8
        (
            log="$scratch/$run.log"
            run_game --data "$scratch/$run" "${start[@]}" --seed "$seed"
            [[ $run != first ]] || expect_log "Script summary: missions completed: $story_missions."
        ) &
        run_pids+=($!)
    done
    all_succeeded "${run_pids[@]}" || exit 1
    cmp "$scratch/first/gamesave.json" "$scratch/second/gamesave.json" || fail "the saves differ"
    ! cmp -s "$scratch/first/gamesave.json" "$scratch/other/gamesave.json" \
        || fail "the seed changed nothing"
    status=0
    "$game" --data "$data" --start-time 2027-01-01T00:00:00 >"$log" 2>&1 || status=$?
    ((status != 0)) || fail "a start time without its zone was taken"
    ;;
GameRunner.TheAnalyticsCatalogueFollowsTheFirstIsland)
    # The hero plays the first island with the SDK's native calls shown: each story mission is a
    # level of the SDK's level tracking (started as it is first shown, with its start state and
    # its first chunk; completed with its chunk), its tutorial step and its island step record
    # (the mission's place in its level's list, from 1); the resources moved are reported by the
    # island session, and nothing fails to be reported.
    run_game --data "$data" --seed 3 --analytics --script "$(dirname "$0")/testdata/first_island.json"
    expect_in_order "Analytics: trackLevelStarted Level_001_Level_Harvest_Wood 1" \
        "Analytics: mission_start_state Level_001_Level_Harvest_Wood" \
        "Analytics: trackChunkStarted Level_001_Level_Harvest_Wood 1" \
        "Analytics: session_start_state Level_Harvest_Wood" \
        "Analytics: trackChunkCompleted" \
        "Analytics: trackLevelCompleted Level_001_Level_Harvest_Wood 1 1" \
        '"currentMissionLevel":"Level","currentMission":"Level_Harvest_Wood","step":1}' \
        "Analytics: trackTutorialStep tutorial_quests Level_Harvest_Wood" \
        "Analytics: trackLevelStarted Level_002_Level_Sell_Wood 2" \
        '"currentMission":"Level_Sell_Wood","step":2}'
    # The native form: the level and its tracking id, the mission's game context.
    expect_log "analytics: trackLevelStarted 1 0 0 | | Level_001_Level_Harvest_Wood |"
    expect_log 'analytics: mission_start_state 1 0 0 0 Level_001_Level_Harvest_Wood | {"level":1,'
    completed=$(grep -c "^Mission: '.*' is completed (" "$log" || true)
    steps=$(grep -c "^Analytics: island_step " "$log" || true)
    levels=$(grep -c "^Analytics: trackLevelCompleted " "$log" || true)
    ((completed > 0 && steps == completed && levels == completed)) ||
        fail "$completed missions completed, $steps island steps and $levels levels reported"
    expect_log 'Analytics: resource_movement {"movement":"income","resource":"Wood","amount":'
    expect_no_log "[Analytics]" "an event failed to be reported"
    ;;
GameRunner.TheScriptedPlayerPlaysTheFirstIsland)
    # The script's player steers the hero with the stick from a new save through the island's ten
    # missions: the north grove's wood, its sale at the island's trade point, the quarry's stone
    # and the building materials; the storehouse's, the bridge's, the plankmill's and the land
    # cell's sites, each the next mission of the list (each site's own experience goes to its
    # mission); the axe's next level, bought on the blacksmith's upgrade screen, which opens as
    # the hero walks in and closes as it leaves; the monument's three stages (the storehouse's and
    # the monument's achievements give the island builder's medal, grade by grade). The plankmill
    # saws and its plank is taken home; the island's market zone opens the market, whose close
    # button closes it. Two runs with one seed write the same save.
    play=(--seed 3 --script "$(dirname "$0")/testdata/first_island.json")
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z "${play[@]}"
    # The trees need the axe and the rocks the pickaxe: their first upgrade levels give both.
    expect_log "Script: the hero works with Axe power 1 and Pickaxe power 1."
    expect_log "Mission: 'Level_Harvest_Wood' (Level_001_Level_Harvest_Wood) starts."
    expect_log "Mission: 'Level_Sell_Wood' is completed (Level_002_Level_Sell_Wood), XP"
    expect_log "Script summary: missions completed: $story_missions."
    for product in $story_products; do
        expect_log "Analytics: build {\"Id\":\"$product\"}"
    done
    expect_log "Mission: 'Level_Build_Plankmill' is completed (Level_007_Level_Build_Plankmill), XP"
    expect_log "Mission: 'Level_Unlock_Cell_1' (Level_008_Level_Unlock_Cell_1) starts."
    [[ -n $(goal_line "hold: take the planks" reached) ]] || fail "the planks were not taken"
    # The blacksmith's screen opens as the hero walks in; its axe row takes the level's price
    # from the bag (the built-in settings: 20 Stone for level 2) and the level applies at once,
    # with no timer (the remote configuration's defaults keep delayed upgrades off); leaving the
    # zone closes the screen.
    opened=$(grep -n "^Screen: UpgradeScreen opens\.$" "$log" | cut -d: -f1 || true)
    walked=$(goal_line "walk: into the blacksmith" reached)
    paid=$(grep -n "^Upgrade: paid 20 Stone\.$" "$log" | cut -d: -f1 || true)
    applied=$(grep -n "^Upgrade: Axe reaches level 2\.$" "$log" | cut -d: -f1 || true)
    closes=$(grep -n "^Screen: UpgradeScreen closes\.$" "$log" | cut -d: -f1 || true)
    left=$(goal_line "walk: out of the blacksmith" reached)
    [[ -n $opened && -n $walked && -n $paid && -n $applied && -n $closes && -n $left ]] \
        || fail "the blacksmith did not sell the axe's level"
    ((opened < walked && walked < paid && paid < applied && applied < closes && closes < left)) \
        || fail "the axe's level was sold out of order (lines $opened, $walked, $paid, $applied, $closes, $left)"
    ! grep -q "^Upgrade: .* waits" "$log" || fail "an upgrade waited for a timer"
    expect_log "Mission: 'Level_Upgrade_Axe' is completed (Level_009_Level_Upgrade_Axe), XP"
    # The monument's stage number shows no stage on a new island, then reads each stage paid,
    # with a bounce.
    monument="Stage view: Level_BigMonument_1"
    expect_in_order "$monument shows no stage." "$monument reads \"Stage 1\", with a bounce." \
        "$monument reads \"Stage 2\", with a bounce." "$monument reads \"Stage 3\", with a bounce." \
        "Mission: 'Level_Raise_Monument' is completed (Level_010_Level_Raise_Monument), XP"
    # The storehouse's achievement gave the first grade of "island_builder"; the monument's gives
    # the second, which takes the first's featured slot: the first is taken off and archived,
    # and the second's grant screen presents it.
    builder='{"medal_id":"island_builder","medal_name":"medal_island_builder'
    expect_in_order "Analytics: medal_get ${builder}_0_name\",\"medal_grade\":0,\"amount\":1}" \
        "Analytics: medal_equip ${builder}_0_name\",\"medal_grade\":0,\"slot\":0}" \
        "Medals: 'island_builder' grade 0 joins the collection (featured in slot 0)." \
        "Analytics: medal_remove ${builder}_0_name\",\"medal_grade\":0,\"slot\":0}" \
        "Analytics: medal_get ${builder}_1_name\",\"medal_grade\":1,\"amount\":1}" \
        "Analytics: medal_equip ${builder}_1_name\",\"medal_grade\":1,\"slot\":0}" \
        "Medals: 'island_builder' grade 1 joins the collection (featured in slot 0)." \
        "Screen: GrantMedalScreen opens." \
        "Medal grant: Your reward: 'Island Builder II', Received on <color=#117be7>01/01/2027</color>, \"Raised the island's monument\"." \
        "Medal grant: the model Medal_IslandBuilder_1 stands on its holder before the rays, tilted 15 degrees forward." \
        "Medal grant: 'Tap to continue' shows; the medal swings." \
        "Screen: GrantMedalScreen closes."
    (($(grep -c "^Analytics: medal_get " "$log") == 2)) || fail "not two medals got"
    for level in 2 3 4 5 6; do
        expect_log "Level: the island level is $level."
    done
    [[ -n $(goal_line "walk: home" reached) ]] || fail "the hero did not walk home"
    # Once the land cell is done, the social popup shows once, and its close button closes it.
    expect_in_order "Mission: 'Level_Unlock_Cell_1' is completed" \
        "Screen: SocialSubscriptionPopup opens." \
        "Social popup: the pages: Facebook with a reward of 5, Discord with a reward of 5." \
        "Script: goal 38 (press: close the social popup) begins" \
        "Screen: SocialSubscriptionPopup closes." \
        "Script: goal 38 (press: close the social popup) reached"
    expect_market_closed_by_its_button 6
    grep -qE "^Script summary: .*WoodenPlank 1; level 6\.$" "$log" || fail "no plank or level 6"
    # The plankmill's intake heap swells by 0.03 a log up to its room of ten, and shrinks as the
    # saw takes two a plank; its output piles a plank a unit, one mesh of the planks' look, and
    # the plank taken home leaves the pile.
    for line in "Settlement: the heap on 'Level_PlankmillInput' stands at 1.00 times its size." \
        "Settlement: the pile on 'Level_PlankmillOutput' shows 0 of 10 pieces, drawn as 'StaticBatch' of 0 parts."; do
        shown=$(grep -n -m1 -F "$line" "$log" | cut -d: -f1)
        [[ -n $shown && $shown -lt $(goal_line "walk: to the north grove" begins) ]] \
            || fail "the plankmill did not show its empty heap and pile at the start: $line"
    done
    expect_in_order "Script: goal 29 (hold: wood for the plankmill) begins" \
        "Settlement: the heap on 'Level_PlankmillInput' stands at 1.03 times its size." \
        "Settlement: the heap on 'Level_PlankmillInput' stands at 1.30 times its size." \
        "Settlement: the pile on 'Level_PlankmillOutput' shows 1 of 10 pieces, drawn as 'StaticBatch' of 1 part ('Mill_Plank')." \
        "Script: goal 30 (hold: the plankmill saws the rest) reached" \
        "Settlement: the heap on 'Level_PlankmillInput' stands at 1.27 times its size." \
        "Settlement: the pile on 'Level_PlankmillOutput' shows 0 of 10 pieces, drawn as 'StaticBatch' of 0 parts." \
        "Script: goal 31 (hold: take the planks) reached" \
        "Settlement: the pile on 'Level_PlankmillOutput' shows 1 of 10 pieces, drawn as 'StaticBatch' of 1 part ('Mill_Plank')." \
        "Settlement: the heap on 'Level_PlankmillInput' stands at 1.21 times its size." \
        "Settlement: the pile on 'Level_PlankmillOutput' shows 5 of 10 pieces, drawn as 'StaticBatch' of 1 part ('Mill_Plank')." \
        "Script summary: 'Level_PlankmillOutput' holds WoodenPlank 5."
    ! grep -qE "^Settlement: the heap on .* stands at (1\.3[1-9]|[2-9]\.)" "$log" \
        || fail "the intake heap swelled past its room"
    # Every storage of the save, with what it holds: the sites keep what they were paid; the
    # exchanger, come once the storehouse stood, gave its 50 sea coins.
    expect_log "Script summary: 'PlayerStorage' holds Wood 1, KtulhuCoin 50, WoodenPlank 1."
    expect_log "Script summary: 'Level_Cell_1_Site' holds Stone 20, Wood 20."
    expect_log "Script summary: 'Level_PlayerStorage_1_Site' holds Stone 10."
    expect_log "Script summary: 'Level_Bridge_1_Site' holds Wood 15."
    expect_log "Script summary: 'Level_Plankmill_1_Site' holds Wood 10."
    expect_log "Script summary: 'Level_PlankmillOutput' holds WoodenPlank 5."
    expect_log "Script summary: XP 508, time played"
    cp -r "$data" "$scratch/played"
    rm -rf "$data"
    # On the played save the HUD's social widget shows with its badge; each press opens the
    # popup (a page's reward given once), and once both are given the widget goes.
    cp -r "$scratch/played" "$scratch/widget"
    run_game --data "$scratch/widget" --start-time 2027-01-01T01:00:00Z --seed 3 \
        --script "$(dirname "$0")/testdata/social_widget.json"
    expect_in_order "Social button: the badge shows." "HUD: SocialSubscriptionButton shows." \
        "Script: goal 3 (press: the social widget) begins" "Screen: SocialSubscriptionPopup opens." \
        "Social popup: the pages: Facebook with a reward of 5, Discord with a reward of 5." \
        'Analytics: social_link_pressed {"name":"FB","source":"popup","level":11}' \
        "Screen: SocialSubscriptionPopup closes." \
        "Script: goal 9 (press: the widget again) begins" "Screen: SocialSubscriptionPopup opens." \
        "Social popup: the pages: Facebook without a reward, Discord with a reward of 5." \
        'Analytics: social_link_pressed {"name":"Discord","source":"popup","level":11}' \
        "Screen: SocialSubscriptionPopup closes." "HUD: SocialSubscriptionButton hides."
    expect_log "Analytics: trackHardIncome 10 0 SocialReward"
    # The second run also prints the HUD widgets, which leaves the save as it was: the store
    # button comes once the seventh mission is completed, without a badge, as nothing in the
    # store is new.
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z --hud "${play[@]}"
    cmp "$scratch/played/gamesave.json" "$data/gamesave.json" || fail "the saves differ"
    expect_in_order "Mission: 'Level_Build_Plankmill' is completed" "Store button: no badge."
    expect_no_log "Store button: the badge shows." "the store's badge lit without a new product"
    cp "$log" "$scratch/last.log"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    # The bridge's purchase is in the save, so its site is gone in the runs that follow.
    grep -qzE '"_purchasedProducts": \[[^]]*"Level_Bridge_1_Site"' "$log" || fail "the bridge is not bought"
    grep -qzE '"_purchasedProducts": \[[^]]*"Level_Cell_1_Site"' "$log" || fail "the land cell is not bought"
    # The trade point's sale of 10 wood (one exchange at the built-in rate) is the sell mission's.
    grep -qzE '"_missions": \{.*"Level_Sell_Wood": \{[^}]*"c": true,[^}]*"s1": 10' "$log" \
        || fail "the sell mission is not completed in the save"
    # The axe's second level, no upgrade running; the monument's three stages and no more.
    grep -qzE '"Axe": \{[[:space:]]*"_levelIndex": 1' "$log" || fail "the axe is not at level 2"
    expect_log '"_delayedUpgrades": {}'
    grep -qzE '"_purchasedMultyStageProducts": \{[[:space:]]*"Level_BigMonument_1": 3[[:space:]]*\}' "$log" \
        || fail "the monument does not have its three stages"
    # The medal's second grade is the owned one, in the first featured slot; the first is kept
    # among the lower grades, featured nowhere; both achievements are done.
    grep -qzE '"_medals": \{[[:space:]]*"island_builder": \{[[:space:]]*"Id": "island_builder",[[:space:]]*"Level": 1,[[:space:]]*"SlotId": 0,' \
        "$log" || fail "the second grade is not featured in the save"
    grep -qzE '"_lowerGradeMedals": \[[[:space:]]*\{[[:space:]]*"Id": "island_builder",[[:space:]]*"Level": 0,[[:space:]]*"SlotId": -1,' \
        "$log" || fail "the first grade was not archived"
    for achievement in build_storehouse raise_monument; do
        grep -A3 -F "\"$achievement\": {" "$log" | has_line -F '"Level": 1' \
            || fail "the achievement $achievement is not done in the save"
    done
    # An hour later and a year later the same script carries on: the story's goals are skipped,
    # no mission is completed and nothing is bought again, and the plankmill has sawn what it
    # held as the last run stopped: a plank of 2 Wood every 2 s into its room of 10 (the built-in
    # settings), as much as the wood and the time away allow.
    for away in 3600 31536000; do
        wood=$(($(script_storage "$scratch/last.log" "Script summary: " Level_PlankmillInput Wood)
            + $(script_storage "$scratch/last.log" "Script summary: " Level_PlankmillBuffer Wood)))
        planks=$(script_storage "$scratch/last.log" "Script summary: " Level_PlankmillOutput WoodenPlank)
        batches=$((wood / 2 < away / 2 ? wood / 2 : away / 2))
        batches=$((batches < 10 - planks ? batches : 10 - planks))
        run_game --data "$data" --away "${away}s" "${play[@]}"
        expect_log "Script: at the start, 'Level_PlankmillOutput' holds WoodenPlank $((planks + batches))."
        grep -qE "^Offline time credited to Level: $away[0-9]? s\.$" "$log" \
            || fail "the output lacks the credit of $away s"
        expect_log "Script: goal 3 (walk: to the north grove) skipped, 'Level_Harvest_Wood' is completed."
        expect_log "Script: goal 15 (complete) skipped, 'Level_Collect_Building_Materials' is completed."
        expect_log "Script: goal 27 (buy: carry wood to the plankmill site) skipped, 'Level_Build_Plankmill' is completed."
        [[ -n $(goal_line "press: buy the axe's next level" "skipped, 'Level_Upgrade_Axe' is completed") ]] \
            || fail "the axe's level was not skipped"
        [[ -n $(goal_line "complete: raise the monument's three stages" "skipped, 'Level_Raise_Monument' is completed") ]] \
            || fail "the monument was not skipped"
        # The monument's stage number reads its three stages as the island loads, without a bounce.
        expect_log "Stage view: Level_BigMonument_1 reads \"Stage 3\"."
        (($(grep -c "^Stage view: " "$log") == 1)) || fail "the stage view changed $away s later"
        expect_log "Script summary: missions completed: none."
        # The story goes on with the research lab's first blueprint, which resumes as the island
        # loads; no other mission runs.
        ! grep "^Mission: " "$log" | has_line -vF "Mission: 'Level_Blueprint_Kiln' (Level_011_Level_Blueprint_Kiln) starts." \
            || fail "a mission ran again $away s later"
        ! grep -q "Analytics: build" "$log" || fail "a site was bought again $away s later"
        ! grep -q "^Upgrade: " "$log" || fail "an upgrade was bought again $away s later"
        [[ -n $(goal_line "walk: home" reached) ]] || fail "the hero did not walk home"
        expect_market_closed_by_its_button 1
        expect_log "Script summary: XP 508, time played"
        cp "$log" "$scratch/last.log"
    done
    # A goal without what its kind needs is refused with the file and the field.
    printf '{"name": "broken", "goals": [{"goal": "hold", "resource": "Wood"}]}' >"$scratch/bad.json"
    status=0
    "$game" --data "$data" --script "$scratch/bad.json" >"$log" 2>&1 || status=$?
    ((status == 1)) || fail "exit code $status for a broken script, not 1"
    expect_log "The script '$scratch/bad.json': goals[0].count: a hold goal needs one."
    ;;
GameRunner.AKilledScriptResumesFromTheFilesOnDisk)
    # Runs of the script end without the quit path at frames drawn from a seed (KILL_SEED replays
    # another), one in each quarter of the script; the game saved only as the player looked away.
    # The next run starts from what is on disk and finishes the script: what was completed before
    # the last save is not played again, what came after it is played again, and every reward is
    # granted once (the ten missions' and the axe's 508 XP; the sites' own experience goes to
    # their missions).
    play=(--seed 3 --script "$(dirname "$0")/testdata/first_island.json")
    start=(--start-time 2027-01-01T00:00:00Z)
    run_game --data "$scratch/whole" "${start[@]}" "${play[@]}"
    frames=$(sed -n 's/^Script summary: XP .* (\([0-9]*\) frames)\.$/\1/p' "$log")
    [[ -n $frames ]] || fail "no frame count in the summary"
    RANDOM=${KILL_SEED:-5}
    kill_frames=()
    for quarter in 0 1 2 3; do
        kill_frames+=($((frames * quarter / 4 + (RANDOM << 15 | RANDOM) % (frames / 4))))
    done
    # Each quarter's killed run and the run after it share nothing with another quarter's: the
    # four play at once, each in a folder of its own, and their lines are shown in order.
    quarter_pids=()
    for quarter in 0 1 2 3; do
        (
            data="$scratch/quarter$quarter/data" log="$scratch/quarter$quarter/log"
            frame=${kill_frames[quarter]}
            echo "The run is killed at frame $frame of $frames (quarter $((quarter + 1)), KILL_SEED=${KILL_SEED:-5})."
            mkdir -p "$scratch/quarter$quarter"
            status=0
            "$game" --data "$data" "${start[@]}" "${play[@]}" --ntp-server off \
                --kill-at-frame "$frame" >"$log" 2>&1 \
                || status=$?
            ((status == 137)) || fail "exit code $status for a killed run, not 137"
            expect_log "Script: stopped at frame $frame without quitting."
            ! grep -q "Script summary" "$log" || fail "the killed run went on to its summary"
            # What the killed run completed, bought and upgraded before its last save.
            last_save=$(grep -n "^Script: goal [0-9]* (away: .*) reached" "$log" | tail -1 | cut -d: -f1 \
                || true)
            saved=()
            while IFS=: read -r line mission; do
                [[ -n $last_save ]] && ((line < last_save)) && saved+=("$mission")
            done < <(grep -n "^Mission: '[^']*' is completed" "$log" \
                | sed "s/^\([0-9]*\):Mission: '\([^']*\)'.*/\1:\2/")
            bought=()
            for product in $story_products; do
                build_line=$(grep -n "Analytics: build {\"Id\":\"$product\"}" "$log" | cut -d: -f1 || true)
                [[ -n $build_line && -n $last_save ]] && ((build_line < last_save)) && bought+=("$product")
            done
            upgraded=0
            upgrade_line=$(grep -n "^Upgrade: Axe reaches level 2\.$" "$log" | cut -d: -f1 || true)
            [[ -n $upgrade_line && -n $last_save ]] && ((upgrade_line < last_save)) && upgraded=1
            echo "Saved before the kill: ${saved[*]:-no mission}; bought: ${bought[*]:-nothing}; axe upgraded: $upgraded."
            run_game --data "$data" "${play[@]}"
            IFS=, read -ra missions <<<"${story_missions// /}"
            for mission in "${missions[@]}"; do
                if [[ " ${saved[*]} " == *" $mission "* ]]; then
                    expect_log "skipped, '$mission' is completed."
                    ! grep -q "^Mission: '$mission' is completed" "$log" \
                        || fail "'$mission' was completed again"
                else
                    expect_log "Mission: '$mission' is completed"
                fi
            done
            for product in $story_products; do
                builds=$(grep -c "Analytics: build {\"Id\":\"$product\"}" "$log" || true)
                expected=1
                [[ " ${bought[*]} " == *" $product "* ]] && expected=0
                ((builds == expected)) || fail "'$product' was bought $builds times after the kill"
            done
            upgrades=$(grep -c "^Upgrade: Axe reaches level 2\.$" "$log" || true)
            ((upgrades == 1 - upgraded)) || fail "the axe's level was bought $upgrades times after the kill"
            [[ -n $(goal_line "walk: home" reached) ]] || fail "the hero did not walk home"
            expect_log "Script summary: XP 508, time played"
        ) >"$scratch/quarter$quarter.out" 2>&1 &
        quarter_pids+=($!)
    done
    quarters_passed=true
    all_succeeded "${quarter_pids[@]}" || quarters_passed=false
    cat "$scratch"/quarter[0-3].out
    $quarters_passed || exit 1
    ;;
GameRunner.TheHeroWalksASquareAndStartsThereNextRun)
    # The scripted stick raises the hero from its arrival pose and walks it around a square,
    # where it is and how it walks printed each second; its place is kept, and the next run's
    # hero starts there.
    run_game --data "$data" --script "$(dirname "$0")/testdata/hero_square.json"
    reports=$(grep -cE "^Script: at [0-9]+\.0 s the hero is at \(-?[0-9.]+, -?[0-9.]+\), " "$log" || true)
    ((reports >= 5)) || fail "only $reports reports of the hero's place"
    # The first push of the stick starts the rise: the hero stays where it lay for its 3 s; the
    # camera's first look at the mine's gate then holds the stick until 7 s.
    expect_log "Script: at 1.0 s the hero is at (0.0, -10.0), Default."
    expect_log "Script: at 2.0 s the hero is at (0.0, -10.0), Default."
    grep -qE "^Script: at 8\.0 s the hero is at \((3|4)\.[0-9], -[0-9.]+\), Default\.$" "$log" \
        || fail "the hero did not walk the square's first side"
    expect_log "Script: goal 2 (walk: around the square) reached"
    kept=$(sed -n 's/^Script: the hero.s place (\(.*\)) is kept for the next run\.$/\1/p' "$log")
    [[ -n $kept ]] || fail "the hero's place was not kept"
    x=${kept%%, *} z=${kept##*, }
    awk -v x="$x" -v z="$z" 'BEGIN { exit !((x - 4) ^ 2 + (z + 8) ^ 2 < 0.25) }' \
        || fail "the square ended at ($kept), not at (4, -8)"
    printf '{"name": "stand", "goals": [{"goal": "wait", "seconds": 0.1}]}' >"$scratch/stand.json"
    run_game --data "$data" --script "$scratch/stand.json"
    stands=$(grep -F "Hero: stands at (" "$log" | first_lines 1)
    [[ $stands == "Hero: stands at ($x, "*", $z) on Level." ]] \
        || fail "the next run's hero does not start at ($kept): $stands"
    ;;
GameRunner.AFelledTreeGrowsBackAfterItsReviveTime)
    # The hero fells a tree of the north grove (three parts, the settings' 60 s for wood) and
    # picks up its wood. The revival's end is kept in the save on the device clock: a run 30 s
    # away later still finds the tree broken, 30 s nearer its end; a run away past that end
    # finds it grown back.
    tree=Level-Level_NorthGrove_Tree_1
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z --script "$(dirname "$0")/testdata/grove_tree.json"
    expect_log "Script: '$tree' stands with 75.0 health."
    expect_log "Script: '$tree' broke; it grows back in 59.9 s."
    expect_log "Script: goal 3 (hold: pick up its wood) reached"
    # (The first day's mine reward is in the bag too.)
    grep -qE "^Script summary: .*the bag holds (.*, )?Wood 3; level 1\.$" "$log" || fail "no wood in the bag"
    # Seconds left as a run last saw it, in tenths.
    left_tenths() {
        sed -n "s/^Script: '$tree' is broken; it grows back in \([0-9]*\)\.\([0-9]\) s\.$/\1\2/p" "$log" | tail -1
    }
    left=$(left_tenths)
    [[ -n $left ]] || fail "the felled tree's time left is not printed"
    printf '{"name": "look", "goals": [{"goal": "look", "emitter": "%s"}]}' "$tree" >"$scratch/look.json"
    run_game --data "$data" --away 30s --script "$scratch/look.json"
    later=$(left_tenths)
    [[ -n $later ]] || fail "the tree stands 30 s after it was felled"
    ((later > 0 && later <= left - 300)) || fail "30 s away took the time left from $left to $later tenths"
    run_game --data "$data" --away "$((later / 10 + 1))s" --script "$scratch/look.json"
    expect_log "Script: '$tree' stands with 75.0 health."
    ;;
GameRunner.FailedStartUpExitsWithItsError)
    status=0
    "$game" --data "$data" --fail-startup >"$log" 2>&1 || status=$?
    ((status == 1)) || fail "exit code $status, not 1"
    expect_log "Start-up failure asked for on the command line."
    ;;
GameRunner.FindsItsAssetsFromAnyWorkingFolder)
    (cd / && "$game" --data "$data" >"$log" 2>&1) || fail "the game did not start from /"
    mkdir -p "$scratch/empty"
    status=0
    "$game" --data "$data" --assets "$scratch/empty" >"$log" 2>&1 || status=$?
    ((status == 1)) || fail "exit code $status with an empty assets folder, not 1"
    expect_log "$scratch/empty/"  # the missing file, by its full path
    ;;
GameRunner.ThePublisherSdkStartsReportsAndTakesANewRemoteConfig)
    # The publisher SDK's native stand-in receives the start, one state a frame, and every event
    # in its native form; the version events come before the start-up report, the application's
    # load and the content downloads. A second remote configuration after the start-up is
    # applied again, and the game's section shows what it changed.
    printf '%s\n' '{"game_settings": {"ShowInterstitialsAfterLevel": 0}, "runtime": {"disable_live_request": 1}}' \
        >"$scratch/remote.json"
    run_game --data "$data" --analytics --remote-config "$scratch/remote.json"
    expect_in_order "analytics: setCallback quillbay.bridge.engine.QuillKitBridgeCallback" \
        'analytics: initIfNeeded {"appKey":"","attributionConfigUpdate":true,' \
        "analytics: engine_engine 0 0 0 0 1.0.0 | | |" \
        "analytics: qk_version_engine 2026082500 0 0 0 | | |" \
        "analytics: qk_version_iap 0 0 0 0 4.12.2 | | |" \
        "analytics: trackApplicationLoaded" \
        'analytics: download_assets_started 0 0 0 0 {"target":"AntEnemy","download_size":512} | | |' \
        'analytics: download_assets_completed 0 0 0 0 {"target":"AntEnemy","download_size":512,"duration":' \
        "analytics: bootstrap 0 0 0 0 " \
        "analytics: services_time 1 1 1 0 {" \
        "[DEBUG] Re-apply remote config..." \
        "Remote config: ShowInterstitialsAfterLevel = 0"
    (($(grep -c "^analytics: qk_version_engine " "$log") == 1)) || fail "the version events came twice"
    expect_no_log "Remote config: DelayedUpgradesEnabled" "the built-in configuration turned delayed upgrades on"
    # A second launch of the same version counts it.
    run_game --data "$data" --analytics
    expect_log "analytics: services_time 2 2 0 0 {"
    ;;
GameRunner.TheStorehouseEarnsTheIslandBuilderMedal)
    # The storehouse's mission completes its achievement, whose reward is the first grade of the
    # "island_builder" medal. The markers over the island are no screen a grant waits for, so
    # the medal joins the collection at once, featured in the first slot, and its grant screen
    # presents it: the grade's model stands tilted on its holder, the rays behind it start
    # turning as it starts swinging; a first tap skips the entrance to the prompt, the next one
    # closes it. The
    # medal and the achievement's level are saved; nothing waits.
    run_game --data "$data" --script "$(dirname "$0")/testdata/review_prompt.json"
    expect_in_order "Medals: 0 owned, 0 waiting." \
        "Mission: 'Level_Build_PlayerStorage' is completed (" \
        "Medals: 'island_builder' grade 0 joins the collection (featured in slot 0)." \
        "Screen: GrantMedalScreen opens." \
        "Medal grant: Your reward: 'Island Builder', Received on <color=#117be7>12/30/2026</color>, \"Built the island's storehouse\"." \
        "Medal grant: the model Medal_IslandBuilder_0 stands on its holder before the rays, tilted 15 degrees forward." \
        "Medal grant: the rays behind the medal turn." \
        "Medal grant: 'Tap to continue' shows; the medal swings." \
        "Screen: GrantMedalScreen closes."
    expect_no_log "waits until no screen is open" "the markers over the island held the grant back"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    grep -A5 -F '"_medals": {' "$log" | has_line -F '"SlotId": 0' \
        || fail "the medal is not featured in the save"
    grep -A4 -F '"_achievements": {' "$log" | has_line -F '"Id": "build_storehouse"' \
        || fail "the achievement was not saved"
    # The next run starts with the medal owned and the first-medal tutorial to do: once the
    # arena gate's sword brings the hero button, the hero screen's medal slot shows the featured
    # medal with its badge and the tutorial's pointer. It opens the collection, whose grid pads
    # the one medal with empty cells to 20 and whose row shows it in the first featured slot;
    # opening it completes the tutorial and is counted. The medal's cell opens its preview,
    # which marks it seen (the slot's badge goes) and shows the grade's model with the hint to
    # drag it; a drag on the page turns the model and the hint goes. The preview takes the medal
    # off its slot: the collection's row and the hero screen's slot follow; opened again, it
    # features the medal once more in the first slot, and the row and the slot follow again.
    # The openings are reported with their count as a number of its own.
    run_game --data "$data" --analytics --script "$(dirname "$0")/testdata/medal_collection.json"
    expect_in_order "Medals: 1 owned, 0 waiting." \
        "Tutorial: pointer on MedalInventorySlot." \
        "Medal slot: shows the first featured medal medal_island_builder_0, a badge for an unseen medal." \
        "Screen: MedalsCollectionScreen opens." \
        "Medal collection: 20 cells: island_builder/0 (new), 19 empty; 'select your medals' shows." \
        "Medal collection: featured: island_builder/0, empty, empty, empty, empty, empty, empty, empty, empty." \
        "Screen: MedalPreviewScreen opens." \
        "Medal preview: 'Island Builder', Received on <color=#117be7>12/30/2026</color>, \"Built the island's storehouse\"; 'take off' shows." \
        "Medal preview: the model Medal_IslandBuilder_0 stands on the page, tilted 15 degrees forward; 'Drag to turn the medal' shows." \
        "Medal slot: shows the first featured medal medal_island_builder_0." \
        "Medal preview: the model Medal_IslandBuilder_0 stands on the page, tilted 15 degrees forward, turned 20 degrees; no hint." \
        "Screen: MedalPreviewScreen closes." \
        "Medal collection: featured: empty, empty, empty, empty, empty, empty, empty, empty, empty." \
        "Medal slot: shows its base icon." \
        "Screen: MedalPreviewScreen opens." \
        "Medal preview: 'Island Builder', Received on <color=#117be7>12/30/2026</color>, \"Built the island's storehouse\"; 'feature' shows." \
        'Analytics: medal_equip {"medal_id":"island_builder","medal_name":"medal_island_builder_0_name","medal_grade":0,"slot":0}' \
        "Screen: MedalPreviewScreen closes." \
        "Medal collection: featured: island_builder/0, empty, empty, empty, empty, empty, empty, empty, empty." \
        "Medal slot: shows the first featured medal medal_island_builder_0." \
        "Screen: MedalsCollectionScreen closes." \
        "Screen: HeroScreen closes."
    expect_log 'analytics: medal_collection_window_open 1 0 0 0 [{"medal_id":"island_builder",'
    expect_log 'analytics: medal_window_open 1 0 0 0 {"medal_id":"island_builder",'
    expect_log 'analytics: medal_window_open 2 0 0 0 {"medal_id":"island_builder",'
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    grep -qF '"MedalTutorialCompleted": true' "$log" || fail "opening the collection left the tutorial open"
    grep -qF '"MedalCollectionOpenCount": 1' "$log" || fail "the opening was not counted"
    grep -qF '"MedalPreviewOpenCount": 2' "$log" || fail "the preview's openings were not counted"
    ;;
GameRunner.TheFirstCatchBuysTheNetWhoseBiggerFishEarnTheFisherMedal)
    # The boat's fisher lands the school's three small fish one after another, each catch taking
    # its time and counting for the fishing achievement; the hero carries them to the fishing
    # net's stand on the beach, which raises the fisher level to the bigger fish. Back at the
    # place the fifth catch completes the achievement's first level: the "fisher" medal joins
    # the collection, featured in the first slot, and its grant screen presents it over the boat
    # until the hero taps it away. The save keeps the medal, the achievement's count of every
    # catch and the net's purchase.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/fisher_medal.json"
    expect_in_order "Building site: 'FisherUpgradeFish2' waits for 3 resources." \
        "Shore: a school swims up at the fishing place at (45.0, -10.0): 3 Fish1, 10 Fish2, 2 Fish3." \
        "Shore: the hero catches a Fish1; 14 fish are left." \
        "Shore: the hero catches a Fish1; 13 fish are left." \
        "Shore: the hero catches a Fish1; 12 fish are left." \
        "Building site: 'FisherUpgradeFish2' is bought, XP 5 -> 10." \
        "Shore: a school swims up at the fishing place at (45.0, -10.0): 10 Fish2, 2 Fish3." \
        "Shore: the hero catches a Fish2; 11 fish are left." \
        'Analytics: medal_get {"medal_id":"fisher","medal_name":"medal_fisher_0_name","medal_grade":0,"amount":1}' \
        "Medals: 'fisher' grade 0 joins the collection (featured in slot 0)." \
        "Screen: GrantMedalScreen opens." \
        "Medal grant: Your reward: 'Fisher', Received on <color=#117be7>12/30/2026</color>, \"Caught 5 fish\"." \
        "Medal grant: the model Medal_Fisher_0 stands on its holder before the rays, tilted 15 degrees forward." \
        "Screen: GrantMedalScreen closes."
    expect_no_log "no template with index Fish" "the stand's payment found no fish pickup to fly"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    grep -A4 -F '"fisher": {' "$log" | has_line -F '"SlotId": 0' || fail "the fisher medal is not featured"
    grep -A3 -F '"fish_caught": {' "$log" | has_line -F '"Level": 1' \
        || fail "the fishing achievement's first level is not saved"
    expect_log '"FisherUpgradeFish2"'
    ;;
GameRunner.TheStorehousesMedalWaitsUntilTheInboxAndTheSaleClose)
    # The player opens the inbox while the storehouse's site takes the last stone: the mission's
    # medal comes while a screen is open, so it waits in the save's queue, and the next mission's
    # no-ads sale opens over the inbox meanwhile. Once both are closed, the queue's next check
    # grants the medal, featured in the first slot, and its grant screen presents it.
    run_game --data "$data" --script "$(dirname "$0")/testdata/medal_queue.json"
    expect_in_order "Medals: 0 owned, 0 waiting." "Screen: MailListScreen opens." \
        "Mission: 'Level_Build_PlayerStorage' is completed (" \
        "Medals: 'island_builder' grade 0 waits until no screen is open." \
        "Screen: StoreNoAdsPackScreen opens." "Screen: MailListScreen closes." \
        "Screen: StoreNoAdsPackScreen closes." \
        'Analytics: medal_get {"medal_id":"island_builder","medal_name":"medal_island_builder_0_name","medal_grade":0,"amount":1}' \
        "Medals: 'island_builder' grade 0 joins the collection (featured in slot 0)." \
        "Screen: GrantMedalScreen opens." \
        "Medal grant: Your reward: 'Island Builder', Received on <color=#117be7>12/30/2026</color>, \"Built the island's storehouse\"." \
        "Medal grant: 'Tap to continue' shows; the medal swings." \
        "Screen: GrantMedalScreen closes." "Script: 3 screens opened, every one closed."
    (($(grep -c "^Analytics: medal_get " "$log") == 1)) || fail "the medal was got more than once"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_pendingMedals": [],'
    grep -qzE '"_medals": \{[[:space:]]*"island_builder": \{[[:space:]]*"Id": "island_builder",[[:space:]]*"Level": 0,[[:space:]]*"SlotId": 0,' \
        "$log" || fail "the medal is not featured in the save"
    ;;
GameRunner.AMedalLeftWaitingIsPresentedOnceTheNextStartsPlayBegins)
    # The storehouse's medal comes while the inbox is open, and the player stops the game just as
    # the sale over it is closed: the medal still waits in the save. At the next start it waits
    # through the island's start actions, which run once the hero first moves (the camera's
    # flight over the island's points of interest); then the queue's next check grants it.
    run_game --data "$data" --script "$(dirname "$0")/testdata/medal_queue_left.json"
    expect_in_order "Medals: 'island_builder' grade 0 waits until no screen is open." \
        "Screen: StoreNoAdsPackScreen closes." "Script: 2 screens opened, every one closed."
    expect_no_log "Analytics: medal_get " "the medal was granted before the game stopped"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    grep -qzE '"_pendingMedals": \[[[:space:]]*\{[[:space:]]*"Id": "island_builder",[[:space:]]*"Level": 0,' \
        "$log" || fail "the medal does not wait in the save"
    run_game --data "$data" --script "$(dirname "$0")/testdata/medal_queue_next_start.json"
    expect_in_order "Medals: 0 owned, 1 waiting." "Camera: a focus flies to a point of interest." \
        "Camera: the focus is over." \
        "Script: goal 1 (walk: a first step starts the island's play) reached" \
        'Analytics: medal_get {"medal_id":"island_builder","medal_name":"medal_island_builder_0_name","medal_grade":0,"amount":1}' \
        "Medals: 'island_builder' grade 0 joins the collection (featured in slot 0)." \
        "Screen: GrantMedalScreen opens." "Screen: GrantMedalScreen closes."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_pendingMedals": [],'
    grep -qzE '"_medals": \{[[:space:]]*"island_builder": \{[[:space:]]*"Id": "island_builder",[[:space:]]*"Level": 0,[[:space:]]*"SlotId": 0,' \
        "$log" || fail "the medal is not featured in the save"
    ;;
GameRunner.ARemoteConfigurationBringsTheReviewPromptForward)
    # The publisher's remote configuration (app/testdata/remote_config.json, handed over as its
    # server would once the game runs) lowers the review prompt's threshold from seven completed
    # missions to three; a misspelled member is skipped, and a block holding a value of the wrong
    # type is rejected whole, named in the error. Without it the short script asks for no review.
    script="$(dirname "$0")/testdata/review_prompt.json"
    run_game --data "$data" --analytics --script "$script"
    expect_no_log "analytics: showRateAppPopup" "a review was asked for before the seventh mission"
    rm -rf "$data"
    run_game --data "$data" --analytics --remote-config "$(dirname "$0")/testdata/remote_config.json" \
        --script "$script"
    expect_in_order "[DEBUG] Re-apply remote config..." \
        "_showRateAppAftreLevel: no member has this key; the value is skipped" \
        "Failed to apply remote config. See details below." \
        "VipSettings: _vipDailyTickets: expected int32, got string" \
        "(Level_001_Level_Harvest_Wood)" "analytics: showRateAppPopup" \
        "Ads: banner shown" "(Level_004_Level_Collect_Building_Materials)"
    (($(grep -c "^analytics: showRateAppPopup" "$log") == 1)) || fail "the review was asked for twice"
    ;;
GameRunner.InterstitialsPlayPastTheirThresholdAndAreCounted)
    # The built-in threshold lets interstitials play only once more than seven missions are
    # completed; a remote configuration of 0 lets them play from the first one on. Each watched
    # one reaches the SDK's stand-in, closes and is counted in the preferences. The banner shows
    # once the player was asked for a review (after the seventh mission).
    script="$(dirname "$0")/testdata/first_island.json"
    run_game --data "$data" --script "$script"
    expect_in_order "Mission: 'Level_Build_Plankmill' is completed" "Ads: banner shown" \
        "Mission: 'Level_Unlock_Cell_1' is completed" \
        "Ads: ad_interstitial_upgrade_item AdsImpressionResult: ResultCode = Ok, IsWatched = True" \
        "Ads: InterstitialImpressionsCount = 1"
    first_ad=$(grep -n "^Ads: ad_interstitial_" "$log" | first_lines 1 | cut -d: -f1)
    eighth=$(grep -nF "Mission: 'Level_Unlock_Cell_1' is completed" "$log" | cut -d: -f1)
    ((first_ad > eighth)) || fail "an interstitial played before the eighth mission was completed"
    printf '%s\n' '{"game_settings": {"ShowInterstitialsAfterLevel": 0}, "runtime": {"disable_live_request": 1}}' \
        >"$scratch/remote.json"
    rm -rf "$data"
    run_game --data "$data" --remote-config "$scratch/remote.json" --script "$script"
    expect_in_order "Mission: 'Level_Sell_Wood' is completed" \
        "Ads: ad_interstitial_tutorial_get_reward AdsImpressionResult: ResultCode = Ok, IsWatched = True" \
        "Ads: InterstitialImpressionsCount = 1" "Mission: 'Level_Upgrade_Axe' is completed"
    grep -qF '"InterstitialImpressionsCount":' "$data/prefs.json" || fail "the count was not saved"
    ;;
GameRunner.TheTextsFollowTheDeviceLanguage)
    # The publisher SDK reports the device's language; the game's texts take the supported
    # culture of that language, or English for one the game does not support.
    run_game --data "$data"
    expect_log "Localization: en-US"
    for language in de:de-DE pt_br:pt-PT ar:ar ja:ja-JP sv:en; do
        run_game --data "$data" --device-language "${language%%:*}"
        expect_log "Localization: ${language#*:}"
        expect_no_log "Localization: en-US" "the texts stayed English on a ${language%%:*} device"
    done
    ;;
GameRunner.CrossPromotionCachesThePromotedAppsVideos)
    # Once the publisher SDK is Done it asks the project's own promo server for the promoted
    # apps, with the device's facts in the query, downloads one video per app into the data
    # folder and reports what it got. The next start sends the cached apps and downloads
    # nothing again. Without a promo host (the built-in setting) nothing is asked.
    start_promo_server
    script="$(dirname "$0")/testdata/cross_promo.json"
    run_game --data "$data" --script "$script"
    expect_log "[CrossPromo] No promo host; cross-promotion is off."
    [[ ! -s "$scratch/promo.log" ]] || fail "the promo server was asked without a promo host"
    run_game --data "$data" "${promo_host[@]}" --analytics --script "$script"
    expect_in_order 'Analytics: cross_config ["harbour_tales","harbour_tales","sky_farm"]' \
        'Analytics: cross_downloaded {"harbour_tales":"Harbour Tales","sky_farm":"Sky Farm"}' \
        "Analytics: cross_installed No installed apps" \
        'Analytics: cross_cached {"harbour_tales":"Harbour Tales","sky_farm":"Sky Farm"}'
    grep -qE "^POST /promo/v1\?bundle=[^&]+&os=android&idfa=[^&]*&device_id=[^&]*&lang=en&quillkit=2026082500&_=[0-9]{9}&memory=[0-9]+&device_os=[^&]+&device_name=[^&]+ body=$" \
        "$scratch/promo.log" || fail "the promo request was not as expected: $(head -1 "$scratch/promo.log")"
    (($(grep -c "^GET /creatives/" "$scratch/promo.log") == 2)) || fail "not one video per app"
    [[ $(cat "$data/crosspromo_harbour_tales.mp4") == "a short video of Harbour Tales" ]] ||
        fail "the first line's video was not kept"
    [[ -f "$data/crosspromo_sky_farm.mp4" ]] || fail "the second app's video was not kept"
    run_game --data "$data" "${promo_host[@]}" --analytics --script "$script"
    expect_log "Analytics: cross_downloaded No downloaded cross promo creatives"
    grep -qF 'body=["harbour_tales","sky_farm"]' "$scratch/promo.log" ||
        fail "the next start did not send the cached apps"
    (($(grep -c "^GET /creatives/" "$scratch/promo.log") == 2)) || fail "a cached video was fetched again"
    ;;
GameRunner.TheDateTimeServiceTakesTheNetworkTimesDeviation)
    # The project's own network-time responder tells the time that "$scratch/ntp-time" holds,
    # an hour after the run's clock: the date-time service, asked in place of its public hosts,
    # holds that hour as its deviation. A responder that never answers leaves it unsynchronized
    # with the device's time.
    start_ntp_server
    echo 1798765200 >"$scratch/ntp-time"
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z --seed 1 "${ntp_server[@]}" \
        --script "$(dirname "$0")/testdata/screen.json"
    grep -qE "^Date-time service: synchronized, deviation \+(359[0-9]|3600) s\.$" "$log" \
        || fail "the service did not take the network time's hour"
    rm -rf "$data"
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z --seed 1 --ntp-server 127.0.0.1:9
    expect_log "Date-time service: not synchronized, deviation 0 s."
    expect_no_log "Date-time service: synchronized" "a silent server synchronized the time"
    ;;
GameRunner.ARemoteVersionLockKeepsTheUpdateScreenOpen)
    # The publisher's configuration (app/testdata/lock_99.json) names 99.0 as the newest version:
    # the running build is older, so the update screen opens on the first island and is
    # reported; its store button opens the store page on every press, and the next shown
    # mission keeps the screen, which never closes.
    run_game --data "$data" --analytics --remote-config "$(dirname "$0")/testdata/lock_99.json" \
        --script "$(dirname "$0")/testdata/lock_screen.json"
    expect_in_order "[DEBUG] Re-apply remote config..." \
        "analytics: game_version_look_screen_open 0 0 0 0 Level_001_Level_Harvest_Wood | 99.0 |" \
        "Screen: GameVersionLockScreen opens." \
        "Script: goal 2 (press: the store button)" \
        "Application: opens market://details?id=com.example.island." \
        "Script: goal 3 (press: the store button again)" \
        "Application: opens market://details?id=com.example.island." \
        "Mission: 'Level_Harvest_Wood' is completed" "Script: goal 7 (wait: the screen is still there)"
    (($(grep -c "^Screen: GameVersionLockScreen opens\.$" "$log") == 1)) || fail "the screen opened twice"
    expect_no_log "Screen: GameVersionLockScreen closes." "the update screen closed"
    expect_log "screens opened, every one closed but GameVersionLockScreen."
    grep -qF '"LW_GameLockService":' "$data/prefs.json" || fail "the record was not kept"
    # Without the lock the screen never opens.
    rm -rf "$data"
    run_game --data "$data" --script "$(dirname "$0")/testdata/screen.json"
    expect_no_log "Screen: GameVersionLockScreen opens." "the screen opened without a lock"
    ;;
GameRunner.HelpListsTheOptions)
    "$game" --help >"$log" 2>&1 || fail "--help failed"
    for option in --assets --data --player-name --time-server --away --fail-startup --start-time \
        --seed --script --analytics --remote-config --game-server --device-language --promo-host \
        --ntp-server --privacy-rules --network-lost-after --device-id; do
        expect_log "$option"
    done
    ;;
SaveDumpTool.RefusesADeepFileWithItsReason)
    write_deep_bson 10000 "$scratch/deep.bson"
    status=0
    "$save_dump" "$scratch/deep.bson" >"$log" 2>&1 || status=$?
    ((status == 1)) || fail "exit code $status, not 1"
    expect_log "': Deep.a.a.a"
    expect_log ": document nested too deeply"
    status=0
    "$save_dump" "$scratch/missing.bson" >"$log" 2>&1 || status=$?
    ((status == 1)) || fail "exit code $status for a missing file, not 1"
    expect_log "Could not find file '$scratch/missing.bson'."
    ;;
GameRunner.TheHeaderShowsTheIslandLevelAndCurrenciesAsTheyGrow)
    # A new game's header after the start-up: level 1 of the island curve, no XP, the money and
    # the tickets a new save holds (gems and scrolls show once owned). Each completed mission's
    # XP runs into the bar and the header is read once it holds still: the first sale's money
    # counts up, and the third mission's XP fills level 1 and flashes over to level 2. The short
    # screen leaves the HUD's right column 600 high: the free-and-paid offer's button, alone of
    # its group, shows unfolded.
    run_game --data "$data"
    expect_log "Header: level 1, 0 / 40; Money "
    # The header's island flag draws the island's saved flag: a new save's default one.
    expect_log "Flag: IslandFlag shows 9 30 -1 16 16 0."
    run_game --data "$scratch/played" --screen 1080x1300 --seed 3 \
        --script "$(dirname "$0")/testdata/hud_header.json"
    expect_in_order "Header: level 1, 0 / 40; Money 171, Ticket 30." \
        "Mission: 'Level_Harvest_Wood' is completed (" \
        "Header: level 1, 20 / 40; Money 171, Ticket 30." \
        "Mission: 'Level_Sell_Wood' is completed (" \
        "Header: level 2, 40 / 100; Money 176, Ticket 30."
    # Each gain sends the bar's burst of ten XP particles from the hero into the bar.
    expect_in_order "Mission: 'Level_Harvest_Wood' is completed (" \
        "Effect: 10 XP particles land in LevelBar." "Mission: 'Level_Sell_Wood' is completed (" \
        "Effect: 10 XP particles land in LevelBar."
    expect_log "HUD: FreePaidButton shows."
    expect_no_log "HUD: the Offers group folds." "a lone offer button was folded"
    ;;
GameRunner.AShortScreenFoldsTheOffersIntoTheirGroupButton)
    # On a screen 900 high the HUD's right column has no room once the free-and-paid offer joins
    # the no-ads button: the offers, the group of the higher priority, fold into their group's
    # button while the passes stay. The button opens the two offers out of it and collapses them.
    run_game --data "$data" --screen 1080x900 --seed 3 \
        --script "$(dirname "$0")/testdata/hud_offers_fold.json"
    expect_in_order "HUD: NoAdsButton shows." "HUD: FreePaidButton shows." \
        "HUD: the Offers group folds." "HUD: OffersGroup shows." \
        "Script: goal 5 (press: the folded offers' group button) begins" \
        "HUD: the Offers group opens its 2 buttons." \
        "Script: goal 7 (press: the group button again) begins" \
        "HUD: the Offers group collapses its 2 buttons."
    expect_no_log "HUD: the Passes group folds." "the passes folded though the offers made room"
    (($(grep -c "^HUD: the Offers group folds\.$" "$log") == 1)) || fail "the offers folded more than once"
    ;;
GameRunner.TheIslandCountersListTakesResourcesInAtTheirPlaceAndHidesOnTheHub)
    # The game HUD's list of the island's resources starts empty on a new save; the first stone
    # brings its row, and the first wood comes in before it, in the designers' order. On the
    # hub its location state hides the list.
    run_game --data "$data" --script "$(dirname "$0")/testdata/level_counters.json"
    expect_in_order "Level: Level is loaded." "HUD: the island counters: empty." \
        "HUD: the island counters: Stone 1." "HUD: the island counters: Wood 1, Stone "
    expect_no_log "the island counters list is hidden." "the list hid on the island"
    run_game --data "$scratch/hub" --script "$(dirname "$0")/testdata/travel.json"
    expect_in_order "Level: Hub is loaded." "HUD: the island counters list is hidden."
    ;;
GameRunner.AFullStorageShowsItsMarkerAtTheScreensEdge)
    # A year away fills the workshops' stone mine: the markers screen opens at the start, with the
    # day's reward popups, which the player takes first. Its marker shows at the top edge (0.95 of 1920) once the hero walks south and the mine leaves
    # the screen, and hides as the mine comes back in sight.
    run_game --data "$data"
    expect_no_log "Screen: MarkersScreen opens." "a new save's storages counted as full"
    run_game --data "$data" --away 365d --script "$(dirname "$0")/testdata/markers.json"
    expect_in_order "Screen: MarkersScreen opens." \
        "Script: goal 3 (walk: south to the offers, the workshops out of sight) begins" \
        "Markers: marker 1 shows at (696, 1824)." \
        "Script: goal 5 (walk: back north, the workshops in sight) begins" \
        "Markers: marker 1 hides." "Screen: MarkersScreen closes."
    ;;
GameRunner.TheTimedOfferButtonCountsTheMissionsOfferDown)
    # The second mission starts the island's timed offer for 30 minutes of the device clock,
    # quietly: it waits for the next visit. Then its button in the HUD's right column shows the
    # chest picture and counts the offer down; pressing it opens the offer's bundle in the store's
    # bundle screen, whose close leaves the offer running and its button shown. One 40 minutes
    # later finds the offer over and fades the button out.
    run_game --data "$data" --seed 1 --analytics --script "$(dirname "$0")/testdata/timed_offer.json"
    expect_log "Mission: 'Level_Sell_Wood' (Level_002_Level_Sell_Wood) starts."
    expect_no_log "HUD: TimedOfferButton shows." "the quiet offer showed its button at once"
    expect_no_log "iap_offer_forceshown" "the quiet offer was shown"
    run_game --data "$data" --seed 1 --away 10m --analytics \
        --script "$(dirname "$0")/testdata/timed_offer_again.json"
    expect_in_order "Offer button: island_timed_bundle shows the chest, 19:" \
        "HUD: TimedOfferButton shows." \
        'iap_offer_pressed | {"offerId":"island_timed_bundle","iapId":"island_timed_bundle","location":"Level","source":"iap_timer_offer_button"}' \
        "Screen: StoreBundleScreen opens." \
        'Store bundle: island_timed_bundle shows "EXPLORER'"'"'S BUNDLE" (1 day 23 hours): x1 explorer_pack +15 capacity (grid 1), x50 Gold (grid 1), x500 Money (grid 1) for $7.99.' \
        "Screen: StoreBundleScreen closes."
    expect_no_log "HUD: TimedOfferButton hides." "the offer let go went away"
    expect_no_log "island_timed_bundle is bought" "the closed bundle was given"
    run_game --data "$data" --seed 1 --away 40m
    expect_log "Offer button: island_timed_bundle is over, the button fades."
    ;;
GameRunner.TheTimedOffersBundleIsBoughtWithItsBackpack)
    # On the visit after the second mission the timed offer's button opens its bundle, the
    # explorer's bundle of the store's outfit bundles; the store stand-in answers its purchase
    # paid, and the bundle gives its backpack, gold and money once, journalled, and closes. The
    # bought offer ends: its button fades. The save owns the backpack and the order is settled.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/timed_offer.json"
    run_game --data "$data" --seed 1 --away 1m --analytics \
        --script "$(dirname "$0")/testdata/timed_offer_bundle.json"
    expect_in_order "HUD: TimedOfferButton shows." "Screen: StoreBundleScreen opens." \
        'Store bundle: island_timed_bundle shows "EXPLORER'"'"'S BUNDLE" (1 day 23 hours): ' \
        "Analytics: iap_offer_old iap_offer_pressed" \
        "Purchases journal: island_timed_bundle bought 1 time(s), granting Gold 50, Money 500." \
        "Store bundle: island_timed_bundle is bought and gives bag:explorer_pack, Gold:50, Money:500 with IAPRemoteOffer." \
        "Screen: StoreBundleScreen closes." "Analytics: iap_offer_old iap_offer_taken" \
        "Offer button: island_timed_bundle is over, the button fades." \
        "HUD: TimedOfferButton hides."
    expect_log '"offerId":"island_timed_bundle","iapId":"island_timed_bundle","location":"Level","source":"remote_offer"'
    # The purchase funnel: the attempt, then the store's answer, paid (1), with the product's
    # payload; the bundle's screen claims no purchase context, so the source is empty.
    payload='{"productId":"island_timed_bundle","storeProductId":"island_timed_bundle","productFamily":null,"currentMissionTrackId":"Level_002_Level_Sell_Wood"}'
    expect_in_order "analytics: iap_attempt 0 0 0 0 | $payload | island_timed_bundle |" \
        "analytics: iap_result 0 1 0 0 | $payload | island_timed_bundle |" \
        "Purchases journal: island_timed_bundle bought 1 time(s)"
    expect_log "Script summary: 'PlayerStorage' holds Wood 15."
    grep -qF '"Orders":[]' "$data/iap-orders.json" || fail "the paid order was not acknowledged"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    python3 - "$log" <<'PY' || fail "the save does not hold the bundle's backpack and money"
import json, sys
area = json.load(open(sys.argv[1]))
assert "explorer_pack" in area["_backpacksInventory"], area["_backpacksInventory"]
assert area["_iapOfferType"] == "", area["_iapOfferType"]
# Counted, the purchase blocks the timed offer it ended from starting again.
assert area["_successfulIAPs"] == {"island_timed_bundle": 1}, area["_successfulIAPs"]
PY
    ;;
GameRunner.TheStarterPackIsBoughtFromItsTrader)
    # The starter-pack trader stands east of the spawn point; before the first mission the pack
    # is not on sale and the hero who walks up gets no button. After the mission the trader's
    # button opens the starter-pack screen with the pack's backpack, tickets, gold and money; the
    # store stand-in answers paid, the pack is given once, journalled, and the screen closes, and
    # the button goes. The save marks the pack bought and owns its backpack.
    run_game --data "$data" --script "$(dirname "$0")/testdata/starter_pack.json"
    expect_in_order "Script: goal 2 (wait: no button floats while the pack is not on sale) reached" \
        "Script: goal 5 (complete: the first mission puts the pack on sale) reached" \
        "World button: StarterPackButton over ButtonAnchor shows." \
        "Screen: StarterPackScreen opens." \
        'Store bundle: starter_pack shows "STARTER PACK": x1 bag_travel_starter_pack +12 capacity (grid 1), x5 Ticket (grid 1), x100 Gold (grid 1), x1000 Money (grid 1) for $2.99.' \
        "Analytics: iap_offer_old iap_offer_pressed" \
        "Purchases journal: starterpack bought 1 time(s), granting Ticket 5, Gold 100, Money 1000." \
        "Store bundle: starter_pack is bought and gives bag:bag_travel_starter_pack, Ticket:5, Gold:100, Money:1000 with IAPRemoteOffer." \
        "Screen: StarterPackScreen closes." "Analytics: iap_offer_old iap_offer_taken" \
        "World button: StarterPackButton over ButtonAnchor goes."
    (($(grep -c "StarterPackButton over ButtonAnchor shows" "$log") == 1)) ||
        fail "the trader's button did not show once"
    expect_log "Script: 1 screens opened, every one closed."
    grep -qF '"Orders":[]' "$data/iap-orders.json" || fail "the paid order was not acknowledged"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    python3 - "$log" <<'PY' || fail "the save does not hold the bought starter pack"
import json, sys
area = json.load(open(sys.argv[1]))
assert area["_starterPackPurchased"] is True, area["_starterPackPurchased"]
assert area["_starterPackChestIndex"] == 0, area["_starterPackChestIndex"]
assert "bag_travel_starter_pack" in area["_backpacksInventory"], area["_backpacksInventory"]
assert area["_currencies"][1:3] == [35, 100], area["_currencies"]
PY
    ;;
GameRunner.TheCollectionsTravelPackIsBoughtAsTheStarterPack)
    # After the first mission the backpack collection shows the traveller's pack as the starter
    # pack's; its card opens the starter-pack screen, whose paid purchase gives the pack, and the
    # collection equips the travel pack it brought.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/starter_pack_collection.json"
    expect_in_order "Screen: BackpacksCollectionScreen opens." \
        "Backpacks collection: pouch Owned, worn, sack ADsRotation +5, satchel AvailableForPurchase +8, basket Unknown, lantern_pack Unknown, new, explorer_pack Unknown, bag_travel_starter_pack StarterPack +12, festival_pack LockedInactiveSource +10." \
        "Screen: StarterPackScreen opens." \
        "Store bundle: starter_pack is bought and gives bag:bag_travel_starter_pack, Ticket:5, Gold:100, Money:1000 with IAPRemoteOffer." \
        "Screen: StarterPackScreen closes." \
        "Backpack: the hero carries 'bag_travel_starter_pack'; owned: pouch, bag_travel_starter_pack; places earned: 12." \
        "Backpacks collection: pouch Owned, sack ADsRotation +5, satchel AvailableForPurchase +8, basket Unknown, lantern_pack Unknown, new, explorer_pack Unknown, bag_travel_starter_pack Owned, worn, festival_pack LockedInactiveSource +10." \
        "Backpacks collection: closed; the hero carries 'bag_travel_starter_pack', the bag holds up to 162 places." \
        "Hero: backpacks: pouch, bag_travel_starter_pack (worn)."
    expect_log "Script: 3 screens opened, every one closed."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    python3 - "$log" <<'PY' || fail "the save does not hold the starter pack bought in the collection"
import json, sys
area = json.load(open(sys.argv[1]))
assert area["_starterPackPurchased"] is True, area["_starterPackPurchased"]
assert area["_activePlayerBackpack"] == "bag_travel_starter_pack", area["_activePlayerBackpack"]
PY
    ;;
GameRunner.AStarterPackBoughtAsTheGameDiesIsGivenAtTheNextStart)
    # The pack is bought as the game dies: the store keeps the paid order and never answers, so
    # nothing is given. The next start gives the order's starter-pack record once, which marks
    # the pack bought, and the trader the hero walks up to then floats no button.
    python3 - "$(dirname "$0")/testdata/starter_pack.json" "$scratch" <<'SPLIT'
import json, sys
play = json.load(open(sys.argv[1]))
buy = next(i for i, goal in enumerate(play["goals"]) if goal.get("button") == "BuyButton")
json.dump(dict(play, store="Unfinished", goals=play["goals"][:buy + 1]),
          open(sys.argv[2] + "/starter_pack_unfinished.json", "w"))
json.dump(dict(play, goals=play["goals"][:2]), open(sys.argv[2] + "/starter_pack_visit.json", "w"))
SPLIT
    status=0
    "$game" --data "$data" --start-time 2026-12-30T10:00:00Z --ntp-server off \
        --script "$scratch/starter_pack_unfinished.json" >"$log" 2>&1 || status=$?
    ((status == 1)) || fail "the run that died during the purchase exited with $status"
    expect_log "Screen: StarterPackScreen opens."
    expect_no_log "Store bundle: starter_pack is bought" "an unanswered purchase was given"
    grep -q '"ProductId":"starterpack"' "$data/iap-orders.json" || fail "the store forgot the paid order"
    run_game --data "$data" --script "$scratch/starter_pack_visit.json"
    expect_in_order "Store: the order order-1 of 'starterpack' was given with IAPStoreUncompleteTransaction." \
        "Script: goal 2 (wait: no button floats while the pack is not on sale) reached"
    expect_no_log "StarterPackButton over ButtonAnchor shows" "the bought pack's trader floated its button"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    python3 - "$log" <<'PY' || fail "the recovered order did not give the starter pack"
import json, sys
area = json.load(open(sys.argv[1]))
assert area["_starterPackPurchased"] is True, area["_starterPackPurchased"]
assert "bag_travel_starter_pack" in area["_backpacksInventory"], area["_backpacksInventory"]
PY
    ;;
GameRunner.TheExplorersBundleIsOnShowTwoDaysAfterEveryFive)
    # The explorer's bundle is one of the store's limited bundles: on show from the store's first
    # start for two days, and again for two days five days after each showing ends. The timed
    # offer's screen of it counts the showing down and makes its backpack known, which the
    # backpack collection then shows as part of the bundle on show; two days on the store manager
    # ends the showing, and five days later starts the next, as the save records.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/timed_offer.json"
    expect_log "Store: the limited bundle PunkOutfitPack is on show."
    run_game --data "$data" --seed 1 --away 1m \
        --script "$(dirname "$0")/testdata/explorers_bundle_collection.json"
    expect_in_order 'Store bundle: island_timed_bundle shows "EXPLORER'"'"'S BUNDLE" (1 day 23 hours): ' \
        "Screen: StoreBundleScreen closes." "Screen: BackpacksCollectionScreen opens." \
        "Backpacks collection: pouch Owned, worn, sack ADsRotation +5, satchel AvailableForPurchase +8, basket Unknown, lantern_pack Unknown, new, explorer_pack BundlePart +15, new, bag_travel_starter_pack StarterPack +12, festival_pack LockedInactiveSource +10."
    expect_log "Script: 3 screens opened, every one closed."
    for visit in over again; do
        if [[ $visit == over ]]; then away=2d; else away=5d; fi
        run_game --data "$data" --seed 1 --away $away --script "$(dirname "$0")/testdata/store_visit.json"
        if [[ $visit == over ]]; then
            expect_log "Store: the limited bundle PunkOutfitPack's showing is over."
        else
            expect_log "Store: the limited bundle PunkOutfitPack is on show."
        fi
        "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
        python3 - "$log" "$visit" <<'PY' || fail "the save does not follow the bundle's schedule ($visit)"
import json, sys
record = json.load(open(sys.argv[1]))["_timeLimitedOffers"]["PunkOutfitPack"]
assert record["offersCount"] == 1, record
assert record["isActive"] == (sys.argv[2] == "again"), record
PY
    done
    ;;
GameRunner.TheExplorersBundleIsBoughtFromItsPacksCardInTheCollection)
    # While the explorer's bundle is on show, its pack's collection card is part of the bundle:
    # its press opens the bundle's store screen (reported as a bundle item's press), whose purchase
    # gives the pack with the bundle's gold and money, and the collection puts the new pack on
    # the hero by itself, its places added to the bag.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/timed_offer.json"
    run_game --data "$data" --seed 1 --away 1m \
        --script "$(dirname "$0")/testdata/explorers_bundle_collection_bought.json"
    expect_in_order "Screen: BackpacksCollectionScreen opens." \
        "Backpacks collection: pouch Owned, worn, sack ADsRotation +5, satchel AvailableForPurchase +8, basket Unknown, lantern_pack Unknown, new, explorer_pack BundlePart +15, new, bag_travel_starter_pack StarterPack +12, festival_pack LockedInactiveSource +10." \
        "Screen: StoreBundleScreen opens." \
        'Store bundle: island_timed_bundle shows "EXPLORER'"'"'S BUNDLE" (1 day 23 hours): x1 explorer_pack +15 capacity (grid 1), x50 Gold (grid 1), x500 Money (grid 1) for $7.99.' \
        "Purchases journal: island_timed_bundle bought 1 time(s), granting Gold 50, Money 500." \
        "Store bundle: island_timed_bundle is bought and gives bag:explorer_pack, Gold:50, Money:500 with IAPRemoteOffer." \
        "Screen: StoreBundleScreen closes." \
        "Backpack: the hero carries 'explorer_pack'; owned: pouch, explorer_pack; places earned: 15." \
        "Backpacks collection: pouch Owned, sack ADsRotation +5, satchel AvailableForPurchase +8, basket Unknown, lantern_pack Unknown, new, explorer_pack Owned, worn, bag_travel_starter_pack StarterPack +12, festival_pack LockedInactiveSource +10." \
        "Screen: BackpacksCollectionScreen closes." \
        "Backpacks collection: closed; the hero carries 'explorer_pack', the bag holds up to 165 places." \
        "Screen: HeroScreen closes."
    expect_log "Script: 4 screens opened, every one closed."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    python3 - "$log" <<'PY' || fail "the save does not hold the bundle's pack on the hero"
import json, sys
area = json.load(open(sys.argv[1]))
assert area["_activePlayerBackpack"] == "explorer_pack", area["_activePlayerBackpack"]
assert area["_backpacksInventory"] == ["pouch", "explorer_pack"], area["_backpacksInventory"]
assert area["_playerBackpackEarnSpace"] == 15, area["_playerBackpackEarnSpace"]
PY
    ;;
GameRunner.TheExplorersPackTellsOfItsBundleOnceItsShowingIsOver)
    # The explorer's pack, made known by the timed offer's look at its bundle, is sold only in
    # that bundle: once the bundle's two days on show are over, the pack's collection card is
    # locked with its source ended, and its press opens the info screen that tells of the bundle
    # with only a close button, which leaves the collection as it was, the pack no longer new.
    # The sack, the stand's backpack of the day, opens the stand's offer from its card: one of
    # the day's VIP tickets takes it, the collection puts it on the hero by itself, and the stand
    # moves on to its next backpack.
    run_game --data "$data" --seed 1 --script "$(dirname "$0")/testdata/timed_offer.json"
    run_game --data "$data" --seed 1 --away 1m \
        --script "$(dirname "$0")/testdata/explorers_bundle_collection.json"
    expect_log "explorer_pack BundlePart +15, new"
    run_game --data "$data" --seed 1 --away 2d \
        --script "$(dirname "$0")/testdata/explorers_bundle_over.json"
    expect_in_order "Offer button: island_timed_bundle is over, the button fades." \
        "Screen: BackpacksCollectionScreen opens." \
        "Backpacks collection: pouch Owned, worn, sack ADsRotation +5, satchel AvailableForPurchase +8, basket Unknown, lantern_pack Unknown, new, explorer_pack LockedInactiveSource +15, new, bag_travel_starter_pack StarterPack +12, festival_pack LockedInactiveSource +10." \
        "Screen: BackpackInfoScreen opens." \
        'Backpack info: "bag_explorer_pack_name_key" reads "offer_backpack_key", with the close button.' \
        "Screen: BackpackInfoScreen closes." \
        "Backpacks collection: pouch Owned, worn, sack ADsRotation +5, satchel AvailableForPurchase +8, basket Unknown, lantern_pack Unknown, new, explorer_pack LockedInactiveSource +15, bag_travel_starter_pack StarterPack +12, festival_pack LockedInactiveSource +10." \
        "Analytics: backpack_screen_open sack" "Screen: BackpackScreen opens." \
        'Backpack: the offer of '"'"'sack'"'"' reads "backpack_screen_description_text", +5 places, with the ticket button.' \
        "Screen: BackpackScreen closes." \
        "Backpack: the hero carries 'sack'; owned: pouch, sack; places earned: 5." \
        "Backpacks collection: pouch Owned, sack Owned, worn, satchel AvailableForPurchase +8, basket Unknown, lantern_pack Unknown, new, explorer_pack LockedInactiveSource +15, bag_travel_starter_pack StarterPack +12, festival_pack LockedInactiveSource +10." \
        "Header: level 1, 25 / 40; hero level 1, 0 / 100; Money 236, Ticket 59." \
        "Screen: BackpacksCollectionScreen closes." \
        "Backpacks collection: closed; the hero carries 'sack', the bag holds up to 155 places." \
        "Screen: HeroScreen closes."
    expect_no_log "Screen: BuyBackpackScreen opens." "the ended bundle's pack was offered for sale"
    expect_log "Script: 4 screens opened, every one closed."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    python3 - "$log" <<'PY' || fail "the save does not hold the sack taken from the collection"
import json, sys
area = json.load(open(sys.argv[1]))
assert area["_activePlayerBackpack"] == "sack", area["_activePlayerBackpack"]
assert area["_backpacksInventory"] == ["pouch", "sack"], area["_backpacksInventory"]
assert area["_playerBackpackEarnSpace"] == 5, area["_playerBackpackEarnSpace"]
assert area["_currentAdsOfferBackpack"] == "basket", area["_currentAdsOfferBackpack"]
PY
    ;;
GameRunner.TheWoodcuttersOfferIsBoughtFromItsTraderAndComesBackAfterItsCooldown)
    # The resource offer trader stands south-east of the spawn point. Its button opens the
    # woodcutter's offer card (its 3D icon, the caption's word for offer highlighted) with the
    # catalogue's rewards and the store's price, and its labels against the full-price product
    # ($0.99 against $1.99: 50% off, a value of 201% shown as 210%, the best price); the store
    # stand-in answers paid, the rewards are
    # given once with the card's placement, journalled, the card closes and the trader walks out
    # with its button for the offer's half hour. Ten
    # minutes later a hero who walks up finds no trader; forty minutes later it stands again.
    run_game --data "$data" --script "$(dirname "$0")/testdata/resource_offer_trader.json"
    expect_in_order "World button: ResourceSpecialOfferButton over ButtonAnchor shows." \
        "Screen: ResourceOfferScreen opens." \
        'Resource offer card: offer1 shows "Woodcutter'"'"'s <color=#FFD633FF>offer</color>" with the icon offer1: x200 Wood, x50 Stone, x2 Ticket for $0.99.' \
        "Resource offer card: offer1 labels: 50% off, 210% value, best price." \
        "Analytics: iap_offer_old iap_offer_pressed" \
        "Purchases journal: wood_offer bought 1 time(s), granting Wood 200, Stone 50, Ticket 2." \
        "Resource offer card: offer1 is bought and gives Wood:200, Stone:50, Ticket:2 with IAPStoreResourceOffer." \
        "Analytics: iap_offer_old iap_offer_taken" "Screen: ResourceOfferScreen closes." \
        "World button: ResourceSpecialOfferButton over ButtonAnchor goes."
    (($(grep -c "Resource offer card: offer1 is bought" "$log") == 1)) || fail "the offer was not given once"
    expect_log "Script: 2 screens opened, every one closed."
    grep -qF '"Orders":[]' "$data/iap-orders.json" || fail "the paid order was not acknowledged"
    expect_saved_resource_offer_purchase 32
    python3 - "$(dirname "$0")/testdata/resource_offer_trader.json" "$scratch" <<'SPLIT'
import json, sys
play = json.load(open(sys.argv[1]))
visit = play["goals"][:1] + [{"goal": "wait", "note": "by the trader's place", "seconds": 1}]
json.dump(dict(play, goals=visit), open(sys.argv[2] + "/resource_offer_visit.json", "w"))
SPLIT
    run_game --data "$data" --away 10m --script "$scratch/resource_offer_visit.json"
    expect_no_log "ResourceSpecialOfferButton over ButtonAnchor shows" \
        "the trader stood again within the offer's cooldown"
    run_game --data "$data" --away 40m --script "$scratch/resource_offer_visit.json"
    expect_log "World button: ResourceSpecialOfferButton over ButtonAnchor shows."
    ;;
GameRunner.TheMuseumShowsItsMonumentsAndTheirFossils)
    # Wood carried to the museum's site builds it, and the new museum opens by itself with its
    # first-visit card: the grid shows every monument (the hidden one too) by its state, padded
    # to four cells. Timber's cell opens the collection on Timber's card, whose counters ask for
    # the fossil of its blueprint (the magnifier opens the hint for the one missing);
    # the arrows go round the reachable monuments. Walking back in
    # floats the museum's button, which opens the museum again without the card; its empty cell
    # tells that nothing can be shown there. The hidden monument lies on no island here, so its
    # cell flies the camera to the ship, the way to other islands; the only other flight is the
    # island's first look at the mine's gate.
    run_game --data "$data" --script "$(dirname "$0")/testdata/museum.json"
    expect_in_order "Camera: a focus flies to a point of interest." \
        "Mine: a hint arrow points at the gate." \
        "Camera: the focus is over." \
        "Building site: 'SettlementMuseumPurchase' is bought" \
        "Screen: MuseumScreen opens." \
        'Analytics: museum_screen_open {"monuments":[{"name":"Level_Monument_1","level":0,"state":"Unbuilt"},{"name":"Level_Monument_2","level":0,"state":"Unbuilt"}]}' \
        "Museum: the grid holds 4 cells: Timber Unbuilt at level 0/2, StoneMining Unbuilt at level 0/1, Healing Locked at level 0/1, an empty cell." \
        "Museum: the tutorial card reads \"Your museum" \
        "Museum: the tutorial card goes." \
        "Screen: MonumentCollectionScreen opens." \
        'Analytics: monument_screen_open {"name":"Level_Monument_1","level":0,"source":"museum"}' \
        'Monument collection: the Timber card "Timber Monument", blueprint not crafted; fossils FossilDinosaur1 0/1 (missing); Find fossils.' \
        "Screen: ResourcesHintScreen opens." "Hint screen: FossilDinosaur1 x1; cards: none." \
        "Screen: ResourcesHintScreen closes." \
        'Analytics: monument_screen_open {"name":"Level_Monument_2","level":0,"source":"monument_list"}' \
        'Monument collection: the StoneMining card "Stone Monument", blueprint not crafted; fossils FossilDinosaur2 0/2 (missing); Find fossils.' \
        'Monument collection: the Timber card "Timber Monument"' \
        "Screen: MonumentCollectionScreen closes." \
        "Screen: MuseumScreen closes." \
        "Museum: the museum's button floats over it." \
        "Screen: MuseumScreen opens." \
        "Alert: \"This monument can't be shown yet\" shows." \
        "Script: goal 24 (press: the hidden monument, still locked) begins" \
        "Camera: a focus flies to a point of interest." "Camera: the focus is over." \
        "Screen: MuseumScreen closes."
    (($(grep -c "^Camera: a focus flies" "$log") == 2)) \
        || fail "the camera toured elsewhere than the mine's gate and the ship"
    (($(grep -c "^Museum: the tutorial card reads" "$log") == 1)) || fail "the museum's card showed again"
    (($(grep -c 'source":"monument_list"' "$log") == 2)) || fail "the collection's first page counted as a move"
    ;;
GameRunner.TheMuseumsRecyclerTakesTheFossilsDugBesideIt)
    # The new museum's recycler tab has nothing to take until the eight holes of the dig site
    # beside the museum give the seven starter fossils (the first hole gives the save's first
    # item); the first fossil says what fossils are for, the other kinds say nothing. Back in the
    # museum the help button brings the bubble for 3 s; each fossil picked and recycled moves the
    # bar towards the first chest under a poof and sparks flying to it, and leaves the list. The
    # fifth reaches the chest (5 Gold), which is given at once and starts the 24 h wait; its loot
    # opens as the museum closes. The first monument's two fossils stay in the list.
    run_game --data "$data" --script "$(dirname "$0")/testdata/fossil_recycler.json"
    dinosaurs="FossilDinosaur1 1, FossilDinosaur2 1"
    fossils="FossilArmor1 1, FossilArmor2 1, FossilDagger1 1, FossilDagger2 1, $dinosaurs, FossilGear1 1"
    expect_in_order 'Analytics: fossil_recycler_screen_open {"is_recycle_possible":0,"current_progress":0,"max_progress":5}' \
        "Fossil recycler: the list holds no fossils; nothing picked; the chest's bar at 0/5; the help button shows." \
        "Drops: the hole gives the item 'leaf_cap'." \
        "Drops: the hole gives 1 Fossil" 'Bubble: "fossil_first_found_key" shows.' \
        "Drops: the hole gives 1 Fossil" "Drops: the hole gives 1 Fossil" \
        "Drops: the hole gives 1 Fossil" "Drops: the hole gives 1 Fossil" \
        "Drops: the hole gives 1 Fossil" "Drops: the hole gives 1 Fossil" \
        'Analytics: fossil_recycler_screen_open {"is_recycle_possible":1,"current_progress":0,"max_progress":5}' \
        "Fossil recycler: the list holds $fossils; nothing picked; the chest's bar at 0/5; the help button shows." \
        "Fossil recycler: the help bubble shows." "Fossil recycler: the help bubble goes." \
        "Fossil recycler: the list holds $fossils; FossilArmor1 picked, 1 to recycle; the chest's bar at 0/5; the recycle button shows." \
        "Fossil recycler: the list holds FossilArmor2 1, FossilDagger1 1, FossilDagger2 1, $dinosaurs, FossilGear1 1; nothing picked; the chest's bar at 1/5; the help button shows." \
        "Fossil recycler: the recycle poof bursts 15 sparks." "Fossil recycler: 10 sparks fly to the chest's bar." \
        "Fossil recycler: the list holds FossilDagger2 1, $dinosaurs, FossilGear1 1; nothing picked; the chest's bar at 3/5; the help button shows." \
        "Fossil recycler: the list holds $dinosaurs, FossilGear1 1; FossilGear1 picked, 1 to recycle; the chest's bar at 4/5; the recycle button shows." \
        'Analytics: fossil_recycler_chest_taken {"rewards":"Gold:5","reward_index":1}' \
        "Fossil recycler: the list holds $dinosaurs; nothing picked; the chest's bar at 5/5; the countdown button shows." \
        'Fossil recycler: the countdown reads "Next recycle in 23:59:59".' \
        "Screen: MuseumScreen closes." \
        "Screen: ChestLootScreen opens." \
        "Chest loot: the chest 'island_chest' under \"Fossil chest\" brings Gold 5." \
        "Screen: ChestLootScreen closes." "HUD: Gold 5 flies in."
    (($(grep -c '^Bubble: "fossil_first_found_key" shows' "$log") == 1)) || fail "a second kind of fossil spoke"
    (($(grep -c '^Analytics: fossil_recycler_chest_taken' "$log") == 1)) || fail "not one chest given"
    (($(grep -c "^Fossil recycler: the recycle poof bursts 15 sparks.$" "$log") == 5)) || fail "not one poof a recycle"
    (($(grep -c "^Fossil recycler: 10 sparks fly to the chest's bar.$" "$log") == 5)) || fail "not one flight a recycle"
    # The way to the dig site passes the villager, whose talk the player taps through.
    expect_log "Story dialog: Settler_02 on the left: level_villager_talk_message_2_key."
    # The mine's gate bought first (so that the dig site holds no key) levels the island up.
    expect_log "Script: 5 screens opened, every one closed."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_distance": 5'
    ;;
GameRunner.TheMuseumsSiteTellsWhereItsWoodIsFound)
    # The hero walks onto the museum's site holding no wood: the site's tip says the wood it
    # still needs grows here on the island, and goes as the hero walks off. The first monument's
    # site waits for a blueprint crafted in the museum, and its tip says so.
    run_game --data "$data" --script "$(dirname "$0")/testdata/resource_tip.json"
    expect_in_order 'Bubble: "local_island_collect_tip_key" shows.' \
        "Script: goal 1 (walk: onto the museum's site with no wood) reached" \
        'Bubble: "local_island_collect_tip_key" goes.' \
        'Bubble: "museum_tip_key" shows.' \
        "Script: goal 5 (walk: onto the monument's site, whose blueprint is not crafted) reached" \
        'Bubble: "museum_tip_key" goes.'
    ;;
GameRunner.TheFirstMonumentIsCraftedRaisedAndUpgraded)
    # The dig site's eight holes give the seven starter fossils, the first monument's two among
    # them (the villager beside them has her talk on the way). In the museum Timber's card offers its blueprint for 5 wood and the fossil it needs;
    # crafting takes both, records level 1 and flies the camera to the site, and the card then
    # only shows where it stands. Wood carried to the site raises the monument, whose zone opens
    # its screen with the next level's price and its bubble with its name and the bonus of its
    # level; the upgrade takes it and the second fossil, reaches the top level and leaves no
    # button. Walking off closes the screen and the bubble.
    run_game --data "$data" --script "$(dirname "$0")/testdata/monument.json"
    card='Timber card "Timber Monument", Level'
    expect_in_order "Screen: MonumentCollectionScreen opens." \
        'Monument collection: the Timber card "Timber Monument", blueprint not crafted; fossils FossilDinosaur1 1; Craft for 5.' \
        'Analytics: monument_buy {"MonumentId":"Level_Monument_1","price":{"Wood":5,"FossilDinosaur1":1}}' \
        "Monument collection: the $card 1, Bonus: <color=#f84a58>+5%</color> → <color=#07ba25>+10%</color>; fossils FossilDinosaur2 1;" \
        "Camera: a focus flies to a point of interest." \
        "Monument collection: the $card 1, Bonus: <color=#f84a58>+5%</color> → <color=#07ba25>+10%</color>; fossils FossilDinosaur2 1; Show where it stands." \
        "Camera: the focus is over." \
        "Screen: MonumentCollectionScreen closes." \
        "Museum: the grid holds 4 cells: Timber Unbuilt at level 1/2" \
        'Analytics: monument_build {"MonumentId":"Level_Monument_1","upgrade_level":1,"source":"monument","is_built":1}' \
        "Building site: 'Level_Monument_1' is bought" \
        'Bubble: "wood_bonus_key" shows.' \
        'Bubble: "wood_bonus_key" reads "Timber Monument / <b>Wood +5%</b>".' \
        "Screen: MonumentBlueprintScreen opens." \
        'Analytics: monument_screen_open {"name":"Level_Monument_1","level":1,"source":"monument"}' \
        "Monument screen: the $card 1, Bonus: <color=#f84a58>+5%</color> → <color=#07ba25>+10%</color>; fossils FossilDinosaur2 1; Upgrade for 10." \
        'Analytics: monument_build {"MonumentId":"Level_Monument_1","upgrade_level":2,"source":"monument","is_built":1}' \
        "Monument screen: the $card 2, Bonus: +10% (maximum), at its top level; fossils FossilDinosaur2; no button." \
        'Bubble: "wood_bonus_key" goes.' \
        "Screen: MonumentBlueprintScreen closes."
    (($(grep -c '^Analytics: monument_buy' "$log") == 1)) || fail "the blueprint was not crafted once"
    # The blueprint's price and fossil, then the upgrade's, leave the bag for the crafting.
    for spent in 'Wood","amount":5' 'FossilDinosaur1","amount":1' 'Wood","amount":10' \
        'FossilDinosaur2","amount":1'; do
        grep -qE "\"outcome\",\"resource\":\"$spent,\"amount_total\":[0-9]+,\"source\":\"monument_blueprint_craft\"" "$log" \
            || fail "the crafting did not take $spent"
    done
    # The mine's gate bought first (so that the dig site holds no key) levels the island up.
    expect_log "Script: 6 screens opened, every one closed."
    ;;
GameRunner.TheSpringLiveEventStartsAndEndsOnTheServersDays)
    # On the server's 1 March the spring event is on: it needs no content and no store, so it
    # starts once the island runs, is reported, and waits for its next daily refresh at midnight.
    # While it runs the trees the hero cuts drop Easter eggs now and then, which go to the bag and
    # raise the event's pass, and the wood counts for the day's event mission.
    # On its last day's end the next run completes and removes it (no end reward to hand out),
    # taking the eggs left after the store's wood pack, and the save keeps the stopped record with
    # no current event.
    start_time_server
    echo 1803902400 >"$scratch/time"
    run_game --data "$data" --start-time 2027-03-01T12:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event.json"
    expect_in_order "live event spring_drops: waiting, no update scheduled" \
        'Analytics: event_start {"time":"03/01/2027 12:00:' \
        "live event spring_drops: current, ends 2027-03-15T00:00:00Z, next update in 43200 s"
    # The island's spring decor stands only while the spring event runs.
    expect_in_order "Event object SpringDropsEggBasket (spring_drops): hidden" \
        "Event object SpringDropsEggBasket (spring_drops): shown"
    # Its snow falls over the first island, the one level its settings name.
    expect_in_order "live event spring_drops: current, ends" "Event weather: Snow falls on Level."
    # The report's time is the runner's clock a few seconds after the start, as long as start-up
    # takes.
    expect_log '"launch":"spring_drops","time_to_end":19439,"event_currency_amount":0}'
    expect_in_order "live event spring_drops: current, ends" "live event spring_drops: EasterEgg 1 (+"
    eggs=$(sed -n "s/^Script summary: 'PlayerStorage' holds Wood [0-9]*, EasterEgg \([0-9]*\)\.$/\1/p" "$log")
    [[ -n "$eggs" ]] && ((eggs > 0)) || fail "the trees dropped no Easter egg into the bag"
    expect_log "live event spring_drops: EasterEgg $eggs (+"
    # The event's badge is on from the start (the day's missions are new); the store tab's lights
    # once the eggs cover its wood bundle's price of two. An event that runs without content keeps
    # the HUD's event button away: only its own opening shows its screen.
    expect_in_order "live event spring_drops: current, ends" \
        "live event spring_drops: badge on, store badge off"
    expect_no_log "HUD: the event button shown" "the event button showed for an event without content"
    if ((eggs >= 2)); then
        expect_in_order "live event spring_drops: EasterEgg 1 (+1)" \
            "live event spring_drops: badge on, store badge on"
    fi
    # The event's screen opens by itself at the first launch of its run (once an hour at most),
    # in turn with the island's other actions, on its default section, the store, with its wood
    # pack and the eggs' counter; the missions' tab carries its badge. The event's info card
    # follows it; the player pages through it to its last page, whose button takes the screen to
    # the quests. The player looks at the pass, its premium rewards locked (by then the counter
    # shows the first egg), and back at the store, then closes it. The store's cards stand on its grid: the wood pack in the first cell
    # with its purchases left, the gold pack, sold once, two cells wide beside it. The footer with
    # the single pass stands under the quests and the pass, its info under the pass.
    expect_in_order "live event spring_drops: current, ends" \
        'Analytics: event_shop_open {"time":"03/01/2027 12:00:' \
        "Screen: GameEventScreenFull opens." \
        'live event screen GameEventScreenFull: on Products, page Products "Shop", counters EasterEgg 0, tabs [Products "Shop"], Offers "Offers" badge, Quests "Quests" badge, Pass "Pass", ends in 13 days' \
        'live event screen GameEventScreenFull: store card spring_drops_wood_pack at (0, 0), 1x1, "Wood bundle", 3 left, price EasterEgg 2' \
        'live event screen GameEventScreenFull: store card spring_drops_gold_pack at (1, 0), 2x1, "Gold bundle", price EasterEgg 6' \
        "Screen: GameEventInfoScreen opens." \
        'live event info: page 1/3 "Now and then the trees you cut drop Easter eggs", arrows' \
        'live event info: page 2/3 "Spend the eggs in the event shop", arrows' \
        'live event info: page 3/3 "Event quests bring more rewards", got it' \
        'live event screen GameEventScreenFull: page Quests "Quests"' \
        'live event screen GameEventScreenFull: on Quests: footer with the single pass' \
        "Screen: GameEventInfoScreen closes." \
        'Analytics: event_pass_open {"eventId":"spring_drops"}' \
        'live event screen GameEventScreenFull: page Pass "Pass", levels 1 [Money:20 Locked, Gold:1 Locked], 2 [Wood:30 Locked, Gold:2 Locked], 3 [Money:50 Locked, Gold:2 Locked], 4 [Stone:40 Locked, Gold:3 Locked], 5 [Money:100 Locked, Gold:5 Locked], counters EasterEgg 1' \
        'live event screen GameEventScreenFull: on Pass: footer with the single pass and its info' \
        'live event screen GameEventScreenFull: page Products "Shop", counters EasterEgg 1' \
        'live event screen GameEventScreenFull: store card spring_drops_wood_pack at (0, 0), 1x1, "Wood bundle", 3 left, price EasterEgg 2' \
        'live event screen GameEventScreenFull: on Products: no footer' \
        "Screen: GameEventScreenFull closes." "live event screen GameEventScreenFull: closed"
    expect_in_order "Screen: GameEventInfoScreen closes." "live event info: closed"
    # The day's missions come with the start: the wood the hero harvests counts for the first,
    # which completes at ten; the second is the premium tier's.
    expect_in_order "live event spring_drops: mission collect_wood_event 0/10" \
        "live event spring_drops: mission collect_coins 0/30 (premium)" \
        "live event spring_drops: mission collect_wood_event 1/10" \
        "live event spring_drops: mission collect_wood_event 9/10" \
        'Analytics: event_pass_mission_done {"eventId":"spring_drops","missionId":"collect_wood_event"}' \
        "live event spring_drops: mission collect_wood_event 10/10, done"
    (($(grep -c "mission collect_wood_event 10/10, done" "$log") == 1)) || fail "the wood mission completed twice"
    # Each egg is a pass point; the second reaches the pass's first level.
    expect_in_order "live event spring_drops: pass points 1" "live event spring_drops: EasterEgg 1 (+1)" \
        "Analytics: event_pass_rank_new spring_drops" "live event spring_drops: pass level 1" \
        "live event spring_drops: pass points 2" "live event spring_drops: EasterEgg 2 (+1)"
    # The next day the event's screen opens by itself on its quests, the first of the day's
    # screens once the island runs. In its store a tap on the wood pack's card buys it with two
    # of the eggs: the bag gets the wood, the store reports the purchase and the card counts down.
    # The wood completes today's wood mission too; a tap takes one reward, felt as a success, and
    # its view moves last, waiting for the next day. The pass's ladder shows the level seen when the screen opened,
    # the first, its fill down to that level's middle; the second, gained since, follows: the
    # fill grows to its middle over a second, the ladder scrolling along, and it turns reached.
    # The first level's free reward is claimed, the premium one stays locked without the
    # premium pass. The egg chest's card
    # opens the chest's info screen first; its purchase, without the four eggs, closes it, reports
    # the failed purchase and opens the event's exchange on the missing eggs at ten wood an egg:
    # one less, one more, and the swap adds them (each a pass point too, so the pass's second
    # level is reached) and closes it. Each purchase and claim
    # shows what it obtained on the store's preview, a grid of one large or several small cells,
    # which a tap closes once the cells are in; the grant follows the close. On the offers page the
    # day's tickets get both bundles: the starter, once for the event, leaves the page (and goes
    # into the purchases journal as a store product), the stone crate stays for the next ticket.
    ((eggs >= 2)) || fail "the trees dropped too few Easter eggs for the wood pack"
    # After the pack the chest's four eggs lack this many; the exchange offers them all at once.
    missing=$((6 - eggs))
    ((missing >= 1)) || fail "the eggs left after the wood pack cover the egg chest"
    one_less=()
    ((missing > 1)) && one_less=("live event exchange: \"Swap your Wood for EasterEgg of the event\": EasterEgg $((missing - 1)) of $missing for Wood $((missing * 10 - 10))")
    echo 1803988800 >"$scratch/time"
    run_game --data "$data" --start-time 2027-03-02T12:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_store.json"
    # Its quests list yesterday's wood mission, done and waiting for its reward, first, today's
    # running one, then the premium tier's coins mission, done but locked behind the pass. The
    # pass's free cells wear the yellow of their products' scheme, its premium ones violet. The
    # info card follows again, and its close button closes it.
    expect_in_order "Screen: GameEventScreenFull opens." "Screen: GameEventInfoScreen opens." \
        'live event info: page 1/3 "Now and then the trees you cut drop Easter eggs", arrows' \
        "Screen: GameEventInfoScreen closes." "live event info: closed"
    expect_in_order "Screen: GameEventScreenFull opens." \
        'live event screen GameEventScreenFull: on Quests, page Quests "Quests", missions collect_wood_event 10/10 take, collect_wood_event 0/10 locked, collect_coins 30/30 premium, tabs' \
        'live event screen GameEventScreenFull: page Products "Shop", counters EasterEgg '"$eggs" \
        'live event screen GameEventScreenFull: store card spring_drops_wood_pack at (0, 0), 1x1, "Wood bundle", 3 left, price EasterEgg 2' \
        "Script: goal 6 (press: the wood pack's card) begins" \
        "live event preview: Wood:20 in 404x404 cells" "live event preview: closed" \
        "live event spring_drops: EasterEgg $((eggs - 2)) (-2)" \
        "live event spring_drops: store bought spring_drops_wood_pack" \
        'Analytics: event_shop_buy {"time":"03/02/2027 12:00:' \
        'live event screen GameEventScreenFull: store card spring_drops_wood_pack at (0, 0), 1x1, "Wood bundle", 2 left, price EasterEgg 2' \
        'live event chest info: "Egg chest", 2 left, price EasterEgg 4' \
        '"limit":2,"id":"spring_drops_egg_chest","price":4,"success":0}' \
        "Screen: GameEventExchangeScreen opens." \
        "live event exchange: \"Swap your Wood for EasterEgg of the event\": EasterEgg $missing of $missing for Wood $((missing * 10))" \
        "live event chest info: closed" \
        "${one_less[@]}" \
        "live event exchange: \"Swap your Wood for EasterEgg of the event\": EasterEgg $missing of $missing for Wood $((missing * 10))" \
        "live event spring_drops: EasterEgg 4 (+$missing)" \
        "Screen: GameEventExchangeScreen closes." "live event exchange: closed" \
        'live event screen GameEventScreenFull: page Quests "Quests", missions collect_wood_event 10/10 take, collect_wood_event 10/10 take, collect_coins 30/30 premium' \
        "live event spring_drops: mission collect_wood_event 10/10, rewarded" \
        "Haptic: NotificationSuccess pulse, 15 ms at amplitude 20." \
        'live event screen GameEventScreenFull: page Quests "Quests", missions collect_wood_event 10/10 take, collect_coins 30/30 premium, collect_wood_event 10/10 next time' \
        'levels 1 reached [Money:20 Active, Gold:1 Locked], 2 [Wood:30 Locked, Gold:2 Locked], 3 [Money:50 Locked, Gold:2 Locked], 4 [Stone:40 Locked, Gold:3 Locked], 5 [Money:100 Locked, Gold:5 Locked], counters EasterEgg 4' \
        "live event screen GameEventScreenFull: pass fill at the middle of level 1, 620 high, the ladder scrolled to 0" \
        'live event screen GameEventScreenFull: pass level 1 colours: side 0.85,0.60,0.16, top 0.55,0.36,0.08, top 2 0.99,0.86,0.40, shine 1.00,0.95,0.70 | side 0.46,0.26,0.71, top 0.27,0.12,0.45, top 2 0.72,0.55,0.95, shine 0.90,0.80,1.00' \
        "live event screen GameEventScreenFull: pass fill at the middle of level 2, 820 high, the ladder scrolled to 120" \
        "live event preview: Money:20 in 404x404 cells" "live event preview: closed" \
        "Analytics: event_pass_get_rewards spring_drops" \
        'levels 1 reached [Money:20 Claimed, Gold:1 Locked], 2 reached [Wood:30 Active, Gold:2 Locked]' \
        'live event screen GameEventScreenFull: page Offers "Offers", bundles spring_drops_starter [Wood:50, Money:100] 1 left ticket, spring_drops_stone_crate [Stone:20] ticket' \
        '"id":"spring_drops_starter","price_type":"ticket","ticket_price":1,"success":1}' \
        "live event preview: Wood:50, Money:100 in 202x202 cells" "live event preview: closed" \
        "Purchases journal: spring_drops_starter bought 1 time(s), granting Wood 50, Money 100." \
        'live event screen GameEventScreenFull: page Offers "Offers", bundles spring_drops_stone_crate [Stone:20] ticket' \
        '"id":"spring_drops_stone_crate","price_type":"ticket","ticket_price":1,"success":1}' \
        "live event preview: Stone:20 in 404x404 cells" "live event preview: closed" \
        'live event screen GameEventScreenFull: page Offers "Offers", bundles spring_drops_stone_crate [Stone:20] ticket' \
        "live event screen GameEventScreenFull: closed"
    # The taken mission's twenty coins, given by the mission, fly from its view in five icons,
    # adding nothing more.
    took=$(sed -n '/goal 16 (press: take its reward) begins/,/goal 21 (press: claim its free reward) begins/p' "$log")
    (($(grep -c "^HUD: Money 4 flies in\.$" <<<"$took") == 5)) || fail "the mission's coins did not fly in five icons"
    ! grep "^Header: " <<<"$took" | has_line -v "; Money 256," || fail "the mission's flying coins changed the money"
    expect_log '"id":"spring_drops_wood_pack","price":2,"success":1}'
    # The exchange pays and credits with its own placement.
    expect_log "Analytics: resource_movement {\"movement\":\"outcome\",\"resource\":\"Wood\",\"amount\":$((missing * 10)),\"amount_total\":35,\"source\":\"EventExchangeScreen\""
    expect_log "Analytics: resource_movement {\"movement\":\"income\",\"resource\":\"EasterEgg\",\"amount\":$missing,\"amount_total\":$((4 - missing)),\"source\":\"EventExchangeScreen\""
    # The first run left fifteen wood in the bag; with the pack's twenty the exchange takes from 35,
    # and the starter bundle brings fifty more.
    expect_log "Script summary: 'PlayerStorage' holds Wood $((85 - missing * 10)), EasterEgg 4, Stone 20."
    eggs_left=4
    echo 1805068801 >"$scratch/time"
    run_game --data "$data" --start-time 2027-03-15T00:00:01Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_end.json"
    # Once the island runs, the ended screen shows what the eggs left over convert into, two
    # coins each; its claim takes the eggs, hands the coins over and closes it, and only then is
    # the event removed.
    ((eggs_left > 0)) || fail "no eggs were left for the ended screen to convert"
    expect_in_order "live event spring_drops: ended, no update scheduled" \
        "live event spring_drops: completed" \
        'Analytics: event_end {"time":"03/15/2027 00:00:' \
        "Screen: GameEventEndedScreen opens." \
        "live event ended screen: reward x$((eggs_left * 2)) Money" \
        "live event spring_drops: EasterEgg 0 (-$eggs_left)" \
        "Screen: GameEventEndedScreen closes." "live event ended screen: closed" \
        "live event spring_drops: removed" "live events: none current, no update scheduled"
    (($(grep -c "Screen: GameEventEndedScreen opens." "$log") == 1)) || fail "the ended screen opened twice"
    expect_log "Analytics: trackSoftIncome $((eggs_left * 2)) "
    (($(grep -c "trackSoftIncome .* event_ended" "$log") == 1)) || fail "the end reward was given twice"
    # The eggs held at the end, all of them received (the trees' and the exchange's), two spent on
    # the wood pack, two coins' worth each.
    expect_log "\"launch\":\"spring_drops\",\"event_currency_amount\":$eggs_left,\"event_currency_get\":$((eggs + missing)),\"event_currency_spend\":2,\"convert_amount\":$((eggs_left * 2))}"
    expect_log "Script summary: 'PlayerStorage' holds Wood $((85 - missing * 10)), Stone 20."
    expect_no_log "Analytics: event_start" "the ended event started again"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_lastEventId": ""'
    expect_in_order '"spring_drops": {' '"IsActive": false'
    expect_in_order '"_purchasesJournal": {' '"spring_drops_starter": {' '"Count": 1,'
    ;;
GameRunner.TheSpringEventsLuckyBasketYieldsItsChestOnTheChestLootScreen)
    # The spring event's store sells a lucky basket five times, whose main reward is three gold
    # and whose first purchases, while fewer than two in five are made, yield the island's chest
    # instead. After the first two days (the eggs, the wood pack, the exchange) the third day's
    # screen opens by itself on its quests; in its store the basket's info button opens the
    # challenge chest info: the main reward's even chance, the contents of the chest this purchase
    # may yield (the chest the loot screen shows) without amounts, and the price on its purchase
    # button, which closes it and buys the basket: two eggs, the chest's reveal reported, the
    # chest loot screen shows the chest under "Your reward", and once the player goes on its
    # content is given (its wood completes the day's wood mission), the purchase is reported and
    # the card counts down. The sword basket's info shows, below its chest's contents, the summary of the sword it
    # may give: its attack, unsigned. The baskets' cards, chests themselves, draw their pictures
    # 2.5 times larger.
    # down. The sword basket's info shows, below its chest's contents, the summary of the frost
    # sword it may give: its ability's name, then its attack, unsigned.
    play_the_spring_events_first_two_days
    wood=$(sed -n "s/^Script summary: 'PlayerStorage' holds Wood \([0-9]*\), EasterEgg 4, Stone 20\.$/\1/p" "$log")
    [[ -n "$wood" ]] || fail "the second day did not end with the exchange's four eggs"
    echo 1804075200 >"$scratch/time"
    run_game --data "$data" --start-time 2027-03-03T12:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_chest.json"
    expect_in_order "Screen: GameEventScreenFull opens." \
        'live event screen GameEventScreenFull: on Quests, page Quests "Quests"' \
        'live event screen GameEventScreenFull: page Products "Shop", counters EasterEgg 4' \
        'live event screen GameEventScreenFull: store card spring_drops_lucky_basket at (1, 1), 1x1, "Lucky basket", 5 left, price EasterEgg 2, its picture 2.5 times larger' \
        "Screen: GameEventChallengeChestInfoScreen opens." \
        'live event challenge chest info: "Lucky basket", 5 left, "Main reward chance: 50%", contents [Wood, Money], price EasterEgg 2, the prices on its purchase button' \
        "Screen: GameEventChallengeChestInfoScreen closes." \
        'Analytics: event_shop_chest_open {"launch":"spring_drops","limit":5,"product_id":"spring_drops_lucky_basket","chest_id":"island_chest","price":["EasterEgg:2"],"buy_num":0,"reward":["chest:island_chest"],"main_reward":0}' \
        "Screen: ChestLootScreen opens." \
        "Chest loot: the chest 'island_chest' under \"Your reward\" brings Wood " \
        "Screen: ChestLootScreen closes." \
        "live event spring_drops: EasterEgg 2 (-2)" \
        "live event spring_drops: store bought spring_drops_lucky_basket" \
        '"auto_open":1,"limit":5,"id":"spring_drops_lucky_basket","price":2,"success":1}' \
        'live event screen GameEventScreenFull: store card spring_drops_lucky_basket at (1, 1), 1x1, "Lucky basket", 4 left, price EasterEgg 2' \
        "Screen: GameEventChallengeChestInfoScreen opens." \
        'live event challenge chest info: "Sword basket", 1 left, "Main reward chance: 50%", contents [Wood, Money], badge Item, price EasterEgg 8, item summary [ability frozen_abname_key, attack_power_bonus_key "3"], the prices on its purchase button' \
        "Screen: GameEventChallengeChestInfoScreen closes." \
        "Screen: GameEventScreenFull closes."
    # The sword basket behaves as a chest: its card lists no badge of its sword.
    expect_log 'store card spring_drops_sword_basket at '
    ! grep -q 'store card spring_drops_sword_basket at .*, badges \[' "$log" \
        || fail "the sword basket, a chest itself, listed its sword's badge"
    # The chest came instead of the main reward: no gold.
    expect_no_log '"resource":"Gold","amount":3' "the basket gave its main reward with its chest"
    chest_wood=$(sed -n "s/^Chest loot: the chest 'island_chest' under \"Your reward\" brings Wood \([0-9]*\), .*/\1/p" "$log")
    [[ -n "$chest_wood" ]] || fail "the chest brought no wood"
    expect_log "Script summary: 'PlayerStorage' holds Wood $((wood + chest_wood)), EasterEgg 2, Stone 20."
    if ((chest_wood >= 10)); then
        expect_in_order "Screen: ChestLootScreen closes." "live event spring_drops: mission collect_wood_event 10/10, done"
    fi
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_in_order '"spring_drops_lucky_basket": {' '"PurchasesCount": 1,' '"IsMainPurchased": false'
    # At the event's end the chest's wood still fills the bag, so the island's markers point the
    # way to where it sells; the ended screen does not wait for them (they stay as long as the
    # bag is full) and converts the two eggs left.
    echo 1805068801 >"$scratch/time"
    run_game --data "$data" --start-time 2027-03-15T00:00:01Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_end.json"
    expect_in_order "Screen: MarkersScreen opens." "live event spring_drops: completed" \
        "Screen: GameEventEndedScreen opens." "live event ended screen: reward x4 Money" \
        "Screen: GameEventEndedScreen closes." "live event spring_drops: removed"
    (($(grep -c "Screen: MarkersScreen opens." "$log") == 1)) || fail "the markers opened more than once"
    expect_in_order "Screen: GameEventEndedScreen opens." "Screen: MarkersScreen closes."
    ;;
GameRunner.TheSpringEventsSleighIsPreviewedWithTheHeroRidingIt)
    # The spring event's store sells the snow sleigh, the pet its event unlocks, for four eggs.
    # Its card wears the purple scheme on its back, bands, name, frame, shine and light spot.
    # After the first two days (the eggs, the wood pack, the exchange) the third day's card buys
    # it: the preview stages the sleigh with the hero riding it under the pet's description, its
    # cell in the pets' reward colours, a tap closes it, and the sleigh is the player's: the stall's card of it is no longer locked.
    play_the_spring_events_first_two_days
    expect_log "Script summary: 'PlayerStorage' holds Wood "
    echo 1804075200 >"$scratch/time"
    run_game --data "$data" --start-time 2027-03-03T12:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_sleigh.json"
    expect_in_order \
        'live event screen GameEventScreenFull: store card spring_drops_sleigh at (0, 2), 1x1, "Snow sleigh", price EasterEgg 4' \
        'live event screen GameEventScreenFull: store card spring_drops_sleigh colours: back 0.48,0.25,0.69, bottom 0.29,0.13,0.44, top 0.60,0.39,0.82, name white, outline 0.17,0.09,0.27, side 0.35,0.18,0.51, shine 0.85,0.72,1.00, light spot 0.90,0.80,1.00' \
        "Script: goal 6 (press: the sleigh's card, for the four eggs) begins" \
        "Screen: GameEventStorePreviewScreen opens." \
        'live event preview: pet:xmas_sleigh in 404x404 cells, "A new companion joins you!", staging XmasSleigh ridden by the Hero, cells in 0.93,0.88,1.00' \
        "Script: goal 8 (press: close the preview) begins" \
        "live event preview: closed" \
        "live event spring_drops: EasterEgg 0 (-4)" \
        "live event spring_drops: store bought spring_drops_sleigh"
    "$save_dump" "$data/gamesave.json" >"$scratch/save" || fail "save-dump failed"
    python3 - "$scratch/save" <<'CHECK' || fail "the save does not hold the sleigh"
import json, sys
save = json.load(open(sys.argv[1]))
assert "xmas_sleigh" in save["_unlockedPets"], save["_unlockedPets"]
CHECK
    ;;
GameRunner.TheSpringFairStartsOnceItsLooksAreInAndLaysBalloonsOnItsMeadow)
    # On the server's 3 April the spring fair runs. Its looks come with the event's content,
    # which the island downloads first; once they are in, the fair starts and is reported with
    # the day's missions (the coins mission the premium tier's). The HUD's event button comes
    # with its badge and countdown, and the fair's middle-sized screen opens by itself on its
    # stalls, the fair's info card over it; the player closes both. The fair's meadow on the way
    # to the north grove holds a
    # balloon, which the hero walking across picks up into the bag: a point of the fair's pass.
    # The fair's looks put up its stall at the meadow's edge once the fair runs.
    # The grove's wood counts for the fair's wood mission, which completes at ten; the fair hides a
    # balloon in some of its wood, which comes to the bag with it. Then the HUD's
    # event button opens the screen again, in turn with the island's actions: the quests (the
    # wood mission's reward to take), the pass (its first level reached with the balloon), the
    # mine pass and the stalls again, and its close button closes it. The fair's panel carries
    # its logo and title and keeps clear of the ad banner, its gradients on all but the mine
    # pass; its stalls and quests stand on the section background, each under its own header
    # picture and icon, the pass's progress bar is backed on the stalls and the pass, the mine pass has no
    # info button, and the footer with the single pass shows under the quests and the pass, its
    # info under the pass. The fair's looks also bring the panel's header ribbon, the bunting over
    # its sections and the sparkles of the footer's two premium holders.
    start_time_server
    echo 1806742800 >"$scratch/time"
    run_game --data "$data" --start-time 2027-04-03T09:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_spring_fair.json"
    expect_in_order "Event UI Content download starting: spring_fair" \
        "live event spring_fair: waiting, no update scheduled" \
        'Analytics: download_assets_completed {"target":"ev_ui_spring_fair"' \
        "Event UI Content download completed: spring_fair" \
        'Analytics: event_start {"time":"04/03/2027 09:00:' \
        'Analytics: event_pass_mission_available {"eventId":"spring_fair","missionId":"collect_coins"}' \
        "live event spring_fair: mission collect_wood_event 0/10" \
        "live event spring_fair: mission collect_stone 0/20" \
        "live event spring_fair: mission upgrade_axe 0/1" \
        "live event spring_fair: mission collect_coins 0/100 (premium)" \
        "live event spring_fair: current, ends 2027-04-15T00:00:00Z" \
        "HUD: GameEventButton shows." \
        "HUD: the event button shown, badge on, ends in 11 days." \
        'Analytics: event_shop_open {"time":"04/03/2027 09:00:' \
        'live event screen GameEventScreenMiddleSized: on Products, page Products "Fair stalls", counters Stone 0, EventBalloon 0, tabs [Products "Fair stalls"], Offers "Fair offers" badge, Quests "Quests" badge, Pass "Fair pass" badge, MinePass "Mine pass", ends in 11 days' \
        'live event screen GameEventScreenMiddleSized: store card spring_fair_wood_pack at (0, 0), 1x1, "Wood crate", 3 left, price EventBalloon 10' \
        "live event screen GameEventScreenMiddleSized: store card spring_fair_wood_pack colours: back 0.26,0.64,0.29, bottom 0.16,0.42,0.18, top 0.45,0.77,0.48, name white" \
        'live event screen GameEventScreenMiddleSized: store card spring_fair_gold_pack at (1, 0), 2x1, "Gold purse", price EventBalloon 25' \
        "live event screen GameEventScreenMiddleSized: store card spring_fair_gold_pack colours: back 0.18,0.48,0.82, bottom 0.11,0.31,0.54, top 0.35,0.64,0.91, name white" \
        "Screen: GameEventInfoScreen opens." "Screen: GameEventInfoScreen closes." \
        "live event screen GameEventScreenMiddleSized: closed" \
        "live event spring_fair: pass points 1" "live event spring_fair: EventBalloon 1 (+1)" \
        "HUD: the bag holds EventBalloon 1." \
        "live event spring_fair: mission collect_wood_event 1/10" \
        "Script: goal 6 (hold: harvest wood) begins" \
        "live event spring_fair: pass points 2" "live event spring_fair: EventBalloon 2 (+1)" \
        'Analytics: event_pass_mission_done {"eventId":"spring_fair","missionId":"collect_wood_event"}' \
        "live event spring_fair: mission collect_wood_event 10/10, done"
    expect_in_order "Event UI Content download completed: spring_fair" \
        "Event content FairStallSpot (spring_fair): placed FairStall"
    expect_in_order "Script: goal 8 (press: the HUD's event button opens the fair's screen again) begins" \
        "<color=yellow>Action</color>: ShowGameEventScreenAction" \
        'live event screen GameEventScreenMiddleSized: on Products, page Products "Fair stalls", counters Stone 0, EventBalloon 2, tabs [Products "Fair stalls"], Offers "Fair offers" badge, Quests "Quests" badge, Pass "Fair pass" badge, MinePass "Mine pass", ends in 11 days' \
        'live event screen GameEventScreenMiddleSized: on Products: title "Spring Fair", logo shown, gradients shown, section background shown, header background StallsHeader with FairStallsIcon, progress bar background PassBarBack, info button shown, kept clear of the ad banner, no footer' \
        "live event screen GameEventScreenMiddleSized: header back FairHeaderRibbon, sections' decoration FairBunting, premium decoration FairPremiumSparkles in 2 holders" \
        'live event screen GameEventScreenMiddleSized: page Quests "Quests", missions collect_wood_event 10/10 take, collect_stone 0/20 locked, upgrade_axe 0/1 locked, collect_coins 0/100 locked' \
        'live event screen GameEventScreenMiddleSized: on Quests: title "Spring Fair", logo shown, gradients shown, section background shown, header background QuestsHeader with FairQuestsIcon, no progress bar background, info button shown, kept clear of the ad banner, footer with the single pass' \
        'live event screen GameEventScreenMiddleSized: page Pass "Fair pass", levels 1 reached [Wood:20 Active, Gold:2 Locked], 2 [Stone:20 Locked, Gold:2 Locked], 3 [Money:100 Locked, Gold:3 Locked], 4 [Wood:40 Locked, Gold:3 Locked], 5 [Money:200 Locked, Gold:5 Locked], counters Stone 0, EventBalloon 2' \
        "live event screen GameEventScreenMiddleSized: pass fill at the middle of level 1, 620 high, the ladder scrolled to 0" \
        'live event screen GameEventScreenMiddleSized: on Pass: title "Spring Fair", logo shown, gradients shown, section background hidden, no header background, progress bar background PassBarBack, info button shown, kept clear of the ad banner, footer with the single pass and its info' \
        'live event screen GameEventScreenMiddleSized: page MinePass "Mine pass"' \
        'live event screen GameEventScreenMiddleSized: on MinePass: title "Spring Fair", logo shown, gradients hidden, section background hidden, no header background, no progress bar background, info button hidden, kept clear of the ad banner, no footer' \
        'live event screen GameEventScreenMiddleSized: page Products "Fair stalls", counters Stone 0, EventBalloon 2' \
        'live event screen GameEventScreenMiddleSized: on Products: title "Spring Fair", logo shown, gradients shown, section background shown, header background StallsHeader with FairStallsIcon, progress bar background PassBarBack, info button shown, kept clear of the ad banner, no footer' \
        "live event screen GameEventScreenMiddleSized: closed"
    # The player's opening waits for no info card, and the button never hid meanwhile.
    (($(grep -c "Screen: GameEventInfoScreen opens." "$log") == 1)) || fail "the info card followed the player's opening"
    expect_no_log "HUD: the event button hidden" "the event button hid while the fair ran"
    # The balloon's income is reported with the batch of resource movements the run sends.
    expect_log '"resource":"EventBalloon","amount":1,"amount_total":0,"source":"event_resource_spawn"'
    expect_log '"resource":"EventBalloon","amount":1,"amount_total":1,"source":"collect_drop"'
    expect_log "Script summary: 'PlayerStorage' holds EventBalloon 2, Wood "
    expect_log "Script: 3 screens opened, every one closed."
    # The calendar of the configured events at the server's clock: only the fair runs, in its
    # first year, its content downloaded from two days before its start; its next daily refresh
    # is the next midnight.
    expect_in_order "Script: the live events' calendar at 2027-04-03T09:0" \
        "Script:   spring_fair 2027: from 2027-04-01T00:00:00Z to 2027-04-15T00:00:00Z, content from 2027-03-30T00:00:00Z, store override 2027-04-01T00:00:00Z to 2027-04-15T00:00:00Z, active, a valid year, next refresh 2027-04-04T00:00:00Z." \
        "Script:   spring_drops 2027: from 2027-03-01T00:00:00Z to 2027-03-15T00:00:00Z, content from 2027-02-28T00:00:00Z" \
        "Script:   summer_festival 2027: from 2027-06-01T00:00:00Z to 2027-06-22T00:00:00Z, content from 2027-05-31T00:00:00Z, store override 2027-06-01T00:00:00Z to 2027-06-01T00:00:00Z, not active, a valid year"
    (($(grep -c ", active, " "$log") == 1)) || fail "more than one event is active on 3 April"
    # Five minutes later the fair goes on once its looks are in again, and the meadow is empty:
    # its balloons come back ten minutes after the last, which the next visit finds there.
    time_after_last_run 300
    run_game --data "$data" --away 5m --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_spring_fair_meadow.json"
    expect_in_order "Event UI Content download completed: spring_fair" \
        "live event spring_fair: current, ends 2027-04-15T00:00:00Z"
    # The wood left in the grove still brings a hidden balloon on the way back (the runs are
    # seeded: a balloon hides in wood by chance).
    expect_log '"resource":"EventBalloon","amount":1,"amount_total":2,"source":"collect_drop"'
    expect_no_log '"source":"event_resource_spawn"' "the meadow held a balloon within its cooldown"
    expect_no_log "Analytics: event_start" "the running fair started again"
    time_after_last_run 360
    run_game --data "$data" --away 6m --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_spring_fair_return.json"
    expect_in_order "live event spring_fair: current, ends 2027-04-15T00:00:00Z" \
        "live event spring_fair: EventBalloon 4 (+1)"
    # The meadow's balloons come on top of the three the bag already holds.
    expect_log '"amount_total":3,"source":"event_resource_spawn"'
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"Level_FairBalloonMeadow"'
    ;;
GameRunner.TheSpringFairsBalloonCounterShowsWhereToGetMoreBalloons)
    # The spring fair's screen opens by itself on its stalls, the fair's own info card over it
    # (its looks bring it in place of the info screen's card): the player pages through it to
    # its last page, whose button takes the screen to the fair's pass as the card closes. The
    # pass's balloon counter carries a plus button. Its tap opens the not-enough screen on the
    # balloons: the fair's hint of them, five balloons for an ad (twice before a cooldown), and
    # the way to the fair's quests, which takes the screen to its quests as the not-enough screen
    # closes.
    start_time_server
    echo 1806742800 >"$scratch/time"
    run_game --data "$data" --start-time 2027-04-03T09:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_spring_fair_not_enough.json"
    expect_in_order "live event spring_fair: current, ends 2027-04-15T00:00:00Z" \
        'live event screen GameEventScreenMiddleSized: on Products, page Products "Fair stalls", counters Stone 0, EventBalloon 0' \
        "Screen: GameEventInfoScreen opens." \
        'live event info: page 1/3 "Collect balloons around the island and trade them at the fair.", arrows' \
        'live event info: page 2/3 "Spend the balloons at the fair stalls", arrows' \
        'live event info: page 3/3 "Every balloon raises the fair pass", got it' \
        'live event screen GameEventScreenMiddleSized: page Pass "Fair pass", levels 1 ' \
        "Screen: GameEventInfoScreen closes." "live event info: closed" \
        "Script: goal 6 (press: the balloon counter's plus button) begins" \
        "Analytics: not_enough_screen_show EventBalloon" "Screen: GameEventNotEnoughScreen opens." \
        'live event not enough: EventBalloon: "Need more balloons?": "Chop wood and finish quests to collect balloons.", rows [EventBalloon x5, 2 free], hints [Quests "Quests"]' \
        'live event screen GameEventScreenMiddleSized: page Quests "Quests"' \
        "Screen: GameEventNotEnoughScreen closes." "live event not enough: closed" \
        "live event screen GameEventScreenMiddleSized: closed"
    expect_no_log "Easter eggs" "the fair's info card spoke of the spring event's eggs"
    expect_log "Script: 3 screens opened, every one closed."
    ;;
GameRunner.TheSpringFairEndsOnItsEndedScreenAtMidnight)
    # Two minutes before the spring fair's end its screen opens by itself; the player closes it
    # and walks across the fair's meadow, whose balloon goes to the bag. The next launch, just
    # after midnight, completes the fair: the ended screen, under the fair's own header and
    # garland, shows what the balloon converts into, three coins each; its claim, the fair's own
    # button in place of the scene's, takes the balloon, hands the coins over and closes it, and
    # only then is the fair removed.
    start_time_server
    echo 1807747080 >"$scratch/time"
    run_game --data "$data" --start-time 2027-04-14T23:58:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_spring_fair_last_minutes.json"
    expect_in_order "live event spring_fair: current, ends 2027-04-15T00:00:00Z, next update in 1" \
        'live event screen GameEventScreenMiddleSized: on Products, page Products "Fair stalls", counters Stone 0, EventBalloon 0' \
        "live event spring_fair: EventBalloon 1 (+1)"
    echo 1807747201 >"$scratch/time"
    run_game --data "$data" --start-time 2027-04-15T00:00:01Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_spring_fair_end.json"
    # The ended fair keeps the HUD's event button, in its ended state, until it is removed.
    expect_in_order "live event spring_fair: completed" \
        "HUD: the event button shown, badge on, event ended." \
        "Screen: GameEventEndedScreen opens." "Screen: GameEventEndedScreen closes." \
        "live event spring_fair: removed" "HUD: the event button hidden."
    expect_in_order "live event spring_fair: ended, no update scheduled" \
        "live event spring_fair: completed" \
        'Analytics: event_end {"time":"04/15/2027 00:00:' \
        "Screen: GameEventEndedScreen opens." \
        'live event ended screen: reward x3 Money, "The Spring Fair is over", decor FairEndedGarland' \
        "Script: goal 4 (press: the ended screen: its claim, the fair's own button, takes the balloon for the coins) begins" \
        "live event spring_fair: EventBalloon 0 (-1)" \
        "Screen: GameEventEndedScreen closes." "live event ended screen: closed" \
        "live event spring_fair: removed" "live events: none current"
    (($(grep -c "Screen: GameEventEndedScreen opens." "$log") == 1)) || fail "the ended screen opened twice"
    (($(grep -c "trackSoftIncome .* event_ended" "$log") == 1)) || fail "the end reward was not given once"
    expect_log '"launch":"spring_fair","event_currency_amount":1,"event_currency_get":1,"event_currency_spend":0,"convert_amount":3}'
    expect_no_log "Screen: GameEventScreenFull opens." "the ended fair's screen opened"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_lastEventId": ""'
    expect_in_order '"spring_fair": {' '"IsActive": false'
    ;;
GameRunner.TheSpringFairsOffersGiveTheirBundlesForTickets)
    # The spring fair's offers page holds two bundles, each for a ticket (or an ad): the starter,
    # once for the fair, leaves the page once got (and goes into the purchases journal), the
    # money bag stays on offer and is got twice. Each shows what it brought on the store's
    # preview, whose close grants it.
    start_time_server
    echo 1806742800 >"$scratch/time"
    run_game --data "$data" --start-time 2027-04-03T09:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_spring_fair_offers.json"
    expect_in_order "live event spring_fair: current, ends 2027-04-15T00:00:00Z" \
        'live event screen GameEventScreenMiddleSized: on Products, page Products "Fair stalls", counters Stone 0, EventBalloon 0, tabs [Products "Fair stalls"], Offers "Fair offers" badge, Quests "Quests" badge' \
        'live event screen GameEventScreenMiddleSized: page Offers "Fair offers", bundles spring_fair_starter [Wood:40, Stone:20] 1 left ticket, spring_fair_money_bag [Money:50] ticket' \
        '"id":"spring_fair_starter","price_type":"ticket","ticket_price":1,"success":1}' \
        "live event preview: Wood:40, Stone:20 in 202x202 cells" "live event preview: closed" \
        "Purchases journal: spring_fair_starter bought 1 time(s), granting Wood 40, Stone 20." \
        'live event screen GameEventScreenMiddleSized: page Offers "Fair offers", bundles spring_fair_money_bag [Money:50] ticket' \
        '"id":"spring_fair_money_bag","price_type":"ticket","ticket_price":1,"success":1}' \
        "live event preview: Money:50 in 404x404 cells" "live event preview: closed" \
        '"id":"spring_fair_money_bag","price_type":"ticket","ticket_price":1,"success":1}' \
        'live event screen GameEventScreenMiddleSized: page Offers "Fair offers", bundles spring_fair_money_bag [Money:50] ticket' \
        "live event screen GameEventScreenMiddleSized: closed"
    (($(grep -c '"id":"spring_fair_money_bag","price_type":"ticket","ticket_price":1,"success":1}' "$log") == 2)) \
        || fail "the money bag was not got twice"
    expect_log "Script summary: 'PlayerStorage' holds Wood 40, Stone 20."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_in_order '"_purchasesJournal": {' '"spring_fair_starter": {' '"Count": 1,'
    ;;
GameRunner.TheSpringFairLeftWithoutBalloonsEndsOnItsForcedCompletionScreen)
    # A player who picks up no balloon in the spring fair's last minutes holds none at its end:
    # the launch after midnight completes the fair on the forced-completion screen as end
    # screen, in the fair's own words; its got-it closes it and the fair is removed.
    start_time_server
    echo 1807747080 >"$scratch/time"
    run_game --data "$data" --start-time 2027-04-14T23:58:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_spring_fair_last_minutes_away.json"
    expect_log "live event spring_fair: current, ends 2027-04-15T00:00:00Z"
    expect_no_log "live event spring_fair: EventBalloon 1" "a balloon was found off the meadow"
    echo 1807747201 >"$scratch/time"
    run_game --data "$data" --start-time 2027-04-15T00:00:01Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_spring_fair_forced_end.json"
    expect_in_order "live event spring_fair: ended, no update scheduled" \
        "live event spring_fair: completed" \
        "Screen: GameEventForcedCompletionScreen opens." \
        'live event forced completion: "The event is over": "The fair has ended with no balloons left to exchange", as end screen, card FairForcedCompletionPopup' \
        "Screen: GameEventForcedCompletionScreen closes." "live event forced completion: closed" \
        "live event spring_fair: removed" "live events: none current"
    expect_no_log "Screen: GameEventEndedScreen opens." "the ended screen opened without balloons"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_lastEventId": ""'
    ;;
GameRunner.TheSpringFairsBalloonsBuyItsWoodCrateAndItsQuestsAndPassPay)
    # On the fair's first day the hero crosses the fair's meadow (a balloon) to the north grove
    # and harvests thirty wood, three balloons hidden in it; the passes' screens that open
    # meanwhile are left. The HUD's event button opens the fair's screen on its stalls: the wood
    # crate's ten balloons are not covered, so its tap reports the failed purchase and opens the
    # event's exchange on the missing six at two wood a balloon; the swap adds them, and the next tap buys the crate,
    # shows its wood on the store's preview and counts the card down. On the quests the wood
    # mission's reward, five balloons, is taken; on the pass the first level's free wood is
    # claimed.
    start_time_server
    echo 1806742800 >"$scratch/time"
    run_game --data "$data" --start-time 2027-04-03T09:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_spring_fair_stalls.json"
    expect_in_order "live event spring_fair: current, ends 2027-04-15T00:00:00Z" \
        "live event spring_fair: EventBalloon 1 (+1)" \
        "live event spring_fair: EventBalloon 2 (+1)" "live event spring_fair: EventBalloon 3 (+1)" \
        "live event spring_fair: EventBalloon 4 (+1)" \
        "Script: goal 12 (press: the HUD's event button opens the fair's screen on its stalls) begins" \
        'live event screen GameEventScreenMiddleSized: store card spring_fair_wood_pack at (0, 0), 1x1, "Wood crate", 3 left, price EventBalloon 10' \
        '"limit":3,"id":"spring_fair_wood_pack","price":10,"success":0}' \
        "Screen: GameEventExchangeScreen opens." \
        'live event exchange: "Swap your Wood for EventBalloon of the event": EventBalloon 6 of 6 for Wood 12' \
        "live event spring_fair: EventBalloon 10 (+6)" \
        "Screen: GameEventExchangeScreen closes." "live event exchange: closed" \
        "live event preview: Wood:50 in 404x404 cells" "live event preview: closed" \
        "live event spring_fair: EventBalloon 0 (-10)" \
        "live event spring_fair: store bought spring_fair_wood_pack" \
        '"limit":3,"id":"spring_fair_wood_pack","price":10,"success":1}' \
        'live event screen GameEventScreenMiddleSized: store card spring_fair_wood_pack at (0, 0), 1x1, "Wood crate", 2 left, price EventBalloon 10' \
        'live event screen GameEventScreenMiddleSized: page Quests "Quests", missions collect_wood_event 10/10 take' \
        "live event spring_fair: EventBalloon 5 (+5)" \
        "live event spring_fair: mission collect_wood_event 10/10, rewarded" \
        'live event screen GameEventScreenMiddleSized: page Pass "Fair pass", levels 1 reached [Wood:20 Active, Gold:2 Locked]' \
        "live event preview: Wood:20 in 404x404 cells" "live event preview: closed" \
        "Analytics: event_pass_get_rewards spring_fair" \
        'levels 1 reached [Wood:20 Claimed, Gold:2 Locked]' \
        "live event screen GameEventScreenMiddleSized: closed"
    expect_log "Script summary: 'PlayerStorage' holds EventBalloon 5, Wood 88."
    (($(grep -c '"resource":"EventBalloon","amount":1,"amount_total":[0-9]*,"source":"collect_drop"' "$log") == 3)) \
        || fail "the grove's wood did not bring three balloons"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    grep -A1 '"spring_fair_wood_pack": {' "$log" | has_line '"PurchasesCount": 1' \
        || fail "the save does not count the wood crate's purchase"
    ;;
GameRunner.TheSpringFairsPassSaysWhenALevelIsStillAhead)
    # On the server's 3 April the spring fair's screen opens by itself, the pass's first level
    # reached. A tap on the second level's free reward and one on its premium reward each bring
    # the fair's own message that the level is still ahead; the first level's premium reward,
    # the premium pass not bought, says it is not available yet. Nothing is claimed.
    start_time_server
    echo 1806742800 >"$scratch/time"
    run_game --data "$data" --start-time 2027-04-03T09:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_spring_fair_pass_ahead.json"
    expect_in_order "Script: goal 3 (press: the pass, its first level reached) begins" \
        'live event screen GameEventScreenMiddleSized: page Pass "Fair pass", levels 1 reached [Wood:20 Active, Gold:2 Locked], 2 [Stone:20 Locked, Gold:2 Locked]' \
        "Script: goal 4 (press: the second level's free reward, still ahead) begins" \
        'Alert: "Keep playing the fair to reach this level" shows.' \
        "Script: goal 6 (press: and its premium reward) begins" \
        'Alert: "Keep playing the fair to reach this level" shows.' \
        "Script: goal 8 (press: the first level's premium reward, the premium pass not bought) begins" \
        'Alert: "Not available yet" shows.' \
        "live event screen GameEventScreenMiddleSized: closed"
    expect_no_log "Analytics: event_pass_get_rewards" "a tap on a locked reward claimed it"
    ;;
GameRunner.TheHarvestMoonsMegaPassShowsItsThreeTracks)
    # On the server's 3 August the harvest moon runs, an event with the triple pass: the HUD's
    # event button opens its full screen on its mega pass. Each of the three levels shows its
    # free, mega-premium and super-premium cells, all locked (no level reached, no tier bought);
    # the event's coin is drawn with the icon the game settings give it. (Its pass gives no
    # backpack: a backpack an event gives is locked in the collection behind that event.)
    start_time_server
    echo 1817283600 >"$scratch/time"
    run_game --data "$data" --start-time 2027-08-03T09:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/harvest_moon_mega_pass.json"
    screen="live event screen GameEventScreenFull"
    expect_in_order "Event UI Content download completed: harvest_moon" \
        "Analytics: event_pass_open {\"eventId\":\"harvest_moon\"}" \
        "Screen: GameEventScreenFull opens." \
        "$screen: on MegaPass, page MegaPass \"Harvest pass\", items Money:30, KtulhuCoin:3 locked, Wood:40, KtulhuCoin:5 locked, Stone:40, Gold:4 locked, mega pass levels 1 [Money:30 Locked | KtulhuCoin:3 with its settings icon Locked | Gold:3 Locked], 2 [Wood:40 Locked | KtulhuCoin:5 with its settings icon Locked | Gold:5 Locked], 3 [Stone:40 Locked | Gold:4 Locked | KtulhuCoin:8 with its settings icon Locked], tabs [MegaPass \"Harvest pass\"]" \
        "$screen: mega pass fill at the middle of level 0, 0 high, the ladder scrolled to 0" \
        "$screen: closed"
    ;;
GameRunner.TheHarvestMoonsFooterSellsItsMegaTierAndItsTrackPays)
    # On the server's 3 August the hero cuts trees until they have dropped two of the harvest
    # moon's eggs, its pass points. The event's screen opens on its mega pass with the first level
    # reached; the footer offers the two tiers. Its mega premium button opens that tier's popup,
    # whose purchase records the tier; the first level's free and mega premium rewards are then
    # claimed, while its super premium reward stays locked.
    start_time_server
    echo 1817283600 >"$scratch/time"
    run_game --data "$data" --start-time 2027-08-03T09:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/harvest_moon_tier.json"
    screen="live event screen GameEventScreenFull"
    expect_in_order "Event UI Content download completed: harvest_moon" \
        "live event harvest_moon: EasterEgg 1 (+1)" \
        "live event harvest_moon: pass level 1" \
        "live event harvest_moon: EasterEgg 2 (+1)" \
        "Script: goal 2 (hold: harvest wood until the trees have dropped the moon's first two pass points) reached" \
        "Screen: GameEventScreenFull opens." \
        "$screen: on MegaPass: footer with the mega pass, its premium button offers MegaPass, its premium button offers SuperPass, its back in 0.30,0.60,1.00" \
        "$screen: mega pass fill at the middle of level 1, 620 high" \
        "Screen: GameEventSuperPremiumScreen opens." \
        "Super-premium screen: PremiumColumnPopup offers harvest_moon_mega_premium (MegaPass)" \
        "Analytics: event_pass_premium_paid harvest_moon" \
        "Screen: GameEventSuperPremiumScreen closes." \
        "live event preview: Money:30 in 404x404 cells" \
        "Analytics: event_pass_get_rewards harvest_moon" \
        "Header: level 1, 20 / 40; Money 198, Ticket 30." \
        "live event preview: KtulhuCoin:3 in 404x404 cells" \
        "Analytics: event_pass_get_rewards harvest_moon" \
        "Script: goal 20 (press: the super premium reward stays locked: its tier is not bought) begins" \
        'Alert: "Not available yet" shows.' \
        "$screen: closed"
    expect_log "Script summary: 'PlayerStorage' holds Wood 18, EasterEgg 2, KtulhuCoin 3."
    # Each track's cells wear their pass products' scheme: the free one yellow, the mega one
    # violet, the super one blue, each with its background's outline and special layer.
    expect_log "$screen: mega pass level 1 colours: side 0.85,0.60,0.16, top 0.55,0.36,0.08, top 2 0.99,0.86,0.40, shine 1.00,0.95,0.70, background 0.40,0.25,0.05, special layer 0.95,0.75,0.28 | side 0.46,0.26,0.71, top 0.27,0.12,0.45, top 2 0.72,0.55,0.95, shine 0.90,0.80,1.00, background 0.20,0.08,0.35, special layer 0.58,0.40,0.86 | side 0.20,0.45,0.78, top 0.08,0.20,0.42, top 2 0.50,0.78,0.98, shine 0.80,0.92,1.00, background 0.05,0.14,0.30, special layer 0.35,0.62,0.92"
    (($(grep -c "Analytics: event_pass_get_rewards harvest_moon" "$log") == 2)) ||
        fail "the locked super premium reward was claimed, or a claim was lost"
    expect_no_log "offers harvest_moon_super_premium" "the super premium tier was offered"
    ;;
GameRunner.TheHarvestMoonsMegaQuestSellsItsTierThroughTheFooter)
    # On the server's 3 August the harvest moon's wood quest, a mega premium one, is done by the
    # wood the hero cuts for the moon's eggs. On the quests page it shows the mega premium
    # purchase button in place of its take button; the button asks the screen's footer, whose
    # mega premium button opens that tier's popup. Once bought, the quest's take button comes
    # and pays the mega premium reward.
    start_time_server
    echo 1817283600 >"$scratch/time"
    run_game --data "$data" --start-time 2027-08-03T09:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/harvest_moon_quest.json"
    screen="live event screen GameEventScreenFull"
    expect_in_order "Script: goal 11 (press: the quests: the wood quest, done, asks for the mega premium tier) begins" \
        "$screen: page Quests \"Harvest quests\", missions collect_coins 0/30 locked, collect_wood_event 5/5 mega premium" \
        "$screen: on Quests: footer with the mega pass, its premium button offers MegaPass" \
        "Script: goal 12 (press: its purchase button offers the tier through the footer) begins" \
        "Screen: GameEventSuperPremiumScreen opens." \
        "Super-premium screen: PremiumColumnPopup offers harvest_moon_mega_premium (MegaPass)" \
        "Analytics: event_pass_premium_paid harvest_moon" \
        "Screen: GameEventSuperPremiumScreen closes." \
        "$screen: page Quests \"Harvest quests\", missions collect_wood_event 5/5 take, collect_coins 0/30 locked" \
        "Script: goal 17 (press: take the quest's mega premium reward) begins" \
        "live event harvest_moon: mission collect_wood_event 5/5 (mega premium), rewarded" \
        "HUD: KtulhuCoin 1 flies in." \
        "$screen: closed"
    expect_log "Script summary: 'PlayerStorage' holds Wood 18, EasterEgg 2, KtulhuCoin 2."
    expect_no_log "offers harvest_moon_super_premium" "the super premium tier was offered"
    ;;
GameRunner.TheSpringFairsFooterSellsItsPremiumPassAndShowsItOwned)
    # On the server's 3 April the spring fair's screen opens by itself. Under its pass the
    # footer's premium button offers the fair's premium pass, on the footer's back in the fair's
    # footer blue; a tap opens the super-premium screen on the pass, whose purchase records it.
    # Under the quests the footer's button then shows the pass owned, its back now in the
    # scheme's premium gold, and a tap on it opens nothing more. The pass's first level, reached
    # and in view as the pass was bought, has unlocked its premium reward after its flare.
    start_time_server
    echo 1806742800 >"$scratch/time"
    run_game --data "$data" --start-time 2027-04-03T09:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_spring_fair_premium.json"
    screen="live event screen GameEventScreenMiddleSized"
    expect_in_order "Event UI Content download completed: spring_fair" \
        "Script: goal 3 (press: the pass, its footer below it) begins" \
        "info button shown, kept clear of the ad banner, footer with the single pass and its info, its premium button offers SinglePass, its back in 0.30,0.60,1.00" \
        "Screen: GameEventSuperPremiumScreen opens." \
        "Super-premium screen: PremiumColumnPopup offers spring_fair_premium (SinglePass)" \
        "Analytics: event_pass_premium_paid spring_fair" \
        "live event spring_fair: premium owned" \
        "Screen: GameEventSuperPremiumScreen closes." \
        "kept clear of the ad banner, footer with the single pass, its premium button shows SinglePass owned, its back in 1.00,0.80,0.25" \
        "$screen: page Pass \"Fair pass\", levels 1 reached [Wood:20 Active, Gold:2 Active], 2 [Stone:20 Locked, Gold:2 Locked]" \
        "$screen: closed"
    (($(grep -c "Screen: GameEventSuperPremiumScreen opens." "$log") == 1)) ||
        fail "the owned pass's button opened the offer again"
    grep -q '"Orders":\[\]' "$data/iap-orders.json" || fail "the premium's order was left pending"
    ;;
GameRunner.TheSpringFairsPanelMakesRoomForTheAdBanner)
    # On the server's 3 April the spring fair's screen opens by itself, before any banner, at
    # full size. A remote configuration asks for the review from the first completed mission on,
    # and the ad banner shows after the review prompt; the HUD's event button then opens the
    # fair's screen under the banner, and its panel shrinks to 0.91 and rises by 85 so that its
    # bottom stands 170 above the screen's: the 150 of the banner's band and 20 clear. The fair's
    # title keeps its size: it grows inside the shrunk content by as much as the content shrank.
    start_time_server
    echo 1806742800 >"$scratch/time"
    printf '%s\n' '{"game_settings": {"RemoteConfigJson": "{\"_showRateAppAfterLevel\": 0}"}}' \
        >"$scratch/remote.json"
    run_game --data "$data" --start-time 2027-04-03T09:00:00Z --seed 1 "${time_server[@]}" \
        --remote-config "$scratch/remote.json" \
        --script "$(dirname "$0")/testdata/live_event_spring_fair_banner.json"
    screen="live event screen GameEventScreenMiddleSized"
    expect_in_order "Event UI Content download completed: spring_fair" \
        "$screen: closed" \
        "Review: the store's rating prompt shows." "Ads: banner shown" \
        "Analytics: trackLevelCompleted Level_001_Level_Harvest_Wood" \
        "Script: goal 11 (press: the HUD's event button opens the fair's screen under the banner) begins" \
        "kept clear of the ad banner, no footer" \
        "$screen: makes room for the ad banner: its content at 0.91 of its size, raised 85, its bottom 170 above the screen's" \
        "$screen: 'EventTitle' at 1.10 of its size inside its content at 0.91, 1.00 on screen" \
        "$screen: closed"
    (($(grep -c "makes room for the ad banner" "$log") == 1)) ||
        fail "the panel made room for the banner more than once, or before it showed"
    ;;
GameRunner.TheSpringFairsPassBarHintFliesTheCameraToTheNetMenders)
    # On the server's 3 April the spring fair's screen opens by itself. A tap on its pass bar
    # asks where the fair goes on: the fair's character is the net menders' stall, so the camera
    # flies there and back while the screen fades out, and the screen fades back in after it.
    start_time_server
    echo 1806742800 >"$scratch/time"
    run_game --data "$data" --start-time 2027-04-03T09:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_spring_fair_hint.json"
    screen="live event screen GameEventScreenMiddleSized"
    expect_in_order "Event UI Content download completed: spring_fair" \
        "Script: goal 4 (press: a tap on the bar asks where the fair goes on) begins" \
        "Camera: a focus flies to a point of interest." \
        "$screen: fades out while the hint's camera is away" \
        "Camera: the focus is over." \
        "$screen: fades back in, its hint button ready again" \
        "Script: goal 6 (press) begins" \
        "$screen: closed"
    ;;
GameRunner.TheSpringFairsInfoCardFindsTheNetMendersFromTheirOrdersPanel)
    # On the server's 3 April the spring fair's screen opens by itself under its info card. The
    # card's stalls page tells of the fair's character, the net menders: on a new island their
    # stall is still locked, so the panel shows neither their order nor the wait for new orders.
    # Its search button closes the card and then the fair's screen, and the camera flies to the
    # net menders' stall on this island.
    start_time_server
    echo 1806742800 >"$scratch/time"
    run_game --data "$data" --start-time 2027-04-03T09:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_spring_fair_orders.json"
    expect_in_order "Event UI Content download completed: spring_fair" \
        "Screen: GameEventInfoScreen opens." \
        'live event info: page 2/3 "Spend the balloons at the fair stalls", arrows; orders of Level_NetMenderStall: locked' \
        "Script: goal 3 (press: find the net menders from their orders panel) begins" \
        "Screen: GameEventInfoScreen closes." \
        "live event screen GameEventScreenMiddleSized: closed" \
        "Camera: a focus flies to a point of interest." \
        "Camera: the focus is over."
    expect_no_log "orders of Level_NetMenderStall: locked, orders" "a locked stall showed its order"
    ;;
GameRunner.TheSpringFairsInfoCardOnTheHubSendsThePlayerToAShip)
    # On the fair's first day the player walks through the gate to the hub. Launched there, the
    # HUD's event button opens the fair's screen, and its info button the fair's card: on the
    # stalls' page the net menders' orders panel. The net menders stand on the home island, not
    # here, so the search closes the card, then the fair's screen, and asks the way to a ship
    # (the save keeps that no resource was asked for). The hub has no ship, so the camera stays.
    start_time_server
    echo 1806742800 >"$scratch/time"
    run_game --data "$data" --start-time 2027-04-03T09:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_spring_fair_to_hub.json"
    expect_in_order "Travel: from Level to Hub." "Level: Hub is loaded."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_no_log '"_lastIslandResourceInHint": -1' "a ship was sought before the search"
    echo 1806743100 >"$scratch/time"
    run_game --data "$data" --start-time 2027-04-03T09:05:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_spring_fair_orders_away.json"
    expect_in_order "Level: Hub is loaded." "Screen: GameEventScreenMiddleSized opens." \
        "Screen: GameEventInfoScreen opens." \
        'live event info: page 2/3 "Spend the balloons at the fair stalls", arrows; orders of Level_NetMenderStall: locked' \
        "Script: goal 6 (press: find the net menders from their orders panel) begins" \
        "Screen: GameEventInfoScreen closes." \
        "live event screen GameEventScreenMiddleSized: closed"
    expect_no_log "Camera: a focus flies" "the camera flew on a hub without a ship"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_lastIslandResourceInHint": -1'
    ;;
GameRunner.TheSpringFairsButtonComesBackOnTheHubAfterAWalkThroughTheGate)
    # On the fair's first day the player closes the fair's screen and walks through the gate to
    # the hub in the same sitting. The HUD's event button leaves with the island. On the hub the
    # HUD comes back, the event button with it, at the hero's first step, which starts the hub's
    # play as it started the island's; then the button opens the fair's screen.
    start_time_server
    echo 1806742800 >"$scratch/time"
    run_game --data "$data" --start-time 2027-04-03T09:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_spring_fair_walk_to_hub.json"
    expect_in_order "HUD: the event button shown, badge on, ends in 11 days." \
        "Script: goal 4 (walk: into the hub's gate) begins" "HUD: the event button hidden." \
        "Travel: from Level to Hub." "Level: Hub is loaded." \
        "Script: goal 6 (walk: a step on the hub, which starts its play) begins" \
        "HUD: InventoryButton shows." "HUD: the event button shown" \
        "Script: goal 7 (press: the HUD's event button opens the fair's screen) reached" \
        "Screen: GameEventScreenMiddleSized opens." "live event screen GameEventScreenMiddleSized: closed"
    [[ $(grep -c "^HUD: the event button shown" "$log") == 2 ]] \
        || fail "the event button did not come back once on the hub"
    ;;
GameRunner.TheSpringFairDressesTheMarketInItsAwningWhileItsDatesAreOn)
    # Two days before the fair its props come down with its looks' bundle, but the market keeps
    # its own look: the fair's dates are not on yet. A new player's island on 3 April: the fair
    # runs and its props are in, and the market wears the fair's awning and bunting in place of
    # its own look.
    start_time_server
    echo 1806483600 >"$scratch/time"
    run_game --data "$data" --start-time 2027-03-31T09:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_spring_fair_props_early.json"
    expect_in_order "Event Props Content download starting: spring_fair" \
        "Event Props Content download completed: spring_fair" \
        "Script: goal 1 (walk: a step onto the island, whose market waits for the fair's dates) reached"
    expect_log "Building skin: Market wears 'Market'."
    expect_no_log "Market wears 'Market_SpringFair'" "the market dressed for the fair before its dates"
    echo 1806742800 >"$scratch/time"
    run_game --data "$scratch/fair" --start-time 2027-04-03T09:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_spring_fair_props.json"
    expect_in_order "Event Props Content download starting: spring_fair" \
        "Event Props Content download completed: spring_fair" \
        "Building skin: Market wears 'Market_SpringFair'." \
        "Script: goal 4 (closed) reached"
    expect_no_log "Event Props Content download failed" "the fair's props did not load"
    ;;
GameRunner.TheSpringFairLendsTheIslandFlagItsEmblem)
    # While the spring fair runs, the island's flag editor offers the fair's emblem as a fourth
    # choice (on a day without the fair it offers three: the flag editor's own test), locked while
    # the fair's premium pass is not bought. The fair's screen, which opens by itself at its
    # start, is closed first.
    start_time_server
    echo 1806742800 >"$scratch/time"
    run_game --data "$data" --start-time 2027-04-03T09:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/flag_editor_fair.json"
    expect_in_order "Event UI Content download completed: spring_fair" \
        "live event spring_fair: current, ends 2027-04-15T00:00:00Z" \
        "Screen: HavenloftScreen opens." \
        'Flag editor: opens on "Sunmeadow", flag 9 30 -1 16 16 0; tabs: Color (active), Emblem, EmblemColor, Pattern, PatternColor; choices: Color 6 (shown), Emblem 4, Pattern 2; to unlock: Color Purple; locked: Emblem Emblem_3.' \
        "Flag editor: closes, the changes cancelled."
    expect_no_log "scripted condition" "the fair's emblem condition was not read"
    # Tapping the locked emblem runs its lock action, which offers the fair's premium pass: the
    # fair's screen opens with the pass's popup over it; both closed, the editor's flag is
    # unchanged.
    run_game --data "$scratch/lock" --start-time 2027-04-03T09:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/flag_editor_fair_lock.json"
    expect_in_order "Screen: HavenloftScreen opens." "; locked: Emblem Emblem_3." \
        "Script: goal 8 (press: the emblem that shows its lock" \
        "Screen: GameEventScreenMiddleSized opens." "Screen: GameEventSuperPremiumScreen opens." \
        "Super-premium screen: PremiumColumnPopup offers spring_fair_premium (SinglePass)" \
        "Screen: GameEventSuperPremiumScreen closes." "Screen: GameEventScreenMiddleSized closes." \
        "Screen: HavenloftScreen closes." "Flag editor: closes, the changes cancelled."
    expect_no_log "scripted action" "the emblem's lock action was not read"
    expect_no_log "Flag editor: the preview shows" "the locked emblem changed the flag"
    # The fair's premium pass, bought on its screen, unlocks the emblem for good.
    run_game --data "$scratch/premium" --start-time 2027-04-03T09:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/flag_editor_fair_premium.json"
    expect_in_order "live event spring_fair: premium owned" "Screen: HavenloftScreen opens." \
        'Flag editor: opens on "Sunmeadow", flag 9 30 -1 16 16 0; tabs: Color (active), Emblem, EmblemColor, Pattern, PatternColor; choices: Color 6 (shown), Emblem 4, Pattern 2; to unlock: Color Purple.' \
        "Flag editor: closes, the changes cancelled."
    ;;
GameRunner.TheSummerFestivalsTravelButtonTakesTheHeroToItsIsland)
    # The summer festival plays on Hub. On the first island its screen's quests show the
    # footer's travel button with a finger over it, the first time; the pass's footer has no
    # such button. The tap closes the screen and the game travels to Hub, landing the hero at
    # the festival's landing point; the lesson is learnt. On Hub itself the quests' footer
    # shows no travel button.
    start_time_server
    echo 1811926800 >"$scratch/time"
    run_game --data "$data" --start-time 2027-06-02T09:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_summer_festival_travel.json"
    expect_in_order "Screen: GameEventScreenFull opens." "Screen: GameEventInfoScreen closes." \
        "Tutorial: pointer on TravelFingerPivot." \
        'live event screen GameEventScreenFull: page Quests "Quests", missions ' \
        "live event screen GameEventScreenFull: the footer's button travels to Hub" \
        "Tutorial: pointer hidden." \
        'live event screen GameEventScreenFull: page Pass "Pass", levels ' \
        "Tutorial: pointer on TravelFingerPivot." \
        "live event screen GameEventScreenFull: the footer's button travels to Hub" \
        "Tutorial: pointer hidden." "Screen: GameEventScreenFull closes." \
        "Travel: from Level to Hub." "Level: Hub is loaded."
    (($(grep -c "the footer's button travels to Hub" "$log") == 2)) \
        || fail "the travel button showed beyond the quests"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    python3 - "$log" <<'PY' || fail "the save does not keep the trip"
import json, sys
save = json.load(open(sys.argv[1]))
assert save["_currentLocation"] == "Hub", save["_currentLocation"]
assert "Hub" in save["_openedOnMapIslands"], save["_openedOnMapIslands"]
assert save["_gameEventsData"]["_events"]["summer_festival"]["_isTravelButtonTutorialCompleted"]
PY
    run_game --data "$data" "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_summer_festival_on_island.json"
    expect_in_order "Level: Hub is loaded." "Screen: GameEventScreenFull opens." \
        'live event screen GameEventScreenFull: page Quests "Quests", missions ' \
        "live event screen GameEventScreenFull: on Quests: footer with the single pass" \
        "Screen: GameEventScreenFull closes."
    expect_no_log "the footer's button travels" "the travel button showed on the festival's island"
    ;;
GameRunner.TheAutumnSweetsShortPanelClosesByATapOutside)
    # On the server's 2 October the autumn sweets start and their short panel opens by itself
    # over the island, its info over it: the sweets' logo, leaf pattern and header back, the
    # shop and the quests. The sweets' quests walk the player through once: a finger on the
    # quests' tab, then on the take button of the day's login quest; its reward taken, the walk
    # is done (the sweets have no pass to show next). A tap beside the panel closes it. A remote configuration asks for the
    # review from the first completed mission on, and the ad banner shows after the review
    # prompt; the HUD's event button then opens the panel, which would reach into the banner's
    # band: it hides the banner while it is open and gives it back as its close button closes it.
    start_time_server
    echo 1822467600 >"$scratch/time"
    printf '%s\n' '{"game_settings": {"RemoteConfigJson": "{\"_showRateAppAfterLevel\": 0}"}}' \
        >"$scratch/remote.json"
    run_game --data "$data" --start-time 2027-10-02T09:00:00Z --seed 1 "${time_server[@]}" \
        --remote-config "$scratch/remote.json" \
        --script "$(dirname "$0")/testdata/live_event_autumn_sweets.json"
    screen="live event screen GameEventScreenShort"
    expect_in_order "Event UI Content download completed: autumn_sweets" \
        "Screen: GameEventScreenShort opens." \
        "$screen: on Products, page Products \"Sweet shop\", counters Candy 0, tabs [Products \"Sweet shop\"], Quests \"Quests\" badge, ends in 12 days" \
        "$screen: store card autumn_sweets_wood_pack at (0, 0), 1x1, \"Wood bundle\", 3 left, price Candy 2" \
        "$screen: short panel: logo SweetsLogo, pattern LeafPattern, header back SweetsHeaderBack" \
        "Tutorial: pointer on Tab_Quests." "Screen: GameEventInfoScreen closes." \
        "Tutorial: pointer on TakeReward_xmas-login." \
        "$screen: page Quests \"Quests\", missions xmas-login 1/1 take, collect_wood_event 0/10 locked, collect_coins 0/30 locked" \
        "live event autumn_sweets: mission xmas-login 1/1, rewarded" "Tutorial: pointer hidden." \
        "Script: goal 5 (press: a tap beside the panel closes it) begins" \
        "Screen: GameEventScreenShort closes." \
        "Review: the store's rating prompt shows." "Ads: banner shown" \
        "Script: goal 13 (press: the HUD's event button opens the panel, which would reach into the banner) begins" \
        "Ads: banner hidden" "Screen: GameEventScreenShort opens." \
        "$screen: short panel: logo SweetsLogo, pattern LeafPattern, header back SweetsHeaderBack, the ad banner hidden under it" \
        "Script: goal 15 (press: its close button gives the banner back) begins" \
        "Ads: banner shown" "Screen: GameEventScreenShort closes."
    (($(grep -c "the ad banner hidden under it" "$log") == 1)) ||
        fail "the panel hid a banner that was not there"
    (($(grep -c "Tutorial: pointer on Tab_Quests\|Tutorial: pointer on TakeReward" "$log") == 2)) ||
        fail "the quests' walk showed again once done"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    python3 - "$log" <<'PY' || fail "the save does not keep the quests' walk as done"
import json, sys
save = json.load(open(sys.argv[1]))
assert save["_gameEventsData"]["_events"]["autumn_sweets"]["_isEventDailyMissionTutorialCompleted"]
PY
    ;;
GameRunner.TheSummerFestivalsCandyBuysItsWoodPackAndItsQuestsPay)
    # On the server's 2 June the summer festival runs: once its looks are downloaded it starts,
    # with the day's first missions (the predefined pack, its last the premium tier's), and its
    # screen opens on its shop: the wood pack, the basket (its badge tells the backpack's extra
    # room) and the candy chest for candy. The event's info follows and both close. The grove's trees drop candy now and then, each a
    # point of the festival's pass; the wood completes the day's wood mission.
    start_time_server
    echo 1811926800 >"$scratch/time"
    run_game --data "$data" --start-time 2027-06-02T09:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_summer_festival.json"
    expect_in_order "Event UI Content download starting: summer_festival" \
        "Event UI Content download completed: summer_festival" \
        'Analytics: event_start {"time":"06/02/2027 09:00:' \
        'Analytics: event_pass_mission_available {"eventId":"summer_festival","missionId":"spend_wood"}' \
        "live event summer_festival: mission collect_wood_event 0/10" \
        "live event summer_festival: mission spend_wood 0/10" \
        "live event summer_festival: mission dig_holes 0/2" \
        "live event summer_festival: mission collect_coins 0/30 (premium)" \
        "live event summer_festival: current, ends 2027-06-22T00:00:00Z" \
        '"launch":"summer_festival","time_to_end":28259,"event_currency_amount":0,"auto_open":1,"event_start":1}' \
        "Screen: GameEventScreenFull opens." \
        'live event screen GameEventScreenFull: on Products, page Products "Shop", counters Candy 0, tabs [Products "Shop"], Offers "Offers" badge, Pass "Pass", Quests "Quests" badge, ends in 19 days' \
        'store card summer_festival_wood_pack at (0, 0), 1x1, "Wood bundle", 3 left, price Candy 2' \
        'store card summer_festival_backpack at (1, 0), 2x1, "Festival basket", price Candy 12, badges [basket +10]' \
        'store card summer_festival_candy_chest at (0, 1), 1x1, "Candy chest", 5 left, price Candy 4' \
        "Screen: GameEventInfoScreen opens." "Screen: GameEventScreenFull closes." \
        "live event summer_festival: pass points 1" "live event summer_festival: Candy 1 (+1)" \
        'Analytics: event_pass_mission_done {"eventId":"summer_festival","missionId":"collect_wood_event"}' \
        "live event summer_festival: mission collect_wood_event 10/10, done"
    expect_no_log "Missing ResourceIcon for resource 'Candy'." "the candy has no icon"
    # The next day the festival's screen opens by itself on its quests, in turn after the
    # passes' screens, once its looks are in again (the day turns only then). Yesterday's wood
    # mission waits there for its reward beside the day's new one; its reward is taken, paid in
    # money with "event_screen_missions". In the shop the wood pack is bought with two candies,
    # shown on the store's preview and counted down; the pass's first level is not reached yet:
    # over the pass's page its progress has replayed yesterday's candy up to 7 of the first
    # level's 10 points, under the first level's badge.
    # On the offers page the day's crate is got for a ticket three times, after which it is used
    # up for the day, while the starter bundle stays on offer once for the festival.
    echo 1812013200 >"$scratch/time"
    run_game --data "$data" --start-time 2027-06-03T09:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_summer_festival_day2.json"
    expect_in_order "Event UI Content download completed: summer_festival" \
        'Analytics: event_pass_mission_available {"eventId":"summer_festival","missionId":"collect_any"}' \
        "live event summer_festival: mission collect_any 0/30" \
        "Screen: PassScreen closes." \
        'Analytics: event_pass_mission_open {"eventId":"summer_festival"}' \
        "Screen: GameEventScreenFull opens." \
        'live event screen GameEventScreenFull: on Quests, page Quests "Quests", missions collect_wood_event 10/10 take, ' \
        "Screen: GameEventInfoScreen closes." \
        'Analytics: event_pass_mission_claim_reward {"eventId":"summer_festival","missionId":"collect_wood_event"}' \
        "live event summer_festival: mission collect_wood_event 10/10, rewarded" \
        'live event screen GameEventScreenFull: page Products "Shop", counters Candy ' \
        "live event preview: Wood:30 in 404x404 cells" "live event preview: closed" \
        "live event summer_festival: store bought summer_festival_wood_pack" \
        '"id":"summer_festival_wood_pack","price":2,"success":1}' \
        'store card summer_festival_wood_pack at (0, 0), 1x1, "Wood bundle", 2 left, price Candy 2' \
        'live event screen GameEventScreenFull: page Pass "Pass", levels 1 [Money:30 Locked, Gold:1 Locked]' \
        "live event progress: next level 1, bar 7/10" \
        'live event screen GameEventScreenFull: page Offers "Offers", bundles summer_festival_daily_crate [Stone:15] 3 left ticket, summer_festival_starter [Wood:40, Money:80] 1 left ticket' \
        '"id":"summer_festival_daily_crate","price_type":"ticket","ticket_price":1,"success":1}' \
        "live event preview: Stone:15 in 404x404 cells" "live event preview: closed" \
        'bundles summer_festival_daily_crate [Stone:15] 2 left ticket' \
        'bundles summer_festival_daily_crate [Stone:15] 1 left ticket' \
        'bundles summer_festival_daily_crate [Stone:15] used up, summer_festival_starter [Wood:40, Money:80] 1 left ticket' \
        "Screen: GameEventScreenFull closes." \
        "Analytics: trackSoftIncome 25 236 event_screen_missions"
    (($(grep -c "^Screen: GameEventScreenFull opens\.$" "$log") == 1)) || fail "the festival's screen opened more than once"
    (($(grep -c '"id":"summer_festival_daily_crate","price_type":"ticket","ticket_price":1,"success":1}' "$log") == 3)) \
        || fail "the day's crate was not got three times"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    grep -A1 '"summer_festival_wood_pack": {' "$log" | has_line '"PurchasesCount": 1' \
        || fail "the save does not count the wood pack's purchase"
    grep -A1 '"summer_festival_daily_crate": {' "$log" | has_line '"PurchasesCount": 3' \
        || fail "the save does not count the day's crates"
    grep -A25 '"ActiveMissions": \[' "$log" | has_line '"_rewardWasTaken": true' \
        || fail "the save does not keep the wood mission's taken reward"
    # The day after, the festival's screen opens on its quests again, and the day's crate is
    # on offer three times more.
    echo 1812099600 >"$scratch/time"
    run_game --data "$data" --start-time 2027-06-04T09:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_summer_festival_day3.json"
    expect_in_order 'live event screen GameEventScreenFull: on Quests, page Quests "Quests"' \
        'live event screen GameEventScreenFull: page Offers "Offers", bundles summer_festival_daily_crate [Stone:15] 3 left ticket' \
        "Screen: GameEventScreenFull closes."
    ;;
GameRunner.TheSpringEventLeftWithoutEggsEndsOnTheForcedCompletionScreen)
    # A player who never cuts a tree during the spring event holds no eggs at its end: the run
    # after its last day completes it on the forced-completion screen as end screen, which says
    # there was nothing to exchange; its got-it closes it and the event is removed. On the first
    # day the info card that follows the event's screen pages forth and back; its got-it, which
    # stands in place of the arrows on the last page only, closes it without leaving the store.
    start_time_server
    echo 1803902400 >"$scratch/time"
    run_game --data "$data" --start-time 2027-03-01T12:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_no_eggs.json"
    expect_in_order "live event spring_drops: current, ends 2027-03-15T00:00:00Z" \
        "Screen: GameEventScreenFull opens." "Screen: GameEventInfoScreen opens." \
        'live event info: page 1/3 "Now and then the trees you cut drop Easter eggs", arrows' \
        'live event info: page 2/3 "Spend the eggs in the event shop", arrows' \
        'live event info: page 1/3 "Now and then the trees you cut drop Easter eggs", arrows' \
        'live event info: page 2/3 "Spend the eggs in the event shop", arrows' \
        'live event info: page 3/3 "Event quests bring more rewards", got it' \
        "Screen: GameEventInfoScreen closes." "Screen: GameEventScreenFull closes."
    expect_in_order "Screen: GameEventInfoScreen closes." "live event info: closed"
    expect_no_log 'live event screen GameEventScreenFull: page Quests' "the got-it left the store"
    expect_no_log "live event spring_drops: EasterEgg 1" "an egg was found without a tree cut"
    echo 1805068801 >"$scratch/time"
    run_game --data "$data" --start-time 2027-03-15T00:00:01Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_forced_end.json"
    expect_in_order "live event spring_drops: ended, no update scheduled" \
        "live event spring_drops: completed" \
        "Screen: GameEventForcedCompletionScreen opens." \
        'live event forced completion: "The event is over": "The event has ended with no event resources left to exchange", as end screen, card ForcedCompletionPopup' \
        "Screen: GameEventForcedCompletionScreen closes." "live event forced completion: closed" \
        "live event spring_drops: removed" "live events: none current, no update scheduled"
    expect_no_log "Screen: GameEventEndedScreen opens." "the ended screen opened without eggs"
    (($(grep -c "trackSoftIncome .* event_ended" "$log") == 0)) || fail "an end reward was given for no eggs"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_lastEventId": ""'
    ;;
GameRunner.TheMayQuarrysMinePassLoadsACartWithTheOffersStone)
    # On the server's 1 May the quarry event starts with its mine pass and its screen opens by
    # itself on its offers, whose stone crate brings twenty stone for the day's ticket. On the mine
    # pass tab the stone covers the first cart's target, so the load button shows; the premium
    # is on offer. The load spends the stone, gives the level's free wood (its premium gold stays
    # locked without the event's premium), the reward screen shows both and, once it closes, the
    # strip holds the level's pair, new, and the next cart waits for thirty stone with its own
    # prizes. Its get-more button opens the not-enough screen on the stone (the event's hint names
    # no texts, so the screen's own show, its rewarded row and the way to the offers), whose way
    # takes the screen to its offers as it closes. The page's premium offer is bought in the
    # super-premium screen's rewards popup, whose tile shows the gold the premium brings: the
    # loaded level's gold is given then, the premium-purchased screen shows it in its short row
    # and, once it has faded out, the strip's premium cells bounce unlocked. The event's hint of
    # the stone offers ten stone for a ticket or an ad, twice before a thirty-minute cooldown:
    # the row shows its free uses, and after the second it goes. The loaded cart moved the
    # distant reward's distance to 1 of 3; its chest, tapped early, gives its money and gold at
    # once, draws the next target (0 of 6) and shows them on the chest loot screen, which grants
    # nothing more. The day's quest asks for one more level of the mine pass: the load completes
    # it, and the save keeps its progress.
    start_time_server
    echo 1809172800 >"$scratch/time"
    run_game --data "$data" --start-time 2027-05-01T12:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_mine_pass.json"
    pass="live event mine pass"
    hidden="hidden, hidden premium"
    ore="rewarded ore x10"
    expect_in_order "live event may_quarry: current, ends 2027-05-15T00:00:00Z" \
        "Screen: GameEventScreenFull opens." \
        'live event screen GameEventScreenFull: page Offers "Offers", bundles may_quarry_stone_crate [Stone:20] ticket' \
        "live event preview: Stone:20 in 404x404 cells" \
        'Analytics: event_pass_open {"eventId":"may_quarry"}' \
        'live event screen GameEventScreenFull: page MinePass "Mine pass"' \
        "$pass: level 1, points 0, \"20 / 20\", load, premium offer, $ore, 2 free, distant 0/3, prizes Wood:40, Gold:5 locked" \
        "$pass: strip $hidden, $hidden, $hidden, $hidden, $hidden, $hidden, $hidden, $hidden" \
        "Script: goal 8 (press: load the cart with the stone) begins" \
        "$pass: Stone -20 (game_event_mine_pass)" \
        "$pass: Wood +40 (game_event_mine_pass)" \
        "$pass: level 2, points 0, \"0 / 30\", get more, premium offer" \
        "Screen: GameEventMinePassRewardScreen opens." \
        "$pass reward screen: Wood:40, Gold:5 locked, premium offer" \
        "Screen: GameEventMinePassRewardScreen closes." "$pass reward screen: closed" \
        "$pass: strip Wood:40 new, Gold:5 locked new, $hidden, $hidden, $hidden, $hidden, $hidden, $hidden, $hidden" \
        "$pass: level 2, points 0, \"0 / 30\", get more, premium offer, $ore, 2 free, distant 1/3, prizes Money:200, Gold:5 locked" \
        "Script: goal 11 (press: more stone for the next cart) begins" \
        "Screen: GameEventNotEnoughScreen opens." \
        'live event not enough: Stone: "Not enough": "Here is where to get more.", rows [Stone x10, 2 free], hints [Offers "Offers"]' \
        'live event screen GameEventScreenFull: page Offers "Offers"' \
        "Screen: GameEventNotEnoughScreen closes." \
        'live event screen GameEventScreenFull: page MinePass "Mine pass"' \
        "Super-premium screen: PremiumRewardsPopup offers may_quarry_premium (SinglePass), rewards [Icons/Resources/Gold]" \
        "$pass: Gold +5 (game_event_mine_pass)" \
        "live event may_quarry: premium owned" \
        "$pass: level 2, points 0, \"0 / 30\", get more, $ore, 2 free, distant 1/3, prizes Money:200, Gold:5" \
        "Screen: MinePassPremiumPurchasedScreen opens." "$pass premium screen: short Gold:5" \
        "Screen: MinePassPremiumPurchasedScreen closes." "$pass premium screen: closed" \
        "$pass: strip premium cells bounce" \
        "$pass: Stone +10 (MineTournament_PassPage)" \
        "$pass: level 2, points 0, \"10 / 30\", get more, $ore, 1 free, distant 1/3, prizes Money:200, Gold:5" \
        "$pass: Stone +10 (MineTournament_PassPage)" \
        "$pass: level 2, points 0, \"20 / 30\", get more, distant 1/3, prizes Money:200, Gold:5" \
        "$pass: level 2, points 0, \"20 / 30\", get more, distant 0/6, prizes Money:200, Gold:5" \
        "Screen: ChestLootScreen opens." \
        "Chest loot: the chest 'island_chest' under \"Your reward\" brings Money 150, Gold 2." \
        "Chest loot: Money +150 in the player's storage (minepass_distant_reward)." \
        "Chest loot: Gold +2 in the player's storage (minepass_distant_premium_reward)." \
        "Screen: ChestLootScreen closes." \
        "live event screen GameEventScreenFull: closed"
    expect_in_order "live event may_quarry: mission load_mine_carts 0/1" \
        "Script: goal 8 (press: load the cart with the stone) begins" \
        "$pass: Stone -20 (game_event_mine_pass)" \
        "live event may_quarry: mission load_mine_carts 1/1, done"
    # Only the free reward is given without the premium; the gold follows the purchase, once.
    (($(grep -c "^$pass: Gold" "$log") == 1)) || fail "the premium reward was not given once"
    (($(grep -c "^Chest loot: .* in the player's storage" "$log") == 2)) \
        || fail "the distant reward was not given once"
    grep -q '"Orders":\[\]' "$data/iap-orders.json" || fail "the premium's order was left pending"
    (($(grep -c "^$pass: Stone -" "$log") == 1)) || fail "the cart was loaded more than once"
    expect_log "Script summary: 'PlayerStorage' holds Stone 20, Wood 40."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    # The ad comes after every third load: two to go.
    expect_log '"_minePassLevelsToInterstitial": 2,'
    expect_in_order '"mine_pass_1": {' '"_minePassLevel": 2,'
    expect_in_order '"_id": "load_mine_carts"' '"_progress": 1,'
    # The distant reward's next target was drawn at the grant.
    expect_in_order '"mine_pass_1": {' '"_distanceRewardTarget": 6,' '"_currentDistance": 0,'
    # Both uses counted, the cooldown's window from the first.
    expect_in_order '"_rewardedPlacementUsedCount": {' \
        '"ad_rewarded_notenough_event_resource_Stone": 2'
    ;;
GameRunner.TheMayQuarrysLotteryOpensCellsAndPaysItsLines)
    # On the server's 1 May the quarry event's screen opens by itself on its offers (its quests'
    # tab badged by the day's new quest); its stone crate brings twenty stone, the lottery's
    # keys. The Lottery tab shows the board of the
    # built-in lottery: 25 closed cells, the new player's free spin and the stone counter; on
    # this first visit the lottery's rules open, naming the stone. The free spin opens one
    # cell, whose reward is given at once and shown on the event's preview; with the free spin
    # gone the paid spin shows. With the animations skipped a paid spin takes one stone and
    # gives its cell's reward without a preview. The thirteenth paid spin completes the third
    # column, whose chest unlocks; the fourteenth completes the bottom row: its line reward
    # unlocks, and a tap claims it, gives its gold and shows it on the preview. Five spins later
    # the round's end is reached and the top row unlocks; the third column's chest, claimed, is
    # given and opens on the chest loot screen, which grants nothing more, while the
    # anti-diagonal unlocks behind it; the new round gives the two lines left unclaimed, one
    # preview after the other, and draws a closed field. Given gold and money fly as icons to
    # the event's counters once their display is over. On the lottery page the screen's info
    # button opens the lottery's rules instead of the event's info. Every step,
    # free or paid, fills the gift bar, which leads to the quarry's own chest picture: the tenth
    # reaches its first chest, whose Money 300 and
    # Wood 100 are given and shown on the chest loot screen; going on starts the bar on the
    # 25-step chest. Above the board the day's allowance of paid steps counts down, renewed at
    # the next midnight of the event's schedule. The cells look the part: an opened cell turns
    # over under its shine and shows its reward's rarity colours; the line rewards show their
    # icon, count and rarity colours from the start, covered and locked; a completed line's cells
    # shine one after another, then its reward's shine takes the cover off and it bounces with
    # its rays and badge until claimed, when it is ticked. A new round's field comes in a wave of
    # shines from the top left cell to the bottom right corner, the line rewards showing their
    # new prizes under it, the board held until the wave ends. A tap on the claimed reward bounces
    # it and the play hint pops in over the spin buttons for three seconds. A tap on the stone
    # counter opens the event's exchange of wood for stone.
    start_time_server
    echo 1809172800 >"$scratch/time"
    run_game --data "$data" --start-time 2027-05-01T12:00:00Z --seed 109 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_lottery.json"
    lottery="live event lottery"
    rules="$lottery info: \"Each spin opens one cell and costs Stone; lines of open cells unlock the big prizes\""
    chest="column 2 Chest island_chest"
    lines="$chest collected, column 5 Money:1000 unlocked, row 4 Gold:10 collected, row 0 Money:500 unlocked"
    # The cells' covers alternate with their place on the board: a checkerboard.
    odd="CellCover CellCoverAlternative CellCover CellCoverAlternative CellCover"
    even="CellCoverAlternative CellCover CellCoverAlternative CellCover CellCoverAlternative"
    covers="$odd; $even; $odd; $even; $odd"
    expect_in_order "live event may_quarry: current, ends 2027-05-15T00:00:00Z" \
        "Screen: GameEventScreenFull opens." \
        'tabs [Offers "Offers"], MinePass "Mine pass", Lottery "Lottery", Mine "Quarry mine", Leaderboards "Quarry race", Quests "Quests" badge' \
        "live event preview: Stone:20 in 404x404 cells" \
        'Analytics: event_lottery_open {"launch":"may_quarry"}' \
        'live event screen GameEventScreenFull: page Lottery "Lottery"' \
        "$lottery: the covers, top row first: $covers." \
        "$lottery: column 2's reward Chests/island_chest in the Epic colours: covered, lock" \
        "$lottery: row 4's reward Icons/Resources/Gold x10 in the Rare colours: covered, lock" \
        "$lottery: row 3's reward Icons/Resources/Gold x50 in the Legend colours: covered, lock" \
        "$lottery: 0 of 25 open, free spin, Stone x20, animations on" \
        "$lottery: gift 0/10, chest" "$lottery: the gift bar's chest shows GiftChest" \
        "$lottery: steps left 100, renewed in 11 hours 59 minutes" \
        "Screen: GameEventLotteryInfoScreen opens." "$rules" \
        "Screen: GameEventLotteryInfoScreen closes." "$lottery info: closed" \
        "Script: goal 9 (press: the stone counter: the event offers more stone) begins" \
        "Screen: GameEventExchangeScreen opens." \
        'live event exchange: "Swap your Wood for Stone of the event": Stone 1 of 30 for Wood 2' \
        "Screen: GameEventExchangeScreen closes." \
        "Script: goal 12 (press: the gift bar's chest: what it holds) begins" \
        "$lottery: the gift chest holds Money 300, Wood 100" \
        "Script: goal 13 (press: the free spin) begins" "$lottery: gift 1/10, chest" \
        "$lottery: shine over (0, 4)" \
        "$lottery: Vegetable +60 (event_lottery)" \
        "$lottery: cell (0, 4) turns over and opens Vegetable:60 in the Rare colours" \
        "$lottery: 1 of 25 open, spin, Stone x20, animations on" \
        "Screen: GameEventStorePreviewScreen opens." "live event preview: Vegetable:60 in 404x404 cells" \
        "Screen: GameEventStorePreviewScreen closes." \
        "$lottery: 1 of 25 open, spin, Stone x20, animations skipped" \
        "$lottery: Stone -1 (event_lottery)" \
        "$lottery: Wood +30 (event_lottery)" \
        "$lottery: cell (0, 2) turns over and opens Wood:30 in the Common colours" \
        "$lottery: 2 of 25 open, spin, Stone x19, animations skipped" \
        "Script: goal 26 (press: the tenth step fills the gift bar: its chest opens once it has landed) begins" \
        "$lottery: cell (1, 0) turns over and opens Money:100 in the Common colours" \
        'Analytics: event_lottery_chest {"key_num":"10","launch":"may_quarry","board_num":"0"}' \
        "$lottery: gift 10/10, chest opening" \
        "Screen: ChestLootScreen opens." \
        "Chest loot: the chest 'island_chest' under \"Your reward\" brings Money 300, Wood 100." \
        "Chest loot: Money +300 in the player's storage (event_lottery_key_chest)." \
        "Chest loot: Wood +100 in the player's storage (event_lottery_key_chest)." \
        "Screen: ChestLootScreen closes." \
        "$lottery: gift 0/25, chest" "$lottery: gift 1/25, chest" \
        "$lottery: cell (2, 0) turns over and opens Stone:60 in the Rare colours" \
        "$lottery: shine over (2, 4)" "$lottery: shine over (2, 3)" "$lottery: shine over (2, 2)" \
        "$lottery: shine over (2, 1)" "$lottery: shine over (2, 0)" "$lottery: shine over column 2" \
        "$lottery: column 2's reward Chests/island_chest in the Epic colours: rays, badge, bouncing" \
        "$lottery: 14 of 25 open, spin, Stone x102, animations skipped, lines $chest unlocked" \
        "Script: goal 35 (press: claim the bottom row's reward) begins" \
        "$lottery: cell (1, 4) turns over and opens Fish:15 in the Common colours" \
        "$lottery: shine over (0, 4)" "$lottery: shine over (1, 4)" "$lottery: shine over (2, 4)" \
        "$lottery: shine over (3, 4)" "$lottery: shine over (4, 4)" "$lottery: shine over row 4" \
        "$lottery: row 4's reward Icons/Resources/Gold x10 in the Rare colours: rays, badge, bouncing" \
        "$lottery: 15 of 25 open, spin, Stone x101, animations skipped, lines $chest unlocked, row 4 Gold:10 unlocked" \
        "$lottery: Gold +10 (event_lottery_rare)" \
        "$lottery: row 4's reward Icons/Resources/Gold x10 in the Rare colours: ticked" \
        "$lottery: 15 of 25 open, spin, Stone x101, animations skipped, lines $chest unlocked, row 4 Gold:10 collected" \
        "Screen: GameEventStorePreviewScreen opens." "live event preview: Gold:10 in 404x404 cells" \
        "Script: goal 38 (press: the claimed reward again: it bounces, and the play hint points at the spin) begins" \
        "$lottery: the play hint shows" "$lottery: the play hint goes" \
        "$lottery: 19 of 25 open, new round, Stone x96, animations skipped, lines $chest unlocked, row 4 Gold:10 collected" \
        "Script: goal 45 (press: claim the third column's chest) begins" \
        "$lottery: cell (4, 0) turns over and opens Fruit:60 in the Rare colours" \
        "$lottery: shine over row 0" \
        "$lottery: row 0's reward Icons/Resources/Money x500 in the Rare colours: rays, badge, bouncing" \
        "$lottery: 20 of 25 open, new round, Stone x96, animations skipped, lines $chest unlocked, row 4 Gold:10 collected, row 0 Money:500 unlocked" \
        "$lottery: column 2's reward Chests/island_chest in the Epic colours: ticked" \
        "$lottery: 20 of 25 open, new round, Stone x196, animations skipped, lines $chest collected, row 4 Gold:10 collected, row 0 Money:500 unlocked" \
        "Screen: ChestLootScreen opens." \
        "Chest loot: Stone +100 in the player's storage (event_lottery_chest)." \
        "Chest loot: Money +150 in the player's storage (event_lottery_chest)." \
        "$lottery: shine over column 5" \
        "$lottery: column 5's reward Icons/Resources/Money x1000 in the Epic colours: rays, badge, bouncing" \
        "$lottery: 20 of 25 open, new round, Stone x196, animations skipped, lines $lines" \
        "Screen: ChestLootScreen closes." \
        "Script: goal 50 (press: a new round: the unclaimed lines are given first) begins" \
        "$lottery: Money +1000 (event_lottery_rare)" \
        "Script: goal 51 (press: the anti-diagonal's money, on the preview) begins" \
        "live event preview: Money:1000 in 404x404 cells" \
        "$lottery: Money +500 (event_lottery_rare)" "live event preview: Money:500 in 404x404 cells" \
        "Script: goal 53 (press: then the top row's money) begins" \
        "Script: goal 54 (wait: the preview closes: the new field is drawn) begins" \
        'Analytics: event_lottery_refresh {"key_num":"20","launch":"may_quarry","board_num":"1"}' \
        "$lottery: 0 of 25 open, spin, Stone x196, animations skipped" \
        "$lottery: shine over (0, 4)" "$lottery: shine over (1, 4), (0, 3)" \
        "$lottery: shine over (2, 4), (1, 3), (0, 2)" "$lottery: shine over (3, 4), (2, 3), (1, 2), (0, 1)" \
        "$lottery: shine over (4, 4), (3, 3), (2, 2), (1, 1), (0, 0), row 5" \
        "$lottery: shine over (4, 3), (3, 2), (2, 1), (1, 0), row 4, column 0" \
        "$lottery: row 5's reward Icons/Resources/Money x2500 in the Legend colours: covered, lock" \
        "$lottery: shine over (4, 2), (3, 1), (2, 0), row 3, column 1" \
        "$lottery: column 0's reward Icons/Resources/Money x1000 in the Epic colours: covered, lock" \
        "$lottery: shine over (4, 1), (3, 0), row 2, column 2" "$lottery: shine over (4, 0), row 1, column 3" \
        "$lottery: shine over row 0, column 4" "$lottery: shine over column 5" \
        "$lottery: column 4's reward Icons/Resources/Gold x50 in the Legend colours: covered, lock" \
        "Screen: GameEventLotteryInfoScreen opens." "$rules" "$lottery info: closed" \
        "live event screen GameEventScreenFull: closed"
    # Skipped animations show no preview of a cell, the chest none at all; the event's own info
    # opened only with the screen; each line's reward was given once.
    (($(grep -c "^Screen: GameEventStorePreviewScreen opens" "$log") == 5)) \
        || fail "a preview followed a skipped spin or the chest"
    (($(grep -c "^Screen: GameEventInfoScreen opens" "$log") == 1)) \
        || fail "the info button opened the event's info on the lottery page"
    (($(grep -c "^$lottery: .* (event_lottery_rare)$" "$log") == 3)) \
        || fail "a line's reward was not given once"
    (($(grep -c "^Chest loot: .* (event_lottery_chest)\.$" "$log") == 2)) \
        || fail "the chest was not given once"
    (($(grep -c "^Chest loot: .* (event_lottery_key_chest)\.$" "$log") == 2)) \
        || fail "the gift chest was not given once"
    # The claimed gold's icons fly once its preview closes: five of two; the money of the
    # skipped spins flies at once (Money 100 and 250: five of 20 and five of 50), the ore,
    # vegetables and fish not.
    (($(grep -c "^HUD: Gold 2 flies in\.$" "$log") == 5)) || fail "the gold did not fly in five icons"
    (($(grep -c "^HUD: Money 20 flies in\.$" "$log") == 5)) || fail "the money did not fly in five icons"
    (($(grep -c "^HUD: Money 50 flies in\.$" "$log") == 5)) || fail "the money did not fly in five icons"
    ! grep -qE "^HUD: (IronOre|Vegetable|Fish) [0-9]+ flies in\.$" "$log" \
        || fail "a resource outside the currencies flew"
    expect_log "Script summary: 'PlayerStorage' holds Stone 196, Vegetable 80, Wood 270, IronOre 65, Fruit 110, Fish 40."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    # Nineteen of the day's hundred paid steps, the free spin used, the second board drawn.
    expect_in_order '"_boardNum": 1,' '"default_lottery": {' '"_awailableSteps": 81,' \
        '"_isAnimationEnabled": false,' '"_isFirstRun": false,' '"_freeSpinsLeft": 0,'
    # Ten steps towards the second gift chest.
    expect_in_order '"_lotteryGiftProgresses": {' '"default_lottery": {' \
        '"_giftDistanceRewardIndex": 1,' '"_giftCurrentProgress": 10'
    ;;
GameRunner.TheMayQuarrysMineTabDigsTheEventsOwnMine)
    # The quarry event's Mine tab hosts the event's own mine, "may_quarry_mine", on its own
    # record: it opens at its first depth in normal mode with the player's pickaxes, without
    # the first visit's tutorial; its tool bar shows the normal pickaxe, selected, and no event
    # pickaxe (the player has none); the top row wears the page's own decor pieces. The pickaxe
    # breaks the top row's ground (its decor playing) and digs down a column to coins, and a tap
    # on the opened cell takes them, flying to their counter under the page's floating "+1"s
    # (from its own counter factory); the lottery's tab hides the page and the mine stands as it
    # was left when its tab shows again. Closing the screen ends the mine's session.
    start_time_server
    echo 1809172800 >"$scratch/time"
    run_game --data "$data" --start-time 2027-05-01T12:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_mine.json"
    expect_in_order "live event may_quarry: current, ends 2027-05-15T00:00:00Z" \
        "Screen: GameEventScreenFull opens." \
        'Lottery "Lottery", Mine "Quarry mine", Leaderboards "Quarry race", Quests "Quests"' \
        'live event screen GameEventScreenFull: page Mine "Quarry mine"' \
        "Mine: the mine opens at 6 m, progress 0/25; tools: pickaxe 20, drill 0, dynamite 0." \
        "Mine: the tool bar shows pickaxe*, drill, dynamite." \
        "Mine: row 3: g. g. g. g. gr g." \
        "Mine: decor in sight: (0, 1) GrassTuft; (1, 1) Fern; (2, 1) Pebbles; (4, 1) MossPatch; (5, 1) GrassTuft." \
        "Mine: the pickaxe counter reads 20/100." \
        "Mine: the pickaxe strikes (0, 1)." "Mine: the GrassTuft decor plays as the blow lands." \
        "Mine: cell (0, 1) (Ground) broken." \
        "Mine: the pickaxe strikes (4, 1)." "Mine: cell (4, 1) (Ground) broken." \
        "Mine: the pickaxe strikes (4, 2)." "Mine: cell (4, 2) (Ground) broken." \
        "Mine: the pickaxe strikes (4, 3)." "Mine: cell (4, 3) (Ground) broken, gives Money 5." \
        "Mine: cell (4, 3) gives up Money 5." 'Mine: "+1" rises over the field.' \
        "Mine: Money +1 lands (now 173)." \
        'live event screen GameEventScreenFull: page Lottery "Lottery"' \
        "Mine: the mine closes; tools: pickaxe 16, drill 0, dynamite 0." \
        'live event screen GameEventScreenFull: page Mine "Quarry mine"' \
        "Mine: the mine opens at" "Mine: row 1: .. g. g. g. .. g." "Mine: the pickaxe strikes (5, 1)." \
        "Screen: GameEventScreenFull closes." \
        "Mine: the mine closes; tools: pickaxe 15, drill 0, dynamite 0."
    expect_log 'Analytics: mine_mini_game_session_start {"mini_game_id":"may_quarry_mine","session_num":1'
    expect_no_log "Screen: MineMiniGameInfoScreen opens." "the event's mine opened its first visit's info"
    expect_no_log "Mine: the hand points at" "the event's mine showed its first visit's hand"
    expect_no_log "MineMiniGameVfx: no effect of type" "the event page's mine lacks a cell effect"
    ;;
GameRunner.TheFrostMinesGuideLeadsFromTheWelcomeQuestToADugOreCell)
    # The frost mine (17 to 29 January) digs its own mine on the middle-sized screen, whose guide
    # walks a new player through it as the HUD's button opens it: the welcome quest's take button
    # under the shade (the Mine tab holds still meanwhile), its ore starting the walk over on the
    # ore quest, then the Mine tab, the mine's info and the hand over the mine until a cell of ore
    # breaks. With the ore for the first cart in the bag the cart's guide follows: the mine pass's
    # tab, the load button (a clear shade), the reward screen, then the premium's button, whose
    # popup ends it. From then on a hint finger comes every ten seconds for five: the Mine tab off
    # the mine, the hand over a cell in it. Both walks are saved done: a second opening shows none.
    start_time_server
    echo 1800176400 >"$scratch/time"
    run_game --data "$data" --start-time 2027-01-17T09:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/frost_mine_tutorial.json"
    expect_in_order "live event frost_mine: current, ends 2027-01-29T00:00:00Z" \
        "Screen: GameEventScreenMiddleSized opens." \
        'live event screen GameEventScreenMiddleSized: on Quests, page Quests "Quests", missions collect_coins 1/1 take, collect_wood_event 0/10 locked' \
        "Tutorial: pointer on TakeReward_collect_coins." "Tutorial: shade over EventMission_collect_coins." \
        "Script: goal 4 (press: the Mine tab does not switch while the guide holds the quests) begins" \
        "Script: goal 5 (press: the welcome quest's reward) begins" \
        "live event frost_mine: mission collect_coins 1/1, rewarded" \
        "Tutorial: shade over EventMission_collect_wood_event." \
        "Tutorial: shade over Tab_Mine." "Tutorial: pointer on Tab_Mine." \
        "Script: goal 7 (press: the Mine tab) begins" \
        'live event screen GameEventScreenMiddleSized: page Mine "Frost mine"' \
        "Analytics: event_mt_tutorial_step1" \
        "Screen: MineMiniGameInfoScreen opens." "Screen: MineMiniGameInfoScreen closes." \
        "Mine: the hand points at cell (0, 1)." \
        "Mine: cell (0, 2) (Ground) broken, gives MineTournamentOreEvent " \
        "Analytics: event_mt_tutorial_step2" \
        "Tutorial: shade over Tab_MinePass." "Tutorial: pointer on Tab_MinePass." \
        'live event screen GameEventScreenMiddleSized: page MinePass "Ore carts"' \
        'live event mine pass: level 1, points 0, "10 / 10", load' \
        "Tutorial: shade over MinePassLoadCart." "Tutorial: pointer on MinePassLoadCart." \
        "live event mine pass: MineTournamentOreEvent -10 (game_event_mine_pass)" \
        "Screen: GameEventMinePassRewardScreen opens." "Screen: GameEventMinePassRewardScreen closes." \
        "Tutorial: shade over MinePassUnlockPremium." "Tutorial: pointer on MinePassUnlockPremium." \
        "Script: goal 27 (press: the premium's offer) begins" \
        "Analytics: event_mt_tutorial_step3" \
        "Super-premium screen: PremiumColumnPopup offers frost_mine_premium (SinglePass)" \
        "Screen: GameEventSuperPremiumScreen closes." \
        "Tutorial: pointer on Tab_Mine." "Analytics: event_mt_show_hint mine_tab" \
        "Script: goal 31 (press: the Mine tab) begins" \
        'live event screen GameEventScreenMiddleSized: page Mine "Frost mine"' \
        "Analytics: event_mt_show_hint mine_cell" "Mine: the hand points at cell (0, 4)." \
        "Screen: GameEventScreenMiddleSized closes." \
        "Script: goal 36 (press: opened again, the screen walks through nothing more) begins" \
        "Screen: GameEventScreenMiddleSized opens." "Screen: GameEventScreenMiddleSized closes." \
        "Script: 5 screens opened, every one closed."
    # The frost mine's looks keep the footer's premium button off its quests (its carts' page
    # sells the premium).
    expect_log 'GameEventScreenMiddleSized: on Quests: title "Frost mine", logo hidden, gradients hidden, section background shown, no header background, no progress bar background, info button shown, footer with the single pass, its back in '
    # The blocked tab: the Mine page shows only once the pointer stands on its tab.
    expect_in_order "Script: goal 4 (press: the Mine tab does not switch" \
        "Script: goal 5 (press: the welcome quest's reward) begins" \
        "Script: goal 7 (press: the Mine tab) begins" \
        'live event screen GameEventScreenMiddleSized: page Mine "Frost mine"'
    (($(grep -cF 'live event screen GameEventScreenMiddleSized: page Mine "' "$log") == 2)) \
        || fail "the blocked Mine tab switched the page"
    (($(grep -c '^Analytics: event_mt_tutorial_step' "$log") == 3)) || fail "a walk-through step was reported twice"
    (($(grep -c '^Tutorial: shade over' "$log") == 6)) || fail "the second opening walked through again"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_in_order '"_mineTournamentHardTutorialState": 10,' '"_mineTournamentContextTutorialState": 10,'
    ;;
GameRunner.TheFrostMinesCartGuideEndsWithoutAPointerOnceThePremiumIsOwned)
    # A player who buys the frost mine's premium on its ore carts' page before the first cart is
    # due is walked to the cart's load as any other, but the walk then ends with no pointer on
    # the premium it already owns.
    start_time_server
    echo 1800176400 >"$scratch/time"
    run_game --data "$data" --start-time 2027-01-17T09:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/frost_mine_premium_first.json"
    expect_in_order "Analytics: event_mt_tutorial_step2" \
        'live event mine pass: level 1, points 0, "8 / 10", get more, premium offer' \
        "Super-premium screen: PremiumColumnPopup offers frost_mine_premium (SinglePass)" \
        "live event frost_mine: premium owned" "Screen: GameEventSuperPremiumScreen closes." \
        "Mine: cell (0, 3) gives up MineTournamentOreEvent 3." \
        "Tutorial: shade over Tab_MinePass." "Tutorial: pointer on Tab_MinePass." \
        "Tutorial: shade over MinePassLoadCart." "Tutorial: pointer on MinePassLoadCart." \
        "live event mine pass: MineTournamentOreEvent -10 (game_event_mine_pass)" \
        "Screen: GameEventMinePassRewardScreen opens." "Screen: GameEventMinePassRewardScreen closes." \
        "Analytics: event_mt_tutorial_step3" \
        "live event screen GameEventScreenMiddleSized: closed"
    expect_no_log "Tutorial: shade over MinePassUnlockPremium." "the walk shaded the premium it owns"
    expect_no_log "Tutorial: pointer on MinePassUnlockPremium." "the walk pointed at the premium it owns"
    (($(grep -c "Screen: GameEventSuperPremiumScreen opens." "$log") == 1)) ||
        fail "the walk opened the owned premium's offer"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_in_order '"_mineTournamentHardTutorialState": 10,' '"_mineTournamentContextTutorialState": 10,'
    ;;
GameRunner.TheMayQuarrysRaceTabShowsTheEventsBoard)
    # The quarry event races on the mine pass's levels: the event leaderboard manager, signed in
    # to the project's own game server, joins the quarry's board and writes the player's score
    # (the first level: 0). The event screen's Quarry race tab shows the event's countdown and
    # the board around the player: the two rivals and the player on the podium, no place change
    # (no place a day ago), the rows with the player's own marked, in the quarry's looks (its race
    # header, the gravel and rails patterns tiled at 2x, no header gradient, the finish flags laid
    # once, the podium in the quarry's stone colours with its warm shine). Each showing of the tab
    # asks the server again, past the manager's cache.
    play_may_quarry_race live_event_leaderboard.json
    expect_in_order "live event may_quarry: current, ends 2027-05-15T00:00:00Z" \
        "Leaderboard: joined for the live event 'may_quarry'." \
        "Screen: GameEventScreenFull opens." \
        'Mine "Quarry mine", Leaderboards "Quarry race", Quests "Quests"' \
        'live event screen GameEventScreenFull: page Leaderboards "Quarry race"' \
        "Leaderboard page: looks header RaceHeader, patterns GravelPattern over and RailsPattern under tiled at 2x, header gradients hidden, decoration FinishFlags, podium 0.62,0.55,0.48 over 0.36,0.30,0.26, shine 1.00,0.90,0.60 to 1.00,0.75,0.35" \
        'Leaderboard page: podium rival-flint, rival-slate, Tester; place change "No change"' \
        "Leaderboard page: row place 1 rival-flint 4, Icons/Leaderboard/Place1, reward Icons/Medals/medal_island_builder_2, 150 high" \
        "Leaderboard page: row place 3 Tester 0, Icons/Leaderboard/Place3 (your row), 150 high" \
        'live event screen GameEventScreenFull: page Offers "Offers"' \
        'live event screen GameEventScreenFull: page Leaderboards "Quarry race"' \
        "Leaderboard page: looks header RaceHeader, patterns GravelPattern over and RailsPattern under tiled at 2x, header gradients hidden, decoration FinishFlags" \
        'Leaderboard page: podium rival-flint, rival-slate, Tester; place change "No change"' \
        "Screen: GameEventScreenFull closes."
    ;;
GameRunner.TheMayQuarrysRaceWinnersChestShowsItsInfoInTheQuarrysLooks)
    # The quarry race's first place wins the gold chest, which holds a medal: a tap on the
    # winner's reward opens the info popup on the medal's cell first, the quarry's finish flags
    # laid over it and its back in the event's popup blue.
    play_may_quarry_race live_event_race_info.json
    expect_in_order "Leaderboard: joined for the live event 'may_quarry'." \
        'live event screen GameEventScreenFull: page Leaderboards "Quarry race"' \
        "Leaderboard page: row place 1 rival-flint 4, Icons/Leaderboard/Place1, reward Icons/Medals/medal_island_builder_2, 150 high" \
        "Screen: GameEventLeaderboardInfoScreen opens." \
        "Leaderboard info: place 1 wins medal:island_builder, Gold:50." \
        "Leaderboard info: decoration InfoFinishFlags, PopupBack in 0.14,0.36,0.72." \
        "Screen: GameEventLeaderboardInfoScreen closes." \
        "Screen: GameEventScreenFull closes."
    ;;
GameRunner.TheMayQuarrysRaceCountsTheLevelALoadedCartReaches)
    # The quarry race's score is the mine pass's level less one: joined at the first level, the
    # player writes 0. A cart loaded with the offers' stone takes the pass to its second level;
    # the pass had no saved state when the board was joined, so its level is followed from the
    # next connection: the next start writes 1 as it joins, and the board shows it.
    play_may_quarry_race live_event_race_after_a_load.json
    expect_in_order "Leaderboard: joined for the live event 'may_quarry'." \
        "Leaderboard may_quarry_lb: score 0 written, place " \
        "Screen: GameEventMinePassRewardScreen opens."
    run_game --data "$data" --start-time 2027-05-01T13:00:00Z --seed 1 "${time_server[@]}" \
        "${game_server[@]}" --script "$(dirname "$0")/testdata/live_event_race_next_start.json"
    expect_in_order "Leaderboard: joined for the live event 'may_quarry'." \
        "Leaderboard may_quarry_lb: score 1 written, place 3."
    grep -qE "^Leaderboard may_quarry_lb: place 3 .* 1 \(you\)$" "$log" ||
        fail "the board does not show the player's new score"
    ;;
GameRunner.TheSummerCupsStallShowsItsOrderOnTheHUD)
    # While the summer cup runs, its stall stands on the first island and asks for an order;
    # the order shows as a side-mission card on the HUD beside the story's, which opens the
    # two-card tutorial. The hero carries the wood in: the card turns performed, its reward is
    # taken by itself and the card clears; after the stall's cooldown the next order comes with
    # a card of its own. A tap brings that card to the front and asks where it goes: the camera
    # flies to the stall, a purple arrow over it for a second.
    stall="Order stall 'Level_CupStall':"
    start_time_server
    echo 1814529600 >"$scratch/time"
    run_game --data "$data" --start-time 2027-07-02T12:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/summer_cup_stall.json"
    expect_log "live event summer_cup: current, ends 2027-07-15T00:00:00Z"
    expect_in_order "Event object CupStallRoot (summer_cup): hidden" \
        "Event object CupStallRoot (summer_cup): shown" \
        "$stall asks for 4 Wood (order 1)." \
        "Task cards: additional card: SideMission Level_CupStall_order_mission_1 0/1, collapsed." \
        'Task cards: additional card reads "Bring the cup stall its order".' \
        "Screen: QuestCardTutorialScreen opens." "Screen: QuestCardTutorialScreen closes." \
        "$stall the hero delivers the order." "$stall order 1 is completed." \
        "$stall the next order comes in 30 s." \
        "Task cards: additional card: SideMission Level_CupStall_order_mission_1 1/1 performed, collapsed." \
        "Task cards: additional card: collected." \
        "$stall asks for 4 Stone (order 2)." \
        "Task cards: additional card: SideMission Level_CupStall_order_mission_2 0/1, collapsed." \
        "Script: goal 13 (press: the order's card: bring it to the front, which asks where it goes) begins" \
        "Camera: a focus flies to a point of interest." \
        "Task cards: additional card: SideMission Level_CupStall_order_mission_2 0/1." \
        "Hint: a purple arrow points at Level_CupStall." "Hint: the purple arrow goes." \
        "Camera: the focus is over." \
        "Script: goal 14 (wait: the camera flies to the stall and back) reached"
    (($(grep -c "^Task cards: additional card: SideMission Level_CupStall_order_mission_1 0/1" "$log") == 1)) \
        || fail "the first order's card was added more than once"
    expect_no_log "Null price at Level_CupStall" "an order's card found no price"
    ;;
GameRunner.TheSummerCupBoardShowsThePlayersPlace)
    # On the server's 2 July the summer cup runs (it needs no content and no store): the event
    # leaderboard manager, signed in to the project's own game server, joins the cup's board,
    # writes the player's score by the cup's rules (no medals and no pass yet: 0) and the page
    # around the player shows the two rivals above. The cup's screen opens by itself, its info
    # after it; its board's tab shows the podium, no place change (no place a day ago), and the
    # rows with their top icons and reward chests, the player's own row marked; the footer's
    # countdown shows its hint when tapped. The second place's preview is the
    # silver chest's bubble (Gold 20); the first place's chest holds a medal, so its preview is
    # the info screen with the medal's cell first. Last year's cup (its fallback board) sent the
    # player's second place without gifts: the inbox shows the place's chest under the cup's
    # letter texts, and the claim gives it once under the leaderboards' placement and reports
    # the board's end.
    start_time_server
    echo 1814529600 >"$scratch/time"
    start_game_server "$(dirname "$0")/testdata/summer_cup_server_state.json"
    run_game --data "$data" --start-time 2027-07-02T12:00:00Z --seed 1 "${time_server[@]}" \
        "${game_server[@]}" --player-name Tester --script "$(dirname "$0")/testdata/summer_cup.json"
    # The board is joined within the frame the event becomes current, which the front end may
    # print after it.
    expect_log "live event summer_cup: current"
    expect_in_order "Leaderboard: joined for the live event 'summer_cup'." \
        "Leaderboard summer_cup_lb: score 0 written, place 3." \
        "Leaderboard summer_cup_lb: place 1 rival-coral 30" \
        "Leaderboard summer_cup_lb: place 2 rival-gull 5"
    grep -qE "^Leaderboard summer_cup_lb: place 3 .* 0 \(you\)$" "$log" \
        || fail "the board does not show the player's own place"
    # The join and the first write are reported (nothing cached yet: no count of players).
    expect_in_order \
        'Analytics: leaderboard_start {"game_event_id":"summer_cup","leaderboard_id":"summer_cup_lb"}' \
        'Analytics: leaderboard_progress {"game_event_id":"summer_cup","leaderboard_id":"summer_cup_lb","event_points":0,"leaderboard_place":3,"bucket_users":-1}'
    # Each tap on a row's reward preview is reported, whichever board it is on.
    expect_in_order "Analytics: ui_regatta_show_reward_final" \
        "Leaderboard preview: the bubble shows Gold 20." "Analytics: ui_regatta_show_reward_final" \
        "Screen: GameEventLeaderboardInfoScreen opens."
    # The screen's footer runs the cup's countdown in its normal look; a tap on it shows its hint.
    footer="Leaderboard footer: the event's countdown runs, the normal look, its plate in the normal colour"
    expect_in_order "Screen: GameEventLeaderboardScreen opens." "$footer." \
        "$footer, the countdown's hint shows."
    page="Leaderboard page:"
    expect_in_order "Screen: GameEventLeaderboardScreen opens." "Screen: GameEventInfoScreen opens." \
        "$page podium rival-coral, rival-gull, Tester; place change \"No change\"" \
        "$page row place 1 rival-coral 30, Icons/Leaderboard/Place1, reward Icons/Medals/medal_island_builder_2, 150 high" \
        "$page row place 2 rival-gull 5, Icons/Leaderboard/Place2, reward Chests/summer_cup_silver_chest, 150 high" \
        "$page row place 3 Tester 0, Icons/Leaderboard/Place3, reward Chests/summer_cup_silver_chest (your row), 150 high" \
        "Leaderboard preview: the bubble shows Gold 20." \
        "Screen: GameEventLeaderboardInfoScreen opens." \
        "Leaderboard info: place 1 wins medal:island_builder, Gold:50." \
        "Leaderboard info: decoration none, PopupBack in 0.18,0.45,0.85." \
        "Screen: GameEventLeaderboardInfoScreen closes." \
        "Screen: GameEventLeaderboardScreen closes." \
        'Mail letter: "Summer Cup rewards" (letter-cup-2026): "You finished the Summer Cup in place 2. Here is your reward!", gifts Gold:20; the button claims them; the player holds Gold 0.' \
        'Analytics: leaderboard_end {"game_event_id":"summer_cup","leaderboard_id":"summer_cup_lb_old","leaderboard_place":2,"rewards":{"Gold":20}}' \
        "gifts Gold:20; claimed; the player holds Gold 20." \
        '"Summer Cup rewards" (letter-cup-2026, handled, ' \
        "Screen: MailListScreen closes."
    [[ $(grep -c "^Analytics: trackHardIncome 20 0 leaderboard_reward$" "$log") == 1 ]] ||
        fail "the cup's chest was not given once under the leaderboards' placement"
    # The joined board shows the player's profile to others: its validation publishes the record
    # (island level 1, the hero's outfit), the home island's flag and the player's name.
    profile="name 'Tester', flag {\"fl\":\"9 30 -1 16 16 0\"}, record {"
    tries=0
    while ! grep -qF "$profile" "$scratch/game-server.log" && ((tries++ < 50)); do sleep 0.1; done
    grep -F "$profile" "$scratch/game-server.log" | has_line -F '"lvl":1,"mdl":[],"prm":false' \
        || fail "the server holds no public profile of the player"
    ;;
GameRunner.TheAutumnChallengesWoodMissionPaysMedalsAndLocksItsSlot)
    # On the server's 2 September the autumn challenge is on; its screen opens by itself on its
    # missions tab, a card per slot with its mission's icon (the stone mission counts money while
    # the player knows no stone), the event's info 1.3 s after it, and two seconds after the tab
    # the first fresh card pulses. The panel below the cards details the selected one (its text,
    # icon, progress and points, its countdown cyan while it runs and green once done,
    # "--:--:--" while nothing is selected; its info button shows the event's info again). The
    # player selects slot 0's wood card and starts it with the start button below the cards (the
    # cancel button takes its place, the card counts the mission's time down); slot 1's start then
    # only points at the running mission with its hint. The card joins the HUD (its two cards'
    # tutorial closed). Twenty wood later the done card, tapped twice (to the
    # front, then to its reward), opens the challenge's screen with slot 0 selected and the
    # complete button: five medals and a laurel, and the slot cools down for thirty minutes, its
    # card counting down to the unlock. The locked card's skip button opens the skip-time screen
    # on the cool-down: the first skip's three items take 15 of its 30 minutes off, and closed
    # short of its end the premium's offer follows. Replacing slot 1's fresh stone mission
    # without the premium offers the golden ticket, closed for now; the premium button offers it
    # in the super-premium screen's column popup, whose purchase records it, ends slot 0's
    # cool-down and raises the medal points by half (rounded to even). With it the replace takes
    # another mission at once and the slot stays open and selected. The club tab sells the
    # event's products for laurels under its title; the laurel buys five gold.
    start_time_server
    echo 1819879200 >"$scratch/time"
    # The challenge's server actions take a signed-in account.
    start_game_server
    run_game --data "$data" --start-time 2027-09-02T10:00:00Z --seed 1 "${time_server[@]}" \
        "${game_server[@]}" --player-name Tester --analytics \
        --script "$(dirname "$0")/testdata/live_event_challenge.json"
    # The mission took the seconds it had left of its time: reported whole, truncated.
    expect_log 'analytics: event_pass_mission_done -1 0 243 0 {"eventId":"autumn_challenge","missionId":"collect_wood_event"}'
    challenge="live event autumn_challenge: challenge slot"
    tab="Missions tab:"
    wood_panel="$tab panel: \"daily_mission_collect_resource_key\", icon Icons/Resources/Wood"
    expect_in_order "live event autumn_challenge: current, ends 2027-09-15T00:00:00Z" \
        "$challenge 0: collect_wood_event 0/20, offered for 15 min, 5 medals 1 laurels" \
        "$challenge 1: collect_stone 0/15, offered for 15 min, 3 medals 1 laurels" \
        "Screen: GameEventLeaderboardScreen opens." \
        "$tab MissionCard0: collect_wood_event 0/20, 5 medals, 1 laurels" \
        "$tab MissionCard1: collect_stone 0/15, 3 medals, 1 laurels, icon Icons/Resources/Money" \
        "$tab panel: no mission selected, --:--:--" "$tab buttons: none" \
        "Screen: GameEventInfoScreen opens." \
        "$tab MissionCard0: collect_wood_event 0/20, 5 medals, 1 laurels, pulsing" \
        "$tab MissionCard0: collect_wood_event 0/20, 5 medals, 1 laurels, selected, replace shown, icon Icons/Resources/Wood" \
        "$wood_panel, 0/20, 5 medals, 1 laurels, countdown running in white" \
        "$tab buttons: LbMissionStart" "Screen: GameEventInfoScreen opens." \
        "Screen: GameEventInfoScreen closes." \
        'Analytics: event_pass_mission_start {"eventId":"autumn_challenge","missionId":"collect_wood_event"}' \
        "$challenge 0: collect_wood_event 0/20, started, ends 2027-09-02T10:15:" \
        "$tab MissionCard0: collect_wood_event 0/20, 5 medals, 1 laurels, selected, its time running" \
        "$wood_panel, 0/20, 5 medals, 1 laurels, countdown running in cyan" \
        "$tab buttons: LbMissionCancel" \
        "$tab MissionCard1: collect_stone 0/15, 3 medals, 1 laurels, selected, replace shown" \
        "$tab buttons: LbMissionStart, the play hint shows" \
        "Screen: GameEventLeaderboardScreen closes." \
        "Task cards: additional card: SideMission collect_wood_event 1/20" \
        "$challenge 0: collect_wood_event 20/20, done" \
        'Analytics: event_pass_mission_done {"eventId":"autumn_challenge","missionId":"collect_wood_event"}' \
        "Task cards: additional card: SideMission collect_wood_event 20/20 performed" \
        "Screen: GameEventLeaderboardScreen opens." \
        "$tab MissionCard0: collect_wood_event 20/20, 5 medals, 1 laurels, completed, selected" \
        "$tab panel: \"challenge_mission_completed_key\", icon Icons/Resources/Wood, 20/20, 5 medals, 1 laurels, countdown running in 0.45,0.90,0.30" \
        "$tab buttons: LbMissionComplete" \
        "$challenge 0: reward 5 medals, 1 laurels" \
        "$challenge 0: collect_stone 0/15, offered for 15 min" \
        "$challenge 0: locked at 2027-09-02T10:" \
        "$tab MissionCard0: collect_stone 0/15, 3 medals, 1 laurels, locked, its unlock counting down" \
        "$tab panel: no mission selected, --:--:--" "$tab buttons: none" \
        "Screen: SkipTimeScreen opens." \
        "; items SkipTimeTier0 x3 (chosen), SkipTimeTier1 x0, SkipTimeTier2 x0, SkipTimeTier3 x0; 3 chosen skip 00:15:00" \
        'Analytics: skip_time_use {"skip_type":"SkipTimeTier0","skip_action_type":"default","amount":3,' \
        "Screen: SkipTimeScreen closes." "Skip-time screen: closed with 14 minutes" \
        "Screen: ChallengeEventGoldenTicketScreen opens." "Screen: ChallengeEventGoldenTicketScreen closes." \
        "$tab MissionCard1: collect_stone 0/15, 3 medals, 1 laurels, selected, replace shown" \
        "$tab buttons: LbMissionStart" \
        "Screen: ChallengeEventGoldenTicketScreen opens." 'live event golden ticket: "Golden ticket"' \
        "Screen: ChallengeEventGoldenTicketScreen closes." "live event golden ticket: closed" \
        "Screen: GameEventSuperPremiumScreen opens." \
        "Super-premium screen: PremiumColumnPopup offers autumn_challenge_premium (SinglePass)" \
        "Analytics: event_pass_premium_paid autumn_challenge" \
        "live event autumn_challenge: premium owned" \
        "$challenge 0: unlocked" \
        "$tab MissionCard0: collect_stone 0/15, 4 medals, 1 laurels" \
        "$tab MissionCard1: collect_stone 0/15, 4 medals, 1 laurels, selected, replace shown" \
        "$tab panel: \"daily_mission_collect_resource_key\", icon Icons/Resources/Money, 0/15, 4 medals, 1 laurels" \
        "Screen: GameEventSuperPremiumScreen closes." \
        'Analytics: event_pass_mission_skip {"eventId":"autumn_challenge","missionId":"collect_stone"}' \
        "$challenge 1: collect_wood_event 0/20, offered for 15 min" \
        "$tab MissionCard1: collect_wood_event 0/20, 8 medals, 1 laurels, selected, replace shown" \
        "$wood_panel, 0/20, 8 medals, 1 laurels" "$tab buttons: LbMissionStart" \
        "Screen: GameEventLeaderboardScreen closes."
    expect_log "Screen: GameEventInfoScreen closes."
    # The footer takes the premium look at the purchase, its plate turning gold.
    footer="Leaderboard footer: the event's countdown runs"
    expect_in_order "$footer, the normal look, its plate in the normal colour." \
        "live event autumn_challenge: premium owned" \
        "$footer, the premium look, its plate changing colour." \
        "$footer, the premium look, its plate in the premium colour."
    grep -q '"Orders":\[\]' "$data/iap-orders.json" || fail "the premium's order was left pending"
    (($(grep -c "collect_wood_event 20/20, done" "$log") == 1)) || fail "the mission completed twice"
    expect_no_log "Missing ResourceIcon" "the panel's medal or laurel points have no icon"
    # The lock lasts the slot's thirty minutes of the game clock; with the premium the replaced
    # slot stays open.
    while read -r locked unlocks; do
        (($(date -ud "$unlocks" +%s) - $(date -ud "$locked" +%s) == 1800)) \
            || fail "a slot locked at $locked unlocks at $unlocks"
    done < <(sed -n "s/^$challenge [01]: locked at \(.*\), unlocks \(.*\)$/\1 \2/p" "$log")
    (($(grep -c "^$challenge [01]: locked at" "$log") == 1)) || fail "a slot did not lock once"
    expect_log "Script summary: 'PlayerStorage' holds Wood"
    # The club sells gold for the laurel: the bag keeps the medals.
    club="Club page: store card"
    expect_in_order "Club page: \"ev_autumn_challenge_club_title\" (The laurel club), holding LaurelWreath 1" \
        "$club autumn_club_gold_pack at (0, 0), 1x1, \"Gold for laurels\", 3 left, price LaurelWreath 1" \
        "$club autumn_club_chest at (1, 0), 2x1, \"Laurel chest\", price LaurelWreath 4" \
        "live event preview: Gold:5 in 404x404 cells" "live event preview: closed" \
        "live event autumn_challenge: store bought autumn_club_gold_pack" \
        "Club page: \"ev_autumn_challenge_club_title\" (The laurel club), holding LaurelWreath 0" \
        "$club autumn_club_gold_pack at (0, 0), 1x1, \"Gold for laurels\", 2 left, price LaurelWreath 1" \
        "Screen: GameEventLeaderboardScreen closes." "Header: level 1, 20 / 40; Money 168, Ticket 30, Gold 5."
    expect_log '"movement":"outcome","resource":"LaurelWreath","amount":1,'
    grep -q "^Script summary: 'PlayerStorage' holds .*, OlympicMedal 5\.$" "$log" \
        || fail "the medals did not reach the bag, or the laurel stayed"
    ;;
GameRunner.TheAutumnChallengeSignedOutOnlyAsksToConnect)
    # Not signed in to the game's services, the autumn challenge's screen still opens by itself
    # with its cards, but its server actions wait for an account: a tap on a card frames it and
    # offers its start, but tells the player to connect for a moment and leaves the panel empty;
    # the start button tells it again and starts nothing.
    start_time_server
    echo 1819879200 >"$scratch/time"
    run_game --data "$data" --start-time 2027-09-02T10:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/live_event_challenge_signed_out.json"
    tab="Missions tab:"
    expect_in_order "Screen: GameEventLeaderboardScreen opens." \
        "$tab MissionCard0: collect_wood_event 0/20, 5 medals, 1 laurels" \
        "Alert: \"No internet connection\" shows." \
        "$tab MissionCard0: collect_wood_event 0/20, 5 medals, 1 laurels, selected" \
        "$tab panel: no mission selected, --:--:--" "$tab buttons: LbMissionStart" \
        "Alert: \"No internet connection\" closes." \
        "Alert: \"No internet connection\" shows." \
        "Alert: \"No internet connection\" closes." \
        "Screen: GameEventLeaderboardScreen closes."
    (($(grep -c '^Alert: "No internet connection" shows\.$' "$log") == 2)) \
        || fail "the card's tap and the start did not each ask to connect"
    expect_no_log "autumn_challenge: challenge slot 0: collect_wood_event 0/20, started" \
        "a signed-out player started a mission"
    expect_no_log "$tab panel: \"daily_mission" "a signed-out tap filled the panel"
    ;;
GameRunner.TheHealingFountainWearsTheSkinThePlayerSwitchesTo)
    # The building skins' content downloads at the start-up; the object views of the fountain and
    # the market, which the skins' settings list, wear the default skins of a save that chose
    # none. The HUD's skin switch button opens the switch screen on the fountain's tiles; a tap on
    # the marble tile dresses the fountain in it at once. The carousel's right arrow centres the
    # market, whose name becomes the title and whose tiles replace the fountain's: the striped
    # awning goes on the market. Right again wraps round to the fountain, left back to the
    # market. The save keeps both choices.
    run_game --data "$data" --script "$(dirname "$0")/testdata/building_skins.json"
    expect_in_order "Buildings Content download starting" "Buildings Content download completed"
    expect_no_log "Buildings Content download failed" "the shipped skins' content did not load"
    expect_in_order "Building skin: HealingFountain wears 'HealingFountain'." \
        "HUD: BuildingViewSwitchButton shows." "Screen: BuildingViewSwitchScreen opens." \
        "Skin switch: HealingFountain: HealingFountain (chosen), HealingFountain_Marble, HealingFountain_Gold; 2 empty." \
        'Analytics: building_skin_selected {"building_id":"HealingFountain","skin_id":"HealingFountain_Marble"' \
        "Building skin: HealingFountain wears 'HealingFountain_Marble'." \
        "Skin switch: HealingFountain: HealingFountain, HealingFountain_Marble (chosen), HealingFountain_Gold; 2 empty." \
        'Skin switch: titled "building_market_name_key", the carousel on building 1.' \
        "Skin switch: Market: Market (chosen), Market_Striped, Market_Royal; 2 empty." \
        'Analytics: building_skin_selected {"building_id":"Market","skin_id":"Market_Striped"' \
        "Building skin: Market wears 'Market_Striped'." \
        'Skin switch: titled "building_healing_fountain_name_key", the carousel on building 0.' \
        "Skin switch: HealingFountain: HealingFountain, HealingFountain_Marble (chosen), HealingFountain_Gold; 2 empty." \
        'Skin switch: titled "building_market_name_key", the carousel on building 1.' \
        "Skin switch: Market: Market, Market_Striped (chosen), Market_Royal; 2 empty." \
        "Screen: BuildingViewSwitchScreen closes."
    expect_in_order "Building skin: Market wears 'Market'." "Screen: BuildingViewSwitchScreen opens." \
        'Skin switch: titled "building_healing_fountain_name_key", the carousel on building 0.'
    # The wardrobe's icons download at the start-up too, and the hero wears its default outfit,
    # which the start completes in the save for both characters.
    expect_in_order "Wardrobe UI Content download starting" "Wardrobe UI Content download completed"
    expect_log "Outfit: PlayerCharacter wears HeroBody Skin_Tunic_hero_tunic_plain, HeroHair Skin_Hair_hero_hair_brown."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_in_order '"_buildingsViewData": {' '"HealingFountain": {' '"SelectedSkin": "HealingFountain_Marble"' \
        '"Market": {' '"SelectedSkin": "Market_Striped"'
    expect_in_order '"_wardrobeData": {' '"Hero": {' '"hero_hair_brown"' '"Princess": {' \
        '"princess_dress_blue"' '"IsOldDataMigrated": true'
    ;;
GameRunner.TheFountainsGrantedSkinsStayNewUntilChosen)
    # The console's "Unlock All" grants the skins of the fountain and the market as a reward does:
    # each comes in new, so the HUD's switch button lights its badge at once. The switch screen
    # badges every new tile; choosing a skin puts it on its building and takes its badge off, a
    # tap on the chosen tile does nothing, and once the market's last new skin is chosen the
    # button's badge goes out.
    run_game --data "$data" --build-configuration Development \
        --script "$(dirname "$0")/testdata/building_skins_new.json"
    expect_in_order 'Console: "Building skins": [Unlock All] is pressed.' \
        "HUD: BuildingViewSwitchButton's badge shows." "Screen: BuildingViewSwitchScreen opens." \
        "Skin switch: HealingFountain: HealingFountain (chosen) (new), HealingFountain_Marble (new), HealingFountain_Gold (new); 2 empty." \
        "Building skin: HealingFountain wears 'HealingFountain_Gold'." \
        "Skin switch: HealingFountain: HealingFountain (new), HealingFountain_Marble (new), HealingFountain_Gold (chosen); 2 empty." \
        "Script: goal 11 (press: the gold tile again, now the chosen one) reached" \
        'Analytics: building_skin_selected {"building_id":"HealingFountain","skin_id":"HealingFountain",' \
        "Skin switch: HealingFountain: HealingFountain (chosen), HealingFountain_Marble (new), HealingFountain_Gold; 2 empty." \
        "Building skin: HealingFountain wears 'HealingFountain_Marble'." \
        "Skin switch: HealingFountain: HealingFountain, HealingFountain_Marble (chosen), HealingFountain_Gold; 2 empty." \
        "Skin switch: Market: Market (chosen) (new), Market_Striped (new), Market_Royal (new); 2 empty." \
        "Building skin: Market wears 'Market_Royal'." "Building skin: Market wears 'Market'." \
        "Building skin: Market wears 'Market_Striped'." "HUD: BuildingViewSwitchButton's badge hides." \
        "Skin switch: Market: Market, Market_Striped (chosen), Market_Royal; 2 empty." \
        "Screen: BuildingViewSwitchScreen closes."
    (($(grep -c "^HUD: BuildingViewSwitchButton's badge hides" "$log") == 1)) || fail "the badge went out while a skin was new"
    (($(grep -c '^Analytics: building_skin_selected' "$log") == 6)) || fail "a tap on the chosen tile selected it again"
    "$save_dump" "$data/gamesave.json" >"$scratch/save" || fail "save-dump failed"
    python3 - "$scratch/save" <<'CHECK' || fail "the save did not keep the buildings' skins"
import json, sys
buildings = json.load(open(sys.argv[1]))["_buildingsViewData"]["_buildings"]
fountain, market = buildings["HealingFountain"], buildings["Market"]
assert fountain["_purchasedSkins"] == ["HealingFountain", "HealingFountain_Marble", "HealingFountain_Gold"], fountain
assert fountain["_newSkins"] == [] and fountain["SelectedSkin"] == "HealingFountain_Marble", fountain
assert market["_newSkins"] == [] and market["SelectedSkin"] == "Market_Striped", market
CHECK
    ;;
GameRunner.TheHeroBuysAnOutfitInTheWardrobe)
    # The wardrobe is the home's: its HUD button shows once the hero is in the home, and takes
    # taps once the cleaning hint's bubble has gone with the hero's first steps. It opens the
    # wardrobe on the hero's hair; the switch button goes to the princess and back; the outfit tab
    # lists the hero's tunics with their ways to buy. The gold tunic, which nothing sells, only
    # shows on the hero at home; the green one, sold for a video, takes a ticket while the hero
    # carries one, and the bought tunic is worn and owned.
    run_game --data "$data" --script "$(dirname "$0")/testdata/wardrobe.json"
    (($(grep -c '^HUD: WardrobeButton shows' "$log") == 1)) || fail "the wardrobe button showed outside the home"
    # The button's second tap, while the wardrobe loads, opens no second one.
    expect_in_order "Script: goal 7 (press: a second tap opens no second wardrobe) begins" \
        "Haptic: ImpactLight pulse" "Screen: WardrobeScreen opens."
    (($(grep -c '^Screen: WardrobeScreen opens\.$' "$log") == 1)) || fail "a second tap opened a second wardrobe"
    expect_in_order "Scenes: Main, Home." "HUD: WardrobeButton shows." "Travel: from Level to Home." \
        'Bubble: "first_home_cleaning_1_key" goes.' "Screen: WardrobeScreen opens." \
        'Wardrobe: Hero shown as "player_name_key", switch to Princess; tabs: hair (active) outfit; 4 columns: hero_hair_brown (chosen), hero_hair_blond; 10 empty.' \
        'Wardrobe: Princess shown as "princess_name_key", switch to Hero; tabs: dress (active) hair; 4 columns: princess_dress_blue (chosen), princess_dress_pink (locked), princess_dress_gold (store); 9 empty.' \
        'Wardrobe: Hero shown as "player_name_key", switch to Princess; tabs: hair (active) outfit;' \
        'tabs: hair outfit (active); 4 columns: hero_tunic_plain (chosen), hero_tunic_green (ticket), hero_tunic_red (price 500), hero_tunic_gold (locked); 8 empty.' \
        "Wardrobe: Hero shows hero_hair_brown, hero_tunic_gold;" \
        "Screen: BuyWardrobeOutfitScreen opens." \
        'Analytics: skin_screen_open {"character":"Hero","type":"outfit","id":"hero_tunic_green"}' \
        'Analytics: skin_purchase {"character":"Hero","type":"outfit","id":"hero_tunic_green"}' \
        "Screen: BuyWardrobeOutfitScreen closes." \
        "4 columns: hero_tunic_plain, hero_tunic_green (chosen), hero_tunic_red (price 500), hero_tunic_gold (locked); 8 empty." \
        "Screen: WardrobeScreen closes." \
        'Analytics: skin_was_changed {"character":"Hero","type":"outfit","id":"hero_tunic_green"}'
    expect_in_order "Travel: from Level to Home." \
        "Outfit: PlayerCharacter wears HeroBody Skin_Tunic_hero_tunic_gold, HeroHair Skin_Hair_hero_hair_brown." \
        "Outfit: PlayerCharacter wears HeroBody Skin_Tunic_hero_tunic_green, HeroHair Skin_Hair_hero_hair_brown."
    expect_no_log "is not set up for purchase" "the green tunic was refused"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_in_order '"_wardrobeData": {' '"Hero": {' '"hero_tunic_green"' '"PurchaseScreenOpeningNumber": 1' \
        '"IsOpenScreenTutorialEnabled": false'
    ;;
GameRunner.TheWardrobesGreenTunicIsBoughtWithAVideoWithoutATicket)
    # With no ticket left (the console takes them away), the green tunic's popup offers its
    # video; the watched video buys it: the tunic is owned, worn and chosen once the popup has
    # gone, and no ticket is spent. The wardrobe closed reports the new look.
    run_game --data "$data" --build-configuration Development --seed 1 \
        --script "$(dirname "$0")/testdata/wardrobe_video.json"
    expect_in_order "; Money 168, Ticket 30." "; Money 168." \
        "hero_tunic_green (video), hero_tunic_red (price 500)" \
        "Screen: BuyWardrobeOutfitScreen opens." \
        'Analytics: skin_screen_open {"character":"Hero","type":"outfit","id":"hero_tunic_green"}' \
        "Script: goal 16 (wait: the video plays and the popup goes) begins" \
        'Analytics: skin_purchase {"character":"Hero","type":"outfit","id":"hero_tunic_green"}' \
        "Screen: BuyWardrobeOutfitScreen closes." \
        "Ads: ad_rewarded_wardrobe AdsImpressionResult: ResultCode = Ok, IsWatched = True" \
        "4 columns: hero_tunic_plain, hero_tunic_green (chosen), hero_tunic_red (price 500), hero_tunic_gold (locked); 8 empty." \
        "Screen: WardrobeScreen closes." \
        'Analytics: skin_was_changed {"character":"Hero","type":"outfit","id":"hero_tunic_green"}'
    [[ $(grep -c "^Analytics: Ticket_outcome" "$log") == 1 ]] ||
        fail "the video purchase spent a ticket (the console's removal is the only ticket outcome)"
    expect_no_log "is not set up for purchase" "the green tunic was refused"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_in_order '"_wardrobeData": {' '"Hero": {' '"_selectedItems": [' '"hero_hair_brown",' \
        '"hero_tunic_green"' '"_purchasedItems": [' '"hero_tunic_green"' '"Princess": {'
    ;;
GameRunner.TheWardrobesNewLookReachesThePlayersPublicProfile)
    # Signed in to the game server with the clans unlocked by the first mission, whose completion
    # also asks for a review and so brings the ad banner: the wardrobe keeps its lower parts
    # clear of it. A look tried and undone (the blond hair, then the brown again) reports no
    # change; the blond hair kept is published in the player's public profile once the wardrobe
    # has gone. The close button takes no second tap while the wardrobe fades out.
    start_game_server
    run_game --data "$data" "${game_server[@]}" --analytics \
        --remote-config "$(dirname "$0")/testdata/wardrobe_profile_remote_config.json" \
        --script "$(dirname "$0")/testdata/wardrobe_profile.json"
    raised="; 10 empty; the lower parts raised by 100 over the ad banner."
    expect_in_order "Ads: banner shown" "Screen: WardrobeScreen opens." \
        "Wardrobe: Hero shown as \"player_name_key\", switch to Princess; tabs: hair (active) outfit; 4 columns: hero_hair_brown (chosen), hero_hair_blond$raised" \
        "4 columns: hero_hair_brown, hero_hair_blond (chosen)$raised" \
        "4 columns: hero_hair_brown (chosen), hero_hair_blond$raised" \
        "Screen: WardrobeScreen closes." "Screen: WardrobeScreen opens." \
        "4 columns: hero_hair_brown, hero_hair_blond (chosen)$raised" \
        "Screen: WardrobeScreen closes." "Script: 'WardrobeClose' does not show." \
        'Analytics: skin_was_changed {"character":"Hero","type":"hair","id":"hero_hair_blond"}'
    (($(grep -c '^Analytics: skin_was_changed' "$log") == 1)) || fail "the look undone was reported changed"
    expect_server_log '"wdb":["hero_tunic_plain","hero_hair_blond"]' \
        "the player's public profile does not show the blond hair"
    ;;
GameRunner.TheWardrobesPricedTunicIsBeyondTheHerosMoney)
    # The red tunic costs 500 Money, beyond the hero's purse. Its popup's price button opens the
    # not-enough flow (which points to the trade port's blueprint) and spends nothing; the popup
    # closed unbought leaves the tunic unowned, and the wardrobe closed puts the plain tunic back
    # on the hero. The popup's opening is counted all the same.
    run_game --data "$data" --script "$(dirname "$0")/testdata/wardrobe_price.json"
    expect_in_order "hero_tunic_red (chosen) (price 500)" \
        "Outfit: PlayerCharacter wears HeroBody Skin_Tunic_hero_tunic_red, HeroHair Skin_Hair_hero_hair_brown." \
        "Screen: BuyWardrobeOutfitScreen opens." \
        'Analytics: skin_screen_open {"character":"Hero","type":"outfit","id":"hero_tunic_red"}' \
        "Script: goal 10 (press: pays its price) reached" \
        "Screen: QuestInfoScreen opens." "Screen: QuestInfoScreen closes." \
        "Screen: BuyWardrobeOutfitScreen closes." "Screen: WardrobeScreen closes." \
        "Wardrobe: Hero shows hero_hair_brown, hero_tunic_plain;" \
        "Outfit: PlayerCharacter wears HeroBody Skin_Tunic_hero_tunic_plain, HeroHair Skin_Hair_hero_hair_brown." \
        "Script: 3 screens opened, every one closed."
    expect_no_log "skin_purchase" "the unpaid tunic was reported bought"
    expect_no_log "skin_was_changed" "the look was reported changed though the hero wears what he wore"
    expect_no_log "is not set up for purchase" "the red tunic was refused"
    money=$(grep -oE "^Header: .*; Money [0-9]+," "$log" | grep -oE "Money [0-9]+" | sort -u)
    [[ $money =~ ^Money\ [0-9]{1,3}$ ]] || fail "the money changed or reached the price: $money"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_in_order '"_wardrobeData": {' '"Hero": {' '"_purchasedItems": [' '"hero_tunic_plain"' \
        '"_newItems": []' '"Princess": {' '"PurchaseScreenOpeningNumber": 1'
    expect_no_log '"hero_tunic_red"' "the unpaid tunic is owned in the save"
    ;;
GameRunner.TheWardrobesGoldDressIsBoughtInTheStore)
    # The princess's gold dress is sold in the store: its popup shows the store's button alone,
    # the store stand-in answers paid, the dress is given (and reported bought) before the
    # purchase enters the journal, once, and the order is ended; the dress is owned, worn and no
    # longer offered.
    run_game --data "$data" --script "$(dirname "$0")/testdata/wardrobe_store.json"
    expect_in_order "princess_dress_pink (locked), princess_dress_gold (store); 9 empty." \
        "Screen: BuyWardrobeOutfitScreen opens." \
        'Analytics: skin_screen_open {"character":"Princess","type":"dress","id":"princess_dress_gold"}' \
        "Analytics: iap_attempt" "Analytics: iap_result" \
        'Analytics: skin_purchase {"character":"Princess","type":"dress","id":"princess_dress_gold"}' \
        "Screen: BuyWardrobeOutfitScreen closes." \
        "Purchases journal: princess_dress_gold bought 1 time(s)." \
        "princess_dress_pink (locked), princess_dress_gold (chosen); 9 empty." \
        "Screen: WardrobeScreen closes." \
        'Analytics: skin_was_changed {"character":"Princess","type":"dress","id":"princess_dress_gold"}' \
        "Script: 2 screens opened, every one closed."
    (($(grep -c "^Analytics: skin_purchase" "$log") == 1)) || fail "the dress was given more than once"
    (($(grep -c "^Purchases journal: princess_dress_gold" "$log") == 1)) || fail "the purchase was journalled more than once"
    grep -qF '"Orders":[]' "$data/iap-orders.json" || fail "the paid order was not acknowledged"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    python3 - "$log" <<'CHECK' || fail "the princess does not own and wear the gold dress"
import json, sys
princess = json.load(open(sys.argv[1]))["_wardrobeData"]["_charactersOutfitData"]["Princess"]
assert "princess_dress_gold" in princess["_purchasedItems"], princess
assert "princess_dress_gold" in princess["_selectedItems"], princess
CHECK
    ;;
GameRunner.TheWardrobeLeavesOutTheTunicTheRunningEventGives)
    # The gold tunic is a reward of the spring event's pass: while the event runs the wardrobe
    # leaves the unowned tunic out of the hero's outfits (the season and farm passes, which give
    # it too, start on the way; the event, running, is the tunic's source).
    start_time_server
    echo 1803902400 >"$scratch/time"
    run_game --data "$data" --start-time 2027-03-01T12:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/wardrobe_spring.json"
    expect_log "live event spring_drops: current, ends 2027-03-15T00:00:00Z"
    expect_in_order "Script: goal 12 (press: the outfit tab) begins" \
        'tabs: hair outfit (active); 4 columns: hero_tunic_plain (chosen), hero_tunic_green (ticket), hero_tunic_red (price 500); 9 empty.' \
        "Screen: WardrobeScreen closes."
    ;;
GameRunner.TheWardrobeLeavesOutTheTunicTheRunningPassesGive)
    # The season pass gives the gold tunic on its third day and the farm pass previews it among
    # its premium rewards. On a day no event runs, the passes, started by the harvest on the way,
    # are the tunic's source: the wardrobe leaves it out until it is owned. The tunic's first
    # source, the spring event, does not run.
    start_time_server
    echo 1802260800 >"$scratch/time"
    run_game --data "$data" --start-time 2027-02-10T12:00:00Z --seed 1 "${time_server[@]}" \
        --script "$(dirname "$0")/testdata/wardrobe_passes.json"
    expect_no_log "live event spring_drops: current" "the spring event ran on a winter day"
    expect_in_order "Script: goal 9 (press: the outfit tab) begins" \
        'tabs: hair outfit (active); 4 columns: hero_tunic_plain (chosen), hero_tunic_green (ticket), hero_tunic_red (price 500); 9 empty.' \
        "Screen: WardrobeScreen closes."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_in_order '"_battlePassSeasons": {' '"season_pass_1": {' \
        '"$date": "2027-02-10T12:00:00Z"' '"_farmPassSeasons": {' '"farm_pass_1": {'
    ;;
GameRunner.TheWardrobesFirstHairPickTakesTheHerosCapOff)
    # The first hole of the arena gives the cap, which the hero puts on at once. At home, the
    # first pick of a hair in the wardrobe takes the cap off, so that the hair shows: the save
    # keeps the helmet's slot empty and remembers the hair's set, and the hero loses the cap's
    # health. Going back to the hair worn before changes nothing, so nothing is reported.
    run_game --data "$data" --script "$(dirname "$0")/testdata/wardrobe_hair.json"
    expect_in_order "Equipment: the hero collects 'leaf_cap' (collect_drop)" \
        "Travel: from Level to Home." "Screen: WardrobeScreen opens." \
        "110 of 110 health left." \
        "Outfit: PlayerCharacter wears HeroBody Skin_Tunic_hero_tunic_plain, HeroHair Skin_Hair_hero_hair_blond." \
        "Outfit: PlayerCharacter wears HeroBody Skin_Tunic_hero_tunic_plain, HeroHair Skin_Hair_hero_hair_brown." \
        "Screen: WardrobeScreen closes."
    expect_no_log "skin_was_changed" "the hero's look was reported changed after going back to it"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_equipment": {},'
    expect_in_order '"_wardrobeData": {' '"Hero": {' '"_unEquippedItemSets": [' '"hair"' '"Princess": {'
    ;;
GameRunner.TheClanHouseSaysTheClansAreOutOfReachOffline)
    # The publisher's configuration turns the clans on. The hero builds the clan house with wood:
    # the camera flies to it and the princess tells about clans in two lines, once per save. With
    # no game server to sign in to, the clan house's button opens the dialog that says the clans
    # cannot be reached; its button closes it. The run ends with the clans' report: the manager
    # still waits for an account, the cache holds an empty record, no clan event was sent and the
    # chat cannot connect without the game server's client; a second run does not tell about the
    # house again.
    run_game --data "$data" --analytics --remote-config "$(dirname "$0")/testdata/clans_remote_config.json" \
        --script "$(dirname "$0")/testdata/clan_house.json"
    expect_in_order "Remote config: ClansEnabled = 1" \
        "Building site: 'Level_ClanHouse' is bought" \
        "World button: ClanButton over ButtonAnchor shows." \
        "Camera: a focus flies to a point of interest." \
        "Screen: StartReverieScreen opens." \
        "Story dialog: Princess on the right: princess_clan_tutor_message_1_key." \
        "Story dialog: Princess on the right: princess_clan_tutor_message_2_key." \
        "Screen: StartReverieScreen closes." \
        "Screen: MessageScreen opens." \
        'Message screen: "Clans unavailable": "Sign in to the game server to meet your clan.".' \
        "Screen: MessageScreen closes." \
        "Script: goal 11 (closed: the dialog closes) reached"
    expect_in_order "Screen: StartReverieScreen closes." "Camera: the focus is over."
    expect_log "Script: 2 screens opened, every one closed."
    expect_in_order "Clans report: the manager is Initializing: waiting for a signed-in account." \
        "Clans report: clans on, chat on." \
        "Clans report: the cache $data/clan-cache.json holds {\"Clan\":null,\"UserRole\":null," \
        "Clans report: the clan building's tutorial is done." \
        "Clans report: 0 clan analytics events." \
        "Clans report: the chat is disconnected: connection not possible, no services client, 0 online, 0 messages in the history." \
        "Clans report: the clan notifications: none."
    [[ -f "$data/clan-cache.json" ]] || fail "the clan cache was not written"
    run_game --data "$data" --remote-config "$(dirname "$0")/testdata/clans_remote_config.json" \
        --script "$(dirname "$0")/testdata/clan_house_again.json"
    expect_log "World button: ClanButton over ButtonAnchor shows."
    expect_no_log "princess_clan_tutor" "the clan house was told about again"
    ;;
GameRunner.TheClanHouseAsksForTheNetworkOnADeviceWithout)
    # The same walk on a device without a network route: the clan house's button opens the
    # no-connection dialog before anything asks for an account, and its button closes it.
    run_game --data "$data" --network-lost-after 0 \
        --remote-config "$(dirname "$0")/testdata/clans_remote_config.json" \
        --script "$(dirname "$0")/testdata/clan_house.json"
    expect_in_order "Building site: 'Level_ClanHouse' is bought" \
        "Screen: StartReverieScreen closes." "Screen: MessageScreen opens." \
        'Message screen: "No connection": "Check your internet connection and try again.".' \
        "Screen: MessageScreen closes."
    expect_no_log '"Clans unavailable"' "the account was asked for without a network"
    expect_no_log "was not reached" "a goal failed"
    ;;
GameRunner.ADevelopmentBuildListsTheClansMadeUpOnTheDevice)
    # A development build whose developer switched on the made-up clans: the account signs in to
    # the game server, but the clans come from the device. The manager finds the player in a
    # generated clan at once, so the HUD's clans button opens its chat, which has nothing to join
    # and says it is not connected; the request button asks nothing of the server. The clan house
    # shows another generated clan (each answer makes a new one) with its twenty generated
    # members and the player; the first page of members was one of the failures the made-up
    # server answers one time in six, after which the screen reads the player's clan again (the
    # made-up server answers with yet another clan) and lists its members, the owners first, the
    # higher levels first within a role.
    play_test_clans clans_test_provider.json
    expect_in_order "Login successful. (User ID = " \
        "Resource requests are not implemented in TestClansDataProvider" \
        "HUD: ClansHudButton shows." \
        "Screen: ClanChatScreen opens." \
        "Clan chat screen: the header reads 'Offline'." \
        "Clan chat screen: 'Awesome Clan 124', the footer is locked." \
        "Clan chat screen: the banner says 'The clan chat is not connected.'." \
        "Screen: ClanChatScreen closes." \
        "Screen: ClansScreen opens." \
        "Clans screen: clan 'Awesome Clan 107', 10 / 30 members." \
        "Clans screen: the player's clan, the list reads 'Pull to try again'." \
        "Clans screen: the banner says 'Test Message: Error!'." \
        "Clans screen: clan 'Awesome Clan 059', 22 / 30 members." \
        "Clans screen: clan 'Awesome Clan 059', 21 / 30 members: StormCaptain (owner)," \
        "Screen: ClansScreen closes." \
        "Clans report: the player is in 'Awesome Clan 059' with role 1." \
        "Clans report: the chat is connecting, 0 online, 0 messages in the history."
    expect_log "The Player (officer)"
    # The same seed on a new device, with a new game server, makes the same clans, members and
    # failures again.
    made_up="$scratch/made-up-clans"
    grep "^Clans screen: \|^Clan chat screen: 'Awesome\|^Clans report: the player is in" "$log" \
        | sed 's/player[0-9a-f]*/player/g' >"$made_up"
    data="$scratch/again"
    rm "$scratch/game-server-port"
    play_test_clans clans_test_provider.json
    grep "^Clans screen: \|^Clan chat screen: 'Awesome\|^Clans report: the player is in" "$log" \
        | sed 's/player[0-9a-f]*/player/g' | diff "$made_up" - >/dev/null \
        || fail "a second run with the same seed made other clans"
    ;;
GameRunner.TheClansManagerSignsInAndFindsNoClanOnTheGameServer)
    # With the project's game server the account signs in; the publisher's configuration moves the
    # clans' unlock to the first mission, so the manager starts at once, asks the server for the
    # player's clan over the real socket and finds none. Signed in, with the bad-word lists read,
    # the clan house's gate lets the player through: the clans screen's content downloads and the
    # screen greets a player without a clan; its close button closes it.
    play_clans_online clan_house_online.json
    expect_in_order "Login successful. (User ID = " \
        "World button: ClanButton over ButtonAnchor shows." \
        "Screen: ClansScreen opens." \
        "Clans screen: the greetings (create or join)." \
        "Screen: ClansScreen closes." \
        "Clans report: the manager is Initialized." \
        "Clans report: the player is in no clan." \
        "Clans report: the cache $data/clan-cache.json holds {\"Clan\":null,\"UserRole\":null,"
    expect_no_log "Screen: MessageScreen opens." "the gate refused a signed-in player"
    ;;
GameRunner.ThePlayerCreatesAClanAtTheClanHouseAndDeletesIt)
    # On the greetings page the player picks create. A name with a bad word is refused by the form
    # with its banner before any call; a name in use is refused by the project's game server over
    # the real socket and costs nothing; the create button shows it is loading while the server
    # answers. A free name makes the clan: the price, 500 Money (which the development build's
    # console gives first), leaves the bag once,
    # with its placement, and the clan tab shows the new clan with its one member, the owner. The
    # owner renames it through the clan's form. Alone in it, the owner's leave asks to delete the
    # clan; accepting deletes it and the form for a new clan shows again. The name's field takes
    # no emoji or combining accent, however they are typed; the revert button takes back a name
    # typed over the clan's. Another clan's name is refused by the server, which keeps the clan
    # as it was; the screen then reads the clan again from the server. A level-1 player has no minimum level
    # to choose, for a new clan or the one made. The form starts in the game's language; the
    # flag before it makes the clan American English, which the clan's form then shows.
    play_clans_online_with_price clan_create.json
    expect_in_order 'Analytics: clan_window_open {"clan_id":null,"clan_level":0,"clan_users":-1,"clan_role_type":-1,"clan_name":null,"user_name":"","user_id":"' \
        "Clans screen: the greetings (create or join)." \
        "Clans screen: the new clan's form." \
        "Clans screen: the form's name reads '', its language is 'en', flag 3 of 14." \
        "Clans screen: the form's minimum level reads 'No minimum' (fixed)." \
        "Clans screen: the banner says 'Please choose other words.'." \
        "Analytics: clan_create_attempt" \
        "Nakama.ApiResponseException: Group name is in use." \
        "Clans screen: the banner says 'Group name is in use.'." \
        "Clans screen: the form's name reads 'Reef Watch', its language is 'en-us', flag 2 of 14." \
        "Analytics: clan_create_attempt" \
        "Clans screen: the form's button shows it is loading." \
        "Analytics: clan_create {" \
        "Analytics: clan_join {" \
        "Clans screen: the player's clan." \
        "Clans screen: clan 'Reef Watch', 1 / 30 members: player" \
        "Clans screen: the header reads EN-US, Open, 1 / 30; its button deletes the clan." \
        "Clans screen: the clan's form." \
        "Clans screen: the form's name reads 'Reef Watch', its language is 'en-us', flag 2 of 14." \
        "Clans screen: the form's minimum level reads 'No minimum' (fixed)." \
        "Clans screen: the form's name reads 'Reef Rovers', its language is 'en-us', flag 2 of 14." \
        "Clans screen: the form's name reads 'Reef Watch', its language is 'en-us', flag 2 of 14." \
        "Clans screen: the form's name reads 'Reef Wardens', its language is 'en-us', flag 2 of 14." \
        "Clans screen: clan 'Reef Wardens', 1 / 30 members: player" \
        "Clans screen: the form's name reads 'Tide Runners', its language is 'en-us', flag 2 of 14." \
        "Nakama.ApiResponseException: Group name is in use." \
        "Clans screen: the banner says 'Group name is in use.'." \
        "Clans screen: the player's clan." \
        "Clans screen: clan 'Reef Wardens', 1 / 30 members: player" \
        'Message screen: "Delete clan": "You are the last member. Delete Reef Wardens?".' \
        "Analytics: clan_leave {" \
        "Clans screen: the new clan's form." \
        "Screen: ClansScreen closes." \
        "Clans report: the player is in no clan." \
        "Clans report: 9 clan analytics events: clan_window_open, clan_create_attempt, clan_create_attempt, clan_create, clan_join, clan_stats, clan_stats, clan_leave, clan_stats."
    expect_log "(owner)."
    grep -q 'Analytics: clan_create {.*"clan_name":"Reef Watch",.*"language":"en-us","min_level":0,' "$log" ||
        fail "the clan was not made as 'Reef Watch' in American English without a minimum level"
    # The maker joins as its owner by creating it, and leaves it by the player's own leave.
    grep -q 'Analytics: clan_join {.*"clan_role_type":0,.*"type_clan_join":4}' "$log" ||
        fail "the creation was not reported as the owner's join by creating"
    grep -q 'Analytics: clan_leave {.*"clan_role_type":0,"type_clan_leave":1,' "$log" ||
        fail "the deletion was not reported as the owner's own leave"
    [[ $(grep -cE "^Analytics: trackSoftOutcome 500 [0-9]+ clan_creation$" "$log") == 1 ]] ||
        fail "the clan's price did not leave once with its placement"
    grep -F 'Analytics: clan_create {' "$log" |
        has_line -F '"price":"{\"Money\":500}"' || fail "the creation was not reported at its price of 500 Money"
    ;;
GameRunner.ANewPlayerIsShortOfTheClansPrice)
    # A new clan costs 500 Money, more than the starting purse: the form's create button says so
    # with the not-enough alert, before any call to the game server, and nothing is taken.
    play_clans_online clan_create_short.json
    expect_in_order "Clans screen: the new clan's form." \
        "Clans screen: the form's name reads 'Reef Watch', its language is 'en', flag 3 of 14." \
        "Script: goal 11 (press: create the clan, short of its price) begins" \
        'Alert: "Not enough money" shows.' \
        "Clans report: the player is in no clan." \
        "Clans report: 1 clan analytics events: clan_window_open."
    expect_no_log "Analytics: clan_create_attempt" "the form asked the server for a clan it cannot pay"
    expect_no_log "clan_creation" "money left the purse for a clan not made"
    ;;
GameRunner.TheNewClansFlagIsMadeInTheFlagEditorAndComesBackFromTheServer)
    # The new clan's form shows a random flag; its button opens the clan flag editor on that flag,
    # on the border tab, with the clan catalogue's three borders, four colours and three emblems,
    # each area filled up with empty cells. A border and a colour change the preview; a tap
    # beside the editor closes it with the flag it opened with, and the form keeps it. Opened
    # again, a random flag, then red (after which every border choice is drawn in red), the third
    # border and the third emblem are saved into the form. The clan is created with that flag on
    # the project's game server over the real socket, and the clan header shows the server's
    # copy. As the clan's owner the player picks another border in the clan's form and leaves the
    # editor with the back button, which keeps the clan's flag; then changes the border and saves;
    # once the server has it, the header shows the new flag. The device is set to German: the clan is made in the
    # game's language, "de". The development build's console gives the clan's price first.
    # Seed 11: the first look at the mine's gate moved the draws; with it the form's flag is green
    # on the third border, and the random flag blue on the first border, so that red, the third
    # border and the third emblem each still change the preview.
    start_game_server
    run_game --data "$data" "${game_server[@]}" --analytics --seed 11 --device-language de \
        --build-configuration Development \
        --remote-config "$(dirname "$0")/testdata/clans_early_remote_config.json" \
        --script "$(dirname "$0")/testdata/clan_flag.json"
    expect_in_order "Clans screen: the new clan's form." \
        "Clan flag: ClanFormFlag shows 9 30 0 6 16 2." \
        "Screen: EditClanFlagScreen opens." \
        "Clan flag editor: opens on flag 9 30 0 6 16 2; tabs: Border (active), Color, Emblem; choices: Border 3 and 3 empty (shown), Color 4 and 6 empty, Emblem 3 and 7 empty." \
        "Clan flag editor: selected: ClanBorderChoice Outline2, ClanColorChoice Green, ClanEmblemChoice Emblem_0; the borders drawn in Green." \
        "Clan flag: ClanFlagPreview shows 9 30 0 6 16 2." \
        "Clan flag editor: selected: ClanBorderChoice Outline2, ClanColorChoice Red, ClanEmblemChoice Emblem_0; the borders drawn in Green." \
        "Clan flag: ClanFlagPreview shows 6 30 0 6 16 2." \
        "Screen: EditClanFlagScreen closes." \
        "Clan flag editor: closes with flag 9 30 0 6 16 2." \
        "Clan flag editor: opens on flag 9 30 0 6 16 2;" \
        "Clan flag: ClanFlagPreview shows 2 30 0 6 16 0." \
        "Clan flag: ClanFlagPreview shows 6 30 0 6 16 0." \
        "Clan flag editor: selected: ClanBorderChoice Outline0, ClanColorChoice Red, ClanEmblemChoice Emblem_0; the borders drawn in Red." \
        "Clan flag: ClanFlagPreview shows 6 30 0 6 16 2." \
        "Clan flag: ClanFlagPreview shows 6 1 0 6 16 2." \
        "Clan flag editor: closes with flag 6 1 0 6 16 2." \
        "Clan flag: ClanFormFlag shows 6 1 0 6 16 2." \
        'Analytics: clan_create {"clan_id":"' \
        "Clans screen: clan 'Reef Watch', 1 / 30 members: player" \
        "Clans screen: the header reads DE, Open, 1 / 30; its button deletes the clan." \
        "Clan flag: ClanInfoFlag shows 6 1 0 6 16 2." \
        "Clans screen: the clan's form." \
        "Clan flag: ClanFormFlag shows 6 1 0 6 16 2." \
        "Clan flag editor: opens on flag 6 1 0 6 16 2;" \
        "Clan flag editor: selected: ClanBorderChoice Outline1, ClanColorChoice Red, ClanEmblemChoice Emblem_2; the borders drawn in Red." \
        "Clan flag editor: closes with flag 6 1 0 6 16 2." \
        "Clan flag editor: opens on flag 6 1 0 6 16 2;" \
        "Clan flag editor: closes with flag 6 1 0 6 16 0." \
        "Clan flag: ClanFormFlag shows 6 1 0 6 16 0." \
        "Clans screen: the player's clan." \
        "Clan flag: ClanInfoFlag shows 6 1 0 6 16 0." \
        "Analytics: clan_leave {" \
        "Clan flag: ClanInfoFlag hides." \
        "Screen: ClansScreen closes."
    # Between the tap beside the editor and its second opening the form's flag stays as it was.
    sed -n '/closes with flag 9 30 0 6 16 2\./,/opens on flag 9 30 0 6 16 2/p' "$log" |
        has_line "^Clan flag: ClanFormFlag shows" && fail "a cancelled flag edit reached the form"
    grep -q 'Analytics: clan_create .*banner_type":"{\\"frame\\":\\"Outline2\\",\\"banner\\":\\"Emblem_2\\",\\"color\\":\\"Red\\"}' "$log" ||
        fail "the clan was not created with the edited flag"
    # The flags have none for German alone: the form keeps the game's language without a flag.
    expect_log "Clans screen: the form's name reads '', its language is 'de', without a flag."
    grep -q 'Analytics: clan_create {.*"language":"de"' "$log" || fail "the clan was not made in German"
    ;;
GameRunner.ThePlayerAsksToJoinAClosedClanAndJoinsAnOpenOne)
    # The greetings' join opens the clan search, which lists the game server's clans by the
    # default filters; a search by part of a name finds the closed clan, whose join sends a
    # request. With the closed clans switched off in the filters only the open clan is found; it
    # takes the player in at once, and the clan tab shows it with its members, the player last as
    # a member. Each cell shows the clan's flag (the default one for a clan without) and the
    # picture of its language. The search starts in the game's language, English, and so do its
    # filters, whose language flags are every language, then the game's translations: in Russian
    # nobody is found, in English the open clan.
    play_clans_online clan_join.json
    expect_in_order "Clans screen: clans found: Tide Runners 2 / 30 open, Coral Keepers 1 / 30 closed." \
        "Clan flag: ClanCell1Flag shows 2 30 -1 6 16 1." "Clan flag: ClanCell2Flag shows 9 30 -1 6 16 0." \
        "Clans screen: clans found: Coral Keepers 1 / 30 closed." "Clan flag: ClanCell1Flag shows 9 30 -1 6 16 0." \
        "Clan flag: ClanCell2Flag hides."
    expect_log "Clan cell: ClanCell1 shows the language flag en."
    # The rows fold open as their clans arrive; a new search folds them shut before the list empties.
    expect_in_order "Clan cell: ClanCell1 folds open." "Clan cell: ClanCell2 folds open." \
        "Clan cell: ClanCell1 folds shut." "Clan cell: ClanCell2 folds shut." \
        "Clans screen: clans found: Coral Keepers 1 / 30 closed." "Clan cell: ClanCell1 folds open."
    expect_in_order "Clans screen: the clan search." \
        "Clans screen: clans found: Tide Runners 2 / 30 open, Coral Keepers 1 / 30 closed." \
        "Clans screen: clans found: Coral Keepers 1 / 30 closed." \
        'Message screen: "Send request": "Ask to join Coral Keepers?".' \
        "Analytics: clan_join_request {" \
        'Message screen: "Request sent": "Coral Keepers will answer your request.".' \
        "Screen: ClansSearchFiltersScreen opens." \
        "Clan filters: the language is 'en', flag 2 of 13." \
        "Clan filters: the language is 'ww', flag 1 of 13." \
        "Clan filters: the language is 'en', flag 2 of 13." \
        "Clan filters: the language is 'ru', flag 3 of 13." \
        "Screen: ClansSearchFiltersScreen closes." \
        "Clans screen: the clan search, the list reads 'No clans found'." \
        "Screen: ClansSearchFiltersScreen opens." \
        "Clan filters: the language is 'ru', flag 3 of 13." \
        "Clan filters: the language is 'en', flag 2 of 13." \
        "Screen: ClansSearchFiltersScreen closes." \
        "Clans screen: clans found: Tide Runners 2 / 30 open." \
        'Message screen: "Join clan": "Join Tide Runners?".' \
        "Analytics: clan_join {" \
        "Clans screen: clan 'Tide Runners', 3 / 30 members: Marlow (owner), Kestrel (member), player" \
        "Clans report: the player is in 'Tide Runners' with role 2."
    grep -q 'Analytics: clan_join {.*"clan_name":"Tide Runners",.*"type_clan_join":5}' "$log" ||
        fail "the open clan's join was not reported as a join from the search"
    # The clan's stats wait for the player's role from the game server: the joined player is a
    # member (2) there too, among the clan's three.
    grep -q 'Analytics: clan_stats {.*"clan_users":3,"clan_role_type":2,"clan_name":"Tide Runners",.*"user_list":"Kestrel,Marlow,player' "$log" ||
        fail "the join's stats did not carry the member's role loaded from the server"
    ;;
GameRunner.TheClanSearchsListIsPulledFromEitherEnd)
    # A drag on the clan search's list pulls past its ends: the pull loader's dots come in as the
    # pull grows and go when the finger lets go early; a full pull past the end, with no further
    # page, only lets them go; a full pull down from the start folds the rows shut and searches
    # again from the first page.
    play_clans_online clan_search_pull.json
    expect_in_order "Clans screen: clans found: Tide Runners 2 / 30 open, Coral Keepers 1 / 30 closed." \
        "Script: goal 11 (drag: a short pull down from the list's start, let go early) begins" \
        "Pull loader: SearchPullLoader: its dots come in." \
        "Pull loader: SearchPullLoader: its dots are gone." \
        "Script: goal 13 (drag: a pull up past the list's end: no further page) begins" \
        "Pull loader: SearchPullLoader: its dots stand full." \
        "Pull loader: SearchPullLoader: its dots are gone." \
        "Script: goal 15 (drag: a full pull down from the list's start) begins" \
        "Pull loader: SearchPullLoader: its dots stand full." \
        "Clan cell: ClanCell1 folds shut." "Clan cell: ClanCell2 folds shut." \
        "Clans screen: clans found: Tide Runners 2 / 30 open, Coral Keepers 1 / 30 closed." \
        "Clan cell: ClanCell1 folds open."
    [[ $(grep -c "^Analytics: clan_search " "$log") == 2 ]] ||
        fail "only the full pull from the list's start searched again"
    ;;
GameRunner.TheClanTabsMembersArePulledFromTheStartAndComeAgainInTheirOrder)
    # The clan tab's members are a paged list: their rows fold open as the members arrive, the
    # owner first. A pull up past the end, with no further page, asks for nothing; a full pull
    # down from the start folds the rows shut and loads the members again from the start, in
    # the same order, and a row then opens the member's popup.
    play_clans_online clan_members_pull.json
    expect_in_order "Clans screen: clan 'Tide Runners', 3 / 30 members: Marlow (owner), Kestrel (member), player" \
        "Clan member row: ClanMemberCell1 folds open." "Clan member row: ClanMemberCell2 folds open." \
        "Clan member row: ClanMemberCell3 folds open." \
        "Script: goal 14 (drag: a pull up past the members' end: no further page) begins" \
        "Script: goal 16 (drag: a full pull down from the members' start) begins" \
        "Clan member row: ClanMemberCell1 folds shut." "Clan member row: ClanMemberCell2 folds shut." \
        "Clan member row: ClanMemberCell3 folds shut." \
        "Clan member row: ClanMemberCell1 folds open." "Clan member row: ClanMemberCell2 folds open." \
        "Clan member row: ClanMemberCell3 folds open." \
        "Clans screen: the popup of 'Kestrel' offers preview."
    [[ $(sed -n "/^Script: goal 14 .* begins/,/^Script: goal 16 .* begins/p" "$log" |
        grep -c "^Clan member row: ") == 0 ]] || fail "the pull past the members' end loaded them"
    # The server lists Kestrel before Marlow: the list puts the owner first.
    grep -Eq '"Clanmates":\[\{"State":2,"UserData":\{"Id":"[^"]*","Username":"Kestrel"' "$log" ||
        fail "the clan cache does not hold Kestrel first, as the server lists the members"
    ;;
GameRunner.AClanNameWithMarkupShowsAsTypedOnTheClansScreen)
    # The same search and join with the open clan's chosen name holding markup: the join's
    # question shows the name as typed, in one block that the message label does not read as
    # markup, and the clan tab shows it as it is.
    play_clans_online clan_join.json \
        "$(markup_clan_state "$(dirname "$0")/testdata/game_server_state.json")"
    expect_in_order "Clans screen: clans found: <b>Tide</b> Runners 2 / 30 open." \
        'Message screen: "Join clan": "Join <noparse><b>Tide</b> Runners</noparse>?".' \
        "Clans screen: clan '<b>Tide</b> Runners', 3 / 30 members: Marlow (owner), Kestrel (member), player"
    ;;
GameRunner.AClanAskingForAHigherLevelOrFullTurnsThePlayerAway)
    # A clan that asks for a level above the player's, or has no room left, says so instead of
    # asking to join; a clan asking for exactly the player's level takes the player in.
    play_clans_online clan_join_levels.json "$(dirname "$0")/testdata/clan_join_levels_server_state.json"
    expect_in_order "Clans screen: clans found: Storm Riders 1 / 30 open." \
        'Message screen: "Cannot join": "Your level is too low for this clan.".' \
        "Clans screen: clans found: Shell Seekers 2 / 2 open." \
        'Message screen: "Cannot join": "This clan is full.".' \
        "Clans screen: clans found: Harbour Folk 1 / 30 open." \
        'Message screen: "Join clan": "Join Harbour Folk?".' \
        'Analytics: clan_join {' \
        "Clans screen: clan 'Harbour Folk', 2 / 30 members: Odile (owner), player" \
        "Clans screen: the header reads EN, Open, 2 / 30, 1; its button leaves the clan." \
        "Clans report: the player is in 'Harbour Folk' with role 2."
    [[ $(grep -c "^Analytics: clan_join {" "$log") == 1 ]] || fail "a refused clan was joined"
    ;;
GameRunner.TheClanmatesProfilesShowTheirHeroesAndThePlayerTakesANewName)
    # In the open clan each member's row opens the member's profile, one at a time (a second tap
    # while one opens is ignored). The owner's published profile shows its hero: the unknown
    # trident leaves its slot to the sword, the stats, the outfit, the backpack and the featured
    # medal, whose icon stands first in the profile's row of medal icons, the other eight hidden.
    # The member who never published shows the defaults and the authored stats. The
    # player's own profile has the name field; the name typed there is saved, shown on the
    # player's row and published as the account's name.
    play_clans_online clan_member_profile.json
    expect_in_order "Clans screen: clan 'Tide Runners', 3 / 30 members: Marlow (owner), Kestrel (member), player" \
        "Screen: ClanUserInfoScreen opens." \
        "Clan profile: medal icons Icons/Medals/medal_fisher_1, -, -, -, -, -, -, -, -." \
        "Clan profile: 'Marlow', level 12, flag '2 1 3 0 4 1'; equipment Weapon steel_sword_new, Shield -, Armor -, Helmet leaf_cap, Cape -, Artifact -; health 240, attack 180, helped 4; outfit hero_hair_brown, hero_tunic_gold; backpack satchel; medals fisher, -, -, -, -, -, -, -, -." \
        "Screen: ClanUserInfoScreen closes." \
        "Clan profile: medal icons -, -, -, -, -, -, -, -, -." \
        "Clan profile: 'Kestrel', level 1, flag ''; equipment Weapon wooden_sword_new, Shield -, Armor -, Helmet -, Cape -, Artifact -; health as authored, attack as authored, helped as authored; outfit hero_hair_brown, hero_tunic_plain; backpack pouch; medals -, -, -, -, -, -, -, -, -." \
        "Screen: ClanUserInfoScreen closes." \
        "Clan profile: '' (editable), level 1," \
        "Screen: ClanUserInfoScreen closes." \
        "Clans screen: clan 'Tide Runners', 3 / 30 members: Marlow (owner), Kestrel (member), Captain (member)." \
        "Screen: ClansScreen closes."
    [[ $(grep -c "^Screen: ClanUserInfoScreen opens.$" "$log") == 3 ]] ||
        fail "the profiles did not open once a tap"
    grep -qE "^Profile of [^:]+: name 'Captain'" "$scratch/game-server.log" ||
        fail "the new name did not reach the game server"
    ;;
GameRunner.TheOwnerOfAClosedClanAnswersItsRequestsAndChangesAClanmatesRole)
    # Two players on the project's game server ask to join every new clan; the player's new clan
    # is closed, so they wait on the join requests tab, which only the owner of a closed clan has.
    # The clan's header shows its language, openness and members, and its button deletes the
    # clan while the owner is alone in it.
    # The first requester's profile offers accept and decline: accepted, the requester becomes a
    # clanmate and the profile closes; the other is declined from the list's row. The player's
    # own row's popup offers only the profile; the clanmate's offers the role and the kick too.
    # The role screen shows the roles up to the owner's with the clanmate's on: the officer's
    # promotes the clanmate. From the clanmate's profile, whose buttons lock while the role screen
    # is open, the member's role demotes again; the profile's kick asks first and removes the
    # clanmate, closing the profile. The clan's price, 500 Money, comes from the server's letter
    # for clan founders, claimed in the mailbox first.
    play_clans_online clan_officer.json "$(dirname "$0")/testdata/clan_applicant_server_state.json"
    expect_in_order 'Mail letter: "For a clan of your own" (letter-founder): "The harbour helps its clan founders.", gifts Money:400; claimed;' \
        "Analytics: trackSoftOutcome 500 "
    grep -qE "^Analytics: trackSoftOutcome 500 [0-9]+ clan_creation$" "$log" ||
        fail "the clan's price did not leave with its placement"
    # The request notification, the clan's first showing and its members come in any order. The
    # role screen locks while its change is on the way, which the local server may answer before
    # the next frame shows it, so the lock is not looked for.
    expect_in_order "Clans screen: clan 'Reef Watch', 1 / 30 members" \
        "Clans screen: the header reads EN, Closed, 1 / 30; its button deletes the clan." \
        "Clans screen: the join requests."
    expect_in_order "Clan notifications: join requests." \
        "Clans screen: the join requests." \
        "Clans screen: join requests from Tamsin, Corin." \
        "Screen: ClanUserInfoScreen opens." \
        "; buttons accept, decline." \
        "Screen: ClanUserInfoScreen closes." \
        "Analytics: clan_join_request_reply {" \
        "Clans screen: join requests from Corin." \
        "Clans screen: the header reads EN, Closed, 2 / 30; its button leaves the clan." \
        "Analytics: clan_join_request_reply {" \
        "Clan notifications: none." \
        "Clans screen: the player's clan." \
        "Clans screen: clan 'Reef Watch', 2 / 30 members: player" \
        "Clans screen: the popup of 'player" \
        "Clans screen: the popup of 'Tamsin' offers preview, edit, kick." \
        "Screen: EditClanUserScreen opens." \
        "Role screen: 'Tamsin', member; the roles owner, officer, member (on)." \
        "Role screen: 'Tamsin', member; the roles owner, officer (on, highlighted), member." \
        "Screen: EditClanUserScreen closes." \
        "(owner), Tamsin (officer)." \
        "Screen: ClanUserInfoScreen opens." \
        "; buttons role, kick." \
        "; buttons role, kick (locked)." \
        "Role screen: 'Tamsin', officer; the roles owner, officer (on), member." \
        "Role screen: 'Tamsin', officer; the roles owner, officer, member (on, highlighted)." \
        "Screen: EditClanUserScreen closes." \
        "(owner), Tamsin (member)." \
        "; buttons role, kick." \
        "; buttons role, kick (locked)." \
        'Message screen: "Remove member": "Remove Tamsin from the clan?".' \
        "Screen: ClanUserInfoScreen closes." \
        "Clans screen: clan 'Reef Watch', 1 / 30 members: player" \
        "Clans screen: the header reads EN, Closed, 1 / 30; its button deletes the clan." \
        "Clans screen: the header reads EN, Closed, 1 / 30; its button is locked." \
        'Message screen: "Delete clan": "You are the last member. Delete Reef Watch?".' \
        "Screen: ClansScreen closes." \
        "Clans report: 14 clan analytics events: clan_window_open, clan_create_attempt, clan_create, clan_join, clan_stats, clan_join_request_reply, clan_stats, clan_join_request_reply, clan_change_role_type, clan_change_role_type, clan_kick, clan_stats, clan_leave, clan_stats."
    expect_log "(owner), Tamsin (member)."
    expect_log "' offers preview."
    expect_log "Clan profile: 'Tamsin', level 1, flag ''; equipment Weapon wooden_sword_new"
    ;;
GameRunner.TheOwnerHandsTheClanOverAndLeavesItAsAnOfficer)
    # The owner of a closed clan turns one of its two requesters away, then takes the last one in:
    # only then does the list say nobody is asking and the join-request notification clear.
    # With a clanmate in the clan its owner may not leave: the banner asks for another leader
    # first and the leave button unlocks again. The role screen's owner toggle hands the clan
    # over once the player confirms: the clanmate's row shows the owner and the player's the
    # officer at once, then as the server has them. Leaving as an officer warns of the lost rank
    # (no clan race runs here) and the player is in no clan afterwards. The development build's
    # console raises the player to level 40 first: the new clan's form offers no minimum and 10,
    # the one level up to the player's, and the clan made with 10 shows it in its header.
    play_clans_online_with_price clan_transfer.json "$(dirname "$0")/testdata/clan_applicant_server_state.json"
    expect_in_order "Clans screen: the form's minimum level reads 'No minimum' (choice 1 of 2)." \
        "Clans screen: the form's minimum level reads '10' (choice 2 of 2)." \
        'Analytics: clan_create {' \
        "Clans screen: the header reads EN, Closed, 1 / 30, 10; its button deletes the clan." \
        "Clans screen: join requests from Tamsin, Corin." \
        "Clans screen: join requests from Tamsin." \
        "Clans screen: the join requests, the list reads 'Nobody is asking to join.'." \
        "Clans screen: the header reads EN, Closed, 2 / 30, 10; its button leaves the clan." \
        "Clan notifications: none." \
        "Clans screen: the player's clan." \
        "(owner), Tamsin (member)." \
        "Clans screen: the banner says 'Make another member the leader before you leave.'." \
        "Clans screen: the popup of 'Tamsin' offers preview, edit, kick." \
        "Role screen: 'Tamsin', member; the roles owner, officer, member (on)." \
        "Role screen: 'Tamsin', member; the roles owner (on, highlighted), officer, member." \
        'Message screen: "Hand over the clan": "The new leader takes the clan and you become an officer. Hand it over?".' \
        "Screen: EditClanUserScreen closes." \
        '"changer_clan_role_type":0,"clan_role_type_old":2,"clan_role_type_new":0}' \
        '"changer_clan_role_type":0,"clan_role_type_old":0,"clan_role_type_new":1}' \
        "(officer), Tamsin (owner)." \
        "Analytics: ui_clan_show_leave_popup False" \
        'Message screen: "Leave clan": "Leave Reef Watch? You will lose your officer rank.".' \
        'Analytics: clan_leave {"clan_id":' \
        "Clans screen: the new clan's form." \
        "Screen: ClansScreen closes." \
        "Clans report: the player is in no clan." \
        "Clans report: 12 clan analytics events: clan_window_open, clan_create_attempt, clan_create, clan_join, clan_stats, clan_join_request_reply, clan_join_request_reply, clan_stats, clan_change_role_type, clan_change_role_type, clan_leave, clan_stats."
    grep -F 'Analytics: clan_create {' "$log" | has_line -F '"min_level":10,' ||
        fail "the clan was not made with the minimum level 10"
    # A declined request of two leaves the list's empty sign hidden.
    [[ $(grep -c "the list reads 'Nobody is asking to join.'" "$log") == 1 ]] ||
        fail "the join requests' empty sign showed while a request was left"
    # The refused leave takes nothing from the clan and asks no confirmation.
    [[ $(grep -c '^Message screen: "Delete clan"' "$log") == 0 ]] || fail "the owner was offered to delete a clan with a clanmate"
    expect_log '"clan_role_type":1,"type_clan_leave":1,"is_regatta_active":false}'
    ;;
GameRunner.TheHudsClansButtonAppearsWithTheClansAndOpensTheirScreen)
    # The publisher's configuration makes the first mission the clans' unlock: the HUD's clans
    # button stays hidden while the player harvests wood and shows once the mission is completed.
    # For a player without a clan who never saw the clans screen, its first showing queues the
    # screen as an island action; after that a press of the button opens it.
    # The first opening guides the player: a tap on its shade takes the hint from the
    # create-clan control to the find-clan control and shows the search; a second ends the guide,
    # which the next opening does not show again.
    play_clans_online clan_hud_button.json
    expect_in_order "Mission: 'Level_Harvest_Wood' is completed" \
        "HUD: ClansHudButton shows." \
        "Screen: ClansScreen opens." \
        "Clans screen: the guide's hint 'Start a clan of your own here!'." \
        "Clans screen: the clan search" \
        "Clans screen: the guide's hint 'Or find a clan to join here!'." \
        "Script: goal 7 (wait: the find hint pops out) reached" \
        "Screen: ClansScreen closes." \
        "Script: goal 10 (press: the HUD's clans button) reached" \
        "Screen: ClansScreen opens." \
        "Clans screen: the greetings (create or join)." \
        "Screen: ClansScreen closes."
    [[ $(grep -c "^HUD: ClansHudButton shows.$" "$log") == 1 ]] ||
        fail "the clans button showed before its unlock"
    [[ $(grep -c "^Clans screen: the guide's hint" "$log") == 2 ]] ||
        fail "the guide showed again"
    ;;
GameRunner.AClansButtonPressWhileTheClansGetReadyAsksThePlayerToWait)
    # A player who has unlocked the clans finds their button on the HUD at the next start, while
    # the clans still wait for the sign-in: a press then asks the player to wait and opens
    # nothing; once the clans are ready the press opens their screen.
    play_clans_online clan_hud_button.json
    play_clans_online clan_hud_button_early.json
    expect_in_order "HUD: ClansHudButton shows." \
        "Script: goal 2 (press: the HUD's clans button at once) begins" \
        'Alert: "The clans are getting ready." shows.' \
        'Alert: "The clans are getting ready." closes.' \
        "Script: goal 3 (wait: the clans get ready) reached" \
        "Script: goal 4 (press: the HUD's clans button again) begins" \
        "Screen: ClansScreen opens." "Screen: ClansScreen closes."
    [[ $(grep -c '^Alert: "The clans are getting ready." shows.$' "$log") == 1 ]] ||
        fail "the clans asked to wait once they were ready"
    ;;
GameRunner.AReturningPlayerGetsTheClansButtonOnceTheConfigurationMovesTheUnlock)
    # The player harvests the first wood while the clans still unlock later; at the next start
    # the publisher's configuration, arriving after the island has loaded, makes that first
    # mission the unlock: the HUD's clans button shows then, without a mission completed in
    # this run, and its first showing queues the clans screen.
    run_game --data "$data" --script "$(dirname "$0")/testdata/clans_unlock_before_config.json"
    expect_log "Mission: 'Level_Harvest_Wood' is completed"
    expect_no_log "HUD: ClansHudButton shows." "the clans button showed before its unlock"
    play_clans_online clans_unlock_after_config.json
    expect_in_order 'Remote config' "HUD: ClansHudButton shows." \
        "Screen: ClansScreen opens." \
        "Screen: ClansScreen closes." \
        "Script: goal 4 (press: the HUD's clans button) reached" \
        "Screen: ClansScreen opens." \
        "Screen: ClansScreen closes."
    expect_no_log "Mission: 'Level_Harvest_Wood' is completed" "the unlock mission was completed again"
    ;;
GameRunner.AJoinedClansChatConnectsAndLightsTheClansBadge)
    # The first mission unlocks the clans and queues their screen; joining the open clan there
    # lets the chat connect over the game server's socket: its newest messages come in order of
    # their instants (Kestrel's text a quarter second before the request for wood), with the
    # server's line of the player's own join; nothing of it was seen yet, so the clan
    # notifications hold unread chat and the HUD's clans button shows their badge. The badge's
    # press opens the clan chat, whose header counts the one clanmate online and whose list opens
    # at its newest message with the day headers, each sender named with the role;
    # three spaces send nothing, "hello" sent with Enter shows once the server's copy comes back,
    # at the bottom. The request button asks for wood through the request popup (only the wood is
    # offered: the player knows no stone yet, shown with its icon and amount on its tier's
    # colour); the clan's scripted Kestrel gives 7 of the 20 at once, which the button shows, and
    # its press takes the 7 into the player's storage with "clanmate_help". The help button of
    # Kestrel's request opens the help popup, which shows the 15 wood the request lacks the same
    # way; its slider's label reads the amount of the most that can be given, centred while the
    # handle is at an end and moved out of its way otherwise; moved back to the 15 missing, the
    # help gives them from the player's wood with "clanmate_help" once the server takes it; a
    # first look at the popup, closed without giving, and the help are each reported. The chat's
    # hint shows the first time and goes with a tap on its shade.
    # Closing the chat with the newest message seen clears the unread chat and reports the one
    # message sent. The badge's button opens the chat again, without the hint, and the game quits with it open: in a
    # development build, whose clans manager goes before the chat's list. From the join on, the
    # clan header, the HUD's clans button and the chat's header show the clan's flag.
    start_game_server
    run_game --data "$data" "${game_server[@]}" --analytics --build-configuration Development \
        --remote-config "$(dirname "$0")/testdata/clans_early_remote_config.json" \
        --script "$(dirname "$0")/testdata/clan_chat.json"
    expect_log "Analytics: clan_join {"
    expect_in_order "Analytics: clan_join {" "Clan flag: ClanInfoFlag shows 2 30 -1 6 16 1." \
        "Clan flag: ClansHudFlag shows 2 30 -1 6 16 1." "Screen: ClanChatScreen opens." \
        "Clan flag: ChatClanFlag shows 2 30 -1 6 16 1."
    # The wood the player holds at the help popup depends on how soon the server answers the
    # chat while the hero still gathers, so the help screen's lines are matched from the gift on.
    expect_in_order "Screen: ClansScreen opens." \
        "Clan chat: the chat is connecting." \
        "Clan chat: the chat is connected." \
        "Clan chat: 1 online." \
        'Clan chat: Marlow: "Welcome aboard! We sail at dawn.".' \
        'Clan chat: Kestrel: "Could anyone spare some wood for the new dock?".' \
        "Clan chat: Kestrel asks for 20 Wood, 5 given." \
        "Clan chat: Clan: player" \
        "Clan notifications: unread chat." \
        "HUD: the clans button's notification badge shows." \
        "Screen: ClansScreen closes." \
        'Analytics: clan_window_open {"clan_id":"' \
        "Screen: ClanChatScreen opens." \
        "Clan chat screen: the header reads '1 online'." \
        "Clan chat screen: 'Tide Runners', the footer is open." \
        'Clan chat screen: 4 of 4 rows in sight: [January 2026] Marlow (Leader, ' \
        "Clan chat screen: the request button reads '...'." \
        "Screen: ResourceRequestScreen opens." \
        "Resource request screen: offers Wood 20; picked Wood 20, shown as the Wood icon with 20 on #8CCC59FF." \
        "Screen: ResourceRequestScreen closes." \
        'Analytics: clan_resource_help_request {"clan_id":"' \
        "Clan chat screen: the request button reads '7/20, the Wood icon'." \
        "Clan chat screen: the request button reads '...'." \
        "Clan chat screen: the request button reads 'Ask the clan, the default icon'." \
        "Screen: ResourceRequestResponseScreen opens." \
        "analytics: clan_resource_help_request_attempt 3 0 0 0 {" \
        "Screen: ResourceRequestResponseScreen closes." \
        "Screen: ResourceRequestResponseScreen opens." \
        "gives 15, the slider reads '15 / 15' in the middle;" \
        "gives 5, the slider reads '5 / 15' right of the middle;" \
        "gives 11, the slider reads '11 / 15' left of the middle;" \
        "gives 15, the slider reads '15 / 15' in the middle;" \
        "Screen: ResourceRequestResponseScreen closes." \
        "analytics: clan_resource_help_request_attempt 2 1 0 0 {" \
        "Screen: ClanChatScreen closes." \
        "analytics: clan_message 1 0 0 0 {" \
        "Clan notifications: none." \
        "HUD: the clans button's notification badge hides." \
        "Clan chat screen: closed with 1 messages sent." \
        "Screen: ClanChatScreen opens." \
        "Script: 7 screens opened, every one closed but ClanChatScreen." \
        "Clans report: the player is in 'Tide Runners' with role 2." \
        "Clans report: the chat is connected, 1 online, 5 messages in the history." \
        "Clans report: the clan notifications: none."
    # What the chat's socket brings (the server's copy of "hello", the request's row) comes in
    # real time, however fast the frames run: its place among the request's steps is not checked.
    # Each row's header tells its sender's role and how long ago the message came: the stored
    # ones 363 days before the run's clock, the server's line of the join just now.
    grep -qE '^Clan chat screen: 4 of 4 rows in sight: \[January 2026\] Marlow \(Leader, 363d ago\): "Welcome aboard! We sail at dawn\." \| Kestrel \(Member, 363d ago\): "Could anyone spare some wood for the new dock\?" \| Kestrel \(Member, 363d ago\) asks for 20 Wood, 5 given \(You have: [0-9]+, help\) \| \[[A-Za-z]+ [0-9]+\] Clan \(just now\): player[0-9a-f]* joined the clan\.$' "$log" \
        || fail "the chat's rows did not tell their roles and ages"
    grep -qE '^Clan chat screen: [0-9] of [0-9] rows in sight: .* \| \[January 2026\] player[0-9a-f]* \(Member, [0-9]+d ago\): "hello"' "$log" \
        || fail "the sent message did not show in the list"
    grep -q '^Clan chat: player[0-9a-f]*: "hello"\.$' "$log" || fail "the server's copy did not come"
    [[ $(grep -c "^Clan chat: Marlow: " "$log") == 1 ]] || fail "a stored message came twice"
    # The chat's hint shows over its first opening only and goes with a tap on its shade.
    expect_in_order "Screen: ClanChatScreen opens." \
        "Clan chat screen: the guide's hint 'Talk with your clanmates here and ask them for resources!' shows." \
        "Clan chat screen: the guide's hint goes."
    [[ $(grep -c "^Clan chat screen: the guide's hint '" "$log") == 1 ]] \
        || fail "the chat's hint showed more than once"
    [[ $(grep -c ': "   "' "$log") == 0 ]] || fail "three spaces were sent"
    expect_log "Clan chat screen: the send cooldown covers the input."
    expect_log "; the missing shown as the Wood icon with 15 on #8CCC59FF."
    [[ $(grep -c '^Analytics: resource_movement {"movement":"income","resource":"Wood","amount":7,"amount_total":[0-9]*,"source":"clanmate_help"' "$log") == 1 ]] \
        || fail "the 7 wood given were not taken once"
    [[ $(grep -c '^Analytics: resource_movement {"movement":"outcome","resource":"Wood","amount":15,"amount_total":[0-9]*,"source":"clanmate_help"' "$log") == 1 ]] \
        || fail "the help to Kestrel was not given once"
    # The posted request is reported with the clan, the player's role, the chat message's id,
    # the resource and the amount asked.
    expect_log '"clan_role_type":2,"clan_name":"Tide Runners","clan_resource_help_request_id":"m7","resource_type":"Wood","amount":20}'
    # Each answer to Kestrel is reported once: the help screen closed without giving as the
    # player owning enough and ignoring it (3), with the 15 the request lacked and the wood owned;
    # the help as owning enough and giving it (2), the first clanmate helped, with the 15 given.
    # What the request lacks then is what it lacked when the answer came: the server's update of
    # the funded request may come first.
    grep -qE '^analytics: clan_resource_help_request_attempt 3 0 0 0 \{.*"clan_resource_help_request_id":"m2","resource_type":"Wood","amount":15,"amount_available":(1[5-9]|[2-9][0-9]),"amount_donate":0\}' "$log" \
        || fail "the look at Kestrel's request was not reported"
    grep -qE '^analytics: clan_resource_help_request_attempt 2 1 0 0 \{.*"clan_resource_help_request_id":"m2","resource_type":"Wood","amount":(15|0),"amount_available":(1[5-9]|[2-9][0-9]),"amount_donate":15\}' "$log" \
        || fail "the help to Kestrel was not reported"
    [[ $(grep -c "^analytics: clan_resource_help_request_attempt " "$log") == 2 ]] \
        || fail "each answer to the request was not reported once"
    ;;
GameRunner.TheClanChatSaysItIsNotConnectedOnceTheDeviceLosesItsNetwork)
    # The player joins the open clan and opens its chat from the HUD's lit clans button: the chat
    # is connected and its banner shows nothing. While the chat stays open the device loses its
    # network: the connection is no longer possible, the header reads offline and the footer
    # locks, and a second later the banner says the chat is not connected, staying until the
    # player closes the chat. The report tells why the chat cannot connect. The network goes at
    # 84 s: the camera's first look at the mine's gate holds the start for 4 s. The chat's
    # one-time hint shows over it, and the next start's chat shows none.
    start_game_server
    run_game --data "$data" "${game_server[@]}" --network-lost-after 84 \
        --remote-config "$(dirname "$0")/testdata/clans_early_remote_config.json" \
        --script "$(dirname "$0")/testdata/clan_chat_network_lost.json"
    expect_in_order "Screen: ClanChatScreen opens." \
        "Clan chat screen: the header reads '1 online'." \
        "Clan chat screen: 'Tide Runners', the footer is open." \
        "Clan chat: the chat is disconnected: connection not possible, no network." \
        "Clan chat screen: the header reads 'Offline'." \
        "Clan chat screen: 'Tide Runners', the footer is locked." \
        "Clan chat screen: the banner says 'The clan chat is not connected.'." \
        "Screen: ClanChatScreen closes." \
        "Clans report: the chat is disconnected: connection not possible, no network, 1 online,"
    # The chat's hint showed at the first opening and counted as seen at once, though the player
    # never tapped it away: the next start's chat shows none.
    expect_log "Clan chat screen: the guide's hint 'Talk with your clanmates here and ask them for resources!' shows."
    run_game --data "$data" "${game_server[@]}" \
        --remote-config "$(dirname "$0")/testdata/clans_early_remote_config.json" \
        --script "$(dirname "$0")/testdata/clan_chat_again.json"
    expect_in_order "Screen: ClanChatScreen opens." "Clan chat screen: the header reads '1 online'." \
        "Screen: ClanChatScreen closes."
    expect_no_log "the guide's hint" "the chat's hint showed again after the restart"
    ;;
GameRunner.TheClanChatsLateFirstJoinAndItsRetryLeaveTheChannelOnceTheClanIsLeft)
    # The game server holds back its answer to the chat's first join of the clan's channel until
    # the chat, a second later, tries again: the retry is answered and then the first join, both
    # on the one socket. The chat connects; the join it holds twice is given back once, so that when
    # the player leaves the clan from the chat's header the chat's leave reaches the server,
    # which lets the player out of the channel.
    python3 - "$(dirname "$0")/testdata/game_server_state.json" "$scratch/slow-join-state.json" <<'PY'
import json, sys
state = json.load(open(sys.argv[1]))
state["holdFirstGroupChatJoins"] = True
json.dump(state, open(sys.argv[2], "w"))
PY
    start_game_server "$scratch/slow-join-state.json"
    run_game --data "$data" "${game_server[@]}" --analytics \
        --remote-config "$(dirname "$0")/testdata/clans_early_remote_config.json" \
        --script "$(dirname "$0")/testdata/clan_chat_slow_join.json"
    expect_in_order "Analytics: clan_join {" "Clan chat: the chat is connecting." \
        "Clan chat: the chat is connected." "Screen: ClanChatScreen opens." \
        'Message screen: "Leave clan": "Leave Tide Runners?".' "Analytics: clan_leave {" \
        "Clan chat: the chat is disconnecting." "Clan chat: the chat is disconnected."
    expect_no_log "Invalid channel identifier" "the server refused a leave of the clan's channel"
    user=$(sed -nE 's/^Channel 3\.[^ ]*\.\.: ([^ ]+) is in\.$/\1/p' "$scratch/game-server.log" | first_lines 1)
    [[ -n $user ]] || fail "the player never came into the clan's channel"
    # The server prints what it saw every tenth of a second.
    tries=0
    while ! grep -qF "$user is out." "$scratch/game-server.log" && ((tries++ < 50)); do sleep 0.1; done
    log="$scratch/game-server.log" expect_in_order "$user is in." "$user is out."
    ;;
GameRunner.TheClanRaceOpensForANewClanAndItsHudButtonOpensTheRaceScreen)
    # A development build on the local race (the developer's "bw_dev_regattaProvider" is on):
    # once the bridge is the story's mission the race starts, but without a clan it has nothing
    # to load. The player joins the open clan from the HUD's clans button: the race takes the new
    # clan, loads its season and missions, and opens its screen (the info screen was never
    # seen) on the missions tab, locked while the missions load, with the clan's league and the
    # day's missions taken over the allowance in the footer; the race's info comes over it,
    # counted and reported. The
    # HUD's race button pressed under them opens nothing more; the player closes the info and
    # the race screen. Later the footer's info button brings the info again. The HUD's race button shows with
    # its badge for the missions to take; its press opens the race screen again. A tap on a free
    # wood mission selects it with its take button; the take holds it: the slot gets a new
    # mission, the held one joins the taken missions, met at once with the wood held, and the
    # button hands it in; a tap on a free mission meanwhile changes nothing. The player takes
    # and gives up the day's other mission, which leaves none (the freed slots cool down
    # meanwhile); one more take is refused with the no-missions-left message. The race tab shows
    # the rewards counter instead. A tap on a clanmate's mission names its taker in a bubble. The
    # cache is written and the save holds the race's record.
    play_local_race regatta_race.json
    expect_in_order "Mission: 'Level_Build_PlayerStorage' is completed" \
        "Regatta: the race is active, its cache read." \
        "Regatta: the race is not available." \
        "Analytics: clan_join {" \
        "HUD: RegattaButton shows." \
        "Regatta: season state ActiveSeason until 2026-12-30 " \
        "Regatta: the race is available." \
        "Screen: RegattaScreen opens." \
        "Race screen: the missions tab; missions page live, race page live; footer, missions 13/15; locked while a page loads." \
        "Race screen: the footer's league \"Driftwood League\" (icon Icons/Regatta/League0)." \
        "Race screen: no mission selected." \
        "Screen: RegattaInfoScreen opens." \
        "Race screen: the missions tab; missions page live, race page live; footer, missions 13/15." \
        "Race screen: missions: MissionCell0 " \
        'Race info: "The clan race" "Take a mission on the missions tab' \
        "Regatta notifications: missions to take." \
        "HUD: the race button's notification badge shows." \
        "Script: goal 29 (press: the HUD's race button under the race screen: nothing more opens) begins" \
        "Analytics: ui_regatta_hud_click" \
        "Script: goal 30 (press: close the race's info, which the race screen brings the first time) begins" \
        "Screen: RegattaInfoScreen closes." \
        "Script: goal 31 (press: close the race screen) begins" \
        "Screen: RegattaScreen closes." \
        "Script: goal 34 (press: the HUD's race button) begins" \
        "Analytics: ui_regatta_hud_click" \
        "Screen: RegattaScreen opens." \
        "Race screen: missions: MissionCell0 " \
        "HUD: the race button's notification badge hides." \
        "Script: goal 36 (press: a free wood mission) begins" \
        'action button "Take". It shows 3600 s.' \
        "Race screen: the missions tab; missions page live, race page live; footer, missions 13/15; locked while a page loads." \
        "Analytics: regatta_challenge_start_attempt {" \
        "Race screen: the missions tab; missions page live, race page live; footer, missions 14/15." \
        'action button "Hand in". It shows 3600 s.' \
        '"challenge_status":"completed"' \
        "Analytics: regatta_challenge_update {" '"challenge_status":"canceled"' \
        "Race screen: the missions tab; missions page live, race page live; footer, missions 15/15." \
        "Race screen: no mission selected." \
        "Script: goal 48 (press: another free mission) begins" \
        'action button "Take". It shows 3600 s.' \
        "Race screen: no mission selected." \
        "Screen: MessageScreen opens." \
        "Message screen: \"Mission\": \"You have taken all of today's missions.\"." \
        "Race screen: the race tab; missions page live, race page live; footer, rewards 0/4." \
        "Race screen: the missions tab; missions page live, race page live; footer, missions 15/15." \
        "Screen: RegattaScreen closes." \
        "Regatta report: the race runs on the local race, leaderboard regatta_lb_local, profile regatta_profile_local." \
        "Regatta report: the race is available, missions left today: 0."
    expect_log "Script: 11 screens opened, every one closed."
    # Each opening of the info is counted and reported, the footer's too; the HUD's race button,
    # pressed under the race screen that the race opened by itself, opens no second one.
    expect_in_order "analytics: ui_regatta_show_info 1 0 0 0" \
        "Script: goal 56 (press: the footer's info button: the race's info again) begins" \
        "analytics: ui_regatta_show_info 2 0 0 0" "Screen: RegattaInfoScreen opens." \
        "Screen: RegattaInfoScreen closes." "Script: goal 58 (press: close the race screen) begins"
    [[ $(grep -c "^Screen: RegattaInfoScreen opens" "$log") == 2 ]] || fail "the race's info did not open twice"
    sed -n '/^Script: goal 29 /,/^Script: goal 30 /p' "$log" | has_line "^Screen: Regatta" &&
        fail "the HUD's race button opened a screen beside the open race screen"
    # The tapped cell's mission is the one taken: its slot gets a new mission and it joins the
    # taken missions under their title.
    grid=$(grep -m2 "^Race screen: missions: MissionCell0 .*MissionCell2 [0-9a-f-]* (available, ConsumeResources 10 Wood" "$log" | tail -1)
    taken=$(sed -E 's/.*MissionCell2 ([0-9a-f-]*) .*/\1/' <<<"$grid")
    [[ -n $taken ]] || fail "no free wood mission in the third cell"
    grep -q "^Race screen: missions: .*MissionCell2 [0-9a-f-]* (cooling down, .*MissionCell6 $taken (completed, ConsumeResources 10 Wood.*; a title \"Taken missions\" over the taken missions.$" "$log" ||
        fail "the grid does not show $taken taken with a new mission in its slot"
    expect_log "Regatta: the player holds $taken (completed, ConsumeResources 10 Wood, 10 points)."
    # While the wood mission runs, a tap on a free mission changes nothing.
    expect_log "Script: goal 39 (press: a free mission, while the wood runs: nothing) reached"
    sed -n '/^Script: goal 39 (press: a free mission, while the wood runs: nothing) begins/,/^Script: goal 40 /p' "$log" |
        has_line "^Race screen: selected" && fail "a free tap selected a mission while one ran"
    [[ $(grep -c '^Analytics: regatta_challenge_start_attempt {.*"success":true' "$log") == 2 ]] ||
        fail "not two missions were taken"
    # A mission given up is reported canceled, never expired as well.
    [[ $(grep -c '^Analytics: regatta_challenge_update {.*"challenge_status":"canceled"' "$log") == 1 ]] ||
        fail "not one mission was given up"
    expect_no_log '"challenge_status":"expired"' "a mission given up was reported expired"
    # The race tells the analytics of the season it starts for the new clan, the race screen,
    # each tab selected (the missions as "challenges") and every missions list it stores, with
    # the missions left today.
    clan=$(sed -nE 's/^Analytics: clan_join \{"clan_id":"([0-9a-f-]+)".*/\1/p' "$log" | first_lines 1)
    expect_in_order "Analytics: clan_join {" \
        "Analytics: regatta_stage_start {\"clan_id\":\"$clan\",\"regatta_end_time\":\"2026-12-30 15:05:43\"}" \
        "Screen: RegattaScreen opens." "Analytics: ui_regatta_show_window" \
        "Analytics: ui_regatta_show_tab challenges" 'Analytics: regatta_get_challenge_list [{"challenge_id":' \
        "Script: goal 52 (press: the race tab) begins" "Analytics: ui_regatta_show_tab race" \
        "Script: goal 53 (press: back to the missions) begins" "Analytics: ui_regatta_show_tab challenges"
    [[ $(grep -c "^Analytics: regatta_stage_start " "$log") == 1 ]] || fail "the season's start was not told once"
    grep -qE '^analytics: regatta_get_challenge_list 0 0 0 0 \[.*\{"challenge_id":"[0-9a-f-]+","challenge_type":"ConsumeResources","challenge_amount":10,"challenge_target":"Wood","score":10,"availability":"available","duration":3600\}.*"availability":"cooldown".*\] \| 2 \| \|$' "$log" ||
        fail "the stored missions list was not told with its free wood mission, a cooldown and two missions left"
    # A tap on a clanmate's mission behind the slots names its taker in a bubble, and only then.
    grep -q "^Race screen: missions: .*MissionCell6 [0-9a-f-]* (a clanmate's, " "$log" ||
        fail "the seventh cell holds no clanmate's mission"
    expect_in_order "Script: goal 55 (press: a clanmate's mission: a bubble names its taker) begins" \
        'Race screen: a bubble says "Marlow is on this mission.".' \
        "Script: goal 55 (press: a clanmate's mission: a bubble names its taker) reached"
    [[ $(grep -c "^Race screen: a bubble says" "$log") == 1 ]] || fail "a bubble showed beside the clanmate's tap"
    [[ -f "$data/regatta-cache.json" ]] || fail "the race cache was not written"
    grep -qF '"RegattaProviderIdx":{"Value":1' "$data/regatta-cache.json" || fail "the cache lacks the local race's index"
    # Each cell draws its mission's target icon untinted: the wood's own, any enemy's the icon of
    # the kill missions' group. The doll has none: the grid's fallback, in the third colour of the
    # scheme that the cell's state wears (not open yet, a clanmate's, the player's).
    fallback="Icons/Regatta/MissionTarget tinted"
    expect_log "Race screen: mission icons: MissionCell0 Icons/Missions/Enemies, MissionCell1 Icons/Missions/Enemies, MissionCell2 Icons/Resources/Wood, MissionCell3 Icons/Resources/Wood, MissionCell5 $fallback (0.45, 0.45, 0.45), MissionCell6 $fallback (0.24, 0.40, 0.62)."
    grep -q "^Race screen: mission icons: .*MissionCell6 Icons/Missions/Enemies, MissionCell7 $fallback (0.24, 0.40, 0.62).$" "$log" ||
        fail "the player's enemies mission lost its group's icon"
    # The header draws the selected mission's icon on the colours of its state: the base ones
    # while it is free, a met mission's once the wood held meets it, a held one's for the
    # enemies.
    expect_in_order "Script: goal 36 (press: a free wood mission) begins" \
        "Race screen: the header draws Icons/Resources/Wood on (0.96, 0.91, 0.80)." \
        "Script: goal 38 (wait: the take is answered) begins" \
        "Race screen: the header draws Icons/Resources/Wood on (1.00, 0.86, 0.45)." \
        "Script: goal 42 (press: a free enemies mission) begins" \
        "Race screen: the header draws Icons/Missions/Enemies on (0.96, 0.91, 0.80)." \
        "Script: goal 44 (wait: the take is answered) begins" \
        "Race screen: the header draws Icons/Missions/Enemies on (0.78, 0.93, 0.72)."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"Regatta"'
    ;;
GameRunner.TheLocalRaceLosesACallWhileItLoadsAndTriesAgainAMinuteLater)
    # The local race with the console's disconnection switch on: it loses one call in six. Seed 2:
    # the race's first load for the new clan loses its missions status: the analytics hear the
    # error by its message, and the load tries again a minute later, which makes the race
    # available and brings its screen to the player who never saw it. The new clan races only
    # once it scores: the load stops at the status, so the race page says how to start while
    # the missions page stays live, and the missions counter has nothing to count.
    local_race_seed=2
    play_local_race regatta_lost_call.json
    expect_in_order 'Console: "Simulate Disconnections and Interseason" reads on.' \
        "Analytics: clan_join {" \
        "<color=red>GetMissionsStatus</color>: Network ERROR." \
        "Analytics: ui_regatta_show_error Network ERROR." \
        "LoadRegattaData (will be retried): will be retried in 60000ms..." \
        "Script: goal 31 (wait: the race loads for the new clan, loses a call and tries again a minute later) begins" \
        "LoadRegattaData (invoked): LB name: regatta_lb_local, quests profile: regatta_profile_local" \
        "LoadRegattaData (success): can't compete...</color> (group: False, user: True)" \
        "LoadRegattaData (success): Regatta data loaded successfully..." \
        "Regatta: the race is available." "Screen: RegattaScreen opens." \
        'Race screen: the missions tab; missions page live, race page covered: "Finish a mission to enter your clan in the race."; footer, missions --/--; locked while a page loads.' \
        "Screen: RegattaInfoScreen opens." \
        "Script: goal 33 (press: close the race screen) begins" "Screen: RegattaScreen closes."
    # The error is told by its message alone, once.
    [[ $(grep -c "^Analytics: ui_regatta_show_error " "$log") == 1 ]] || fail "the lost call was not told once"
    expect_log "Script: 7 screens opened, every one closed."
    ;;
GameRunner.AMemberLeavingARacingClanHearsItsRacePointsStay)
    # On the local race the player joins the open clan once the race has started; with the race
    # loaded for the clan the leave's confirmation says the race points stay with the clan, and
    # its opening is reported with the race open to the player.
    play_local_race clan_leave_race.json
    expect_in_order "Analytics: clan_join {" \
        "Regatta: the race is available." \
        "Screen: ClanChatScreen opens." \
        "Screen: ClansScreen opens." \
        "Clans screen: the header reads EN, Open, 3 / 30; its button leaves the clan." \
        "Analytics: ui_clan_show_leave_popup True" \
        'Message screen: "Leave clan": "Leave Tide Runners? Your race points stay with the clan.".' \
        'Analytics: clan_leave {"clan_id":' \
        "Regatta: the race is not available." \
        "Screen: ClansScreen closes." \
        "Clans report: the player is in no clan."
    # The leave is reported with the player racing for the clan left; the race, no longer the
    # player's, tells the analytics it is disabled, with no clan and the season's end, and
    # clears its cache but for the binding.
    expect_log '"clan_role_type":2,"type_clan_leave":1,"is_regatta_active":true}'
    expect_in_order 'Analytics: clan_leave {"clan_id":' \
        'Analytics: regatta_disabled {"clan_id":null,"regatta_end_time":"2026-12-30 15:05:43"}' \
        "Regatta: the race is not available."
    grep -qF '"RaceMetadata":null,"RegattaStatus":null,"MissionsStatus":null' "$data/regatta-cache.json" ||
        fail "the race's cache was not cleared for the lost clan"
    ;;
GameRunner.TheClanRaceOfAReleaseBuildComesFromThePublishersServices)
    # A release build races on the publisher's services over the game server: once the player
    # joins the open clan, the built-in binding's leaderboard (here one that enrols every clan,
    # with its season's end) and quests profile come from the server, the profile's one quest is
    # the race's missions, drawn with the icon the daily missions' view settings give its name,
    # and its take is the server's answer. The player harvests the quest's ten wood and finishes
    # it on the race screen: the server scores the quest's points on the profile's board, the
    # clan's first points, which reach its league's first reward: once the points have flown to
    # the race tab, that tab opens by itself and shows the clan behind the other clan, past the
    # reward's marker; the reward's popup follows the race's call to its missions.
    play_services_race regatta_services.json '
board["settings"].append({"Divisions": {"Number": 1, "PlayersNumber": 30}, "RewardTopN": 3,
    "ScoreRewards": [{"Score": 10, "Rewards": {"Resources": [{"Type": "Gold", "Value": 5}]}},
                     {"Score": 60, "Rewards": {"Resources": [{"Type": "Gold", "Value": 10}]}}]})
state["leaderboardRecords"] = {"regatta_lb_local": {"clan-of-the-bay": 40}}
state["profileQuests"] = {"regatta_profile_local": [quest("race-q1", "1")]}
'
    # The season, the league and the profile's one quest come from the server; the take is its
    # answer: the mission held, the clan's missions of the day all taken (the race screen opens
    # on the race tab from then on). With no quest left to deal into the freed slot the grid
    # reloads the race's list and the header keeps the held mission, its give-up offered: a take
    # that went through is no refusal.
    expect_in_order "Regatta: season state ActiveSeason until 2027-06-01 00:00:00." \
        "Regatta: the race is available." \
        'Analytics: regatta_get_challenge_list [{"challenge_id":"race-q1","challenge_type":"CollectResources","challenge_amount":10,"challenge_target":"Wood","score":10,"availability":"available","duration":600}]' \
        "Regatta: missions: race-q1 (available, CollectResources 10 Wood, 10 points)." \
        "Screen: RegattaScreen opens." \
        'Race screen: the footer'"'"'s league "Coral League" (icon Icons/Regatta/League1).' \
        "Race screen: missions: MissionCell0 empty, MissionCell1 empty, MissionCell2 race-q1 (available, CollectResources 10 Wood, 10 points)." \
        "Race screen: mission icons: MissionCell2 Icons/Missions/WoodHaul." \
        "Race screen: the header draws Icons/Missions/WoodHaul on (0.96, 0.91, 0.80)." \
        "Script: goal 31 (press: take it) begins" \
        'Analytics: regatta_challenge_start_attempt {"challenge_id":"race-q1","success":true,"limit_left":1}' \
        'Analytics: regatta_challenge_update {"challenge_id":"race-q1","challenge_type":"CollectResources","challenge_amount":10,"challenge_status":"taken","challenge_target":"Wood","time_left":600}' \
        "Regatta: the player holds race-q1 (in progress, CollectResources 10 Wood, 10 points)." \
        "Race screen: missions: MissionCell0 race-q1 (in progress, CollectResources 10 Wood, 10 points)." \
        'Race screen: selected "Collect 10 resources", action button "Give up". It shows 600 s.' \
        "Script: goal 33 (wait: the held mission stays in the header, its give-up offered) begins" \
        "Script: goal 38 (gather: harvest the mission's ten wood: the bag held 38) begins" \
        'Analytics: regatta_challenge_update {"challenge_id":"race-q1","challenge_type":"CollectResources","challenge_amount":10,"challenge_status":"reached"' \
        "Regatta: the player holds race-q1 (completed, CollectResources 10 Wood, 10 points)." \
        "Race screen: the race tab; missions page live, race page live; footer, rewards 0/2." \
        "Screen: RegattaCompleteTaskScreen opens." \
        'Race screen: selected "Collect 10 resources", action button "Finish".' \
        "Script: goal 44 (press: finish it) begins" \
        'Analytics: regatta_challenge_update {"challenge_id":"race-q1","challenge_type":"CollectResources","challenge_amount":10,"challenge_status":"completed"' \
        "Regatta: no mission held." \
        "Race screen: 10 icons of the race's points fly to the race tab." \
        "analytics: regatta_lb_send_points 10 40 0 0 | | |" \
        "analytics: regatta_lb_join 0 0 0 0 1 | [{\"clan_id\":\"$clan\",\"score\":10},{\"clan_id\":\"clan-of-the-bay\",\"score\":40}] | |" \
        "Analytics: ui_regatta_show_tab race" \
        "Race screen: the race tab; missions page live, race page live; footer, rewards 1/2; locked while a page loads." \
        "Race page: the ships sail on from the scores last seen." \
        "Race page: row 1: place 1 clan-of-the-bay 40, its ship at 163, chest Icons/Regatta/ChestGold." \
        "Race page: row 2: place 2 $clan 10, its ship at -1056, chest Icons/Regatta/ChestSilver, markers 10 collected, 60 (your row)." \
        "Script: goal 46 (wait: the points land on the race tab, which opens: the clan's first points reach the league's first reward) begins" \
        "Screen: RegattaCompleteTaskScreen closes." \
        "Screen: RegattaMilestoneRewardScreen opens." \
        "Regatta report: the race runs on the publisher's services, leaderboard regatta_lb_local, profile regatta_profile_local." \
        "Regatta report: the race is available, missions left today: 0."
    # The clan joins the board with its first points, once.
    [[ $(grep -c "^Analytics: regatta_lb_join" "$log") == 1 ]] || fail "the clan's join was not told once"
    expect_no_log "Analytics: ui_regatta_show_error" "a call of the race failed"
    expect_no_log 'Message screen: "Mission"' "the taken mission was explained as a refusal"
    expect_log "Script: 12 screens opened, every one closed."
    ;;
GameRunner.AClanmateWhoTakesARaceMissionFirstIsNamedWhenThePlayersTakeIsRefused)
    # The release build's race on the game server, as above, whose one quest Marlow takes just
    # ahead of the player: the server refuses the player's take, the missions page reloads the
    # server's list, now with the quest as Marlow's, and a message names him; the quest's cell
    # then shows whose it is. No clan has points yet: the race tab shows the league's division
    # of empty rows on tracks from 0 to 1000 and the finish line's fifth, and calls the player
    # to the missions. The clan's own leaderboard lists its five members, two of them new, in
    # the clans service's order, all without points. The footer counts the store's Money beside
    # the missions, and hides it on the race tab.
    play_services_race regatta_services_taken_first.json '
board["settings"].append({"Divisions": {"Number": 1, "PlayersNumber": 12}, "RewardTopN": 3})
state["leaderboardRecords"] = {"regatta_lb_local": {"clan-of-the-bay": 0}}
state["profileQuests"] = {"regatta_profile_local": [
    quest("race-q1", "1", taken_first_by="Marlow")]}
state["groups"][0]["members"].update({"Osprey": 2, "Heron": 2})
'
    expect_in_order "Race screen: the missions tab; missions page live, race page live; footer, missions 3/4." \
        "Race screen: the footer shows the store's currency: Money 169." \
        "Race screen: missions: MissionCell0 empty, MissionCell1 empty, MissionCell2 race-q1 (available, CollectResources 10 Wood, 10 points)." \
        "Script: goal 31 (press: take it: a clanmate took it a moment before) begins" \
        'Analytics: regatta_challenge_start_attempt {"challenge_id":"race-q1","success":false' \
        "Race screen: no mission selected." \
        "Race screen: missions: MissionCell0 race-q1 (a clanmate's, CollectResources 10 Wood, 10 points)." \
        'Message screen: "Mission": "Marlow is on this mission.".' \
        "Script: goal 34 (press: the clanmate's mission, now among the taken ones) begins" \
        'Race screen: a bubble says "Marlow is on this mission.".' \
        "Script: goal 35 (press: the race tab: no clan has points yet) begins" \
        "Race screen: the race tab; missions page live, race page live; footer, rewards --/--." \
        "Race screen: the footer hides the store's currency." \
        "Race page: the tracks span 0 to 1200, scrolled to 0%." \
        "Race page: 12 rows in the list." \
        "Race page: row 1: an empty row." \
        "Screen: RegattaCompleteTaskScreen opens." \
        "Script: goal 38 (press: the clan's own leaderboard: five members, none with points) begins" \
        "Clanmates page: row 1: Heron 0, Icons/Leaderboard/Place1, shaded." \
        "Clanmates page: row 2: Kestrel 0, Icons/Leaderboard/Place2, shaded." \
        "Clanmates page: row 3: Marlow 0, Icons/Leaderboard/Place3, shaded." \
        "Clanmates page: row 4: Osprey 0, shaded." \
        "Script: goal 40 (press: close the race screen) begins"
    # Past the three medals the places show their plain badge; the player's row keeps its colours.
    grep -q "^Clanmates page: row 5: player[0-9a-f]* 0, shaded (your row).$" "$log" ||
        fail "the player's own row is not fifth in its colours"
    expect_no_log "Regatta: the player holds race-q1" "the refused take was held"
    expect_log "Script: 9 screens opened, every one closed."
    ;;
GameRunner.TheRaceScreensListsPulledDownPastTheirTopReloadFromTheServer)
    # The release build's race on the game server with one free quest and a clan of five without
    # points. Each of the race screen's three lists, dragged down past its top and let go, loads
    # again from the server while the screen is locked: the missions (with the day's status), the
    # race's board and the clan's members; the answer then shows in full, as the server gave it.
    play_services_race regatta_pull_refresh.json '
board["settings"].append({"Divisions": {"Number": 1, "PlayersNumber": 12}, "RewardTopN": 3})
state["leaderboardRecords"] = {"regatta_lb_local": {"clan-of-the-bay": 0}}
state["profileQuests"] = {"regatta_profile_local": [quest("race-q1", "1")]}
state["groups"][0]["members"].update({"Osprey": 2, "Heron": 2})
'
    missions='Analytics: regatta_get_challenge_list [{"challenge_id":"race-q1","challenge_type":"CollectResources","challenge_amount":10,"challenge_target":"Wood","score":10,"availability":"available","duration":600}]'
    cells="Race screen: missions: MissionCell0 empty, MissionCell1 empty, MissionCell2 race-q1 (available, CollectResources 10 Wood, 10 points)."
    expect_in_order "$missions" "$cells" \
        "Script: goal 30 (drag: pull the missions down past their top and let go) begins" \
        "Race screen: the player pulls MissionsGrid down past its top and lets go." \
        "Race screen: the missions tab; missions page live, race page live; footer, missions 3/4; locked while a page loads." \
        "$missions" \
        "Race screen: the missions tab; missions page live, race page live; footer, missions 3/4." \
        "$cells" \
        "Script: goal 32 (press: the race tab: no clan has points yet) begins" \
        "Race page: 12 rows in the list." "Race page: row 1: an empty row." \
        "Script: goal 35 (drag: pull the race's clans down past their top and let go) begins" \
        "Race screen: the player pulls RaceList down past its top and lets go." \
        "Race screen: the race tab; missions page live, race page live; footer, rewards --/--; locked while a page loads." \
        "Race screen: the race tab; missions page live, race page live; footer, rewards --/--." \
        "Race page: the tracks span 0 to 1200, scrolled to 0%." \
        "Race page: 12 rows in the list." "Race page: row 1: an empty row." \
        "Script: goal 38 (press: the clan's own leaderboard) begins" \
        "Clanmates page: row 1: Heron 0, Icons/Leaderboard/Place1, shaded." \
        "Script: goal 40 (drag: pull the clanmates down past their top and let go) begins" \
        "Race screen: the player pulls ClanmatesList down past its top and lets go." \
        "Race screen: the leaderboards tab; missions page live, race page live; footer without counters; locked while a page loads." \
        "Race screen: the leaderboards tab; missions page live, race page live; footer without counters." \
        "Clanmates page: row 1: Heron 0, Icons/Leaderboard/Place1, shaded." \
        "Clanmates page: row 4: Osprey 0, shaded." \
        "Script: goal 42 (press: close the race screen) begins"
    # The pulled missions ask the server again: its list comes twice, the second after the pull.
    [[ $(grep -cF "$missions" "$log") == 2 ]] || fail "the pulled missions were not asked of the server again"
    [[ $(sed -n "/^Script: goal 40 .* begins/,/^Script: goal 42 .* begins/p" "$log" |
        grep -c "^Clanmates page: row 5: player[0-9a-f]* 0, shaded (your row).$") == 1 ]] ||
        fail "the player's row did not show again after the clanmates' pull"
    expect_log "Script: 9 screens opened, every one closed."
    ;;
GameRunner.AReleaseBuildsRaceSkipsACooldownAndEndsItsSeasonAtTheServersTick)
    # A release build's race on the game server, whose board gives the season's tick before the
    # board's own end. The slot holds a second quest: the take deals it into the freed slot,
    # cooling down. The cooldown's skip finds no skip items and opens the store at them; three
    # bought, the quick skip spends them (the change comes back as smaller items), the server
    # resets the cooldown and the second quest is free to take. The player gives the taken
    # mission up, which the server takes back.
    # Back seven hours later, past the tick but not the board's end, the season is over at once:
    # its finish screen (the clan holds no record: no place), then the race waits five minutes
    # before it asks the server again. The server still gives the ended season's tick, which
    # starts no new season: the race waits five more minutes; then the server has moved on, and
    # the race tells the season's end and the next season's start.
    mkdir -p "$data"
    start_game_server "$(race_services_state '
board["stages"] = [{"next_tick": "2026-12-30T16:00:00Z", "reads": 3},
                   {"next_tick": "2027-01-06T00:00:00Z"}]
state["leaderboardRecords"] = {"regatta_lb_local": {"clan-of-the-bay": 40}}
state["profileQuests"] = {"regatta_profile_local": [quest("race-q1", "1"),
    quest("race-q2", "1", start_time="2026-12-30T10:40:00Z")]}
')"
    run_services_race regatta_services_season.json
    expect_in_order "Regatta: season state ActiveSeason until 2026-12-30 16:00:00." \
        "Race screen: missions: MissionCell0 empty, MissionCell1 empty, MissionCell2 race-q1 (available, CollectResources 10 Wood, 10 points)." \
        "Script: goal 31 (press: take it) begins" \
        'Analytics: regatta_challenge_start_attempt {"challenge_id":"race-q1","success":true,"limit_left":2}' \
        "Regatta: the player holds race-q1 (in progress, CollectResources 10 Wood, 10 points)." \
        'Race screen: missions: MissionCell0 empty, MissionCell1 empty, MissionCell2 race-q2 (cooling down, CollectResources 10 Wood, 10 points), MissionCell3 race-q1 (in progress, CollectResources 10 Wood, 10 points); a title "Taken missions" over the taken missions.' \
        "Script: goal 33 (press: skip the second quest's cooldown: without skip items the store opens at them) begins" \
        "Store: opened from regatta_mission_skip_timer at Special (skip_time);" \
        "Store: bought skip_time for \$1.99: SkipTimeTier1 3." \
        "Screen: SkipTimeQuickScreen opens." \
        "Script: goal 39 (press: skip) begins" \
        'analytics: skip_time_use 0 0 0 0 {"skip_type":"SkipTimeTier1","skip_action_type":"quick","amount":3,"time":45} | regatta_mission_skip_timer | |' \
        'Analytics: skip_time_get {"skip_type":"SkipTimeTier0","amount":2,"source":"regatta_mission_skip_timer"}' \
        "Regatta: missions: race-q2 (available, CollectResources 10 Wood, 10 points), race-q1 (in progress, CollectResources 10 Wood, 10 points)." \
        "HUD: the bag holds Wood 38, Stone 14, KtulhuCoin 50, SkipTimeTier0 2." \
        "Script: goal 42 (press: give it up) begins" \
        'Analytics: regatta_challenge_update {"challenge_id":"race-q1","challenge_type":"CollectResources","challenge_amount":10,"challenge_status":"canceled","challenge_target":"Wood"}' \
        "Regatta: no mission held." \
        "Race screen: missions: MissionCell0 empty, MissionCell1 empty, MissionCell2 race-q2 (available, CollectResources 10 Wood, 10 points)."
    expect_no_log "Message screen: \"Mission\"" "the take was refused"
    expect_log "Script: 10 screens opened, every one closed."
    run_services_race regatta_services_next_season.json --away 7h
    expect_in_order "Regatta: season state ActiveSeason until 2026-12-30 16:00:00." \
        "State timer ended: ActiveSeason" \
        "Regatta: season state Synchronizing until " \
        "Screen: RegattaFinishScreen opens." \
        'Finish screen: place -1, "The race is over: Tide Runners crossed the finish line. Your reward waits in the mail.", its button "Got it"; no converted resources.' \
        "Script: goal 8 (wait: the race waits its five minutes, then asks the server for its state: the next season) begins" \
        "State timer ended: Synchronizing" \
        "Regatta: season state Synchronizing until " \
        "Script: goal 9 (wait: the server still gives the ended season's tick: the race waits five more minutes) begins" \
        "State timer ended: Synchronizing" \
        "Season changed: ActiveSeason (" \
        "Analytics: regatta_stage_end {\"clan_id\":\"$clan\",\"regatta_end_time\":\"2026-12-30 16:00:00\"}" \
        "Analytics: regatta_stage_start {\"clan_id\":\"$clan\",\"regatta_end_time\":\"2027-01-06 00:00:00\"}" \
        "Regatta: season state ActiveSeason until 2027-01-06 00:00:00." \
        "Regatta: the race is available."
    # The ended season ends once: the server's late tick starts no season of its own.
    [[ $(grep -c "^Season changed: " "$log") == 1 ]] || fail "the season did not change once"
    [[ $(grep -c "^Analytics: regatta_stage_end " "$log") == 1 ]] || fail "the season's end was not told once"
    [[ $(grep -c "^Screen: RegattaFinishScreen opens.$" "$log") == 1 ]] ||
        fail "the season's end was not presented once"
    expect_log "Script: 3 screens opened, every one closed."
    ;;
GameRunner.TheClanRaceBoardShowsTheClansAroundThePlayersOnTheirTracks)
    # The local race for a new clan, as above; the race tab loads the clan board: the rows in
    # sight centred on the player's clan, each ship sailing on to its score on the tracks that
    # span the board's scores, the league's reward targets on the player's row. A second look
    # shows the board as the player last saw it, with no ship sailing; the leaderboards tab
    # ranks the clan's members by their race points, and a member's row opens the member's
    # profile. The store tab shows the race's own themed store, named by its built-in binding;
    # a card the player cannot pay sends the player to the missions.
    play_local_race regatta_board.json
    expect_in_order "Analytics: regatta_lb_update" \
        "Script: goal 35 (press: the race tab) begins" \
        "Race screen: the race tab; missions page live, race page live; footer, rewards 0/4." \
        "Race page: the ships sail on from the scores last seen." \
        "Race page: the tracks span 0 to 1094, scrolled to 2%." \
        "Race page: row 20: place 20 Iron Hammers 111, its ship at -1166, chest Icons/Regatta/ChestSmall." \
        "Race page: row 21: place 21 Shadow Foxes 47, its ship at -1337, chest Icons/Regatta/ChestSmall." \
        "Race page: row 22: place 22 Tide Runners 21, its ship at -1406, chest Icons/Regatta/ChestSmall, markers 900, 300, 511, 682 (your row)." \
        "Race page: row 23: an empty row." \
        "Screen: RegattaScreen closes." \
        "Script: goal 40 (press: the HUD's race button again) begins" \
        "Race page: the tracks span 0 to 1094, scrolled to 2%." \
        "Race page: row 22: place 22 Tide Runners 21, its ship at -1406, chest Icons/Regatta/ChestSmall, markers 900, 300, 511, 682 (your row)." \
        "Screen: RegattaScreen closes."
    # The clan's own leaderboard ranks its members, none with race points yet.
    expect_in_order "Script: goal 44 (press: the clan's own leaderboard) begins" \
        "Race screen: the leaderboards tab; missions page live, race page live; footer without counters." \
        "Clanmates page: row 1: Kestrel 0, Icons/Leaderboard/Place1, shaded." \
        "Clanmates page: row 2: Marlow 0, Icons/Leaderboard/Place2, shaded."
    grep -q "^Clanmates page: row 3: player[0-9a-f]* 0, Icons/Leaderboard/Place3, shaded (your row).$" "$log" ||
        fail "the player's own row is not third in its colours"
    # A tap on the owner's row opens the owner's profile, view only: the defaults under the
    # loading shade until the game server answers, then the owner's published hero.
    expect_in_order "Script: goal 46 (clanmate: the owner's row) begins" \
        "Screen: ClanUserInfoScreen opens." \
        "Clan profile: loading under its shade, '', level 1, flag ''; equipment Weapon wooden_sword_new, Shield -," \
        "Clan profile: 'Marlow', level 12, flag '2 1 3 0 4 1'; equipment Weapon steel_sword_new," \
        "Screen: ClanUserInfoScreen closes."
    # The store tab: the built-in binding names the race's own themed store, which the page
    # embeds with its cards. The race timber costs more Money than the player holds: its card
    # shows the bubble of the money held against the price, which a touch beside leaves open and
    # the back button closes (the race screen stays), as does its cross; the bubble's hint sends
    # the player to the missions tab. Nothing is bought.
    expect_in_order "Script: goal 50 (press: the store tab: the race's own store) begins" \
        "Analytics: facade_store_open {\"store_currency_amount\":169}" \
        "Themed store: regatta_store shows row 1: regatta_gold \"2 left\" for Money 60 (layer 22, icon Gold:10 x10); regatta_wood for Money 500 (layer 23, icon Wood:50 x50)." \
        "Themed store: regatta_store wears the look village_fair_look: counters of regatta_gold in 0.96,0.82,0.43." \
        "Race screen: the store tab; missions page live, race page live; footer without counters." \
        "Race screen: the footer shows the store's currency: Money 169." \
        "Script: goal 51 (press: the race timber, short of money: the bubble of the money it needs) begins" \
        'Resource bubble: "169<color=#FF0000FF> / 500</color>", the tail at 0.' \
        "Script: goal 53 (action: a touch beside the bubble leaves it open) begins" \
        "Script: goal 55 (action: the back button closes the bubble, not the race screen) begins" \
        "Resource bubble: goes." \
        "Script: goal 57 (press: the race timber again: its bubble again) begins" \
        'Resource bubble: "169<color=#FF0000FF> / 500</color>", the tail at 0.' \
        "Script: goal 58 (press: the bubble's cross) begins" "Resource bubble: goes." \
        "Script: goal 60 (press: the race timber once more) begins" \
        'Resource bubble: "169<color=#FF0000FF> / 500</color>", the tail at 0.' \
        "Script: goal 61 (press: the bubble's hint: the missions earn the money) begins" \
        "Resource bubble: goes." \
        "Race screen: the missions tab; missions page live, race page live; footer, missions 13/15." \
        "Script: goal 63 (press: close the race screen) begins" "Screen: RegattaScreen closes."
    sed -n '/^Script: goal 51 /,/^Script: goal 61 /p' "$log" |
        has_line -E "^(Race screen: the missions tab|Screen: RegattaScreen closes)" &&
        fail "the race screen changed before the bubble's hint was pressed"
    sed -n '/^Script: goal 51 /,/^Script: goal 55 /p' "$log" | has_line "^Resource bubble: goes" &&
        fail "a touch beside the bubble closed it"
    sed -n '/^Script: goal 51 /,/^Script: goal 63 /p' "$log" | has_line "^Themed store: regatta_store sold" &&
        fail "the race timber was sold to a player short of money"
    expect_no_log "Regatta Store ID is null or empty!" "the race's binding named no store"
    # The store tab's badge shows while the player has never opened the race's store, at each
    # opening of the screen; selecting the tab takes it off, and it stays off while the player's
    # Money is below the store's notify amount (500). The console's 500 Money brings it back;
    # selecting the tab with that much takes it off for the rest of the run, the missions tab
    # selected again included. The save keeps the store opened.
    expect_in_order "Script: goal 34 (wait: the race screen opens on the missions tab) begins" \
        "Race screen: the store tab's badge shows." \
        "Script: goal 41 (wait: the race screen opens) begins" \
        "Race screen: the store tab's badge shows." \
        "Script: goal 50 (press: the store tab: the race's own store) begins" \
        "Race screen: the store tab has no badge." \
        "Script: goal 66 (press: the HUD's race button once more: the store was opened) begins" \
        "Screen: RegattaScreen opens." \
        "Race screen: the store tab has no badge." \
        'Console: "Money": [Add] is pressed.' \
        "Script: goal 75 (wait: the race screen opens) begins" \
        "Race screen: the store tab's badge shows." \
        "Script: goal 76 (press: the store tab, with enough money) begins" \
        "Race screen: the store tab has no badge." \
        "Script: goal 77 (press: the missions tab) begins" \
        "Race screen: the missions tab;"
    sed -n '/^Script: goal 50 /,/^Script: goal 70 /p' "$log" | has_line "^Race screen: the store tab's badge shows" &&
        fail "the store tab's badge came back below the notify amount"
    sed -n '/^Script: goal 76 /,$p' "$log" | has_line "^Race screen: the store tab's badge shows" &&
        fail "the store tab's badge came back once the store was opened with enough money"
    # The missions and race tabs tell the analytics they are shown; the clanmates' and the store's
    # tabs do not.
    expect_in_order "Script: goal 40 (press: the HUD's race button again) begins" \
        "Analytics: ui_regatta_show_window" "Analytics: ui_regatta_show_tab challenges" \
        "Script: goal 42 (press: the race tab) begins" "Analytics: ui_regatta_show_tab race" \
        "Script: goal 61 (press: the bubble's hint: the missions earn the money) begins" \
        "Analytics: ui_regatta_show_tab challenges"
    sed -n '/^Script: goal 44 /,/^Script: goal 61 /p' "$log" | has_line "^Analytics: ui_regatta_show_tab" &&
        fail "the clanmates' or the store's tab was told to the analytics"
    # The second look starts where the first ended: the ships stand still.
    sed -n '/^Script: goal 40 /,$p' "$log" | has_line "^Race page: the ships sail on" &&
        fail "the ships sailed again over scores already seen"
    grep -qF '"LeaderboardScoresSeen":{"Value":{' "$data/regatta-cache.json" ||
        fail "the cache lacks the seen scores"
    # A last look at the board: a tap on the own row's first reward marker, 900 at the end of
    # the track, pops its rewards' bubble up over the tracks, scrolled only as far as the bubble
    # and its margins need, and is told to the analytics with the reward's order, unclaimed.
    # That reward is the race's chest alone, which the bubble does not list: it stands empty.
    # The last reward's marker, 682, scrolls the tracks back a little to its own bubble, which
    # shows the reward's Gold and Wood with their icons and amounts, made again from the bubble's
    # cell template after the first tap.
    expect_in_order "Script: goal 85 (marker: the first reward's marker on the clan's track) begins" \
        "analytics: ui_regatta_show_reward_barrel 1 0 0 0 False | | |" \
        "Race page: the tracks span 0 to 1094, scrolled to 76%." \
        "Race page: the reward's bubble shows nothing; the tracks scrolled to 76%." \
        "Script: goal 87 (marker: the last reward's marker, far along the track) begins" \
        "analytics: ui_regatta_show_reward_barrel 4 0 0 0 False | | |" \
        "Race page: the tracks span 0 to 1094, scrolled to 70%." \
        "Race page: the reward's bubble shows Gold 34, Wood 4.9K; the tracks scrolled to 70%." \
        "Script: goal 89 (press: close the race screen) begins" "Screen: RegattaScreen closes."
    [[ $(grep -c "^Race page: the reward's bubble shows " "$log") == 2 ]] ||
        fail "a marker's bubble showed more than once a tap"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    python3 - "$log" <<'CHECK' || fail "the save does not keep the race's store opened"
import json, sys
stores = json.load(open(sys.argv[1]))["_facadeStoreSaveData"]["_storeToStoreContainer"]
assert stores["regatta_store"]["_wasCheckedByPlayer"] is True, stores
CHECK
    ;;
GameRunner.AClanReachingARaceRewardIsToldAndSentToTheMail)
    # The local race for a new clan, its board loaded, as above; the developer's console gives
    # the player's clan, 18th, 110 points, up to the first reward target (286). The race screen
    # opened again shows the clan past that marker, and the milestone popup comes in the
    # island's turn; getting the reward closes the race screen and opens the mail list at once
    # on the game server's milestone letter, whose empty texts the race's letter keys fill; its
    # claim gives its reward once.
    # Seed 13: the new clan is 18th with 185 points, far behind the 17th.
    local_race_seed=13
    play_local_race regatta_milestone.json "$(race_letters_state)"
    expect_in_order "Race page: row 18: place 18 Tide Runners 185, its ship at -961, chest Icons/Regatta/ChestSmall, markers 900, 286, 455, 610 (your row)." \
        "Screen: RegattaScreen closes." \
        "Changing scores at place 18 by 10: True" \
        "Analytics: ui_regatta_hud_click" \
        "Screen: RegattaScreen opens." \
        "Race page: row 18: place 18 Tide Runners 295, its ship at -664, chest Icons/Regatta/ChestSmall, markers 900, 286 collected, 455, 610 (your row)." \
        "Screen: RegattaMilestoneRewardScreen opens." \
        "Script: goal 56 (press: get the reward) begins" \
        "Screen: RegattaMilestoneRewardScreen closes." \
        "Screen: RegattaScreen closes." \
        "Screen: MailListScreen opens." \
        "Screen: MailMessageScreen opens." \
        'Mail letter: "A race reward" (letter-race-milestone): "Your clan reached 286 race points. Here is your reward!", gifts Money:100; the button claims them; the player holds Money 141.' \
        "Mail: letter letter-race-milestone is claimed." \
        'Analytics: mail_claimed {"campaign":"regatta_milestone"}' \
        "the player holds Money 241." \
        "Screen: MailMessageScreen closes." \
        '"A race reward" (letter-race-milestone, handled, ' \
        "Screen: MailListScreen closes." \
        "Analytics: trackSoftIncome 100 141 mail_screen"
    [[ $(grep -c "^Changing scores at place 18 by 10: True$" "$log") == 11 ]] ||
        fail "the clan did not get its 110 points"
    # The game server's milestone letter waits in the mail from the start: unseen, it raises the
    # race's reward flag (the HUD's badge, the race tab's badge) until the board first shows,
    # which acknowledges it (kept in the race's cache) and brings its popup, put off; the reward
    # reached later brings the popup once more.
    expect_in_order "Regatta notifications: a reward letter." \
        "HUD: the race button's notification badge shows." \
        "Race screen: the race's badge shows on RaceTab." \
        "Regatta notifications: a reward letter, missions to take." \
        "Regatta notifications: missions to take." \
        "Race screen: no tab shows the race's badge." \
        "Script: goal 32 (wait: the race loads for the new clan; " \
        "Screen: RegattaMilestoneRewardScreen opens." \
        "Script: goal 33 (press: put the waiting letter's popup off) begins" \
        "Screen: RegattaMilestoneRewardScreen closes." \
        "HUD: the race button's notification badge hides."
    sed -n '/^Race screen: no tab shows the race.s badge.$/,$p' "$log" | has_line "^Regatta notifications: a reward letter" &&
        fail "the acknowledged letter raised the race's reward flag again"
    grep -qF '"NotificationData":{"Value":{"AcknowledgedRewardMails":["letter-race-milestone"]}' "$data/regatta-cache.json" ||
        fail "the race's cache does not keep the acknowledged letter"
    # With the letter acknowledged and the reward reached but unseen, the board asks the mail
    # for the reward's letter.
    # (grep -c reads the whole range: an early exit of grep -q would stop sed with a broken pipe,
    # which pipefail reports as no match.)
    [[ $(sed -n '/^Script: goal 55 (wait: the race screen opens/,/^Script: goal 56 /p' "$log" |
        grep -cF 'Mail: letter letter-race-milestone "": Unchanged.') != 0 ]] ||
        fail "the board did not ask the mail for the reward's letter"
    [[ $(grep -c "^Screen: RegattaMilestoneRewardScreen opens.$" "$log") == 2 ]] ||
        fail "the milestone popup did not come for the waiting letter and the reward reached"
    # A score letter tells no leaderboard's end.
    grep -q "leaderboard_end" "$log" && fail "the milestone's letter reported a leaderboard's end"
    # Back on the board, a tap on the collected marker shows no bubble, is not told to the
    # analytics and, the clan receiving its rewards, asks for no mission; the next reward's
    # marker shows its Gold and Wood.
    expect_in_order "Script: goal 67 (press: the race tab) begins" \
        "Race page: row 18: place 18 Tide Runners 295, its ship at -664, chest Icons/Regatta/ChestSmall, markers 900, 286 collected, 455, 610 (your row)." \
        "Script: goal 69 (marker: the reward reached: its collected marker shows no bubble) begins" \
        "Script: goal 71 (marker: the next reward's marker: what it gives) begins" \
        "analytics: ui_regatta_show_reward_barrel 3 0 0 0 False | | |" \
        "Race page: the reward's bubble shows Gold 23, Wood 2.1K; the tracks scrolled to 36%." \
        "Script: goal 73 (press: close the race screen) begins" "Screen: RegattaScreen closes."
    sed -n '/^Script: goal 69 /,/^Script: goal 71 /p' "$log" |
        has_line -E "^(Race page: the reward's bubble|analytics: ui_regatta_show_reward_barrel|Screen: .* opens)" &&
        fail "the collected marker's tap showed or told something"
    expect_log "Script: 14 screens opened, every one closed."
    ;;
GameRunner.TheTaskListSwitchesTheHudsCardBetweenARaceMissionAndAQuest)
    # The settler's quest takes the HUD's additional card; a clan race's wood mission (a hand-in
    # of ten wood, taken once the bridge's site took the bag's wood) taken after it waits behind
    # it, so the task-list button shows. The list holds both, the quest's row
    # selected; a tap on the race mission's row puts it on the card, the list's selection follows,
    # and the save keeps the race mission as the card's preferred kind. A second tap on that row
    # shows its target: the camera flies there and back while the list stays open. A tap beside
    # the list closes it.
    # Seed 29: the new clan stays under its first marker while the list is played, and the race's
    # third mission is a free wood hand-in.
    local_race_seed=29
    play_local_race task_list.json
    race="ff615e04-1baa-4a68-95c5-aeae0f787f7f"
    expect_log "Regatta: the player holds $race (in progress, ConsumeResources 10 Wood, 10 points)."
    expect_in_order "Task cards: additional card: Quest Level_Quest_Wood 0/20." \
        "Activated regatta mission: test_consume_resources (0/10)" \
        "Task cards: the task-list button shows (2 tasks)." \
        "Screen: TaskCardScreen opens." \
        "Task list: Quest Level_Quest_Wood 0/20 (selected), RegattaMission $race 0/10." \
        "Script: goal 64 (press: the race's mission's row puts it on the HUD's card) begins" \
        "Task cards: additional card: RegattaMission $race 0/10." \
        "Task list: Quest Level_Quest_Wood 0/20, RegattaMission $race 0/10 (selected)." \
        "Script: goal 66 (press: the selected row: the list makes way while the camera shows" \
        "Camera: a focus flies to a point of interest." "Camera: the focus is over." \
        "Script: goal 68 (press: a tap beside the list closes it) begins" \
        "Screen: TaskCardScreen closes." "Task list: closed."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_additionalCardTypeInFocus": 3,'
    ;;
GameRunner.APerformedRaceMissionsRowOnTheTaskListTakesItsRewardOnTheRaceScreen)
    # The task list's run up to the race mission beside the settler's quest; back in the grove the
    # harvest performs the race mission, whose row the list shows performed. A tap on it takes the
    # reward the race's way: the race screen opens over the list, which stays open, and the
    # mission stays held and performed until the race screen finishes it, so the live events'
    # order cards are refreshed as the list asks. Closed, the race screen leaves the list, and a
    # tap beside it closes it.
    local_race_seed=29
    play_local_race task_list_reward.json
    race="ff615e04-1baa-4a68-95c5-aeae0f787f7f"
    expect_in_order "Task cards: the task-list button shows (2 tasks)." \
        "Regatta: the race card: $race 10 / 10, Performed." \
        "Screen: TaskCardScreen opens." \
        "RegattaMission $race 10/10 performed." \
        "Script: goal 65 (press: the performed race mission's row takes its reward" \
        "Screen: RegattaScreen opens." \
        "Screen: RegattaScreen closes." \
        "Script: goal 69 (press: a tap beside the list closes it) begins" \
        "Screen: TaskCardScreen closes." "Task list: closed."
    (($(grep -c "^Screen: TaskCardScreen closes\.$" "$log") == 1)) ||
        fail "the list closed for the race screen"
    expect_no_log "Regatta: no mission held." "the list's tap finished the race mission"
    ;;
GameRunner.TheClanRacesHeldMissionIsHarvestedFinishedAndPaid)
    # The local race for a new clan, as above; the player takes a free wood mission, a hand-in of
    # ten wood, with more wood in the bag: its task card comes on the HUD performed, and the
    # analytics hear it reached. The bridge's and the plankmill's sites and the plankmill's input
    # take the bag's wood below ten: the card is back in progress and the analytics hear it
    # unreached. Back in the grove the harvest counts on the card until it turns performed again
    # and the analytics hear it reached; the race's notifications tell of a completed mission and
    # the HUD's race button lights its badge. Its press opens the race screen on the finished
    # mission, whose button hands the ten wood in: the reward's Gold comes with
    # "regatta_mission_reward", its ten points fly from the header to the race tab's icon, the
    # mission and its card go, the clan's points go to the board
    # ("regatta_lb_send_points") and the race tab shows the clan 10 points further on.
    play_local_race regatta_mission_finish.json
    mission=$(held_wood_mission completed | first_lines 1)
    [[ -n $mission ]] || fail "the player holds no wood mission"
    update=$(wood_mission_update "$mission")
    expect_in_order "Script: goal 36 (press: take it) begins" \
        "Analytics: regatta_challenge_start_attempt {\"challenge_id\":\"$mission\",\"success\":true" \
        "$update:\"taken\"" "$update:\"reached\"" \
        "Task cards: additional card: RegattaMission $mission 10/10 performed, collapsed." \
        "Regatta: the race card: $mission 10 / 10, Performed." \
        'action button "Hand in"' \
        "Script: goal 41 (buy: carry wood to the bridge site) begins" \
        "Script: goal 43 (walk: the plankmill takes the bag's wood: below the mission's ten) begins" \
        "$update:\"unreached\"" \
        "Task cards: additional card: RegattaMission $mission 9/10, collapsed." \
        "Regatta: the player holds $mission (in progress, ConsumeResources 10 Wood, 10 points)." \
        "Regatta: the race card: $mission 9 / 10, None." \
        "Script: goal 46 (gather: harvest the mission's ten wood again) begins" \
        "Task cards: additional card: RegattaMission $mission 9/10, collapsed." \
        "$update:\"reached\"" \
        "Task cards: additional card: RegattaMission $mission 10/10 performed, collapsed." \
        "Regatta: the player holds $mission (completed, ConsumeResources 10 Wood, 10 points)." \
        "Regatta: the race card: $mission 10 / 10, Performed." \
        "Regatta notifications: a completed mission, missions to take." \
        "HUD: the race button's notification badge shows." \
        "Script: goal 48 (press: the HUD's race button) begins" \
        "Analytics: ui_regatta_hud_click" \
        "Screen: RegattaScreen opens." \
        "Race screen: missions: MissionCell0 $mission (completed, ConsumeResources 10 Wood, 10 points), " \
        'action button "Hand in"' \
        "Script: goal 50 (press: finish it) begins" \
        "$update:\"completed\"" \
        "Regatta: no mission held." \
        "Regatta: no race card." \
        "Race screen: 10 icons of the race's points fly to the race tab." \
        "Header: level 3, 140 / 190; Money 169, Ticket 30, Gold 5." \
        "Analytics: regatta_lb_send_points" \
        "Script: goal 51 (wait: the completion is answered and paid) reached at " \
        "Script: goal 52 (press: the race tab: the clan's new score) begins" \
        "Race page: the ships sail on from the scores last seen." \
        "Race page: row 22: place 22 Tide Runners 31, its ship at -1380, chest Icons/Regatta/ChestSmall, markers 900, 300, 511, 682 (your row)." \
        "Screen: RegattaScreen closes."
    expect_log "analytics: regatta_lb_send_points 10 912 0 0 | | |"
    # Each crossing of the target is told once: reached twice, unreached once (the hand-in's own
    # wood is none), and the finished mission completed, not expired as well.
    [[ $(grep -c "^$update:\"reached\"" "$log") == 2 ]] || fail "the mission was not reached twice"
    [[ $(grep -c "^$update:\"unreached\"" "$log") == 1 ]] || fail "the mission did not fall back once"
    expect_no_log '"challenge_status":"expired"' "the finished mission was reported expired"
    # Its card stops at its target while the bag holds more.
    grep -q "^Regatta: the race card: $mission 1[1-9] / 10" "$log" &&
        fail "the race card counted past its target"
    grep -q "^Task cards: additional card: RegattaMission $mission 1[1-9]/10" "$log" &&
        fail "the HUD's card counted past its target"
    # The hand-in takes its ten wood from the bag.
    grep -q "^Script: goal 51 (wait: the completion is answered and paid) reached at .*the bag holds Wood 12, " "$log" ||
        fail "the hand-in did not take the ten wood"
    # The reward's Gold comes once, with the race's reward placement.
    [[ $(grep -c "^Analytics: trackHardIncome 5 0 regatta_mission_reward$" "$log") == 1 ]] ||
        fail "the mission did not pay its Gold once"
    # The finished mission is gone from the race's list and from the save.
    sed -n '/^Script: goal 51 /,$p' "$log" | has_line "^Regatta: missions: .*$mission" &&
        fail "the finished mission stayed in the race's list"
    expect_log "Script: 10 screens opened, every one closed."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_activeMission": null,'
    ;;
GameRunner.TheClanRacesHeldMissionShortOfWoodIsFinishedWithTheWoodBought)
    # The finished and paid wood mission above leaves the player 5 Gold. The plankmill takes the
    # bag's wood; the player takes another free wood mission, with no wood at all: the header's
    # skip button offers the missing ten for 2 Gold (0.2 each). Its press hands the mission in
    # as it stands: the completion pays the mission's 5 Gold, and only then are the 2 Gold
    # spent, with "regatta_fast_complete".
    play_local_race regatta_fast_complete.json
    mission=$(held_wood_mission "in progress" | tail -1)
    [[ -n $mission ]] || fail "the player holds no second wood mission short of wood"
    update=$(wood_mission_update "$mission")
    expect_in_order "Header: level 3, 140 / 190; Money 169, Ticket 30, Gold 5." \
        "Script: goal 57 (wait: the plankmill's input fills) reached at " \
        "Script: goal 61 (press: take it) begins" "$update:\"taken\"" \
        "Regatta: the race card: $mission 0 / 10, None." \
        'Race screen: selected "Hand in 10 resources", action button "Give up". It shows 3600 s.' \
        "Race screen: the skip button buys the missing resources for 2 Gold." \
        "Script: goal 63 (press: buy the missing wood) begins" \
        "$update:\"completed\"" "Regatta: no mission held." \
        "Header: level 3, 140 / 190; Money 169, Ticket 30, Gold 8." \
        "Analytics: trackHardIncome 5 5 regatta_mission_reward" \
        "Analytics: trackHardOutcome 2 10 regatta_fast_complete"
    grep -q "^Script: goal 57 (wait: the plankmill's input fills) reached at .*the bag holds Stone 14, KtulhuCoin 50; level 3.$" "$log" ||
        fail "the plankmill left wood in the bag"
    [[ $(grep -c "^Analytics: trackHardOutcome .* regatta_fast_complete$" "$log") == 1 ]] ||
        fail "the missing wood was not paid once"
    # The player switches to another app and back: the lost focus and the pause come within a
    # second, and the race's cache is written once.
    [[ $(sed -n '/^Script: goal 67 (away: /,/^Script: goal 67 .* reached/p' "$log" | grep -c "^Regatta SaveCache: cache saved!$") == 1 ]] ||
        fail "the lost focus and the pause did not write the race's cache once"
    expect_log "Script: 11 screens opened, every one closed."
    ;;
GameRunner.TheClanRacesHeldMissionRunsOutWhileThePlayerIsAwayAndItsButtonSaysOffline)
    # The local race for a new clan, as above; the player takes a free wood mission (a hand-in
    # of ten wood, met at once with the wood held), whose slot cools down with a new mission. A tap on that slot's skip starts the cooldown's skip, which
    # ends without a skip item held and sends the player to the store's skip items, closed
    # unbought: nothing is asked of the race or charged. The player leaves the island without handing the wood
    # mission's ten wood in. Back 70 minutes later, past the mission's hour, the race is
    # available at once from its cache (its binding, with the race's store, is unchanged, so the
    # cache is kept) and reads the held mission back from the save expired: it is reported
    # expired once, its card fails, the race's notifications tell of an expired mission and the HUD's race button lights
    # its badge. The race screen, which the race button opens (the player saw the race's info
    # before leaving: the race no longer opens its screen by itself), comes on the race tab for
    # the rewards reached meanwhile, with the milestone popup (later); its missions tab shows the expired mission selected with its
    # time up and no button. Once the device has lost its network the race
    # button's press says so instead of opening the race screen.
    # Seed 22: the new clan's first four missions are all free, so that the taken wood mission's
    # slot is the first one cooling down, whose skip the tap meets.
    local_race_seed=22
    play_local_race regatta_mission_away.json
    mission=$(sed -nE 's/^Regatta: the player holds ([0-9a-f-]+) \(completed, ConsumeResources 10 Wood, 10 points\)\.$/\1/p' "$log" | first_lines 1)
    [[ -n $mission ]] || fail "the player holds no wood mission"
    expect_no_log '"challenge_status":"expired"' "the mission expired before the player left"
    cooling=$(sed -n '/^Script: goal 38 /q; p' "$log" | grep "^Race screen: missions: " | tail -1 |
        sed -nE 's/.*MissionCell2 ([0-9a-f-]+) \(cooling down, .*/\1/p')
    [[ -n $cooling ]] || fail "the taken mission's slot does not cool down"
    expect_in_order "Script: goal 38 (press: skip the freed slot's cooldown" \
        "SkipTimer (invoked): missionId: $cooling" "Script: goal 39 (wait: the skip ends) begins"
    expect_no_log "SkipTimer (server response)" "the race was asked to skip without skip items"
    expect_in_order "Script: goal 38 (press: skip the freed slot's cooldown" \
        "Store: opened from regatta_mission_skip_timer at Special (skip_time);" "Store: closed."
    expect_no_log '"source":"regatta_mission_skip_timer"' "skip items were charged"
    expect_no_log "Store: bought " "skip items were sold"
    run_game --data "$data" "${game_server[@]}" --analytics --seed "$local_race_seed" --build-configuration Development \
        --remote-config "$(dirname "$0")/testdata/clans_early_remote_config.json" --away 70m \
        --network-lost-after 40 --script "$(dirname "$0")/testdata/regatta_mission_expired.json"
    # The race's cache, written as the player left, comes back with its binding, its season, the
    # clan board padded to its division and the missions list.
    grep -qE "^Regatta Activate: data cache loaded: regatta_lb_local/regatta_profile_local, Season: [0-9a-f-]{36}, Race: total 24 records, Missions: 6 in total$" "$log" ||
        fail "the race's cache was not read back with its board and missions"
    expect_in_order "Regatta: the race is active, its cache read." \
        "Analytics: regatta_challenge_update {\"challenge_id\":\"$mission\",\"challenge_type\":\"ConsumeResources\",\"challenge_amount\":10,\"challenge_status\":\"expired\"" \
        "Task cards: additional card: RegattaMission $mission 10/10, collapsed." \
        'Task cards: additional card reads "Hand in 10 resources".' \
        "Regatta: the player holds $mission (expired, ConsumeResources 10 Wood, 10 points)." \
        "Regatta: the race card: $mission 10 / 10, Failed." \
        "Regatta notifications: an expired mission." \
        "HUD: the race button's notification badge shows." \
        "Script: goal 3 (press: the HUD's race button) begins" \
        "Analytics: ui_regatta_hud_click" \
        "Screen: RegattaScreen opens." \
        "Race screen: the race's badge shows on MissionsTab." \
        "Race screen: the race tab; missions page live, race page live; footer, rewards 3/4." \
        "Screen: RegattaMilestoneRewardScreen opens." \
        "Script: goal 5 (press: the milestone popup for the reward reached meanwhile: later) begins" \
        "Screen: RegattaMilestoneRewardScreen closes." \
        "Script: goal 6 (press: the missions tab) begins" \
        'Race screen: selected "Hand in 10 resources" (Time is up), no action button. It shows 0 s.' \
        "Script: goal 8 (press: close the race screen) begins" \
        "Screen: RegattaScreen closes." \
        "Clan chat: the chat is disconnected: connection not possible, no network." \
        "Script: goal 11 (press: the HUD's race button, offline) begins" \
        "Analytics: ui_regatta_hud_click" \
        "Screen: MessageScreen opens." \
        'Message screen: "No connection": "Check your internet connection and try again.".' \
        "Screen: MessageScreen closes."
    [[ $(grep -c '^Analytics: regatta_challenge_update {.*"challenge_status":"expired"' "$log") == 1 ]] ||
        fail "the expired mission was not reported once"
    sed -n '/^Script: goal 3 /q; p' "$log" | has_line "^Screen: Regatta" &&
        fail "the race opened a screen by itself for a player who saw its info"
    sed -n '/^Script: goal 11 /,$p' "$log" | has_line "^Screen: RegattaScreen opens" &&
        fail "the race screen opened offline"
    expect_log "Script: 3 screens opened, every one closed."
    ;;
GameRunner.TheClanRacesSeasonEndsWithItsFinishScreenAndTheMail)
    # The local race for a new clan, its board loaded, as above; with the race screen open the
    # developer's clock moves a day on, past the season's end. The race screen closes and the
    # race waits for its next state; once no race screen is open the season's finish screen
    # comes through the island's actions with the clan's place and name. Got it opens the mail
    # list at once on the game server's place letter, whose claim gives its reward and reports
    # the leaderboard's end; the season's end is presented once. The race screen opened from
    # the console while the race waits for its next state covers both its missions and its race
    # with the text between races and says the race is not open; that popup's close closes the
    # race screen too.
    # The milestone letter waiting in the mail brings its popup once the board has shown; it is
    # put off.
    play_local_race regatta_season_end.json "$(race_letters_state)"
    expect_in_order "Race page: row 13: place 13 Tide Runners 11, its ship at -1433, chest Icons/Regatta/ChestSmall, markers 900, 300, 511, 682 (your row)." \
        "Script: goal 41 (action: Ctrl+D closes it) begins" \
        "State timer ended: ActiveSeason" \
        "Screen: RegattaScreen closes." \
        "Regatta: season state Synchronizing until " \
        "Regatta: the race is not available." \
        "HUD: RegattaButton hides." \
        "Screen: RegattaFinishScreen opens." \
        'Finish screen: place 13, "The race is over: Tide Runners crossed the finish line. Your reward waits in the mail.", its button "Got it"; no converted resources.' \
        "Script: goal 43 (press: got it: the mail) begins" \
        "Screen: RegattaFinishScreen closes." \
        "Screen: MailListScreen opens." \
        "Screen: MailMessageScreen opens." \
        'Mail letter: "The race is over" (letter-race-season): "Your clan finished the race in place 1. Here is your reward!", gifts Gold:5; the button claims them; the player holds Gold 0.' \
        "Mail: letter letter-race-season is claimed." \
        'Analytics: leaderboard_end {"game_event_id":"","leaderboard_id":"regatta_lb_local","leaderboard_place":1,"rewards":{"Gold":5}}' \
        "the player holds Gold 5." \
        "Screen: MailMessageScreen closes." \
        '"The race is over" (letter-race-season, handled, ' \
        "Screen: MailListScreen closes." \
        "Console: \"Regatta\": [>> Open Regatta <<] is pressed." \
        "Screen: RegattaScreen opens." \
        'Race screen: the race tab; missions page covered: "The next race starts soon.", race page covered: "The next race starts soon."; footer, rewards 0/4; locked while a page loads.' \
        "Screen: RegattaCantParticipateScreen opens." \
        "Can't participate: \"The clan race is not open right now. Come back soon!\"." \
        "Script: goal 56 (press: its close closes the race screen too) begins" \
        "Screen: RegattaCantParticipateScreen closes." \
        "Screen: RegattaScreen closes."
    [[ $(grep -c "^Screen: RegattaFinishScreen opens.$" "$log") == 1 ]] ||
        fail "the season's end was not presented once"
    [[ $(grep -c "^Analytics: leaderboard_end " "$log") == 1 ]] ||
        fail "the season's letter did not report the leaderboard's end once"
    expect_log "Script: 14 screens opened, every one closed."
    # The ended season is marked as seen, so that no later start presents it again.
    season=$(grep -o '"LastActiveSeasonID":"[0-9a-f-]*"' "$data/regatta-cache.json" | cut -d'"' -f4)
    grep -qF "\"LastEndedSeasonID\":\"$season\"" "$data/regatta-cache.json" ||
        fail "the cache does not mark the season $season as ended"
    ;;
GameRunner.AClanNameWithMarkupShowsAsTypedOnTheRacesFinishScreen)
    # The same season's end for a clan whose chosen name holds markup: the finish screen's
    # message shows the name as typed, in one block that the label does not read as markup.
    play_local_race regatta_season_end.json "$(markup_clan_state "$(race_letters_state)")"
    expect_in_order "Screen: RegattaFinishScreen opens." \
        'Finish screen: place 13, "The race is over: <noparse><b>Tide</b> Runners</noparse> crossed the finish line. Your reward waits in the mail.", its button "Got it"; no converted resources.' \
        "Screen: RegattaFinishScreen closes."
    ;;
GameRunner.TheNoAdsScreenCountsDownBeforeTheFirstInterstitial)
    # A remote configuration lets interstitials play from the first mission on and switches the
    # no-ads screen on: the first interstitial, after the wood is sold, waits for the screen,
    # which offers the default no-ads product and counts down 3 s; its end lets the ad play.
    run_game --data "$data" --seed 1 \
        --remote-config "$(dirname "$0")/testdata/no_ads_screen_remote_config.json" \
        --script "$(dirname "$0")/testdata/no_ads_screen.json"
    expect_in_order "Mission: 'Level_Harvest_Wood' is completed" "Screen: NoAdsScreen opens." \
        "No-ads screen: before the interstitial it offers noads for \$3.99 with a countdown of 3 s." \
        "Screen: NoAdsScreen closes." "No-ads screen: the countdown ended; the interstitial plays." \
        "Ads: ad_interstitial_tutorial_get_reward AdsImpressionResult: ResultCode = Ok, IsWatched = True" \
        "Ads: InterstitialImpressionsCount = 1"
    expect_log "Script: 1 screens opened, every one closed."
    ;;
GameRunner.TheNoAdsPackBoughtFromTheHudEndsTheInterstitials)
    # The same remote configuration lets interstitials play from the first mission on, without the
    # no-ads screen. The HUD's no-ads button stands from the start; after the first mission it
    # opens the no-ads pack, which sells the default product with the bundle's reward for the
    # second mission, Money 100. The store stand-in answers paid: the reward is given and
    # journalled, the ads go and the button with them, and the sale of wood, where the first
    # interstitial plays without the pack (the test above), plays none.
    run_game --data "$data" --seed 1 \
        --remote-config "$(dirname "$0")/testdata/no_ads_pack_remote_config.json" \
        --script "$(dirname "$0")/testdata/no_ads_pack.json"
    expect_in_order "HUD: NoAdsButton shows." "Mission: 'Level_Harvest_Wood' is completed" \
        "Screen: StoreNoAdsPackScreen opens." \
        "No-ads pack: StoreNoAdsPackNewScreen from hud_button offers noads for \$3.99 with x100 Money." \
        "Purchases journal: noads bought 1 time(s), granting Money 100." \
        "Screen: StoreNoAdsPackScreen closes." "HUD: NoAdsButton hides." \
        "No-ads pack: it closed bought; the ads are off." \
        "Header: level 1, 20 / 40; Money 268, Ticket 30." \
        "Mission: 'Level_Sell_Wood' is completed"
    expect_no_log "Ads: ad_interstitial" "an interstitial played after the no-ads purchase"
    expect_no_log "Ads: InterstitialImpressionsCount" "an interstitial was counted after the purchase"
    expect_log "Script: 1 screens opened, every one closed."
    grep -qF '"Orders":[]' "$data/iap-orders.json" || fail "the paid order was not acknowledged"
    ;;
GameRunner.TheStoresNoAdsButtonSellsTheNoAdsPack)
    # The store, opened by the revival short of Gold, shows its no-ads button while the offer is
    # on sale; its press opens the no-ads pack from the store. Bought (the store stand-in answers
    # paid), the pack gives its reward, the ads go, and the store's button hides with the HUD's.
    run_game --data "$data" --seed 7 --script "$(dirname "$0")/testdata/store_no_ads.json"
    expect_in_order "HUD: NoAdsButton shows." "Hero: the hero dies." "Screen: StoreScreen opens." \
        "Store: the no-ads button shows." "Store: opened from Revive at Bank (coins);" \
        "Screen: StoreNoAdsPackScreen opens." \
        "No-ads pack: StoreNoAdsPackNewScreen from store_button offers noads for \$3.99 with x100 Money." \
        "Purchases journal: noads bought 1 time(s), granting Money 100." \
        "Screen: StoreNoAdsPackScreen closes." "HUD: NoAdsButton hides." \
        "Store: the no-ads button hides." "No-ads pack: it closed bought; the ads are off." \
        "Screen: StoreScreen closes." "Store: closed."
    expect_log "Script: 3 screens opened, every one closed."
    grep -qF '"Orders":[]' "$data/iap-orders.json" || fail "the paid order was not acknowledged"
    ;;
GameRunner.TheVipTradersOnTheSouthWestShoreSellTheVipAndTheMinersVip)
    # Two traders stand on the south-west shore: walking up shows each one's button, whose tap
    # opens the VIP store or the miner's VIP store with the traders' source. The store stand-in
    # answers paid and each pass is journalled.
    run_game --data "$data" --script "$(dirname "$0")/testdata/vip_traders.json"
    expect_in_order "World button: VipButton over VipButtonAnchor shows." \
        "Screen: VipStoreScreen opens." \
        "VIP store: NewVipStoreScreen from offer_traider sells vip_pass for \$9.99." \
        "Purchases journal: vip_pass bought 1 time(s)." \
        "VIP store: it closed; the player is VIP, the bag holds up to 1150." \
        "World button: MinerVipButton over MinerVipButtonAnchor shows." \
        "World button: VipButton over VipButtonAnchor goes." \
        "Screen: VipStoreScreen opens." \
        "VIP store: MinerVipStoreScreen from offer_traider sells miner_vip_pass for \$4.99." \
        "Purchases journal: miner_vip_pass bought 1 time(s)." \
        "VIP store: it closed; the player is a miner VIP."
    expect_log "Script: 2 screens opened, every one closed."
    grep -qF '"Orders":[]' "$data/iap-orders.json" || fail "the paid orders were not acknowledged"
    ;;
GameRunner.TheStoresVipButtonSellsTheVipForGood)
    # The store, opened by the revival short of Gold, shows its VIP buttons while the player holds
    # neither VIP; a press opens the VIP store with the settings' VIP product. Bought (the store
    # stand-in answers paid), the VIP is counted, journalled and acknowledged, its backpack space
    # joins the bag, and its button hides; the miner's VIP store sells the mine's VIP the same
    # way. The next start finds the player holding both: no button.
    run_game --data "$data" --seed 7 --script "$(dirname "$0")/testdata/vip_store.json"
    expect_in_order "Hero: the hero dies." "Screen: StoreScreen opens." \
        "Store: the VIP button shows." "Store: opened from Revive at Bank (coins);" \
        "Screen: VipStoreScreen opens." \
        "VIP store: NewVipStoreScreen from store_button sells vip_pass for \$9.99." \
        "Purchases journal: vip_pass bought 1 time(s)." "Screen: VipStoreScreen closes." \
        "VIP store: it closed; the player is VIP, the bag holds up to 1150." \
        "Store: the VIP button hides." "Screen: VipStoreScreen opens." \
        "VIP store: MinerVipStoreScreen from store_button sells miner_vip_pass for \$4.99." \
        "Purchases journal: miner_vip_pass bought 1 time(s)." \
        "VIP store: it closed; the player is a miner VIP." "Store: the miner VIP button hides." \
        "Screen: StoreScreen closes." "Store: closed."
    expect_log "Store: the miner VIP button shows."
    expect_log "Script: 4 screens opened, every one closed."
    grep -qF '"Orders":[]' "$data/iap-orders.json" || fail "the paid order was not acknowledged"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    python3 - "$log" <<'CHECK' || fail "the save does not hold the VIP"
import json, sys
save = json.load(open(sys.argv[1]))
assert save["_successfulIAPs"] == {"vip_pass": 1, "miner_vip_pass": 1}, save["_successfulIAPs"]
assert save["_playerBackpackPaidSpaceVIP"] == 1000, save["_playerBackpackPaidSpaceVIP"]
assert save["_lastSessionVipStatus"] and save["_vipOffernWasShown"] and save["_minervipOffernWasShown"]
assert save["_purchasesJournal"]["Products"]["vip_pass"]["Count"] == 1, save["_purchasesJournal"]
CHECK
    python3 - "$(dirname "$0")/testdata/vip_store.json" "$scratch/store_again.json" <<'SPLIT'
import json, sys
play = json.load(open(sys.argv[1]))
play["goals"] = [goal for goal in play["goals"] if "VIP" not in goal["note"]]
json.dump(play, open(sys.argv[2], "w"))
SPLIT
    run_game --data "$data" --seed 7 --script "$scratch/store_again.json"
    expect_in_order "Screen: StoreScreen opens." "Store: opened from Revive at Bank (coins);" \
        "Store: closed."
    expect_no_log "Store: the VIP button shows." "the VIP store was offered to a VIP"
    expect_no_log "Store: the miner VIP button shows." "the miner's VIP store was offered to a miner VIP"
    ;;
GameRunner.AVipPassBoughtAsTheGameDiesIsGivenAtTheNextStart)
    # The VIP pass is bought in the VIP store as the game dies: the store keeps the paid order,
    # which carries no content record, and never answers. The next start gives it as a VIP
    # purchase once (counted, journalled, the backpack space), and the one after finds nothing.
    python3 - "$(dirname "$0")/testdata/vip_store.json" "$scratch" <<'SPLIT'
import json, sys
play = json.load(open(sys.argv[1]))
buy = next(i for i, goal in enumerate(play["goals"]) if goal.get("button") == "vip_pass")
json.dump(dict(play, store="Unfinished", goals=play["goals"][:buy + 1]),
          open(sys.argv[2] + "/vip_unfinished.json", "w"))
json.dump(dict(play, goals=play["goals"][:1]), open(sys.argv[2] + "/vip_visit.json", "w"))
SPLIT
    status=0
    "$game" --data "$data" --seed 7 --script "$scratch/vip_unfinished.json" >"$log" 2>&1 || status=$?
    ((status == 1)) || fail "the run that died during the purchase exited with $status"
    expect_log "VIP store: NewVipStoreScreen from store_button sells vip_pass for \$9.99."
    expect_no_log "Purchases journal: vip_pass" "an unanswered purchase was given"
    grep -q '"ProductId":"vip_pass"' "$data/iap-orders.json" || fail "the store forgot the paid order"
    for run in recovery again; do
        run_game --data "$data" --seed 7 --script "$scratch/vip_visit.json"
        if [[ $run == recovery ]]; then
            expect_in_order "Purchases journal: vip_pass bought 1 time(s)." \
                "Store: the order order-1 of 'vip_pass' was given with IAPStoreUncompleteTransaction."
        else
            expect_no_log "IAPStoreUncompleteTransaction" "the recovered order was given twice"
        fi
    done
    grep -qF '"Orders":[]' "$data/iap-orders.json" || fail "the recovered order was not acknowledged"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    python3 - "$log" <<'CHECK' || fail "the save does not hold the recovered VIP"
import json, sys
save = json.load(open(sys.argv[1]))
assert save["_successfulIAPs"] == {"vip_pass": 1}, save["_successfulIAPs"]
assert save["_playerBackpackPaidSpaceVIP"] == 1000, save["_playerBackpackPaidSpaceVIP"]
CHECK
    ;;
GameRunner.ANoAdsPackBoughtAsTheGameDiesIsGivenAtTheNextStart)
    # The pack is bought from the HUD's button as the game dies: the store keeps the paid order,
    # which carries no content record, and never answers, so nothing is given. The next start
    # gives the order as a no-ads purchase once (the bundle's Money 100 for the second mission,
    # the journal, the ads off), and the start after that finds nothing left to give.
    python3 - "$(dirname "$0")/testdata/no_ads_pack.json" "$scratch" <<'SPLIT'
import json, sys
play = json.load(open(sys.argv[1]))
buy = next(i for i, goal in enumerate(play["goals"]) if goal.get("button") == "PurchaseButton")
json.dump(dict(play, store="Unfinished", goals=play["goals"][:buy + 1]),
          open(sys.argv[2] + "/no_ads_pack_unfinished.json", "w"))
json.dump(dict(play, goals=play["goals"][:1]), open(sys.argv[2] + "/no_ads_pack_visit.json", "w"))
SPLIT
    status=0
    "$game" --data "$data" --start-time 2026-12-30T10:00:00Z --ntp-server off --seed 1 \
        --remote-config "$(dirname "$0")/testdata/no_ads_pack_remote_config.json" \
        --script "$scratch/no_ads_pack_unfinished.json" >"$log" 2>&1 || status=$?
    ((status == 1)) || fail "the run that died during the purchase exited with $status"
    expect_log "Screen: StoreNoAdsPackScreen opens."
    expect_no_log "Purchases journal: noads" "an unanswered purchase was given"
    grep -q '"ProductId":"noads"' "$data/iap-orders.json" || fail "the store forgot the paid order"
    for run in recovery again; do
        run_game --data "$data" --seed 1 \
            --remote-config "$(dirname "$0")/testdata/no_ads_pack_remote_config.json" \
            --script "$scratch/no_ads_pack_visit.json"
        if [[ $run == recovery ]]; then
            expect_in_order "Purchases journal: noads bought 1 time(s), granting Money 100." \
                "Store: the order order-1 of 'noads' was given with IAPStoreUncompleteTransaction."
            expect_no_log "HUD: NoAdsButton shows." "the no-ads button stood after the recovered purchase"
        else
            expect_no_log "IAPStoreUncompleteTransaction" "the recovered order was given twice"
        fi
    done
    grep -qF '"Orders":[]' "$data/iap-orders.json" || fail "the recovered order was not acknowledged"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    python3 - "$log" <<'CHECK' || fail "the save does not count the recovered pack once"
import json, sys
save = json.load(open(sys.argv[1]))
assert save["_successfulIAPs"] == {"noads": 1}, save["_successfulIAPs"]
assert save["_purchasesJournal"]["Products"]["noads"]["Count"] == 1, save["_purchasesJournal"]
CHECK
    ;;
*)
    echo "unknown test $test_name" >&2
    exit 2
    ;;
esac

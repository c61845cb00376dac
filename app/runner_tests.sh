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

fail() {
    echo "FAILED: $*" >&2
    echo "--- last output:" >&2
    cat "$log" >&2 || true
    exit 1
}

# Runs the game with the given options, its output into $log; fails unless it exits 0.
run_game() {
    "$game" "$@" >"$log" 2>&1 || fail "the game exited with $? ($*)"
}

expect_log() {
    grep -qF -- "$1" "$log" || fail "the output lacks: $1"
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

# The lines given appear in this order (each one's first appearance).
expect_in_order() {
    local previous=0 line
    while (($#)); do
        line=$(grep -nF -- "$1" "$log" | head -1 | cut -d: -f1)
        [[ -n $line ]] || fail "the output lacks: $1"
        ((line > previous)) || fail "'$1' comes before what precedes it"
        previous=$line
        shift
    done
}

# The first island's script walks into the market, which opens; its close button closes it
# before the script goes on, and no screen is left open.
expect_market_closed_by_its_button() {
    local opened pressed closes closed
    opened=$(grep -n "^Screen: ShopScreen opens\.$" "$log" | cut -d: -f1 || true)
    pressed=$(grep -n "^Script: goal 26 (press: leave the market unsold) begins" "$log" | cut -d: -f1 || true)
    closes=$(grep -n "^Screen: ShopScreen closes\.$" "$log" | cut -d: -f1 || true)
    closed=$(grep -n "^Script: goal 27 (closed: the market closes) reached" "$log" | cut -d: -f1 || true)
    [[ -n $opened && -n $pressed && -n $closes && -n $closed ]] || fail "the market did not open and close"
    ((opened < pressed && pressed < closes && closes < closed)) \
        || fail "the market closed out of order (lines $opened, $pressed, $closes, $closed)"
    expect_log "Script: 1 screens opened, every one closed."
}

# The count of `resource` in `storage` as the scripted player printed it in `file`, on its lines
# that begin with `prefix`; 0 when the storage does not hold it.
script_storage() {
    local file=$1 prefix=$2 storage=$3 resource=$4 count
    count=$(sed -n "s/^$prefix'$storage' holds .*\\b$resource \\([0-9]*\\).*/\\1/p" "$file")
    echo "${count:-0}"
}

# The first island's story missions that its script completes, in order.
story_missions="Level_Harvest_Wood, Level_Sell_Wood, Dynamic-CollectResource-Stone-15"
story_missions+=", Level_Collect_Building_Materials, Level_Build_PlayerStorage, Level_Unlock_Bridge"
story_missions+=", Level_Build_Plankmill"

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
    # credit, nothing on a first visit; a later run dated back a year is credited once.
    # The first run starts its clock in the future, so the second one starts where it stopped
    # rather than at the system's time: the credit is the year alone, however slow the runs.
    run_game --data "$data" --start-time 2100-01-01T00:00:00Z
    expect_log ">> Build NavMesh"
    expect_log "<< Build NavMesh"
    expect_log "Offline time credited to Level: 0 s."
    run_game --data "$data" --away 365d
    expect_log "Offline time credited to Level: 31536000 s."
    (($(grep -c "Offline time credited" "$log") == 1)) || fail "more than one credit"
    status=0
    "$game" --data "$data" --away soon >"$log" 2>&1 || status=$?
    ((status != 0)) || fail "a duration without its unit was taken"
    ;;
GameRunner.DigsTheHoleAndOpensAnArenaChest)
    # A fresh save's first hole gives the first inventory item, the next one a weighted drop;
    # the first arena chest also lays out the tutorial weapon. Both only once per save.
    run_game --data "$data"
    expect_log "Drops: the hole gives the item 'leaf_cap'."
    (($(grep -c "Drops: the hole gives [0-9]" "$log") == 1)) || fail "no weighted drop"
    expect_log "Drops: the inventory holds 'leaf_cap'."
    expect_log "Drops: the arena chest gives 20 Gold, 1 OrbUncommon, 5 OrbsShards, the item 'steel_sword_new'."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_isFirstEquippedItemWasSpawned": true'
    expect_log '"_isAscensionTutorialPrepared": true'
    run_game --data "$data"
    (($(grep -c "Drops: the hole gives [0-9]" "$log") == 2)) || fail "not two weighted drops"
    expect_log "Drops: the arena chest gives 1 OrbUncommon, 5 OrbsShards."
    ;;
GameRunner.RunsTheSawmillAndCreditsTheTimeAway)
    # The island's sawmill turns delivered wood into planks over frames; a run an hour later
    # credits the batches its leftover wood makes and the stone the mine made meanwhile.
    run_game --data "$data"
    expect_log "Production: the time away credited 0 WoodenPlank to the sawmill and 0 Stone to the mine."
    expect_log "Production: the hero delivers 8 Wood to the sawmill."
    expect_log "Production: the sawmill's output holds 2 WoodenPlank."
    run_game --data "$data" --away 60m
    expect_log "Production: the time away credited 2 WoodenPlank to the sawmill and 10 Stone to the mine."
    expect_log "Production: the sawmill's output holds 6 WoodenPlank."
    ;;
GameRunner.AWoodWorkerDeliversAndIsCreditedTheTimeAway)
    # The wood worker of the island's house harvests the trees beside the yard and carries a
    # full bag to the island's storage; a run an hour later finds what the worker brought
    # meanwhile: the storage's free room there (100 less the 10 delivered), the rest into its bag.
    run_game --data "$data"
    expect_log "Workers: the time away credited 0 Wood (offline_mining) to 'LevelStorage'."
    expect_log "Workers: the wood worker delivered 10 Wood to 'LevelStorage'."
    run_game --data "$data" --away 60m
    expect_log "Workers: the time away credited 90 Wood (offline_mining) to 'LevelStorage'."
    expect_log "Workers: the time away credited 10 Wood (offline_mining) to 'SettlementWorker_1'."
    expect_log "Workers: 'LevelStorage' is full; the wood worker 'SettlementWorker_1' keeps its 10 Wood."
    ;;
GameRunner.TheLevelCreatesTheHeroAtItsSpawnPoint)
    # The hero template of "Level" is made by the level's start and stands on the navigation
    # mesh at the spawn point.
    run_game --data "$data"
    expect_log "The hero stands at (0.0, 0.1, -10.0)."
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
    grep -qE "^HUD: the bag holds " "$scratch/normal.front" || fail "no counters in the normal run"
    grep -vxFf "$scratch/verbose.log" "$scratch/normal.front" >"$scratch/missing" || true
    [[ ! -s $scratch/missing ]] || fail "--verbose lacks: $(cat "$scratch/missing")"
    cp "$scratch/verbose.log" "$log"
    expect_log "Screen: ShopScreen opens (scene ShopScreen, sorting order "
    expect_log "HUD: XP 0."
    expect_log "HUD: MineMiniGameToolDynamite 1."
    ! grep -q "^HUD: XP " "$scratch/normal.log" || fail "the normal run showed the per-frame counters"
    status=0
    "$game" --data "$data" --quiet --verbose >"$log" 2>&1 || status=$?
    ((status != 0)) || fail "--quiet and --verbose were taken together"
    ;;
GameRunner.PlaysAScriptedUpgrade)
    # The axe's first level applies at once; the next waits for its timer, which the script
    # skips; the quit path saves the raised level with no running upgrade left.
    run_game --data "$data"
    expect_log "Scripted upgrade: upgrade applied, Axe level 2"
    expect_log "Scripted upgrade: Axe waits 60 s; skipping its time."
    expect_log "Scripted upgrade: upgrade applied, Axe level 3"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_levelIndex": 2'
    expect_log '"_delayedUpgrades": {}'
    ;;
GameRunner.BuysALevelOnTheUpgradeScreen)
    # The hero walks into the town hall's zone, which opens its screen; the screen's element pays
    # the next level's price from the player's storage and the level, which waits for its timer,
    # is applied once the timer is skipped; walking out of the zone closes the screen.
    run_game --data "$data"
    expect_log "Scripted upgrade screen: the hero walks into the town hall; TownHall level 1 on the upgrade screen."
    expect_log "Scripted upgrade screen: paid 60 WoodenPlank for the upgrade."
    expect_log "Scripted upgrade screen: paid 40 IronOre for the upgrade."
    expect_log "Scripted upgrade screen: TownHall reached level 2."
    expect_log "Scripted upgrade screen: the hero leaves the town hall; the screen closes."
    ;;
GameRunner.TravelsThroughTheIslandsGate)
    # The island's hero walks into the island's gate to Hub: the travel line, then Hub's own
    # start; the next run starts in Hub, where the save now is, and a gate there leads back (the
    # hub makes no hero: a stand-in walks there).
    run_game --data "$data" --travel Hub
    expect_log "Scripted trip: the island's hero walks into the gate to Hub."
    expect_log "<color=green>Start Hub</color>"
    expect_log "Scripted trip: Hub started."
    run_game --data "$data" --travel Level
    expect_log "Scripted trip: a stand-in hero walks into the gate to Level."
    expect_log "Offline time credited to Hub"
    expect_log "<color=green>Start Level</color>"
    expect_log "Scripted trip: Level started."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_currentLocation": "Level"'
    ;;
GameRunner.TheHeroFightsADummyAndAGrenadeThrower)
    # The armed hero breaks the training dummy in its reach, with critical hits among its
    # blows; the grenade thrower's blasts reach the hero.
    run_game --data "$data" --fight
    expect_log "Fight: the hero takes up wooden_sword_new."
    expect_log "Fight: a training dummy stands at (0.0, -8.7), in the hero's reach."
    expect_log "Fight: the hero swings."
    expect_log "a critical hit."
    expect_log "Fight: the training dummy breaks."
    expect_log "Fight: the grenade dummy throws at the hero."
    expect_log "Fight: a grenade explodes at (0.0, -9.9)."
    expect_log "Fight: the blast hits the hero."
    expect_log "Fight: the hero tries to roll out of the blast circle."
    ;;
GameRunner.TheHeroDiesHealsAndSailsTheBoat)
    # The island allows no revive: the hero that died in the trap stands at the spawn point of
    # the restarted level, heals at the fountain by its timer to its full health (the gameplay
    # values' 100 of the health upgrade and 10 of the first player level), then boards, sails and
    # lands.
    run_game --data "$data" --revive
    expect_log "Revive: the hero walks into a poison trap at (6.0, -9.9)."
    expect_log "Revive: the hero dies; no revive is allowed here."
    expect_log "Revive: the level restarts."
    expect_log "Revive: the hero stands at (0.0, -10.0) in the restarted level."
    expect_log "Revive: the fountain's 3.0 s charge heals the hero to 110 health."
    expect_log "Revive: the hero boards the boat at (33.0, -10.0)."
    expect_log "Revive: the hero lands on the beach at (30.0,"
    ;;
GameRunner.ABundleTraderSellsLeavesAndComesBack)
    # The gems pack's trader stands in the built-in look of its preset; with the hero at its button
    # the stand-in store sells the bundle, and the trader stays away for the bundle's hour on the
    # device clock, to the second.
    run_game --data "$data" --trader
    expect_log "Bundle trader 'GemsPack': stands, dressed as PirateLook."
    expect_log "Bundle trader 'GemsPack': the hero walks up; its BundleJade offer button floats over it."
    expect_log "Bundle trader 'GemsPack': the bundle is bought; the trader takes its button and leaves for its cooldown of 3600 s."
    expect_log "Bundle trader 'GemsPack': one second before the cooldown ends it is still away."
    expect_log "Bundle trader 'GemsPack': the cooldown has passed; it stands again."
    ;;
GameRunner.TheVillagersTalkPlaysOncePerSave)
    # The hero walks up to the first island's villager: its three lines show in the story dialog
    # and the talk is recorded; on the next run the hero walks up again and nothing replays.
    run_game --data "$data" --npc-talk
    expect_log "NPC talk: the hero walks up to Level_Villager; Level_Villager_Talk was not held yet."
    expect_log "Story dialog: Settler_02: level_villager_talk_message_0_key"
    expect_log "Story dialog: Player: level_villager_talk_message_1_key"
    expect_log "Story dialog: Settler_02: level_villager_talk_message_2_key"
    expect_log "NPC talk: Level_Villager_Talk completed now. The hero walks back."
    run_game --data "$data" --npc-talk
    expect_log "Level_Villager_Talk was held in an earlier run."
    expect_log "NPC talk: Level_Villager_Talk did not play again."
    ! grep -q "level_villager_talk_message" "$log" || fail "the talk played again"
    ;;
GameRunner.GrowsShellsAndEmploysASettlementWorker)
    # A first visit fills the beach and the hero takes its shell, which keeps the beach empty on
    # the next run until its period has passed; the house gets its saved worker back.
    run_game --data "$data"
    expect_log "Island zones: a Shell lies on the beach at 'Shell_"
    expect_log "Island zones: the hero takes it; the beach stays empty for 600 s."
    expect_log "Settlement: the house 'House_1' employs a WoodCollector, worker 'SettlementWorker_1'."
    run_game --data "$data"
    expect_log "Island zones: the beach is empty; its shells come back in 5"
    expect_log "Settlement: the house 'House_1' employs a WoodCollector, worker 'SettlementWorker_1'."
    ;;
GameRunner.BuysTheBuildingSiteOnce)
    # The hero pays the house's site and the purchase is reported; the next run finds the house
    # bought: the save lists the site's purchase (a bought receiver's storage is not kept).
    run_game --data "$data"
    expect_log "Analytics: build {Id: Level_House_1}"
    expect_log "Building site: the hero delivers 40 Wood; 'Level_House_1' is bought, XP"
    run_game --data "$data"
    expect_log "Building site: 'Level_House_1' is bought already."
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"Level_House_1_Site"'
    ;;
GameRunner.TheTradeShipComesBackWhileTheGameIsClosed)
    # The first visit opens the port's berth, whose ship sails in with an order under the game
    # camera; the hero delivers it and the ship sails for its delivery time (10 minutes at the
    # first delivery level). The port's information screen shows once, after that first ship and
    # once the camera is back. The next run finds the ship
    # still away; a run 15 minutes later finds it back at its berth with the first reward, which
    # waits for the hero.
    berth="Trade port: berth 'Level_TradeShip_1':"
    run_game --data "$data"
    expect_log "Trade port: the port reaches production level 1; berth 'Level_TradeShip_1' opens."
    expect_log "Trade port: the camera is at the berth as its ship sails in."
    expect_log "Trade port: its information screen opens; the hero taps next."
    expect_log "Trade port: the information screen closes; it will not show again."
    expect_log "$berth its ship waits for an order of "
    expect_log "Trade port: the hero delivers the order."
    expect_log "$berth its ship is away with 1 Gold, back in 5"
    run_game --data "$data"
    expect_log "$berth its ship is away with 1 Gold, back in 5"
    expect_log "; the ship is out of sight."
    ! grep -qF "the port reaches production level" "$log" || fail "the berth opened again"
    ! grep -qF "information screen opens" "$log" || fail "the information screen showed again"
    run_game --data "$data" --away 15m
    expect_log "$berth its ship is back with 1 Gold; the reward waits for the hero; the ship shows at (-30.0, 0.0, 20.0)."
    ! grep -qF "Trade port: the hero delivers" "$log" || fail "an order was delivered with the reward on board"
    ;;
GameRunner.TheHeroCollectsAPickupSetDroppedBesideIt)
    # Seven wood fall beside the hero as five pickups (2, 2, 1, 1, 1); the hero's pick-up zone
    # takes them all into the player's storage, on every run.
    run_game --data "$data"
    expect_log "Pickups: the island drops 7 Wood beside the hero in 5 pickups."
    expect_log "Pickups: the hero collects them; the player's Wood goes from "
    expect_log " (+7)."
    expect_log "Pickups: 'PlayerStorage' holds "
    wood=$(sed -n "s/^Pickups: 'PlayerStorage' holds .*\bWood \([0-9]*\).*/\1/p" "$log")
    ((${wood:-0} >= 7)) || fail "the player's storage holds ${wood:-no} wood"
    run_game --data "$data"
    expect_log " (+7)."
    # The save keeps the player's storage.
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_resourceStorages": {'
    expect_log '"PlayerStorage": {'
    ;;
GameRunner.TheHeroSailsToAFishingPlaceAndLandsAgain)
    # The hero boards the boat through the landing's button, the fishing place's school swims up
    # while the boat is there, one fish is caught, and the boat lands the hero on the beach.
    boat="Boat and fishing:"
    run_game --data "$data"
    expect_log "$boat the hero walks onto the landing at (31.0, -10.0); the boarding button shows."
    expect_log "$boat the hero taps it and boards the boat at (33.0, -10.0)."
    expect_log "$boat the boat sails to the fishing place at (45.0, -10.0); its school swims up: 3 Fish1, 10 Fish2, 2 Fish3."
    expect_log "$boat the hero catches a Fish1; 14 fish are left."
    expect_log "$boat the boat sails back, the 14 fish left wait at their place, and the hero lands on the beach at (30.0, -10.0)."
    ;;
GameRunner.AnOrderStallAsksAndTheHeroDelivers)
    # The island's stall asks for its first order; the hero delivers it, the completion is
    # reported with the order and its reward, and the stall cools down for a minute, which the
    # next run still finds.
    stall="Order stall 'Level_NetMenderStall':"
    run_game --data "$data"
    expect_log "$stall asks for 5 Wood (order 1)."
    expect_log "$stall the hero delivers the order."
    expect_log 'Analytics: event_character_mission_complete {character_id: Level_NetMenderStall, order: {"Wood":5}, reward: {"Money":20}, premium: -1}'
    expect_log "$stall order 1 is completed."
    expect_log "$stall the next order comes in 60 s."
    run_game --data "$data"
    # The steps the next run plays before the stall take the rest of the minute on the game clock,
    # which goes on from the save: the stall asks for its second order, never the first again.
    expect_log "$stall asks for 5 Wood, 5 Stone (order 2)."
    ! grep -qF "$stall asks for 5 Wood (order 1)." "$log" || fail "the next run asked for the first order again"
    ;;
GameRunner.TheHeroShearsASheepOfTheFarm)
    # The island's sheep farm spawns its bought sheep (each run buys one, which comes grown);
    # the hero catches one and carries it into the shearing shed, which shears it and puts a
    # sheep out again; the next run finds the sheep bought before.
    run_game --data "$data"
    expect_log "Animals: the sheep farm 'Level_SheepFarm' spawns its 0 bought sheep (0 out)."
    expect_log "Animals: the run buys a sheep; 1 sheep are out."
    expect_log "Animals: the hero catches a sheep and carries it to the shearing shed."
    expect_log "Animals: the shearing shed's output holds 1 Wool."
    expect_log "Animals: a sheep walks out of the shed again at (-15, 22)."
    run_game --data "$data"
    expect_log "Animals: the sheep farm 'Level_SheepFarm' spawns its 1 bought sheep (1 out)."
    expect_log "Animals: the shearing shed's output holds 2 Wool."
    ;;
GameRunner.TheSettlementZonesOpenTheirScreens)
    # The library floats its button, which opens the gem mines' overview; the trade port's
    # upgrade place opens its screen on the way in and closes it on the way out.
    zones="Settlement screens:"
    run_game --data "$data"
    expect_log "$zones the hero walks into the library's zone; its Library button floats over it."
    expect_log "$zones GemsMineUpgradeScreen(Resource=None, Placement=library, Mine=Crystal) opens."
    expect_log "$zones the hero walks out; the library's button goes."
    expect_log "$zones TradePortUpgradeScreen opens."
    expect_log "$zones TradePortUpgradeScreen closes."
    ;;
GameRunner.TheMarketSellsThePlayersResources)
    # The hero walks into the market, which offers the player's whole batches of resources at
    # the settings' rates; selling them all pays what the rows offered and closes the market.
    run_game --data "$data" --market
    expect_log "Market: the hero walks in; the market offers "
    expect_log "; the market closes."
    offered=0
    for money in $(grep "Market: the hero walks in" "$log" | grep -o "for [0-9]*" | grep -o "[0-9]*"); do
        ((offered += money))
    done
    gained=$(grep -o "Market: sold all; Money [0-9]* -> [0-9]* (+[0-9]*)" "$log" |
        grep -o "+[0-9]*" | grep -o "[0-9]*")
    ((offered > 0 && gained == offered)) || fail "the rows offered '$offered', the sale paid '$gained'"
    ;;
GameRunner.TheHeroWearsItsFirstWeaponAndTakesABackpack)
    # Unlocking the attack drops the first weapon; the hero collects it, wears it and breaks a
    # dummy with it, then takes the stand's backpack, whose capacity bonus grows the hero's own
    # bag. The villager wears the look written for this island. The save keeps the item, the
    # worn slot and the new backpack.
    run_game --data "$data" --equipment
    expect_log "Equipment: 'VillagerBody' wears 'Villager_Islander'."
    expect_log "Equipment: unlocking PlayerAttackPower drops 'wooden_sword_new' beside the hero."
    expect_log "Equipment: the hero collects it; the inventory holds "
    expect_log "Equipment: the hero wears 'wooden_sword_new'."
    expect_log "Equipment: the hero breaks a dummy with 'wooden_sword_new'."
    expect_log "Equipment: the backpack screen offers 'sack' with 5 more places; the player takes it."
    expect_log "Equipment: backpack_was_changed from 'pouch' to 'sack'."
    expect_log "Equipment: the hero carries 'pouch'; its bag holds "
    expect_log "Equipment: the hero carries 'sack'; its bag holds "
    before=$(grep -o "Equipment: the hero carries 'pouch'; its bag holds [0-9]*" "$log" | grep -o '[0-9]*$')
    after=$(grep -o "Equipment: the hero carries 'sack'; its bag holds [0-9]*" "$log" | grep -o '[0-9]*$')
    ((after == before + 5)) || fail "the bag went from '$before' to '$after' places"
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_id": "wooden_sword_new"'
    expect_log '"_equipment": {'
    expect_log '"Weapon": {'
    expect_log '"_activePlayerBackpack": "sack"'
    ;;
GameRunner.TheSettlerGivesAQuestAndPaysItsReward)
    # The settler offers the first island's first quest; the hero takes it, gathers its wood and
    # hands it in: the reward is credited at once and the settler's next quest starts by itself,
    # which the next run plays, and the one after it the third.
    quests="Scripted quests:"
    run_game --data "$data"
    expect_log "$quests Level_Settler_01 offers Level_Quest_Wood; the hero accepts."
    expect_log "$quests the settler says level_settler_wood_start_message_0_key."
    expect_log "$quests Level_Quest_Wood waits at the settler with its reward."
    expect_log "$quests reward credited, 40 Money."
    expect_log "$quests Level_Quest_Wood completed; the player's Money goes from "
    expect_log "$quests the settler's next quest Level_Quest_Stone has started."
    run_game --data "$data"
    expect_log "$quests Level_Quest_Stone runs (0 of 15)."
    expect_log "$quests reward credited, 60 Money."
    expect_log "$quests the settler's next quest Level_Quest_Iron has started."
    run_game --data "$data"
    expect_log "$quests Level_Quest_Iron runs (0 of 10)."
    expect_log "$quests Level_Quest_Iron completed; the player's Money goes from "
    ;;
GameRunner.TheFarmPassDaysMissionsFollowTheSession)
    # The farm pass's day is drawn when the session starts; the session's gathering completes
    # its collect missions, which are claimed at once for the pass's points. The next run goes on
    # with the saved day: nothing is drawn or paid again.
    run_game --data "$data" --farm-pass
    expect_log "Farm pass: day 1 of 'farm_pass_1', 5 missions."
    expect_log "Farm pass: mission 'collect_any' (CollectResources, basic) 0/30."
    expect_log "Farm pass: mission 'collect_any' (CollectResources, basic) 30/30 completed."
    expect_log "Farm pass: mission 'collect_any' claimed; the season holds 20 points."
    expect_log "Farm pass: after the session, mission 'collect_any' (CollectResources, basic) 30/30, claimed."
    run_game --data "$data" --farm-pass
    expect_log "Farm pass: day 1 of 'farm_pass_1', 5 missions."
    expect_log "Farm pass: mission 'collect_any' (CollectResources, basic) 30/30, claimed."
    if grep -qF "claimed; the season holds" "$log"; then fail "a saved claim was paid again"; fi
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    expect_log '"_activeFarmPassMissions": ['
    expect_log '"_rewardWasTaken": true'
    ;;
GameRunner.TheFarmPassScreenShowsTheSeasonsTrack)
    # After a session of farm pass missions the farm pass screen opens over the built-in pass's
    # season: the points its last claim left, still within the first stage, so every reward is locked
    # and nothing can be claimed. The screen claims nothing and closes through its back button; a
    # later run shows the same season.
    run_game --data "$data" --farm-pass --pass-screen
    expect_log "Farm pass: mission 'collect_any' claimed; the season holds 20 points."
    points=$(grep -oE "the season holds [0-9]+ points" "$log" | tail -1 | grep -oE "[0-9]+")
    expect_log "Pass screen: 'farm_pass_1' opens at stage 1 of 5 with $points points ($points of 100 in the stage), on the "
    expect_log "Pass screen: stage 1: free 50 Wood (Locked), premium 200 Money (Locked)."
    expect_log "Pass screen: stage 5: free 120 Wood (Locked), premium 800 Money (Locked)."
    expect_log "Pass screen: bonus chest 'island_chest' 0 of 100 points."
    expect_log "Pass screen: claimable now: nothing."
    expect_log "Pass screen: the back button closes the screen."
    run_game --data "$data" --pass-screen
    expect_log "Pass screen: 'farm_pass_1' opens at stage 1 of 5 with $points points ($points of 100 in the stage)"
    expect_log "Pass screen: the back button closes the screen."
    ;;
GameRunner.TheSeasonPassScreenShowsTheSeasonsTiers)
    # The built-in season pass's season starts with the first run that shows it, through the
    # island session: on its first day the first tier's free reward can be claimed and the next
    # tier costs the first day's price. Nothing is claimed or bought. The next run shows the same
    # season, kept in the save with its start.
    run_game --data "$data" --pass-screen --start-time 2027-01-01T00:00:00Z
    expect_log "Season pass: 'season_pass_1' (season 1) opens on day 1 of 7."
    expect_log "Season pass: tier 1: free 60 Wood (Active), premium 300 Money (Locked), super premium 5 Gold (Locked)."
    expect_log "Season pass: tier 7: free 800 Money (Locked), premium 10 Gold (Locked), super premium 25 Gold (Locked)."
    expect_log "Season pass: claimable now: 60 Wood of tier 1."
    expect_log "Season pass: the unlock dialog asks 10 for tier 2; the player closes it unpaid."
    expect_log "Season pass: the back button closes the screen; the session hears of it once."
    season_start() {
        "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
        grep -A2 '"season_pass_1": {' "$log" | grep -oE '"[$]date": "[^"]+"' | head -1
    }
    started=$(season_start)
    [[ -n $started ]] || fail "the save holds no season pass season"
    run_game --data "$data" --pass-screen
    expect_log "Season pass: 'season_pass_1' (season 1) opens on day 1 of 7."
    expect_log "Season pass: the back button closes the screen; the session hears of it once."
    [[ $(season_start) == "$started" ]] || fail "the season started again"
    ;;
GameRunner.TheHeroRidesAPetAndTakesAToolBoost)
    # The hero walks up to a dragon's spawn point, takes the pet and rides it at the pet's speed
    # until the short test offer ends; the dragon then sleeps at its point for the cooldown. A
    # tool offer beside the hero, taken on its screen, turns the axe gold for the boost's time.
    run_game --data "$data" --pets
    expect_log "Pets: the hero walks up to Dragon/1; the pet screen opens and the player takes it."
    expect_log "Pets: the hero rides Dragon/1 at 11 m/s (on foot "
    expect_log "Pets: the offer ends; the hero walks at "
    expect_log " m/s and Dragon/1 sleeps at its point for 300 s."
    expect_log "Pets: the hero walks away; the pet screens close."
    expect_log "Pets: the tool offer screen offers a golden Axe for 1 minutes; the player takes it."
    expect_log "Pets: the axe turns Gold for 60 s."
    expect_log "Pets: the pet stall lists Pig, Unicorn, Dragon, XmasSleigh (Locked)."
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
    # The bootstrap of "Main" composes the host; its actions run layer by layer, the remote
    # configuration right after the framework's configure action and before the later services
    # in their rows' order (the content service after the app review), the framework's fallbacks
    # in reverse, its post-run action last in its layer, and the game manager's launch last.
    run_game --data "$data"
    grep -o '== Execute action [A-Za-z.]*' "$log" | sed 's/== Execute action //' >"$scratch/order"
    printf '%s\n' Game.SettingsModule.Configure Halden.Storage.StorageServiceModule.Run \
        Loomwork.LoomworkModule.Configure Loomwork.RemoteConfigExtensions.ApplyRemoteConfig \
        Loomwork.DateTimeServiceModule.Configure \
        Loomwork.Localization.LocalizationServiceModule.Configure \
        Loomwork.HapticServiceModule.Configure Loomwork.AppReviewServiceModule.Configure \
        Loomwork.Addressable.AddressableServiceModule.Configure \
        Loomwork.AppReviewServiceModule.Configure \
        Loomwork.Localization.LocalizationServiceModule.Configure \
        Loomwork.HapticServiceModule.Configure Loomwork.AdsServiceModule.ConfigureFallback \
        Loomwork.AudioServiceModule.ConfigureFallback \
        Loomwork.AlertsServiceModule.ConfigureFallback \
        Loomwork.UserInputServiceModule.Configure Loomwork.LoomworkModule.PreRun \
        Game.Bootstrap.ShowSupportButton Loomwork.TargetFrameRateExtensions.SetTargetFrameRate \
        Loomwork.DateTimeServiceModule.Run \
        Loomwork.Localization.LocalizationServiceModule.Run \
        Loomwork.LocalNotifications.LocalNotificationsModule.RunAsync \
        Loomwork.HapticServiceModule.Run Loomwork.AppReviewServiceModule.Run \
        Loomwork.Addressable.AddressableServiceModule.RunAsync \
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
GameRunner.TwoRunsWithOneSeedWriteTheSameSave)
    # A fixed start time and seed make a run repeat itself: the second new save is the first one
    # byte for byte; another seed draws other values (the save's instance id among them).
    start=(--data "$data" --start-time 2027-01-01T00:00:00Z)
    run_game "${start[@]}" --seed 7
    mv "$data" "$scratch/first"
    run_game "${start[@]}" --seed 7
    cmp "$scratch/first/gamesave.json" "$data/gamesave.json" || fail "the saves differ"
    rm -rf "$data"
    run_game "${start[@]}" --seed 8
    ! cmp -s "$scratch/first/gamesave.json" "$data/gamesave.json" || fail "the seed changed nothing"
    status=0
    "$game" --data "$data" --start-time 2027-01-01T00:00:00 >"$log" 2>&1 || status=$?
    ((status != 0)) || fail "a start time without its zone was taken"
    ;;
GameRunner.TheScriptedPlayerPlaysTheFirstIsland)
    # The script's player steers the hero with the stick from a new save: the north grove's wood,
    # its sale at the island's trade point, the quarry's stone and the building materials complete
    # the island's first four missions;
    # the storehouse's, the bridge's and the plankmill's sites are bought, each the next mission
    # of the list, whose rewards raise the island to level 3 (each site's own experience goes to
    # its mission); the plankmill saws and its plank is taken home while the land cell's mission
    # waits; the island's market zone opens the market, whose close button closes it. Two runs
    # with one seed write the same save.
    play=(--seed 3 --script "$(dirname "$0")/testdata/first_island.json")
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z "${play[@]}"
    # The trees need the axe and the rocks the pickaxe: their first upgrade levels give both.
    expect_log "Script: the hero works with Axe power 1 and Pickaxe power 1."
    expect_log "Script: the mission 'Level_Harvest_Wood' (Level_001_Level_Harvest_Wood) runs."
    expect_log "Script: the mission 'Level_Sell_Wood' is completed (Level_002_Level_Sell_Wood), XP"
    expect_log "Script summary: missions completed: $story_missions."
    for product in Level_PlayerStorage_1 Level_Bridge_1 Level_Plankmill_1; do
        expect_log "Analytics: build {Id: $product}"
    done
    expect_log "Script: the mission 'Level_Build_Plankmill' is completed (Level_007_Level_Build_Plankmill), XP"
    expect_log "Script: the mission 'Level_Unlock_Cell_1' (Level_008_Level_Unlock_Cell_1) starts."
    expect_log "Script: goal 23 (hold: take the planks) reached"
    expect_log "Script: goal 24 (walk: home) reached"
    expect_market_closed_by_its_button
    grep -qE "^Script summary: .*WoodenPlank 1; level 3\.$" "$log" || fail "no plank or level 3"
    expect_log "Script summary: XP 140, time played"
    cp -r "$data" "$scratch/played"
    rm -rf "$data"
    run_game --data "$data" --start-time 2027-01-01T00:00:00Z "${play[@]}"
    cmp "$scratch/played/gamesave.json" "$data/gamesave.json" || fail "the saves differ"
    cp "$log" "$scratch/last.log"
    # The bridge's purchase is in the save, so its site is gone in the runs that follow.
    "$save_dump" "$data/gamesave.json" >"$log" || fail "save-dump failed"
    grep -qzE '"_purchasedProducts": \[[^]]*"Level_Bridge_1_Site"' "$log" || fail "the bridge is not bought"
    # The trade point's sale of 10 wood (one exchange at the built-in rate) is the sell mission's.
    grep -qzE '"_missions": \{.*"Level_Sell_Wood": \{[^}]*"c": true,[^}]*"s1": 10' "$log" \
        || fail "the sell mission is not completed in the save"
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
        expect_log "Script: goal 1 (walk: to the north grove) skipped, 'Level_Harvest_Wood' is completed."
        expect_log "Script: goal 13 (complete) skipped, 'Level_Collect_Building_Materials' is completed."
        expect_log "Script: goal 20 (buy: carry wood to the plankmill site) skipped, 'Level_Build_Plankmill' is completed."
        expect_log "Script: the mission 'Level_Unlock_Cell_1' (Level_008_Level_Unlock_Cell_1) runs."
        expect_log "Script summary: missions completed: none."
        ! grep -q "Analytics: build" "$log" || fail "a site was bought again $away s later"
        expect_log "Script: goal 24 (walk: home) reached"
        expect_market_closed_by_its_button
        expect_log "Script summary: XP 140, time played"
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
    # A run of the script ends without the quit path at a frame drawn from a seed (KILL_SEED
    # replays another); the game saved only as the player looked away. The next run starts from
    # what is on disk and finishes the script: what was completed before the last save is not
    # played again, what came after it is played again, and every reward is granted once (seven
    # missions' 140 XP; the sites' own experience goes to their missions).
    play=(--seed 3 --script "$(dirname "$0")/testdata/first_island.json")
    start=(--start-time 2027-01-01T00:00:00Z)
    run_game --data "$scratch/whole" "${start[@]}" "${play[@]}"
    frames=$(sed -n 's/^Script summary: XP .* (\([0-9]*\) frames)\.$/\1/p' "$log")
    [[ -n $frames ]] || fail "no frame count in the summary"
    for kill_seed in ${KILL_SEED:-5 2}; do
        RANDOM=$kill_seed
        frame=$(((RANDOM << 15 | RANDOM) % frames))
        echo "The run is killed at frame $frame of $frames (KILL_SEED=$kill_seed)."
        rm -rf "$data"
        status=0
        "$game" --data "$data" "${start[@]}" "${play[@]}" --kill-at-frame "$frame" >"$log" 2>&1 \
            || status=$?
        ((status == 137)) || fail "exit code $status for a killed run, not 137"
        expect_log "Script: stopped at frame $frame without quitting."
        ! grep -q "Script summary" "$log" || fail "the killed run went on to its summary"
        # What the killed run completed and bought before its last save.
        last_save=$(grep -n "^Script: goal [0-9]* (away: .*) reached" "$log" | tail -1 | cut -d: -f1 \
            || true)
        saved=()
        while IFS=: read -r line mission; do
            [[ -n $last_save ]] && ((line < last_save)) && saved+=("$mission")
        done < <(grep -n "^Script: the mission '[^']*' is completed" "$log" \
            | sed "s/^\([0-9]*\):Script: the mission '\([^']*\)'.*/\1:\2/")
        bought=()
        for product in Level_PlayerStorage_1 Level_Bridge_1 Level_Plankmill_1; do
            build_line=$(grep -n "Analytics: build {Id: $product}" "$log" | cut -d: -f1 || true)
            [[ -n $build_line && -n $last_save ]] && ((build_line < last_save)) && bought+=("$product")
        done
        echo "Saved before the kill: ${saved[*]:-no mission}; bought: ${bought[*]:-nothing}."
        run_game --data "$data" "${play[@]}"
        IFS=, read -ra missions <<<"${story_missions// /}"
        for mission in "${missions[@]}"; do
            if [[ " ${saved[*]} " == *" $mission "* ]]; then
                expect_log "skipped, '$mission' is completed."
                ! grep -q "^Script: the mission '$mission' is completed" "$log" \
                    || fail "'$mission' was completed again"
            else
                expect_log "Script: the mission '$mission' is completed"
            fi
        done
        for product in Level_PlayerStorage_1 Level_Bridge_1 Level_Plankmill_1; do
            builds=$(grep -c "Analytics: build {Id: $product}" "$log" || true)
            expected=1
            [[ " ${bought[*]} " == *" $product "* ]] && expected=0
            ((builds == expected)) || fail "'$product' was bought $builds times after the kill"
        done
        expect_log "Script: goal 24 (walk: home) reached"
        expect_log "Script summary: XP 140, time played"
    done
    ;;
GameRunner.TheHeroWalksASquareAndStartsThereNextRun)
    # The scripted stick raises the hero from its arrival pose and walks it around a square,
    # where it is and how it walks printed each second; its place is kept, and the next run's
    # hero starts there.
    run_game --data "$data" --script "$(dirname "$0")/testdata/hero_square.json"
    reports=$(grep -cE "^Script: at [0-9]+\.0 s the hero is at \(-?[0-9.]+, -?[0-9.]+\), " "$log" || true)
    ((reports >= 5)) || fail "only $reports reports of the hero's place"
    # The first push of the stick starts the rise: the hero stays where it lay for its 3 s.
    expect_log "Script: at 1.0 s the hero is at (0.0, -10.0), Default."
    expect_log "Script: at 2.0 s the hero is at (0.0, -10.0), Default."
    grep -qE "^Script: at 5\.0 s the hero is at \((3|4)\.[0-9], -[0-9.]+\), Default\.$" "$log" \
        || fail "the hero did not walk the square's first side"
    expect_log "Script: goal 2 (walk: around the square) reached"
    kept=$(sed -n 's/^Script: the hero.s place (\(.*\)) is kept for the next run\.$/\1/p' "$log")
    [[ -n $kept ]] || fail "the hero's place was not kept"
    x=${kept%%, *} z=${kept##*, }
    awk -v x="$x" -v z="$z" 'BEGIN { exit !((x - 4) ^ 2 + (z + 8) ^ 2 < 0.25) }' \
        || fail "the square ended at ($kept), not at (4, -8)"
    printf '{"name": "stand", "goals": [{"goal": "wait", "seconds": 0.1}]}' >"$scratch/stand.json"
    run_game --data "$data" --script "$scratch/stand.json"
    stands=$(grep -F "The hero stands at (" "$log" | head -1)
    [[ $stands == "The hero stands at ($x, "*", $z)." ]] \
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
GameRunner.HelpListsTheOptions)
    "$game" --help >"$log" 2>&1 || fail "--help failed"
    for option in --assets --data --player-name --time-server --away --fail-startup --start-time \
        --seed --script --trader --pass-screen --npc-talk; do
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
*)
    echo "unknown test $test_name" >&2
    exit 2
    ;;
esac

// Saving the player save. Targets: writing the document of a late-game player (thousands of
// storage entries and emitter records) costs at most 2x building the same document by hand with
// libbson; a save request refused by the one-second throttle serializes nothing.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <bson/bson.h>

#include "bench/bench_rounds.h"
#include "bench/paired_comparison.h"
#include "platform/runtime/bson_codec.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/process_resets.h"
#include "save/game_save_data.h"

namespace {

using Game::GameSaveData;
using Game::ResourceType;

// What a late-game player holds: every resource type once in the player storage, three types
// in each of 1500 world storages, 2000 emitter revive times, 1000 emitter healths, 500 covers.
struct LateGame {
    // One resource storage as both writers need it: FillSave replays it into a container of the
    // save, and AppendStorage turns it into a BSON document. The same data feeds both, so a
    // difference in the bytes comes from the writers and not from the input.
    struct Storage {
        std::string id;
        // A vector rather than a map, because the order counts: the amounts are added to the save
        // and written under "r" and "ur" in this order, and the two documents are compared byte
        // for byte.
        std::vector<std::pair<ResourceType, int>> amounts;
        // Passed to SetResourcesLimit in the save and written as "rl" in the hand-built document.
        int limit;
    };

    // The player's own storage comes first, then the world storages in the order of their number;
    // both writers walk the list from the front.
    std::vector<Storage> storages;
    // Kept as plain milliseconds since bson_append_date_time takes them as they are; FillSave
    // converts them for the save.
    std::vector<std::pair<std::string, std::int64_t>> reviveTimes;  // Unix milliseconds
    // Floats here, while the hand-built document holds doubles, so the values are chosen to
    // survive the widening exactly.
    std::vector<std::pair<std::string, float>> healths;
    // Written as a BSON array, so the position of a cover in this list becomes its key: the first
    // is "0", the last "499".
    std::vector<std::string> covers;

    // Builds the same player on every run, with no random values, so that timings and document
    // sizes can be compared between runs. Ids are unique within each list, as they become the keys
    // of a BSON document or the elements of the cover list.
    LateGame() {
        // AppendStorage recognises the player storage by this exact id, so the two strings must
        // change together.
        Storage player{"PlayerStorage", {}, 50000};
        for (const auto& member : Runtime::EnumMembers<ResourceType>()) {
            // The types left out are None, obsolete members, currencies and Lava. Money and
            // tickets still reach the document, but through SetMoney and SetTickets in FillSave
            // and the "_currencies" array in HandBuilt, not through a storage.
            if (member.value != ResourceType::None && !member.IsObsolete()
                && !Game::ResourceStorageContainer::IsCurrency(member.value)
                && member.value != ResourceType::Lava) {
                // The same amount for each type, so the player's "rt" is 7 times the number of
                // types that take up place.
                player.amounts.emplace_back(member.value, 7);
            }
        }
        storages.push_back(std::move(player));
        // The islands repeat every 60 storages, but the trailing number keeps each id unique: i =
        // 61 gives "DistantIsland_1_building_61", on the same island as
        // "DistantIsland_1_building_1".
        for (int i = 0; i < 1500; ++i) {
            // The three amounts add up to i + 6, from 6 for the first storage to 1505 for the
            // last, well under the limit of 100000, so no storage comes near being full.
            storages.push_back(
                {"DistantIsland_" + std::to_string(i % 60) + "_building_" + std::to_string(i),
                 {{ResourceType::Wood, i + 1},
                  {ResourceType::Stone, 2},
                  {ResourceType::IronOre, 3}},
                 100000});
        }
        // The times are one second apart: emitter 0 has 1767225600000 and emitter 1999 has
        // 1767227599000. The sum is taken in 64 bits, as the base does not fit in a 32-bit int.
        for (int i = 0; i < 2000; ++i) {
            reviveTimes.emplace_back("Level_emitter_" + std::to_string(i),
                                     1767225600000 + std::int64_t{i} * 1000);
        }
        // These ids are the first 1000 of the revive times as well. The two lists go into separate
        // maps of the save, so the shared ids do not collide.
        for (int i = 0; i < 1000; ++i) {
            // The healths cycle through 0, 0.25, 0.5 and 0.75; i = 6 gives 0.5. Each is exact in
            // float and in double, so widening it for BSON adds no rounding that could make the
            // two documents differ.
            healths.emplace_back("Level_emitter_" + std::to_string(i),
                                 0.25f * static_cast<float>(i % 4));
        }
        for (int i = 0; i < 500; ++i) {
            covers.push_back("cover_" + std::to_string(i));
        }
    }

    // Loads this player into a save through the save's own methods, walking each list in the order
    // HandBuilt walks it. Whatever is set here must have its counterpart in HandBuilt, or
    // LateGameSave stops the program. The saves of both benchmarks are filled here.
    void FillSave(GameSaveData& save) const {
        for (const Storage& storage : storages) {
            // Taken by reference, so that the limit and the amounts land in the container the save
            // holds and not in a copy.
            Game::ResourceStorageContainer& container = save.GetStorage(storage.id);
            // The limit is in place before the first amount, so each AddResource call works with
            // the storage's final limit.
            container.SetResourcesLimit(storage.limit);
            for (auto [type, amount] : storage.amounts) {
                container.AddResource(type, amount, "bench", true);
            }
        }
        for (const auto& [id, milliseconds] : reviveTimes) {
            save.SetEmitterReviveTime(id, Runtime::FromUnixTimeMilliseconds(milliseconds));
        }
        for (const auto& [id, health] : healths) {
            save.SetEmitterHealth(id, health);
        }
        for (const std::string& cover : covers) {
            save.HideResourceEmitterCover(cover);
        }
        // These two amounts appear again as literals in HandBuilt, as elements "0" and "1" of
        // "_currencies"; change both places together.
        save.SetMoney(125000, "bench");
        save.SetTickets(40, "bench");
        // Shows up in the document as "_isMultyConverterEnabled", which HandBuilt writes as true.
        save.SetIsMultiConverterEnabled(true);
        // Called last, when all the data is in, so that the save being serialized has been through
        // its pre-save step with its final contents.
        save.OnBeforeSave();
    }
};

// The one player shared by the save, the hand-built document and the counting provider. It is
// built on the first call and lives until the program ends, so callers may keep the reference.
const LateGame& Player() {
    static const LateGame player;
    return player;
}

// Short form for int32 fields. The length of -1 makes libbson measure the key itself, so the key
// must end in a null character; keys without one need their length passed, as the resource names
// in AppendStorage do.
void AppendInt32(bson_t* document, const char* key, std::int32_t value) {
    bson_append_int32(document, key, -1, value);
}

void AppendBool(bson_t* document, const char* key, bool value) {
    bson_append_bool(document, key, -1, value);
}

// Writes one storage under its id: "r" maps resource names to amounts, "ur" lists the resource
// numbers, then come the total, the limit and the player flag. The first world storage gets 1, 2
// and 3 under "r", three numbers in "ur", "rt" 6, "rl" 100000 and "ps" false.
void AppendStorage(bson_t* storages, const LateGame::Storage& storage) {
    bool isPlayer = storage.id == "PlayerStorage";
    // Neither needs initialising, as the begin calls set them up. One child serves both "r" and
    // "ur" because the first is closed before the second is opened.
    bson_t container;
    bson_t child;
    // Room for any 32-bit index: at most ten digits and the closing null.
    char index[16];
    const char* key = nullptr;
    // Until the matching end call the parent must not be appended to, since the nested document is
    // being written into the parent's buffer. The same holds for each begin and end pair below.
    bson_append_document_begin(storages, storage.id.c_str(), -1, &container);
    bson_append_document_begin(&container, "r", -1, &child);
    for (auto [type, amount] : storage.amounts) {
        // The lookup must succeed, as its result is used unchecked; it does for types that are
        // members of the enum, which is where the player's types come from.
        std::string_view name = Runtime::FindEnumMember(type)->name;
        // The name is a string_view, which need not end in a null character, so its length is
        // passed instead of -1.
        bson_append_int32(&child, name.data(), static_cast<int>(name.size()), amount);
    }
    bson_append_document_end(&container, &child);
    // A BSON array is a document whose keys are the decimal positions "0", "1", "2" and so on, so
    // the loop makes these keys itself.
    bson_append_array_begin(&container, "ur", -1, &child);
    std::uint32_t i = 0;
    int total = 0;
    for (auto [type, amount] : storage.amounts) {
        // For small numbers libbson may point key at a constant string of its own and leave the
        // buffer alone, so the code reads key and not index.
        bson_uint32_to_string(i++, &key, index, sizeof index);
        AppendInt32(&child, key, static_cast<std::int32_t>(type));
        // In the player storage, types that take up no place are left out of the total, though
        // they are still listed in "r" and "ur". In a world storage every amount counts, and the
        // resource check is skipped.
        if (!isPlayer || !Game::ResourceStorageContainer::IsZeroPlaceResource(type)) {
            total += amount;
        }
    }
    bson_append_array_end(&container, &child);
    AppendInt32(&container, "rt", total);
    AppendInt32(&container, "rl", storage.limit);
    AppendBool(&container, "ps", isPlayer);
    // Closing the container writes its final length into the parent; only then may the next
    // storage be appended.
    bson_append_document_end(storages, &container);
}

// The keys of a save's areas that a late-game player leaves as a new save has them, in the
// document's order. A record is a document of its own fields; Fields splices them in place.
enum class K {
    // True when the entry's number is not zero.
    Bool,
    Int32,
    // Written from the entry's integer number, so a table can hold whole values only; the entries
    // that use it leave the number at 0, which becomes 0.0.
    Double,
    // Takes its value from kMinDate; the entry needs nothing but a key.
    MinDate,
    Text,
    Null,
    // Kept apart from EmptyArray because BSON marks the two with different type bytes, though
    // their empty bodies are the same five bytes. Swapping them would break the byte comparison.
    EmptyDocument,
    EmptyArray,
    Record,
    // Needs no key, since it opens no document of its own: the fields land beside the entries
    // around it.
    Fields
};

// One row of the tables that describe the untouched areas. The kind decides which of the other
// members are read. Rows are filled by position, so a Record or Fields row has to spell out the
// unused number and text, as in {K::Record, "_afkPatrol", 0, "", kAfkPatrolRecord}.
struct Entry {
    K kind;
    const char* key = nullptr;
    // Read for Bool, Int32 and Double.
    std::int32_t number = 0;
    // Read for Text, up to the closing null. The default is an empty string and not a null
    // pointer, so a row may omit it.
    const char* text = "";
    // Read for Record and Fields. It is a view and owns nothing; the arrays it refers to are
    // constants at namespace scope, so they outlive every use, and each must be declared above the
    // table that names it.
    std::span<const Entry> fields = {};
};

constexpr std::int64_t kMinDate = -62135596800000;  // the least date-time, in Unix milliseconds

// What every island step record counts.
constexpr Entry kIslandStepCounts[] = {
    {K::EmptyDocument, "incommingCurrency"}, {K::EmptyDocument, "outcommingCurrency"},
    {K::EmptyArray, "iapProductIds"},        {K::Int32, "rewardedVideoCount", 0},
    {K::Int32, "interstitialCount", 0},      {K::Int32, "completedCaveCount", 0},
    {K::Int32, "enemyKillCountCount", 0},    {K::Int32, "petCount", 0},
    {K::Int32, "backPackCount", 0},          {K::Int32, "sessionCount", 0},
    {K::Text, "currentLocation", 0, ""},
};

// The shared counts come first and the three keys of its own after them, all on one level: 11 + 3
// = 14 keys. Moving the Fields row would change the key order and so the bytes.
constexpr Entry kIslandStepRecord[] = {
    {K::Fields, nullptr, 0, "", kIslandStepCounts},
    {K::Text, "currentMissionLevel", 0, ""},
    {K::Text, "currentMission", 0, ""},
    {K::Int32, "step", 0},
};

// Used for two records, "_islandInfoData" and "_islandQuestStepData", so a key added here appears
// in both.
constexpr Entry kIslandQuestStepRecord[] = {
    {K::Fields, nullptr, 0, "", kIslandStepCounts},
    {K::Text, "currentQuestSequence", 0, ""},
    {K::Text, "currentQuest", 0, ""},
};

// The island step records, after the framework's keys.
constexpr Entry kIslandSteps[] = {
    {K::Record, "_islandStepData", 0, "", kIslandStepRecord},
    {K::Record, "_islandInfoData", 0, "", kIslandQuestStepRecord},
    {K::Record, "_islandQuestStepData", 0, "", kIslandQuestStepRecord},
};

// _afkPatrol
constexpr Entry kAfkPatrolRecord[] = {
    {K::EmptyDocument, "_afkPatrolResourceRewards"},
    {K::EmptyArray, "_afkPatrolEquipmentRewards"},
    {K::EmptyDocument, "_afkPatrolCurrentResourceRates"},
    {K::EmptyDocument, "_afkPatrolGroupRewardRates"},
    {K::MinDate, "_startPatrolTime"},
    {K::MinDate, "_startPatrolLocalTime"},
    {K::MinDate, "_patrolLastStepTime"},
    {K::Int32, "_afkPatrolStepsCount", 0},
    {K::Bool, "_isAfkPatrolStarted", 0},
    {K::Int32, "_afkPatrolRaidsCounter", 0},
    {K::MinDate, "_afkPatrolSkippetsSpentTime"},
    {K::MinDate, "_afkPatrolSkippetsSpentLocalTime"},
    {K::Int32, "_afkPatrolSkippetsCount", 0},
    {K::Int32, "_afkPatrolAdCount", 0},
    {K::Int32, "_patrolQuickEarningCounter", 0},
    {K::Bool, "_isAfkPatrolScreenWasShowed", 0},
};

// _sphereRebornContainer, _sphereDropContainer
constexpr Entry kCountersRecord[] = {
    {K::EmptyDocument, "_counters"},
};

// The gem mines' three level tracks and the two resource offer levels.
constexpr Entry kLevelsRecord[] = {
    {K::EmptyDocument, "_levels"},
};

// _resourceExchangerData
constexpr Entry kResourceExchangerDataRecord[] = {
    {K::Bool, "_isResourceExchangerOpened", 0},
};

// _monumentsData
constexpr Entry kMonumentsDataRecord[] = {
    {K::EmptyDocument, "_monumentLevels"},
    {K::EmptyDocument, "_monumentsLastUpgradeTime"},
    {K::EmptyDocument, "_monumentsUpgradeStartAvailableTime"},
};

// _fossilUtilizationData
constexpr Entry kFossilUtilizationDataRecord[] = {
    {K::Int32, "_distance", 0},       {K::Int32, "_nextRewardIndex", 0},
    {K::Int32, "_rewardDistance", 0}, {K::Int32, "_targetRewardDistance", 0},
    {K::Int32, "_lastRewardTime", 0},
};

// The five zone refresh records.
constexpr Entry kZoneUpdateRecord[] = {
    {K::MinDate, "_lastUpdateTime"},
    {K::EmptyDocument, "_zones"},
    {K::EmptyDocument, "_clearedZones"},
    {K::EmptyArray, "_usedAsFirst"},
};

// _islandCaveGateContainer, _shipGateContainer
constexpr Entry kTimerRecord[] = {
    {K::MinDate, "t"},
    {K::Double, "i"},
};

// _portProduction
constexpr Entry kPortProductionRecord[] = {
    {K::Int32, "_levelIndex", 0},
};

// The offers' time containers of backpacks, pets, boosts and animal forms.
constexpr Entry kOfferTimeRecord[] = {
    {K::EmptyDocument, "_activeMap"},
};

// _saveContainer
constexpr Entry kSaveContainerRecord[] = {
    {K::EmptyDocument, "_saveContainers"},
};

// _facadeStoreSaveData, FacadeStore
constexpr Entry kFacadeStoreRecord[] = {
    {K::EmptyDocument, "_storeToStoreContainer"},
};

// _lastTimeData
constexpr Entry kLastTimeDataRecord[] = {
    {K::EmptyDocument, "_lastTime"},
};

// NoAdsOffer
constexpr Entry kNoAdsOfferRecord[] = {
    {K::EmptyArray, "_saleMissionsByLevel"},
    {K::EmptyArray, "_saleMissionsByImpressionNumber"},
    {K::Int32, "SaleMissionsByImpressions", 0},
    {K::Bool, "ShowAfterPrediction", 0},
};

// _mineSharedContainer
constexpr Entry kMineSharedContainerRecord[] = {
    {K::Bool, "_isBackgroundToolMiningStarted", 0},
    {K::MinDate, "_startBackgroundToolMiningTime"},
    {K::Int32, "_minedToolsCount", 0},
    {K::Bool, "_isBackgroundEventToolMiningStarted", 0},
    {K::MinDate, "_startBackgroundEventToolMiningTime"},
    {K::Int32, "_minedEventToolsCount", 0},
};

// Every area after the storages and emitters.
constexpr Entry kLaterAreas[] = {
    {K::EmptyArray, "_purchasedProducts"},
    {K::EmptyArray, "_permanentlyPurchasedProducts"},
    {K::EmptyArray, "_productSpecialTransactions"},
    {K::EmptyDocument, "_purchasedEndlessProducts"},
    {K::EmptyArray, "_purchasedProductBlueprints"},
    {K::EmptyArray, "_usedProductBlueprints"},
    {K::Bool, "_prepurchasedTrees", 0},
    {K::EmptyDocument, "_purchasedMultyStageProducts"},
    {K::EmptyDocument, "_purchasedMultyStageProductsOrderDone"},
    {K::Int32, "_upgradeScreenMoneyRewardUseCount", 0},
    {K::MinDate, "_lastUpgradeScreenMoneyTime"},
    {K::EmptyDocument, "_delayedUpgrades"},
    {K::Int32, "_additionalUpgradeSlotCount", 0},
    {K::EmptyArray, "_openedMysteryIslands"},
    {K::EmptyDocument, "_successfulIAPs"},
    {K::EmptyDocument, "_dedicatedUpgradeLevelContainers"},
    {K::EmptyDocument, "_missions"},
    {K::Int32, "CompletedMissionsCount", 0},
    {K::EmptyDocument, "_missionPurchaseInfoMap"},
    {K::EmptyArray, "_usedFossils"},
    {K::Int32, "_collectedHoleCount", 0},
    {K::EmptyDocument, "_killedEnemies"},
    {K::Int32, "_killedBossCount", 0},
    {K::Text, "_previousUpgradeHomeTutorial", 0, ""},
    {K::Int32, "_upgradeHomeTutorialCount", 0},
    {K::Text, "_currentTutorial", 0, ""},
    {K::Text, "_currentTutorialTrackId", 0, ""},
    {K::EmptyArray, "_missionActions"},
    {K::Bool, "_needToShowVipScreen", 0},
    {K::Record, "_afkPatrol", 0, "", kAfkPatrolRecord},
    {K::Bool, "IsResourceTipTutorialWasShown", 0},
    {K::Int32, "TutorialCollectDiamondCounter", 0},
    {K::Text, "_lastCollectDiamondTutorial", 0, ""},
    {K::Text, "_collectDiamondTutorial", 0, ""},
    {K::Int32, "TutorialStartTripCount", 0},
    {K::Int32, "_tutorialCompleteTripCounter", 0},
    {K::Text, "_lastTutorialMakeTripID", 0, ""},
    {K::Text, "_tutorialMakeTripID", 0, ""},
    {K::Int32, "TutorialCompleteCavesCounter", 0},
    {K::Text, "_lastCompleteCavesTutorial", 0, ""},
    {K::Text, "_completeCavesTutorial", 0, ""},
    {K::Int32, "_completedCaveCount", 0},
    {K::Int32, "_previousCompletedCaveCount", 0},
    {K::Int32, "TutorialCompleteArenasCounter", 0},
    {K::Text, "_lastCompleteArenaTutorial", 0, ""},
    {K::Text, "_completeArenaTutorial", 0, ""},
    {K::Int32, "_completedArenaCount", 0},
    {K::Int32, "_previousCompletedArenaCount", 0},
    {K::Bool, "_skipTimeTutorialStarted", 0},
    {K::Bool, "_skipTimeTutorialCompleted", 0},
    {K::Bool, "_skipTimeScreenShown", 0},
    {K::Bool, "IsUpgradeTipTutorialWasShown", 0},
    {K::Null, "_lockXPProduct"},
    {K::Int32, "_xp", 0},
    {K::Int32, "_lockedXP", 0},
    {K::Int32, "_tutorialXp", 0},
    {K::Int32, "_playerXp", 0},
    {K::Record, "_sphereRebornContainer", 0, "", kCountersRecord},
    {K::Record, "_sphereDropContainer", 0, "", kCountersRecord},
    {K::Bool, "_introWasPassed", 0},
    {K::Bool, "_startReverieWasShown", 0},
    {K::Bool, "_startCutsceneWasShown", 0},
    {K::Bool, "_needCharacterRiseUp", 0},
    {K::Int32, "_homeLevel", 0},
    {K::EmptyDocument, "_homeRooms"},
    {K::EmptyArray, "_purchasedHomeProducts"},
    {K::EmptyDocument, "_newPurchasedHomeProducts"},
    {K::EmptyArray, "_presentedInShopHomeProducts"},
    {K::EmptyDocument, "_homeShopPlaces"},
    {K::Bool, "_firstHomeEntering", 1},
    {K::EmptyArray, "_placedHomeProducts"},
    {K::EmptyDocument, "_homeRoomCleaningState"},
    {K::Int32, "_homeXp", 0},
    {K::Int32, "HomeLevel", 0},
    {K::EmptyDocument, "_farms"},
    {K::EmptyDocument, "_resourceMineContainers"},
    {K::EmptyArray, "_activeSpecialResourceMines"},
    {K::Record, "_specialMineProduction", 0, "", kLevelsRecord},
    {K::Record, "_specialMineSpeed", 0, "", kLevelsRecord},
    {K::Record, "_specialMineCapacity", 0, "", kLevelsRecord},
    {K::EmptyArray, "_completedSpecialMineSettingsMigration"},
    {K::EmptyDocument, "_colectedEnemyResourceEmitters"},
    {K::Bool, "_princessWasEscaped", 0},
    {K::Bool, "_princessCaveCompleted", 0},
    {K::Bool, "_princessEscapedStoryWasShown", 0},
    {K::Bool, "_krackenWasDefeated", 0},
    {K::Int32, "_fisherLevel", 1},
    {K::Bool, "_bluePortalStoneWasFound", 0},
    {K::Bool, "_greenPortalStoneWasFound", 0},
    {K::Bool, "_redPortalStoneWasFound", 0},
    {K::EmptyDocument, "_rabbitHoleContainers"},
    {K::EmptyDocument, "_localionOnlineTimes"},
    {K::Int32, "_mineTournamentHardTutorialState", 0},
    {K::Int32, "_mineTournamentContextTutorialState", 0},
    {K::EmptyDocument, "_minePassContainers"},
    {K::EmptyDocument, "_resourceSellerTimers"},
    {K::EmptyDocument, "_lastUnlimitedResourceReceiverOrder"},
    {K::EmptyDocument, "_unlimitedResourceReceiverOrdersAmount"},
    {K::EmptyDocument, "_unlimitedResourceLoopRewardIndex"},
    {K::EmptyDocument, "_unlimitedResourceReceiverNextRefreshTime"},
    {K::EmptyDocument, "_unlitedResourceReceiverProductionTime"},
    {K::EmptyArray, "_unlockedGameEventCharacters"},
    {K::Record, "_resourceExchangerData", 0, "", kResourceExchangerDataRecord},
    {K::Record, "_monumentsData", 0, "", kMonumentsDataRecord},
    {K::Record, "_fossilUtilizationData", 0, "", kFossilUtilizationDataRecord},
    {K::Bool, "_isLeaderboadrAvailable", 0},
    {K::Text, "_lastUpdateInfoMailId", 0, ""},
    {K::Record, "_holeUpdate", 0, "", kZoneUpdateRecord},
    {K::Record, "_bigTreeUpdate", 0, "", kZoneUpdateRecord},
    {K::Record, "_resourceSpawnPointUpdate", 0, "", kZoneUpdateRecord},
    {K::Record, "_surfaceEnemyUpdate", 0, "", kZoneUpdateRecord},
    {K::Record, "_animalUpdate", 0, "", kZoneUpdateRecord},
    {K::EmptyDocument, "_islandEnemySets"},
    {K::EmptyDocument, "_caveGates"},
    {K::EmptyDocument, "_randomDistantIslandCaves"},
    {K::EmptyArray, "_randomCaves"},
    {K::EmptyArray, "_firstCaves"},
    {K::Bool, "_isDungeonStoreResourceAvailable", 0},
    {K::EmptyDocument, "_zoneToDontReviveResourcesDictionary"},
    {K::EmptyDocument, "_islandCaveUpdateContainers"},
    {K::Int32, "_arenaLevelIndex", 0},
    {K::Int32, "_specialArenaLevelIndex", 0},
    {K::Record, "_islandCaveGateContainer", 0, "", kTimerRecord},
    {K::Record, "_shipGateContainer", 0, "", kTimerRecord},
    {K::EmptyDocument, "_completedDungeons"},
    {K::Int32, "_lastIslandResourceInHint", 0},
    {K::EmptyDocument, "_unlockedPremiumColorsSet"},
    {K::EmptyDocument, "_unlockedPremiumEmblemsSet"},
    {K::EmptyDocument, "_unlockedPremiumPatternsSet"},
    {K::EmptyDocument, "_unlockedPremiumBordersSet"},
    {K::EmptyDocument, "_unlockedConditionalEmblemsSet"},
    {K::Text, "_lastIslandName", 0, ""},
    {K::Text, "LastIslandName", 0, ""},
    {K::Text, "_lastCompletedIsland", 0, "Level"},
    {K::EmptyArray, "_completedIslands"},
    {K::EmptyArray, "_openedOnMapIslands"},
    {K::EmptyArray, "_appearedMysteryIslands"},
    {K::EmptyDocument, "_islandsData"},
    {K::EmptyDocument, "_perIslandFastTravelUsages"},
    {K::EmptyArray, "_scheduledToResetAllPurchases"},
    {K::Text, "_currentWildIsland", 0, ""},
    {K::Null, "_currentLocation"},
    {K::Text, "_lastIslandLocation", 0, "Level"},
    {K::EmptyDocument, "_locationPositions"},
    {K::EmptyDocument, "_locationAnalyticsSteps"},
    {K::EmptyDocument, "_locationDesiredPoints"},
    {K::EmptyArray, "_inventory"},
    {K::EmptyDocument, "_equipment"},
    {K::Bool, "_isFirstEquippedItemWasCollected", 0},
    {K::Bool, "_isFirstEquippedItemWasSpawned", 0},
    {K::Int32, "_firstEquippedItemTutorialStep", -1},
    {K::Int32, "_firstSwordTutorialStep", -1},
    {K::Bool, "_isAscensionTutorialPrepared", 0},
    {K::Bool, "_isFirstAscensionTutorial", 1},
    {K::Int32, "_chestCollectStep", 0},
    {K::Bool, "_forcedChestMoneyXFactor", 0},
    {K::Int32, "_selectedInventorySorter", 0},
    {K::Bool, "_inventorySortedDescending", 1},
    {K::EmptyDocument, "_boostProductLevelContainers"},
    {K::EmptyArray, "_purchasedBoostProducts"},
    {K::Double, "_abilityCharge"},
    {K::Int32, "_questState", 0},
    {K::Bool, "_hasQuestReward", 0},
    {K::Bool, "HasQuestReward", 0},
    {K::EmptyArray, "_startedQuests"},
    {K::EmptyArray, "_completedQuests"},
    {K::EmptyArray, "_trackedQuests"},
    {K::EmptyDocument, "_ownersBySequence"},
    {K::EmptyDocument, "_sequencesByOwner"},
    {K::EmptyArray, "_completedSequences"},
    {K::EmptyDocument, "_sideQuestInFocusMap"},
    {K::Int32, "_additionalCardTypeInFocus", 0},
    {K::EmptyDocument, "_lastQuestNPCSequenceUpdate"},
    {K::Bool, "_questCameraTutorialShown", 0},
    {K::Bool, "_questButtonTutorialShown", 0},
    {K::EmptyDocument, "_ownersByQuestPoint"},
    {K::Bool, "_isSideQuestCardTutorialCompleted", 0},
    {K::EmptyDocument, "_shipContainers"},
    {K::Record, "_portProduction", 0, "", kPortProductionRecord},
    {K::Bool, "_tradePortInfoWasShown", 0},
    {K::Bool, "_firstPortRewardReceived", 0},
    {K::Bool, "_isDedicatedUpgradeTutorialShowed", 0},
    {K::EmptyDocument, "_resourceCollectorNames"},
    {K::Bool, "_isWorkerSetupTutorialShowed", 0},
    {K::Bool, "_isWorkerUpgradeTutorialShowed", 0},
    {K::EmptyDocument, "_levelSettlementWorkers"},
    {K::Bool, "_libraryTutorialWasShown", 0},
    {K::Bool, "_museumTutorialWasShown", 0},
    {K::EmptyDocument, "_activeWaterWorkers"},
    {K::EmptyDocument, "_waterWorkerLastAddedTime"},
    {K::Int32, "_usedKeyUntilFieldRefresh", 0},
    {K::Int32, "_usedKeyUntilChestOpen", 0},
    {K::Int32, "_boardNum", 0},
    {K::Bool, "_hasLotteryMissionProgress", 0},
    {K::Int32, "_currentLotteyCounter", 0},
    {K::Null, "_lotteryContainers"},
    {K::Null, "_lotteryGiftProgresses"},
    {K::EmptyDocument, "_medals"},
    {K::Int32, "MedalCollectionOpenCount", 0},
    {K::Int32, "MedalPreviewOpenCount", 0},
    {K::Bool, "MedalTutorialCompleted", 0},
    {K::EmptyArray, "_pendingMedals"},
    {K::EmptyArray, "_lowerGradeMedals"},
    {K::EmptyDocument, "_achievements"},
    {K::EmptyDocument, "_specialBossZoneDeathCounter"},
    {K::EmptyDocument, "_specialBossZoneFightApprove"},
    {K::EmptyDocument, "_specialBossZoneDialogHappened"},
    {K::EmptyDocument, "_playerWasKilledOnSpecialZone"},
    {K::EmptyArray, "_playerSpecialZoneVisit"},
    {K::Int32, "_maxBathyscapheDepthLevelIndex", 0},
    {K::Record, "_backpackActiveOfferTimeContainer", 0, "", kOfferTimeRecord},
    {K::Record, "_backpackOfferTimeContainer", 0, "", kOfferTimeRecord},
    {K::Record, "_backpackCooldownOfferTimeContainer", 0, "", kOfferTimeRecord},
    {K::Record, "_characterActivePetOfferTimeContainer", 0, "", kOfferTimeRecord},
    {K::Record, "_characterPetOfferTimeContainer", 0, "", kOfferTimeRecord},
    {K::Record, "_characterPetCooldownOfferTimeContainer", 0, "", kOfferTimeRecord},
    {K::Record, "_playerActiveBoostOfferTimeContainer", 0, "", kOfferTimeRecord},
    {K::Record, "_playerBoostOfferTimeContainer", 0, "", kOfferTimeRecord},
    {K::Record, "_playerBoostCooldownOfferTimeContainer", 0, "", kOfferTimeRecord},
    {K::Record, "_playerActiveAnimalFormOfferTimeContainer", 0, "", kOfferTimeRecord},
    {K::Record, "_playerAnimalFormOfferTimeContainer", 0, "", kOfferTimeRecord},
    {K::Record, "_playerAnimalFormCooldownOfferTimeContainer", 0, "", kOfferTimeRecord},
    {K::Int32, "_freeAnimalFormsUsed", 0},
    {K::EmptyDocument, "_eventBoatUsed"},
    {K::EmptyArray, "_eventPortalTutorialCompleted"},
    {K::EmptyArray, "_eventToolsDropped"},
    {K::Bool, "_isFastTravelButtonClickTutorialCompleted", 0},
    {K::Bool, "_isCanShowFastTravelButton", 0},
    {K::Bool, "_isFastTravelTutorialCompleted", 0},
    {K::Bool, "_isFastTravelSideQuestWasTaken", 0},
    {K::Bool, "_isFastTeleportationToTargetIslandCompleted", 0},
    {K::Int32, "_fastTraveltutorialStage", 0},
    {K::EmptyDocument, "_rewardedPlacementUsedTime"},
    {K::EmptyDocument, "_rewardedPlacementUsedCount"},
    {K::EmptyDocument, "_resourceConvertingFactories"},
    {K::EmptyDocument, "_liquidZoneContainers"},
    {K::EmptyDocument, "_constructionTransportContainer"},
    {K::EmptyDocument, "_constructionLevelContainers"},
    {K::Record, "_saveContainer", 0, "", kSaveContainerRecord},
    {K::Record, "_facadeStoreSaveData", 0, "", kFacadeStoreRecord},
    {K::Record, "FacadeStore", 0, "", kFacadeStoreRecord},
    {K::Record, "_lastTimeData", 0, "", kLastTimeDataRecord},
    {K::EmptyDocument, "_gameUpdateInfoScreenShowsByVersion"},
    {K::Int32, "_lastHealthPotionsRewardedTime", 0},
    {K::EmptyDocument, "_lastOrbsShardsRewardedTimes"},
    {K::EmptyDocument, "_arenaTimeContainers"},
    {K::EmptyDocument, "_arenaVisitCounts"},
    {K::Int32, "_abilityDemoIndex", 0},
    {K::Bool, "_isBonusLootCollected", 0},
    {K::EmptyDocument, "_lastOfferedShopItems"},
    {K::EmptyDocument, "_randomOfferedShopItems"},
    {K::MinDate, "_lastShopItemsOfferTime"},
    {K::Null, "_arenaHubStorePurchases"},
    {K::Null, "_arenaHubStoreActiveProductsIdx"},
    {K::Int32, "_equipmentUpgrades", 0},
    {K::Int32, "_equipmentFromDrop", 0},
    {K::Int32, "_equipmentFromShop", 0},
    {K::EmptyDocument, "_lastResourcePackOfferTimes"},
    {K::Record, "_resourceOffer", 0, "", kLevelsRecord},
    {K::Record, "_resourcePackOffer", 0, "", kLevelsRecord},
    {K::EmptyDocument, "_lastResourceOfferTimes"},
    {K::EmptyDocument, "_resourceOfferBlockers"},
    {K::EmptyArray, "_specialOffersWereShown"},
    {K::EmptyArray, "_timeOffersWereShown"},
    {K::EmptyDocument, "_lastIAPResourceOfferTimes"},
    {K::EmptyArray, "_iapResourceOfferShown"},
    {K::EmptyArray, "_iapResourceOfferProductShown"},
    {K::EmptyDocument, "_timeLimitedOffers"},
    {K::EmptyArray, "_timeLimitedExpiredOffers"},
    {K::EmptyArray, "_shownRemoteOffers"},
    {K::EmptyDocument, "_offersEquipmentOverrides"},
    {K::MinDate, "_goldOfferStartTime"},
    {K::Null, "_iapOfferType"},
    {K::Null, "_iapOfferProductId"},
    {K::Null, "_iapMissionId"},
    {K::MinDate, "_iapOfferTime"},
    {K::Null, "_resourceOfferPurchaseTimes"},
    {K::Bool, "_noAdsTicketsWasAdded", 0},
    {K::Bool, "_noAdsForceAfterRateAppWasShown", 0},
    {K::Record, "NoAdsOffer", 0, "", kNoAdsOfferRecord},
    {K::Null, "_storeScreenRewardedDailyProduct"},
    {K::Null, "_previousStoreScreenRewardedDailyProduct"},
    {K::EmptyArray, "_storeScreenDailyProducts"},
    {K::EmptyArray, "_previousStoreScreenDailyProducts"},
    {K::MinDate, "_storeScreenDailyUpdateTime"},
    {K::Text, "_storeScreenDailyProductsTutorialId", 0, ""},
    {K::MinDate, "_storeScreenDailyRewardedUpdateTime"},
    {K::EmptyDocument, "_storeNewProducts"},
    {K::EmptyArray, "_storeLockedBundleTypes"},
    {K::EmptyArray, "_storeStartedMissions"},
    {K::Bool, "_isStoreAvailable", 0},
    {K::Bool, "_storeTutorialWasShown", 0},
    {K::EmptyArray, "_storeAvailableBundles"},
    {K::EmptyArray, "_storePurchasesdBundles"},
    {K::EmptyArray, "_storePurchasesdGolds"},
    {K::EmptyArray, "_storePurchasesFullList"},
    {K::MinDate, "_lastStoreScreenItemsTime"},
    {K::MinDate, "_lastStoreScreenPetsTime"},
    {K::MinDate, "_lastStoreScreenBagsTime"},
    {K::Int32, "_starterPackChestIndex", -1},
    {K::Int32, "_starterPackChestReadyTime", 0},
    {K::Bool, "_starterPackPurchased", 0},
    {K::Int32, "_starterPackPurchaseLevel", 0},
    {K::Bool, "_vipOffernWasShown", 0},
    {K::Bool, "_lastSessionVipStatus", 0},
    {K::EmptyDocument, "_vipChestReadyTimes"},
    {K::EmptyArray, "_unlockedPets"},
    {K::Bool, "_freePetWasGotten", 0},
    {K::Bool, "_firstPetWasGotten", 0},
    {K::Int32, "_playerCharacterPet", -1},
    {K::EmptyDocument, "_princessInventory"},
    {K::EmptyArray, "_purchasedPrincessInventoryItems"},
    {K::Bool, "_forceWardrobeOffers", 0},
    {K::Null, "_backpacksInventory"},
    {K::EmptyArray, "_seenBackpacks"},
    {K::EmptyArray, "_newBackpacks"},
    {K::EmptyArray, "_newBackpackInCollection"},
    {K::Null, "_activePlayerBackpack"},
    {K::Null, "_lastOwnedBackpack"},
    {K::Null, "_currentAdsOfferBackpack"},
    {K::Int32, "_newPlayerBackpackGetSkinCount", 0},
    {K::Int32, "_playerBackpackEarnSpace", 0},
    {K::Int32, "_playerBackpackPaidSpaceVIP", 0},
    {K::EmptyDocument, "_backpacksPreview"},
    {K::Bool, "_haveNewBackpacksInCollection", 0},
    {K::EmptyDocument, "_battlePassSeasons"},
    {K::MinDate, "_lastBattlePassScreenShowTime"},
    {K::EmptyDocument, "_farmPassSeasons"},
    {K::MinDate, "_lastFarmPassScreenShowTime"},
    {K::EmptyArray, "_activeFarmPassMissions"},
    {K::Bool, "_activeFarmPassHasNotViewedMissions", 0},
    {K::Bool, "_isFarmPassRewardClaimTutorialPassed", 0},
    {K::Bool, "_isFarmPassBonusChestTutorPassed", 0},
    {K::Null, "_mineMiniGameContainer"},
    {K::EmptyDocument, "_mineMiniGameContainers"},
    {K::Record, "_mineSharedContainer", 0, "", kMineSharedContainerRecord},
    {K::EmptyArray, "_minigameCompletedTutorials"},
    {K::Bool, "_isMinigameTutorialCompleted", 0},
    {K::Bool, "_isMiniGameStartedBefore", 0},
    {K::Bool, "_isMinigameEntranceTutorialCompleted", 0},
    {K::Bool, "_playerGrantedInitialResources", 0},
    {K::Bool, "_minervipOffernWasShown", 0},
    {K::Int32, "_lastMinerDailyRewardTimestamp", 0},
    {K::Null, "_freePaidOfferSessionData"},
    {K::EmptyDocument, "_activeGameEventFreepaidOffers"},
    {K::MinDate, "_nextFreePaidOfferStartTime"},
    {K::Null, "_freePaidOfferOpenCounter"},
};

// Appends the rows of a table in order, calling itself for Record and Fields rows. For
// "_islandStepData" it opens a child, calls itself to fill the child, meets the Fields row and
// calls itself again on that same child. A new kind needs a case here, as a row without one would
// write nothing.
void AppendEntries(bson_t* document, std::span<const Entry> entries) {
    // Reused from row to row, which works because each case that opens it also closes it. A nested
    // call has a child of its own.
    bson_t child;
    for (const Entry& entry : entries) {
        switch (entry.kind) {
        case K::Bool:
            AppendBool(document, entry.key, entry.number != 0);
            break;
        case K::Int32:
            AppendInt32(document, entry.key, entry.number);
            break;
        case K::Double:
            bson_append_double(document, entry.key, -1, entry.number);
            break;
        case K::MinDate:
            bson_append_date_time(document, entry.key, -1, kMinDate);
            break;
        case K::Text:
            // The second -1 makes libbson measure the text, just as the first does for the key.
            bson_append_utf8(document, entry.key, -1, entry.text, -1);
            break;
        case K::Null:
            bson_append_null(document, entry.key, -1);
            break;
        case K::EmptyDocument:
            // Opening and closing at once leaves a valid empty document: a four-byte length and
            // the closing zero.
            bson_append_document_begin(document, entry.key, -1, &child);
            bson_append_document_end(document, &child);
            break;
        case K::EmptyArray:
            bson_append_array_begin(document, entry.key, -1, &child);
            bson_append_array_end(document, &child);
            break;
        case K::Record:
            bson_append_document_begin(document, entry.key, -1, &child);
            // The nested rows go into the child, and the parent is left alone until the child is
            // closed.
            AppendEntries(&child, entry.fields);
            bson_append_document_end(document, &child);
            break;
        case K::Fields:
            // Passes the same document on, so no new level is opened.
            AppendEntries(document, entry.fields);
            break;
        }
    }
}

// The document ToBson writes for the same save, key for key, built with libbson directly.
std::vector<std::uint8_t> HandBuilt(const LateGame& player) {
    // Starts in a small buffer inside the struct and moves to heap memory as it grows, so it has
    // to be released with bson_destroy.
    bson_t document = BSON_INITIALIZER;
    bson_t child;
    char index[16];
    const char* key = nullptr;

    // BSON keeps keys in the order they are appended, so the order of the calls below is part of
    // the result. Values that FillSave does not touch are those a new save writes; when a field of
    // the save is added, renamed, moved or given another default, the same change is needed here
    // or in the tables.
    AppendBool(&document, "MuteMusic", false);
    AppendBool(&document, "MuteSfx", false);
    AppendBool(&document, "IsHapticEnabled", true);
    // The currencies go by position, with money at "0" and tickets at "1", in the amounts FillSave
    // sets.
    bson_append_array_begin(&document, "_currencies", -1, &child);
    AppendInt32(&child, "0", 125000);
    AppendInt32(&child, "1", 40);
    bson_append_array_end(&document, &child);
    bson_append_utf8(&document, "PlayerName", -1, "", 0);
    bson_append_array_begin(&document, "_levelUprewards", -1, &child);
    bson_append_array_end(&document, &child);
    AppendInt32(&document, "_levelIndex", 0);
    AppendBool(&document, "IsRateAppShown", false);
    AppendInt32(&document, "NoAdsOfferImpressions", 0);
    AppendInt32(&document, "WatchedRewardedVideoCount", 0);
    AppendBool(&document, "_isDiscordRewardReceived", false);
    AppendBool(&document, "_isFacebookRewardReceived", false);
    AppendBool(&document, "_isSocialPopupWasDisplayed", false);
    AppendBool(&document, "_isCloudSaveActivated", false);
    bson_append_null(&document, "_cloudSaveInstanceId", -1);
    // The same value as kMinDate.
    bson_append_date_time(&document, "CloudSaveTime", -1, -62135596800000);
    AppendBool(&document, "IsCloudSaveFirstSyncRequired", true);
    AppendBool(&document, "IsCloudSaveChangedManually", false);
    AppendBool(&document, "QuillKitIsPremium", false);
    AppendEntries(&document, kIslandSteps);
    AppendInt32(&document, "_vipChestReadyTime", 0);
    AppendInt32(&document, "_clanmatesHelpedCount", 0);
    AppendBool(&document, "ChatTutorialCompleted", false);
    AppendBool(&document, "ClanScreenTutorialCompleted", false);
    AppendBool(&document, "ClanBuildingTutorialCompleted", false);
    bson_append_document_begin(&document, "Regatta", -1, &child);
    bson_append_null(&child, "_activeMission", -1);
    AppendBool(&child, "UserSawInfoScreen", false);
    AppendInt32(&child, "InfoPopupShownCount", 0);
    bson_append_document_end(&document, &child);
    // The three version numbers have to match what a new save carries, so raising the save's
    // version means raising them here too.
    AppendInt32(&document, "DataVersion", 26);
    AppendInt32(&document, "OriginalDataVersion", 26);
    AppendInt32(&document, "SpecialMineDataVersion", 26);
    AppendBool(&document, "_fishMigrationCompleted", false);
    AppendBool(&document, "_showNew55IslandVersionMigrationScreen", false);
    AppendBool(&document, "_isUserWithOldSpecialMineSettings", false);
    AppendBool(&document, "_isUserWithOldSpecialMineSettings2", false);
    AppendInt32(&document, "_resourceMinesGradesLevel", -1);
    AppendBool(&document, "IsHoldingAnimal", false);

    // From here to the covers come the large areas, the ones FillSave loads. They make the
    // document big, while the many areas after them stay as in a new save.
    bson_append_document_begin(&document, "_resourceStorages", -1, &child);
    for (const LateGame::Storage& storage : player.storages) {
        AppendStorage(&child, storage);
    }
    bson_append_document_end(&document, &child);
    AppendBool(&document, "_scrollsCounterEnabled", false);
    AppendBool(&document, "_gemsCounterEnabled", false);
    bson_append_document_begin(&document, "_emittersToReviveTimeLeftMap2", -1, &child);
    for (const auto& [id, milliseconds] : player.reviveTimes) {
        // The stored milliseconds go in directly, without the conversion to a date-time that the
        // save's setter needs.
        bson_append_date_time(&child, id.c_str(), -1, milliseconds);
    }
    bson_append_document_end(&document, &child);
    bson_append_document_begin(&document, "_emittersHealthMap2", -1, &child);
    for (const auto& [id, health] : player.healths) {
        // The float is widened to double here, as BSON has no single-precision type.
        bson_append_double(&child, id.c_str(), -1, health);
    }
    bson_append_document_end(&document, &child);
    bson_append_array_begin(&document, "_hiddenResourceEmitterCovers", -1, &child);
    std::uint32_t i = 0;
    for (const std::string& cover : player.covers) {
        // The key stays good until the next round, when index may be overwritten; it is used up by
        // the append that follows.
        bson_uint32_to_string(i++, &key, index, sizeof index);
        bson_append_utf8(&child, key, -1, cover.c_str(), -1);
    }
    bson_append_array_end(&document, &child);
    AppendBool(&document, "_isLavaStorageTutorialCompleted", false);
    // The counterpart of SetIsMultiConverterEnabled(true) in FillSave.
    AppendBool(&document, "_isMultyConverterEnabled", true);
    AppendEntries(&document, kLaterAreas);

    // Copies the bytes out, because bson_get_data points into memory that belongs to the document.
    // The copy counts towards the hand-built side's time.
    std::vector<std::uint8_t> bytes(bson_get_data(&document),
                                    bson_get_data(&document) + document.len);
    // Must follow the copy, as it frees the buffer the bytes were read from.
    bson_destroy(&document);
    return bytes;
}

// Returns the filled save, and on the first call proves that both writers give the same bytes for
// it. The benchmark calls it ahead of its timed loop, so neither the filling nor the check is
// measured.
const GameSaveData& LateGameSave() {
    // The lambda runs once, on the first call; later calls return the same save.
    static const std::unique_ptr<GameSaveData> save = [] {
        auto made = std::make_unique<GameSaveData>();
        Player().FillSave(*made);
        // The comparison is only fair for the same document.
        if (Runtime::ToBson(*made) != HandBuilt(Player())) {
            // Reached when any byte differs: a missing key, another order, another number type or
            // another default is enough.
            std::fprintf(stderr, "The hand-built document differs from the save's.\n");
            // Ends the whole program instead of skipping the benchmark, so no ratio is ever
            // reported for two different documents.
            std::abort();
        }
        return made;
    }();
    return *save;
}

// Both writers interleaved in one process (paired_comparison.h): "ratio" is the median of
// declared / hand-built over the rounds.
void BM_WriteLateGameSave_DeclaredVsHand(benchmark::State& state) {
    // Both inputs are fetched before the comparison starts, so building them on first use does not
    // fall into the first round.
    const GameSaveData& save = LateGameSave();
    const LateGame& player = Player();
    // One size stands for both writers, since LateGameSave has already found their bytes equal.
    state.counters["bytes"] = static_cast<double>(Runtime::ToBson(save).size());
    // The declared writer is passed first and the hand-built one second, which makes the ratio
    // declared / hand-built: 1.5 means the declared writer takes half as long again, and the
    // target is at most 2. Each round times 10 calls of each and divides by 10.
    Bench::ComparePaired(
        state, [&] { benchmark::DoNotOptimize(Runtime::ToBson(save)); },
        [&] { benchmark::DoNotOptimize(HandBuilt(player)); }, 10);
}

// An iteration is a whole round, so the count is set here and not left to the library. The
// milliseconds apply to the library's own time, which covers 10 writes by each side; the
// "first_ns" and "second_ns" counters are nanoseconds for a single write.
BENCHMARK(BM_WriteLateGameSave_DeclaredVsHand)
    ->Iterations(Bench::Rounds(51))
    ->Unit(benchmark::kMillisecond);

// Counts the writes the save base asks for; a refused request must not reach it.
class CountingProvider : public Halden::Storage::IDataProviderMutable<GameSaveData> {
public:
    // Fills a save of its own and leaves the one behind LateGameSave alone, because a provider
    // hands out its data for changing.
    CountingProvider() : _data(std::make_shared<GameSaveData>()) { Player().FillSave(*_data); }

    // The caller shares ownership, so the save stays alive for it even after Clear or SetData.
    std::shared_ptr<GameSaveData> Data() const override { return _data; }

    void SetData(std::shared_ptr<GameSaveData> data) override { _data = std::move(data); }

    bool HasData() const override { return _data != nullptr; }

    // Counts the request and then serializes the save in full, so that an accepted request costs
    // what a real write of the document would. There must be data, since the pointer is used
    // unchecked; the constructor provides it.
    void Save() override {
        ++saves;
        std::vector<std::uint8_t> bytes = Runtime::ToBson(*_data);
        benchmark::DoNotOptimize(bytes.data());
    }

    // Nothing is kept outside memory, so there is nothing to delete.
    void Delete() override {}

    // The constructor has already made the data, so there is nothing to load.
    void LoadOrCreate() override {}

    // After this HasData is false until SetData supplies another save.
    void Clear() override { _data = nullptr; }

    // Public so that the benchmark can read it after the loop.
    int saves = 0;

private:
    std::shared_ptr<GameSaveData> _data;
};

// Measures a save request that comes too soon after an accepted one. The library may run this
// function several times while it looks for a good iteration count, so each run sets up the clock,
// the state and the provider anew and puts them back at the end.
void BM_RefusedThrottledSave(benchmark::State& state) {
    // With manual time the clock does not run on during the loop, so however long the loop takes,
    // its requests stay within the throttle's interval.
    Runtime::Clock::UseManualTime();
    // Comes before the provider is registered, so that each run starts from reset state and the
    // setup below is made on top of it.
    Runtime::ResetProcessState();
    auto provider = std::make_shared<CountingProvider>();
    Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(provider);
    // The one advance of the clock, made before the first save; from then on the time stands
    // still.
    Runtime::Clock::Advance(2'000'000'000);
    // This save is meant to go through and start the throttle's interval, so that the requests in
    // the loop are the ones refused.
    GameSaveData::SaveSafely(true);
    for (auto _ : state) {
        // Passing on the result keeps the call from being optimised away.
        benchmark::DoNotOptimize(GameSaveData::SaveSafely());
    }
    // Takes off the one write made before the loop. One write in all gives 0, which means every
    // request in the loop was refused; anything above 0 is the number that got through and
    // serialized the save.
    state.counters["writes"] = provider->saves - 1;
    // The state is reset and the system clock restored after the counter has been read, so that
    // benchmarks run later in the same process do not inherit the manual time or this provider.
    Runtime::ResetProcessState();
    Runtime::Clock::UseSystemTime();
}

// No fixed iteration count here: a refused request is a small piece of work, and the library can
// choose how often to repeat it.
BENCHMARK(BM_RefusedThrottledSave);

}  // namespace

// Supplies main, which runs the benchmarks registered above.
BENCHMARK_MAIN();

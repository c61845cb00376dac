/*
 * Tests the save as a whole: the keys it writes, how it reads older and damaged documents, and its
 * path from first launch through saving, loading and falling back to the backup. The format tests
 * turn documents into bytes and back without a provider. The life cycle tests install one through
 * SetDataProvider, either the file provider over a scoped test folder or a recording one, and
 * begin the next run with ResetProcessState. The fixture replaces the clock and the services for
 * the whole process, so timed work waits until Pass moves time on.
 */
#include "save/game_save_data.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/app_host/app_host.h"
#include "host/storage/storage_service_extensions.h"
#include "platform/engine/application_messages.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/bson_codec.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"
#include "save/game_save_services.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using Testing::BsonFrom;
using Testing::Bytes;
using Testing::CanonicalJson;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Testing::KeysOf;
using Testing::Read;
using ::testing::SizeIs;

// Stands in for the game's services: the flag chooses which branch SaveSafely takes on a failure,
// and the list keeps the events it sends.
class RecordingServices : public GameSaveServices {
public:
    bool IsPublisherSdkInitialized() const override { return sdkInitialized; }

    void TrackEvent(const std::string& name, const std::string& value1,
                    const std::string& value2) override {
        // The order is fixed, as the tests index into it: the event name, then the message, then
        // the full text.
        events.push_back({name, value1, value2});
    }

    bool sdkInitialized = true;
    std::vector<std::vector<std::string>> events;
};

class GameSaveDataTest : public ::testing::Test {
protected:
    GameSaveDataTest() {
        // With manual time the save throttle and the deferred saves depend on Pass alone, not on
        // how fast the test runs.
        Runtime::Clock::UseManualTime();
        GameSaveServices::SetCurrent(_services);
    }

    ~GameSaveDataTest() override {
        // Both the services and the clock are process-wide, so they are put back here; otherwise
        // the next test would inherit them.
        GameSaveServices::SetCurrent(nullptr);
        Runtime::Clock::UseSystemTime();
    }

    // Moves real time on and runs what has come due.
    static void Pass(double seconds) {
        // The clock counts in nanoseconds, so 1.5 seconds becomes 1500000000. Advancing it comes
        // first, because the pending work is then run against the new time.
        Runtime::Clock::Advance(static_cast<std::int64_t>(seconds * 1e9));
        Runtime::MainThreadContext::RunPending();
    }

    std::filesystem::path SaveFile(const char* name = "gamesave.json") const {
        return _folders.Persistent() / name;
    }

    Bytes FileBytes(const std::filesystem::path& path) const {
        // Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an
        // empty result rather than an error.
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    void WriteFile(const std::filesystem::path& path, const Bytes& bytes) const {
        // Truncation makes the new bytes the whole content; without it a shorter document could
        // leave the tail of the old one behind.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    // The save as the game starts it: the provider of "gamesave.json", loaded or created.
    std::shared_ptr<GameSaveData> Start() {
        // The provider has to be installed before Instance is asked, since there is no save
        // without one. Calling Start again after ResetProcessState gives the save of the next run.
        Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(
            GameSaveData::CreateDataProvider());
        return GameSaveData::Instance();
    }

    Engine::ScopedTestFolders _folders;
    // Built with the members, so it exists when the constructor body registers it.
    std::shared_ptr<RecordingServices> _services = std::make_shared<RecordingServices>();
};

// The keys of the frame and the resource storages; each area's tests check its own keys.
TEST_F(GameSaveDataTest, ANewSaveWritesTheFrameKeysInTheirValueForm) {
    // The save is written straight after construction, with no load and no OnBeforeSave, so the
    // values are those the constructors give.
    nlohmann::ordered_json document = Testing::DocumentOf(GameSaveData());
    // Numbers and dates are in the typed extended JSON form, such as {"$numberInt": "26"}, so a
    // field that changed its BSON type would fail here even with the same value.
    auto expected = nlohmann::ordered_json::parse(R"({
        "MuteMusic": false, "MuteSfx": false, "IsHapticEnabled": true, "_currencies": [],
        "PlayerName": "", "_levelUprewards": [], "_levelIndex": {"$numberInt": "0"},
        "IsRateAppShown": false, "NoAdsOfferImpressions": {"$numberInt": "0"},
        "WatchedRewardedVideoCount": {"$numberInt": "0"},
        "_isDiscordRewardReceived": false, "_isFacebookRewardReceived": false,
        "_isSocialPopupWasDisplayed": false, "_isCloudSaveActivated": false,
        "_cloudSaveInstanceId": null,
        "CloudSaveTime": {"$date": {"$numberLong": "-62135596800000"}},
        "IsCloudSaveFirstSyncRequired": true, "IsCloudSaveChangedManually": false,
        "QuillKitIsPremium": false, "_vipChestReadyTime": {"$numberInt": "0"},
        "_clanmatesHelpedCount": {"$numberInt": "0"}, "ChatTutorialCompleted": false,
        "ClanScreenTutorialCompleted": false, "ClanBuildingTutorialCompleted": false,
        "DataVersion": {"$numberInt": "26"}, "OriginalDataVersion": {"$numberInt": "26"},
        "SpecialMineDataVersion": {"$numberInt": "26"}, "_fishMigrationCompleted": false,
        "_showNew55IslandVersionMigrationScreen": false,
        "_isUserWithOldSpecialMineSettings": false, "_isUserWithOldSpecialMineSettings2": false,
        "_resourceMinesGradesLevel": {"$numberInt": "-1"}, "IsHoldingAnimal": false,
        "_resourceStorages": {}, "_scrollsCounterEnabled": false, "_gemsCounterEnabled": false,
        "_emittersToReviveTimeLeftMap2": {}, "_emittersHealthMap2": {},
        "_hiddenResourceEmitterCovers": [], "_isLavaStorageTutorialCompleted": false,
        "_isMultyConverterEnabled": false
    })");
    Testing::ExpectEntries(document, expected);
    // The records of areas not built yet are left out while they hold nothing.
    for (const char* key : {"_payerPrediction", "_purchasesJournal", "_upgradeLevels"}) {
        EXPECT_FALSE(document.contains(key)) << key;
    }
}

// A document holding every key the save knows, with values other than the defaults: the
// records of later areas as nested documents, the legacy members and the derived keys.
const char* const kFullDocument = R"({
    "MuteMusic": true, "MuteSfx": true, "IsHapticEnabled": false,
    "_currencies": [5, -3, 0, 2147483647],
    "PlayerName": "Ada", "_levelUprewards": [{"_type": 1, "_amount": 30}],
    "_levelIndex": 4, "dtts": 1700000000, "IsRateAppShown": true,
    "NoAdsOfferImpressions": 3, "WatchedRewardedVideoCount": 9, "UserTierOverride": 2,
    "_isDiscordRewardReceived": true, "_isFacebookRewardReceived": true,
    "_isSocialPopupWasDisplayed": true,
    "_payerPrediction": {"UserTier": 3, "LastPredictionStep": 12},
    "_isCloudSaveActivated": true,
    "_cloudSaveInstanceId": "6f1c2a4e-8b1d-4c5e-9f00-1a2b3c4d5e6f",
    "CloudSaveTime": {"$date": {"$numberLong": "1767225600123"}},
    "IsCloudSaveFirstSyncRequired": false, "IsCloudSaveChangedManually": true,
    "QuillKitIsPremium": true,
    "_purchasesJournal": {"Products": {"pack": {"LastDate": 1767225600, "Count": 1,
        "IsRemoteOffer": false, "Resources": {"Money": 500}}}},
    "_vipChestReadyTime": 7, "_clanmatesHelpedCount": 11,
    "ChatTutorialCompleted": true, "ClanScreenTutorialCompleted": true,
    "ClanBuildingTutorialCompleted": true,
    "Regatta": {"_activeMission": null, "UserSawInfoScreen": true, "InfoPopupShownCount": 4},
    "DataVersion": 26, "OriginalDataVersion": 12, "SpecialMineDataVersion": 14,
    "_fishMigrationCompleted": true, "_showNew55IslandVersionMigrationScreen": true,
    "_isUserWithOldSpecialMineSettings": true, "_isUserWithOldSpecialMineSettings2": true,
    "_resourceMinesGradesLevel": 2, "IsHoldingAnimal": true,
    "_portProduction": {"_levelIndex": 1},
    "_dedicatedUpgradeLevelContainers": {"": {"HuntTool": {"_levelIndex": 3}}},
    "_resourceStorages": {
        "PlayerStorage": {"r": {"Wood": 12, "Diamond": 4}, "ur": [1, 8, 0], "rt": 12,
                          "rl": 500, "ps": true},
        "Sawmill_3": {"r": {"Stone": 2}, "ur": [2], "rt": 2, "rl": 2147483647, "ps": false}
    },
    "_scrollsCounterEnabled": true, "_gemsCounterEnabled": true,
    "_emittersToReviveTimeLeftMap2": {"Level_tree_1": {"$date": {"$numberLong": "1767225700000"}}},
    "_emittersHealthMap2": {"Level_rock_2": 0.5},
    "_hiddenResourceEmitterCovers": ["cover_a", "cover_a"],
    "_isLavaStorageTutorialCompleted": true, "_isMultyConverterEnabled": true,
    "_upgradeLevels": {"HuntTool": 2}, "_collectedItems": {"sword": 2},
    "_equippedItems": {"Weapon": "sword"}, "_newCollectedItems": {"axe": 1},
    "_upgradedItems": {"sword": 1}, "_playerCharacterBackpack": 3,
    "_playerBackpackGetSkinCount": 1, "_completedTutorials": ["t1"], "_trackedTutorials": ["t2"],
    "_tutorialStates": {"t1": 1}, "_tutorialAdditionalStates": {"t1": 2},
    "_dedicatedFactoryLevelContainers": {"EnergyFactory_1": {"_levelIndex": 2}},
    "_resourceCollectorToHouseLinks": {"House_1": {"id": "Sawmill_1", "type": 1}},
    "_settlementWorkers": {"WoodCollector": 2}, "_unlockedPremiumColors": ["Red"],
    "_unlockedPremiumEmblems": ["Anchor"], "_unlockedPremiumPatterns": ["Stripes"],
    "_lastIslandName": "DistantIsland_3", "LastIslandName": "DistantIsland_3",
    "HasQuestReward": false,
    "HomeLevel": 2, "NoAdsOffer": {"_saleMissionsByLevel": [],
        "_saleMissionsByImpressionNumber": [], "SaleMissionsByImpressions": 0,
        "ShowAfterPrediction": true},
    "FacadeStore": {"_storeToStoreContainer": {"summer": {"_productPurchaseDatas": {}, "_wasCheckedByPlayer": false}}}
})";

TEST_F(GameSaveDataTest, EveryKeyRoundTripsToTheSameBytes) {
    // The first and second writes are compared with each other, not with the original, whose keys
    // need not stand in the order the save writes them. Equal bytes show that reading a written
    // save and writing it again changes nothing.
    Bytes original = BsonFrom(kFullDocument);
    Bytes first = Runtime::ToBson(Read(original)->AsRecord());
    Bytes second = Runtime::ToBson(Read(first)->AsRecord());
    EXPECT_EQ(first, second);

    // Nothing is lost or retyped: the written document holds the original, key for key.
    Testing::ExpectEntries(CanonicalJson(first), CanonicalJson(original));

    // Read again to check the values through the accessors, since a round trip alone would not
    // notice two fields that had swapped their keys.
    std::shared_ptr<GameSaveData> save = Read(original);
    EXPECT_EQ(save->PlayerName(), "Ada");
    // The accessor's short key in the document is "dtts".
    EXPECT_EQ(save->LastDailyTicketsTimestamp(), 1700000000);
    // Index 3 is the fourth entry of [5, -3, 0, 2147483647], the largest 32-bit signed value,
    // which must survive unchanged.
    EXPECT_EQ(save->GetCurrency(3), 2147483647);
    EXPECT_EQ(save->CloudSaveInstanceId(), "6f1c2a4e-8b1d-4c5e-9f00-1a2b3c4d5e6f");
    // The last three digits, 123, show that the date keeps its milliseconds.
    EXPECT_EQ(Runtime::ToUnixTimeMilliseconds(save->CloudSaveTime()), 1767225600123);
    // The document gives the type as the number 1, which reads as Wood.
    EXPECT_EQ(save->GetLevelUpRewardsBackup().at(0).Type(), ResourceType::Wood);
    // The document has 12 here but 26 as DataVersion, so mixing up the two would show.
    EXPECT_EQ(save->OriginalDataVersion(), 12);
    EXPECT_EQ(save->PayerPrediction().UserTier(), 3);
    EXPECT_EQ(save->PayerPrediction().LastPredictionStep(), 12);
}

TEST_F(GameSaveDataTest, TheJsonFormCarriesTheSameDocument) {
    GameSaveData save;
    save.AddResourceForPlayer(ResourceType::Wood, 4, "p");
    save.AddResourceForPlayer(ResourceType::Ticket, 2, "p");
    save.AddResource("Sawmill_1", ResourceType::FossliEgg2, 1, "p");
    // The times end in 250 and 999 milliseconds, and the health below is 0.1f, which has no exact
    // binary form; a text form that rounded either would give different bytes at the end.
    save.SetEmitterReviveTime("Level_tree", Runtime::FromUnixTimeMilliseconds(1767225600250));
    save.SetEmitterHealth("Level_tree", 0.1f);
    save.SetCloudSaveTime(Runtime::FromUnixTimeMilliseconds(1767225600999));
    save.SetUserTierOverride(3);
    save.CloudSaveInstanceId();
    // No save runs here, so the hook is called by hand to move the run-time storages into the
    // stored ones that AsRecord hands to the codec.
    save.OnBeforeSave();

    GameSaveData copy;
    ASSERT_TRUE(
        Runtime::PopulateFromJsonText(Runtime::ToJsonText(save.AsRecord()), copy.AsRecord()));
    // Comparing BSON rather than JSON text checks the types and the order of the keys as well as
    // the values.
    EXPECT_EQ(Runtime::ToBson(copy.AsRecord()), Runtime::ToBson(save.AsRecord()));
}

TEST_F(GameSaveDataTest, OlderStorageKeysAreReadButNeverWritten) {
    auto save = Read(BsonFrom(R"({"_resourceStorages": {"PlayerStorage": {
        "_resources": {"Wood": 3}, "_uniqueCollectedResources": ["Wood"],
        "_resourcesTotal": 3, "_resourcesLimit": 50, "_isPlayerStorage": true}}})"));
    // Builds the run-time storage map from the stored one, which the lookups below go through.
    save->OnAfterLoad();
    EXPECT_EQ(save->GetResourceForPlayer(ResourceType::Wood), 3);
    EXPECT_EQ(save->GetResourcesLimit("PlayerStorage"), 50);

    nlohmann::ordered_json storage =
        CanonicalJson(Runtime::ToBson(save->AsRecord()))["_resourceStorages"]["PlayerStorage"];
    // The whole object is compared, so an old key left beside its short one would fail.
    // "_resources" is now "r" and "_uniqueCollectedResources" is "ur", where the name "Wood" has
    // become the number 1; in "r" it stays a name.
    EXPECT_EQ(storage, nlohmann::ordered_json::parse(R"({"r": {"Wood": {"$numberInt": "3"}},
        "ur": [{"$numberInt": "1"}], "rt": {"$numberInt": "3"}, "rl": {"$numberInt": "50"},
        "ps": true})"));
}

TEST_F(GameSaveDataTest, AnUnknownResourceNameSkipsItsEntryWithAWarning) {
    // Created before the document is read, so that it catches the warnings given while reading.
    Runtime::ConsoleCapture console;
    auto save = Read(BsonFrom(R"({"_resourceStorages": {"PlayerStorage": {
        "r": {"Wood": 2, "Mithril": 5, "7": 1}, "ur": ["Wood", "Mithril", 9], "rt": 8,
        "ps": true}}, "_levelIndex": 3})"));
    save->OnAfterLoad();

    // Of the keys "Wood", "Mithril" and "7", the unknown name is dropped and the numeric text "7"
    // is taken as Gold.
    EXPECT_THAT(save->GetResourceTypes("PlayerStorage"),
                ElementsAre(ResourceType::Wood, ResourceType::Gold));
    // In the list, names and numbers may be mixed: "Wood" is kept, "Mithril" is dropped and 9
    // reads as Shell.
    EXPECT_THAT(save->GetUniqueResourceTypes("PlayerStorage"),
                ElementsAre(ResourceType::Wood, ResourceType::Shell));
    EXPECT_EQ(save->LevelIndex(), 3);  // the rest of the document is read
    // One warning comes from the map "r" and one from the list "ur", as "Mithril" stands in both.
    ASSERT_THAT(console.Entries(), SizeIs(2));
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Warning);
    EXPECT_THAT(console.Entries()[0].message,
                HasSubstr("\"Mithril\" is not a member of Game.ResourceType"));
    EXPECT_THAT(console.Entries()[1].message, HasSubstr("_resourceStorages.PlayerStorage.ur"));
}

// Each row pairs a document with the path its error must name: dots lead into nested keys and [0]
// gives the place in a list. The fraction 1.5 is refused for "rt" rather than cut to 1, and
// "Mithril" fails as the type of a reward although an unknown name in a storage is skipped.
TEST_F(GameSaveDataTest, AnyOtherUnconvertibleValueFailsTheDocumentNamingItsKey) {
    const char* const documents[][2] = {
        {R"({"_levelIndex": "three"})", "_levelIndex"},
        {R"({"_resourceStorages": {"Hold": {"rt": 1.5}}})", "_resourceStorages.Hold.rt"},
        {R"({"_levelUprewards": [{"_type": "Mithril"}]})", "_levelUprewards[0]._type"},
        {R"({"_emittersHealthMap2": {"a": "full"}})", "_emittersHealthMap2.a"},
        {R"({"CloudSaveTime": 5})", "CloudSaveTime"},
    };
    for (const auto& [document, key] : documents) {
        try {
            Read(BsonFrom(document));
            // Reached when Read accepts the document. An exception of another type leaves the loop
            // and fails the test as well.
            ADD_FAILURE() << document;
        } catch (const Runtime::InvalidDataException& error) {
            EXPECT_THAT(error.Message(), HasSubstr(key)) << document;
        }
    }
}

TEST_F(GameSaveDataTest, TheLifeCycleFromFirstLaunchThroughSaveAndLoad) {
    EXPECT_FALSE(GameSaveData::IsReady());
    std::shared_ptr<GameSaveData> save = Start();
    ASSERT_TRUE(GameSaveData::IsReady());
    EXPECT_TRUE(save->IsFirstLaunch());
    // Creating the save writes nothing; the file appears with the first save below.
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));

    save->AddResourceForPlayer(ResourceType::Wood, 5, "harvest");
    save->AddResourceForPlayer(ResourceType::Money, 70, "harvest");
    save->AddResource("Sawmill_1", ResourceType::Stone, 3, "harvest");
    // These storages each stand for one case in the second save: "Removed" is taken out, "Cleared"
    // is emptied, "Bought" gets the id of a purchased product, and "Touched" is looked up but
    // never filled.
    save->AddResource("Removed", ResourceType::Stone, 1, "harvest");
    save->AddResource("Cleared", ResourceType::Stone, 1, "harvest");
    save->AddResource("Bought", ResourceType::Stone, 1, "harvest");
    save->GetStorage("Touched");
    save->SetPlayerName("Ada");
    // Forced, because the manual clock has not moved and the throttle would otherwise refuse the
    // save.
    ASSERT_TRUE(GameSaveData::SaveSafely(true));
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));

    save->RemoveStorage("Removed");
    save->GetStorage("Cleared").Clear();
    save->PurchaseProduct("Bought", false);
    // Writing again turns the first file into the backup, so the two files can be compared below.
    ASSERT_TRUE(GameSaveData::SaveSafely(true));

    // The document lists the storages that are not empty (a cleared storage still knows the
    // types it collected; one only looked at is empty) and belong to no purchased product; the
    // backup holds the first save.
    EXPECT_THAT(KeysOf(CanonicalJson(FileBytes(SaveFile()))["_resourceStorages"]),
                ElementsAre("PlayerStorage", "Sawmill_1", "Cleared"));
    // "Removed" and "Bought" are still listed here, since the first save came before either
    // change; "Touched" is missing even then, being empty.
    EXPECT_THAT(
        KeysOf(CanonicalJson(FileBytes(SaveFile("gamesave.bak.json")))["_resourceStorages"]),
        ElementsAre("PlayerStorage", "Sawmill_1", "Removed", "Cleared", "Bought"));

    // The next run loads it.
    Runtime::ResetProcessState();
    std::shared_ptr<GameSaveData> loaded = Start();
    // The old save is still held by its pointer, so its address can't be reused; a different one
    // proves that the data came from the file.
    ASSERT_NE(loaded, save);
    EXPECT_FALSE(loaded->IsFirstLaunch());
    EXPECT_EQ(loaded->PlayerName(), "Ada");
    EXPECT_EQ(loaded->GetResourceForPlayer(ResourceType::Wood), 5);
    EXPECT_EQ(loaded->GetMoney(), 70);
    EXPECT_EQ(loaded->GetResource("Sawmill_1", ResourceType::Stone), 3);
    // Asking for a storage the document doesn't have gives 0.
    EXPECT_EQ(loaded->GetResource("Removed", ResourceType::Stone), 0);
    // The run-time and the stored map hold the same containers.
    EXPECT_EQ(&loaded->GetStorage("Sawmill_1"), loaded->StoredStorages().at("Sawmill_1").get());
    EXPECT_EQ(loaded->DataVersion(), 26);
}

TEST_F(GameSaveDataTest, AnUnreadableSaveFallsBackToTheBackupAndIsNeverLost) {
    std::shared_ptr<GameSaveData> save = Start();
    // Two saves are needed to fill both files: level 1 ends up in the backup and level 2 in the
    // main file.
    save->SetLevelIndex(1);
    GameSaveData::SaveSafely(true);
    save->SetLevelIndex(2);
    GameSaveData::SaveSafely(true);
    // This is well-formed BSON whose value has the wrong type, so it fails in the conversion to
    // fields and not in the parsing.
    Bytes wrongTyped = BsonFrom(R"({"_levelIndex": "two"})");
    WriteFile(SaveFile(), wrongTyped);

    Runtime::ResetProcessState();  // the next run
    // Level 1 can come from the backup alone: the main file held level 2 before it was
    // overwritten, and a new save would start at 0.
    EXPECT_EQ(Start()->LevelIndex(), 1);

    // Neither file readable: a new save, and both files are kept aside.
    Bytes truncated(wrongTyped.begin(), wrongTyped.begin() + 7);
    WriteFile(SaveFile(), wrongTyped);
    WriteFile(SaveFile("gamesave.bak.json"), truncated);
    Runtime::ResetProcessState();
    Runtime::ConsoleCapture console;
    std::shared_ptr<GameSaveData> fresh = Start();
    // With both files unreadable the game still starts, as if for the first time.
    EXPECT_TRUE(fresh->IsFirstLaunch());
    std::vector<Bytes> kept;
    // The names of the files set aside are not checked, just their contents. Exactly two files
    // must be there, so neither is lost and the new save has written none yet; the order is free,
    // because a directory is listed in no set order.
    for (const auto& entry : std::filesystem::directory_iterator(_folders.Persistent())) {
        kept.push_back(FileBytes(entry.path()));
    }
    EXPECT_THAT(kept, ::testing::UnorderedElementsAre(wrongTyped, truncated));
}

TEST_F(GameSaveDataTest, SaveSafelyReportsAFailureAsSaveFailedAndNeverThrows) {
    auto provider = std::make_shared<Testing::RecordingProvider>();
    // Makes each write throw, so both calls below go through the catch branch of SaveSafely.
    provider->fail = true;
    Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(provider);
    Runtime::ConsoleCapture console;

    EXPECT_FALSE(GameSaveData::SaveSafely(true));
    // From here the failure may go to the console but not to the services, which is why one event
    // but two log entries are expected.
    _services->sdkInitialized = false;
    EXPECT_FALSE(GameSaveData::SaveSafely(true));

    ASSERT_THAT(_services->events, SizeIs(1));
    EXPECT_EQ(_services->events[0][0], "save_failed");
    EXPECT_EQ(_services->events[0][1], "Disk full.");
    EXPECT_THAT(_services->events[0][2], HasSubstr("Disk full."));
    // The full text also names the type of the exception, which the message alone does not.
    EXPECT_THAT(_services->events[0][2], HasSubstr("IOException"));
    ASSERT_THAT(console.Entries(), SizeIs(2));
    // The second entry belongs to the call made with the SDK off, so logging does not depend on
    // it.
    EXPECT_EQ(console.Entries()[1].type, Runtime::LogType::Exception);
}

TEST_F(GameSaveDataTest, SavesAreThrottledUnlessForcedAndDeferredSavesWaitOnTheirToken) {
    auto provider = std::make_shared<Testing::RecordingProvider>();
    Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(provider);
    // The throttle counts from the start of the run too, so a save that isn't forced is refused
    // although none was made before.
    EXPECT_FALSE(GameSaveData::SaveSafely());  // within the first second of the run
    Pass(1.5);
    // Counts are compared with a value taken after time has passed, so writes made before this
    // point do not matter.
    int written = provider->saves;
    EXPECT_TRUE(GameSaveData::SaveSafely(true));
    // Refused because the forced save just before it happened at the same moment of the manual
    // clock; forcing a save skips the throttle but still restarts it.
    EXPECT_FALSE(GameSaveData::SaveSafely());
    EXPECT_EQ(provider->saves, written + 1);

    Pass(5);
    written = provider->saves;
    // One second becomes a wait of 1000 milliseconds. After 0.999 seconds nothing is written yet,
    // and the further 0.002 brings the total to 1.001, past the end of the wait.
    GameSaveData::DeferredSaveSafely(1, true);
    Pass(0.999);
    EXPECT_EQ(provider->saves, written);
    Pass(0.002);
    EXPECT_EQ(provider->saves, written + 1);

    Runtime::CancellationTokenSource source;
    GameSaveData::DeferredSaveSafely(0.5f, true, source.Token());
    // Cancelled before any time passes; the full second that follows goes beyond the 0.5 second
    // delay, so the unchanged count shows that the save was dropped and not just late.
    source.Cancel();
    Pass(1);
    EXPECT_EQ(provider->saves, written + 1);

    GameSaveData::DeferredSaveSafely(0, true);  // no delay: at once
    // No Pass is needed: without a delay the coroutine never suspends, and the write is done
    // before the call returns. The two writes are this one and the one after the one-second wait.
    EXPECT_EQ(provider->saves, written + 2);
}

// Joins the save fixture with the engine's scene test, for a test that sends an application
// message.
class GameSaveBackgroundTest : public GameSaveDataTest, public Engine::Testing::SceneTest {};

TEST_F(GameSaveBackgroundTest, TheApplicationGoingToTheBackgroundWritesTheSave) {
    auto builder = Halden::AppHost::CreateDefault();
    Halden::Storage::StorageServiceExtensions::AddStorageService(
        *builder, [](Halden::Storage::StorageServiceConfig&) {
            // The provider is installed while the storage service is being configured, so the save
            // is there once the host has started.
            Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(
                GameSaveData::CreateDataProvider());
        });
    std::shared_ptr<Halden::IAppHost> host = builder->Build();
    // The start must finish without waiting, because nothing here would run work left pending.
    ASSERT_TRUE(host->RunAsync({}).IsCompletedSuccessfully());

    GameSaveData::Instance()->AddResourceForPlayer(ResourceType::Wood, 9, "harvest");
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    // This message alone causes the write; the test never calls SaveSafely.
    Engine::ApplicationMessages::SendPause(true);

    // The file is read back apart from the live save. The stored map is what the document holds,
    // so the resource can be looked up there without building the run-time storages.
    EXPECT_EQ(Read(FileBytes(SaveFile()))
                  ->StoredStorages()
                  .at("PlayerStorage")
                  ->GetResource(ResourceType::Wood),
              9);
}

}  // namespace
}  // namespace Game

#include "regatta/regatta_manager.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/services/i_quillbay_services_client.h"
#include "host/storage/json_file_provider.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/console.h"
#include "regatta/qb_regatta_data_provider.h"
#include "regatta/regatta_cache.h"
#include "regatta/regatta_data_provider_local.h"
#include "regatta/regatta_mission.h"
#include "regatta/regatta_notifications.h"
#include "save/save_test_support.h"

namespace Game::Regatta {
namespace {

using Kind = RegattaNotificationType;

class RegattaManagerTest : public Testing::MissionsTest {
protected:
    RegattaManagerTest() { Engine::Tweens::Install(); }

    static Engine::Ref<RegattaManager> NewManager() {
        return Engine::SceneObject::Create("RegattaManager")->AddComponent<RegattaManager>();
    }

    // A free slot (no owner) or a clanmate's mission, by the letter: 's' or 'c'.
    static RegattaMissions MissionsOf(const std::string& kinds) {
        RegattaMissions missions;
        for (const char kind : kinds) {
            auto mission = std::make_shared<RegattaMission>(
                std::string(1, kind) + std::to_string(missions.size()), "m",
                kind == 's' ? "" : "mate", Runtime::DateTime(), Runtime::DateTime(), 600,
                RegattaMissionReward(10), RegattaMissionTask{}, std::nullopt);
            if (kind == 's') {
                mission->Record()->SlotId = "slot" + std::to_string(missions.size());
            }
            missions.push_back(mission);
        }
        return missions;
    }

    Engine::ScopedTestFolders folders;
    Runtime::ConsoleCapture console;
};

TEST_F(RegattaManagerTest, AnOffSwitchStartsNothingAndAnEarlyDeinitDoesNothing) {
    Testing::InstallSettings(R"({"_regattaSettings": {"_isEnabled": false}})");
    const Engine::Ref<RegattaManager> manager = NewManager();
    manager->Deinit();
    manager->Init();
    StepFrames(4);
    EXPECT_FALSE(manager->IsInited());
    EXPECT_EQ(manager->Cache(), nullptr);
    EXPECT_FALSE(manager->IsRegattaAvailable());
    EXPECT_FALSE(std::filesystem::exists(
        Halden::Storage::JsonFileProvider<RegattaCache>(RegattaCache::kFileName)
            .GetAbsolutePath()));
}

TEST_F(RegattaManagerTest, AnAllowanceOutsideTheThreeIsRefusedByName) {
    Testing::InstallSettings("{}");
    const Engine::Ref<RegattaManager> manager = NewManager();
    try {
        static_cast<void>(
            manager->SetDataProvider(RegattaManager::ProviderKind::Local,
                                     static_cast<RegattaManager::OperationAllowance>(7)));
        FAIL() << "the allowance was taken";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid operation allowance: 7");
    }
}

TEST_F(RegattaManagerTest, PlaceholdersGoInFrontOfTheLastSlotSoThatItClosesItsRow) {
    Testing::InstallSettings("{}");

    struct Case {
        std::string kinds;
        // Where the placeholders stand after the repacking; none for an unchanged list.
        std::vector<std::size_t> placeholders;
    };

    for (const Case& each :
         {Case{"ssssscc", {4}}, Case{"ssccccc", {1}}, Case{"scc", {0, 1}}, Case{"ssscccc", {}},
          Case{"sssssscc", {}}, Case{"ccccccc", {}}, Case{"", {}}}) {
        SCOPED_TRACE(each.kinds);
        const RegattaMissions missions = MissionsOf(each.kinds);
        const RegattaMissions repacked = RegattaManager::RepackForDisplay(missions);
        ASSERT_EQ(repacked.size(), missions.size() + each.placeholders.size());
        std::vector<std::size_t> placeholders;
        for (std::size_t i = 0; i < repacked.size(); ++i) {
            if (repacked[i] == RegattaMission::Empty()) {
                placeholders.push_back(i);
            }
        }
        EXPECT_EQ(placeholders, each.placeholders);
    }
}

class RecordingListener final : public IRegattaNotificationListener {
public:
    RecordingListener(std::vector<std::string>& heard, std::string name)
        : _heard(heard)
        , _name(std::move(name)) {}

    void OnNotificationUpdated(RegattaNotificationType status, bool hasConnection) override {
        _heard.push_back(_name + " " + std::to_string(static_cast<int>(status))
                         + (hasConnection ? "" : " offline"));
        if (OnHeard) {
            OnHeard();
        }
    }

    std::function<void()> OnHeard;

private:
    std::vector<std::string>& _heard;
    std::string _name;
};

TEST_F(RegattaManagerTest, ABoardIsPaddedToItsDivisionsPlacesHeldToTheMost) {
    const struct {
        const char* name;
        std::optional<RegattaDivisionData> divisions;
        int size;
    } cases[] = {
        {"no league", std::nullopt, 10},
        {"a league without divisions", RegattaDivisionData(0, 30), 10},
        {"thirty places", RegattaDivisionData(1, 30), 30},
        {"no places: nothing padded", RegattaDivisionData(1, 0), 0},
        {"a hostile size", RegattaDivisionData(1, std::numeric_limits<std::int32_t>::max()),
         RegattaManager::MaxLeaderboardSize},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RegattaLeagueConfig league;
        if (c.divisions) {
            league.Divisions = *c.divisions;
        }
        EXPECT_EQ(RegattaManager::LeaderboardSizeOf(c.divisions ? &league : nullptr), c.size);
    }
}

TEST_F(RegattaManagerTest, ListenersHearAtOnceNewestFirstAndAThrowingOneStopsNoOther) {
    RegattaNotifications notifications;
    std::vector<std::string> heard;
    RecordingListener first(heard, "first");
    RecordingListener throwing(heard, "throwing");
    RecordingListener leaving(heard, "leaving");
    RecordingListener remover(heard, "remover");
    notifications.AddListener(first);
    notifications.AddListener(first);
    notifications.AddListener(leaving);
    notifications.AddListener(throwing);
    notifications.AddListener(remover);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 0", "leaving 0", "throwing 0", "remover 0"}));
    // From now on one listener throws and one lets another go while they are told.
    throwing.OnHeard = [] {
        throw std::runtime_error("boom");
    };
    remover.OnHeard = [&] {
        notifications.RemoveListener(leaving);
    };
    heard.clear();
    console.Clear();
    notifications.AddNotification(Kind::MissionCompleted | Kind::MissionExpired, true);
    EXPECT_EQ(heard, (std::vector<std::string>{"remover 9", "throwing 9", "first 9"}));
    bool logged = false;
    for (const std::string& message : console.Messages()) {
        logged |= message == "Error while notifying listener: boom";
    }
    EXPECT_TRUE(logged);
    heard.clear();
    notifications.ClearNotifications(Kind::MissionCompleted, true);
    EXPECT_EQ(heard, (std::vector<std::string>{"remover 8", "throwing 8", "first 8"}));
    EXPECT_EQ(notifications.NotificationStatus(), Kind::MissionExpired);
}

// The development operations act only on the local race: a score change at a board index the
// local board holds (none before the board is made, none at -1), and a missions limit reset to
// the profile's daily limit for the owner's league, 1 without a profile, once the cache is read.
TEST_F(RegattaManagerTest, TheDevelopmentOperationsActOnlyOnTheLocalRace) {
    Restart();  // the save again, after the folders' reset
    // No unlock mission: the race is near from the start.
    Testing::InstallSettings(
        R"({"_regattaSettings": {"_isEnabled": true, "_unlockMissionId": ""}})");
    const Engine::Ref<RegattaManager> manager = NewManager();
    RegattaDataProviderLocal* local = nullptr;
    manager->SetProviderFactory(
        [&local](RegattaManager::ProviderKind kind) -> std::unique_ptr<IRegattaDataProvider> {
            if (kind == RegattaManager::ProviderKind::Services) {
                return std::make_unique<QBRegattaDataProvider>(
                    [] { return std::shared_ptr<Loomwork::Nakama::IQuillbayServicesClient>(); },
                    [] { return std::optional<std::string>(); });
            }
            auto made = std::make_unique<RegattaDataProviderLocal>(
                RegattaDataProviderLocal::Sources{
                    [] {
                        return std::optional(RegattaDataProviderLocal::Clan{"c1", "Reef"});
                    },
                    [] { return std::vector<std::string>{}; },
                    [] { return std::optional<std::string>("me"); },
                    [] { return std::string("regatta_lb_local"); },
                    [] {
                        return std::string("regatta_profile_local");
                    }},
                std::vector<RegattaMissionBlueprint>{});
            local = made.get();
            return made;
        });
    EXPECT_FALSE(manager->TryResetMissionsLimit());
    static_cast<void>(manager->SetDataProvider(RegattaManager::ProviderKind::Local));
    EXPECT_FALSE(manager->TryChangeLeaderboardRecordScore(0, 10));  // no board yet
    EXPECT_FALSE(manager->TryResetMissionsLimit());                 // no cache yet
    const auto board = local->GetLeaderboardRecords("regatta_lb_local", 0);
    for (int frame = 0; frame < 100 && !board.IsCompleted(); ++frame) {
        StepFrame(0.1f);
    }
    ASSERT_TRUE(board.IsCompleted());
    EXPECT_FALSE(manager->TryChangeLeaderboardRecordScore(-1, 10));
    EXPECT_TRUE(manager->TryChangeLeaderboardRecordScore(0, 10));

    manager->Init();
    ASSERT_TRUE(manager->IsInited());
    StepFrames(4);
    RegattaCache* cache = manager->Cache();
    ASSERT_NE(cache, nullptr);
    int counted = 0;
    const auto counter = manager->MissionsCounterShouldUpdate.Subscribe([&] { ++counted; });
    EXPECT_TRUE(manager->TryResetMissionsLimit());
    ASSERT_TRUE(cache->MissionsStatus);
    EXPECT_EQ(cache->MissionsStatus->Value.MissionsLeft, 1);
    RegattaMissionsProfile profile;
    profile.Settings = RegattaMissionsProfileSettings{};
    profile.Settings->QuestsRestrictions = {{0, 3}, {1, 5}};
    cache->MissionsProfile =
        Sunmeadow::Cache::CachedTimedValue<RegattaMissionsProfile>(profile, 60);
    EXPECT_TRUE(manager->TryResetMissionsLimit());
    EXPECT_EQ(cache->MissionsStatus->Value.MissionsLeft, 3);
    EXPECT_EQ(counted, 2);

    static_cast<void>(manager->SetDataProvider(RegattaManager::ProviderKind::Services));
    EXPECT_FALSE(manager->TryResetMissionsLimit());
    EXPECT_FALSE(manager->TryChangeLeaderboardRecordScore(0, 10));
}

}  // namespace
}  // namespace Game::Regatta

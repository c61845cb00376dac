#include "regatta/regatta_manager.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/results/request_options.h"
#include "backend/services/i_quillbay_services_client.h"
#include "buildings/skip_time_quick_screen.h"
#include "clans/clan.h"
#include "clans/clans_manager.h"
#include "extensions/core/tarn_date_time_utils.h"
#include "game/clock/time_manager.h"
#include "game/liveops/game_letter.h"
#include "game/play/session_screen_services.h"
#include "host/framework/dev_only_debug.h"
#include "host/storage/json_file_provider.h"
#include "liveops/mail/mail_service.h"
#include "liveops/mail/mail_service_module.h"
#include "liveops/mail/mail_test_support.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/application_messages.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/raw_value.h"
#include "publisher/quill_kit_test_support.h"
#include "regatta/qb_regatta_data_provider.h"
#include "regatta/regatta_await_test_support.h"
#include "regatta/regatta_cache.h"
#include "regatta/regatta_component_types.h"
#include "regatta/regatta_context.h"
#include "regatta/regatta_data_provider_local.h"
#include "regatta/regatta_manager_context.h"
#include "regatta/regatta_mission.h"
#include "regatta/regatta_mission_blueprint.h"
#include "regatta/regatta_notifications.h"
#include "regatta/regatta_records.h"
#include "regatta/regatta_screen.h"
#include "regatta/regatta_screens.h"
#include "regatta/regatta_settings_test_support.h"
#include "regatta/regatta_skip_time_parameters.h"
#include "regatta/regatta_start_action.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "save/store_section_type.h"
#include "settings/game_settings.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game::Regatta {
namespace {

using Kind = RegattaNotificationType;

using Sunmeadow::Nakama::NakamaResultCode;

// The switchboard of the local race: its metadata can go missing (404), come without an end,
// fail unexpectedly (it throws) or be told changed or unchanged for a tag the caller holds (the
// local race flips a coin for that), its status can end at a time of the test's or fail with a code
// of the test's (reported as the services report a failure) and the whole server can go down
// (500 on every read) and its missions profiles can come without their daily limits; `calls` counts
// the metadata asked for, `statusCalls` and `profileCalls` the status and the missions profiles.
// The test holds it apart from the provider, which the manager frees as it deinits.
struct RaceSwitchboard {
    bool metadataMissing = false;
    bool metadataWithoutEnd = false;
    bool metadataThrows = false;
    std::optional<bool> metadataChanged;
    std::optional<Runtime::DateTime> statusEnd;
    std::optional<NakamaResultCode> statusFailure;
    bool profilesWithoutLimits = false;
    bool down = false;
    int calls = 0;
    int statusCalls = 0;
    int profileCalls = 0;
};

// The local race behind its switchboard.
class ScriptedRace final : public IRegattaDataProvider {
public:
    ScriptedRace(std::unique_ptr<IRegattaDataProvider> inner,
                 std::shared_ptr<RaceSwitchboard> board)
        : _inner(std::move(inner))
        , _board(std::move(board)) {}

    Runtime::Event<const NakamaOperationStatus&>& ErrorHandled() override {
        return _inner->ErrorHandled();
    }

    Runtime::Task<OperationResultOf<std::optional<RegattaStatus>>>
    GetRegattaStatus(std::string name, Token token) override {
        ++_board->statusCalls;
        if (_board->statusFailure) {
            const NakamaOperationStatus failure(*_board->statusFailure, "Status failed.",
                                                "GetRegattaStatus");
            _inner->ErrorHandled().Raise(failure);
            co_return OperationResultOf<std::optional<RegattaStatus>>(failure, std::nullopt);
        }
        if (_board->down) {
            co_return OperationResultOf<std::optional<RegattaStatus>>(Down("GetRegattaStatus"),
                                                                      std::nullopt);
        }
        auto answer = co_await _inner->GetRegattaStatus(std::move(name), token);
        std::optional<RegattaStatus> status = answer.Value();
        if (status && _board->statusEnd) {
            status->StateEndTime = _board->statusEnd;
        }
        co_return OperationResultOf<std::optional<RegattaStatus>>(answer.Status(), status);
    }

    Runtime::Task<OperationResultOf<ResponseResult<LeaderboardMetadata>>>
    GetLeaderboardData(std::string name, std::optional<std::string> eTag, Token token) override {
        ++_board->calls;
        if (_board->metadataThrows) {
            throw std::runtime_error("the metadata's answer cannot be read");
        }
        if (_board->metadataMissing || _board->down) {
            co_return OperationResultOf<ResponseResult<LeaderboardMetadata>>(
                _board->metadataMissing ? NakamaOperationStatus(NakamaResultCode::NotFound,
                                                                "Not found.", "GetLeaderboardData")
                                        : Down("GetLeaderboardData"),
                {});
        }
        if (eTag && _board->metadataChanged == false) {
            ResponseResult<LeaderboardMetadata> unchanged;
            unchanged.ETag = std::move(eTag);
            co_return OperationResultOf<ResponseResult<LeaderboardMetadata>>(
                NakamaOperationStatus::TestSuccess("GetLeaderboardData"), std::move(unchanged));
        }
        if (_board->metadataChanged == true) {
            eTag.reset();  // the local race answers a caller without a tag as changed
        }
        auto answer = co_await _inner->GetLeaderboardData(std::move(name), std::move(eTag), token);
        ResponseResult<LeaderboardMetadata> metadata = answer.Value();
        if (metadata.Value && _board->metadataWithoutEnd) {
            metadata.Value->EndTime.reset();
        }
        co_return OperationResultOf<ResponseResult<LeaderboardMetadata>>(answer.Status(),
                                                                         std::move(metadata));
    }

    Runtime::Task<OperationResultOf<std::shared_ptr<Leaderboards::LeaderboardRecordsList>>>
    GetLeaderboardRecords(std::string name, int minimalLoadingTime, Token token) override {
        if (_board->down) {
            co_return OperationResultOf<std::shared_ptr<Leaderboards::LeaderboardRecordsList>>(
                Down("GetLeaderboardRecords"), nullptr);
        }
        co_return co_await _inner->GetLeaderboardRecords(std::move(name), minimalLoadingTime,
                                                         token);
    }

    Runtime::Task<OperationResultOf<std::optional<RegattaMissionsStatus>>>
    GetMissionsStatus(std::string profileId, Token token) override {
        if (_board->down) {
            co_return OperationResultOf<std::optional<RegattaMissionsStatus>>(
                Down("GetMissionsStatus"), std::nullopt);
        }
        co_return co_await _inner->GetMissionsStatus(std::move(profileId), token);
    }

    Runtime::Task<OperationResultOf<std::optional<RegattaMissions>>>
    GetMissions(std::string profileId, int minimalLoadingTime, Token token) override {
        if (_board->down) {
            co_return OperationResultOf<std::optional<RegattaMissions>>(Down("GetMissions"),
                                                                        std::nullopt);
        }
        co_return co_await _inner->GetMissions(std::move(profileId), minimalLoadingTime, token);
    }

    Runtime::Task<OperationResultOf<ReserveMissionResult>>
    ReserveMission(std::string profileId, std::string missionId, Token token) override {
        return _inner->ReserveMission(std::move(profileId), std::move(missionId), token);
    }

    Runtime::Task<OperationResultOf<TimerSkipResult>>
    SkipTimer(std::string profileId, std::string missionId, Token token) override {
        return _inner->SkipTimer(std::move(profileId), std::move(missionId), token);
    }

    Runtime::Task<OperationResult> CompleteMission(std::string profileId, std::string missionId,
                                                   Token token) override {
        return _inner->CompleteMission(std::move(profileId), std::move(missionId), token);
    }

    Runtime::Task<OperationResult> CancelMission(std::string profileId, std::string missionId,
                                                 Token token) override {
        return _inner->CancelMission(std::move(profileId), std::move(missionId), token);
    }

    Runtime::Task<OperationResultOf<std::optional<std::vector<RegattaMissionsProfile>>>>
    GetMissionsProfiles(Token token) override {
        ++_board->profileCalls;
        if (_board->down) {
            co_return OperationResultOf<std::optional<std::vector<RegattaMissionsProfile>>>(
                Down("GetMissionsProfiles"), std::nullopt);
        }
        auto answer = co_await _inner->GetMissionsProfiles(token);
        std::optional<std::vector<RegattaMissionsProfile>> profiles = answer.Value();
        if (profiles && _board->profilesWithoutLimits) {
            for (RegattaMissionsProfile& profile : *profiles) {
                if (profile.Settings) {
                    profile.Settings->QuestsRestrictions.clear();
                }
            }
        }
        co_return OperationResultOf<std::optional<std::vector<RegattaMissionsProfile>>>(
            answer.Status(), std::move(profiles));
    }

private:
    static NakamaOperationStatus Down(const char* source) {
        return {NakamaResultCode::ServerError, "Network ERROR.", source};
    }

    std::unique_ptr<IRegattaDataProvider> _inner;
    std::shared_ptr<RaceSwitchboard> _board;
};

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

    // The manager's providers: the local race for the clan "c1" and the account "me", dealing
    // from `blueprints`; the services' provider without a client. `local` is the last local race
    // made.
    void UseLocalRace(RegattaManager& manager, std::vector<RegattaMissionBlueprint> blueprints) {
        manager.SetProviderFactory([this, blueprints](RegattaManager::ProviderKind kind)
                                       -> std::unique_ptr<IRegattaDataProvider> {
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
                blueprints);
            local = made.get();
            if (!scripting) {
                return made;
            }
            race = std::make_shared<RaceSwitchboard>();
            return std::make_unique<ScriptedRace>(std::move(made), race);
        });
    }

    // A local race under way for the account "me" of the clan "c1", inited on the game clock's
    // 2026-01-01 with missions of one kind (two boss kills) in every group, and the race's
    // status cached as the clan manager would have loaded it.
    Engine::Ref<RegattaManager> StartRunningRace() {
        Restart();  // the save again, after the folders' reset
        QuillKitInternal::Testing::StartQuillKit();
        Testing::InstallRaceSettings();
        TimeManager::SetUnixTimestamp(1'767'225'600);
        TimeManager::LoadSavedTime();
        RegattaContext::SetCurrent(std::make_shared<RegattaManagerContext>());
        const Engine::Ref<RegattaManager> manager = NewManager();
        std::vector<RegattaMissionBlueprint> blueprints;
        for (int group = 0; group <= 4; ++group) {
            RegattaMissionBlueprint blueprint;
            blueprint.Name = "Bosses";
            blueprint.GenerateData.Group = group;
            blueprint.Duration = 1800;
            blueprint.Rewards = RegattaMissionReward(10);
            blueprint.Tasks = {{2, ""}};
            blueprints.push_back(blueprint);
        }
        UseLocalRace(*manager, blueprints);
        static_cast<void>(manager->SetDataProvider(RegattaManager::ProviderKind::Local));
        manager->Init();
        StepFrames(4);
        if (RegattaCache* cache = manager->Cache()) {
            static_cast<void>(manager->ValidateCacheSettings());  // the clan's binding
            cache->Account = Sunmeadow::Cache::CachedValue<UserAccountData>(UserAccountData{"me"});
            RegattaStatus running;
            running.RunningState = 2;
            running.CanUserCompete = true;
            cache->Status = Sunmeadow::Cache::CachedTimedValue<RegattaStatus>(running, 3600);
        }
        return manager;
    }

    // The player in a clan that is open to all, and the local race forced as the console's
    // switch does (its index stands in for the store's binding), so that the race loads.
    void JoinClan(RegattaManager& manager) {
        scripting = true;
        clans = Engine::SceneObject::Create("ClansManager")->AddComponent<Clans::ClansManager>();
        clans->Init(GameSettings::Get().ClansSettings());
        clans->SetClan(std::make_shared<Clans::Clan>());
        static_cast<void>(manager.SetDataProvider(RegattaManager::ProviderKind::Local,
                                                  RegattaManager::OperationAllowance::Forced));
    }

    ~RegattaManagerTest() override { RegattaContext::SetCurrent(nullptr); }

    Engine::ScopedTestFolders folders;
    Runtime::ConsoleCapture console;
    RegattaDataProviderLocal* local = nullptr;
    // The local race's providers come behind the switchboard `race`.
    bool scripting = false;
    std::shared_ptr<RaceSwitchboard> race;
    Engine::Ref<Clans::ClansManager> clans;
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

// A second deinit finds nothing to stop; an init after a deinit activates the race again, its
// cache read back from the file the deinit wrote.
TEST_F(RegattaManagerTest, ADeinitTwiceDoesNothingAndAnInitAfterItActivatesAgain) {
    const Engine::Ref<RegattaManager> manager = StartRunningRace();
    ASSERT_TRUE(manager->IsInited());
    ASSERT_NE(manager->Cache(), nullptr);
    const Runtime::Guid season = manager->Cache()->SeasonID;
    int heard = 0;
    const Runtime::ScopedSubscription listener =
        manager->RegattaAvailabilityUpdated.Subscribe([&] { ++heard; });
    manager->Deinit();
    EXPECT_EQ(heard, 1) << "the race going off is told";
    EXPECT_FALSE(manager->IsInited());
    EXPECT_EQ(manager->Cache(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(
        Halden::Storage::JsonFileProvider<RegattaCache>(RegattaCache::kFileName)
            .GetAbsolutePath()));
    manager->Deinit();
    EXPECT_FALSE(manager->IsInited());

    manager->Init();
    StepFrames(4);
    EXPECT_TRUE(manager->IsInited());
    ASSERT_NE(manager->Cache(), nullptr);
    EXPECT_EQ(manager->Cache()->SeasonID, season);
}

TEST_F(RegattaManagerTest, AMissingRaceDeinitsTheManagerAndItsListenersHearTheRaceGo) {
    const Engine::Ref<RegattaManager> manager = StartRunningRace();
    JoinClan(*manager);
    ASSERT_TRUE(manager->IsInited());
    ASSERT_TRUE(race);
    int heard = 0;
    const Runtime::ScopedSubscription listener =
        manager->RegattaAvailabilityUpdated.Subscribe([&] { ++heard; });
    StepFrames(120);  // the new clan's own load
    ASSERT_EQ(manager->DataLoadingStatus(), RegattaManager::LoadingStatus::NotLoading);
    ASSERT_TRUE(manager->Cache()->RaceMetadata);
    race->metadataMissing = true;
    const int asked = race->calls;
    manager->LoadRegattaData(true);
    StepFrames(60);
    EXPECT_EQ(race->calls, asked + 1);
    EXPECT_FALSE(manager->IsInited());
    EXPECT_EQ(manager->Cache(), nullptr);
    EXPECT_GE(heard, 1) << "the race going off is told";
    EXPECT_EQ(manager->DataLoadingStatus(), RegattaManager::LoadingStatus::NotLoading);
}

// A forced load with the server down and the race cached: the metadata, the race's status and
// the missions profile are served from the cache, but the missions status has no fallback to
// its cached value, so the load is not done and is tried again a minute later; the cache keeps
// every value meanwhile.
TEST_F(RegattaManagerTest, WithTheRaceCachedADownServerStillLeavesTheMissionsStatusToTryAgain) {
    const Engine::Ref<RegattaManager> manager = StartRunningRace();
    JoinClan(*manager);
    ASSERT_TRUE(race);
    StepFrames(120);  // the new clan's own load
    ASSERT_EQ(manager->DataLoadingStatus(), RegattaManager::LoadingStatus::NotLoading);
    const RegattaCache* cache = manager->Cache();
    ASSERT_TRUE(cache->RaceMetadata && cache->Status && cache->MissionsProfile
                && cache->MissionsStatus);
    const std::string seasonEnd = RegattaTimeText(cache->StateEndTime);

    race->down = true;
    const int asked = race->calls;
    manager->LoadRegattaData(true);
    StepFrames(30);
    EXPECT_EQ(race->calls, asked + 1);
    EXPECT_NE(manager->DataLoadingStatus(), RegattaManager::LoadingStatus::NotLoading);
    EXPECT_TRUE(manager->IsInited());
    ASSERT_EQ(manager->Cache(), cache);
    EXPECT_TRUE(cache->RaceMetadata && cache->Status && cache->MissionsProfile
                && cache->MissionsStatus);
    EXPECT_EQ(RegattaTimeText(cache->StateEndTime), seasonEnd);
    StepFrame(61.0f);
    StepFrames(30);
    EXPECT_EQ(race->calls, asked + 2) << "asked again a minute later";
    // The server back, the loop ends: none of its retries is left waiting past the test.
    race->down = false;
    StepFrame(61.0f);
    StepFrames(30);
    EXPECT_EQ(manager->DataLoadingStatus(), RegattaManager::LoadingStatus::NotLoading);
}

TEST_F(RegattaManagerTest, WithNothingCachedADownServerIsAskedAgainEachMinuteUntilItAnswers) {
    const Engine::Ref<RegattaManager> manager = StartRunningRace();
    JoinClan(*manager);
    ASSERT_TRUE(race);
    StepFrames(120);  // the new clan's own load
    ASSERT_EQ(manager->DataLoadingStatus(), RegattaManager::LoadingStatus::NotLoading);

    race->down = true;
    manager->Cache()->RaceMetadata.reset();
    const int asked = race->calls;
    manager->LoadRegattaData(true);
    StepFrames(30);
    const int before = race->calls;
    EXPECT_GT(before, asked);
    EXPECT_NE(manager->DataLoadingStatus(), RegattaManager::LoadingStatus::NotLoading);
    StepFrame(50.0f);
    EXPECT_EQ(race->calls, before) << "not before the minute is up";
    StepFrame(10.0f);
    StepFrames(30);
    EXPECT_EQ(race->calls, before + 1);
    race->down = false;
    StepFrame(61.0f);
    StepFrames(120);
    EXPECT_EQ(race->calls, before + 2);
    EXPECT_EQ(manager->DataLoadingStatus(), RegattaManager::LoadingStatus::NotLoading);
    EXPECT_TRUE(manager->Cache()->RaceMetadata);
}

// The race's status lives no longer than its season: with the season's end 100 s ahead a load
// keeps it 100 s (its base is 7200 s), and with the end past not at all.
TEST_F(RegattaManagerTest, TheStatusIsKeptUntilTheSeasonEndsAndNotAtAllOnceItHas) {
    const Engine::Ref<RegattaManager> manager = StartRunningRace();
    JoinClan(*manager);
    ASSERT_TRUE(race);
    StepFrames(120);  // the new clan's own load
    ASSERT_EQ(manager->DataLoadingStatus(), RegattaManager::LoadingStatus::NotLoading);
    ASSERT_TRUE(manager->Cache()->Status);
    EXPECT_EQ(manager->Cache()->Status->Lifetime, 7200.0f);

    for (const auto& [secondsToEnd, lifetime] : {std::pair{100.0, 100.0f}, {-10.0, 0.0f}}) {
        race->statusEnd =
            Tarn::DateTimeUtils::SaturatingAddMinutes(TimeManager::UTCNow(), secondsToEnd / 60.0);
        manager->LoadRegattaData(true);
        StepFrames(120);
        ASSERT_TRUE(manager->Cache() && manager->Cache()->Status);
        EXPECT_EQ(manager->Cache()->Status->Lifetime, lifetime) << secondsToEnd << " s to the end";
    }
}

// An unexpected failure in a load ends it: the loading status is free again, so the next
// request loads instead of being skipped as already loading.
TEST_F(RegattaManagerTest, AnUnexpectedFailureInALoadLeavesTheNextLoadFreeToStart) {
    const Engine::Ref<RegattaManager> manager = StartRunningRace();
    JoinClan(*manager);
    ASSERT_TRUE(race);
    StepFrames(120);  // the new clan's own load
    ASSERT_EQ(manager->DataLoadingStatus(), RegattaManager::LoadingStatus::NotLoading);

    race->metadataThrows = true;
    const int asked = race->calls;
    manager->LoadRegattaData(true);
    StepFrames(30);
    EXPECT_EQ(race->calls, asked + 1);
    EXPECT_EQ(manager->DataLoadingStatus(), RegattaManager::LoadingStatus::NotLoading);
    EXPECT_TRUE(manager->IsInited());
    race->metadataThrows = false;
    manager->LoadRegattaData(true);
    StepFrames(120);
    EXPECT_EQ(race->calls, asked + 2) << "the next load starts";
    EXPECT_EQ(manager->DataLoadingStatus(), RegattaManager::LoadingStatus::NotLoading);
}

// A load goes only as far as the race runs: metadata without an end is the whole load, a status
// past its end ends it before the missions profile, and a running season reads both.
TEST_F(RegattaManagerTest, ALoadStopsAtTheMetadataWithoutAnEndAndAtAStatusPastItsEnd) {
    const Engine::Ref<RegattaManager> manager = StartRunningRace();
    JoinClan(*manager);
    ASSERT_TRUE(race);
    StepFrames(120);  // the new clan's own load
    ASSERT_EQ(manager->DataLoadingStatus(), RegattaManager::LoadingStatus::NotLoading);

    struct Case {
        const char* what;
        bool metadataWithoutEnd;
        double secondsToStatusEnd;
        int statusCalls;
        int profileCalls;
    };

    for (const Case& each : {Case{"metadata without an end", true, 3600, 0, 0},
                             Case{"a status past its end", false, -10, 1, 0},
                             Case{"a running season", false, 3600, 1, 1}}) {
        race->metadataWithoutEnd = each.metadataWithoutEnd;
        race->statusEnd = Tarn::DateTimeUtils::SaturatingAddMinutes(TimeManager::UTCNow(),
                                                                    each.secondsToStatusEnd / 60.0);
        manager->Cache()->RaceMetadata.reset();  // read in full, not as its tag's "not modified"
        const int status = race->statusCalls;
        const int profiles = race->profileCalls;
        manager->LoadRegattaData(true);
        StepFrames(120);
        EXPECT_EQ(manager->DataLoadingStatus(), RegattaManager::LoadingStatus::NotLoading)
            << each.what;
        EXPECT_EQ(race->statusCalls - status, each.statusCalls) << each.what;
        EXPECT_EQ(race->profileCalls - profiles, each.profileCalls) << each.what;
    }
}

// While the race synchronizes after a season's end, a load whose metadata comes back unchanged
// cancels at the status until the synchronizing wait is over; a changed description drops the
// cached season and its wait, so the status is read at once.
TEST_F(RegattaManagerTest, WhileTheRaceSynchronizesALoadCancelsAtTheStatus) {
    struct Case {
        const char* name;
        bool metadataChanged;
        int statusCallsDuringTheWait;
    };

    const Engine::Ref<RegattaManager> manager = StartRunningRace();
    JoinClan(*manager);
    ASSERT_TRUE(race);
    StepFrames(120);  // the new clan's own load
    ASSERT_EQ(manager->DataLoadingStatus(), RegattaManager::LoadingStatus::NotLoading);

    for (const Case& each :
         {Case{"unchanged metadata", false, 0}, Case{"changed metadata", true, 1}}) {
        SCOPED_TRACE(each.name);
        race->metadataChanged = each.metadataChanged;
        manager->Cache()->StartSynchronizingState(300);
        const int metadata = race->calls;
        const int status = race->statusCalls;
        const int profiles = race->profileCalls;
        manager->LoadRegattaData(true);
        StepFrames(60);
        EXPECT_EQ(race->calls, metadata + 1);
        EXPECT_EQ(race->statusCalls, status + each.statusCallsDuringTheWait);
        EXPECT_EQ(race->profileCalls, profiles + each.statusCallsDuringTheWait);
        EXPECT_EQ(manager->DataLoadingStatus(), RegattaManager::LoadingStatus::NotLoading);

        manager->Cache()->EnsureSynchronizingStateEnded();
        StepFrame(1.0f);
        manager->LoadRegattaData(true);
        StepFrames(60);
        EXPECT_EQ(race->statusCalls, status + each.statusCallsDuringTheWait + 1)
            << "asked once the wait is over";
        EXPECT_EQ(manager->DataLoadingStatus(), RegattaManager::LoadingStatus::NotLoading);
    }
}

// The race screen's missions counter finds no daily limit for the player's league: it logs the
// wrong counter each time it is drawn, but asks the server for the missions profile once only,
// also when the refreshed profile still lacks the league.
TEST_F(RegattaManagerTest, ALeagueMissingFromTheDailyLimitsIsLoggedAndRefreshesTheProfileOnce) {
    const Engine::Ref<RegattaManager> manager = StartRunningRace();
    JoinClan(*manager);
    ASSERT_TRUE(race);
    StepFrames(120);  // the new clan's own load
    RegattaCache& cache = *manager->Cache();
    ASSERT_TRUE(cache.MissionsProfile && cache.MissionsProfile->Value.Settings && cache.Status
                && cache.MissionsStatus);
    race->profilesWithoutLimits = true;
    cache.MissionsProfile->Value.Settings->QuestsRestrictions.clear();
    const int left = cache.MissionsStatus->Value.MissionsLeft;

    // A race screen of its footer alone.
    Engine::UI::RegisterComponentTypes();
    RegisterRegattaComponentTypes();
    const std::shared_ptr<const Engine::SceneFile> scene =
        Engine::SceneFile::Parse(RegattaScreen::SceneName, R"({"objects": [
            {"id": 375000, "name": "RegattaScreen", "components": [
                {"id": 375001, "type": "Engine.UI.RectTransform"},
                {"id": 375004, "type": "Engine.UI.Canvas"},
                {"id": 375006, "type": "Engine.UI.CanvasGroup"},
                {"id": 375002, "type": "Game.Regatta.RegattaScreen",
                 "fields": {"_footer": 375005}}]},
            {"id": 375003, "name": "RegattaFooter", "parent": 375000, "components": [
                {"id": 375005, "type": "Game.Regatta.RegattaFooter"}]}]})");
    Engine::SceneManager::AddSceneToApplication(
        RegattaScreen::SceneName, [scene](Engine::Scene loaded) {
            for (const auto& root : scene->Instantiate(loaded, nullptr)) {
                if (const auto screen = root->GetComponent<RegattaScreen>()) {
                    screen->SetParts(Loomwork::UI::Testing::QuietScreenParts(*root));
                }
            }
        });
    Loomwork::UI::Testing::AddQuietScreenScene<RegattaCantParticipateScreen>(
        RegattaCantParticipateScreen::SceneName);
    Loomwork::UI::UIScreenLayout::SetScreenManager(
        std::make_shared<Loomwork::UI::BuiltInScreenManager>());
    Loomwork::DevOnlyDebug::SetEnabled(true);
    const std::string wrong = Runtime::Format(
        "<color=red>TryUpdateMissionsCounter</color>: Wrong missions counter values: {0}/-1 "
        "(left: {1})",
        -1 - left, left);
    const auto wrongLines = [this, &wrong] {
        const auto messages = console.Messages();
        return std::count_if(messages.begin(), messages.end(), [&wrong](const std::string& line) {
            return line.find(wrong) != std::string::npos;
        });
    };
    console.Clear();
    const int profiles = race->profileCalls;

    RegattaScreen::Show(RegattaScreen::SceneName);
    StepFrames(10, 0.1f);
    ASSERT_TRUE(Loomwork::UI::UIScreenLayout::FindScreen<RegattaScreen>());
    EXPECT_EQ(race->profileCalls, profiles + 1);
    EXPECT_TRUE(cache.MissionsProfile->Value.Settings->QuestsRestrictions.empty());
    const auto drawn = wrongLines();
    EXPECT_GE(drawn, 2) << "on opening, and again for the refreshed profile";

    manager->MissionsCounterShouldUpdate.Raise();
    StepFrames(10, 0.1f);
    EXPECT_EQ(wrongLines(), drawn + 1);
    EXPECT_EQ(race->profileCalls, profiles + 1) << "asked once only";

    Loomwork::DevOnlyDebug::SetEnabled(std::nullopt);
    Loomwork::UI::UIScreenLayout::SetScreenManager(nullptr);
}

// Every reported failure is told to the analytics; a cancelled call (499) is not logged as an
// error, another failure is.
TEST_F(RegattaManagerTest, AReportedFailureIsToldAndOnlyACancelledOneIsNotLogged) {
    const Engine::Ref<RegattaManager> manager = StartRunningRace();
    JoinClan(*manager);
    ASSERT_TRUE(race);
    StepFrames(120);  // the new clan's own load
    ASSERT_EQ(manager->DataLoadingStatus(), RegattaManager::LoadingStatus::NotLoading);

    const std::string line = "<color=red>GetRegattaStatus</color>: Status failed.\n";
    for (const auto& [code, logged] : {std::pair{NakamaResultCode::ClientAbortedError, false},
                                       {NakamaResultCode::ServerError, true}}) {
        race->statusFailure = code;
        const std::size_t told =
            QuillKitInternal::Testing::TrackedEvents("ui_regatta_show_error").size();
        Runtime::ConsoleCapture console;
        manager->LoadRegattaData(true);
        StepFrames(60);
        EXPECT_EQ(QuillKitInternal::Testing::TrackedEvents("ui_regatta_show_error").size(),
                  told + 1)
            << static_cast<int>(code);
        const auto messages = console.Messages();
        EXPECT_EQ(std::count(messages.begin(), messages.end(), line), logged ? 1 : 0)
            << static_cast<int>(code);
        EXPECT_EQ(manager->DataLoadingStatus(), RegattaManager::LoadingStatus::NotLoading);
    }
}

// A forced request while a normal load waits to try again restarts the load forced; a further
// forced request is skipped, and one loop alone asks the server each minute after that.
TEST_F(RegattaManagerTest, AForcedRequestDuringANormalLoadRestartsItAsTheOneForcedLoop) {
    const Engine::Ref<RegattaManager> manager = StartRunningRace();
    JoinClan(*manager);
    ASSERT_TRUE(race);
    StepFrames(120);  // the new clan's own load
    ASSERT_EQ(manager->DataLoadingStatus(), RegattaManager::LoadingStatus::NotLoading);

    race->down = true;
    manager->Cache()->RaceMetadata.reset();
    const int asked = race->calls;
    manager->LoadRegattaData(false);
    StepFrames(30);
    EXPECT_EQ(race->calls, asked + 1);
    EXPECT_EQ(manager->DataLoadingStatus(), RegattaManager::LoadingStatus::InProgressNormal);
    manager->LoadRegattaData(true);
    StepFrames(30);
    EXPECT_EQ(race->calls, asked + 2) << "the forced load asks at once";
    EXPECT_EQ(manager->DataLoadingStatus(), RegattaManager::LoadingStatus::InProgressForce);
    manager->LoadRegattaData(true);
    StepFrames(30);
    EXPECT_EQ(race->calls, asked + 2) << "a further forced request is skipped";
    for (const int minute : {1, 2}) {
        StepFrame(61.0f);
        StepFrames(30);
        EXPECT_EQ(race->calls, asked + 2 + minute) << "one loop asks, minute " << minute;
    }
    race->down = false;
    StepFrame(61.0f);
    StepFrames(120);
    EXPECT_EQ(race->calls, asked + 5);
    EXPECT_EQ(manager->DataLoadingStatus(), RegattaManager::LoadingStatus::NotLoading);
    EXPECT_TRUE(manager->Cache()->RaceMetadata);
}

TEST_F(RegattaManagerTest, PausesAndLostFocusWithinTheSaveIntervalWriteTheCacheOnce) {
    const Engine::Ref<RegattaManager> manager = StartRunningRace();
    ASSERT_TRUE(manager->IsInited());
    const std::filesystem::path file =
        Halden::Storage::JsonFileProvider<RegattaCache>(RegattaCache::kFileName).GetAbsolutePath();
    // 1 s apart at the least, on the real clock (the shipped interval is the default's).
    Runtime::Clock::Advance(2'000'000'000);

    struct Step {
        const char* what;
        double secondsLater;
        std::function<void()> send;
        bool written;
    };

    const auto pause = [] {
        Engine::ApplicationMessages::SendPause(true);
    };
    const auto resume = [] {
        Engine::ApplicationMessages::SendPause(false);
    };
    const auto blur = [] {
        Engine::ApplicationMessages::SendFocus(false);
    };
    for (const Step& step :
         {Step{"a pause", 0, pause, true}, Step{"a second pause 0.5 s later", 0.5, pause, false},
          Step{"a resume", 0.1, resume, false},
          Step{"a lost focus 0.3 s after the first pause", 0.3, blur, false},
          Step{"a pause 1.1 s after the first", 0.2, pause, true},
          Step{"a lost focus 0.2 s later", 0.2, blur, false}}) {
        SCOPED_TRACE(step.what);
        std::filesystem::remove(file);
        Runtime::Clock::Advance(static_cast<std::int64_t>(step.secondsLater * 1e9));
        step.send();
        EXPECT_EQ(std::filesystem::exists(file), step.written);
    }
    Engine::ApplicationMessages::SendFocus(true);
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

// The flags follow the held mission and the missions list: a held mission under way blocks
// taking another, a finished one waits to be handed in beside the missions to take, a list past
// its lifetime offers none, an expired held mission is told on its own.
// Every draw at the top of its range: the local race then deals no cooldown and the most
// missions a day, whatever the draws before the test.
class TopDraws final : public Engine::RandomGenerator {
public:
    float Range(float, float maxInclusive) override { return maxInclusive; }

    int Range(int minInclusive, int maxExclusive) override {
        return maxExclusive > minInclusive ? maxExclusive - 1 : minInclusive;
    }
};

// A leaderboard's letter of the game server with that code and payload.
Loomwork::Mail::LetterPtr BoardLetter(const std::string& id, int code, const std::string& payload) {
    Loomwork::Mail::LetterModel model;
    model.Id = id;
    model.Attachment = Runtime::ToRawValue(
        Runtime::ParseJson(R"({"LBName": "regatta_lb_local", "Attachment": )" + payload + "}"));
    return GameLetter::FromServer(model, code, false);
}

TEST_F(RegattaManagerTest, AScoreLetterRaisesTheRewardFlagUntilThePageHasShownIt) {
    using Type = RegattaNotificationType;
    const Engine::Ref<RegattaManager> manager = StartRunningRace();
    JoinClan(*manager);
    StepFrames(120);
    RegattaNotifications& notifications = manager->Notifications();
    const auto rewardFlag = [&] {
        return HasAny(notifications.NotificationStatus() & Type::RewardMilestone);
    };
    // The mail not running yet: no letters to tell of, and no failure.
    ASSERT_FALSE(Loomwork::Mail::MailService::Instance().IsReady());
    EXPECT_FALSE(manager->HasUnacknowledgedOngoingRewardMails());
    notifications.Initialize(*manager);
    EXPECT_FALSE(rewardFlag()) << "the mail is not ready";

    const std::string score = R"({"Score": 286, "Rewards": {"Resources": []}})";
    auto provider = std::make_shared<Loomwork::Mail::Testing::FakeMailProvider>(
        "server", std::vector<Loomwork::Mail::LetterPtr>{
                      BoardLetter("place", GameLetterAttachment::kPlaceRewardCode,
                                  R"({"Place": 1, "Rewards": {"Resources": []}})"),
                      Loomwork::Mail::Testing::MakeLetter("plain", "h")});
    Loomwork::Mail::MailServiceConfig config;
    config.Providers() = {provider};
    Loomwork::Mail::Testing::StartMailService(config);
    Loomwork::Mail::MailService& mail = Loomwork::Mail::MailService::Instance();
    const auto sync = [&](std::vector<Loomwork::Mail::LetterPtr> letters) {
        provider->nextLetters = std::move(letters);
        Runtime::Task<Loomwork::Mail::SyncLettersResultPtr> synced = mail.SyncLettersAsync({});
        for (int frame = 0; frame < 200 && !synced.IsCompleted(); ++frame) {
            Runtime::MainThreadContext::RunPending();
        }
        ASSERT_TRUE(synced.IsCompleted());
    };

    notifications.Initialize(*manager);
    EXPECT_FALSE(rewardFlag()) << "a place letter and a plain one";
    const Loomwork::Mail::LetterPtr first =
        BoardLetter("score-1", GameLetterAttachment::kScoreRewardCode, score);
    sync({first, Loomwork::Mail::Testing::MakeLetter("plain", "h")});
    EXPECT_TRUE(rewardFlag()) << "a score letter arrived";
    EXPECT_TRUE(manager->HasUnseenRewards(-1));

    notifications.MarkPostLettersAsAcknowledged();
    EXPECT_FALSE(rewardFlag()) << "the page showed it";
    EXPECT_FALSE(manager->HasUnacknowledgedOngoingRewardMails());
    ASSERT_TRUE(manager->Cache()->Notifications);
    EXPECT_EQ(manager->Cache()->Notifications->Value.AcknowledgedRewardMails,
              std::vector<std::string>{"score-1"});
    sync({first, Loomwork::Mail::Testing::MakeLetter("plain", "h")});
    EXPECT_FALSE(rewardFlag()) << "the same letter synced again";
    notifications.MarkPostLettersAsAcknowledged();
    EXPECT_EQ(manager->Cache()->Notifications->Value.AcknowledgedRewardMails.size(), 1u)
        << "an id is kept once";

    sync({first, BoardLetter("score-2", GameLetterAttachment::kScoreRewardCode, score)});
    EXPECT_TRUE(rewardFlag()) << "a new score letter";
    mail.ClaimLetter("score-2");
    Runtime::MainThreadContext::RunPending();
    EXPECT_FALSE(rewardFlag()) << "the new letter claimed";
}

TEST_F(RegattaManagerTest, TheFlagsFollowTheHeldMissionAndTheMissionsList) {
    using Type = RegattaNotificationType;
    Engine::Random::SetGenerator(std::make_shared<TopDraws>());
    const std::shared_ptr<void> restore(nullptr,
                                        [](void*) { Engine::Random::SetGenerator(nullptr); });
    const Engine::Ref<RegattaManager> manager = StartRunningRace();
    JoinClan(*manager);
    StepFrames(120);  // the new clan's own load
    RegattaNotifications& notifications = manager->Notifications();
    notifications.Initialize(*manager);
    // A fresh missions list with its slots free: the local race deals the freed slot's cooldown
    // on the device's clock, so cooldowns are skipped here.
    const auto freeMission = [&]() -> std::shared_ptr<RegattaMission> {
        const auto missions = Testing::AwaitFrames(manager->GetMissions(
            Sunmeadow::Nakama::RequestOptions(true, 0, Sunmeadow::Nakama::RequestInitiator::Game)));
        std::shared_ptr<RegattaMission> free;
        for (const auto& mission : missions.value_or(RegattaMissions{})) {
            if (mission && mission->GetMissionState() == RegattaMission::State::Cooldown) {
                mission->SkipTimer();
            }
            if (!free && mission
                && mission->GetMissionState() == RegattaMission::State::Available) {
                free = mission;
            }
        }
        return free;
    };
    const auto flags = [&] {
        notifications.HandleNotifications();
        return notifications.NotificationStatus();
    };

    const std::shared_ptr<RegattaMission> held = freeMission();
    ASSERT_TRUE(held);
    EXPECT_EQ(flags(), Type::HasMissions) << "nothing held";
    ASSERT_TRUE(Testing::AwaitFrames(manager->ReserveMission(held)));
    ASSERT_EQ(manager->ActiveMission(), held);
    EXPECT_EQ(flags(), Type::None) << "a held mission under way";
    held->CompleteTarget();
    EXPECT_EQ(flags(), Type::MissionCompleted | Type::HasMissions) << "a finished held mission";
    manager->Cache()->MissionsList->SetExpired();
    EXPECT_EQ(flags(), Type::MissionCompleted) << "a stale list";

    const std::shared_ptr<RegattaMission> next = freeMission();
    ASSERT_TRUE(next);
    ASSERT_TRUE(Testing::AwaitFrames(manager->ReserveMission(next)));
    ASSERT_EQ(manager->ActiveMission(), next);
    next->ForceExpire();
    EXPECT_EQ(flags(), Type::MissionExpired) << "an expired held mission";
    manager->Deinit();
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
    UseLocalRace(*manager, {});
    EXPECT_FALSE(manager->TryResetMissionsLimit());
    static_cast<void>(manager->SetDataProvider(RegattaManager::ProviderKind::Local));
    EXPECT_FALSE(manager->TryChangeLeaderboardRecordScore(0, 10));  // no board yet
    EXPECT_FALSE(manager->TryResetMissionsLimit());                 // no cache yet
    ASSERT_NE(local, nullptr);
    static_cast<void>(Testing::AwaitFrames(local->GetLeaderboardRecords("regatta_lb_local", 0)));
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

// A held mission ends as the player ended it: finished, it is reported completed, given up,
// canceled, and neither is reported expired as well; one dropped for the next take is expired,
// reported once.
TEST_F(RegattaManagerTest, OnlyAHeldMissionDroppedForAnotherIsReportedExpired) {
    const Engine::Ref<RegattaManager> manager = StartRunningRace();
    ASSERT_NE(manager->Cache(), nullptr);

    // The statuses reported for each mission, in order.
    const auto reported = [] {
        std::vector<std::string> statuses;
        for (const auto& event :
             QuillKitInternal::Testing::TrackedEvents("regatta_challenge_update")) {
            const auto json = nlohmann::json::parse(event.extra1);
            statuses.push_back(json["challenge_id"].get<std::string>() + " "
                               + json["challenge_status"].get<std::string>());
        }
        return statuses;
    };
    const auto take = [&]() -> std::shared_ptr<RegattaMission> {
        const auto missions = Testing::AwaitFrames(manager->GetMissions(
            Sunmeadow::Nakama::RequestOptions(true, 0, Sunmeadow::Nakama::RequestInitiator::Game)));
        EXPECT_TRUE(missions);
        for (const auto& mission : missions.value_or(RegattaMissions{})) {
            // A free slot, cooling down or not: the local race deals its cooldowns on the
            // device's clock.
            if (mission && !mission->IsEmpty() && mission->IsSlot()) {
                static_cast<void>(Testing::AwaitFrames(manager->ReserveMission(mission)));
                return mission;
            }
        }
        return nullptr;
    };

    const std::shared_ptr<RegattaMission> finished = take();
    ASSERT_TRUE(finished);
    const std::string finishedId = *finished->Record()->Id;
    ASSERT_EQ(manager->ActiveMission(), finished);
    finished->CompleteTarget();
    EXPECT_TRUE(Testing::AwaitFrames(manager->CompleteMission(finished)));
    EXPECT_EQ(manager->ActiveMission(), nullptr);

    const std::shared_ptr<RegattaMission> givenUp = take();
    ASSERT_TRUE(givenUp);
    const std::string givenUpId = *givenUp->Record()->Id;
    EXPECT_TRUE(Testing::AwaitFrames(manager->CancelMission(givenUp)));
    EXPECT_EQ(manager->ActiveMission(), nullptr);

    const std::shared_ptr<RegattaMission> dropped = take();
    ASSERT_TRUE(dropped);
    const std::string droppedId = *dropped->Record()->Id;
    const std::shared_ptr<RegattaMission> next = take();
    ASSERT_TRUE(next);
    EXPECT_EQ(manager->ActiveMission(), next);

    EXPECT_EQ(reported(),
              (std::vector<std::string>{finishedId + " taken", finishedId + " reached",
                                        finishedId + " completed", givenUpId + " taken",
                                        givenUpId + " canceled", droppedId + " taken",
                                        *next->Record()->Id + " taken", droppedId + " expired"}));
    manager->Deinit();
}

// The store's requests as the session's screens hear them; none opens.
class RecordingStore final : public SessionScreenServices {
public:
    void ShowStoreScreenToBuy(StoreSectionType section, const std::string& containerId,
                              const std::string& source, ActionInitiator actionInitiator,
                              std::function<void(bool)> closed) override {
        asked.push_back(std::to_string(static_cast<int>(section)) + " " + containerId + " " + source
                        + " " + std::to_string(static_cast<int>(actionInitiator)));
        closed(false);
    }

    std::vector<std::string> asked;
};

// A cooldown one second longer than the player's skip items cover sends the player to the
// store's skip items; with nothing bought there the skip ends: nothing is charged, and the slot
// still cools down. A cooldown already over skips nothing and sends nobody to the store.
TEST_F(RegattaManagerTest, ACooldownTheSkipItemsCannotCoverAsksTheStoreAndSkipsNothing) {
    const auto store = std::make_shared<RecordingStore>();
    SessionScreenServices::SetCurrent(store);
    const Engine::Ref<RegattaManager> manager = StartRunningRace();
    ASSERT_NE(manager->Cache(), nullptr);
    const auto storage = CurrentSaveArea<ResourceStorageArea>();
    ASSERT_TRUE(storage);
    storage->AddResource("PlayerStorage", ResourceType::SkipTimeTier0, 12, "test");  // 3,600 s
    const auto missions = Testing::AwaitFrames(manager->GetMissions(
        Sunmeadow::Nakama::RequestOptions(true, 0, Sunmeadow::Nakama::RequestInitiator::Game)));
    ASSERT_TRUE(missions && !missions->empty());
    const std::shared_ptr<RegattaMission> slot = missions->front();
    slot->Record()->StartTime = TimeManager::UTCNow().AddSeconds(3601);

    EXPECT_FALSE(Testing::AwaitFrames(manager->SkipTimer(slot)));
    EXPECT_EQ(store->asked, (std::vector<std::string>{"4 skip_time regatta_mission_skip_timer 1"}));
    EXPECT_EQ(storage->GetResourceForPlayer(ResourceType::SkipTimeTier0), 12);
    EXPECT_TRUE(slot->IsOnCooldown());

    slot->Record()->StartTime = TimeManager::UTCNow();
    EXPECT_FALSE(Testing::AwaitFrames(manager->SkipTimer(slot)));
    EXPECT_EQ(store->asked.size(), 1u);
    manager->Deinit();
    SessionScreenServices::SetCurrent(nullptr);
}

// A cooldown of 2,000 s, longer than the cached profile's 1,800 s, refreshes the profile and
// counts as 2,001 s long; the items cover it, and once the player confirms, the server skips
// the cooldown and the items that cover it are charged: seven 5-minute items of twelve.
TEST_F(RegattaManagerTest, ACoveredCooldownIsSkippedByTheServerAndChargedOnceConfirmed) {
    const Engine::Ref<RegattaManager> manager = StartRunningRace();
    RegattaCache* cache = manager->Cache();
    ASSERT_NE(cache, nullptr);
    Loomwork::UI::Testing::AddQuietScreenScene<SkipTimeQuickScreen>("SkipTimeQuickScreen");
    Loomwork::UI::UIScreenLayout::SetScreenManager(
        std::make_shared<Loomwork::UI::BuiltInScreenManager>());
    const auto storage = CurrentSaveArea<ResourceStorageArea>();
    ASSERT_TRUE(storage);
    storage->AddResource("PlayerStorage", ResourceType::SkipTimeTier0, 12, "test");
    const auto missions = Testing::AwaitFrames(manager->GetMissions(
        Sunmeadow::Nakama::RequestOptions(true, 0, Sunmeadow::Nakama::RequestInitiator::Game)));
    ASSERT_TRUE(missions && !missions->empty());
    const std::shared_ptr<RegattaMission> slot = missions->front();
    slot->Record()->StartTime = TimeManager::UTCNow().AddSeconds(2000);
    RegattaMissionsProfile stale;
    stale.Id = cache->QuestsProfileID();
    stale.Settings = RegattaMissionsProfileSettings{};
    stale.Settings->QuestsCooldown = 1800;
    cache->MissionsProfile = Sunmeadow::Cache::CachedTimedValue<RegattaMissionsProfile>(stale, 60);

    const Runtime::Task<bool> skip = manager->SkipTimer(slot);
    Engine::Ref<SkipTimeQuickScreen> quick;
    for (int frame = 0; frame < 100 && !quick; ++frame) {
        StepFrame(0.1f);
        quick = Loomwork::UI::UIScreenLayout::FindScreen<SkipTimeQuickScreen>();
    }
    ASSERT_TRUE(quick) << "the quick skip was not offered";
    ASSERT_TRUE(cache->MissionsProfile);
    EXPECT_NE(cache->MissionsProfile->Value.Settings->QuestsCooldown, 1800);  // refreshed
    EXPECT_EQ(storage->GetResourceForPlayer(ResourceType::SkipTimeTier0), 12);
    quick->Close(true);
    EXPECT_TRUE(Testing::AwaitFrames(skip));
    EXPECT_FALSE(slot->IsOnCooldown());
    EXPECT_EQ(storage->GetResourceForPlayer(ResourceType::SkipTimeTier0), 5);
    manager->Deinit();
    Loomwork::UI::UIScreenLayout::SetScreenManager(nullptr);
}

// The quick skip's view of a cooldown: the time left on the game clock and the share of the
// cooldown already gone; a cooldown of no length reads as ended.
TEST_F(RegattaManagerTest, TheSkipsViewOfACooldownRunsOnTheGameClock) {
    TimeManager::SetUnixTimestamp(1'767'225'600);
    TimeManager::LoadSavedTime();
    const Runtime::DateTime end = TimeManager::UTCNow().AddSeconds(1500);

    const struct {
        const char* name;
        std::int64_t total;
        float progress;
    } cases[] = {
        {"a quarter gone", 2000, 0.25f},
        {"just started", 1500, 0.0f},
        {"no length", 0, 1.0f},
        {"a hostile length", -5, 1.0f},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RegattaSkipTimeParameters parameters(c.total, end);
        EXPECT_EQ(parameters.GetPlacement(), "regatta_mission_skip_timer");
        EXPECT_DOUBLE_EQ(parameters.GetTimeLeft().TotalSeconds(), 1500);
        EXPECT_FLOAT_EQ(parameters.GetProgress(), c.progress);
    }
}

// The race screen that the start action opened on the island is the one race screen: the HUD's
// opening adds nothing beside it (here, a race the player cannot join: no second race screen and
// no second can't-participate popup) until it is closed.
TEST_F(RegattaManagerTest, TheRaceScreenOpensOnceAlsoBesideTheStartActionsScreen) {
    const Engine::Ref<RegattaManager> manager = StartRunningRace();
    Loomwork::UI::Testing::AddQuietScreenScene<RegattaScreen>(RegattaScreen::SceneName);
    Loomwork::UI::Testing::AddQuietScreenScene<RegattaCantParticipateScreen>(
        RegattaCantParticipateScreen::SceneName);
    Loomwork::UI::UIScreenLayout::SetScreenManager(
        std::make_shared<Loomwork::UI::BuiltInScreenManager>());
    const auto screens = [] {
        return Loomwork::UI::UIScreenLayout::Screens().size();
    };

    // A press while the start action's scene still loads opens nothing either.
    RegattaStartAction().Execute();
    EXPECT_FALSE(manager->TryOpenRegattaScreen());
    RegattaStartAction().Execute();
    StepFrames(5, 0.1f);
    ASSERT_TRUE(Loomwork::UI::UIScreenLayout::FindScreen<RegattaScreen>());
    const auto popup = Loomwork::UI::UIScreenLayout::FindScreen<RegattaCantParticipateScreen>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(screens(), 2u);

    EXPECT_FALSE(manager->TryOpenRegattaScreen());
    StepFrames(5, 0.1f);
    EXPECT_EQ(screens(), 2u);

    popup->Leave();  // closes the race screen too
    StepFrames(5, 0.1f);
    ASSERT_EQ(screens(), 0u);
    EXPECT_FALSE(manager->TryOpenRegattaScreen());
    StepFrames(5, 0.1f);
    EXPECT_TRUE(Loomwork::UI::UIScreenLayout::FindScreen<RegattaCantParticipateScreen>());
    EXPECT_EQ(screens(), 1u);
    manager->Deinit();
    Loomwork::UI::UIScreenLayout::SetScreenManager(nullptr);
}

}  // namespace
}  // namespace Game::Regatta

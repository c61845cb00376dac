/*
 * Checks the tier schemes, the pinning of the first tier, the mission watch and the tier lookups,
 * with a fake backend that counts its fetches. Install puts in the settings and the missions
 * manager; Start then builds a host, configures the service through the helper and runs it, in
 * that order, because the configuration reads the settings and subscribes to the manager. Work
 * queued on the main thread runs only when RunPending is called, so the tests call it after each
 * step that may start a sync and before looking at the result.
 */
#include "game/liveops/user_segregation_helper.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/app_host/app_host.h"
#include "host/framework/logger_test_support.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "liveops/predictions/user_segregation_service.h"
#include "missions/story/mission.h"
#include "missions/story/missions_manager.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/main_thread_context.h"
#include "publisher/quill_kit_test_support.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/save_test_support.h"

namespace Game::Testing {
namespace {

using Loomwork::UserSegregation::LocalData;
using Loomwork::UserSegregation::UserPurchaseData;
using Loomwork::UserSegregation::UserSegregationService;

// The backend as the test sets it: an account or none, and the statistics it answers.
class FakePurchaseSource final : public Loomwork::UserSegregation::IUserPurchaseSource {
public:
    bool HasAccount() const override { return account; }

    Runtime::Event<bool>& AccountChanged() override { return changed; }

    // Answers with a finished task, and counts the call so that a test can tell a backend sync
    // from one served by stored data.
    Runtime::Task<UserPurchaseData> GetUserPurchaseDataAsync(Runtime::CancellationToken) override {
        ++fetches;
        return Runtime::Task<UserPurchaseData>::FromResult(answer);
    }

    // Read on each HasAccount call, so a test can log the player in or out while the service runs.
    bool account = true;
    UserPurchaseData answer;
    int fetches = 0;
    Runtime::Event<bool> changed;
};

RUNTIME_TYPE_NAME(FakePurchaseSource, "Tests.FakePurchaseSource")

constexpr const char* kRavik = R"("_ravikTiers": [
    {"_maxPurchaseOperator": "GreaterOrEqual", "_maxPurchaseValue": 20,
     "_lastPurchaseTimeOperator": "LessOrEqual", "_lastPurchaseTimeValue": 30},
    {"_maxPurchaseOperator": "GreaterOrEqual", "_maxPurchaseValue": 5,
     "_lastPurchaseTimeOperator": "LessOrEqual", "_lastPurchaseTimeValue": 60}])";

class UserSegregationHelperTest : public MissionsTest {
protected:
    // `segregation` is the inside of the JSON object, without its braces, so tests can join
    // fragments such as kRavik with commas.
    void Install(const std::string& segregation) {
        InstallSettings(R"({"_userSegregationSettings": {)" + segregation + "}}");
        QuillKitInternal::Testing::StartQuillKit();
        manager = AddManager();
    }

    // Configures and runs the service as its module does, with `source` in the container.
    UserSegregationService& Start(std::shared_ptr<FakePurchaseSource> with) {
        host = Halden::AppHost::CreateDefault()->Build();
        // Without a source none is bound, which is how a build without the backend client looks to
        // the service.
        if (with) {
            Halden::Ioc::CreateService(host->ServiceContainer(), with)
                .ExclusivelyBindTo<Loomwork::UserSegregation::IUserPurchaseSource>()
                .AsSingleton();
        }
        Loomwork::UserSegregation::UserSegregationServiceConfig config;
        UserSegregationHelper::Configure(config);
        // Added after the helper's own loggers and before the service takes the config, so the
        // test can read the service's log lines.
        config.Loggers.push_back(logger);
        UserSegregationService& service = UserSegregationService::Instance();
        service.Configure(*host, config);
        service.Run();
        // Lets the sync begun by Run finish before the test looks at the service.
        Runtime::MainThreadContext::RunPending();
        return service;
    }

    // The minimum mission "m2" completed in the save and raised as the manager raises it.
    void CompleteMinMission() {
        // The save comes first: the helper's handler asks the save whether the mission is
        // completed, and would ignore the event otherwise.
        SaveArea<MissionsArea>(save)->SetMissionCompleted("m2");
        Engine::Ref<Mission> mission = Engine::SceneObject::Create("m2")->AddComponent<Mission>();
        mission->Initialize(1, "Level");
        manager->MissionCompleted.Raise(*mission);
        Runtime::MainThreadContext::RunPending();
    }

    // One purchase, `daysAgo` days before the current time; no value means no last purchase time.
    // The zeros are the two averages, which neither scheme reads.
    static LocalData Data(float maxValue, std::optional<double> daysAgo, float spent = 0) {
        const Runtime::DateTime now = Runtime::DateTime::UtcNow();
        LocalData data;
        data.SyncPurchaseData(
            {1, daysAgo ? std::optional(now - Runtime::TimeSpan::FromDays(*daysAgo)) : std::nullopt,
             spent, 0, maxValue, 0},
            now);
        return data;
    }

    std::shared_ptr<FakePurchaseSource> source = std::make_shared<FakePurchaseSource>();
    std::shared_ptr<Loomwork::Loggers::Testing::RecordingLogger> logger =
        std::make_shared<Loomwork::Loggers::Testing::RecordingLogger>();
    // Kept in the fixture so that the host outlives Start, since the service was configured with
    // it.
    std::shared_ptr<Halden::IAppHost> host;
    Engine::Ref<MissionsManager> manager;
};

TEST_F(UserSegregationHelperTest, TheSchemesRankPurchases) {
    Install(std::string(R"("_enabled": true, )") + kRavik
            + R"(, "_tolmerTiers": [{"_minMoneySpent": 1, "_maxMoneySpent": 9},
                                   {"_minMoneySpent": 10, "_maxMoneySpent": -1}])");
    // Data reads the clock again later, so ten days can come out slightly short and truncate to 9.
    // The cases therefore keep well clear of the limits of 30 and 60 days.
    const Runtime::DateTime now = Runtime::DateTime::UtcNow();

    // In turn: the first row matches; 6 is under 20 but reaches 5; 45 days is too long for the
    // first row but not for the second; no purchase time gives 0 whatever the amount; 4 is under
    // both rows.
    const struct {
        float largest;
        std::optional<double> days;
        int tier;
    } ravik[] = {{25, 10, 1}, {6, 10, 2}, {25, 45, 2}, {25, std::nullopt, 0}, {4, 10, 0}};

    for (const auto& c : ravik) {
        EXPECT_EQ(UserSegregationHelper::CalculateByRavik(Data(c.largest, c.days), now), c.tier)
            << c.largest << " " << c.days.value_or(-1);
    }

    // 0 lies below the first row, 9.5 between the two, 10 on the second row's lower bound, 1000 in
    // its open end and 3 inside the first.
    const struct {
        float spent;
        int tier;
    } tolmer[] = {{0, 0}, {9.5f, 0}, {10, 2}, {1000, 2}, {3, 1}};

    for (const auto& c : tolmer) {
        EXPECT_EQ(UserSegregationHelper::CalculateByTolmer(Data(0, 1, c.spent)), c.tier) << c.spent;
    }
}

TEST_F(UserSegregationHelperTest, TheMinimumMissionPinsTheFirstTier) {
    Install(std::string(R"("_enabled": true, "_minMission": "m2", )") + kRavik);
    // A largest purchase of 25 made ten days ago fits the first Ravik row, so the expected tier is
    // 1.
    source->answer = {3, Runtime::DateTime::UtcNow() - Runtime::TimeSpan::FromDays(10), 30, 1, 25,
                      10};
    UserSegregationService& service = Start(source);
    EXPECT_EQ(source->fetches, 1);  // synced at start, the data kept
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(UserSegregationService::LocalDataKey));
    // The resolver gave none because "m2" is still open, so the service shows 0 and nothing is
    // tracked.
    EXPECT_EQ(service.UserTier(), 0);
    EXPECT_TRUE(QuillKitInternal::Testing::TrackedEvents("player_tier").empty());

    CompleteMinMission();
    EXPECT_EQ(source->fetches, 2);
    EXPECT_EQ(service.UserTier(), 1);
    // The pin must be in both places: the service uses it now, and the save brings it back at the
    // next start.
    EXPECT_EQ(service.UserTierOverride(), 1);
    EXPECT_EQ(AreaOf<CoreSaveArea>(*save).UserTierOverride(), 1);
    const auto events = QuillKitInternal::Testing::TrackedEvents("player_tier");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].param1, 1);
    // The match stops at the date's opening quote: the date varies with the clock, but a null
    // would have no quote and fail.
    EXPECT_NE(events[0].extra2.find(R"("purchases_count":3,"last_purchase_time":")"),
              std::string::npos);
    // The pinned tier stays: later syncs do not move it.
    source->answer.MaxValue = 6;
    // Ranked afresh, 6 would miss the first row and give tier 2. The unchanged tier and the single
    // event show that the resolver did not run again.
    Runtime::Task<> again = service.SyncUserDataAsync();
    Runtime::MainThreadContext::RunPending();
    EXPECT_EQ(service.UserTier(), 1);
    EXPECT_EQ(QuillKitInternal::Testing::TrackedEvents("player_tier").size(), 1u);
}

TEST_F(UserSegregationHelperTest, AGameRestartBeforeTheMinimumMissionStillSyncsOnIt) {
    Install(std::string(R"("_enabled": true, "_minMission": "m2", )") + kRavik);
    source->answer = {3, Runtime::DateTime::UtcNow() - Runtime::TimeSpan::FromDays(10), 30, 1, 25,
                      10};
    UserSegregationService& service = Start(source);
    // The restart drops the manager's subscribers; the next start watches it again.
    manager->Deinit();
    // Without this call the completion below would reach no handler, as the subscription made in
    // Start went with Deinit.
    UserSegregationHelper::WatchMissions();

    CompleteMinMission();
    // One fetch from the start and one from the completed mission.
    EXPECT_EQ(source->fetches, 2);
    EXPECT_EQ(service.UserTierOverride(), 1);
    // Once it is completed a start watches nothing: a later completion syncs no more.
    UserSegregationHelper::WatchMissions();
    // The event is raised again with the mission still completed; the count stays at 2 because no
    // watch was set.
    CompleteMinMission();
    EXPECT_EQ(source->fetches, 2);
}

TEST_F(UserSegregationHelperTest, ALaterStartReadsEveryStoredStatistic) {
    Install(std::string(R"("_enabled": true, )") + kRavik);
    // Stored before Start, because the service loads this text as it starts. Each statistic has a
    // value of its own, so a mixed-up field would show.
    Engine::PlayerPrefs::SetString(UserSegregationService::LocalDataKey,
                                   R"({"LastSyncTime": "2026-01-01T00:00:00Z", "Count": 4,
                                       "LastTime": "2025-12-30T00:00:00Z", "MoneySpent": 12.5,
                                       "AvgPeriod": 2, "MaxValue": 25, "AvgValue": 3})");
    // Must be off before Start, or the first sync would fetch from the backend and replace the
    // stored numbers.
    source->account = false;
    UserSegregationService& service = Start(source);
    const LocalData& data = service.Data();
    EXPECT_EQ(data.Count(), 4);
    EXPECT_FLOAT_EQ(data.MoneySpent(), 12.5f);
    EXPECT_FLOAT_EQ(data.MaxValue(), 25);
    EXPECT_FLOAT_EQ(data.AvgValue(), 3);
    ASSERT_TRUE(data.LastTime());
    EXPECT_EQ(service.UserTier(), 1);  // from the stored statistics, offline
    EXPECT_EQ(source->fetches, 0);

    // Without an account the sync uses what is stored; the account's arrival syncs.
    service.ResetUserTierOverride();
    Runtime::Task<> offline = service.SyncUserDataAsync();
    Runtime::MainThreadContext::RunPending();
    // The whole line is compared, level included, and it must be the last one logged.
    EXPECT_EQ(logger->lines.back(), "Information: User not authenticated. Remote data not "
                                    "available. Used local data instead.");
    // The flag goes up before the event, so a sync started by the event already finds the account.
    source->account = true;
    source->changed.Raise(true);
    Runtime::MainThreadContext::RunPending();
    // The first fetch of the whole test: neither the start nor the offline sync asked the backend.
    EXPECT_EQ(source->fetches, 1);
}

TEST_F(UserSegregationHelperTest, TierListsAndAServiceThatIsOff) {
    Install(R"("_enabled": true)");
    // Being switched on in the settings is not enough: with no purchase source the service is off,
    // yet it reports ready, so code waiting for it is not held up.
    UserSegregationService& service = Start(nullptr);  // no client registered
    EXPECT_FALSE(service.IsEnabled());
    EXPECT_TRUE(service.IsReady());
    Runtime::Task<> sync = service.SyncUserDataAsync();
    // No RunPending in between: with the service off, the task is already complete when the call
    // returns.
    EXPECT_TRUE(sync.IsCompletedSuccessfully());
    const std::vector<std::string> keys = {"first", "second"};
    // With two entries only tier 1 reads the second. 0 is the first by right, 2 is just past the
    // end, and -3 and 7 fall back to the first.
    for (const int tier : {-3, 0, 1, 2, 7}) {
        service.SetUserTierOverride(tier);
        EXPECT_EQ(UserSegregationHelper::GetCurrentTierData(keys), tier == 1 ? "second" : "first")
            << tier;
    }
    EXPECT_EQ(UserSegregationHelper::GetCurrentTierDataOrDefault(std::vector<std::string>{},
                                                                 std::string("none")),
              "none");
}

}  // namespace
}  // namespace Game::Testing

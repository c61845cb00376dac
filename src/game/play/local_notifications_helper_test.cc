/*
 * Checks which notifications the helper adds or removes, and for what fire time, by recording its
 * calls instead of scheduling anything. The fixture resets the process state, installs settings
 * and a new save, and registers a recorder whose log the tests compare with expected lines. A test
 * first sets up the save, the clock and the zone, then clears the log and calls the helper,
 * because the fire times follow from that state. The log keeps the order of calls, so a removal
 * that comes before an add is checked too.
 */
#include "game/play/local_notifications_helper.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/daily_reward_handlers.h"
#include "game/play/game_manager.h"
#include "game/play/play_test_support.h"
#include "host/framework/loom_game_save_data.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/clock.h"
#include "save/afk_patrol_data.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/production_area.h"
#include "save/resource_mine_container.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

// Times built here fall on 4 May 2026 in UTC. The expected texts put the month first, so
// 05/05/2026 means that local time has passed midnight.
Runtime::DateTime Utc(int hour, int minute) {
    return Runtime::DateTime(2026, 5, 4, hour, minute, 0, Runtime::DateTimeKind::Utc);
}

TEST(LocalNotificationsHelperTest, TheNightRunsFromElevenToNine) {
    // Both edges of the night are tried from either side: 22:59 and 09:00 are day, 23:00 and 08:59
    // are night.
    const std::pair<Runtime::DateTime, bool> cases[] = {
        {Utc(22, 59), false}, {Utc(23, 0), true}, {Utc(8, 59), true}, {Utc(9, 0), false}};
    for (const auto& [time, night] : cases) {
        EXPECT_EQ(LocalNotificationsHelper::IsNightTime(time), night) << time.ToString();
    }
}

// One line per notification added or removed; texts are their keys.
class RecordingNotifications final : public LocalNotificationsServices {
public:
    bool IsReady() const override { return ready; }

    std::string GetLocalizedString(const std::string& key) const override { return key; }

    void AddNotification(Loomwork::LocalNotifications::LocalNotification& notification) override {
        // The id must be set by the time a notification is added, as it is dereferenced here.
        log.push_back("add " + std::to_string(*notification.Id) + " " + notification.Title + " "
                      + notification.Text + " " + notification.SmallIconId + " "
                      + notification.LargeIconId + " " + notification.FireTime.ToString());
    }

    void RemoveNotification(std::int32_t id) override {
        log.push_back("remove " + std::to_string(id));
    }

    std::optional<Runtime::DateTime> StartBackgroundToolMiningTime() const override {
        return miningStart;
    }

    bool ready = true;
    // Empty until a test sets it; without a start the pickaxe step only removes notification 4000.
    std::optional<Runtime::DateTime> miningStart;
    std::vector<std::string> log;
};

class LocalNotificationsTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    LocalNotificationsTest() {
        // The reset comes before the installs below, since settings must be registered again after
        // one.
        Restart();
        // The expected times rest on these values: at most 10 pickaxes at 30 minutes each, and a
        // quick patrol cooldown of 4 hours. The mission and the mine are only named here; a test
        // has to complete the one and activate the other.
        _settings.Author(R"({"_mineMiniGameSettings": {"_mineMiniGameEnabled": true,
            "_pickaxeToolCountLimit": 10, "_pickaxeToolMineTimeInMinutes": 30},
            "_resourceFactoryAndMineSettings": {"_specialMineFactories": [
                {"_resourceType": "Ruby", "_storageId": "RubyMine"}]},
            "_afkPatrolSettings": {"_patrolRaiderIsEnabled": true,
                "_patrolMissionRequired": "patrol_mission",
                "_patrolInstantRewardCooldownTimeInHrs": 4}})");
        _settings.Install();
        Testing::InstallFileSaveProvider();
        LocalNotificationsServices::SetCurrent(_notifications);
        auto scene = Engine::SceneObject::Create("Main");
        scene->AddComponent<GameManager>();
        scene->AddComponent<MinerDailyRewardHandler>();
    }

    ~LocalNotificationsTest() override {
        // The registered services outlive a process reset, so they are dropped here, and the zone
        // goes back to UTC for tests that set none.
        LocalNotificationsServices::SetCurrent(nullptr);
        Runtime::DateTime::SetLocalZoneOffset(Runtime::TimeSpan(0));
    }

    // The device's zone `hours` east of UTC and the wall clock at `utc`.
    static void SetDevice(int hours, Runtime::DateTime utc) {
        Runtime::DateTime::SetLocalZoneOffset(
            Runtime::TimeSpan(hours * Runtime::TimeSpan::TicksPerHour));
        // Unix milliseconds times 1'000'000 gives the nanoseconds the manual clock is set in.
        Runtime::Clock::SetManualWallTime(Runtime::ToUnixTimeMilliseconds(utc) * 1'000'000);
    }

    static std::shared_ptr<GameSaveData> Save() { return CurrentSave(); }

    Testing::TestGameSettings _settings;
    // Shared with the service registration, so a test reads the very log the helper's calls wrote
    // to.
    std::shared_ptr<RecordingNotifications> _notifications =
        std::make_shared<RecordingNotifications>();
};

TEST_F(LocalNotificationsTest, WithoutPatrolOrMinesOnlyTheEarlierNoticesAreRemoved) {
    // The patrol mission is not completed, no mine is active and no mining start is set, so
    // nothing is added. The gems leave no line at all, while the other three still clear their
    // earlier notice.
    LocalNotificationsHelper::OnEnterBackground();
    EXPECT_EQ(_notifications->log,
              (std::vector<std::string>{"remove 2000", "remove 3000", "remove 4000"}));

    _notifications->log.clear();
    _notifications->ready = false;  // nothing but the pickaxes' removal runs then
    LocalNotificationsHelper::OnEnterBackground();
    EXPECT_EQ(_notifications->log, (std::vector<std::string>{"remove 4000"}));
}

TEST_F(LocalNotificationsTest, GemsGoByTheUtcHourAndPatrolsAndPickaxesByTheLocalOne) {
    struct Case {
        const char* name;
        int zoneHours;
        Runtime::DateTime now;
        // The gems log either an add or a removal, whereas the quick patrol logs its removal first
        // and then the add, if there is one.
        std::vector<std::string> gems;
        std::vector<std::string> quickPatrol;
    };

    // The gems are due in an hour, the quick patrol rewards in four.
    const std::string gems = "add 1000 gems_ready_notification_header_key "
                             "gems_ready_notification_body_key notification_small_0 "
                             "notification_large_0 ";
    const std::string patrol = "add 2000 patrol_quick_rewards_ready_header_key "
                               "patrol_quick_rewards_ready_body_key notification_small_1 "
                               "notification_large_1 ";
    // In the first case the gems are due at 22:30 + 1 h = 23:30 UTC, which is night, while the
    // patrol counts from 08:30 local on 5 May and gets 12:30. In the second, local time is 00:00
    // on 5 May, so the patrol's 04:00 is night.
    const Case cases[] = {
        {"UTC 23:30 is night though it is 09:30 here",
         10,
         Utc(22, 30),
         {"remove 1000"},
         {"remove 2000", patrol + "05/05/2026 12:30:00"}},
        {"UTC 13:00 is day though it is 01:00 here",
         12,
         Utc(12, 0),
         {gems + "05/04/2026 13:00:00"},
         {"remove 2000"}},
        {"no zone",
         0,
         Utc(12, 0),
         {gems + "05/04/2026 13:00:00"},
         {"remove 2000", patrol + "05/04/2026 16:00:00"}},
    };
    // These meet the conditions the settings name; the previous test leaves them unmet and sees no
    // add.
    SaveArea<MissionsArea>(Save())->SetMissionCompleted("patrol_mission");
    SaveArea<ProductionArea>(Save())->SetSpecialResourceMineActive("RubyMine", true);
    SaveArea<ResourceStorageArea>(Save())->SetResourcesLimit("RubyMine", 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock has to be set before the mine's interval and the patrol cooldown start, so
        // that both count from this case's time.
        SetDevice(c.zoneHours, c.now);
        ResourceMineContainer& mine =
            SaveArea<ProductionArea>(Save())->GetResourceMineContainer("RubyMine");
        mine.SetInterval(3600);
        mine.UpdateLastIterationTime(0);
        SaveArea<MissionsArea>(Save())->AfkPatrol().StartAfkPatrolQuickEarningCooldown();
        _notifications->log.clear();
        LocalNotificationsHelper::TryAddGemsReadyNotification();
        EXPECT_EQ(_notifications->log, c.gems);
        _notifications->log.clear();
        LocalNotificationsHelper::TryAddPatrolQuickRewardsReadyNotification();
        EXPECT_EQ(_notifications->log, c.quickPatrol);
    }

    // Pickaxes restored from 12:00 UTC: done at 00:00 ten hours east, at 12:00 two hours west.
    SaveArea<ResourceStorageArea>(Save())->SetResourceAmount(
        "PlayerStorage", ResourceType::MineMiniGameToolPickaxe, 6, "test");
    // With 6 of 10 held, 4 are missing, and 4 x 30 minutes puts the last one at 14:00 UTC.
    _notifications->miningStart = Utc(12, 0);
    // The clock stands at 02:00 UTC, ten hours before the mining start; the fire time follows from
    // the start, not from the clock.
    SetDevice(10, Utc(2, 0));
    _notifications->log.clear();
    LocalNotificationsHelper::TryAddMineMiniGamePickaxesReadyNotification();
    EXPECT_EQ(_notifications->log, (std::vector<std::string>{"remove 4000"}));
    SetDevice(-2, Utc(2, 0));
    _notifications->log.clear();
    LocalNotificationsHelper::TryAddMineMiniGamePickaxesReadyNotification();
    EXPECT_EQ(_notifications->log,
              (std::vector<std::string>{
                  "remove 4000", "add 4000 pickaxe_restored_title_key pickaxe_restored_body_key "
                                 "notification_small_1 notification_large_1 05/04/2026 12:00:00"}));
}

TEST_F(LocalNotificationsTest, PickaxesAreAnnouncedWhenTheLastOneIsRestoredInTheDay) {
    struct Case {
        const char* name;
        int held;
        int startHour;
        std::vector<std::string> log;
    };

    // Holding 6 of 10 means 2 hours of restoring, so a start at 21:00 ends exactly on the first
    // night hour. With 10 held nothing is missing, and a start time alone adds no notice.
    const Case cases[] = {
        {"four missing from 08:00: 10:00",
         6,
         8,
         {"remove 4000", "add 4000 pickaxe_restored_title_key pickaxe_restored_body_key "
                         "notification_small_1 notification_large_1 05/04/2026 10:00:00"}},
        {"four missing from 20:00: 22:00 is still day",
         6,
         20,
         {"remove 4000", "add 4000 pickaxe_restored_title_key pickaxe_restored_body_key "
                         "notification_small_1 notification_large_1 05/04/2026 22:00:00"}},
        {"four missing from 21:00: 23:00 is night", 6, 21, {"remove 4000"}},
        {"every pickaxe held", 10, 8, {"remove 4000"}},
    };
    for (const Case& c : cases) {
        _notifications->log.clear();
        SaveArea<ResourceStorageArea>(Save())->SetResourceAmount(
            "PlayerStorage", ResourceType::MineMiniGameToolPickaxe, c.held, "test");
        // No zone is set in this test, so the UTC start hour and the local fire time are on the
        // same clock.
        _notifications->miningStart = Utc(c.startHour, 0);
        LocalNotificationsHelper::TryAddMineMiniGamePickaxesReadyNotification();
        EXPECT_EQ(_notifications->log, c.log) << c.name;
    }
}

}  // namespace
}  // namespace Game

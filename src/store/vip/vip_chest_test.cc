/*
 * Tests the ready-time calculation with fixed dates and zones, then the panel, badge, handler and
 * save together in a small scene. The fixture installs settings, a save and a game clock before it
 * adds the handler, and MakePanel builds the objects whose state is checked. Tests click the
 * button or move the clock, then look at the save, the recorded openings and the scene objects.
 * Clock, zone offset and services are global, so what one test sets can reach the next unless it
 * is set again or cleared.
 */
#include "store/vip/vip_chest.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/clock/time_manager.h"
#include "host/framework/loom_game_save_data.h"
#include "hud/hud_services.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/rect_transform.h"
#include "publisher/quill_kit_test_support.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "save/store_area.h"
#include "store/rewards/products.h"
#include "store/vip/vip_chest_container.h"
#include "store/vip/vip_chest_notifications_handler.h"

namespace Game {
namespace {

using Runtime::DateTime;
using Runtime::DateTimeKind;

DateTime Utc(int day, int hour) {
    return DateTime(2027, 1, day, hour, 0, 0, DateTimeKind::Utc);
}

TEST(VipChestNextReadyTimeTest, TheLocalHourComesOnePeriodLater) {
    struct Case {
        DateTime openedAt;
        int hour;
        int period;
        int zoneHours;
        DateTime readyAt;
    };

    // With a period of 2, opening at 10:00 takes one day off and gives 18:00 on the 2nd, while
    // opening at 20:00 keeps both days and gives the 3rd. In the last case local time is 23:00 on
    // the 1st, past the hour, so the chest is ready at 18:00 local on the 2nd, which is 20:00 UTC.
    const Case cases[] = {
        {Utc(1, 17), 18, 1, 0, Utc(1, 18)},  // before the hour: the same day
        {Utc(1, 18), 18, 1, 0, Utc(2, 18)},  // at the hour: the next day
        {Utc(1, 10), 18, 2, 0, Utc(2, 18)},
        {Utc(1, 20), 18, 2, 0, Utc(3, 18)},
        {Utc(1, 20), 18, 0, 0, Utc(2, 18)},  // no period reads as one day
        {Utc(1, 20), 18, -5, 0, Utc(2, 18)},
        {Utc(1, 10), 30, 1, 0, Utc(1, 23)},  // the hour clamped
        {Utc(1, 15), 18, 1, 2, Utc(1, 16)},  // 17:00 local: 18:00 local is 16:00 UTC
        {Utc(2, 1), 18, 1, -2, Utc(2, 20)},  // 23:00 local, the day before the UTC day
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.openedAt.ToString("o") + " hour " + std::to_string(each.hour) + " period "
                     + std::to_string(each.period) + " zone " + std::to_string(each.zoneHours));
        DateTime::SetLocalZoneOffset(Runtime::TimeSpan::FromHours(each.zoneHours));
        EXPECT_EQ(Runtime::ToUnixTimeSeconds(
                      VipChestNextReadyTime(each.openedAt, each.hour, each.period)),
                  Runtime::ToUnixTimeSeconds(each.readyAt));
    }
    // Back to UTC, both for the check below and for later tests, as the offset is shared by the
    // whole process.
    DateTime::SetLocalZoneOffset({});
    // The period is first cut to 100,000 days, about 8.64 billion seconds, which is still past the
    // 32-bit limit of 2,147,483,647, so the result stops at that limit.
    EXPECT_EQ(Runtime::ToUnixTimeSeconds(
                  VipChestNextReadyTime(Utc(1, 0), 18, std::numeric_limits<int>::max())),
              std::numeric_limits<std::int32_t>::max());
}

// The store's chest active at 18:00 with one period, an inactive one, one without content.
constexpr const char* kSettings = R"({
    "_rewardChestsSettings": {"_chests": [
        {"_id": "vip_chest", "_slots": [
            {"_elements": [{"_resource": "Money", "_amount": {"Min": 200, "Max": 200}, "_round": 0}]},
            {"_elements": [{"_resource": "Wood", "_amount": {"Min": 50, "Max": 50}, "_round": 0}]}]},
        {"_id": "miner_vip_chest", "_slots": []}]},
    "_vipChestSettings": {"_vipChestDescriptors": [
        {"_id": "vip_chest", "_isActive": true, "_updateHour": 18, "_periodDays": 1},
        {"_id": "miner_vip_chest", "_isActive": false},
        {"_id": "townhall_chest", "_isActive": true}]}})";

// Runs the chest's components against recorded services and an installed save. The order in the
// constructor matters: the handler reads descriptors, saved times and the clock as it makes its
// containers, so it is added last.
class VipChestTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    VipChestTest() {
        Restart();
        QuillKitInternal::Testing::StartQuillKit();
        Testing::InstallSettings(kSettings);
        GameSaveServices::SetCurrent(_services);
        _provider->LoadOrCreate();
        Testing::InstallSaveProvider(_provider);
        RegisterCurrentSaveQueries();
        // Eight hours before the chest's update hour of 18, which the expected ready times and
        // countdowns below rely on.
        SetClock(Utc(1, 10));
        _opened = VIPChest::Opened().Subscribe(
            [this](const VIPChest::Opening& opening) { _openings.push_back(opening); });
        Engine::SceneObject::Create("Chests")->AddComponent<VipChestNotificationsHandler>();
    }

    // Clears the HUD services for every test, though just one sets them, so that no later test
    // reaches a recorder left behind.
    ~VipChestTest() override {
        HudServices::SetCurrent(nullptr);
        GameSaveServices::SetCurrent(nullptr);
    }

    static void SetClock(DateTime utc) {
        // The cast keeps the value for these dates, since January 2027 lies below the 32-bit limit
        // reached in 2038.
        TimeManager::SetUnixTimestamp(static_cast<std::int32_t>(Runtime::ToUnixTimeSeconds(utc)));
        TimeManager::LoadSavedTime();
    }

    struct Panel {
        Engine::Ref<VIPChest> chest;
        Engine::Ref<Engine::UI::Button> button;
        Engine::Ref<Engine::UI::UIText> timer;
        Engine::Ref<Engine::SceneObject> readyLabel;
        Engine::Ref<Engine::SceneObject> extra;
        Engine::Ref<Engine::SceneObject> badge;
    };

    // A panel of `id` with its button, timer, ready label, an additional object and a badge.
    static Panel MakePanel(const std::string& id) {
        Panel panel;
        auto root = Engine::SceneObject::Create("VipChestPanel");
        // Kept inactive while it is built, so that the chest's Awake and OnEnable find the parts
        // already set.
        root->SetActive(false);
        auto part = [&](const char* name) {
            auto object = Engine::SceneObject::Create(name);
            object->Transform().SetParent(&root->Transform());
            object->AddComponent<Engine::UI::RectTransform>();
            return object;
        };
        panel.button = part("CollectVipChestButton")->AddComponent<Engine::UI::Button>();
        panel.timer = part("Timer")->AddComponent<Engine::UI::UIText>();
        panel.readyLabel = part("Ready");
        // These two are not children of the root: the panel has to hide the extra object through
        // its additional objects, and the badge is switched by the notification component.
        panel.extra = Engine::SceneObject::Create("Extra");
        panel.badge = Engine::SceneObject::Create("Badge");
        auto chest = root->AddComponent<VIPChest>();
        chest->SetParts({.id = id,
                         .timer = panel.timer,
                         .readyLabel = panel.readyLabel,
                         .collectVipChestButton = panel.button,
                         .additionalObjects = {panel.extra}});
        // The component sits on an object of its own, apart from the badge, so switching the badge
        // off does not disable the listener that must light it again.
        auto notification = Engine::SceneObject::Create("Notification");
        notification->SetActive(false);
        notification->AddComponent<VIPChestNotification>()->SetParts(id, panel.badge);
        root->SetActive(true);
        notification->SetActive(true);
        panel.chest = chest;
        return panel;
    }

    // Needs the data that the constructor's LoadOrCreate has put in the provider.
    GameSaveData& Save() { return *_provider->Data(); }

    Engine::ScopedTestFolders _folders;
    std::shared_ptr<Testing::RecordingProvider> _provider =
        std::make_shared<Testing::RecordingProvider>();
    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    std::vector<VIPChest::Opening> _openings;
    // Declared after _openings and so destroyed before it: the subscription ends while the vector
    // its callback fills still exists.
    Runtime::ScopedSubscription _opened;
};

TEST_F(VipChestTest, AFreshChestOpensOnceAndCountsDownToTheNextHour) {
    const Panel panel = MakePanel("vip_chest");
    EXPECT_TRUE(panel.readyLabel->ActiveSelf());
    EXPECT_TRUE(panel.badge->ActiveSelf());

    // Two clicks in one frame: one chest.
    panel.button->OnPointerClick({});
    // No frame runs between the clicks. The first one saves the new ready time and refreshes the
    // container at once, so this one already finds the chest waiting.
    panel.button->OnPointerClick({});
    ASSERT_EQ(_openings.size(), 1U);
    // The settings give equal Min and Max amounts, so the content is exact despite being a range.
    EXPECT_EQ(AreaOf<ResourceStorageArea>(Save()).GetResourceForPlayer(ResourceType::Money), 200);
    EXPECT_EQ(AreaOf<ResourceStorageArea>(Save()).GetResourceForPlayer(ResourceType::Wood), 50);
    EXPECT_EQ(_openings[0].NextReadyTime, Utc(1, 18));
    EXPECT_EQ(QuillKitInternal::Testing::TrackedEvents("vip_chest_taken").size(), 1U);
    EXPECT_EQ(AreaOf<StoreArea>(Save()).GetVipChestReadyTime("vip_chest"), Utc(1, 18));
    EXPECT_FALSE(panel.readyLabel->ActiveSelf());
    EXPECT_FALSE(panel.badge->ActiveSelf());
    // From 10:00 to 18:00. The text is already there without a frame step, so it was written
    // during the opening.
    EXPECT_EQ(panel.timer->Text(), "08:00:00");

    // Ready again at 18:00 on the game clock.
    SetClock(Utc(1, 18));
    // Moving the clock alone leaves the container as it was; the handler's Update in this frame
    // notices that the time has come.
    StepFrame();
    EXPECT_TRUE(panel.readyLabel->ActiveSelf());
    EXPECT_TRUE(panel.badge->ActiveSelf());
}

// Keeps the chests handed to the loot screen.
class LootScreenRecorder : public HudServices {
public:
    // Keeps the loot without calling its LootShown, so the test decides when the screen counts as
    // done.
    void ShowGivenChestLoot(GivenChestLoot loot) override { shown.push_back(std::move(loot)); }

    std::vector<GivenChestLoot> shown;
};

TEST_F(VipChestTest, TheGivenChestShowsOnTheLootScreenWhileTheTimerHides) {
    auto recorder = std::make_shared<LootScreenRecorder>();
    // Set before the click, as the opening hands its loot to the services current at that moment.
    HudServices::SetCurrent(recorder);
    const Panel panel = MakePanel("vip_chest");
    panel.button->OnPointerClick({});

    ASSERT_EQ(recorder->shown.size(), 1U);
    GivenChestLoot& loot = recorder->shown[0];
    const auto* chest = dynamic_cast<const ChestProduct*>(loot.Chest.get());
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->ChestId(), "vip_chest");
    EXPECT_EQ(loot.TemplateId, "vip_chest");
    EXPECT_EQ(loot.Placement, "vip_chest");
    EXPECT_EQ(loot.TitleKey, "your_reward_key");
    // Given before the screen shows it, once.
    EXPECT_EQ(AreaOf<ResourceStorageArea>(Save()).GetResourceForPlayer(ResourceType::Money), 200);
    // The timer is hidden by a zero scale and brought back by LootShown; the second money check
    // proves that this callback gives nothing again.
    EXPECT_EQ(panel.timer->Transform().LocalScale().x, 0);
    loot.LootShown();
    EXPECT_EQ(panel.timer->Transform().LocalScale().x, 1);
    EXPECT_EQ(AreaOf<ResourceStorageArea>(Save()).GetResourceForPlayer(ResourceType::Money), 200);
}

TEST_F(VipChestTest, AChestNotReadyWaitsAndSavesNothing) {
    // Written straight to the save, past the handler, so the container made earlier still says
    // ready until a frame refreshes it.
    AreaOf<StoreArea>(Save()).SetVipChestReadyTime("vip_chest",
                                                   Utc(1, 10) + Runtime::TimeSpan::FromHours(30));
    const Panel panel = MakePanel("vip_chest");
    // A frame of zero length refreshes the container without moving the clock, so the countdown is
    // exact. Its hours run past 24 instead of turning into days.
    StepFrame(0);
    EXPECT_EQ(panel.timer->Text(), "30:00:00");
    panel.button->OnPointerClick({});
    EXPECT_TRUE(_openings.empty());
    EXPECT_EQ(AreaOf<StoreArea>(Save()).GetVipChestReadyTime("vip_chest"),
              Utc(1, 10) + Runtime::TimeSpan::FromHours(30));

    panel.chest->SetVipChestReady();
    StepFrame(0);
    EXPECT_TRUE(panel.readyLabel->ActiveSelf());
}

TEST_F(VipChestTest, AnInactiveChestHidesAndOneWithoutContentStaysReady) {
    const Panel inactive = MakePanel("miner_vip_chest");
    EXPECT_FALSE(inactive.chest->SceneObject()->ActiveSelf());
    EXPECT_FALSE(inactive.extra->ActiveSelf());
    EXPECT_FALSE(inactive.badge->ActiveSelf());

    // This descriptor is active but the reward chest settings have no chest of its id. The click
    // therefore gives nothing and saves no ready time, which leaves the chest at the epoch and
    // ready.
    const Panel empty = MakePanel("townhall_chest");
    empty.button->OnPointerClick({});
    EXPECT_TRUE(_openings.empty());
    EXPECT_EQ(AreaOf<StoreArea>(Save()).GetVipChestReadyTime("townhall_chest"),
              DateTime::UnixEpoch());
    EXPECT_TRUE(empty.readyLabel->ActiveSelf());
}

}  // namespace
}  // namespace Game

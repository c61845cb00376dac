#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bootstrap/island_game_manager_services.h"
#include "bootstrap/island_game_zone_services.h"
#include "bootstrap/island_gameplay_data_services.h"
#include "bootstrap/island_location_visit_services.h"
#include "bootstrap/island_mission_services.h"
#include "bootstrap/island_order_stall_services.h"
#include "buildings/buildings_test_support.h"
#include "events/game_event_screens.h"
#include "events/game_event_unlimited_orders.h"
#include "events/game_events_controller.h"
#include "events_ui/game_event_page_test_support.h"
#include "game/play/game_manager.h"
#include "meta_screens/task_cards/task_card_screen.h"
#include "meta_screens/task_cards/task_card_screen_button.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/game_events_data.h"
#include "save/live_features_area.h"
#include "world/gameplay_data_services.h"

namespace Game {
namespace IslandGameEventsAnswersTesting {

// "fair" runs from 1 March for 14 days: its pass counts stone, orders add to it, premium rewards
// pay half again, its lottery plays for stone and its hint is `hint`.
std::string Fair(const std::string& hint) {
    return R"({"_gameEventsSettings": {"_isEventsEnabled": true, "_events": [
        {"_id": "fair", "_eventDateTime": {"_month": 3, "_day": 1}, "_startEventOffsetDateTime": {},
         "_endEventOffsetDateTime": {"_day": 14}, "_startDownloadEventContentOffsetDateTime": {},
         "_refreshInterval": 86400, "_isContentNotRequired": true, "_isEventStoreNotRequired": true,
         "_isEventRewardNotRequired": true, "_screenType": "Full", "_islandId": "FairIsland",
         "_sectionConfigs": [{"sectionType": "Pass"}, {"sectionType": "Quests"}],
         "_premiumXpMultiplier": 1.5, "_lotterSettings": {"_lotteryResource": "Stone"},
         "_notenougnHintType": ")"
           + hint + R"(", "_passSettings": {"_passPointsResource": "Stone",
         "_isGetPassPointsOnUnlimitedStageUnlockable": true, "_passLevelPoints": [10, 10, 10],
         "_productsSets": [{}, {}, {}]}}]}})";
}

// The event screens opened, as "main Pass" or "info".
class RecordingEventScreens final : public GameEventScreens {
public:
    bool ShowMainScreen(const std::string&, const GameEventScreenParameters& parameters,
                        std::function<void()>, std::function<void()>) override {
        opened.push_back(
            "main "
            + Runtime::EnumName(parameters.targetPage.value_or(GameEventScreenSectionType::None)));
        return true;
    }

    bool ShowInfoScreen() override {
        opened.push_back("info");
        return true;
    }

    std::vector<std::string> opened;
};

class IslandGameEventsAnswersTest : public Testing::BuildingsTest {
protected:
    ~IslandGameEventsAnswersTest() override {
        GameplayDataServices::SetCurrent(nullptr);
        OrderStallServices::SetCurrent(nullptr);
        GameEventScreens::SetCurrent(nullptr);
        if (controller) {
            controller->Dispose();
            StepFrame(0);
        }
    }

    // The game's start-up with "fair" running (or none with `running` false) on 2 March.
    void Run(const std::string& hint = "None", bool running = true) {
        Start(Fair(hint));
        GameSaveServices::SetCurrent(std::make_shared<Testing::EventServerTime>());
        GameEventScreens::SetCurrent(screens);
        GameplayDataServices::SetCurrent(gameplay);
        OrderStallServices::SetCurrent(stalls);
        if (running) {
            GameEventsData& data = CurrentSaveArea<LiveFeaturesArea>()->GetGameEventsData();
            data.DataVersion = GameEventsController::kDataVersion;
            const auto record = data.AddGameEvent("fair");
            record->Start();
            record->PassData = std::make_shared<GameEventPassData>();
            record->RefreshDateTime =
                Runtime::DateTime(2027, 3, 3, 0, 0, 0, Runtime::DateTimeKind::Utc);
        }
        manager = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        controller = std::dynamic_pointer_cast<GameEventsController>(
            IslandGameManagerServices().CreateGameEventsController(*manager));
        manager->SetGameEventsController(controller);
    }

    std::shared_ptr<RecordingEventScreens> screens = std::make_shared<RecordingEventScreens>();
    std::shared_ptr<IslandGameplayDataServices> gameplay =
        std::make_shared<IslandGameplayDataServices>();
    std::shared_ptr<IslandOrderStallServices> stalls = std::make_shared<IslandOrderStallServices>();
    IslandMissionServices missions;
    Engine::Ref<GameManager> manager;
    std::shared_ptr<GameEventsController> controller;
};

// The stalls read the running event, its premium, multiplier and pass, add their points to its
// pass (three levels of ten points) and read its record's refresh; without a running event they
// read none.
TEST_F(IslandGameEventsAnswersTest, TheStallsReadTheRunningEventAndAddToItsPass) {
    Run();
    ASSERT_TRUE(stalls->HasGameEventsController());
    std::optional<OrderStallEvent> event = stalls->ActiveEvent();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->id, "fair");
    EXPECT_EQ(event->premiumLevel, -1);
    EXPECT_FLOAT_EQ(event->premiumXpMultiplier, 1.5f);
    EXPECT_EQ(event->passPointsResource, ResourceType::Stone);
    EXPECT_TRUE(event->passPointsFromOrders);
    EXPECT_EQ(event->passLevel, 0);
    EXPECT_EQ(event->maxPassLevel, 3);

    stalls->AddActiveEventPassPoints(15);
    ASSERT_NE(controller->GetActiveEventPassData(), nullptr);
    EXPECT_EQ(controller->GetActiveEventPassData()->PassPoints, 15);
    EXPECT_EQ(stalls->ActiveEvent()->passLevel, 1);
    EXPECT_EQ(stalls->EventRefreshTime("fair"),
              Runtime::DateTime(2027, 3, 3, 0, 0, 0, Runtime::DateTimeKind::Utc));
    EXPECT_EQ(stalls->EventRefreshTime("cup"), std::nullopt);

    CurrentSaveArea<LiveFeaturesArea>()
        ->GetGameEventsData()
        .GetGameEvent("fair")
        ->IsPremiumPurchased = true;
    EXPECT_EQ(stalls->ActiveEvent()->premiumLevel, 0);
    EXPECT_FALSE(stalls->IsStoreScreenActive());
}

TEST_F(IslandGameEventsAnswersTest, WithoutARunningEventTheStallsAndMissionsReadNone) {
    Run("InfoScreen", false);
    EXPECT_TRUE(stalls->HasGameEventsController());
    EXPECT_EQ(stalls->ActiveEvent(), std::nullopt);
    stalls->AddActiveEventPassPoints(5);
    EXPECT_EQ(missions.ActiveGameEvent(), std::nullopt);
    EXPECT_EQ(missions.ActiveEventLotteryResource(), std::nullopt);
    missions.ShowActiveGameEventHint();
    EXPECT_TRUE(screens->opened.empty());
}

// The controller's premium purchase, pass level, events list and the running record's premium
// upgrades reach the stalls' events; a controller replaced by none no longer does.
TEST_F(IslandGameEventsAnswersTest, TheControllersEventsReachTheStallsUntilItGoes) {
    Run();
    std::vector<std::string> raised;
    auto purchased = stalls->PremiumPurchased.Subscribe([&] { raised.push_back("purchased"); });
    auto upgraded = stalls->PremiumUpgraded.Subscribe(
        [&](int level) { raised.push_back("upgraded " + std::to_string(level)); });
    auto level = stalls->PassLevelChanged.Subscribe([&] { raised.push_back("level"); });
    auto updated = stalls->EventsUpdated.Subscribe([&] { raised.push_back("updated"); });

    controller->PremiumPurchased.Raise();
    controller->AddActiveEventPassPoints(10);
    controller->EventsUpdated.Raise();
    controller->GetActiveGameEvent()->SetUpgradePremiumLevel(2, true);
    EXPECT_EQ(raised, (std::vector<std::string>{"purchased", "level", "updated", "upgraded 2"}));

    raised.clear();
    manager->SetGameEventsController(nullptr);
    controller->PremiumPurchased.Raise();
    controller->EventsUpdated.Raise();
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(stalls->HasGameEventsController());
}

// The gameplay values get the manager's controller and hear of its changes.
TEST_F(IslandGameEventsAnswersTest, TheGameplayValuesFollowTheManagersController) {
    Run();
    EXPECT_EQ(gameplay->GameEventsController(), controller.get());
    std::vector<IGameEventsController*> changes;
    auto changed = gameplay->GameEventsControllerChanged().Subscribe(
        [&](IGameEventsController* changedTo) { changes.push_back(changedTo); });
    manager->SetGameEventsController(nullptr);
    EXPECT_EQ(gameplay->GameEventsController(), nullptr);
    EXPECT_EQ(changes, (std::vector<IGameEventsController*>{nullptr}));
}

// A task's reward taken on the task list, the task still performed, reaches the order cards of the
// manager's controller; a replaced controller no longer hears it, and a raise then is harmless.
TEST_F(IslandGameEventsAnswersTest, ARewardTakenOnTheTaskListReachesTheControllersOrderCards) {
    Runtime::Event<TaskCardScreenButton&>& taken = TaskCardScreen::MissionTaskCardClickedOnScreen();
    const std::size_t before = taken.Count();
    Run();
    EXPECT_EQ(taken.Count(), before + 1);
    const auto row =
        Engine::SceneObject::Create("TaskCardRow")->AddComponent<TaskCardScreenButton>();
    taken.Raise(*row);
    EXPECT_TRUE(controller->UnlimitedOrders().Cards().empty());

    manager->SetGameEventsController(nullptr);
    EXPECT_EQ(taken.Count(), before);
    taken.Raise(*row);
}

// The missions read the running event with its island and lottery resource; its hint opens what
// its settings name.
TEST_F(IslandGameEventsAnswersTest, TheMissionsReadTheRunningEventAndOpenItsHint) {
    struct Case {
        const char* hint;
        std::vector<std::string> opened;
    };

    const Case cases[] = {
        {"InfoScreen", {"info"}},
        {"OfferScreen", {"main Pass"}},
        {"DailyMissions", {"main Quests"}},
        {"None", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        if (controller) {
            controller->Dispose();
            StepFrame(0);
        }
        screens->opened.clear();
        Run(c.hint);
        const std::optional<ActiveGameEventInfo> event = missions.ActiveGameEvent();
        ASSERT_TRUE(event);
        EXPECT_EQ(event->Id, "fair");
        EXPECT_EQ(event->IslandName, "FairIsland");
        EXPECT_EQ(missions.ActiveEventLotteryResource(), ResourceType::Stone);
        missions.ShowActiveGameEventHint();
        EXPECT_EQ(screens->opened, c.opened);
    }
}

// The zones' event spawn points hear the running event's start from the manager's controller;
// an event that needs no looks has no music to add to the island's playlist.
TEST_F(IslandGameEventsAnswersTest, TheZonesHearTheRunningEventAndItsMusicComesWithItsLooks) {
    Run();
    const auto zones = std::make_shared<IslandGameZoneServices>();
    IslandZoneServices::SetCurrent(zones);
    int started = 0;
    (void)zones->GameEventStarted.Add([&started] { ++started; });
    controller->UpdateEvents();
    StepFrames(2);
    EXPECT_GE(started, 1);
    EXPECT_TRUE(controller->IsEventActive());
    EXPECT_EQ(IslandLocationVisitServices().ActiveEventMusic(), std::nullopt);
    IslandZoneServices::SetCurrent(nullptr);
}

}  // namespace IslandGameEventsAnswersTesting
}  // namespace Game

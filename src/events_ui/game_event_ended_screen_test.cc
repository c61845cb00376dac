#include "events_ui/game_event_ended_screen.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events/game_event_screens.h"
#include "events/game_events_controller.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "game/play/game_manager.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/game_events_data.h"
#include "save/live_features_area.h"
#include "save/location_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "save/travel_type.h"
#include "testing/source_tree.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

// The server's 2 March, after the February event has ended.
class EndedEventServices final : public Testing::RecordingServices {
public:
    void TryGetServerTime(std::function<void(std::optional<Runtime::DateTime>)> answer) override {
        answer(Runtime::DateTime(2027, 3, 2, 0, 0, 0, Runtime::DateTimeKind::Utc));
    }
};

// The ended screen of the shipped scene, as the island shows it.
class EndedScreens final : public GameEventScreens {
public:
    bool ShowEndedScreen(std::function<void()> closed) override {
        ++shows;
        GameEventEndedScreen::Show([closed](const auto&) { closed(); });
        return true;
    }

    bool IsEndedScreenOpen() const override {
        return static_cast<bool>(UIScreenLayout::FindScreen<GameEventEndedScreen>());
    }

    int shows = 0;
};

// "fair" ran the first half of February; its eggs convert into two coins each.
constexpr const char* kEndedFair = R"({"_wildIslandSettings": {"_gameEventIslands": [
    {"_levelName": "FairIsland"}]}, "_gameEventsSettings": {"_isEventsEnabled": true,
    "_events": [{"_id": "fair", "_eventDateTime": {"_month": 2, "_day": 1},
    "_startEventOffsetDateTime": {}, "_endEventOffsetDateTime": {"_day": 14},
    "_startDownloadEventContentOffsetDateTime": {}, "_refreshInterval": 86400,
    "_isContentNotRequired": true, "_isEventStoreNotRequired": true, "_screenType": "Full",
    "_eventResources": [{"_resourceType": "EasterEgg", "_isPrimaryResource": true,
        "_resourceTier": 1}],
    "_primaryEventResources": ["EasterEgg"],
    "_eventConvertSettings": {"_resultType": "Money", "_convertSettings": [
        {"resourceType": "EasterEgg", "a": 0, "b": 2, "c": 0, "valueCap": 1000}]}}]}})";

class GameEventEndedScreenTest : public Testing::BuildingsTest {
protected:
    GameEventEndedScreenTest() {
        Start(kEndedFair);
        GameSaveServices::SetCurrent(std::make_shared<EndedEventServices>());
        RegisterCurrentSaveQueries();
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterEventsUiComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Engine::SceneManager::AddSceneToApplication(
            "GameEventEndedScreen", [](Engine::Scene scene) {
                const auto roots =
                    Engine::SceneFile::Read(
                        (SourceTree::Assets() / "scenes" / "GameEventEndedScreen.json").string())
                        ->Instantiate(scene, nullptr);
                roots.front()->GetComponent<GameEventEndedScreen>()->SetParts(
                    Loomwork::UI::Testing::QuietScreenParts(*roots.front()));
            });
        const std::shared_ptr<GameSaveData> save = CurrentSave();
        GameEventsData& data = SaveArea<LiveFeaturesArea>(save)->GetGameEventsData();
        data.DataVersion = GameEventsController::kDataVersion;
        GameEvent& record = *data.AddGameEvent("fair");
        record.Start();
        record.RefreshDateTime = Runtime::DateTime::MaxValue();
        SaveArea<ResourceStorageArea>(save)->AddResource("PlayerStorage", ResourceType::EasterEgg,
                                                         3, "test");
        GameEventScreens::SetCurrent(screens);
        manager = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        controller = GameEventsController::Create(*manager, nullptr);
        manager->SetGameEventsController(controller);
        // Without a running session the cycle only notes the ended event; its ended action, with
        // no session to queue in, opens the screen at once.
        controller->RunEventEndedAction();
        StepFrames(3, 0.001f);
    }

    ~GameEventEndedScreenTest() override {
        GameEventScreens::SetCurrent(nullptr);
        controller->Dispose();
        controller.reset();
        StepFrame(0);
    }

    static int Held(ResourceType type) {
        return CurrentSaveArea<ResourceStorageArea>()->GetResourceForPlayer(type);
    }

    std::shared_ptr<EndedScreens> screens = std::make_shared<EndedScreens>();
    Engine::Ref<GameManager> manager;
    std::shared_ptr<GameEventsController> controller;
};

// The ended event waits for its screen, which shows the coins the eggs convert into. Taps
// during the fade-in do nothing; then the close button claims as the claim button does, and
// only once: a tap on both hands six coins over, takes the eggs and removes the event.
TEST_F(GameEventEndedScreenTest, ClosingClaimsTheRewardOnceAndRemovesTheEvent) {
    const auto screen = UIScreenLayout::FindScreen<GameEventEndedScreen>();
    EXPECT_TRUE(controller->IsEventCompleted());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screens->shows, 1);
    EXPECT_EQ(screen->RewardType(), ResourceType::Money);
    EXPECT_EQ(screen->RewardAmountText()->Text(), "x6");
    // An event without looks leaves the panel as the scene has it.
    EXPECT_FALSE(screen->Decor());
    const int money = Held(ResourceType::Money);

    Loomwork::BackButtonPressedEventArgs early;
    screen->OnBackButtonPressed(early);
    EXPECT_EQ(early.Result(), Loomwork::BackButtonPressedEventResult::Suppress);
    screen->Claim();
    EXPECT_EQ(Held(ResourceType::EasterEgg), 3);

    StepFrames(3, 0.1f);
    ASSERT_TRUE(screen->IsInteractable());
    const auto find = [&screen](const char* name) {
        return screen->SceneObject()
            ->Transform()
            .Find(name)
            ->SceneObject()
            ->GetComponent<Loomwork::UI::LoomButton>();
    };
    find("EndedRoot/EndedClose")->OnClick.Raise();
    find("EndedRoot/EndedClaim")->OnClick.Raise();
    EXPECT_EQ(Held(ResourceType::Money), money + 6);
    EXPECT_EQ(Held(ResourceType::EasterEgg), 0);
    StepFrames(3, 0.1f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<GameEventEndedScreen>());
    EXPECT_FALSE(controller->IsEventCompleted());
    EXPECT_EQ(screens->shows, 1);
    EXPECT_EQ(Held(ResourceType::Money), money + 6);
}

// On the event's own island the claim sends the hero home a second later, although the screen
// that asked has gone by then.
TEST_F(GameEventEndedScreenTest, OnTheEventsIslandTheClaimTravelsHomeASecondLater) {
    SaveArea<LocationArea>(CurrentSave())
        ->SetCurrentLocation("FairIsland", TravelType::ForceTravel, {});
    StepFrames(3, 0.1f);
    const auto screen = UIScreenLayout::FindScreen<GameEventEndedScreen>();
    ASSERT_TRUE(screen);
    screen->Claim();
    StepFrames(5, 0.1f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<GameEventEndedScreen>());
    EXPECT_EQ(GameManager::CurrentLevelName(), "FairIsland");
    StepFrames(6, 0.1f);
    EXPECT_EQ(GameManager::CurrentLevelName(), "Level");
}

}  // namespace
}  // namespace Game

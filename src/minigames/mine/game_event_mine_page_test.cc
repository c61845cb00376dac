// The live event's mine page on the shipped event screen: the event's mine started once, in the
// mode of the event's pickaxe, on the save's record of that mine; an event without settings or
// with an unknown mine tried again later; the page's going ends the mine's session.

#include "minigames/mine/game_event_mine_page.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events/game_events_controller.h"
#include "events_ui/game_event_page_test_support.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "game/play/game_manager.h"
#include "minigames/mine/mine_mini_game_base.h"
#include "minigames/mine/mine_mini_game_component_types.h"
#include "minigames/mine/mine_mini_game_info_screen.h"
#include "minigames/mine/mine_mini_game_mode.h"
#include "minigames/mine/mine_minigame_resource_indicator.h"
#include "platform/engine/component_types.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/console.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/game_events_data.h"
#include "save/game_save_services.h"
#include "save/live_features_area.h"
#include "save/mine_and_free_paid_offers_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "testing/source_tree.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/entity_id.h"

namespace Game {
namespace game_event_mine_page_test {

using Loomwork::UI::UIScreenLayout;

// "quarry", running since 1 March, whose Mine section digs `mine` with `pickaxe`; the game
// knows the mine "quarry_mine".
std::string Settings(const std::string& mine, const std::string& pickaxe) {
    return R"({"_mineMiniGameSettings": {"_cellHealthValues": [{"_type": "Ground", "_count": 1}],
        "_mineMiniGameSettingsCollection": [{"_mineMiniGameid": "quarry_mine",
            "_fallbackChunk": "x"}]},
    "_gameEventsSettings": {"_isEventsEnabled": true, "_events": [{"_id": "quarry",
    "_eventDateTime": {"_month": 3, "_day": 1}, "_startEventOffsetDateTime": {},
    "_endEventOffsetDateTime": {"_day": 14}, "_startDownloadEventContentOffsetDateTime": {},
    "_refreshInterval": 86400, "_isContentNotRequired": true, "_isEventStoreNotRequired": true,
    "_isEventRewardNotRequired": true, "_screenType": "Full",
    "_sectionConfigs": [{"sectionType": "Mine"}],
    "_mineSettings": {"_mineMiniGameId": ")"
           + mine + R"(", "_pickaxeResourceType": ")" + pickaxe + R"("}}]}})";
}

class GameEventMinePageTest : public Testing::BuildingsTest {
protected:
    void StartWith(const std::string& mine, const std::string& pickaxe) {
        StartWithSettings(Settings(mine, pickaxe));
    }

    // The event digs its mine with `pickaxe` under its own pickaxe cap; `mineFields` go into the
    // mine settings; `initialGiven`: the event's first pickaxes were given before.
    void StartEventMine(const std::string& pickaxe, int eventCap, const std::string& mineFields,
                        bool initialGiven) {
        std::string settings = Settings("quarry_mine", pickaxe);
        settings.replace(settings.find(R"("_pickaxeResourceType")"), 0,
                         R"("_eventPickaxeToolCountLimit": )" + std::to_string(eventCap) + ", ");
        settings.replace(settings.find(R"("_cellHealthValues")"), 0, mineFields);
        StartWithSettings(settings);
        CurrentSaveArea<LiveFeaturesArea>()->GetGameEventsData().InitialEventPickaxeReceived =
            initialGiven;
    }

    void StartWithSettings(const std::string& settings) {
        Start(settings);
        StartEnglishTexts({});
        Testing::StartEventPageServices();
        RegisterMineMiniGameComponentTypes();
        Engine::ComponentTypes::Register<EntityId>();
        // The page's drift dust is a mesh, whose types the world registers in the game.
        Engine::ComponentTypes::Register<Engine::MeshFilter>();
        Engine::ComponentTypes::Register<Engine::MeshRenderer>();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Engine::Prefab::Register(
            Testing::kMinePagePrefab,
            std::make_shared<const Engine::Prefab>(Engine::SceneFile::Read(
                (SourceTree::Assets() / "prefabs" / "GameEventMinePage.json").string())));
        controller = Testing::StartRunningEvent("quarry", manager);
        controller->SetActiveEventId("quarry");
    }

    ~GameEventMinePageTest() override {
        if (controller) {
            controller->Dispose();
        }
        StepFrame(0);
    }

    // The shipped event screen's Mine page, shown.
    Engine::Ref<GameEventMinePage> ShowPage() {
        const auto roots = Testing::ReadShippedEventScreen()->Instantiate(
            Engine::SceneManager::GetActiveScene(), nullptr);
        const auto pages = roots.front()->GetComponentsInChildren<GameEventMinePage>(true);
        if (pages.empty()) {
            return {};
        }
        pages.front()->Transform().Parent()->SceneObject()->SetActive(true);
        StepFrame(0.001f);
        return pages.front();
    }

    static bool Logged(const Runtime::ConsoleCapture& console, const std::string& message) {
        const std::vector<std::string> messages = console.Messages();
        return std::ranges::find(messages, message) != messages.end();
    }

    static std::shared_ptr<MineMiniGame::Container> Record(const std::string& mineId) {
        return CurrentSaveArea<MineAndFreePaidOffersArea>()->GetMinigameContainerById(mineId);
    }

    // The page shown over an event whose mine is dug with `pickaxe`: the event's mine runs in
    // `mode` on the save's record of that mine, without the first visit's guidance.
    void ExpectTheEventsMineIn(const std::string& pickaxe, MineMiniGameMode mode) {
        StartWith("quarry_mine", pickaxe);
        MineMiniGameModeState::Set(mode == MineMiniGameMode::Normal ? MineMiniGameMode::Event
                                                                    : MineMiniGameMode::Normal);
        const auto page = ShowPage();
        ASSERT_TRUE(page);
        ASSERT_TRUE(page->IsInitialized());
        const Engine::Ref<MineMiniGameBase>& mine = page->MiniGame();
        ASSERT_TRUE(mine && mine->IsInitialized());
        EXPECT_EQ(mine->MinigameId(), "quarry_mine");
        EXPECT_EQ(mine->Container(), Record("quarry_mine"));
        EXPECT_NE(mine->Container(),
                  CurrentSaveArea<MineAndFreePaidOffersArea>()->GetMineMiniGameContainer());
        EXPECT_EQ(MineMiniGameModeState::Current(), mode);
        StepFrame(2);
        EXPECT_FALSE(UIScreenLayout::FindScreen<MineMiniGameInfoScreen>());
        EXPECT_FALSE(mine->FingerCell());
    }

    Engine::Ref<GameManager> manager;
    std::shared_ptr<GameEventsController> controller;
};

TEST_F(GameEventMinePageTest, TheStandardPickaxeDigsTheEventsMineInNormalMode) {
    ExpectTheEventsMineIn("MineMiniGameToolPickaxe", MineMiniGameMode::Normal);
}

TEST_F(GameEventMinePageTest, TheEventsOwnPickaxeDigsItInEventMode) {
    ExpectTheEventsMineIn("MinePickaxeEvent", MineMiniGameMode::Event);
}

// The event pickaxe's counter in an event's mine reads the stock against the running event's
// cap, and against the mine's once no event runs.
TEST_F(GameEventMinePageTest, TheEventPickaxeCounterShowsTheRunningEventsCap) {
    StartEventMine("MinePickaxeEvent", 30, R"("_pickaxeToolCountLimit": 25, )", true);
    Give(ResourceType::MinePickaxeEvent, 3);

    const auto page = ShowPage();
    ASSERT_TRUE(page && page->IsInitialized());
    Engine::Ref<MineMinigameResourceIndicator> counter;
    for (const auto& each :
         page->SceneObject()->GetComponentsInChildren<MineMinigameResourceIndicator>(true)) {
        if (each->GetResourceType() == ResourceType::MinePickaxeEvent) {
            counter = each;
        }
    }
    ASSERT_TRUE(counter && counter->IsActiveAndEnabled()) << "the event mode shows its counter";
    EXPECT_EQ(counter->Counter()->Text(), "3/30");

    controller->SetActiveEventId("");
    counter->SceneObject()->SetActive(false);
    counter->SceneObject()->SetActive(true);
    EXPECT_EQ(counter->Counter()->Text(), "3/25");
}

// The first event mine opened in the event pickaxe's mode fills that stock up to the event's cap,
// once; a mine dug with the standard pickaxe gives none.
TEST_F(GameEventMinePageTest, TheFirstEventModeMineFillsTheEventPickaxesToTheEventsCapOnce) {
    for (const char* pickaxe : {"MineMiniGameToolPickaxe", "MinePickaxeEvent"}) {
        SCOPED_TRACE(pickaxe);
        const bool eventMode = std::string(pickaxe) == "MinePickaxeEvent";
        StartEventMine(pickaxe, 30, "", false);
        Give(ResourceType::MinePickaxeEvent, 3);
        const auto page = ShowPage();
        ASSERT_TRUE(page && page->IsInitialized());
        EXPECT_EQ(Held(ResourceType::MinePickaxeEvent), eventMode ? 30 : 3);
        EXPECT_EQ(
            CurrentSaveArea<LiveFeaturesArea>()->GetGameEventsData().InitialEventPickaxeReceived,
            eventMode);

        CurrentSaveArea<ResourceStorageArea>()->SetResourceAmountForPlayer(
            ResourceType::MinePickaxeEvent, 5, "test");
        const auto again = ShowPage();
        ASSERT_TRUE(again && again->IsInitialized());
        EXPECT_EQ(Held(ResourceType::MinePickaxeEvent), 5) << "given only once";
        controller->Dispose();
    }
}

// While an event runs its pickaxes come back one per interval up to the event's cap, counted
// from the stock held; once it has ended none come.
TEST_F(GameEventMinePageTest, TheEventPickaxesComeBackUpToTheEventsCapWhileTheEventRuns) {
    StartEventMine("MinePickaxeEvent", 4, R"("_pickaxeToolMineTimeInMinutes": 10, )", true);
    Give(ResourceType::MinePickaxeEvent, 1);
    const auto page = ShowPage();
    ASSERT_TRUE(page && page->IsInitialized());
    // The event pages' services keep the save's clock.
    auto& clock = dynamic_cast<Testing::RecordingServices&>(GameSaveServices::Current());
    clock.now = clock.now.AddMinutes(25);
    StepFrame(MineMiniGameBase::TimerSeconds + 0.05f);
    EXPECT_EQ(Held(ResourceType::MinePickaxeEvent), 3) << "two whole intervals";
    clock.now = clock.now.AddMinutes(60);
    StepFrame(MineMiniGameBase::TimerSeconds + 0.05f);
    EXPECT_EQ(Held(ResourceType::MinePickaxeEvent), 4) << "never past the event's cap";

    CurrentSaveArea<ResourceStorageArea>()->SetResourceAmountForPlayer(
        ResourceType::MinePickaxeEvent, 1, "test");
    controller->SetActiveEventId("");
    clock.now = clock.now.AddMinutes(60);
    StepFrame(MineMiniGameBase::TimerSeconds + 0.05f);
    EXPECT_EQ(Held(ResourceType::MinePickaxeEvent), 1) << "no event, no event pickaxes";
}

// Shown once the event has settings and names a mine the game knows; each failure is logged.
TEST_F(GameEventMinePageTest, AnEventWithoutSettingsOrAKnownMineIsLoggedAndTriedAgain) {
    StartWith("lost_mine", "MineMiniGameToolPickaxe");
    controller->SetActiveEventId("ghost");
    Runtime::ConsoleCapture console;
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->IsInitialized());
    EXPECT_TRUE(Logged(console, "Can't find settings for event with id: ghost"));
    controller->SetActiveEventId("quarry");
    page->SceneObject()->SetActive(false);
    page->SceneObject()->SetActive(true);
    EXPECT_FALSE(page->IsInitialized());
    EXPECT_TRUE(Logged(console, "The event quarry names an unknown mine: 'lost_mine'"));
    EXPECT_FALSE(page->MiniGame()->IsInitialized());
}

// Closing the page ends the mine's session and takes its input; the mine is not started again.
TEST_F(GameEventMinePageTest, ClosingEndsTheMinesSession) {
    StartWith("quarry_mine", "MineMiniGameToolPickaxe");
    const auto page = ShowPage();
    ASSERT_TRUE(page && page->IsInitialized());
    const auto groups = page->SceneObject()->GetComponentsInChildren<Engine::UI::CanvasGroup>();
    ASSERT_FALSE(groups.empty());
    const auto& group = groups.front();
    ASSERT_EQ(group->SceneObject(), page->SceneObject());
    page->EnableInteraction(true);
    EXPECT_TRUE(group->Interactable());
    int republished = 0;
    const auto heard = MineMiniGameBase::DepthChanged().Subscribe(
        [&republished](const std::string&, int, int) { ++republished; });
    const std::shared_ptr<MineMiniGame::Container> record = Record("quarry_mine");
    record->DepthChanged.Raise(6, 7);
    EXPECT_EQ(republished, 1);
    page->Close();
    EXPECT_FALSE(group->Interactable());
    record->DepthChanged.Raise(7, 8);
    EXPECT_EQ(republished, 1);
    page->SceneObject()->SetActive(false);
    page->SceneObject()->SetActive(true);
    record->DepthChanged.Raise(8, 9);
    EXPECT_EQ(republished, 1);
}

}  // namespace game_event_mine_page_test
}  // namespace Game

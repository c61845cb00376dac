// The mine event's guides on the shipped middle-sized event screen: which walk-through an opening
// starts by the saved steps and the event's settings, the hint finger once the first is done, and
// the mine's step that waits for a cell of ore.

#include "minigames/mine/game_event_tutorial.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events/game_events_controller.h"
#include "events_ui/game_event_mine_pass_reward_screen.h"
#include "events_ui/game_event_page_test_support.h"
#include "events_ui/game_event_screen_middle_sized.h"
#include "events_ui/game_event_screen_tabs.h"
#include "events_ui/game_event_screen_test_support.h"
#include "game/play/game_manager.h"
#include "hud/banner_layout_helpers.h"
#include "hud/hud_test_support.h"
#include "minigames/mine/mine_mini_game_base.h"
#include "minigames/mine/mine_mini_game_component_types.h"
#include "minigames/mine/mine_mini_game_info_screen.h"
#include "platform/engine/component_types.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_object.h"
#include "publisher/quill_kit_test_support.h"
#include "save/current_save.h"
#include "save/live_features_area.h"
#include "save/mine_mini_game_records.h"
#include "save/mine_pass_container.h"
#include "save/mine_tournament_tutorial_state.h"
#include "testing/source_tree.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/entity_id.h"

namespace Game {
namespace game_event_tutorial_test {

using Loomwork::UI::UIScreenLayout;
using Sunmeadow::GameEvents::MineTournamentContextTutorialState;
using Sunmeadow::GameEvents::MineTournamentHardTutorialState;

// "quarry", running since 1 March on the middle-sized screen with its quests, its mine
// "quarry_mine" (its tutorial on) and its ore carts "carts"; `required`: the event asks for the
// walk-throughs; `quests` adds a finished login quest whose reward waits.
std::string Settings(bool required, bool quests = false) {
    return std::string(quests ? R"({"_dailyMissionsLibrary": {"_missionGroups": [
        {"_group": "Currencies", "_missions": [{"_id": "xmas-login", "_type": "CollectCoins"}]}]},
    )"
                              : "{")
           + R"("_mineMiniGameSettings": {"_cellHealthValues": [{"_type": "Ground", "_count": 1}],
        "_mineMiniGameSettingsCollection": [{"_mineMiniGameid": "quarry_mine",
            "_fallbackChunk": "x"}]},
    "_minePassSettings": {"_minePasses": [{"_minePassId": "carts",
        "_passPointsLoadResource": "MineTournamentOreEvent", "_loadAmountTargets": [10]}]},
    "_gameEventsSettings": {"_isEventsEnabled": true, "_events": [{"_id": "quarry",
    "_eventDateTime": {"_month": 3, "_day": 1}, "_startEventOffsetDateTime": {},
    "_endEventOffsetDateTime": {"_day": 14}, "_startDownloadEventContentOffsetDateTime": {},
    "_refreshInterval": 86400, "_isContentNotRequired": true, "_isEventStoreNotRequired": true,
    "_isEventRewardNotRequired": true, "_screenType": "MiddleSized",
    "_sectionConfigs": [{"sectionType": "Quests"}, {"sectionType": "Mine"},
        {"sectionType": "MinePass"}],
    "_isMineEventTutorialRequired": )"
           + std::string(required ? "true" : "false")
           + (quests ? R"(, "_missionsSettings": {"_missionsSequences": [{"_loopedMissionsPacks": [
                {"_missions": [{"_id": "xmas-login", "_target": 0}], "_premiumMissions": 0}]}]})"
                     : "")
           + R"(,
    "_minePassSettings": {"_minePassId": "carts"},
    "_mineSettings": {"_mineMiniGameId": "quarry_mine", "_pickaxeResourceType": "MinePickaxeEvent",
        "_isTutorialEnabled": true}}]}})";
}

class GameEventTutorialTest : public Testing::BuildingsTest {
protected:
    ~GameEventTutorialTest() override {
        if (controller) {
            controller->Dispose();
        }
        StepFrame(0);
    }

    // The event with the saved steps of both walks; `passLevel` the ore carts' record's level.
    void StartWith(bool required, MineTournamentHardTutorialState hard,
                   MineTournamentContextTutorialState context, int passLevel, bool quests = false) {
        Start(Settings(required, quests));
        QuillKitInternal::Testing::StartQuillKit();
        _firstEvent = QuillKitInternal::Testing::TrackedEvents().size();
        StartEnglishTexts({});
        Testing::StartEventPageServices();
        RegisterMineMiniGameComponentTypes();
        RegisterBannerLayoutComponentTypes();
        Engine::ComponentTypes::Register<EntityId>();
        // The page's drift dust is a mesh, whose types the world registers in the game.
        Engine::ComponentTypes::Register<Engine::MeshFilter>();
        Engine::ComponentTypes::Register<Engine::MeshRenderer>();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        for (const char* prefab : {Testing::kMinePagePrefab, Testing::kMineTutorialPrefab}) {
            Engine::Prefab::Register(
                prefab, std::make_shared<const Engine::Prefab>(Engine::SceneFile::Read(
                            (SourceTree::Assets() / "prefabs" / (std::string(prefab) + ".json"))
                                .string())));
        }
        const auto features = CurrentSaveArea<LiveFeaturesArea>();
        features->SetMineTournamentHardTutorialState(hard);
        features->SetMineTournamentContextTutorialState(context);
        controller = Testing::StartRunningEvent("quarry", manager);
        controller->SetActiveEventId("quarry");
        controller->TryCreateMinePassContainer();
        auto record = std::make_shared<MinePassContainer>();
        Runtime::PopulateFromJsonText(R"({"_minePassId": "carts", "_minePassLevel": )"
                                          + std::to_string(passLevel) + "}",
                                      Runtime::RecordRef(*record));
        features->SetMinePassContainer("carts", record);
        Testing::AddShippedEventScreenScene("GameEventScreenMiddleSized");
    }

    // The screen opened by the player, stepped on for `seconds`.
    Engine::Ref<GameEventScreenMiddleSized> Open(float seconds) {
        GameEventScreenBase::Show("GameEventScreenMiddleSized", {}, [](const auto&) {});
        StepFrames(static_cast<int>(seconds * 10), 0.1f);
        return UIScreenLayout::FindScreen<GameEventScreenMiddleSized>();
    }

    // The hints or steps of `name` this case reported, by their one text.
    std::vector<std::string> Reported(const std::string& name) const {
        std::vector<std::string> extras;
        const auto all = QuillKitInternal::Testing::TrackedEvents();
        for (std::size_t i = _firstEvent; i < all.size(); ++i) {
            if (all[i].name == name) {
                extras.push_back(all[i].extra1);
            }
        }
        return extras;
    }

    static MineTournamentHardTutorialState HardState() {
        return CurrentSaveArea<LiveFeaturesArea>()->GetMineTournamentHardTutorialState();
    }

    static MineTournamentContextTutorialState ContextState() {
        return CurrentSaveArea<LiveFeaturesArea>()->GetMineTournamentContextTutorialState();
    }

    Engine::Ref<GameManager> manager;
    std::shared_ptr<GameEventsController> controller;
    std::size_t _firstEvent = 0;
};

using Hard = MineTournamentHardTutorialState;
using Context = MineTournamentContextTutorialState;

// Which walk an opening starts, by the event's settings and the saved steps, and what the pointer
// shows in its first seconds: the mine's walk at the Mine tab (the quests give nothing to take);
// a walk the event does not ask for none, yet the hint finger runs once the mine's walk is done;
// the ore carts' walk with no ore at all on a pass at level 0 (its target is 0), not on one at
// level 2; a cart walk left after its cart turns done at this opening.
TEST_F(GameEventTutorialTest, AnOpeningStartsTheWalkItsSettingsAndSavedStepsCallFor) {
    struct Case {
        const char* name;
        bool required;
        Hard hard;
        Context context;
        int passLevel;
        float seconds;
        std::vector<std::string> pointers;
        Hard hardAfter;
        Context contextAfter;
    };

    const std::vector<Case> cases = {
        {"the mine's walk",
         true,
         Hard::TaskStep,
         Context::NotCompleted,
         1,
         2,
         {"Tab_Mine"},
         Hard::TaskStep,
         Context::NotCompleted},
        {"not asked for",
         false,
         Hard::TaskStep,
         Context::NotCompleted,
         1,
         7,
         {},
         Hard::TaskStep,
         Context::NotCompleted},
        {"not asked for, the mine's walk done: the hint",
         false,
         Hard::Completed,
         Context::NotCompleted,
         1,
         7,
         {"Tab_Mine"},
         Hard::Completed,
         Context::NotCompleted},
        {"the carts' walk at level 0 without ore",
         true,
         Hard::Completed,
         Context::NotCompleted,
         0,
         2,
         {"Tab_MinePass"},
         Hard::Completed,
         Context::NotCompleted},
        {"no carts' walk at level 2",
         true,
         Hard::Completed,
         Context::NotCompleted,
         2,
         2,
         {},
         Hard::Completed,
         Context::NotCompleted},
        {"the cart loaded before: done now",
         true,
         Hard::Completed,
         Context::CompletedNoPremium,
         0,
         2,
         {},
         Hard::Completed,
         Context::Completed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith(c.required, c.hard, c.context, c.passLevel);
        Testing::RecordedTutorialPointer pointer;
        const auto screen = Open(c.seconds);
        ASSERT_TRUE(screen);
        EXPECT_TRUE(screen->IsMineTutorialAsked());
        std::vector<std::string> shown;
        for (const std::string& target : pointer.pointers) {
            if (target != "hidden") {
                shown.push_back(target);
            }
        }
        EXPECT_EQ(shown, c.pointers);
        EXPECT_EQ(HardState(), c.hardAfter);
        EXPECT_EQ(ContextState(), c.contextAfter);
        screen->ForceClose({});
        StepFrames(4, 0.1f);
        controller->Dispose();
        controller.reset();
    }
}

// The mine's walk holds the tabs until its pointer stands on the Mine tab; the Mine tab then
// reports the first step and opens the mine's info, after which the mine's hand shows (again at
// every depth change) until a cell of ore breaks: a broken ground cell does not end it.
TEST_F(GameEventTutorialTest, TheMinesWalkEndsOnACellOfOre) {
    StartWith(true, Hard::TaskStep, Context::Completed, 1);
    Testing::RecordedTutorialPointer pointer;
    const auto screen = Open(0.3f);
    ASSERT_TRUE(screen);
    GameEventScreenTabsController& tabs = *screen->TabsController();
    EXPECT_TRUE(tabs.IsSwitchSectionBlocked());
    EXPECT_FALSE(tabs.SelectTab(GameEventScreenSectionType::MinePass));
    StepFrames(10, 0.1f);
    EXPECT_FALSE(tabs.IsSwitchSectionBlocked()) << "released with the pointer on the Mine tab";
    ASSERT_TRUE(tabs.SelectTab(GameEventScreenSectionType::Mine));
    StepFrames(3, 0.1f);
    EXPECT_EQ(Reported("event_mt_tutorial_step1").size(), 1u);
    EXPECT_EQ(HardState(), Hard::MineStep);
    const auto info = UIScreenLayout::FindScreen<MineMiniGameInfoScreen>();
    ASSERT_TRUE(info);
    info->Close({});
    StepFrames(5, 0.1f);
    EXPECT_TRUE(tabs.IsSwitchSectionBlocked()) << "held on the mine while it is dug";
    const auto mines = screen->SceneObject()->GetComponentsInChildren<MineMiniGameBase>(true);
    ASSERT_FALSE(mines.empty());
    const Engine::Ref<MineMiniGameBase>& mine = mines.front();
    ASSERT_TRUE(mine->FingerCell()) << "the hand over the mine";
    mine->HideFinger();
    MineMiniGameBase::DepthChanged().Raise("quarry_mine", 6, 7);
    EXPECT_TRUE(mine->FingerCell()) << "shown again at a depth change";

    MineCellDestroyData ground{.MinigameId = "quarry_mine", .X = 0, .Y = 1, .Cell = {}};
    ground.Cell.ContentType = MineMiniGame::CellContentType::Empty;
    MineMiniGameBase::OnCellDestroy().Raise(ground);
    StepFrames(2, 0.1f);
    EXPECT_EQ(HardState(), Hard::MineStep);
    MineCellDestroyData ore = ground;
    ore.Cell.ContentType = MineMiniGame::CellContentType::Resource;
    MineMiniGameBase::OnCellDestroy().Raise(ore);
    StepFrames(2, 0.1f);
    EXPECT_EQ(HardState(), Hard::Completed);
    EXPECT_EQ(Reported("event_mt_tutorial_step2").size(), 1u);
    EXPECT_FALSE(tabs.IsSwitchSectionBlocked());
    screen->ForceClose({});
    StepFrames(4, 0.1f);
}

// The carts' walk closed before its cart is loaded stays to do: the next opening starts it again.
TEST_F(GameEventTutorialTest, TheCartsWalkClosedEarlyStartsAgainAtTheNextOpening) {
    StartWith(true, Hard::Completed, Context::NotCompleted, 0);
    for (const char* opening : {"first", "second"}) {
        SCOPED_TRACE(opening);
        Testing::RecordedTutorialPointer pointer;
        const auto screen = Open(2);
        ASSERT_TRUE(screen);
        ASSERT_FALSE(pointer.pointers.empty());
        EXPECT_EQ(pointer.pointers.back(), "Tab_MinePass");
        screen->ForceClose({});
        StepFrames(4, 0.1f);
        EXPECT_EQ(ContextState(), Context::NotCompleted);
    }
}

// No hint while the ore carts' reward screen is up: its first turn passes without one, and the
// finger comes at its next turn once the screen has closed.
TEST_F(GameEventTutorialTest, TheHintFingerWaitsWhileTheCartsRewardScreenIsOpen) {
    StartWith(true, Hard::Completed, Context::Completed, 2);
    Testing::AddShippedScreenScene<GameEventMinePassRewardScreen>("GameEventMinePassRewardScreen",
                                                                  "GameEventMinePassRewardScreen");
    const auto screen = Open(0.3f);
    ASSERT_TRUE(screen);
    // A cart loaded: its (empty) rewards in the history, which the screen shows.
    const auto carts = CurrentSaveArea<LiveFeaturesArea>()->GetMinePassContainer("carts");
    ASSERT_TRUE(carts);
    carts->AddRewardsToHistory({});
    GameEventMinePassRewardScreen::Show("GameEventMinePassRewardScreen", {carts},
                                        [](const auto&) {});
    StepFrames(60, 0.1f);
    const auto rewards = UIScreenLayout::FindScreen<GameEventMinePassRewardScreen>();
    ASSERT_TRUE(rewards);
    EXPECT_TRUE(Reported("event_mt_show_hint").empty()) << "a hint over the reward screen";
    rewards->RequestClose();
    StepFrames(20, 0.1f);
    ASSERT_FALSE(UIScreenLayout::FindScreen<GameEventMinePassRewardScreen>());
    StepFrames(120, 0.1f);
    EXPECT_EQ(Reported("event_mt_show_hint"), std::vector<std::string>{"mine_tab"});
    screen->ForceClose({});
    StepFrames(4, 0.1f);
}

// The hint finger, the mine's walk done: first after five seconds, gone after five, back after
// ten; each hint reported once a show by its name ("mine_tab" off the mine).
TEST_F(GameEventTutorialTest, TheHintFingerComesAndGoesOnItsTimer) {
    StartWith(true, Hard::Completed, Context::Completed, 2);
    Testing::RecordedTutorialPointer pointer;
    const auto screen = Open(4.5f);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(Reported("event_mt_show_hint").empty());
    StepFrames(10, 0.1f);
    EXPECT_EQ(Reported("event_mt_show_hint"), std::vector<std::string>{"mine_tab"});
    // Hidden at 10 s; the next comes ten seconds later, not before.
    StepFrames(140, 0.1f);
    EXPECT_EQ(Reported("event_mt_show_hint"), std::vector<std::string>{"mine_tab"});
    StepFrames(10, 0.1f);
    EXPECT_EQ(Reported("event_mt_show_hint"), (std::vector<std::string>{"mine_tab", "mine_tab"}));
    screen->ForceClose({});
    StepFrames(4, 0.1f);
}

// The hint finger's first show names the most useful step of the open section: a finished quest's
// reward on the quests, the cart's load on the ore carts when the player holds enough for it (at
// level 0 the target is none), else the Mine tab; each reported by its name.
TEST_F(GameEventTutorialTest, TheHintFingerPointsAtTheOpenSectionsNextStep) {
    struct Case {
        const char* name;
        bool quests;
        int passLevel;
        GameEventScreenSectionType section;
        const char* hint;
        const char* pointer;
    };

    const Case cases[] = {
        {"a quest's reward waits", true, 2, GameEventScreenSectionType::Quests, "quest",
         "TakeReward_xmas-login"},
        {"nothing to take on the quests", false, 2, GameEventScreenSectionType::Quests, "mine_tab",
         "Tab_Mine"},
        {"the cart can be loaded", false, 0, GameEventScreenSectionType::MinePass, "load_cart",
         "MinePassLoadCart"},
        {"too little ore for the cart", false, 2, GameEventScreenSectionType::MinePass, "mine_tab",
         "Tab_Mine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith(true, Hard::Completed, Context::Completed, c.passLevel, c.quests);
        Testing::RecordedTutorialPointer pointer;
        const auto screen = Open(0.3f);
        ASSERT_TRUE(screen);
        ASSERT_TRUE(screen->TabsController()->SelectTab(c.section));
        StepFrames(50, 0.1f);
        EXPECT_EQ(Reported("event_mt_show_hint"), std::vector<std::string>{c.hint});
        ASSERT_FALSE(pointer.pointers.empty());
        EXPECT_EQ(pointer.pointers.back(), c.pointer);
        screen->ForceClose({});
        StepFrames(4, 0.1f);
        controller->Dispose();
        controller.reset();
    }
}

}  // namespace game_event_tutorial_test
}  // namespace Game

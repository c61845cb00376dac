/*
 * Opens the screen from its shipped scene on a fresh save and drives it by taps, swipes and
 * stepped frames. StepFrames moves the animations, while `services->now` decides which locks have
 * run out. The models are built once, so locks must be in the save before the screen opens and go
 * in through Open's `before`. Results are read from the models, the focused page, the save and
 * `trace`, where travelling leaves a line. The last test works on the save and the location time
 * alone, without the screen.
 */
#include "meta_screens/dungeons/dungeon_selection_screen.h"

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "hud/effects/transform_copy.h"
#include "hud/hud_widget_component_types.h"
#include "hud/ui_3d_scene.h"
#include "hud/ui_flare_fx.h"
#include "island_screens/island_screens_test_support.h"
#include "meta_screens/dungeons/dungeon_data.h"
#include "meta_screens/dungeons/dungeon_preview.h"
#include "meta_screens/dungeons/dungeon_preview_adapter.h"
#include "meta_screens/dungeons/dungeons_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"
#include "save/arena_hub_area.h"
#include "save/current_save.h"
#include "save/dungeon_selection_analytics_data.h"
#include "save/save_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/text_timer_view.h"
#include "ui/widgets/ui_element_swipe.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Two dungeons, the first set led by its boss, the second without a set; a lock of 100 s, 50 s
// more per visit in a row.
std::string Settings(bool selection = true, const std::string& levels = R"(
        {"_sceneName": "Arena_Sand", "_localizationKey": "arena_sand_key", "_settingPreview": "SandSetting"},
        {"_sceneName": "Arena_Ice", "_localizationKey": "arena_ice_key", "_settingPreview": "IceSetting"})") {
    // Levels and enemy sets are separate lists: an empty `levels` removes both dungeons but leaves
    // Arena_Sand's set, and Arena_Ice is a level that no set names.
    return R"({"_arenaSettings": {"_isDungeonSelectionAvailable": )"
           + std::string(selection ? "true" : "false") + R"(, "_arenaLevelList": [)" + levels
           + R"(], "_arenaSkipTimeSettings": {"_startCooldown": 100, "_cooldownIncrement": 50,
                                         "_maxSteps": 3},
        "_ememySets": [{"_name": "Arena_Sand", "_enemyClasses": [
            {"Class": "Boss", "Type": "Anubis"}, {"Class": "Soldier", "Type": "Mummy"},
            {"Class": "Swarm", "Type": "Scarab1"}]}]}})";
}

class DungeonSelectionScreenTest : public Testing::BuildingScreensTest {
protected:
    // `before` runs on the fresh save, before the screen opens.
    void Open(const std::string& settings = Settings(), const std::function<void()>& before = {}) {
        StartScreens(settings);
        if (before) {
            before();
        }
        // The scene is made of these components, so their types must be known before it is added
        // and shown.
        RegisterHudWidgetComponentTypes();
        RegisterUI3DSceneComponentTypes();
        Engine::ComponentTypes::Register<TransformCopy>();
        Engine::ComponentTypes::Register<UIFlareFx>();
        Engine::ComponentTypes::Register<Loomwork::Timer::TextTimerView>();
        RegisterDungeonsComponentTypes();
        Testing::AddShippedScreenScene<DungeonSelectionScreen>(DungeonSelectionScreen::SceneName);
        closed = false;
        DungeonSelectionScreen::Show(DungeonSelectionScreen::SceneName,
                                     [this](const auto&) { closed = true; });
        // Five frames, 0.25 s in all, let the carousel lay itself out and the screen's Update
        // build the pages; before that there are no models to look at.
        StepFrames(5, 0.05f);
        screen = UIScreenLayout::FindScreen<DungeonSelectionScreen>();
    }

    ArenaHubArea& Hub() { return *SaveArea<ArenaHubArea>(save); }

    // The arena was left `secondsAgo` after `visits` visits in a row.
    void Lock(const std::string& arena, int visits, double secondsAgo) {
        // The interval stored here is 0; building the models works it out from the visit count,
        // 100 s for one visit and 150 s for two. The count therefore matters as much as the time.
        Hub().SetArenaVisitCount(arena, visits);
        Hub().GetArenaTimeContainer(arena) =
            TimeContainer(0, services->now.AddSeconds(-secondsAgo));
    }

    std::vector<std::string> Pages() const {
        std::vector<std::string> pages;
        for (const DungeonPreviewModel& model : screen->PreviewScroll()->Models()) {
            pages.push_back(model.ArenaName);
        }
        return pages;
    }

    DungeonPreview& Focused() const {
        DungeonPreview* page = screen->PreviewScroll()->GetFocusedDungeonPreview();
        EXPECT_NE(page, nullptr);
        return *page;
    }

    template <class T>
    T& Component() const {
        const auto found = Engine::FindObjectsByType<T>();
        EXPECT_FALSE(found.empty());
        return *found.front();
    }

    // The page that `steps` presses of a button lead to, each scroll waited out.
    std::string After(const std::string& button, int steps) {
        // 12 frames of 0.05 s make 0.6 s, more than the carousel's default scroll time of 0.4 s. A
        // tap during a scroll is dropped, so without the wait two steps would move one page.
        for (int step = 0; step < steps; ++step) {
            Tap(button);
            StepFrames(12, 0.05f);
        }
        return Focused().Model()->ArenaName;
    }

    int Travels() const {
        int count = 0;
        for (const std::string& line : *trace) {
            count += line.starts_with("travel ") ? 1 : 0;
        }
        return count;
    }

    Engine::Ref<DungeonSelectionScreen> screen;
    bool closed = false;
};

TEST_F(DungeonSelectionScreenTest,
       ADungeonsEnemiesStartAfterItsBossAndMissingPicturesLeaveEmptySlots) {
    Open();
    ASSERT_TRUE(screen);
    const DungeonDataProvider& provider = Component<DungeonDataProvider>();
    Runtime::ConsoleCapture console;
    // The pictures are not loaded here: each enemy keeps its slot, empty, and is logged.
    const auto previews = provider.GetPreviewsByArenaName("Arena_Sand");
    // Of Sand's three classes the boss is left out, which leaves Mummy and Scarab1; the flags
    // below follow the same two slots.
    ASSERT_EQ(previews.size(), 2U);
    EXPECT_THAT(console.Messages(), Contains("Not found sprite for Mummy"));
    EXPECT_EQ(provider.GetEnemyMissionTargetState("Arena_Sand"), (std::vector<bool>{false, false}));
    EXPECT_TRUE(provider.GetPreviewsByArenaName("Arena_Ice").empty());
    EXPECT_TRUE(provider.GetPreviewsByArenaName("Unknown").empty());
    // A name the provider doesn't know gets the random dungeon's setting, not an empty reference.
    for (const auto& [arena, shown] : {std::pair{"Arena_Sand", "SandSetting"},
                                       {"Arena_Ice", "IceSetting"},
                                       {"Unknown", "randomDungeon"}}) {
        const auto setting = provider.GetTemplateForArena(arena);
        ASSERT_TRUE(setting) << arena;
        EXPECT_EQ(setting->Name(), shown) << arena;
    }
    // The page makes a slot for each, neither marked.
    EXPECT_EQ(Focused().Model()->ArenaName, "Arena_Sand");
    ASSERT_EQ(Focused().EnemyPreviews().size(), 2U);
    EXPECT_FALSE(Focused().EnemyPreviews()[0]->IsQuestTarget());
}

TEST_F(DungeonSelectionScreenTest, EveryDungeonCoolingPutsTheSoonestLockOnTheRandomEntryLast) {
    // Sand left 10 s ago after one visit (100 s lock), Ice 40 s ago after two (150 s lock).
    Open(Settings(), [this] {
        Lock("Arena_Sand", 1, 10);
        Lock("Arena_Ice", 2, 40);
    });
    ASSERT_TRUE(screen);
    // Ice has 110 s left, Sand 90 s: Sand first, the random entry last with Sand's lock.
    EXPECT_THAT(Pages(), ElementsAre("Arena_Sand", "Arena_Ice", "randomDungeon"));
    const auto& models = screen->PreviewScroll()->Models();
    // EnterDungeon finds the soonest dungeon by this equality, so the enter at the end of the test
    // depends on it.
    EXPECT_EQ(models[2].UnblockTime(), models[0].UnblockTime());
    // Two visits make 100 + 50. Lock stored 0, so the value shows that the build refreshed the
    // interval.
    EXPECT_EQ(models[1].Timer->Interval(), 150);
    EXPECT_FALSE(screen->IsEnterShown());
    EXPECT_TRUE(screen->IsEnterForResourceShown());
    EXPECT_EQ(After("DungeonLeft", 1), "randomDungeon");
    EXPECT_TRUE(Focused().IsTimerActive());
    EXPECT_TRUE(Focused().IsQuestionMarkShown());
    EXPECT_FALSE(screen->IsEnterShown());

    // Nothing unlocked and the enter pressed anyway (it is hidden): the soonest dungeon.
    screen->EnterDungeon(false);
    EXPECT_THAT(*trace, Contains("travel Arena_Sand Default"));
    EXPECT_EQ(Hub().GetArenaVisitCount("Arena_Sand"), 2);
}

TEST_F(DungeonSelectionScreenTest, TheCarouselWrapsRoundBothWays) {
    Open();
    ASSERT_TRUE(screen);
    EXPECT_THAT(Pages(), ElementsAre("Arena_Sand", "Arena_Ice", "randomDungeon"));
    EXPECT_TRUE(screen->IsEnterShown());
    EXPECT_TRUE(screen->AreEnterButtonsInteractable());
    // The rows build on each other: each starts at the page where the one before it ended, the
    // first at Arena_Sand. Two steps right from there pass Arena_Ice.
    for (const auto& [button, steps, page] : {std::tuple{"DungeonLeft", 1, "randomDungeon"},
                                              {"DungeonRight", 1, "Arena_Sand"},
                                              {"DungeonRight", 2, "randomDungeon"},
                                              {"DungeonRight", 1, "Arena_Sand"}}) {
        EXPECT_EQ(After(button, steps), page) << button << " " << steps;
    }
    // A swipe to the right goes back; any other, a straight vertical one too, goes on.
    for (const auto& [direction, page] : {std::pair{Engine::Vector2{40, 0}, "randomDungeon"},
                                          {Engine::Vector2{0, 40}, "Arena_Sand"},
                                          {Engine::Vector2{-40, 0}, "Arena_Ice"}}) {
        // Raised on the event itself, so this tests the choice of direction, not how a gesture is
        // recognised. The rows again run on from Arena_Sand.
        Component<UiElementSwipe>().OnSwipeDetected.Raise(direction);
        StepFrames(12, 0.05f);
        EXPECT_EQ(Focused().Model()->ArenaName, page) << direction.x << " " << direction.y;
    }
}

TEST_F(DungeonSelectionScreenTest, TheRandomEntryEntersTheOnlyUnlockedDungeonOnceWithOneVisit) {
    // Sand has 90 s of its lock left, so Ice, not yet visited, comes first though the settings
    // list it second. It is also the sole candidate, which makes the random pick predictable.
    Open(Settings(), [this] { Lock("Arena_Sand", 1, 10); });
    ASSERT_TRUE(screen);
    EXPECT_THAT(Pages(), ElementsAre("Arena_Ice", "Arena_Sand", "randomDungeon"));
    EXPECT_EQ(After("DungeonLeft", 1), "randomDungeon");
    EXPECT_TRUE(screen->IsEnterShown());
    Tap("DungeonEnter");
    // The second tap and the direct call both come after `_entering` is set. The direct call goes
    // past the button, so it tests the guard inside EnterDungeon.
    Tap("DungeonEnter");
    screen->EnterDungeon(false);
    EXPECT_EQ(Travels(), 1);
    EXPECT_THAT(*trace, Contains("travel Arena_Ice Default"));
    EXPECT_EQ(Hub().GetArenaVisitCount("Arena_Ice"), 1);
    const DungeonSelectionAnalyticsData& record = DungeonSelectionAnalytics::Data();
    // The flag tells of the page pressed, though the dungeon entered is Ice. The skip time is 0
    // because Ice had no lock left to wait for.
    EXPECT_EQ(record.IsRandom, 1);
    EXPECT_EQ(record.Skip, 0);
    EXPECT_EQ(record.SkipTime, 0);
    // No story mission and no quest in this process.
    EXPECT_EQ(record.ActiveHubMission, "");
    EXPECT_EQ(record.ActiveHubQuest, "");
    EXPECT_EQ(record.ActiveHubQuestSequence, "");
}

TEST_F(DungeonSelectionScreenTest, WithoutDungeonsTheRandomEntryStaysAndNothingScrolls) {
    // With no levels the random entry counts as unlocked, so its enter button works and the tap
    // gets as far as the search for a dungeon, which finds none and logs.
    Open(Settings(true, ""));
    ASSERT_TRUE(screen);
    EXPECT_THAT(Pages(), ElementsAre("randomDungeon"));
    EXPECT_EQ(After("DungeonRight", 1), "randomDungeon");
    Runtime::ConsoleCapture console;
    Tap("DungeonEnter");
    EXPECT_EQ(Travels(), 0);
    EXPECT_FALSE(closed);
    EXPECT_THAT(console.Messages(), Contains(HasSubstr("no dungeon to enter")));
}

// The focused dungeon unlocks: the tint goes in 0.15 s, then 0.33 s, the resource button shrinks
// over 0.2 s, 0.33 s, the enter button grows over 0.2 s, and only then do the buttons take
// presses.
TEST_F(DungeonSelectionScreenTest, AFocusedUnlockSwapsTheButtonsBeforeTheyWork) {
    // Both are in a first lock of 100 s: Sand has 1 s left, Ice 0.5 s. The shorter wait puts Ice
    // first and in focus, and moving the clock by 1 s ends its lock.
    Open(Settings(), [this] {
        Lock("Arena_Sand", 1, 99);
        Lock("Arena_Ice", 1, 99.5);
    });
    ASSERT_TRUE(screen);
    ASSERT_EQ(Focused().Model()->ArenaName, "Arena_Ice");
    EXPECT_TRUE(screen->IsEnterForResourceShown());
    services->now = services->now.AddSeconds(1);
    StepFrames(2, 0.05f);
    // Both count as shown because the enter button is active at scale 0; IsEnterShown doesn't look
    // at the scale.
    EXPECT_TRUE(screen->IsEnterShown());
    EXPECT_TRUE(screen->IsEnterForResourceShown());
    EXPECT_FALSE(screen->AreEnterButtonsInteractable());
    // The whole swap takes 0.15 + 0.33 + 0.2 + 0.33 + 0.2 = 1.21 s. With the 2 frames before, 24
    // frames make 1.2 s, just short of it; 4 more make 1.4 s. A change to one of these times means
    // counting the frames again.
    StepFrames(22, 0.05f);
    EXPECT_FALSE(screen->AreEnterButtonsInteractable());
    StepFrames(4, 0.05f);
    EXPECT_TRUE(screen->AreEnterButtonsInteractable());
}

TEST_F(DungeonSelectionScreenTest, APageMakesSlotsAsNeededAndScalesTallIconsDown) {
    Open();
    ASSERT_TRUE(screen);
    DungeonPreview& page = Focused();
    const auto tall = Engine::Sprite::Create("Tall", {0, 0, 300, 300});
    const auto small = Engine::Sprite::Create("Small", {0, 0, 100, 100});
    DungeonPreviewModel model;
    model.ArenaName = "Arena_Sand";
    model.PossibleEnemies.assign(6, tall);
    model.PossibleEnemies[1] = small;
    model.EnemyQuestTargetState.assign(6, false);
    model.EnemyQuestTargetState[2] = true;
    page.Clear();
    page.SetData(model);
    ASSERT_EQ(page.EnemyPreviews().size(), 6U);
    // Takes the first Image among the slot's children as its icon, so the order of images inside a
    // slot matters here.
    const auto sizeOf = [&page](int slot) {
        const auto icon = page.EnemyPreviews()[static_cast<std::size_t>(slot)]
                              ->SceneObject()
                              ->GetComponentsInChildren<Engine::UI::Image>()
                              .front();
        return icon->SceneObject()->GetComponent<Engine::UI::RectTransform>()->SizeDelta();
    };
    // The 300 high icon is halved to 150, while the 100 high one keeps its height.
    EXPECT_EQ(sizeOf(0).y, 150);
    EXPECT_EQ(sizeOf(1).y, 100);
    EXPECT_TRUE(page.EnemyPreviews()[2]->IsQuestTarget());

    model.PossibleEnemies.resize(3);
    model.EnemyQuestTargetState.resize(3);
    page.Clear();
    page.SetData(model);
    int shown = 0;
    for (const auto& slot : page.EnemyPreviews()) {
        shown += slot->SceneObject()->ActiveSelf() ? 1 : 0;
    }
    // Fewer enemies hide slots instead of removing them: all six remain and three are active.
    EXPECT_EQ(page.EnemyPreviews().size(), 6U);
    EXPECT_EQ(shown, 3);
}

TEST_F(DungeonSelectionScreenTest, LeavingAnArenaStartsItsLockOnlyWhileTheSelectionIsOn) {
    for (const bool selection : {false, true}) {
        StartScreens(Settings(selection));
        // Starts from an empty container, so a time equal to now can only have come from the exit.
        Hub().GetArenaTimeContainer("Arena_Ice") = TimeContainer();
        LocationTime().OnLocationExit("Arena_Ice");
        LocationTime().OnLocationExit("Hub");
        EXPECT_EQ(Hub().GetArenaTimeContainer("Arena_Ice").LastIterationTime() == services->now,
                  selection);
        // Hub isn't an arena level in these settings, so leaving it starts no lock, whether the
        // selection is on or off.
        EXPECT_EQ(Hub().GetArenaTimeContainer("Hub"), TimeContainer());
    }
}

}  // namespace
}  // namespace Game

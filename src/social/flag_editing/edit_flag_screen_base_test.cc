/*
 * Exercises the shared flag editor logic through a minimal screen that takes an int. The fixture
 * installs a small settings set, and Open builds a scene with the wanted tabs and areas, shows the
 * screen and steps one frame before handing it back. Tests then select tabs or play the opening
 * animation, and read the outcome from the areas, the tab marks and the window's parts. The list
 * of choices is static and is checked from the settings alone, without a screen.
 */
#include "social/flag_editing/edit_flag_screen_base.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/save_test_support.h"
#include "settings/save_queries_test_support.h"
#include "social/flag_editing/flag_configuration_button_base.h"
#include "social/flag_editing/havenloft_scroll_rect.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/screens_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

// A flag editor of its own: it counts its page refreshes and opens with the animation.
class TestFlagScreen final : public EditFlagScreenBase<TestFlagScreen, int> {
public:
    using EditFlagScreenBase::_parts;
    using EditFlagScreenBase::AnimateIn;

    // Goes up once per UpdatePage call, which is how a test tells a real change of part from a
    // repeated selection.
    int refreshes = 0;

protected:
    void UpdatePage() override {
        ++refreshes;
        // The base call does the actual switching of areas; without it the count would rise while
        // the areas stayed as they were.
        EditFlagScreenBase::UpdatePage();
    }

    void OnLoaded(const int& value) override {
        EditFlagScreenBase::OnLoaded(value);
        AnimateIn();
    }
};

RUNTIME_TYPE_NAME(TestFlagScreen, "Game.TestFlagScreen")

namespace {

using Part = HavenloftFlagPartType;
using Loomwork::UI::UIScreenLayout;

// A choice button that only reports taps.
class TappedChoice final : public FlagConfigurationButtonBase {
public:
    // Until this runs, a tap reports the default data.
    void Initialize(const HavenloftButtonData& data) override { _data = data; }

    void Tap() { NotifyFlagPartWasSelected(_data); }
};

// The editor's scene: a tab per part of `tabs`, an area per part of `areas` (all active), and
// the window's shade and group.
class EditFlagScreenBaseTest : public Loomwork::UI::Testing::ScreensTest {
protected:
    EditFlagScreenBaseTest() {
        Engine::UI::RegisterComponentTypes();
        // Each list mixes entries that the choices keep and drop: Gray and Emblem_4 are premium,
        // and Emblem_5 has a condition. That leaves Red and Blue, and Emblem_3 and Emblem_1, in
        // the order listed here. Pattern3 is premium too, but patterns are not filtered.
        Testing::InstallSettings(R"({"_havenloftSettings": {
            "_havenloftColors": [{"_type": "Red"}, {"_type": "Gray", "_isPremium": true},
                                 {"_type": "Blue"}],
            "_havenloftEmblems": [{"_type": "Emblem_3"}, {"_type": "Emblem_4", "_isPremium": true},
                                  {"_type": "Emblem_5", "_visibilityConditions": [null]},
                                  {"_type": "Emblem_1"}],
            "_havenloftPatterns": [{"_type": "Pattern2"}, {"_type": "Pattern3"}],
            "_havenloftBorders": [{"_type": "Outline2"}],
            "_premiumHavenloftPatterns": ["Pattern3"]}})");
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
    }

    // Gives back whatever FindScreen finds after one frame, so callers assert the result before
    // using it.
    Engine::Ref<TestFlagScreen> Open(std::vector<Part> tabs, std::vector<Part> areas) {
        Loomwork::UI::Testing::AddQuietScreenScene<TestFlagScreen>(
            "TestFlagScreen", [tabs, areas](TestFlagScreen& screen, Engine::SceneObject& root) {
                EditFlagScreenParts& parts = screen._parts;
                parts.tabButtonsRoot = Element("Tabs", &root);
                for (Part type : tabs) {
                    auto tab = Element("Tab", parts.tabButtonsRoot.Get());
                    // The components are added and set while the tab is off, so it becomes active
                    // with its type, button and image already in place.
                    tab->SetActive(false);
                    tab->AddComponent<HavenloftFlagPartButton>()->SetParts(
                        type, tab->AddComponent<Engine::UI::Button>(),
                        tab->AddComponent<Engine::UI::Image>());
                    tab->SetActive(true);
                }
                // An inactive tab at the start is none of the screen's.
                auto hidden = Element("Hidden", parts.tabButtonsRoot.Get());
                // This tab is switched off while the scene is being built, before the screen first
                // collects its tabs. With four tabs asked for, TabButtons therefore holds four and
                // not five.
                hidden->AddComponent<HavenloftFlagPartButton>()->SetParts(Part::Border, {});
                hidden->SetActive(false);
                parts.scrollsRoot = Element("Scrolls", &root);
                for (Part type : areas) {
                    Add<HavenloftScrollRect>("Area", parts.scrollsRoot.Get())->SetParts(type);
                }
                parts.shade = Add<Engine::UI::Image>("Shade", &root);
                // Three different channel values and full alpha let a test see that the animation
                // clears the alpha and leaves the colour alone.
                parts.shade->SetColor({0.2f, 0.3f, 0.4f, 1});
                parts.canvasGroup = Add<Engine::UI::CanvasGroup>("Window", &root);
            });
        TestFlagScreen::Show(1);
        StepFrames(1);
        return UIScreenLayout::FindScreen<TestFlagScreen>();
    }

    // One entry per area in scene order. Hidden areas are still listed, because the screen keeps
    // the list from its first search instead of looking for active areas again.
    static std::vector<bool> Shown(TestFlagScreen& screen) {
        std::vector<bool> shown;
        for (const auto& area : screen.Scrolls()) {
            shown.push_back(area->SceneObject()->ActiveSelf());
        }
        return shown;
    }

    // Reads the mark set by ActiveState, not whether the tab's scene object is switched on.
    static std::vector<bool> Active(TestFlagScreen& screen) {
        std::vector<bool> active;
        for (const auto& tab : screen.TabButtons()) {
            active.push_back(tab->IsActive());
        }
        return active;
    }

    // No conditional emblem is unlocked.
    Testing::FakeIslandProgress progress;
};

TEST_F(EditFlagScreenBaseTest, ATabShowsTheAreasOfItsPart) {
    const auto screen = Open({Part::Color, Part::Emblem, Part::EmblemColor, Part::PatternColor},
                             {Part::Color, Part::Emblem, Part::EmblemColor, Part::Border});
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->TabButtons().size(), 4u);
    // Opening selects no part, so the first case below must name one: setting the value already
    // held returns before the areas are touched.
    EXPECT_EQ(screen->FlagPartType(), Part::None);

    struct Case {
        Part tab;
        std::vector<bool> shown;
    };

    // The cases share one screen and run in this order. Each part differs from the one before it,
    // None included at the end after Border, so every step causes a refresh. Border has an area
    // but no tab here, which works because SetFlagPartType does not look at the tabs.
    for (const Case& test : std::vector<Case>{
             // Every colour tab shows the one colour area.
             {Part::EmblemColor, {true, false, false, false}},
             {Part::PatternColor, {true, false, false, false}},
             {Part::Color, {true, false, false, false}},
             // An area holding the emblem bit shows with the emblem tab.
             {Part::Emblem, {false, true, true, false}},
             {Part::Border, {false, false, false, true}},
             // Every area passes the subset test of no part.
             {Part::None, {true, true, true, true}},
         }) {
        SCOPED_TRACE(static_cast<int>(test.tab));
        screen->SetFlagPartType(test.tab);
        EXPECT_EQ(Shown(*screen), test.shown);
    }
}

TEST_F(EditFlagScreenBaseTest, ReselectingATabSetsTheTabsAgainWithoutARefresh) {
    const auto screen = Open({Part::Color, Part::Emblem, Part::Color}, {Part::Color});
    ASSERT_TRUE(screen);
    screen->TabButton(Part::Color);
    // The count is one after the first selection, so opening the screen caused no refresh of its
    // own.
    EXPECT_EQ(screen->refreshes, 1);
    // Marks go by part and not by the tab pressed, so both colour tabs are active.
    EXPECT_EQ(Active(*screen), std::vector<bool>({true, false, true}));

    // A press marks its own tab active and reports its part.
    std::vector<Part> pressed;
    const auto& emblemTab = screen->TabButtons()[1];
    auto heard = emblemTab->TabWasPressed.Subscribe([&](Part part) { pressed.push_back(part); });
    emblemTab->Button()->OnClick.Raise();
    EXPECT_EQ(pressed, std::vector<Part>({Part::Emblem}));
    // Nothing here passes the press on to TabButton, so the colour tabs keep their marks. Clearing
    // the others is the work of TabButton, not of the pressed tab.
    EXPECT_EQ(Active(*screen), std::vector<bool>({true, true, true}));

    screen->TabButton(Part::Color);
    // The part was Color all along, so SetFlagPartType returns early and the count stays at one.
    // The loop over the tabs still runs, which is what removes the emblem tab's mark.
    EXPECT_EQ(screen->refreshes, 1);
    EXPECT_EQ(Active(*screen), std::vector<bool>({true, false, true}));
}

TEST_F(EditFlagScreenBaseTest, ChoicesLeavePremiumAndHiddenPartsOut) {
    using Data = HavenloftButtonData;
    const auto choices = [](Part part) {
        return TestFlagScreen::GetButtonsData(part, HavenloftSettingsDataType::Island);
    };
    EXPECT_EQ(
        choices(Part::Color),
        std::vector<Data>({{.FlagPartType = Part::Color, .ColorType = HavenloftColorType::Red},
                           {.FlagPartType = Part::Color, .ColorType = HavenloftColorType::Blue}}));
    // Index 1 is Blue because Gray was skipped. The entry carries the part that was asked for,
    // PatternColor, and not plain Color.
    EXPECT_EQ(choices(Part::PatternColor)[1],
              (Data{.FlagPartType = Part::PatternColor, .ColorType = HavenloftColorType::Blue}));
    EXPECT_EQ(choices(Part::Emblem),
              std::vector<Data>(
                  {{.FlagPartType = Part::Emblem, .EmblemType = HavenloftEmblemType::Emblem_3},
                   {.FlagPartType = Part::Emblem, .EmblemType = HavenloftEmblemType::Emblem_1}}));
    // Patterns and borders are all offered, premium or not.
    EXPECT_EQ(choices(Part::Pattern).size(), 2u);
    // Stands in the premium list of the installed settings and is offered all the same.
    EXPECT_EQ(choices(Part::Pattern)[1].PatternType, HavenloftPatternType::Pattern3);
    EXPECT_EQ(choices(Part::Border),
              std::vector<Data>(
                  {{.FlagPartType = Part::Border, .BorderType = HavenloftBorderType::Outline2}}));
    EXPECT_TRUE(choices(Part::None).empty());

    // A tap reaches the listeners; without any it does nothing.
    auto choice = Add<TappedChoice>("Choice");
    // Runs before both Initialize and Subscribe, so it covers a tap with default data and no
    // listener.
    choice->Tap();
    choice->Initialize(choices(Part::Emblem)[1]);
    std::vector<Data> picks;
    auto heard =
        choice->FlagPartWasSelected.Subscribe([&](const Data& data) { picks.push_back(data); });
    choice->Tap();
    EXPECT_EQ(picks, std::vector<Data>{choices(Part::Emblem)[1]});
}

TEST_F(EditFlagScreenBaseTest, TheWindowOpensOnUnscaledTimeAndTakesInputAtTheEnd) {
    const auto screen = Open({Part::Color}, {Part::Color});
    ASSERT_TRUE(screen);
    const auto& parts = screen->_parts;
    parts.canvasGroup->SetInteractable(false);
    screen->AnimateIn();
    // These values are read before any frame has passed, so they come from the preparation that
    // AnimateIn runs first, not from a tween's first step.
    EXPECT_FLOAT_EQ(parts.shade->Color().a, 0);
    EXPECT_FLOAT_EQ(parts.shade->Color().r, 0.2f);
    EXPECT_FLOAT_EQ(parts.canvasGroup->Alpha(), 0);
    EXPECT_FLOAT_EQ(parts.canvasGroup->Transform().LocalScale().x, 0);

    // The game's time stands still: the window opens all the same.
    Engine::Time::SetTimeScale(0);
    // One step of 0.15 is too short to finish the opening and three are enough, so input must be
    // off now and on after the next two.
    StepFrames(1, 0.15f);
    EXPECT_FALSE(parts.canvasGroup->Interactable());
    StepFrames(2, 0.15f);
    EXPECT_FLOAT_EQ(parts.shade->Color().a, 0.6f);
    EXPECT_FLOAT_EQ(parts.canvasGroup->Alpha(), 1);
    EXPECT_FLOAT_EQ(parts.canvasGroup->Transform().LocalScale().y, 1);
    EXPECT_TRUE(parts.canvasGroup->Interactable());
    // The time scale is static and outlives this screen, so it is put back for later tests. The
    // checks above are EXPECTs, which let the test run on to this line even when they fail.
    Engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace Game

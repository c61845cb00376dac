#include "island_screens/library_screen.h"

#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "island_screens/island_screens_component_types.h"
#include "island_screens/island_screens_test_support.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/rect_transform.h"
#include "save/current_save.h"
#include "save/trade_port_area.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

// The shipped scene of the library: a 1400-unit viewport and items 260 units high.
class LibraryScreenTest : public Testing::BuildingScreensTest {
protected:
    LibraryScreenTest() {
        StartScreens("{}");
        RegisterIslandScreensComponentTypes();
        Testing::AddShippedScreenScene<LibraryScreen>("LibraryScreen");
    }

    Engine::Ref<LibraryScreen> Open() {
        LibraryScreen::Show([this](const auto&) { ++closed; });
        StepFrames(10, 0.05f);
        return UIScreenLayout::FindScreen<LibraryScreen>();
    }

    static Engine::Ref<LibraryScreenTutorialPopup> Tutorial() {
        const auto popups = Engine::FindObjectsByType<LibraryScreenTutorialPopup>();
        return popups.empty() ? Engine::Ref<LibraryScreenTutorialPopup>{} : popups.front();
    }

    static void Press(const char* name) {
        for (const auto& button : Engine::FindObjectsByType<Engine::UI::Button>()) {
            if (button->SceneObject()->Name() == name) {
                button->OnClick.Raise();
            }
        }
    }

    int closed = 0;
};

// Nothing fills the list: no item, no active grade, the list where the scene put it, and with
// fewer items than fill the viewport the scroll's lower bound wins even above 0.
TEST_F(LibraryScreenTest, TheEmptyShellKeepsItsListAndAnswersThePositiveLowerBound) {
    const auto screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->ItemsCount(), 0);
    EXPECT_EQ(screen->ActiveGradeLevelIndex(), -1);
    EXPECT_EQ(LibraryScreen::GetActiveGradeLevel(), -1);
    EXPECT_EQ(LibraryScreen::GetProgressBarSize(3).x, 0);
    EXPECT_FLOAT_EQ(screen->GetScrollPosition(0), 1400 - 250);
    for (const auto& rect : Engine::FindObjectsByType<Engine::UI::RectTransform>()) {
        if (rect->SceneObject()->Name() == "Grades") {
            EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 0) << "the empty list moved";
        }
    }
    Press("LibraryBack");
    StepFrames(10, 0.05f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(UIScreenLayout::FindScreen<LibraryScreen>());
}

// The first opening shows the card; its button writes the save's flag, and the next opening
// shows none.
TEST_F(LibraryScreenTest, TheTutorialShowsOnTheFirstOpeningOnly) {
    auto screen = Open();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(Tutorial());
    EXPECT_TRUE(Tutorial()->IsShown());
    Press("TutorialOk");
    StepFrames(10, 0.05f);
    EXPECT_FALSE(Tutorial()->IsShown());
    EXPECT_TRUE(CurrentSaveArea<TradePortArea>()->LibraryTutorialWasShown());
    screen->Close();
    StepFrames(10, 0.05f);

    screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(Tutorial()->IsShown());
}

}  // namespace
}  // namespace Game

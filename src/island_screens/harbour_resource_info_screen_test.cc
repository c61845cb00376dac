#include "island_screens/harbour_resource_info_screen.h"

#include <optional>

#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "island_screens/island_screens_component_types.h"
#include "island_screens/island_screens_test_support.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

// The shipped scene of the popup; what it closes with lands in `focusOn` (FocusOn false for a
// close without a result, as the guidance reads it).
class HarbourResourceInfoScreenTest : public Testing::BuildingScreensTest {
protected:
    HarbourResourceInfoScreenTest() {
        StartScreens("{}");
        RegisterIslandScreensComponentTypes();
        Testing::AddShippedScreenScene<HarbourResourceInfoScreen>("HarbourResourceInfoScreen");
    }

    // Opens the popup and steps `seconds` in frames of 0.05 s.
    Engine::Ref<HarbourResourceInfoScreen> Open(float seconds) {
        focusOn.reset();
        ++opened;
        HarbourResourceInfoScreen::Show([this](const HarbourResourceInfoScreen::Result& result) {
            focusOn = result && result->FocusOn;
            ++closed;
        });
        StepFrames(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f);
        return UIScreenLayout::FindScreen<HarbourResourceInfoScreen>();
    }

    static Engine::Ref<Engine::UI::Button> Button(const char* name) {
        for (const auto& button : Engine::FindObjectsByType<Engine::UI::Button>()) {
            if (button->SceneObject()->Name() == name) {
                return button;
            }
        }
        return {};
    }

    std::optional<bool> focusOn;
    int opened = 0;
    int closed = 0;
};

// The search button answers FocusOn, the close button and a tap outside no result; each once,
// the first close winning.
TEST_F(HarbourResourceInfoScreenTest, SearchFocusesAndTheOtherWaysOutDoNot) {
    struct Case {
        const char* button;
        bool focusOn;
    };

    for (const Case c :
         {Case{"SearchButton", true}, Case{"CloseButton", false}, Case{"TouchBlocker", false}}) {
        SCOPED_TRACE(c.button);
        const Engine::Ref<HarbourResourceInfoScreen> screen = Open(0.3f);
        ASSERT_TRUE(screen);
        const Engine::Ref<Engine::UI::Button> button = Button(c.button);
        ASSERT_TRUE(button);
        button->OnClick.Raise();
        screen->Search();
        screen->Close();
        StepFrames(10, 0.05f);
        EXPECT_EQ(focusOn, c.focusOn);
        EXPECT_EQ(closed, opened);
        EXPECT_FALSE(UIScreenLayout::FindScreen<HarbourResourceInfoScreen>());
    }
}

// While the panel pops in, for its first 0.2 s, taps change nothing.
TEST_F(HarbourResourceInfoScreenTest, TapsInTheFirstFifthOfASecondAreIgnored) {
    const Engine::Ref<HarbourResourceInfoScreen> screen = Open(0.1f);
    ASSERT_TRUE(screen);
    screen->Search();
    screen->Close();
    StepFrames(2, 0.05f);
    EXPECT_FALSE(focusOn.has_value());
    EXPECT_TRUE(UIScreenLayout::FindScreen<HarbourResourceInfoScreen>());
    StepFrames(2, 0.05f);
    screen->Search();
    StepFrames(10, 0.05f);
    EXPECT_EQ(focusOn, true);
}

}  // namespace
}  // namespace Game

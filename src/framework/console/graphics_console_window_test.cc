/*
 * Checks the graphics window against a simulated screen: first the texts and initial selections
 * for several mode lists, then the effect of picks on the engine's settings. The screen's modes
 * must be set before a window is built, because the constructor reads them. Picks go through the
 * dropdown's own control, so the change handlers are tested as well.
 */
#include "framework/console/graphics_console_window.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/screen.h"
#include "platform/runtime/console.h"

namespace Loomwork {
namespace {

namespace Console = Halden::DevConsole;

class GraphicsConsoleWindowTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    // Collects the item texts in display order, so a comparison covers order and count as well as
    // wording.
    static std::vector<std::string> Texts(const Console::IntDropdown& dropdown) {
        std::vector<std::string> texts;
        for (int i = 0; i < dropdown.Items()->Count(); ++i) {
            texts.push_back(dropdown.Items()->At(i)->Text());
        }
        return texts;
    }

    // The option list must be expanded before an option can be picked. The index is the position
    // in the list, not the item's value.
    static void Pick(Console::IntDropdown& dropdown, int index) {
        dropdown.Control()->Show();
        ASSERT_TRUE(dropdown.Control()->IsExpanded());
        dropdown.Control()->PickOption(index);
    }
};

TEST_F(GraphicsConsoleWindowTest, ResolutionsReadHeightFirstAndRatesCountToWholeHertz) {
    struct Case {
        const char* name;
        std::vector<Engine::Resolution> supported;
        std::vector<std::string> resolutions;
        std::vector<std::string> rates;
        std::string selectedResolution;
        std::string selectedRate;
    };

    // A current mode of 1080 x 1920 at 60 Hz decides the selections. The 2400 x 1080 mode differs
    // in size, so no resolution is selected, yet its 60 Hz still selects the rate. 121/2 is 60.5,
    // which rounds to the even 60 and merges with 59.94.
    const Case cases[] = {
        {"two at 60 Hz and one at 90 Hz",
         {{1920, 1080, {60, 1}}, {1080, 1920, {60, 1}}, {1080, 1920, {90, 1}}},
         {"1080x1920 60Hz", "1920x1080 60Hz", "1920x1080 90Hz"},
         {"Unlimited", "60Hz", "90Hz"},
         "1920x1080 60Hz",
         "60Hz"},
        {"a wide phone's mode",
         {{2400, 1080, {60, 1}}},
         {"1080x2400 60Hz"},
         {"Unlimited", "60Hz"},
         "<none>",
         "60Hz"},
        {"59.94 and 60.5 Hz count as 60",
         {{1080, 1920, {60000, 1001}}, {1080, 1920, {121, 2}}},
         {"1920x1080 60Hz", "1920x1080 60Hz"},
         {"Unlimited", "60Hz"},
         "1920x1080 60Hz",
         "60Hz"},
        {"no rate of the display's",
         {{1080, 1920, {30, 1}}},
         {"1920x1080 30Hz"},
         {"Unlimited", "30Hz"},
         "<none>",
         "Unlimited"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from a fresh engine state, so that no modes or settings carry over from
        // the case before.
        Restart();
        Engine::Screen::SetResolutions(c.supported);  // the display: 1080 x 1920 at 60 Hz
        const GraphicsConsoleWindow window;
        EXPECT_EQ(Texts(*window.Resolutions()), c.resolutions);
        EXPECT_EQ(Texts(*window.TargetFrameRate()), c.rates);
        EXPECT_EQ(window.Resolutions()->CaptionText(), c.selectedResolution);
        EXPECT_EQ(window.TargetFrameRate()->CaptionText(), c.selectedRate);
    }
}

TEST_F(GraphicsConsoleWindowTest, APickAppliesAtOnceAndAnUnknownValueSelectsNothing) {
    Engine::Screen::SetResolutions({{1080, 1920, {60, 1}}, {1440, 2560, {90, 1}}});
    Engine::Screen::SetResolution(1080, 1920, Engine::FullScreenMode::Windowed, {60, 1});
    // No anti-aliasing item has the value 1, so the caption must read as no selection.
    Engine::QualitySettings::SetAntiAliasing(1);
    GraphicsConsoleWindow window;
    EXPECT_EQ(window.AntiAliasing()->CaptionText(), "<none>");

    // Capturing starts after the window is built, so the single entry expected below comes from
    // the pick.
    Runtime::ConsoleCapture capture;
    Pick(*window.Resolutions(), 1);
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].message, "Switch to resolution 2560x1440 90Hz");
    const Engine::Resolution now = Engine::Screen::CurrentResolution();
    EXPECT_EQ(now.width, 1440);
    EXPECT_EQ(now.height, 2560);
    EXPECT_EQ(now.refreshRateRatio.numerator, 90u);
    // The mode was set to Windowed above and must survive the switch of resolution.
    EXPECT_EQ(Engine::Screen::GetFullScreenMode(), Engine::FullScreenMode::Windowed);

    // The items are "Unlimited", "60Hz" and "90Hz", so position 2 carries the value 90.
    Pick(*window.TargetFrameRate(), 2);  // "90Hz"
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 90);
    Pick(*window.TargetFrameRate(), 0);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), -1);
    // Position 2 is "SMAA 4x", whose value is 4.
    Pick(*window.AntiAliasing(), 2);
    EXPECT_EQ(Engine::QualitySettings::AntiAliasing(), 4);
}

}  // namespace
}  // namespace Loomwork

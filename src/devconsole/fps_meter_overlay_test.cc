/*
 * Drives the meter through a built test console with fixed frame steps and synthetic pointer
 * events, and checks it by its texts, position and background alpha. Each test gets its meter from
 * Build, which also sets the default place before the console is built, so that Init can pick it
 * up. The tests cover the measuring intervals and the mean, the stored state across a restart, and
 * the timing of the background fade.
 */
#include "devconsole/fps_meter_overlay.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devconsole/console_state_data.h"
#include "devconsole/console_test_support.h"
#include "devconsole/toolbar_toggle_button.h"
#include "devconsole/ui_movable_object.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/screen.h"
#include "platform/engine/ui/pointer_events.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"

namespace Halden::DevConsole {
namespace {

// Thirty of these frames fill one measurement interval of 0.5 s.
constexpr float kFrame60 = 1.0f / 60;

class FpsMeterOverlayTest : public Testing::ConsoleTest {
protected:
    // A console whose meter has the game's default place.
    std::shared_ptr<FpsMeterOverlay> Build() {
        std::shared_ptr<FpsMeterOverlay> meter;
        // The callback fills the local by reference, which works because the console is both
        // constructed and built before Build returns.
        _console = std::make_shared<Testing::BuiltConsole>([&meter](IDevConsoleDesigner& console) {
            meter = FpsMeterOverlayExtensions::AddFpsMeterOverlay(console);
            meter->SetDefaultPosition({150, 220}, {0, 0});
        });
        _console->Build({std::make_shared<Testing::NoTrigger>()});
        return meter;
    }

    std::shared_ptr<Testing::BuiltConsole> _console;
};

TEST_F(FpsMeterOverlayTest, TheReadingComesEachHalfSecondAndTheMeanAfterTwo) {
    auto meter = Build();
    std::vector<std::string> readings;
    std::vector<std::string> means;
    // Four seconds: eight whole intervals, the mean seeded after the fourth.
    for (int frame = 0; frame < 60 * 4; ++frame) {
        StepFrame(kFrame60);
        // Only changes are recorded, so equal readings from successive intervals collapse into one
        // entry.
        if (readings.empty() || readings.back() != meter->PeakFpsText()) {
            readings.push_back(meter->PeakFpsText());
        }
        if (means.empty() || means.back() != meter->MeanFpsText()) {
            means.push_back(meter->MeanFpsText());
        }
    }
    // The "0.0" is the text set when the meter is shown, before the first interval closes.
    EXPECT_EQ(readings, (std::vector<std::string>{"0.0", "60.0"}));
    // No value between "-" and "60.0" may appear: the mean that climbs from 0 before the seed must
    // stay hidden.
    EXPECT_EQ(means, (std::vector<std::string>{"-", "60.0"}));
    // The drop to 30: a quarter of the gap per interval.
    means.clear();
    // 45 frames of 1/30 s are three intervals of 15 frames. The mean goes 60, 52.5, 46.875,
    // 42.656; the first entry is the old mean, still shown until the first slow interval closes.
    for (int frame = 0; frame < 15 * 3; ++frame) {
        StepFrame(2 * kFrame60);
        if (means.empty() || means.back() != meter->MeanFpsText()) {
            means.push_back(meter->MeanFpsText());
        }
    }
    EXPECT_EQ(meter->PeakFpsText(), "30.0");
    EXPECT_EQ(means, (std::vector<std::string>{"60.0", "52.5", "46.9", "42.7"}));
}

TEST_F(FpsMeterOverlayTest, ItsSwitchAndItsDraggedPlaceAreKeptAcrossRuns) {
    auto meter = Build();
    const Engine::Vector2 half{Engine::Screen::Width() / 2.0f, Engine::Screen::Height() / 2.0f};
    // The default is given from the corner anchor {0, 0}, while Position() counts from the centre,
    // hence the subtraction of half the screen.
    EXPECT_EQ(meter->Position(), (Engine::Vector2{150 - half.x, 220 - half.y}));
    ASSERT_NE(meter->ToolbarToggle(), nullptr);
    EXPECT_EQ(meter->ToolbarToggle()->TopText(), "FPS");
    _console->Open();
    meter->ToolbarToggle()->Press();
    EXPECT_FALSE(meter->Visible());
    // The fallback is true, so a false result can only come from the value the press stored.
    EXPECT_FALSE(ConsoleStateData::GetBool(FpsMeterOverlay::OverlayVisibleKey, true));
    meter->ToolbarToggle()->Press();

    // A drag half off the overlay's left edge is held inside it at every step.
    Engine::SceneObject& node = *meter->RectTransform()->SceneObject();
    const Engine::Vector2 start{150, 220};
    Engine::UI::PointerEvents::SendBeginDrag(node, {{}, start, {}});
    // The pointer at x = 0 would put the meter's centre on the edge; held inside, its centre stays
    // half a width away from it.
    Engine::UI::PointerEvents::SendDrag(node, {{}, {0, 220}, {}});
    const float width = meter->RectTransform()->Rect().width;
    EXPECT_FLOAT_EQ(meter->Position().x, width / 2 - half.x);
    // The meter follows the pointer exactly again, so the earlier holding leaves no lasting
    // offset.
    Engine::UI::PointerEvents::SendDrag(node, {{}, {400, 300}, {}});
    Engine::UI::PointerEvents::SendEndDrag(node, {{}, {400, 300}, {}});
    EXPECT_EQ(ConsoleStateData::GetVector2(FpsMeterOverlay::PositionKey),
              (Engine::Vector2{400 - half.x, 300 - half.y}));

    // Overwrites the true stored by the second press, so the next run has to start hidden.
    ConsoleStateData::SetBool(FpsMeterOverlay::OverlayVisibleKey, false);
    Engine::PlayerPrefs::Save();
    Restart();
    meter = Build();
    EXPECT_FALSE(meter->Visible());
    EXPECT_FALSE(meter->RectTransform()->SceneObject()->ActiveSelf());
    // Build set the default place again, yet the dragged one wins.
    EXPECT_EQ(meter->Position(), (Engine::Vector2{400 - half.x, 300 - half.y}));
}

TEST_F(FpsMeterOverlayTest, ATouchLightsTheBackgroundUntilTwoSecondsAfterRelease) {
    auto meter = Build();
    StepFrame(kFrame60);
    const float normal = meter->BackgroundAlpha();
    Engine::SceneObject& node = *meter->RectTransform()->SceneObject();
    Engine::UI::PointerEvents::SendPointerDown(node, {});
    // Two seconds of holding must not start the fade.
    StepFrames(120, kFrame60);
    EXPECT_FLOAT_EQ(meter->BackgroundAlpha(), FpsMeterOverlay::HighlightAlpha);
    Engine::UI::PointerEvents::SendPointerUp(node, {});
    StepFrames(90, kFrame60);  // 1.5 s of the 3
    EXPECT_FLOAT_EQ(meter->BackgroundAlpha(), FpsMeterOverlay::HighlightAlpha);
    // 2.5 s of the 3 are now used, so 0.5 s is left and the alpha is halfway. One frame shifts it
    // by about 0.005, well inside the tolerance.
    StepFrames(60, kFrame60);  // half of the fade
    EXPECT_NEAR(meter->BackgroundAlpha(), (normal + FpsMeterOverlay::HighlightAlpha) / 2, 0.02f);
    // 3.5 s after release the fade is over and the alpha rests at its normal level.
    StepFrames(60, kFrame60);
    EXPECT_NEAR(meter->BackgroundAlpha(), normal, 1e-5f);
}

}  // namespace
}  // namespace Halden::DevConsole

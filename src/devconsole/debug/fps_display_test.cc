/*
 * Checks the frame-rate label and the disabling detector on one object built from a JSON scene.
 * Frames are stepped with chosen lengths, so the expected rate can be worked out exactly.
 */
#include "devconsole/debug/fps_display.h"

#include <gtest/gtest.h>

#include "devconsole/debug/devconsole_debug_component_types.h"
#include "devconsole/debug/disabling_detector.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"

namespace Game {
namespace {

class FPSDisplayTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    FPSDisplayTest() {
        // Both registrations must come before the scene is instantiated, as its text names types
        // from each.
        Engine::UI::RegisterComponentTypes();
        RegisterDevConsoleDebugComponentTypes();
        _root = Engine::SceneFile::Parse("Diagnostics.json", R"({"objects": [
                    {"id": 1, "name": "Meter", "components": [
                        {"id": 2, "type": "Engine.UI.UIText"},
                        {"id": 3, "type": "Game.FPSDisplay", "fields": {"_text": 2}},
                        {"id": 4, "type": "Game.DisablingDetector"}]}]})")
                    ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr)
                    .front();
    }

    Engine::Ref<Engine::SceneObject> _root;
};

TEST_F(FPSDisplayTest, FramesOverThePeriodReadTruncatedAndTheLabelWaitsToBeShown) {
    const auto label = _root->GetComponent<Engine::UI::UIText>();
    const Engine::Ref<FPSDisplay>& display = FPSDisplay::Instance();
    ASSERT_TRUE(display);
    EXPECT_FALSE(display->Enabled());
    for (int i = 0; i < 59; ++i) {
        // Each frame lasts about 0.01729 s. After 57 frames the time is about 0.985 s; the 58th
        // takes it to about 1.003 s, past the period, and 58 ÷ 1.003 ≈ 57.8 is cut to 57. The 59th
        // frame already belongs to the next count.
        StepFrame(1.02f / 59);
    }
    EXPECT_EQ(label->Text(), "57 FPS");  // counted while hidden
    display->SetEnabled(true);
    EXPECT_TRUE(label->Enabled());
}

TEST_F(FPSDisplayTest, TheDetectorLogsItsObjectsNameWhenItStops) {
    Runtime::ConsoleCapture capture;
    // Deactivating the object disables its components, which is what calls the detector's
    // OnDisable.
    _root->SetActive(false);
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].message, "Disabled Meter");
    EXPECT_EQ(capture.Entries()[0].type, Runtime::LogType::Log);
}

}  // namespace
}  // namespace Game

/*
 * Steps the flash screen frame by frame and watches it from outside: the callback given to `Show`
 * tells when it has closed, `FindScreen` whether it is present, and the shade's canvas group how
 * bright it is. One test plays the shipped scene as it is; the other adds copies of that scene
 * under new names with durations of their own.
 */
#include "cosmetics/home/full_screen_blaid_effect_screen.h"

#include <algorithm>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "cosmetics/home/home_component_types.h"
#include "island_screens/island_screens_test_support.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/ui/canvas_group.h"
#include "testing/source_tree.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace full_screen_blaid_effect_screen_test {

using Loomwork::UI::UIScreenLayout;

class FullScreenBlaidEffectScreenTest : public Testing::BuildingScreensTest {
protected:
    FullScreenBlaidEffectScreenTest() {
        StartScreens("{}");
        RegisterHomeComponentTypes();
        Testing::AddShippedScreenScene<FullScreenBlaidEffectScreen>("FullScreenBlaidEffectScreen");
    }

    // The shipped scene under `name`, its flash set to `seconds`.
    static void AddSceneLasting(const std::string& name, float seconds) {
        // The callback fills the scene: it builds the screen from the shipped file, then
        // overwrites the duration read from there.
        Engine::SceneManager::AddSceneToApplication(name, [seconds](Engine::Scene scene) {
            Testing::InstantiateQuietScreen<FullScreenBlaidEffectScreen>(
                *Engine::SceneFile::Read(
                    (SourceTree::Assets() / "scenes" / "FullScreenBlaidEffectScreen.json")
                        .string()),
                scene);
            // Inactive screens are included, so the duration is set whether or not the new screen
            // is active yet.
            for (const auto& screen : Engine::FindObjectsByType<FullScreenBlaidEffectScreen>(
                     Engine::FindObjectsInactive::Include)) {
                screen->SetDuration(seconds);
            }
        });
    }

    // Reads the first shade found. Without one the result is -1, which cannot raise a maximum that
    // starts at 0.
    static float ShadeAlpha() {
        for (const auto& shade : Engine::FindObjectsByType<UIBaid>()) {
            return shade->SceneObject()->GetComponent<Engine::UI::CanvasGroup>()->Alpha();
        }
        return -1;
    }
};

// The shade rises to full and falls back over the shipped 0.8 s of game time, then the screen
// closes.
TEST_F(FullScreenBlaidEffectScreenTest, TheShadeFlashesForItsDurationThenTheScreenCloses) {
    bool closed = false;
    FullScreenBlaidEffectScreen::Show([&closed](const auto&) { closed = true; });
    float brightest = 0;
    int shownFrames = 0;
    // At most 30 frames, 3 s in all, so a screen that never closes fails the test instead of
    // hanging it.
    for (int frame = 0; frame < 30 && !closed; ++frame) {
        StepFrame(0.1f);
        if (UIScreenLayout::FindScreen<FullScreenBlaidEffectScreen>()) {
            ++shownFrames;
            brightest = std::max(brightest, ShadeAlpha());
        }
    }
    EXPECT_TRUE(closed);
    EXPECT_FLOAT_EQ(brightest, 1);
    // 0.8 s in steps of 0.1 s is 8 frames; the upper bound leaves two more for loading and
    // closing.
    EXPECT_GE(shownFrames, 8);
    EXPECT_LE(shownFrames, 10);
}

TEST_F(FullScreenBlaidEffectScreenTest, NoDurationClosesAsSoonAsTheScreenHasLoaded) {
    for (const float seconds : {0.0f, -2.0f}) {
        SCOPED_TRACE(seconds);
        // Gives "Flash0" and "Flash-2", so each duration has a scene name of its own.
        const std::string name = "Flash" + std::to_string(static_cast<int>(seconds));
        AddSceneLasting(name, seconds);
        bool closed = false;
        bool seen = false;
        FullScreenBlaidEffectScreen::Show(name, [&closed](const auto&) { closed = true; });
        for (int frame = 0; frame < 10 && !closed; ++frame) {
            StepFrame(0.1f);
            const auto screen = UIScreenLayout::FindScreen<FullScreenBlaidEffectScreen>();
            // The screen may be found while it loads or closes; only the Active state counts as
            // seen.
            seen = seen || (screen && screen->State() == Loomwork::UI::ScreenState::Active);
        }
        EXPECT_TRUE(closed);
        EXPECT_FALSE(seen);
        StepFrames(3, 0.1f);
    }
}

}  // namespace full_screen_blaid_effect_screen_test
}  // namespace Game

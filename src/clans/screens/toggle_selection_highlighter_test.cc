/*
 * Runs a highlighter with a real toggle, colour scheme and image, and reads the image's colour to
 * see which scheme was applied.
 */
#include "clans/screens/toggle_selection_highlighter.h"

#include <gtest/gtest.h>

#include "extensions/core/color_scheme_component.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/toggle.h"

namespace Game::Clans {
namespace ToggleSelectionHighlighterTests {

class ToggleSelectionHighlighterTest : public ::testing::Test, public Engine::Testing::SceneTest {};

TEST_F(ToggleSelectionHighlighterTest, TheToggleShowsItsStateUnlessTheHighlighterIsOff) {
    const Engine::Color base{0.5f, 0.5f, 0.5f, 1};
    const Engine::Color active{1, 0.8f, 0.3f, 1};
    const auto object = Engine::SceneObject::Create("RoleToggle");
    // Kept inactive while it is assembled, so that the highlighter is enabled only after SetParts
    // has given it its toggle.
    object->SetActive(false);
    const auto image = object->AddComponent<Engine::UI::Image>();
    const auto toggle = object->AddComponent<Engine::UI::Toggle>();
    const auto scheme = object->AddComponent<Tarn::UI::ColorSchemeComponent>();
    scheme->SetGraphics({{image}});
    const auto highlighter = object->AddComponent<ToggleSelectionHighlighter>();
    highlighter->SetParts({toggle, scheme, Tarn::ColorScheme({base}), Tarn::ColorScheme({active})});
    // Turned on before activation, so the first expectation rests on the state read at enabling,
    // not on a change event.
    toggle->SetIsOn(true);
    object->SetActive(true);
    StepFrame(0.02f);
    EXPECT_EQ(image->Color(), active);
    // From here the highlighter is already enabled and the colour has to follow through the
    // subscription.
    toggle->SetIsOn(false);
    EXPECT_EQ(image->Color(), base);
    toggle->SetIsOn(true);
    EXPECT_EQ(image->Color(), active);

    // Off while its toggle is on: the base colours, and the toggle's changes no longer count.
    highlighter->SetEnabled(false);
    EXPECT_EQ(image->Color(), base);
    EXPECT_FALSE(highlighter->ShowsActive());
    // Going off and on again sends changes both ways while the highlighter is disabled. The toggle
    // ends up on, so enabling the highlighter must bring back the active colour from the toggle's
    // state alone.
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    EXPECT_EQ(image->Color(), base);
    highlighter->SetEnabled(true);
    EXPECT_EQ(image->Color(), active);
}

}  // namespace ToggleSelectionHighlighterTests
}  // namespace Game::Clans

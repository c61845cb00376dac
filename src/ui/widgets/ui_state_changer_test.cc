/*
 * Checks the two state changers on real images by reading back the colours after each ChangeState.
 * The alpha changer is driven without a graphic first and then with one; the scheme changer works
 * through a colour scheme component that spreads the scheme over its groups.
 */
#include "ui/widgets/ui_state_changer.h"

#include <gtest/gtest.h>

#include "extensions/core/color_scheme_component.h"
#include "platform/engine/ui/image.h"
#include "ui/widgets/ui_state_changer_alpha.h"
#include "ui/widgets/ui_state_changer_color_scheme.h"
#include "ui/widgets/widgets_test_support.h"

namespace Loomwork::UI {
namespace {

using Engine::Color;

class UIStateChangerTest : public Testing::WidgetTest {};

TEST_F(UIStateChangerTest, TheAlphaChangerSetsFullOrDisabledAlphaAndKeepsTheColour) {
    auto image = Add<Engine::UI::Image>("Icon");
    auto changer = image->SceneObject()->AddComponent<UIStateChangerAlpha>();
    // No graphic is set yet, so this call must simply do nothing.
    changer->ChangeState(true);
    changer->SetGraphic(image);
    // The starting alpha of 0.1 is neither 1 nor 0.3, so both states have to write it.
    image->SetColor({0.2f, 0.4f, 0.6f, 0.1f});
    changer->ChangeState(true);
    EXPECT_EQ(image->Color(), (Color{0.2f, 0.4f, 0.6f, 1}));
    changer->ChangeState(false);
    EXPECT_EQ(image->Color(), (Color{0.2f, 0.4f, 0.6f, 0.3f}));
    changer->SetDisabledAlpha(0.5f);
    changer->ChangeState(false);
    EXPECT_FLOAT_EQ(image->Color().a, 0.5f);
}

TEST_F(UIStateChangerTest, TheSchemeChangerSwapsTheComponentsScheme) {
    auto face = Add<Engine::UI::Image>("Face");
    auto frame = Add<Engine::UI::Image>("Frame");
    auto extra = Add<Engine::UI::Image>("Extra");
    // Blue is in neither scheme, so any recolouring of this image would show.
    extra->SetColor(Color::Blue());
    auto controller = face->SceneObject()->AddComponent<Tarn::UI::ColorSchemeComponent>();
    // Each inner list is a group, and group 0 takes colour 0, group 1 colour 1. The schemes below
    // have two colours, which leaves the third group without one.
    controller->SetGraphics({{face}, {frame}, {extra}});
    auto changer = face->SceneObject()->AddComponent<UIStateChangerColorScheme>();
    changer->SetController(controller);
    changer->SetSchemes(Tarn::ColorScheme({Color::Red(), Color::Green()}),
                        Tarn::ColorScheme({Color::Gray(), Color::Black()}));

    changer->ChangeState(true);
    EXPECT_EQ(face->Color(), Color::Red());
    EXPECT_EQ(frame->Color(), Color::Green());
    changer->ChangeState(false);
    EXPECT_EQ(face->Color(), Color::Gray());
    EXPECT_EQ(frame->Color(), Color::Black());
    // A group past the scheme's colours keeps its colour.
    EXPECT_EQ(extra->Color(), Color::Blue());
    ASSERT_NE(controller->ColorScheme(), nullptr);
    EXPECT_EQ((*controller->ColorScheme())[1], Color::Black());
}

}  // namespace
}  // namespace Loomwork::UI

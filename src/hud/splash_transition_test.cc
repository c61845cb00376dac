/*
 * Tests the background alone, then SplashTransition driving it. Property changes reach the mesh
 * and the material during a frame, so the tests step frames between a change and its check, and
 * compare rebuild counters to show that an unchanged value costs nothing. The last test reads the
 * applied look back from the background.
 */
#include "hud/splash_transition.h"

#include <gtest/gtest.h>

#include "hud/splash_transition_background.h"
#include "platform/engine/material.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/texture.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"
#include "ui/widgets/widgets_test_support.h"

namespace Game {
namespace {

using ViewStyle = SplashTransition::ViewStyle;

// Builds a 256 by 384 background at the default 128 by 128 resolution and runs one frame, so a
// test starts with a finished mesh and material copy.
class SplashBackgroundTest : public Loomwork::UI::Testing::WidgetTest {
protected:
    SplashBackgroundTest() {
        auto element = Element("Background");
        element->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({256, 384});
        _background = element->AddComponent<SplashTransitionBackground>();
        // Without a base material no private copy would be made.
        _background->SetMaterial(Engine::Material::Create("SplashPattern"));
        StepFrame();
    }

    // The far corner's texture coordinates.
    Engine::Vector2 FarUv() const {
        // Vertex 2 is the corner that carries the repeat counts of both axes.
        const auto& uv = _background->Mesh().vertices.at(2).uv0;
        return {uv.x, uv.y};
    }

    Engine::Ref<SplashTransitionBackground> _background;
};

TEST_F(SplashBackgroundTest, ThePatternRepeatsEveryResolutionUnitsAndOnceOnANullAxis) {
    EXPECT_EQ(FarUv(), (Engine::Vector2{2, 3}));
    _background->SetPatternResolution({0, 64});
    StepFrame();
    // The zero axis falls back to one repeat; the other gives 384 / 64 = 6.
    EXPECT_EQ(FarUv(), (Engine::Vector2{1, 6}));
    // Counted once the change has been drawn; the frame stepped below gives an unwanted rebuild
    // the chance to show.
    const int rebuilt = _background->MeshRebuildCount();
    _background->SetPatternResolution({0, 64});
    StepFrame();
    EXPECT_EQ(_background->MeshRebuildCount(), rebuilt);
}

TEST_F(SplashBackgroundTest, ItsOwnMaterialGetsTheRampFadeAndSpeedOnlyWhenOneChanges) {
    const Engine::Ref<Engine::Material> copy = _background->InternalMaterial();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.Get(), _background->Material().Get());
    const auto ramp = Engine::Texture2D::Create("SplashRampRaid", 256, 4);
    _background->SetColorRamp(ramp);
    _background->SetFade(1.7f);
    _background->SetSpeed(0.6f);
    StepFrame();
    // `copy` was taken before the changes, so this also shows that a rebuild reuses it.
    EXPECT_EQ(copy->GetTexture(SplashTransitionBackground::RampTexId()).Get(), ramp.Get());
    EXPECT_EQ(copy->GetFloat(SplashTransitionBackground::FactorId()), 1);
    EXPECT_FLOAT_EQ(copy->GetFloat(SplashTransitionBackground::SpeedId()), 0.6f);
    EXPECT_EQ(_background->Material()->GetFloat(SplashTransitionBackground::SpeedId()), 0);
    const int rebuilt = _background->MaterialRebuildCount();
    _background->SetColorRamp(ramp);
    // Equals the fade already clamped from 1.7, so nothing is marked.
    _background->SetFade(1);
    _background->SetSpeed(0.6f + 1e-9f);
    StepFrame();
    EXPECT_EQ(_background->MaterialRebuildCount(), rebuilt);
    // The pattern is what the graphic samples; without one, its material's texture, then white.
    EXPECT_EQ(_background->MainTexture().Get(), Engine::Texture2D::WhiteTexture().Get());
    const auto pattern = Engine::Texture2D::Create("SplashPattern", 128, 128);
    _background->SetPattern(pattern);
    EXPECT_EQ(_background->MainTexture().Get(), pattern.Get());
}

TEST_F(SplashBackgroundTest, EachStyleShowsItsOwnLookAndTheCurtainFadesTheBackground) {
    auto object = Element("Splash");
    // Inactive during setup, so that Awake, which starts the curtain hidden, runs with the
    // background already assigned.
    object->SetActive(false);
    auto splash = object->AddComponent<SplashTransition>();
    splash->SetBackground(_background);
    auto view = [](const char* pattern, float speed) {
        SplashTransition::ViewData data;
        data._pattern = Engine::Texture2D::Create(pattern, 128, 128);
        data._speed = speed;
        return data;
    };
    splash->SetViews(view("Normal", 1), view("Raid", 0.6f), view("Clans", 1.4f));
    object->SetActive(true);
    EXPECT_FALSE(_background->Enabled());

    // The value 5 names no style and takes the default look.
    const struct {
        ViewStyle style;
        const char* pattern;
        float speed;
    } cases[] = {{ViewStyle::Raid, "Raid", 0.6f},
                 {ViewStyle::Clans, "Clans", 1.4f},
                 {ViewStyle::Default, "Normal", 1},
                 {static_cast<ViewStyle>(5), "Normal", 1}};

    Runtime::ConsoleCapture console;
    for (const auto& each : cases) {
        splash->Show(each.style, nullptr, 0, 0);
        // The fade duration stays at its 0.5 s default, which three frames must cover for the fade
        // to reach 1.
        StepFrames(3);
        EXPECT_TRUE(_background->Enabled());
        EXPECT_EQ(_background->Fade(), 1);
        EXPECT_EQ(_background->Pattern()->Name(), each.pattern);
        EXPECT_FLOAT_EQ(_background->Speed(), each.speed);
        // Hiding makes the next Show run a real fade, since a show while visible completes at
        // once.
        splash->Hide(nullptr, 0, 0);
        StepFrames(3);
        EXPECT_FALSE(_background->Enabled());
        EXPECT_EQ(_background->Fade(), 0);
    }
    // One entry for four shows: the defined styles log nothing.
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_EQ(console.Entries()[0].message, "Style '5' not defined");
}

}  // namespace
}  // namespace Game

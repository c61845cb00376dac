/*
 * Checks the tab buttons by selecting and deselecting them and reading back widths, alphas,
 * colours, positions and parents. The animated tab is driven by StepFrame with fixed time steps,
 * so every expected value follows from the easing curve and the time passed since the last
 * selection change. The tabs without animation are checked straight after each call, with no frame
 * in between. Each test builds its own scene objects by hand and passes them to the tab before the
 * first selection.
 */
#include "hud/tab_buttons.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"

namespace Game {
namespace {

const Engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
const Engine::Color kGold{1, 0.8f, 0, 1};

// Makes an object with a rect of the given width and a fixed height of 40. With a null parent the
// object is created without one; otherwise it hangs under the parent.
Engine::Ref<Engine::UI::RectTransform> NewRect(const char* name, Engine::Transform* parent,
                                               float width) {
    auto object = parent != nullptr ? Engine::SceneObject::Create(name, *parent)
                                    : Engine::SceneObject::Create(name);
    auto rect = object->AddComponent<Engine::UI::RectTransform>();
    rect->SetSizeDelta({width, 40});
    return rect;
}

class TabButtonsTest : public ::testing::Test, public Engine::Testing::TweenTest {};

// A tab 100 wide with an icon 40 wide and a caption whose text is 60 wide.
class AnimatedSimpleTabTest : public TabButtonsTest {
protected:
    AnimatedSimpleTabTest() {
        auto rect = NewRect("Tab", nullptr, 100);
        icon = NewRect("Icon", &rect->Transform(), 40);
        // The caption starts 0 wide. Its 60 comes from the preferred width on the layout element,
        // which the fitter applies, so the icon's offset is right only if the tab reads the fitted
        // width.
        auto caption = NewRect("Caption", &rect->Transform(), 0);
        caption->SceneObject()->AddComponent<Engine::UI::LayoutElement>()->SetPreferredWidth(60);
        auto fitter = caption->SceneObject()->AddComponent<Engine::UI::ContentSizeFitter>();
        fitter->SetHorizontalFit(Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
        text = caption->SceneObject()->AddComponent<Engine::UI::UIText>();
        // Hidden at the start, so an active caption later proves that the selection switched it
        // on.
        text->SceneObject()->SetActive(false);
        element = rect->SceneObject()->AddComponent<Engine::UI::LayoutElement>();
        element->SetFlexibleWidth(1);
        tab = rect->SceneObject()->AddComponent<AnimatedSimpleTab>();
        tab->SetParts(rect, icon, text, fitter, element);
        tab->SetColorScheme(Tarn::ColorScheme({kGrey, kGold}));
        // A fresh settings instance with nothing set on it, so the durations and distances
        // expected below are the defaults of the class.
        tab->SetSettings(Engine::Ref<AnimatedSimpleTabSettings>(
            Engine::ScriptableObject::CreateInstance<AnimatedSimpleTabSettings>()));
    }

    // The flexible width is a layout weight, not a size in units: 1 at rest and 6 when selected.
    float Width() const { return element->FlexibleWidth(); }

    Engine::Ref<Engine::UI::RectTransform> icon;
    Engine::Ref<Engine::UI::UIText> text;
    Engine::Ref<Engine::UI::LayoutElement> element;
    Engine::Ref<AnimatedSimpleTab> tab;
};

TEST_F(AnimatedSimpleTabTest, ASelectedTabWidensWhileItsCaptionFadesInBesideItsIcon) {
    tab->SetIsSelected(true);
    EXPECT_TRUE(text->SceneObject()->ActiveSelf());
    StepFrame(0.25f);
    // Halfway through the 0.5 s widening: OutCubic(0.5) = 1 - 0.5^3 = 0.875, so the width is 1 + 5
    // * 0.875 = 5.375.
    EXPECT_NEAR(Width(), 1 + 5 * Engine::EvaluateEase(Engine::Ease::OutCubic, 0.5f), 1e-4f);
    // The fade runs for 0.7 s, longer than the widening, so at this moment it is only about 0.36
    // of the way through.
    EXPECT_NEAR(text->Color().a, Engine::EvaluateEase(Engine::Ease::OutCubic, 0.25f / 0.7f), 1e-4f);
    EXPECT_EQ(icon->AnchoredPosition(), (Engine::Vector2{-40, 0}));  // -60 / 2 - 10
    EXPECT_EQ(text->SceneObject()->GetComponent<Engine::UI::RectTransform>()->AnchoredPosition(),
              (Engine::Vector2{30, 0}));  // 40 / 2 + 10
    // At 0.5 s in total the width has arrived while the caption is still fading; the last 0.2 s
    // completes the 0.7 s.
    StepFrame(0.25f);
    EXPECT_FLOAT_EQ(Width(), 6);
    EXPECT_LT(text->Color().a, 1);
    StepFrame(0.2f);
    EXPECT_FLOAT_EQ(text->Color().a, 1);
}

TEST_F(AnimatedSimpleTabTest, DeselectedHalfwayItNarrowsFromWhereItIsAndHidesItsCaption) {
    tab->SetIsSelected(true);
    StepFrame(0.25f);
    // Taken in mid-tween, so the comparisons after the deselection would catch a jump to either
    // end value.
    const float width = Width();
    const float alpha = text->Color().a;
    tab->SetIsSelected(false);
    EXPECT_EQ(Width(), width);  // the earlier tweens stopped where they were
    EXPECT_EQ(text->Color().a, alpha);
    // Just short of the 0.35 s fade-out: the caption object has to stay active until its alpha
    // reaches 0, or the fade would be cut off.
    StepFrame(0.3f);
    EXPECT_TRUE(text->SceneObject()->ActiveSelf());
    StepFrame(0.05f);  // 0.35 s: faded out and hidden
    EXPECT_EQ(text->Color().a, 0);
    EXPECT_FALSE(text->SceneObject()->ActiveSelf());
    // 0.3 + 0.05 + 0.15 = 0.5 s since the deselection, when the narrowing ends, later than the
    // fade.
    StepFrame(0.15f);
    EXPECT_FLOAT_EQ(Width(), 1);
    EXPECT_EQ(icon->AnchoredPosition(), (Engine::Vector2{0, 0}));
}

TEST_F(TabButtonsTest, SchemeTabsTintWithEntryOneWhenSelectedAndWhiteOutOfRange) {
    auto image = Engine::SceneObject::Create("Back")->AddComponent<Engine::UI::Image>();
    auto simple = image->SceneObject()->AddComponent<SimpleTab>();
    simple->SetImage(image);
    // With a single entry, index 0 serves the unselected tab and index 1 is out of range, which
    // gives white.
    simple->SetColorScheme(Tarn::ColorScheme({kGrey}));
    simple->SetIsSelected(false);
    EXPECT_EQ(image->Color(), kGrey);
    simple->SetIsSelected(true);
    EXPECT_EQ(image->Color(), Engine::Color::White());

    auto shaded = Engine::SceneObject::Create("Shaded")->AddComponent<SelfShadedTab>();
    auto face = Engine::SceneObject::Create("Face")->AddComponent<Engine::UI::Image>();
    auto shade = Engine::SceneObject::Create("Shade")->AddComponent<Engine::UI::Image>();
    // The alpha of 0.4 differs from the gold's 1, so the check below shows that the tint replaces
    // red, green and blue but keeps the shade's own alpha.
    shade->SetColor({0, 0, 0, 0.4f});
    shaded->SetGraphics(face, shade);
    shaded->SetColorScheme(Tarn::ColorScheme({kGrey, kGold}));
    shaded->SetIsSelected(true);
    shaded->SetInteractable(false);
    EXPECT_TRUE(shade->SceneObject()->ActiveSelf());
    EXPECT_EQ(face->Color(), kGold);
    EXPECT_EQ(shade->Color(), (Engine::Color{1, 0.8f, 0, 0.4f}));
    shaded->SetInteractable(true);
    EXPECT_FALSE(shade->SceneObject()->ActiveSelf());
}

TEST_F(TabButtonsTest, AJumpingTabReturnsToTheActivePlacementWithTheColoursStoredLast) {
    auto active = NewRect("Active", nullptr, 100);
    // The two placements stand at different points, so a reparenting that kept the local position
    // would move the tab from y = 50 to y = 0.
    active->Transform().SetPosition({0, 50, 0});
    auto inactive = NewRect("Inactive", nullptr, 100);
    auto rect = NewRect("Tab", &active->Transform(), 80);
    auto back =
        Engine::SceneObject::Create("Back", rect->Transform())->AddComponent<Engine::UI::Image>();
    auto stroke =
        Engine::SceneObject::Create("Stroke", rect->Transform())->AddComponent<Engine::UI::Image>();
    auto tab = rect->SceneObject()->AddComponent<JumpingTab>();
    tab->SetParts(back, stroke, active, inactive);
    tab->SetIsSelected(true);
    tab->SetIsSelected(false);
    EXPECT_EQ(tab->Transform().Parent(), &inactive->Transform());
    EXPECT_EQ(tab->Transform().Position(), (Engine::Vector3{0, 50, 0}));  // kept its place

    // Set while the tab hangs under the inactive placement; the next selection has to show these
    // colours.
    tab->SetActiveColors(kGold, kGrey);
    tab->SetIsSelected(true);
    EXPECT_EQ(tab->Transform().Parent(), &active->Transform());
    EXPECT_EQ(back->Color(), kGold);
    EXPECT_EQ(stroke->Color(), kGrey);

    tab->DisablePlacements();
    EXPECT_FALSE(active->SceneObject()->ActiveSelf());
    EXPECT_FALSE(inactive->SceneObject()->ActiveSelf());
}

}  // namespace
}  // namespace Game

/*
 * Checks colour schemes and their animator, the text width cap, the three-state toggle and the
 * rectangle catcher in a scene stepped by hand. The base fixture installs the tweens and builds
 * images and scheme components; the toggle fixture adds a toggle with two graphics and records
 * both of its event streams. Tests move time on with StepFrame or StepFrames, so blends and fades
 * are compared at chosen moments.
 */
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "extensions/components/color_scheme_animator.h"
#include "extensions/components/max_text_size.h"
#include "extensions/components/three_state_toggle.h"
#include "extensions/core/color_scheme_component.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/exception.h"

namespace Tarn::UI {
namespace {

using Engine::Color;
using Engine::UI::PointerEventData;

class UIComponentsTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    // Runs before the members of a derived fixture are built, so the tweens are in place when
    // ThreeStateToggleTest creates its toggle.
    UIComponentsTest() { Engine::Tweens::Install(); }

    Engine::Ref<Engine::UI::Image> Image(const std::string& name) {
        return Engine::SceneObject::Create(name)->AddComponent<Engine::UI::Image>();
    }

    static Tarn::ColorScheme Scheme(std::vector<Color> colors) {
        return Tarn::ColorScheme(std::move(colors));
    }

    static Engine::Ref<ColorSchemeComponent>
    Component(Engine::SceneObject& object,
              std::vector<ColorSchemeComponent::GraphicCollection> groups,
              Tarn::ColorScheme scheme) {
        // Tests read the graphics' colours right after this returns, without a frame step: setting
        // the scheme must paint at once.
        auto component = object.AddComponent<ColorSchemeComponent>();
        component->SetGraphics(std::move(groups));
        component->SetColorScheme(std::move(scheme));
        return component;
    }
};

TEST_F(UIComponentsTest, ANewSchemeHoldsWhiteAndOutOfRangeIndexesReadWhite) {
    Tarn::ColorScheme scheme;
    EXPECT_EQ(scheme.Length(), 1);
    // The only valid index is 0; both -1 and 5 fall back to white instead of throwing.
    EXPECT_EQ(scheme[-1], Color::White());
    EXPECT_EQ(scheme[5], Color::White());
    scheme.SetColor(3, Color::Red());  // ignored
    scheme.SetColor(0, Color::Red());
    EXPECT_EQ(scheme.Colors(), std::vector<Color>{Color::Red()});
}

TEST_F(UIComponentsTest, GroupsTakeTheirSchemeColoursAndGroupsBeyondItKeepTheirs) {
    auto a = Image("a");
    auto b = Image("b");
    auto c = Image("c");
    // Black differs from the white fallback, so the check below can tell a graphic left alone from
    // one painted white.
    c->SetColor(Color::Black());
    auto component = Component(*Engine::SceneObject::Create("widget"), {{a}, {b}, {c}},
                               Scheme({Color::Red(), Color::Green()}));
    EXPECT_EQ(a->Color(), Color::Red());
    EXPECT_EQ(b->Color(), Color::Green());
    EXPECT_EQ(c->Color(), Color::Black());
    // Reading beyond the scheme is lenient, but writing is not: with three groups the valid
    // indexes are 0 to 2, so 3 throws.
    EXPECT_EQ(component->GetGraphicColor(7), Color::White());
    EXPECT_THROW(component->SetGraphicsColor(3, Color::Red()), Runtime::IndexOutOfRangeException);
}

TEST_F(UIComponentsTest, TheAnimatorBlendsToASchemeOfAsManyColoursAndEndsOnIt) {
    auto image = Image("icon");
    auto object = Engine::SceneObject::Create("widget");
    auto component = Component(*object, {{image}}, Scheme({Color::Black()}));
    auto animator = object->AddComponent<ColorSchemeAnimator>(component);

    animator->Animate(Scheme({Color::Red(), Color::Green()}), 1);  // another count: nothing
    EXPECT_EQ(image->Color(), Color::Black());

    StepFrame(0.5f);  // frames of 0.5 s from here on
    animator->Animate(Scheme({Color::White()}), 1);
    EXPECT_EQ(image->Color(), Color::Black());  // the first step, inside the call, at 0
    StepFrame(0.5f);
    // Half of the one second has passed, so black to white stands at 0.5 in each colour channel.
    EXPECT_EQ(image->Color(), (Color{0.5f, 0.5f, 0.5f, 1}));
    animator->Animate(Scheme({Color::Red()}), 1);  // from the colours reached so far
    StepFrame(0.5f);
    // The second blend began at grey 0.5. Halfway to red, the red channel is 0.5 + 0.5 * 0.5 =
    // 0.75, and green and blue are 0.5 * 0.5 = 0.25.
    EXPECT_EQ(image->Color(), (Color{0.75f, 0.25f, 0.25f, 1}));
    StepFrames(2, 0.5f);
    EXPECT_EQ(image->Color(), Color::Red());  // the target, not the last step's colour

    // With a duration of zero the target colour is there when the call returns; no frame is
    // stepped.
    animator->Animate(Scheme({Color::Blue()}), 0);
    EXPECT_EQ(image->Color(), Color::Blue());
}

TEST_F(UIComponentsTest, MaxTextSizeCapsThePreferredWidthAndDrivesTheFitter) {
    auto font = Engine::Ref<Engine::Font>(Engine::ScriptableObject::CreateInstance<Engine::Font>());
    font->SetMetrics(10, 10, 10);
    font->SetCharacterInfo(U'x', {50, 0, 40, 0, 10, {}, {}, {}, {}});
    auto object = Engine::SceneObject::Create("label");
    auto text = object->AddComponent<Engine::UI::UIText>();
    text->SetFont(font);
    text->SetFontSize(10);
    // Each x adds 50, so seven exceed the cap of 200, while the two set later make 100 and stay
    // below the cap of 1000.
    text->SetText("xxxxxxx");  // 350 wide
    auto layout = object->AddComponent<Engine::UI::LayoutElement>();
    auto fitter = object->AddComponent<Engine::UI::ContentSizeFitter>();
    auto maxSize = object->AddComponent<MaxTextSize>(text, layout, fitter);
    maxSize->SetMaxWidth(200);
    EXPECT_EQ(layout->PreferredWidth(), 200);
    EXPECT_EQ(fitter->HorizontalFit(), Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
    // Only the width is capped: the height stays at -1 and the vertical fit unconstrained.
    EXPECT_EQ(layout->PreferredHeight(), -1);
    EXPECT_EQ(fitter->VerticalFit(), Engine::UI::ContentSizeFitter::FitMode::Unconstrained);

    // A maximum of -1 lifts the cap, and both the layout width and the horizontal fit go back to
    // their unset values.
    maxSize->SetMaxWidth(-1);
    EXPECT_EQ(layout->PreferredWidth(), -1);
    EXPECT_EQ(fitter->HorizontalFit(), Engine::UI::ContentSizeFitter::FitMode::Unconstrained);

    maxSize->SetMaxWidth(1000);
    text->SetText("xx");
    StepFrame();  // a new text lays out again
    EXPECT_EQ(layout->PreferredWidth(), 100);
}

// Records flag changes and state changes apart, because a step from Off to Undefined changes the
// state while the flag stays false.
class ThreeStateToggleTest : public UIComponentsTest {
protected:
    ThreeStateToggleTest() {
        // The listeners are added before the first frame, so an event raised while the toggle
        // starts up would show in the tests that expect an empty list.
        _toggle->OnValueChanged.Add([this](bool on) { _baseEvents.push_back(on); });
        _toggle->onStateValueChanged.Add(
            [this](std::optional<bool> state) { _stateEvents.push_back(state); });
        StepFrame();
    }

    void Click(PointerEventData::InputButton button = PointerEventData::InputButton::Left) {
        _toggle->OnPointerClick({button, {}, {}});
    }

    // The order of these members matters: both images must exist before the toggle takes them, and
    // members are initialised in the order of declaration.
    Engine::Ref<Engine::UI::Image> _off = Image("off");
    Engine::Ref<Engine::UI::Image> _undefined = Image("undefined");
    Engine::Ref<ThreeStateToggle> _toggle =
        Engine::SceneObject::Create("toggle")->AddComponent<ThreeStateToggle>(_off, _undefined);
    std::vector<bool> _baseEvents;
    std::vector<std::optional<bool>> _stateEvents;
};

TEST_F(ThreeStateToggleTest, ClicksCycleOnOffUndefined) {
    EXPECT_EQ(_undefined->RenderedAlpha(), 1);
    EXPECT_EQ(_off->RenderedAlpha(), 0);
    Click(PointerEventData::InputButton::Right);  // only the primary button counts
    // Three clicks go from Undefined to On, Off and Undefined again. The flag runs false, true,
    // false, false, which makes two base events against three state events.
    Click();
    Click();
    Click();
    EXPECT_EQ(_stateEvents, (std::vector<std::optional<bool>>{true, false, std::nullopt}));
    EXPECT_EQ(_baseEvents, (std::vector<bool>{true, false}));
    StepFrame(0.2f);  // the fades take 0.1 s of real time
    EXPECT_EQ(_undefined->RenderedAlpha(), 1);
}

TEST_F(ThreeStateToggleTest, ATogglesThatIsNotInteractableIgnoresClicks) {
    _toggle->SetInteractable(false);
    // This is a primary click, so only the interactable check can turn it away.
    Click();
    EXPECT_EQ(_toggle->State(), std::nullopt);
    EXPECT_TRUE(_stateEvents.empty());
}

TEST_F(ThreeStateToggleTest, SettingTheStateOrTheFlag) {
    _toggle->SetState(std::nullopt);  // the current state: nothing
    EXPECT_TRUE(_stateEvents.empty());
    // SetIsOn reaches the base flag twice, once directly and once through SetState, yet one base
    // event is expected because the second call changes nothing.
    _toggle->SetIsOn(true);
    EXPECT_EQ(_baseEvents, std::vector<bool>{true});
    EXPECT_EQ(_stateEvents, (std::vector<std::optional<bool>>{true}));
    _toggle->SetState(false);
    EXPECT_FALSE(_toggle->IsOn());
    // Longer than the fade of 0.1 s, so both alphas have arrived at their ends.
    StepFrame(0.2f);
    EXPECT_EQ(_off->RenderedAlpha(), 1);
    EXPECT_EQ(_undefined->RenderedAlpha(), 0);

    _undefined->CrossFadeAlpha(0.5f, 0, true);  // as an animation would
    _toggle->OnDidApplyAnimationProperties();
    EXPECT_EQ(_toggle->State(), std::nullopt);
    // The two events are On from SetIsOn and Off from SetState above.
    EXPECT_EQ(_stateEvents.size(), 2u);  // no event for that
}

// Both methods are marked deprecated, so the warning is silenced around the calls to test what
// they do at run time.
TEST_F(ThreeStateToggleTest, GroupsAreNotSupported) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // Caught by hand to compare the message as well; FAIL reports a call that returns normally.
    try {
        _toggle->Group();
        FAIL();
    } catch (const Runtime::NotSupportedException& error) {
        EXPECT_STREQ(error.what(), "Toggle group is not supported with ThreeStateToggle");
    }
    EXPECT_THROW(_toggle->SetGroup(), Runtime::NotSupportedException);
#pragma GCC diagnostic pop
}

TEST_F(UIComponentsTest, TheRectangleCatcherRepeatsWhileTheFlagIsSet) {
    auto object = Engine::SceneObject::Create("panel");
    auto rect = object->AddComponent<Engine::UI::RectTransform>();
    auto catcher = object->AddComponent<RectTransformChangedCatcher>();
    StepFrame();  // no listener: nothing
    int heard = 0;
    catcher->OnRectTransformChanged.Add([&](Engine::UI::RectTransform&) { ++heard; });
    // The catcher does not clear the flag itself, so it is cleared here to give a frame in which
    // nothing is heard.
    object->Transform().SetHasChanged(false);
    StepFrame();
    EXPECT_EQ(heard, 0);
    rect->SetSizeDelta({10, 10});
    // One change of size is heard in both frames, since nothing clears the flag between them.
    StepFrames(2);
    EXPECT_EQ(heard, 2);
}

}  // namespace
}  // namespace Tarn::UI

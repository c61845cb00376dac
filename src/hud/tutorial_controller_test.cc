/*
 * Plays the shade, the pointer and the slide hand on a hand-built layer and checks what a player
 * would see and hit: hand positions, sprites, alpha and raycast results. A test shows an overlay
 * through the extensions or with parameters of its own, steps frames, and then reads the scene.
 * Time scale is 0 throughout, so movement in any test comes from unscaled time. The layer is
 * centred on the origin, which lets the expected positions be read directly as anchored positions.
 */
#include "hud/tutorial_controller.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/graphic_raycaster.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "ui/widgets/rect_hole_image.h"

namespace Game {
namespace {

using Engine::Vector2;
using Engine::Vector3;

// A screen-overlay layer around the origin with the controller's parts, as the HUD holds it.
class TutorialControllerTest : public Engine::Testing::TweenTest, public ::testing::Test {
protected:
    TutorialControllerTest() {
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<ClickTutorial>();
        Engine::ComponentTypes::Register<SlideTutorial>();
        Engine::ComponentTypes::Register<TutorialShade>();
        Engine::ComponentTypes::Register<TutorialController>();
        Engine::ComponentTypes::Register<Loomwork::UI::RectHoleImage>();
        Engine::Time::SetTimeScale(0);  // the overlays play on real time
        _layer = Engine::SceneObject::Create("Tutorials");
        // Inactive until the parts are set, so that the controller's Awake finds the click
        // template and can switch it off.
        _layer->SetActive(false);
        // Centred on the origin, the layer reaches from -500 to 500 on both axes, as does the
        // shade; the raycast points used below lie inside.
        _layer->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({1000, 1000});
        _canvas = _layer->AddComponent<Engine::UI::Canvas>();
        _normal = Engine::Sprite::Create("HandNormal", {});
        _press = Engine::Sprite::Create("HandPress", {});

        auto shadeObject = Child("TutorialShade", _layer);
        shadeObject->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({1000, 1000});
        _hole = shadeObject->AddComponent<Loomwork::UI::RectHoleImage>();
        // The table test expects this 0.7 wherever its parameters give an alpha of 0 or less.
        _hole->SetColor({0, 0, 0, 0.7f});
        _shade = shadeObject->AddComponent<TutorialShade>();
        _shade->SetParts(_hole);
        // The shade, and the slide and lock below, start switched off by hand; the pointer
        // template is left active for the controller to turn off.
        shadeObject->SetActive(false);

        auto pointer = Child("ClickPointer", _layer);
        auto image = pointer->AddComponent<Engine::UI::Image>();
        auto click = pointer->AddComponent<ClickTutorial>();
        click->SetParts({.image = image, .handNormal = _normal, .handPress = _press});

        auto slideObject = Child("Slide", _layer);
        _slide = slideObject->AddComponent<SlideTutorial>();
        // The hand is the slide's first child, and the slide test fetches it by that index.
        _slide->SetParts(Child("Hand", slideObject)->AddComponent<Engine::UI::Image>());
        slideObject->SetActive(false);

        auto lock = Child("Lock", _layer)->AddComponent<Engine::UI::Image>();
        lock->SceneObject()->SetActive(false);

        _controller = _layer->AddComponent<TutorialController>();
        _controller->SetParts({.canvas = _canvas,
                               .shade = _shade,
                               .clickTutorial = click,
                               .slideTutorial = _slide,
                               .lockTutorial = lock});
        _layer->SetActive(true);
        _shown = ClickTutorial::Changed().Subscribe(
            [this](const std::optional<std::string>& target) { _pointerLog.push_back(target); });
    }

    // The time scale is set through a static call, so it is put back for the tests that follow.
    ~TutorialControllerTest() override { Engine::Time::SetTimeScale(1); }

    static Engine::Ref<Engine::SceneObject> Child(const std::string& name,
                                                  const Engine::Ref<Engine::SceneObject>& parent) {
        auto object = Engine::SceneObject::Create(name);
        object->Transform().SetParent(&parent->Transform(), false);
        object->AddComponent<Engine::UI::RectTransform>();
        return object;
    }

    // A HUD button of 100 x 50 at `at`, drawn on the layer's canvas under the shade.
    Engine::Ref<Engine::UI::Image> Button(const std::string& name, Vector2 at) {
        auto button = Child(name, _layer);
        // Later siblings are drawn on top. As the first one, the button lies under the shade and
        // can be hit through the hole alone; added last, it would cover the shade.
        button->Transform().SetSiblingIndex(0);
        auto rect = button->GetComponent<Engine::UI::RectTransform>();
        rect->SetSizeDelta({100, 50});
        rect->SetAnchoredPosition(at);
        return button->AddComponent<Engine::UI::Image>();
    }

    // Frames of 0.05 s.
    static void Run(float seconds) {
        // The slack of 1e-4 absorbs rounding in the summed steps, which could otherwise add a
        // frame: Run(0.2f) is 4 frames and Run(0.45f) is 9.
        for (float done = 0; done < seconds - 1e-4f; done += 0.05f) {
            StepFrame(0.05f);
        }
    }

    // Goes through CurrentClickTutorial, so a call with no pointer yet makes a hidden one.
    Vector2 HandAt() {
        return _controller->CurrentClickTutorial()
            ->SceneObject()
            ->GetComponent<Engine::UI::RectTransform>()
            ->AnchoredPosition();
    }

    Engine::Ref<Engine::SceneObject> _layer;
    Engine::Ref<Engine::UI::Canvas> _canvas;
    Engine::Ref<Engine::Sprite> _normal;
    Engine::Ref<Engine::Sprite> _press;
    Engine::Ref<Loomwork::UI::RectHoleImage> _hole;
    Engine::Ref<TutorialShade> _shade;
    Engine::Ref<SlideTutorial> _slide;
    Engine::Ref<TutorialController> _controller;
    std::vector<std::optional<std::string>> _pointerLog;
    // Declared last and so destroyed first, which ends the subscription before the log its handler
    // writes to is gone.
    Runtime::ScopedSubscription _shown;
};

TEST_F(TutorialControllerTest, APointerTapsItsCountThenRestsOneSecondOnRealTime) {
    for (const int clicks : {1, 2}) {
        SCOPED_TRACE(clicks);
        auto button = Button("HeroButton", {200, 100});
        auto click = _controller->GetClick(this);
        // Built by hand because the extension functions take no tap count.
        auto parameters = std::make_shared<ClickTutorialParams::BindToUiObject>();
        parameters->Target = button->SceneObject();
        parameters->ClicksCount = clicks;
        click->Show(parameters);
        EXPECT_EQ(_pointerLog.back(), std::optional<std::string>("HeroButton"));
        // Press 0.1 s, hold 0.2 s, release 0.1 s per tap; then the rest of 1 s.
        std::vector<bool> pressed;
        // 48 frames, or 2.4 s, for one tap and 76 frames, or 3.8 s, for two.
        for (int step = 0; step < 28 * clicks + 20; ++step) {
            StepFrame(0.05f);
            pressed.push_back(click->CurrentSprite() == _press);
        }
        int presses = 0;
        // Counts changes from not pressed to pressed, so a sprite held over several frames counts
        // once. With one tap the cycles start at 0 and 1.4 s, the next at 2.8 s being too late;
        // with two the taps start at 0, 0.4, 1.8, 2.2 and 3.6 s.
        for (std::size_t i = 1; i < pressed.size(); ++i) {
            presses += pressed[i] && !pressed[i - 1] ? 1 : 0;
        }
        // Cycles of 1.4 s (one tap) and 1.8 s (two): over 2.4 s and 3.8 s, 2 and 5 presses.
        EXPECT_EQ(presses, clicks == 1 ? 2 : 5);
        // A tap takes 0.4 s, or 8 frames, so this sample lies 5 frames into the rest: index 12 is
        // at 0.65 s for one tap, index 20 at 1.05 s for two.
        EXPECT_FALSE(pressed[static_cast<std::size_t>(8 * clicks + 4)]);  // resting after them
        _controller->HideAll();
        EXPECT_EQ(_pointerLog.back(), std::nullopt);
        Engine::Object::Destroy(button->SceneObject().Get());
    }
}

TEST_F(TutorialControllerTest, APointerFollowsItsTargetUnlessTrackingIsOffAndKeepsTheLastPoint) {
    auto button = Button("Card", {100, 0});
    auto click = _controller->GetClick(this);
    ClickTutorialExtensions::ShowBindedToUiObject(*click, button->SceneObject());
    // No frame has passed: Show places the hand itself.
    EXPECT_EQ(HandAt(), (Vector2{100, 0}));
    // The card scrolls with its list: the pointer follows after the frame.
    button->SceneObject()->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition(
        {100, 80});
    StepFrame(0.05f);
    EXPECT_EQ(HandAt(), (Vector2{100, 80}));
    // With its target gone the pointer has nothing to follow and must stay at (100, 80) instead of
    // jumping away.
    Engine::Object::Destroy(button->SceneObject().Get());
    StepFrame(0.05f);
    EXPECT_EQ(HandAt(), (Vector2{100, 80}));

    auto other = Button("Other", {-50, 0});
    // With tracking off the position is taken once at the show, so the move to the origin that
    // follows is ignored.
    ClickTutorialExtensions::ShowBindedToUiObject(*click, other->SceneObject(), {}, false);
    other->SceneObject()->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition({0, 0});
    StepFrame(0.05f);
    EXPECT_EQ(HandAt(), (Vector2{-50, 0}));
}

TEST_F(TutorialControllerTest, TheLastOwnerHoldsThePointerAndAPointerGoneWithItsScreenIsMadeAgain) {
    // Only the addresses of the two ints matter; they serve as distinct owner ids.
    int first = 0;
    int second = 0;
    auto button = Button("Button", {0, 0});
    ClickTutorialExtensions::ShowBindedToUiObject(*_controller->GetClick(&first),
                                                  button->SceneObject());
    ClickTutorialExtensions::ShowBindedToUiObject(*_controller->GetClick(&second),
                                                  button->SceneObject());
    // The second GetClick took the pointer over, so the first owner's call must leave it showing.
    _controller->HideClick(&first);
    EXPECT_TRUE(_controller->AnyTutorialActive());
    _controller->HideClick(&second);
    EXPECT_FALSE(_controller->AnyTutorialActive());

    // A screen takes the pointer and closes with it.
    auto screen = Child("Screen", _layer);
    // Parented to the screen, the pointer is destroyed with it, and the held reference turns false
    // after the next frame.
    auto held = _controller->GetClick(&first, &screen->Transform());
    ClickTutorialExtensions::ShowBindedToUiObject(*held, button->SceneObject());
    Engine::Object::Destroy(screen.Get());
    StepFrame(0.05f);
    EXPECT_FALSE(held);
    auto again = _controller->GetClick(&second);
    ASSERT_TRUE(again);
    ClickTutorialExtensions::ShowBindedToUiObject(*again, button->SceneObject());
    EXPECT_TRUE(_controller->AnyTutorialActive());
    // The pointer goes inactive within the call; unlike with the shade below, no frames are
    // needed.
    _controller->HideAll();
    EXPECT_FALSE(_controller->AnyTutorialActive());
}

// An alpha above 0 is used up to a limit of 1, so 1.5 becomes 1 and 0.4 stays, while 0 and -1 fall
// back to 0.7. A sorting value above 0 overrides the canvas order with that value; 0 and -1 leave
// it alone. The row order matters: after the order of 5, the next row expects 0 again, and 0.7 is
// still found although the hide before it took the image's alpha to 0.
TEST_F(TutorialControllerTest, TheShadesAlphaAndSortingFollowTheirTables) {
    struct Case {
        float alpha;
        int sorting;
        float shownAlpha;
        bool overrides;
        int order;
    };

    for (const Case& c : {Case{1.5f, 0, 1, false, 0}, Case{0, 5, 0.7f, true, 5},
                          Case{0.4f, -1, 0.4f, false, 0}, Case{-1, 1, 0.7f, true, 1}}) {
        SCOPED_TRACE(c.alpha);
        auto parameters = std::make_shared<TutorialShadeParams::BindToTransform>();
        parameters->Target = _layer;
        parameters->Size = {100, 100};
        parameters->Alpha = c.alpha;
        parameters->OverrideCanvasSorting = c.sorting;
        _shade->Show(parameters);
        EXPECT_FLOAT_EQ(_shade->TargetAlpha(), c.shownAlpha);
        EXPECT_EQ(_canvas->OverrideSorting(), c.overrides);
        EXPECT_EQ(_canvas->SortingOrder(), c.order);
        // The animated show: 0.4 s to the alpha and the full hole.
        Run(0.2f);
        // Halfway through the 0.4 s show the alpha must still be on its way; the next 0.25 s end
        // one frame past it.
        EXPECT_LT(_hole->Color().a, c.shownAlpha);
        Run(0.25f);
        EXPECT_NEAR(_hole->Color().a, c.shownAlpha, 1e-4f);
        EXPECT_FLOAT_EQ(_hole->RectLerp(), 1);
        _shade->Hide();
        // The object has to stay active while the hide plays, or its fade would not be seen.
        EXPECT_TRUE(_shade->SceneObject()->ActiveSelf());
        Run(0.45f);
        EXPECT_FALSE(_shade->SceneObject()->ActiveSelf());
        EXPECT_EQ(_hole->Color().a, 0);
    }
}

TEST_F(TutorialControllerTest, ATapInTheHoleReachesTheButtonAndTheDarkPartCatchesTheRest) {
    auto button = Button("HeroButton", {200, 100});
    TutorialShadeExtensions::ShowBindedToRectTransform(
        *_shade, button->SceneObject()->GetComponent<Engine::UI::RectTransform>(), true, 0, true);
    // The button covers x from 150 to 250 and y from 75 to 125, so (210, 100) is inside it. The
    // shade lies above the button and must let this point through.
    const auto hits = Engine::UI::GraphicRaycaster::RaycastAll({210, 100});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front(), button);
    const auto dark = Engine::UI::GraphicRaycaster::RaycastAll({-300, -300});
    ASSERT_FALSE(dark.empty());
    EXPECT_EQ(dark.front(), _hole);
    // The hole follows the button as it moves.
    button->SceneObject()->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition({0, 0});
    // The hole moves with the frame, not with the assignment. The button now covers -50 to 50 by
    // -25 to 25, so (10, 0) hits it and the old point is dark.
    StepFrame(0.05f);
    EXPECT_EQ(Engine::UI::GraphicRaycaster::RaycastAll({10, 0}).front(), button);
    EXPECT_EQ(Engine::UI::GraphicRaycaster::RaycastAll({210, 100}).front(), _hole);
    // With HideClicked a tap on the dark part starts the hide.
    _shade->OnPointerClick({});
    Run(0.45f);
    EXPECT_FALSE(_shade->SceneObject()->ActiveSelf());
    // With the shade inactive and the button at the origin, nothing is left to hit at this corner.
    EXPECT_EQ(Engine::UI::GraphicRaycaster::RaycastAll({-300, -300}).size(), 0U);
}

TEST_F(TutorialControllerTest, TheSlideTakesItsDistanceOverTheSpeed) {
    // Fixed ends give a slide of exactly 600 units that depends on no target or camera.
    struct FixedPoints : SlideTutorialParams {
        Vector2 GetFromPoint() override { return {0, 0}; }

        Vector2 GetToPoint() override { return {600, 0}; }
    };

    _slide->Show(std::make_shared<FixedPoints>());
    Engine::Transform& hand = _slide->SceneObject()->Transform().GetChild(0);
    Run(0.2f);  // the fade in
    EXPECT_NEAR(hand.LocalPosition().x, 0, 1e-3f);
    // Half a second of sliding must bring the hand past the middle but not to the end, and another
    // half second must finish it; together the checks bound the speed without naming it.
    Run(0.5f);
    EXPECT_GT(hand.LocalPosition().x, 300);
    EXPECT_LT(hand.LocalPosition().x, 600);
    Run(0.5f);
    EXPECT_NEAR(hand.LocalPosition().x, 600, 1e-3f);
    // The immediate form leaves the slide inactive without a further frame.
    _slide->HideImmediate();
    EXPECT_FALSE(_controller->AnyTutorialActive());
}

TEST_F(TutorialControllerTest, TheLockCoversTheLayerWhileSet) {
    EXPECT_FALSE(_controller->IsUILocked());
    _controller->LockUIByTutorial(true);
    EXPECT_TRUE(_controller->IsUILocked());
    _controller->LockUIByTutorial(false);
    EXPECT_FALSE(_controller->IsUILocked());
    // Switches the layer's own object off, separate from the lock image tested above.
    _controller->SetVisible(false);
    EXPECT_FALSE(_controller->Visible());
}

}  // namespace
}  // namespace Game

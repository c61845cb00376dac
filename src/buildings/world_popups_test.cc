/*
 * Checks the timing, placement and pooling of world buttons and popups made by real factories in a
 * test scene. The fixture restarts the engine, registers the test types and sets an anchor;
 * NewButton and NewPopup then build an inactive template, take a copy from its factory and
 * initialise it over the anchor. Time moves only as tests step frames, and the time scale
 * separates game time from unscaled time. Popups report their closing to one shared counter.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/base_popup.h"
#include "buildings/buildings_component_types.h"
#include "buildings/world_control_button.h"
#include "content/factories/factory.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "player/player_services.h"
#include "world/joystick.h"

namespace Game {

class TestControlButton final : public WorldControlButton {};

class TestControlButtonFactory final : public Factory<TestControlButtonFactory, TestControlButton> {
};

class TestPopup final : public BasePopup<TestPopup> {};

class TestPopupFactory final : public Factory<TestPopupFactory, TestPopup> {};

RUNTIME_TYPE_NAME(TestControlButton, "Game.TestControlButton");
RUNTIME_TYPE_NAME(TestControlButtonFactory, "Game.TestControlButtonFactory");
RUNTIME_TYPE_NAME(TestPopup, "Game.TestPopup");
RUNTIME_TYPE_NAME(TestPopupFactory, "Game.TestPopupFactory");

namespace {

// Places HUD elements at a world point's x and y, as a camera looking along z would; points
// behind the camera (z below 0) cannot be projected.
class ProjectingPlayerServices final : public PlayerServices {
public:
    // Depth is dropped, so the anchor at {30, 40, 5} puts an element at {30, 40, 0}. For a
    // negative z nothing is written and the element keeps its last place.
    void PlaceWorldToRectPoint(Engine::UI::RectTransform& element,
                               const Engine::Vector3& position) override {
        if (position.z >= 0) {
            element.Transform().SetLocalPosition({position.x, position.y, 0});
        }
    }
};

class WorldPopupsTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    WorldPopupsTest() {
        PlayerServices::SetCurrent(std::make_shared<ProjectingPlayerServices>());
        Fresh();
    }

    // A fresh process with the tween engine, the component types and an anchor.
    void Fresh() {
        // The restart comes first, as the tweens, the types and the anchor below belong to the new
        // world.
        Restart();
        // The old factory went with the old world; an empty reference makes NewButton build
        // another.
        _buttons = {};
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<TestControlButton>();
        Engine::ComponentTypes::Register<TestControlButtonFactory>();
        Engine::ComponentTypes::Register<TestPopup>();
        Engine::ComponentTypes::Register<TestPopupFactory>();
        anchor = Engine::SceneObject::Create("Anchor");
        anchor->Transform().SetPosition({30, 40, 5});
    }

    ~WorldPopupsTest() override {
        PlayerServices::SetCurrent(nullptr);
        // Some tests pause the game, and the time scale must not carry over into the next test.
        Engine::Time::SetTimeScale(1);
    }

    // Builds a template with its visual root and gives it to a new factory. setUp runs before
    // SetTemplate, so the template is complete before the factory makes anything from it.
    template <class TFactory, class TProduct, class SetUp>
    static Engine::Ref<TFactory> AddFactory(const SetUp& setUp) {
        auto templates = Engine::SceneObject::Create("Templates");
        // The inactive parent keeps the template itself from showing or running; products are made
        // from it by the factory.
        templates->SetActive(false);
        auto object = Engine::SceneObject::Create("Product", templates->Transform());
        object->AddComponent<Engine::UI::RectTransform>();
        auto product = object->AddComponent<TProduct>();
        setUp(*product, object->AddComponent<Engine::UI::CanvasGroup>());
        auto factory = Engine::SceneObject::Create("Hud")->AddComponent<TFactory>();
        factory->SetTemplate(product);
        return factory;
    }

    Engine::Ref<TestControlButton> NewButton() {
        // The factory is made on first use and kept until the next Fresh, so the buttons of one
        // world share it.
        if (!_buttons) {
            _buttons = AddFactory<TestControlButtonFactory, TestControlButton>(
                [](TestControlButton& button, Engine::Ref<Engine::UI::CanvasGroup> group) {
                    button.SetParts(std::move(group),
                                    button.SceneObject()->AddComponent<Engine::UI::Button>());
                });
        }
        auto button = _buttons->Create();
        button->Initialize(anchor);
        return button;
    }

    // From a factory of its own, whose template has the designer's flags.
    Engine::Ref<TestPopup> NewPopup(bool disableAutohide = false, bool dontUseAnchor = false) {
        auto factory = AddFactory<TestPopupFactory, TestPopup>(
            [&](TestPopup& popup, Engine::Ref<Engine::UI::CanvasGroup> group) {
                popup.SetCanvasGroup(std::move(group));
                popup.SetDisableAutohide(disableAutohide);
                popup.SetDontUseAnchor(dontUseAnchor);
            });
        auto popup = factory->Create();
        // Every popup adds to the same counter, so a test with two popups also notices when the
        // wrong one closes.
        popup->PopupClosed.Add([this](TestPopup&) { ++closed; });
        popup->Initialize(anchor);
        return popup;
    }

    Engine::Ref<Joystick> NewJoystick() {
        auto area = Engine::SceneObject::Create("Joystick");
        // Inactive until its parts are set, so the joystick is never enabled without them.
        area->SetActive(false);
        auto touchArea = area->AddComponent<Engine::UI::RectTransform>();
        auto stick = Engine::SceneObject::Create("Stick", area->Transform())
                         ->AddComponent<Engine::UI::RectTransform>();
        stick->SetSizeDelta({200, 200});
        auto handle = Engine::SceneObject::Create("Handle", stick->Transform())
                          ->AddComponent<Engine::UI::RectTransform>();
        handle->SetSizeDelta({80, 80});
        auto joystick = area->AddComponent<Joystick>();
        joystick->SetParts(touchArea, stick, handle);
        area->SetActive(true);
        return joystick;
    }

    static float Scale(const Engine::UI::CanvasGroup& root) {
        return root.Transform().LocalScale().x;
    }

    Engine::Ref<Engine::SceneObject> anchor;
    int closed = 0;

private:
    Engine::Ref<TestControlButtonFactory> _buttons;
};

// With a ShowTime of 0.15 s the button waits until 0.15 s and is full at 0.3 s. So 0.1 s is in the
// wait, 0.2 s is 0.05 s into the pop and 0.35 s is past the end. At time scale 0 even a whole
// second leaves it waiting.
TEST_F(WorldPopupsTest, AControlButtonPopsInFromAFifteenthToThreeTenthsOfASecondOnGameTime) {
    struct Case {
        const char* name;
        float timeScale;
        float seconds;
        bool waiting;
        bool shown;
    };

    const std::vector<Case> cases = {
        {"still waiting", 1, 0.1f, true, false},
        {"popping", 1, 0.2f, false, false},
        {"shown", 1, 0.35f, false, true},
        {"paused game: waits", 0, 1.0f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts in a new world, so its button's pop begins at zero.
        Fresh();
        Engine::Time::SetTimeScale(c.timeScale);
        auto button = NewButton();
        const Engine::UI::CanvasGroup& root = *button->VisualRoot();
        // Checked before any frame: Initialize places the button itself and does not wait for
        // LateUpdate.
        EXPECT_EQ(root.Transform().LocalPosition(), (Engine::Vector3{30, 40, 0}));
        // The margin of 1e-4 absorbs rounding in the summed steps: 0.35 s takes exactly seven
        // steps of 0.05 s and not an eighth.
        for (float t = 0; t < c.seconds - 1e-4f; t += 0.05f) {
            StepFrame(0.05f);
        }
        if (c.waiting) {
            EXPECT_FLOAT_EQ(Scale(root), 0);
            EXPECT_FLOAT_EQ(root.Alpha(), 0);
        } else if (c.shown) {
            EXPECT_FLOAT_EQ(Scale(root), 1);
            EXPECT_FLOAT_EQ(root.Alpha(), 1);
        } else {
            EXPECT_GT(Scale(root), 0);
            EXPECT_LT(root.Alpha(), 1);
        }
        Engine::Time::SetTimeScale(1);
    }
}

// Initialize shows the button once and Show a second time, while Hide announces nothing, so two
// entries are expected. The event is raised inside Show, so no frame is needed.
TEST_F(WorldPopupsTest, EachShowOfAControlButtonIsAnnouncedWithTheObjectItFloatsOver) {
    std::vector<std::string> shown;
    const Runtime::ScopedSubscription subscription = WorldControlButtonShown().Subscribe(
        [&](Engine::SceneObject& button, Engine::SceneObject* over) {
            shown.push_back(button.Name() + " over " + (over ? over->Name() : "nothing"));
        });
    auto button = NewButton();
    button->Hide();
    button->Show();
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_THAT(shown, ::testing::Each(button->SceneObject()->Name() + " over " + anchor->Name()));
}

TEST_F(WorldPopupsTest, AHideDuringThePopEndsAtScaleZeroInThePoolEvenWhileTheGameIsPaused) {
    auto button = NewButton();
    StepFrame(0.2f);  // popping
    // Pausing stops the pop, which runs on game time, but not the hide, which runs on unscaled
    // time: 4 * 0.05 = 0.2 s covers its 0.15 s.
    Engine::Time::SetTimeScale(0);
    bool hidden = false;
    button->Hide([&] { hidden = true; });
    StepFrames(4, 0.05f);  // unscaled time goes on
    EXPECT_TRUE(hidden);
    EXPECT_FLOAT_EQ(Scale(*button->VisualRoot()), 0);
    Engine::Time::SetTimeScale(1);
    StepFrames(10, 0.05f);  // no stale pop grows it again
    EXPECT_FLOAT_EQ(Scale(*button->VisualRoot()), 0);

    // A button that is already hidden can still be returned: the shrink runs from zero to zero and
    // its callback then destroys the button.
    button->HideAndDestroy();
    StepFrames(4, 0.05f);
    EXPECT_FALSE(button->SceneObject()->ActiveSelf());
}

TEST_F(WorldPopupsTest, ButtonsAndPopupsFollowTheirAnchorAndKeepTheirPlaceWhenItCannotBeProjected) {
    auto button = NewButton();
    auto popup = NewPopup();
    // The second flag makes this popup ignore the anchor it is given.
    auto fixed = NewPopup(false, true);
    anchor->Transform().SetPosition({-5, 8, 1});
    StepFrame(0.05f);
    EXPECT_EQ(button->VisualRoot()->Transform().LocalPosition(), (Engine::Vector3{-5, 8, 0}));
    EXPECT_EQ(popup->CanvasGroup()->Transform().LocalPosition(), (Engine::Vector3{-5, 8, 0}));

    anchor->Transform().SetPosition({70, 70, -1});  // behind the camera
    StepFrame(0.05f);
    EXPECT_EQ(button->VisualRoot()->Transform().LocalPosition(), (Engine::Vector3{-5, 8, 0}));
    EXPECT_EQ(popup->CanvasGroup()->Transform().LocalPosition(), (Engine::Vector3{-5, 8, 0}));

    // Once the anchor is destroyed the popup's reference to it is empty, so UpdatePosition returns
    // early and leaves the last place.
    Engine::Object::Destroy(anchor.Get());
    StepFrame(0.05f);
    EXPECT_EQ(popup->CanvasGroup()->Transform().LocalPosition(), (Engine::Vector3{-5, 8, 0}));
    // A popup that does not use its anchor stays where its layout put it.
    EXPECT_EQ(fixed->CanvasGroup()->Transform().LocalPosition(), (Engine::Vector3{0, 0, 0}));
}

TEST_F(WorldPopupsTest, APopupBecomesInteractableAfterItsPopAndClosesOnce) {
    auto popup = NewPopup();
    const Engine::UI::CanvasGroup& root = *popup->CanvasGroup();
    // The pop lasts 0.3 s: after 0.2 s it is still running, and after 0.35 s it has ended and the
    // popup takes input.
    StepFrames(4, 0.05f);
    EXPECT_FALSE(root.Interactable());
    StepFrames(3, 0.05f);
    EXPECT_TRUE(root.Interactable());
    EXPECT_FLOAT_EQ(root.Alpha(), 1);

    popup->Hide();
    // Input is refused as soon as Hide is called, not at the end of the shrink.
    EXPECT_FALSE(root.Interactable());
    StepFrame(0.1f);
    popup->Hide();  // ignored: the running hide goes on
    // The first hide has now run for 0.1 + 0.15 = 0.25 s, past its 0.2 s. Had the second call
    // restarted it, only 0.15 s would have passed and the count would still be 0.
    StepFrames(3, 0.05f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(popup->SceneObject()->ActiveSelf());  // back in the pool
    StepFrames(4, 0.05f);
    EXPECT_EQ(closed, 1);
}

TEST_F(WorldPopupsTest, AHideWithoutDestructionKeepsThePopupInvisibleAndRaisesNothing) {
    auto popup = NewPopup();
    StepFrame(0.1f);  // during the pop
    // Without destruction the popup stays active and silent. The 0.5 s that follow outlast the 0.3
    // s pop, so a fade or scale left running would show up in the checks below.
    popup->Hide(false);
    StepFrames(10, 0.05f);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(popup->SceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(popup->CanvasGroup()->Alpha(), 0);
    EXPECT_FLOAT_EQ(Scale(*popup->CanvasGroup()), 0);
    EXPECT_FALSE(popup->CanvasGroup()->Interactable());
}

TEST_F(WorldPopupsTest, OnlyAReleaseOfATouchSeenWhileEnabledHidesThePopup) {
    // The joystick must exist before the popups, because a popup looks it up and subscribes only
    // when it is enabled.
    auto joystick = NewJoystick();
    joystick->PointerDown.Raise(true);  // touched before the popup shows
    auto popup = NewPopup();
    auto steady = NewPopup(true);
    // The popup was enabled after the press, so it has seen no touch and this release does not
    // hide it.
    joystick->PointerDown.Raise(false);
    StepFrames(10, 0.05f);
    EXPECT_EQ(closed, 0);

    // A full press and release, both seen while enabled, closes the popup. The count of exactly 1
    // also shows that the steady one did not close.
    joystick->PointerDown.Raise(true);
    joystick->PointerDown.Raise(false);
    StepFrames(10, 0.05f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(popup->SceneObject()->ActiveSelf());
    EXPECT_TRUE(steady->SceneObject()->ActiveSelf());  // never listens to the stick
}

}  // namespace
}  // namespace Game

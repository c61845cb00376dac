/*
 * Drives the stick through its pointer handlers and through simulated input controls, and compares
 * the events it raises, written down as text in order. The fixture sets up a game manager with the
 * input actions first, since the stick looks its action up in Awake; NewJoystick then builds the
 * stick inactive and switches it on last. Time passes only through the step calls, so a touch
 * without a step is held for 0 seconds. The hint tests add a level and services that create a
 * hero, because the hint waits until the player was spawned.
 */
#include "world/joystick.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/play/game_manager.h"
#include "platform/engine/input/input_system.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "world/location.h"
#include "world/location_setup_services.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

Engine::UI::PointerEventData At(Engine::Vector2 position) {
    Engine::UI::PointerEventData data;
    data.position = position;
    return data;
}

// Three significant digits make thirds comparable as text: 40 / 60 reads "0.667".
std::string Text(const Engine::Vector2& value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.3g,%.3g", value.x, value.y);
    return text;
}

// Makes a hero object when the level asks for one.
class HeroMaker final : public LocationSetupServices {
public:
    Engine::Ref<Engine::Behaviour> CreatePlayerCharacter(PlayerCharacterType) override {
        return Engine::SceneObject::Create("Hero")->AddComponent<Engine::Testing::Recorder>(
            std::make_shared<std::vector<std::string>>(), "Hero");
    }
};

// A stick 200 wide with a handle 80 wide (a tilt of 60) over a touch area covering the screen,
// under a game manager with the game's input set; every event it raises is written down.
class JoystickTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    JoystickTest() {
        auto manager = Engine::SceneObject::Create("Main")->AddComponent<GameManager>();
        manager->SetInputActions(std::make_shared<GameInputActions>());
    }

    // The scene is restarted while the services are still set, and only then are they cleared, so
    // that the next test does not find this test's hero maker.
    ~JoystickTest() override {
        Restart();
        LocationSetupServices::SetCurrent(nullptr);
    }

    Engine::Ref<Joystick> NewJoystick(float handleWidth = 80) {
        auto area = Engine::SceneObject::Create("Joystick");
        // Kept inactive while it is put together: Awake reads the widths of the parts, and without
        // them the radius would stay 0 and the warning would be logged.
        area->SetActive(false);
        auto touchArea = area->AddComponent<Engine::UI::RectTransform>();
        touchArea->SetSizeDelta({1080, 1920});
        // Centred on half its size, the area spans 0 to 1080 by 0 to 1920, so screen points such
        // as (300, 500) fall inside it.
        area->Transform().SetPosition({540, 960, 0});
        auto base = Engine::SceneObject::Create("Stick", area->Transform());
        auto stick = base->AddComponent<Engine::UI::RectTransform>();
        stick->SetSizeDelta({200, 200});
        auto knob = Engine::SceneObject::Create("Handle", base->Transform());
        handle = knob->AddComponent<Engine::UI::RectTransform>();
        handle->SetSizeDelta({handleWidth, handleWidth});
        joystick = area->AddComponent<Joystick>();
        joystick->SetParts(touchArea, stick, handle);
        // Listeners are added before activation, so events raised during the set-up are logged
        // too; tests that don't want them clear the log.
        joystick->Moved.Add([this] { log.push_back("moved"); });
        joystick->DirectionUpdated.Add(
            [this](Engine::Vector2 direction) { log.push_back("direction " + Text(direction)); });
        joystick->PointerDown.Add([this](bool pressed) { log.push_back(pressed ? "down" : "up"); });
        joystick->PointerSwipe.Add([this](Engine::Vector2 direction, float seconds) {
            char held[16];
            std::snprintf(held, sizeof held, "%.2g", seconds);
            log.push_back("swipe " + Text(direction) + " " + held);
        });
        area->SetActive(true);
        return joystick;
    }

    // A touch at the screen's point (300, 500), dragged by `offsets`, then lifted.
    void Touch(const std::vector<Engine::Vector2>& offsets, float heldSeconds = 0) {
        joystick->OnPointerDown(At({300, 500}));
        for (const Engine::Vector2& offset : offsets) {
            joystick->OnDrag(At(Engine::Vector2{300, 500} + offset));
        }
        if (heldSeconds > 0) {
            // One frame of this length, run while the touch is down, adds exactly the held time to
            // the press timer.
            StepFrame(heldSeconds);
        }
        // The position of the lift plays no part; the swipe comes from where the last drag left
        // the handle.
        joystick->OnPointerUp(At({300, 500}));
    }

    Engine::Vector2 Handle() const {
        const Engine::Vector3& position = handle->Transform().LocalPosition();
        return {position.x, position.y};
    }

    Engine::Ref<Joystick> joystick;
    Engine::Ref<Engine::UI::RectTransform> handle;
    std::vector<std::string> log;
};

TEST_F(JoystickTest, TouchesAndInputValuesBecomeDirectionsWithinTheTilt) {
    struct Case {
        const char* name;
        std::vector<Engine::Vector2> drags;  // touch drags from the press
        std::vector<const char*> control;    // or an input control and its values
        // One entry per step, the last being zero, which lets the control go.
        std::vector<Engine::Vector2> values;
        std::vector<std::string> events;
    };

    // A release reports the zero direction first, then the swipe with the direction held before
    // it, then "up". The drag (30, 40) has length 50, inside the radius of 60, and is only scaled
    // to 0.5, 0.667. The gamepad's (0.5, 0.5) has length 0.71 and stays as it is too.
    const Case cases[] = {
        {"a drag beyond the tilt is held at its edge",
         {{120, 0}},
         {},
         {},
         {"down", "direction 1,0", "moved", "direction 0,0", "swipe 1,0 0", "up"}},
        {"a tap without a drag swipes nothing", {}, {}, {}, {"down", "direction 0,0", "up"}},
        {"a release after a drag swipes its last direction",
         {{30, 40}},
         {},
         {},
         {"down", "direction 0.5,0.667", "moved", "direction 0,0", "swipe 0.5,0.667 0", "up"}},
        {"the keyboard's right arrow",
         {},
         {"<Keyboard>/rightArrow"},
         {{1, 0}, {0, 0}},
         {"down", "direction 1,0", "moved", "direction 0,0", "swipe 1,0 0", "up"}},
        {"a diagonal of the gamepad's stick",
         {},
         {"<Gamepad>/leftStick"},
         {{0.5f, 0.5f}, {0, 0}},
         {"down", "direction 0.5,0.5", "moved", "direction 0,0", "swipe 0.5,0.5 0", "up"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Restart();
        // The restart took the fixture's game manager with it, so each case needs a new one before
        // its stick.
        auto manager = Engine::SceneObject::Create("Main")->AddComponent<GameManager>();
        manager->SetInputActions(std::make_shared<GameInputActions>());
        NewJoystick();
        // Drops whatever the restart and the new stick's set-up have written.
        log.clear();
        if (c.control.empty()) {
            Touch(c.drags);
        } else {
            for (const Engine::Vector2& value : c.values) {
                if (std::string_view(c.control.front()).starts_with("<Keyboard>")) {
                    // A key has no value of its own to set: a non-zero x presses it and zero
                    // releases it.
                    value.x != 0 ? Engine::Input::InputSystem::Press(c.control.front())
                                 : Engine::Input::InputSystem::Release(c.control.front());
                } else {
                    Engine::Input::InputSystem::SetValue(c.control.front(), value);
                }
            }
        }
        EXPECT_THAT(log, ElementsAreArray(c.events));
        EXPECT_EQ(Handle(), Engine::Vector2{});
    }
}

TEST_F(JoystickTest, ADraggedHandleStaysOnTheTiltCircle) {
    NewJoystick();
    EXPECT_EQ(joystick->MaxStickTilt(), 60);
    joystick->OnPointerDown(At({300, 500}));
    joystick->OnDrag(At({420, 500}));
    EXPECT_EQ(Handle(), (Engine::Vector2{60, 0}));
    joystick->OnDrag(At({300, 470}));
    // Each drag counts from the press point, not from the previous drag: 500 to 470 gives -30,
    // with nothing left of the 120 to the right.
    EXPECT_EQ(Handle(), (Engine::Vector2{0, -30}));
}

TEST_F(JoystickTest, ASwipeCarriesTheTimeSinceTheLastTouchPress) {
    NewJoystick();
    log.clear();
    Touch({{30, 40}}, 0.5f);
    // Entry 4 follows "down", the drag's direction, "moved" and the zero direction.
    EXPECT_EQ(log[4], "swipe 0.5,0.667 0.5");

    // The input action's press neither resets the timer nor counts as a touch.
    StepFrame(0.25f);
    Engine::Input::InputSystem::SetValue("<Gamepad>/leftStick", {0.3f, 0});
    StepFrame(0.25f);
    log.clear();
    Engine::Input::InputSystem::SetValue("<Gamepad>/leftStick", {0, 0});
    // The timer stood at 0.5 s when the touch ended and ran through two frames of 0.25 s, which
    // makes 1.
    EXPECT_THAT(log, ElementsAre("direction 0,0", "swipe 0.3,0 1", "up"));
    // Only OnPointerDown sets the pressed flag; the action raises PointerDown without it.
    EXPECT_FALSE(joystick->IsPressed());
}

TEST_F(JoystickTest, AStickThatCannotTiltReportsNoDirection) {
    Runtime::ConsoleCapture console;
    // A handle as wide as the base gives (200 - 200) * 0.5 = 0.
    NewJoystick(200);
    log.clear();
    Touch({{50, 20}});
    // The drag still counts as a move, but with a zero direction, and so the release has no swipe
    // to send.
    EXPECT_THAT(log, ElementsAre("down", "direction 0,0", "moved", "direction 0,0", "up"));
    // The one warning comes from Awake; neither the drag nor the release logs again.
    EXPECT_EQ(console.Entries().size(), 1u);
}

TEST_F(JoystickTest, SwitchingTheStickOffReleasesItAndItsAction) {
    NewJoystick();
    joystick->OnPointerDown(At({300, 500}));
    log.clear();
    joystick->SetEnabled(false);
    EXPECT_THAT(log, ElementsAre("direction 0,0", "up"));
    // The handle's parent is the stick's base, the object that ShowStick switches.
    EXPECT_FALSE(handle->SceneObject()->Transform().Parent()->SceneObject()->ActiveSelf());
    EXPECT_FALSE(GameManager::Instance()->InputActions()->Player().Joystick()->Enabled());
    joystick->SetEnabled(true);
    EXPECT_TRUE(GameManager::Instance()->InputActions()->Player().Joystick()->Enabled());
}

// The level whose start routine creates a hero through the services.
class JoystickHintTest : public JoystickTest {
protected:
    // The services must be in place before the level starts and asks for its hero; the base
    // fixture's destructor clears them.
    JoystickHintTest() { LocationSetupServices::SetCurrent(std::make_shared<HeroMaker>()); }

    void NewLevel(bool hideTutorial) {
        auto root = Engine::SceneObject::Create("Level");
        // Inactive until the flag is set, so that the level never runs with the default one.
        root->SetActive(false);
        root->AddComponent<Location>()->SetHideTutorial(hideTutorial);
        root->SetActive(true);
    }
};

TEST_F(JoystickHintTest, TheHandleSwingsOutAndRestsUntilTheStickIsFirstMoved) {
    NewJoystick();
    StepFrame(0.1f);
    EXPECT_EQ(Handle(), Engine::Vector2{});  // no hero yet
    NewLevel(false);
    StepFrame(0.1f);  // the level's start routine runs its first frame
    StepFrame(0.1f);  // the hero is created

    struct Pose {
        float seconds;
        float share;  // of the full swing
    };

    // t grows by three times the frame time: sin(3 x seconds), clamped to 0 and 1.
    float elapsed = 0;
    // The times count from the start of the hint: sin(0.3) = 0.2955, sin(1.5708) = 1 and
    // sin(3.1416) = 0. With a full share of 42.4, the first pose is at about 12.5 on both axes.
    for (const Pose& pose : {Pose{0.1f, 0.2955f}, Pose{0.5236f, 1}, Pose{1.0472f, 0}}) {
        // Steps by the difference, as the poses hold absolute times.
        StepFrame(pose.seconds - elapsed);
        elapsed = pose.seconds;
        const float full = 60 / std::sqrt(2.0f);
        EXPECT_NEAR(Handle().x, full * pose.share, 0.05f) << pose.seconds;
        EXPECT_NEAR(Handle().y, full * pose.share, 0.05f) << pose.seconds;
    }
    joystick->OnPointerDown(At({300, 500}));
    joystick->OnDrag(At({310, 500}));
    // The drag ended the hint's loop; were it still running, these frames would pull the handle
    // back onto the diagonal.
    StepFrames(5, 0.1f);
    EXPECT_EQ(Handle(), (Engine::Vector2{10, 0}));
}

TEST_F(JoystickHintTest, ALevelWithoutTheTutorialSkipsTheHintWithOneMove) {
    NewJoystick();
    NewLevel(true);
    log.clear();
    StepFrames(4, 0.1f);
    // The skipped hint raises Moved alone, with no direction, since the handle itself never moved.
    EXPECT_THAT(log, ElementsAre("moved"));
    EXPECT_EQ(Handle(), Engine::Vector2{});
}

}  // namespace
}  // namespace Game

/*
 * Drives the controller, its bindings and the virtual mouse with simulated input and checks what
 * reaches the on-screen buttons. The fixture wires the scene, Launch() starts the listening, and
 * Bind() adds buttons whose click, down and up go to `_log`, which TakeLog() reads and empties.
 * Presses and releases take effect within the call that makes them, so the button tests read the
 * log without stepping a frame. The tests of cursor movement and click holding do step frames,
 * because the virtual mouse is updated frame by frame.
 */
#include "game/play/controller.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/play/controller_loom_binding.h"
#include "game/play/game_input_actions.h"
#include "game/play/virtual_mouse.h"
#include "platform/engine/input/input_devices.h"
#include "platform/engine/input/input_system.h"
#include "platform/engine/input/player_input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/widgets_test_support.h"

namespace Loomwork::ControllerInput {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// With the face buttons not reversed, East is Accept and South is Cancel; the expected logs depend
// on this pairing.
constexpr std::string_view kEast = "<Gamepad>/buttonEast";
constexpr std::string_view kSouth = "<Gamepad>/buttonSouth";
constexpr std::string_view kLeftShoulder = "<Gamepad>/leftShoulder";

// A host for the buttons' sounds and haptics, a controller with its player input and a virtual
// mouse whose cursor sits on a full-screen canvas.
class ControllerTest : public UI::Testing::WidgetTest {
protected:
    ControllerTest() {
        RunHost();
        // Screen and canvas agree on 1080 by 1920, and the canvas sits at its centre, (540, 960).
        // A screen point therefore becomes a cursor offset by subtracting that centre; change one
        // of these and the expected cursor positions change too.
        Engine::Screen::SetSize(1080, 1920);
        auto object = Engine::SceneObject::Create("Controller");
        // Kept inactive until the player input and the mouse are set, so the components do not
        // come alive with empty references.
        object->SetActive(false);
        _playerInput = object->AddComponent<Engine::Input::PlayerInput>();
        _controller = object->AddComponent<Controller>();
        _controller->SetPlayerInput(_playerInput);
        auto canvas = Engine::SceneObject::Create("Canvas");
        auto canvasRect = canvas->AddComponent<Engine::UI::RectTransform>();
        canvasRect->SetSizeDelta({1080, 1920});
        canvasRect->SetAnchoredPosition({540, 960});
        auto cursor = Engine::SceneObject::Create("Cursor", canvas->Transform());
        _cursor = cursor->AddComponent<Engine::UI::RectTransform>();
        _cursor->SetAnchoredPosition({-40, 0});
        _mouse = canvas->AddComponent<VirtualMouse>();
        _mouse->SetCanvas(canvas->AddComponent<Engine::UI::Canvas>(), canvasRect);
        _mouse->SetPlayerInput(_playerInput);
        _mouse->SetCursor(_cursor);
        _controller->SetMouse(_mouse);
        object->SetActive(true);
    }

    // Each test makes its own action set, so it is disposed of with the fixture, before the
    // members and the base fixture go.
    ~ControllerTest() override { _actions->Dispose(); }

    // The game manager's launch enables its action set and hands it over; the controller
    // listens a frame on.
    void Launch() {
        _actions->Enable();
        _controller->Init(_actions);
        StepFrame();
    }

    struct Bound {
        Engine::Ref<UI::LoomButton> button;
        Engine::Ref<ControllerLoomBinding> binding;
        Engine::Ref<Engine::UI::Image> glyph;
    };

    // An on-screen button with its binding (enabled) and glyph; its presses go to the log.
    Bound Bind(const std::string& name, ControllerButtonType type) {
        auto object = Engine::SceneObject::Create(name);
        // Inactive while it is put together: the binding registers under its type when it is
        // enabled, so the type, button and glyph must be set before the SetActive(true) below.
        object->SetActive(false);
        Bound bound;
        bound.button = object->AddComponent<UI::LoomButton>();
        bound.glyph = Engine::SceneObject::Create("Glyph", object->Transform())
                          ->AddComponent<Engine::UI::Image>();
        bound.binding = object->AddComponent<ControllerLoomBinding>();
        bound.binding->SetLoomButton(bound.button);
        bound.binding->SetIcon(bound.glyph);
        bound.binding->SetButtonType(type);
        // Click, down and up are logged apart, so a test sees their order as well as their
        // presence. The name is captured by value because the handlers outlive this call.
        bound.button->OnClick.Add([this, name] { _log.push_back(name + " click"); });
        bound.button->PressedDown.Add(
            [this, name](const Engine::UI::PointerEventData&) { _log.push_back(name + " down"); });
        bound.button->GoesUp.Add(
            [this, name](const Engine::UI::PointerEventData&) { _log.push_back(name + " up"); });
        object->SetActive(true);
        return bound;
    }

    // No frame passes between press and release, so a tap covers the immediate path only.
    void Tap(std::string_view control) {
        Engine::Input::InputSystem::Press(control);
        Engine::Input::InputSystem::Release(control);
    }

    // Emptying the log on each read means an expectation sees only what happened since the one
    // before.
    std::vector<std::string> TakeLog() { return std::exchange(_log, {}); }

    std::shared_ptr<Game::GameInputActions> _actions = std::make_shared<Game::GameInputActions>();
    Engine::Ref<Engine::Input::PlayerInput> _playerInput;
    Engine::Ref<Controller> _controller;
    Engine::Ref<VirtualMouse> _mouse;
    Engine::Ref<Engine::UI::RectTransform> _cursor;
    std::vector<std::string> _log;
};

// The Accept stack, bottom to top, goes [Hud, Popup], then [Hud] once the popup is disabled, [Hud,
// Popup] again, [Popup] when the HUD leaves from below, and finally empty.
TEST_F(ControllerTest, TheTopBindingOfAButtonTypeTakesThePress) {
    Launch();
    Bound hud = Bind("Hud", ControllerButtonType::Accept);
    Bound popup = Bind("Popup", ControllerButtonType::Accept);
    Tap(kEast);
    EXPECT_THAT(TakeLog(), ElementsAre("Popup click", "Popup down", "Popup up"));
    popup.binding->Disable();
    Tap(kEast);
    EXPECT_THAT(TakeLog(), ElementsAre("Hud click", "Hud down", "Hud up"));
    // Out of order: the HUD's binding leaves from under the popup's, which keeps the presses.
    popup.binding->Enable();
    hud.binding->Disable();
    Tap(kEast);
    EXPECT_THAT(TakeLog(), ElementsAre("Popup click", "Popup down", "Popup up"));
    popup.binding->Disable();
    Tap(kEast);
    EXPECT_THAT(TakeLog(), IsEmpty());
    // A destroyed binding does not swallow the presses of its type.
    hud.binding->Enable();
    Bound gone = Bind("Gone", ControllerButtonType::Accept);
    // Destroyed while on top of [Hud, Gone], without a Disable() from the test; the frame after it
    // lets the destruction happen before the tap.
    Engine::Object::Destroy(gone.button->SceneObject().Get());
    StepFrame();
    Tap(kEast);
    EXPECT_THAT(TakeLog(), ElementsAre("Hud click", "Hud down", "Hud up"));
    // Another type's button is not reached.
    Tap(kSouth);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

// South now reaches Accept and East reaches Cancel, the opposite of the plain mapping, while the
// left shoulder still reaches ShoulderLeft.
TEST_F(ControllerTest, ReversedButtonsSwapTheFaceButtonsOnly) {
    _controller->SetReverseButtons(true);
    Launch();
    Bind("Accept", ControllerButtonType::Accept);
    Bind("Cancel", ControllerButtonType::Cancel);
    Bind("Shoulder", ControllerButtonType::ShoulderLeft);
    Tap(kSouth);
    Tap(kEast);
    Tap(kLeftShoulder);
    EXPECT_THAT(TakeLog(), ElementsAre("Accept click", "Accept down", "Accept up", "Cancel click",
                                       "Cancel down", "Cancel up", "Shoulder click",
                                       "Shoulder down", "Shoulder up"));
}

TEST_F(ControllerTest, ABindingDisabledWhileHeldReleasesFirst) {
    Launch();
    Bound close = Bind("Close", ControllerButtonType::Cancel);
    Engine::Input::InputSystem::Press(kSouth);
    // The press has set the binding's pressed flag, so this only notes the wish to disable; the
    // binding stays enabled until the release has sent the pointer-up.
    close.binding->Disable();
    EXPECT_TRUE(close.binding->Enabled());
    Engine::Input::InputSystem::Release(kSouth);
    EXPECT_THAT(TakeLog(), ElementsAre("Close click", "Close down", "Close up"));
    EXPECT_FALSE(close.binding->Enabled());
    // The binding left the stack on that release, so a further tap finds nothing to press.
    Tap(kSouth);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(ControllerTest, ALockedOrHiddenButtonIsNotPressed) {
    Launch();
    Bound buy = Bind("Buy", ControllerButtonType::Action1);
    buy.button->SetInteractable(false);
    Engine::Input::InputSystem::Press("<Gamepad>/buttonWest");
    // A refused press returns before the pressed flag is set, and that flag is what the release
    // looks at.
    EXPECT_FALSE(buy.binding->IsButtonPressed());
    // Unlocked while held: the release of a refused press sends no pointer-up.
    buy.button->SetInteractable(true);
    Engine::Input::InputSystem::Release("<Gamepad>/buttonWest");
    EXPECT_THAT(TakeLog(), IsEmpty());
    Tap("<Gamepad>/buttonWest");
    EXPECT_THAT(TakeLog(), ElementsAre("Buy click", "Buy down", "Buy up"));
}

// With the controller destroyed before the binding exists, both enabling and disabling must cope
// with there being no instance.
TEST_F(ControllerTest, WithoutAControllerABindingRegistersNothing) {
    Engine::Object::Destroy(_controller->SceneObject().Get());
    StepFrame();
    Bound lone = Bind("Lone", ControllerButtonType::Accept);
    // Hiding the glyph is part of enabling without a controller, since no scheme change will come
    // to do it.
    EXPECT_FALSE(lone.glyph->Enabled());
    lone.binding->Disable();
    lone.binding->Enable();
    Tap(kEast);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(ControllerTest, GlyphsAndTheCursorFollowTheControlScheme) {
    Engine::Input::InputDevices::AttachMouse();
    Engine::Input::InputDevices::CurrentMouse()->position = {300, 400};
    Launch();
    Bound hud = Bind("Hud", ControllerButtonType::Accept);
    // Touch is the scheme before any gamepad input, so the glyph and the cursor start hidden.
    EXPECT_EQ(_playerInput->CurrentControlScheme(), "Touch");
    EXPECT_FALSE(hud.glyph->Enabled());
    EXPECT_FALSE(_cursor->SceneObject()->ActiveSelf());

    Runtime::ConsoleCapture capture;
    Engine::Input::InputSystem::SetValue("<Gamepad>/leftStick", {0, 1});
    // A second stick movement on the same gamepad must not report the connection again: one
    // message is expected for the two.
    Engine::Input::InputSystem::SetValue("<Gamepad>/leftStick", {1, 0});
    EXPECT_THAT(capture.Messages(), ElementsAre("Gamepad connected: Gamepad"));
    EXPECT_THAT(_playerInput->Devices(), ElementsAre("Gamepad", "VirtualMouse"));
    EXPECT_TRUE(hud.glyph->Enabled());
    EXPECT_TRUE(_cursor->SceneObject()->ActiveSelf());
    EXPECT_FALSE(Engine::Input::InputDevices::CursorVisible());
    // The virtual cursor starts where the system mouse was.
    EXPECT_EQ(_mouse->Device()->position, Engine::Vector2(300, 400));
    // The canvas centre taken from the mouse position: 300 - 540 = -240 and 400 - 960 = -560.
    EXPECT_EQ(_cursor->AnchoredPosition(), Engine::Vector2(-240, -560));
    // Bound when the gamepad is already in use, so its glyph comes from the answer to its
    // registration and not from a scheme change.
    Bound popup = Bind("Popup", ControllerButtonType::Accept);
    EXPECT_TRUE(popup.glyph->Enabled());

    // Moved away from the starting point so that the last check can tell the position handed back
    // to the system mouse from the one it had before, (300, 400).
    _mouse->Device()->position = {700, 900};
    Engine::Input::InputSystem::Press("<Touchscreen>/touch0/press");
    EXPECT_EQ(_playerInput->CurrentControlScheme(), "Touch");
    EXPECT_FALSE(hud.glyph->Enabled());
    EXPECT_FALSE(popup.glyph->Enabled());
    EXPECT_FALSE(_cursor->SceneObject()->ActiveSelf());
    EXPECT_TRUE(Engine::Input::InputDevices::CursorVisible());
    EXPECT_EQ(Engine::Input::InputDevices::CurrentMouse()->position, Engine::Vector2(700, 900));
}

TEST_F(ControllerTest, TheRightStickMovesTheCursorInsideThePadding) {
    Launch();
    ASSERT_TRUE(_mouse->Device());
    EXPECT_TRUE(Engine::Input::InputDevices::Contains(*_mouse->Device()));
    _mouse->Device()->position = {100, 960};
    Engine::Input::InputSystem::SetValue("<Gamepad>/rightStick", {1, 0});
    // A full push moves the cursor 250 a frame here, so two frames take x from 100 to 600, and the
    // cursor's offset becomes 600 - 540 = 60.
    StepFrames(2);
    EXPECT_EQ(_mouse->Device()->position, Engine::Vector2(600, 960));
    EXPECT_EQ(_mouse->Device()->delta, Engine::Vector2(250, 0));
    EXPECT_EQ(_cursor->AnchoredPosition(), Engine::Vector2(60, 0));
    // Two more frames would reach 1100; the padding of 10 stops x at 1080 - 10 = 1070.
    StepFrames(2);
    EXPECT_EQ(_mouse->Device()->position, Engine::Vector2(1070, 960));
    Engine::Input::InputSystem::SetValue("<Gamepad>/rightStick", {-1, -1});
    // More frames than the way to the corner needs, so both axes end on the padding.
    StepFrames(20);
    EXPECT_EQ(_mouse->Device()->position, Engine::Vector2(10, 10));
    // A screen too small for the padding keeps the cursor at its centre.
    Engine::Screen::SetSize(12, 300);
    StepFrame();
    // A width of 12 would allow x from 10 to 2, an empty range, so x takes the middle, 6. The
    // height of 300 still allows 10 to 290, so y stays at 10.
    EXPECT_EQ(_mouse->Device()->position, Engine::Vector2(6, 10));
}

TEST_F(ControllerTest, HoldingClickHoldsTheVirtualLeftButton) {
    Launch();
    const auto& device = _mouse->Device();
    std::vector<bool> states;
    // Read once a frame: the virtual button must stay down for the whole hold, not just for the
    // first frame.
    Engine::Input::InputSystem::Press("<Gamepad>/rightShoulder");
    for (int frame = 0; frame < 3; ++frame) {
        StepFrame();
        states.push_back(device->leftButton);
    }
    Engine::Input::InputSystem::Release("<Gamepad>/rightShoulder");
    StepFrame();
    states.push_back(device->leftButton);
    EXPECT_THAT(states, ElementsAre(true, true, true, false));
    // Gone with the controller: the device leaves the input devices.
    Engine::Object::Destroy(_controller->SceneObject().Get());
    StepFrame();
    EXPECT_FALSE(Engine::Input::InputDevices::Contains(*device));
}

}  // namespace
}  // namespace Loomwork::ControllerInput

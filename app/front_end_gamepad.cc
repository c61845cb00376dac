/*
 * Reports gamepad play to the front end. Two per-frame callbacks poll the controller singleton,
 * one for the control scheme and one for the virtual cursor, and each keeps what it last saw in
 * shared state so that a line appears on a change and not on each frame. Glyph changes and button
 * presses arrive through event subscriptions passed to Keep instead. The callbacks hold the front
 * end by reference, so it must outlive them.
 */
#include <cmath>
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "game/play/controller.h"
#include "game/play/controller_loom_binding.h"
#include "game/play/virtual_mouse.h"
#include "platform/engine/input/input_devices.h"
#include "platform/engine/input/player_input.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/enum_traits.h"

namespace Game {

using Loomwork::ControllerInput::Controller;
using Loomwork::ControllerInput::ControllerLoomBinding;

void WatchGamepad(FrontEnd& frontEnd) {
    // The control scheme the player is on, as it changes.
    frontEnd.EachFrame([&frontEnd, scheme = std::make_shared<std::string>()] {
        const auto& controller = Controller::Instance();
        const auto& input = controller ? controller->PlayerInput() : nullptr;
        // The remembered scheme starts empty, so the first scheme with a name is reported as a
        // change. Without a controller or its input the remembered scheme stays as it was.
        if (!input || input->CurrentControlScheme() == *scheme) {
            return;
        }
        *scheme = input->CurrentControlScheme();
        frontEnd.Show("Gamepad", "the player is on " + *scheme + ".");
    });

    // Where the virtual cursor comes to rest after the right stick moved it (it shows only on
    // the gamepad).
    struct CursorWatch {
        Engine::Vector2 last;
        bool moving = false;
    };

    frontEnd.EachFrame([&frontEnd, watch = std::make_shared<CursorWatch>()] {
        const auto& controller = Controller::Instance();
        const auto& mouse = controller ? controller->Mouse() : nullptr;
        const auto& device = mouse ? mouse->Device() : nullptr;
        if (!device) {
            return;
        }
        // A frame that sees movement only records it; the report waits for a frame with an
        // unchanged position. Positions (10, 5), (14, 5), (14, 5) print nothing for the first two
        // and (14, 5) on the third.
        if (device->position != watch->last) {
            watch->last = device->position;
            const auto& input = controller->PlayerInput();
            // Each moving frame decides this again, so the scheme at the last movement counts. The
            // controller is not null here, since the device was reached through it.
            watch->moving = input && input->CurrentControlScheme() == "Gamepad";
            return;
        }
        if (watch->moving) {
            // Cleared with the report, so a resting cursor is told once until it moves again.
            watch->moving = false;
            frontEnd.Show("Gamepad", "the cursor stands at ("
                                         + std::to_string(std::lround(device->position.x)) + ", "
                                         + std::to_string(std::lround(device->position.y)) + ").");
        }
    });
    // The glyphs as they show and hide, and the buttons that gamepad buttons press.
    frontEnd.Keep(ControllerLoomBinding::GlyphChanged().Subscribe(
        [&frontEnd](const ControllerLoomBinding& binding, bool shown) {
            frontEnd.Show("Gamepad", "the " + Runtime::EnumName(binding.ButtonType())
                                         + " glyph of '" + binding.SceneObject()->Name() + "' "
                                         + (shown ? "shows." : "hides."));
        }));
    frontEnd.Keep(ControllerLoomBinding::Pressed().Subscribe(
        [&frontEnd](const ControllerLoomBinding& binding) {
            frontEnd.Show("Gamepad", Runtime::EnumName(binding.ButtonType()) + " presses '"
                                         + binding.SceneObject()->Name() + "'.");
        }));
}

}  // namespace Game

#pragma once

// A gamepad button's hold on an on-screen button: while the binding is enabled, the scene's
// Controller hands it the presses of its button type, and it presses the button as a tap would
// (the click at once, then the pointer-down; the pointer-up on release). Its glyph shows while
// the player is on the gamepad.
//
// A button that is not interactable, or not active in the hierarchy, is not pressed: the screens
// lock their buttons that way (a purchase in flight, a reward with no ad ready), and the gamepad
// must not get round the lock. Disabled while its gamepad button is held, the binding waits for
// the release, so the button still gets its pointer-up. Without a Controller in the scene the
// binding registers nothing and hides its glyph.

#include <tuple>

#include "game/play/controller.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class Image;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}  // namespace Loomwork::UI

namespace Loomwork::ControllerInput {

class ControllerLoomBinding final : public Engine::Behaviour {
public:
    // Raised when a binding presses its button, after the button heard of it.
    static Runtime::Event<const ControllerLoomBinding&>& Pressed();
    // Raised when a binding's glyph shows or hides.
    static Runtime::Event<const ControllerLoomBinding&, bool>& GlyphChanged();

    ControllerButtonType ButtonType() const { return _button; }

    const Engine::Ref<Loomwork::UI::LoomButton>& LoomButton() const { return _loomButton; }

    const Engine::Ref<Engine::UI::Image>& Icon() const { return _icon; }

    void Enable();
    // While the gamepad button is held, the binding disables itself on its release.
    void Disable();

    void OnButtonPressed(Engine::Input::InputAction& context);
    void OnButtonReleased(Engine::Input::InputAction& context);
    void OnControlSchemeChanged(bool isControllerEnabled);

    bool IsButtonPressed() const { return _isButtonPressed; }

    void SetLoomButton(Engine::Ref<Loomwork::UI::LoomButton> button) {
        _loomButton = std::move(button);
    }

    void SetIcon(Engine::Ref<Engine::UI::Image> icon) { _icon = std::move(icon); }

    void SetButtonType(ControllerButtonType type) { _button = type; }

    template <class Self = ControllerLoomBinding>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_loomButton", &Self::_loomButton), Field("_icon", &Self::_icon),
                          Field("_button", &Self::_button)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowIcon(bool shown);

    Engine::Ref<Loomwork::UI::LoomButton> _loomButton;
    Engine::Ref<Engine::UI::Image> _icon;
    ControllerButtonType _button = ControllerButtonType::Accept;
    bool _isButtonPressed = false;
    bool _shouldDisable = false;
};

RUNTIME_TYPE_NAME(ControllerLoomBinding, "Loomwork.ControllerInput.ControllerLoomBinding")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ControllerLoomBinding);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ControllerLoomBinding);

}  // namespace Loomwork::ControllerInput

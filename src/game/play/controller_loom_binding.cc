/*
 * Carries a press from the Controller to the on-screen button, with two flags that tie press and
 * release together. A press that gets through sets `_isButtonPressed`, without which a release
 * does nothing; a Disable() in between only sets `_shouldDisable`, which the release then carries
 * out. Enabling and disabling join and leave the Controller's stack and drive the glyph through
 * ShowIcon.
 */
#include "game/play/controller_loom_binding.h"

#include "game/play/controller_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_value.h"
#include "ui/widgets/loom_button.h"

namespace Loomwork::ControllerInput {

// One event shared by all bindings, created on first use; the argument tells listeners which
// binding pressed.
Runtime::Event<const ControllerLoomBinding&>& ControllerLoomBinding::Pressed() {
    static Runtime::Event<const ControllerLoomBinding&> event;
    return event;
}

Runtime::Event<const ControllerLoomBinding&, bool>& ControllerLoomBinding::GlyphChanged() {
    static Runtime::Event<const ControllerLoomBinding&, bool> event;
    return event;
}

void ControllerLoomBinding::Enable() {
    SetEnabled(true);
}

void ControllerLoomBinding::Disable() {
    if (_isButtonPressed) {
        _shouldDisable = true;
        return;
    }
    SetEnabled(false);
}

void ControllerLoomBinding::OnButtonPressed(Engine::Input::InputAction& context) {
    if (!_loomButton || !_loomButton->IsInteractable()
        || !_loomButton->SceneObject()->ActiveInHierarchy()) {
        return;
    }
    // Set before the click is raised, so a click handler that calls Disable() is put off until the
    // release.
    _isButtonPressed = true;
    _loomButton->OnClick.Raise();
    _loomButton->OnPointerDown(ControllerExtensions::ToPointerEventData(context));
    Pressed().Raise(*this);
}

void ControllerLoomBinding::OnButtonReleased(Engine::Input::InputAction& context) {
    if (!_isButtonPressed) {
        return;
    }
    _isButtonPressed = false;
    if (_loomButton) {
        _loomButton->OnPointerUp(ControllerExtensions::ToPointerEventData(context));
    }
    if (_shouldDisable) {
        _shouldDisable = false;
        SetEnabled(false);
    }
}

void ControllerLoomBinding::OnControlSchemeChanged(bool isControllerEnabled) {
    ShowIcon(isControllerEnabled);
}

void ControllerLoomBinding::OnEnable() {
    const auto& controller = Controller::Instance();
    // Without a Controller the && stops before RegisterButton and the glyph is hidden.
    ShowIcon(controller && controller->RegisterButton(*this));
}

void ControllerLoomBinding::OnDisable() {
    // Whatever took it off (its screen closed under the press), it comes back unpressed.
    _isButtonPressed = false;
    _shouldDisable = false;
    if (const auto& controller = Controller::Instance()) {
        controller->UnregisterButton(*this);
    }
    ShowIcon(false);
}

void ControllerLoomBinding::ShowIcon(bool shown) {
    // Raises only on a real change, and not at all without an icon.
    if (_icon && _icon->Enabled() != shown) {
        _icon->SetEnabled(shown);
        GlyphChanged().Raise(*this, shown);
    }
}

RUNTIME_RECORD_CONVERSIONS(ControllerLoomBinding)
ENGINE_COMPONENT_TYPE(ControllerLoomBinding)

}  // namespace Loomwork::ControllerInput

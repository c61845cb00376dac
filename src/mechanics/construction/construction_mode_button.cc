/*
 * Keeps a two-state button in step with the construction controller: Awake subscribes presses to
 * SwitchMode, which writes the flipped mode to the controller and hands the same value to
 * SwitchIcon. The button stores no mode of its own, so ShowsDeconstruction answers from the icon's
 * active flag. SetParts has to come before Awake, which subscribes only to a button it finds at
 * that moment.
 */
#include "mechanics/construction/construction_mode_button.h"

#include <utility>

#include "mechanics/construction/construction_component_types.h"
#include "mechanics/construction/construction_controller.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/runtime/data_value.h"

namespace Game {

void ConstructionModeButton::Awake() {
    if (_button) {
        _clicked = _button->OnClick.Subscribe(this, &ConstructionModeButton::SwitchMode);
    }
    // Starts from the building icon, whichever icons were active before.
    SwitchIcon(false);
}

void ConstructionModeButton::SetParts(Engine::Ref<Engine::UI::Button> button,
                                      Engine::Ref<Engine::SceneObject> icon,
                                      Engine::Ref<Engine::SceneObject> constructionIcon,
                                      Engine::Ref<Engine::SceneObject> deconstructionIcon) {
    _button = std::move(button);
    _icon = std::move(icon);
    _constructionIcon = std::move(constructionIcon);
    _detructionIcon = std::move(deconstructionIcon);
}

void ConstructionModeButton::SwitchMode() {
    const Engine::Ref<ConstructionController> controller = ConstructionController::Instance();
    // With no controller the mode is false, so a press shows the building icon again.
    const bool mode = controller ? !controller->DeconstructionMode() : false;
    if (controller) {
        controller->SetDeconstructionMode(mode);
    }
    SwitchIcon(mode);
}

void ConstructionModeButton::SwitchIcon(bool deconstructionMode) {
    if (_detructionIcon) {
        _detructionIcon->SetActive(deconstructionMode);
    }
    if (_constructionIcon) {
        _constructionIcon->SetActive(!deconstructionMode);
    }
}

bool ConstructionModeButton::ShowsDeconstruction() const {
    // A missing icon counts as not shown.
    return _detructionIcon && _detructionIcon->ActiveSelf();
}

RUNTIME_RECORD_CONVERSIONS(ConstructionModeButton)

void RegisterConstructionModeButtonComponentTypes() {
    Engine::ComponentTypes::Register<ConstructionModeButton>();
}

}  // namespace Game

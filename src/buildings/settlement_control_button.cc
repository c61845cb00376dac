#include "buildings/settlement_control_button.h"

namespace Game {

Engine::Ref<SettlementControlButton>
SettlementControlButton::Create(ControlType type, Engine::Ref<Engine::SceneObject> anchor) {
    const Engine::Ref<SettlementControlButtonFactory>& factory =
        SettlementControlButtonFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<SettlementControlButton> button = factory->Create();
    button->_type = type;
    if (button->_notificationControl) {
        button->_notificationControl->Initialize();
    }
    button->Initialize(std::move(anchor));
    return button;
}

void SettlementControlButton::UpdateInfo() {
    if (_notificationControl) {
        _notificationControl->UpdateState();
    }
}

Engine::Ref<FlagNameScreenButton> FlagNameScreenButton::Create(
    Engine::Ref<Engine::SceneObject> anchor) {
    const Engine::Ref<FlagNameScreenButtonFactory>& factory =
        FlagNameScreenButtonFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<FlagNameScreenButton> button = factory->Create();
    button->Initialize(std::move(anchor));
    return button;
}

}  // namespace Game

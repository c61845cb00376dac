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

namespace {

// A shown button of the factory `TFactory` following `anchor`; none without a factory.
template <class TFactory, class TButton>
Engine::Ref<TButton> CreateShown(Engine::Ref<Engine::SceneObject> anchor) {
    const Engine::Ref<TFactory>& factory = TFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<TButton> button = factory->Create();
    button->Initialize(std::move(anchor));
    return button;
}

}  // namespace

Engine::Ref<FlagNameScreenButton> FlagNameScreenButton::Create(
    Engine::Ref<Engine::SceneObject> anchor) {
    return CreateShown<FlagNameScreenButtonFactory, FlagNameScreenButton>(std::move(anchor));
}

Engine::Ref<ResourceExchangerButton> ResourceExchangerButton::Create(
    Engine::Ref<Engine::SceneObject> anchor) {
    return CreateShown<ResourceExchangerButtonFactory, ResourceExchangerButton>(std::move(anchor));
}

Engine::Ref<AfkRaidButton> AfkRaidButton::Create(Engine::Ref<Engine::SceneObject> anchor) {
    return CreateShown<AfkRaidButtonFactory, AfkRaidButton>(std::move(anchor));
}

}  // namespace Game

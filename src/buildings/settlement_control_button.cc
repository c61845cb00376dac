/*
 * Builds the floating buttons and ties the settlement button's badge to the button's life. Create
 * takes a button by kind, starts its badge, attaches the button to its anchor and refreshes the
 * badge once; Destroy clears the badge before the base class does its part. The flag, exchanger
 * and raider buttons have neither kind nor badge, so one shared helper makes each of them from its
 * own factory. The rest supplies the runtime data and component registrations for these types.
 */
#include "buildings/settlement_control_button.h"

#include "buildings/buildings_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"

namespace Game {

Engine::Ref<SettlementControlButton>
SettlementControlButton::Create(ControlType type, Engine::Ref<Engine::SceneObject> anchor) {
    Engine::Ref<SettlementControlButton> button =
        TakeWorldButton<SettlementControlButtonFactory>(type);
    // An empty reference goes back to the caller, who must test it before calling UpdateInfo.
    if (!button) {
        return {};
    }
    // The badge is optional. Initialize here and Clear in Destroy bracket each use of the button,
    // and Initialize comes before the first UpdateState below.
    if (button->_notificationControl) {
        button->_notificationControl->Initialize();
    }
    button->Initialize(std::move(anchor));
    // Gives the badge its first state; later changes show only when UpdateInfo is called again.
    button->UpdateInfo();
    return button;
}

void SettlementControlButton::UpdateInfo() {
    if (_notificationControl) {
        _notificationControl->UpdateState();
    }
}

void SettlementControlButton::Destroy() {
    if (_notificationControl) {
        _notificationControl->Clear();
    }
    // Comes last, so the badge is cleared before the base class lets the button go.
    TypedWorldControlButton<ControlType>::Destroy();
}

Engine::Ref<FlagNameScreenButton>
FlagNameScreenButton::Create(Engine::Ref<Engine::SceneObject> anchor) {
    return CreateShownWorldButton<FlagNameScreenButtonFactory>(std::move(anchor));
}

Engine::Ref<ResourceExchangerButton>
ResourceExchangerButton::Create(Engine::Ref<Engine::SceneObject> anchor) {
    return CreateShownWorldButton<ResourceExchangerButtonFactory>(std::move(anchor));
}

Engine::Ref<AfkRaidButton> AfkRaidButton::Create(Engine::Ref<Engine::SceneObject> anchor) {
    return CreateShownWorldButton<AfkRaidButtonFactory>(std::move(anchor));
}

RUNTIME_ENUM_MEMBERS(SettlementControlType, Library, Museum, ResearchLab, DailyShop, Ascension,
                     Descension, SpheresShop, SpheresReborn, SpheresMerge, HealthPotionsShop,
                     OrbsShardsShop, Clan)

RUNTIME_RECORD_CONVERSIONS(SettlementControlButton)
ENGINE_COMPONENT_TYPE(SettlementControlButton)
RUNTIME_RECORD_CONVERSIONS(SettlementControlButtonFactory)
ENGINE_COMPONENT_TYPE(SettlementControlButtonFactory)
RUNTIME_RECORD_CONVERSIONS(FlagNameScreenButton)
ENGINE_COMPONENT_TYPE(FlagNameScreenButton)
RUNTIME_RECORD_CONVERSIONS(FlagNameScreenButtonFactory)
ENGINE_COMPONENT_TYPE(FlagNameScreenButtonFactory)
RUNTIME_RECORD_CONVERSIONS(ResourceExchangerButton)
ENGINE_COMPONENT_TYPE(ResourceExchangerButton)
RUNTIME_RECORD_CONVERSIONS(ResourceExchangerButtonFactory)
ENGINE_COMPONENT_TYPE(ResourceExchangerButtonFactory)
RUNTIME_RECORD_CONVERSIONS(AfkRaidButton)
ENGINE_COMPONENT_TYPE(AfkRaidButton)
RUNTIME_RECORD_CONVERSIONS(AfkRaidButtonFactory)
ENGINE_COMPONENT_TYPE(AfkRaidButtonFactory)

void RegisterSettlementControlButtonComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<SettlementControlButton>();
    ComponentTypes::Register<SettlementControlButtonFactory>();
    ComponentTypes::Register<FlagNameScreenButton>();
    ComponentTypes::Register<FlagNameScreenButtonFactory>();
}

// Registers the exchanger and raider pairs apart from the settlement and flag ones, so both
// functions have to run for all eight types to be known.
void RegisterResourceExchangerButtonComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<ResourceExchangerButton>();
    ComponentTypes::Register<ResourceExchangerButtonFactory>();
    ComponentTypes::Register<AfkRaidButton>();
    ComponentTypes::Register<AfkRaidButtonFactory>();
}

}  // namespace Game

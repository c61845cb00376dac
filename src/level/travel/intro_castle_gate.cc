/*
 * Looks up an intro gate's destination in the game settings and registers the component type.
 */
#include "level/travel/intro_castle_gate.h"

#include "level/travel/travel_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"

namespace Game {

const std::string& IntroCastleGate::TargetLevel() const {
    // Overwrites the member on each call, so a reference returned earlier shows the new value.
    _targetLevel = GameSettings::Get().GetIntroLevel(_index);
    return _targetLevel;
}

RUNTIME_RECORD_CONVERSIONS(IntroCastleGate)

void RegisterIntroCastleGateComponentTypes() {
    Engine::ComponentTypes::Register<IntroCastleGate>();
}

}  // namespace Game

#pragma once

// The time scale's condition of a battle zone: met while a level is loaded and it is one. The
// settings asset is the built-in resource "BattleZoneCondition" (RegisterBattleZoneCondition).

#include "hud/time_scale_components.h"
#include "platform/runtime/type_info.h"

namespace Game {

class BattleZoneCondition final : public ScriptableTimeScaleCondition {
public:
    bool IsMet() const override;
};

RUNTIME_TYPE_NAME(BattleZoneCondition, "Game.BattleZoneCondition")

// Condition sources of scenes name the asset by this path.
void RegisterBattleZoneCondition();

}  // namespace Game

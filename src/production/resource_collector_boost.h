#pragma once

// Damage overrides a collector asks first: BaseResourceCollectorBoost answers nothing;
// PlayerResourceCollectorBoost, on the hero, gives unlimited damage in an intro scene or while a
// timed boost of the tool is active, else the bear form's damage to emitters while the hero wears
// it, for the tools it lists.

#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/upgrade_type.h"

namespace Game {

class BaseResourceCollectorBoost : public Engine::Behaviour {
public:
    // The damage of a blow with the tool of `upgradeType`, when the boost sets one.
    virtual bool TryGetValue(UpgradeType upgradeType, float& value) {
        (void)upgradeType;
        value = 0;
        return false;
    }
};

RUNTIME_TYPE_NAME(BaseResourceCollectorBoost, "Game.BaseResourceCollectorBoost");

class PlayerResourceCollectorBoost : public BaseResourceCollectorBoost {
public:
    bool TryGetValue(UpgradeType upgradeType, float& value) override;

    void SetUsedUpgrades(std::vector<UpgradeType> upgrades) { _usedUpgrades = std::move(upgrades); }

    template <class Self = PlayerResourceCollectorBoost>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_usedUpgrades", &Self::_usedUpgrades)};
    }

protected:
    void OnEnable() override;

private:
    std::vector<UpgradeType> _usedUpgrades;
    float _damageToEmitters = 0;
};

RUNTIME_TYPE_NAME(PlayerResourceCollectorBoost, "Game.PlayerResourceCollectorBoost");

// The conversions of PlayerResourceCollectorBoost's fields compile once, in
// resource_collector_boost.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerResourceCollectorBoost);

}  // namespace Game

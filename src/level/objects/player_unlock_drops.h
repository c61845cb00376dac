#pragma once

// What the hero is given as its global upgrades unlock: a tool that comes as a pickup (the
// pickaxe, shovel, fishing rod, hunting and seed tools, sickle, swimming and trident tools, the
// new axe and pickaxe) drops as that tool's pickup at the hero; the attack drops the settings'
// initial weapon while the inventory lacks it, also when the attack was unlocked before the hero
// was enabled. Other types drop nothing.
//
// It sits on the hero's object beside PlayerCharacter (whose library lies below the upgrades and
// the pickups) and follows the level's upgrade controller while enabled; without a controller
// only the attack's earlier unlock is looked at. A weapon dropped and still lying is not dropped
// again, so a hero switched off and on (boarding and landing) gets one weapon.

#include "buildings/upgrade_controller.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/upgrade_type.h"

namespace Game {

class EquipmentResource;

class PlayerUnlockDrops final : public Engine::Behaviour {
public:
    // The unlocked type comes as a tool pickup.
    static bool DropsTool(UpgradeType type);

    // The initial weapon's pickup while it lies uncollected; none otherwise.
    Engine::Ref<EquipmentResource> LyingWeapon() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpgradeUnlocked(UpgradeType type);
    void DropInitialWeapon();

    Engine::Ref<UpgradeController> _upgrades;
    Runtime::ScopedSubscription _unlocked;
    Engine::Ref<EquipmentResource> _weapon;
};

RUNTIME_TYPE_NAME(PlayerUnlockDrops, "Game.PlayerUnlockDrops");

}  // namespace Game

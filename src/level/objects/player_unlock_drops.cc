/*
 * Drops pickups at the hero's position when upgrades unlock. OnEnable subscribes to the current
 * upgrade controller and then reads the save for an attack unlocked earlier; later unlocks reach
 * OnUpgradeUnlocked, which chooses between weapon and tool. Both weapon paths meet in
 * DropInitialWeapon, where LyingWeapon prevents a second pickup while the first still lies there.
 * OnDisable ends the subscription and lets go of the controller.
 */
#include "level/objects/player_unlock_drops.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "level/objects/equipment_resource.h"
#include "level/objects/tool_resource.h"
#include "level/objects/world_object_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "save/current_save.h"
#include "save/purchases_area.h"
#include "settings/game_settings.h"
#include "settings/upgrade_settings.h"

namespace Game {

namespace {

constexpr std::array kToolPickups{
    UpgradeType::Pickaxe,      UpgradeType::Shovel,      UpgradeType::FishingRod,
    UpgradeType::HuntTool,     UpgradeType::Sickle,      UpgradeType::SeedTool,
    UpgradeType::SwimmingTool, UpgradeType::TridentTool, UpgradeType::NewAxe,
    UpgradeType::NewPickaxe,
};

// The player's own upgrade has reached level 1, read without making its record in the save.
bool IsUnlocked(UpgradeType type) {
    const std::shared_ptr<PurchasesArea> save = CurrentSaveArea<PurchasesArea>();
    // Without a save nothing counts as unlocked, whatever the settings start with.
    if (save == nullptr) {
        return false;
    }
    const auto& containers = save->DedicatedUpgradeLevelContainers();
    if (const auto shared = containers.find(std::string()); shared != containers.end()) {
        if (const auto found = shared->second.find(type); found != shared->second.end()) {
            // The index counts from zero: 0 is level 1 and a negative one is still locked. A
            // record found here decides alone; the settings aren't asked.
            return found->second->LevelIndex() >= 0;
        }
    }
    // With no record the settings' starting level decides. It counts from one, unlike the index
    // above, and a type without a descriptor is locked.
    const auto* descriptor =
        GameSettings::Get().GetUpgradeSettings().GetUpgradeEconomyDescriptor(type, {}, true);
    return descriptor != nullptr && descriptor->InitialLevel() >= 1;
}

}  // namespace

bool PlayerUnlockDrops::DropsTool(UpgradeType type) {
    return std::find(kToolPickups.begin(), kToolPickups.end(), type) != kToolPickups.end();
}

Engine::Ref<EquipmentResource> PlayerUnlockDrops::LyingWeapon() const {
    // A pooled pickup may have gone back and come out again as another item.
    return _weapon && _weapon->SceneObject()->ActiveSelf() && !_weapon->WasCollected()
                   && _weapon->ItemId() == GameSettings::Get().InitialWeaponId()
               ? _weapon
               : Engine::Ref<EquipmentResource>();
}

void PlayerUnlockDrops::OnEnable() {
    _upgrades = UpgradeController::Instance();
    if (_upgrades) {
        _unlocked =
            _upgrades->UpgradeUnlocked.Subscribe(this, &PlayerUnlockDrops::OnUpgradeUnlocked);
    }
    // Outside the controller check, so it also runs when there is none, and again at each enable.
    if (IsUnlocked(UpgradeType::PlayerAttackPower)) {
        DropInitialWeapon();
    }
}

void PlayerUnlockDrops::OnDisable() {
    _unlocked.Reset();
    _upgrades = {};
}

void PlayerUnlockDrops::OnUpgradeUnlocked(UpgradeType type) {
    if (type == UpgradeType::PlayerAttackPower) {
        DropInitialWeapon();
    } else if (DropsTool(type)) {
        ToolResource::Create(type, Transform().Position());
    }
}

void PlayerUnlockDrops::DropInitialWeapon() {
    if (LyingWeapon()) {
        return;
    }
    // If no pickup comes back, _weapon is empty and the next call tries again.
    _weapon = EquipmentResource::DropInitialWeapon(Transform().Position());
}

void RegisterPlayerUnlockDropsComponentTypes() {
    Engine::ComponentTypes::Register<PlayerUnlockDrops>();
}

}  // namespace Game

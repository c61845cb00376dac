#pragma once

// The drops of killed enemies and of enemy-like emitters: one weighted drop from their settings
// tables; a killed enemy may drop a heart besides, by the settings' health pickup chance.

#include "platform/runtime/type_info.h"
#include "production/resource_drop_controller.h"
#include "settings/game_settings_fwd.h"

namespace Game {

class ResourceEnemyDropController final
    : public ResourceDropController<ResourceEnemyDropController> {
public:
    // A heart when the health pickup chance is at least a uniform draw from 0 to 1, then the
    // weighted drop; only the weighted drop's pickups are returned.
    DroppedPickups DropContents(const Engine::Vector3& position,
                                const std::string& placement) override;

protected:
    const std::vector<SettingsRecords::ResourceSpawnChance>& Chances() const override;
    const std::vector<SettingsRecords::ResourceSpawnAmount>& ResourceSpawnAmounts() const override;
};

RUNTIME_TYPE_NAME(ResourceEnemyDropController, "Game.ResourceEnemyDropController")

class ResourceEnemyEmitterDropController final
    : public ResourceDropController<ResourceEnemyEmitterDropController> {
protected:
    const std::vector<SettingsRecords::ResourceSpawnChance>& Chances() const override;
    const std::vector<SettingsRecords::ResourceSpawnAmount>& ResourceSpawnAmounts() const override;
};

RUNTIME_TYPE_NAME(ResourceEnemyEmitterDropController, "Game.ResourceEnemyEmitterDropController")

}  // namespace Game

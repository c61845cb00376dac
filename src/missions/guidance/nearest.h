#pragma once

// Which world object of a kind the camera, a hint arrow or a hint card points at now: read-only
// queries over the island's catalogue (IslandMissionsSet) and the scene's gates. "Nearest" is the
// smallest straight-line distance from the player; only a strictly smaller distance replaces the
// best, so equally near candidates keep list order. No location, no player or no candidate gives
// none; a query without a catalogue gives none.

#include <span>
#include <string>

#include "buildings/upgrade_screen_trigger_type.h"
#include "resources/resource_type.h"
#include "settings/upgrade_type.h"

namespace Engine {
class Transform;
}

namespace Game {

class ResourceEmitter;

class Nearest {
public:
    // The nearest active cave gate of the catalogue.
    static Engine::Transform* Cave();
    // The nearest gate of the scene (no catalogue needed).
    static Engine::Transform* CaveGateAny();
    // The first exit gate of the scene in registration order (not the nearest).
    static Engine::Transform* CaveExit();
    // The nearest catalogue gate leading to `travelTarget`.
    static Engine::Transform* Gates(const std::string& travelTarget);
    static Engine::Transform* Ship();
    static Engine::Transform* RaidShip();
    // The first catalogue gate leading to `levelName`.
    static Engine::Transform* LevelPortal(const std::string& levelName);
    // The lighthouse receiver, only once it is built.
    static Engine::Transform* Lighthouse();
    // The nearest catalogue emitter of `type` that is active in the scene and not used up (any
    // active one with `includeNonReady`); without one, the nearest of all emitters of `type`.
    static Game::ResourceEmitter* ResourceEmitter(ResourceType type, bool includeNonReady);
    // The nearest receiver of a grow emitter.
    static Engine::Transform* GrowResourceEmitter();
    // The nearest receiver that still asks for one of `resources`.
    static Engine::Transform* ResourceSpendTarget(std::span<const ResourceType> resources);
    // The nearest catalogue upgrade screen zone of the kind.
    static Engine::Transform* UpgradeScreenTrigger(UpgradeScreenTriggerType type);
    // Where the upgrade of (type, owner id) is bought: the town hall's and the blacksmith's
    // upgrades (the settings' list) at the nearest screen zone of their kind, any other at the
    // nearest catalogue upgrade place of that type and id.
    static Engine::Transform* UpgradeControlHandler(UpgradeType type, const std::string& id);
};

}  // namespace Game

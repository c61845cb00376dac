#pragma once

// What the island game answers the missions about world objects the missions' catalogue does not
// list: the hint targets of the not-enough guidance (factories, mines, markets, sellers,
// emitters, hunting places, processing farms, trade-ship points, the resource and gems
// exchangers, resource offer traders, the live event's order stalls, dig holes), the growing plots
// and the processing farms of the farm missions, and for the collection missions the dig holes,
// quarries, shells, the boat, fishing places and tree plots, and the enemy zones' gates and
// standing buildings. Objects are found in the loaded
// scenes, inactive ones included, each time a question is asked; "nearest" is measured from the
// hero, ties keeping scene order.

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "missions/story/mission_services.h"
#include "platform/engine/vector3.h"
#include "resources/resource_type.h"
#include "settings/ai_animal_type.h"
#include "settings/resource_hint_settings.h"

namespace Engine {
class Transform;
}

namespace Game::IslandWorldQueries {

// The world target of a hint kind for `resource` (for a seller or an event character, the one
// named `id`); none for the kinds it does not cover and when nothing fits.
Engine::Transform* FindHintTarget(ResourcesHintScreenHintType hint, ResourceType resource,
                                  const std::string& id);

// The nearest dig hole that can be dug now (outside every zone or in an open one, there and
// active in the scene, its emitter not used up), watched until it is dug out.
MissionServices::HoleWatch WatchNearestDiggableHole(std::function<void()> dug);

// The first unlocked quarry of `resource`, in scene order.
Engine::Transform* UnlockedQuarry(ResourceType resource);

// The special fishing place nearest to the hero, whatever it holds.
Engine::Transform* NearestSpecialFishingPlace();

// The nearest shell spawn point holding its shell and active in the scene.
Engine::Transform* NearestShellSpawnPoint();

// The first boat spawn point of the scenes; whether the hero sits in the boat made there; a watch
// on the hero boarding that boat (made at the point when it is missing).
Engine::Transform* PlayerBoatSpawnPoint();
bool IsPlayerOnBoat();
MissionServices::WorldWatch WatchPlayerGotOnBoat(std::function<void()> gotOn);

// The first fishing place, in scene order, that fills as it is enabled; the nearest place,
// special or plain (a tie keeps the special one), holding the fish of one of `resources` (the
// first fish kind, which every resource without a fish kind also stands for, never matches).
Engine::Transform* FishingPlaceEnabledOnAwake();
Engine::Transform* NearestFishingPlace(std::span<const ResourceType> resources);

// The plot of a tree mission of `resource` (see MissionServices::WatchGrowingTree), measured from
// the hero among the enabled plots; its arrow target (the plot itself when the scene sets none).
MissionServices::TargetWatch WatchGrowingTree(ResourceType resource,
                                              Engine::Transform* defaultTarget,
                                              std::function<void()> collected);

// The enemy set of the zone `zoneId` (see MissionServices::EnemyZoneGate): its gate; its first
// standing enemy building, watched until it dies.
Engine::Transform* EnemyZoneGate(const std::string& zoneId);
std::optional<MissionServices::TargetWatch>
WatchStandingEnemyBuilding(const std::string& zoneId, std::function<void()> killed);

// The first settlement workers handler of the house `houseId`.
Engine::Transform* WorkersHandlerOfHouse(const std::string& houseId);

// The receiver of the unlockable on the first factory making `resource` or on one of its parents,
// as the missions hold it; none without such a factory or unlockable.
IslandReceiver* FactoryLockReceiver(ResourceType resource);

MissionServices::WorldWatch WatchGrowPlotsPlanted(ResourceType resource,
                                                  std::function<void()> planted);
bool HasGrowPlotWaitingForSeed(ResourceType resource);
Engine::Transform* NearestGrowPlotWaitingForSeed(ResourceType resource,
                                                 const Engine::Vector3& from);

// The farms of `type` in the scenes now; a farm loaded later is not watched.
MissionServices::WorldWatch WatchProcessingFarmIterations(AIAnimalType type,
                                                          std::function<void()> started);
Engine::Transform* NearestProcessingFarm(AIAnimalType type);

}  // namespace Game::IslandWorldQueries

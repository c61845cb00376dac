#pragma once

// What the island game answers the missions about world objects the missions' catalogue does not
// list: the hint targets of the not-enough guidance (factories, mines, markets, sellers,
// emitters, hunting places, processing farms, trade-ship points, the resource and gems
// exchangers, resource offer traders, the live event's order stalls, dig holes), the growing plots
// and the processing farms of the farm missions, the dig holes, quarries and special fishing places
// of the collection missions. Objects are found in the loaded scenes, inactive ones included, each
// time a question is asked; "nearest" is measured from the hero, ties keeping scene order.

#include <functional>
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

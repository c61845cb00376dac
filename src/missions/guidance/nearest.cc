#include "missions/guidance/nearest.h"

#include <algorithm>
#include <vector>

#include "missions/guidance/island_gate.h"
#include "missions/guidance/nearest_selection.h"
#include "missions/story/island_missions_set.h"
#include "platform/engine/scene_object.h"
#include "production/resource_emitter.h"
#include "world/location.h"

namespace Game {

namespace {

bool ActiveInScene(const Engine::Behaviour& behaviour) {
    return behaviour.SceneObject()->ActiveInHierarchy();
}

Engine::Transform* ShipOfKind(bool raid) {
    const auto set = IslandMissionsSet::Instance();
    if (!set) {
        return nullptr;
    }
    return NearestSelection::NearestToPlayer(
        set->ShipGates(), [raid](const IslandShipGate& gate) { return gate.IsRaidShip() == raid; });
}

}  // namespace

const Engine::Transform* NearestSelection::Player() {
    const auto location = Location::Instance();
    if (!location || !location->PlayerCharacter()) {
        return nullptr;
    }
    return &location->PlayerCharacter()->Transform();
}

Game::ResourceEmitter* Nearest::ResourceEmitter(ResourceType type, bool includeNonReady) {
    const auto set = IslandMissionsSet::Instance();
    if (!set) {
        return nullptr;
    }
    std::vector<Engine::Ref<Game::ResourceEmitter>> emitters;
    for (const auto& object : set->ResourceEmitters()) {
        if (auto emitter = object ? object->GetComponent<Game::ResourceEmitter>()
                                  : Engine::Ref<Game::ResourceEmitter>()) {
            if (emitter->GetResourceType() == type) {
                emitters.push_back(std::move(emitter));
            }
        }
    }
    Engine::Transform* nearest = NearestSelection::NearestToPlayer(
        emitters, [includeNonReady](const Game::ResourceEmitter& emitter) {
            return ActiveInScene(emitter) && (includeNonReady || emitter.Health() > 0);
        });
    if (nearest == nullptr) {
        nearest = NearestSelection::NearestToPlayer(
            emitters, [](const Game::ResourceEmitter&) { return true; });
    }
    for (const auto& emitter : emitters) {
        if (&emitter->Transform() == nearest) {
            return emitter.Get();
        }
    }
    return nullptr;
}

Engine::Transform* Nearest::Cave() {
    const auto set = IslandMissionsSet::Instance();
    return set ? NearestSelection::NearestToPlayer(set->Caves(), ActiveInScene) : nullptr;
}

Engine::Transform* Nearest::CaveGateAny() {
    return NearestSelection::NearestToPlayer(IslandGate::GetInstances(),
                                             [](const IslandGate&) { return true; });
}

Engine::Transform* Nearest::CaveExit() {
    for (IslandGate* gate : IslandGate::GetInstances()) {
        if (gate->IsExit()) {
            return &gate->Transform();
        }
    }
    return nullptr;
}

Engine::Transform* Nearest::Gates(const std::string& travelTarget) {
    const auto set = IslandMissionsSet::Instance();
    if (!set) {
        return nullptr;
    }
    return NearestSelection::NearestToPlayer(set->Gates(), [&travelTarget](const IslandGate& gate) {
        return gate.TargetLevel() == travelTarget;
    });
}

Engine::Transform* Nearest::Ship() {
    return ShipOfKind(false);
}

Engine::Transform* Nearest::RaidShip() {
    return ShipOfKind(true);
}

Engine::Transform* Nearest::LevelPortal(const std::string& levelName) {
    const auto set = IslandMissionsSet::Instance();
    IslandGate* gate = set ? set->GetBaseGateByTargetLevel(levelName) : nullptr;
    return gate != nullptr ? &gate->Transform() : nullptr;
}

Engine::Transform* Nearest::Lighthouse() {
    const auto set = IslandMissionsSet::Instance();
    IslandReceiver* lighthouse =
        set ? set->GetResourceReceiverByName("SettlementLighthouse") : nullptr;
    return lighthouse != nullptr && lighthouse->IsFull() ? &lighthouse->Transform() : nullptr;
}

Engine::Transform* Nearest::GrowResourceEmitter() {
    const auto set = IslandMissionsSet::Instance();
    return set ? NearestSelection::NearestToPlayer(set->GetResourceReceiversByMask("GrowEmitter"),
                                                   [](const IslandReceiver&) { return true; })
               : nullptr;
}

Engine::Transform* Nearest::ResourceSpendTarget(std::span<const ResourceType> resources) {
    const auto set = IslandMissionsSet::Instance();
    if (!set || resources.empty()) {
        return nullptr;
    }
    // The mine tools are spent in the mine mini-game, whose entrance is not on the island yet.
    for (ResourceType tool :
         {ResourceType::MineMiniGameToolDrill, ResourceType::MineMiniGameToolDynamite,
          ResourceType::MineMiniGameToolPickaxe}) {
        if (std::ranges::find(resources, tool) != resources.end()) {
            return nullptr;
        }
    }
    return NearestSelection::NearestToPlayer(
        set->EnumerateResourceReceiversResourcesToSpend(resources),
        [](const IslandReceiver&) { return true; });
}

}  // namespace Game

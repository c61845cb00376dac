/*
 * Answers where an object of some kind stands by filtering a list and, in most queries, passing it
 * to NearestSelection for the distance search from the hero. The lists come from the island's
 * catalogue, except for two gate queries that read the scene's enabled gates. Queries that take
 * the first or a named match skip the distance search and so work without a hero. The hero lookup
 * behind the search, NearestSelection::Player, is defined here as well.
 */
#include "missions/guidance/nearest.h"

#include <algorithm>
#include <vector>

#include "buildings/upgrade_control_handler.h"
#include "buildings/upgrade_screen_trigger.h"
#include "missions/guidance/island_gate.h"
#include "missions/guidance/nearest_selection.h"
#include "missions/story/island_missions_set.h"
#include "platform/engine/scene_object.h"
#include "production/resource_emitter.h"
#include "settings/game_settings.h"
#include "settings/upgrade_settings.h"
#include "world/location.h"

namespace Game {

namespace {

bool ActiveInScene(const Engine::Behaviour& behaviour) {
    return behaviour.SceneObject()->ActiveInHierarchy();
}

// Reads the catalogue's ship gates, while MissionTarget::GetShip scans the enabled ones, so the
// two can differ when a ship is missing from either list.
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

// Two searches over the emitters of the type. Say one stands at 5 with health 0 and another at 20
// with health 10, both active: the first search gives the one at 20, or the one at 5 with
// `includeNonReady`. If both had health 0, the second search would give the one at 5.
Game::ResourceEmitter* Nearest::ResourceEmitter(ResourceType type, bool includeNonReady) {
    const auto set = IslandMissionsSet::Instance();
    if (!set) {
        return nullptr;
    }
    std::vector<Engine::Ref<Game::ResourceEmitter>> emitters;
    for (const auto& object : set->ResourceEmitters()) {
        // An empty catalogue entry becomes an empty handle and is skipped, as is an object without
        // the component.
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
    // This second search drops the activity test too, so the result may be an inactive emitter.
    // Without a hero it gives none again.
    if (nearest == nullptr) {
        nearest = NearestSelection::NearestToPlayer(
            emitters, [](const Game::ResourceEmitter&) { return true; });
    }
    // The search yields a transform, so the emitter is found again by address. When `nearest` is
    // null no address matches and the loop falls through to none.
    for (const auto& emitter : emitters) {
        if (&emitter->Transform() == nearest) {
            return emitter.Get();
        }
    }
    return nullptr;
}

// Tests scene activity alone; MissionTarget::GetNearestCave also asks for IsOpened.
Engine::Transform* Nearest::Cave() {
    const auto set = IslandMissionsSet::Instance();
    return set ? NearestSelection::NearestToPlayer(set->Caves(), ActiveInScene) : nullptr;
}

// Accepts every enabled gate, ship gates and exits included.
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
    // Capturing `travelTarget` by reference is fine because the search ends before this method
    // returns. The level name must match exactly.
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

// Takes the catalogue's match without measuring, so it can differ from Gates for the same level
// and also works without a hero.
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

Engine::Transform* Nearest::UpgradeScreenTrigger(UpgradeScreenTriggerType type) {
    const auto set = IslandMissionsSet::Instance();
    return set ? NearestSelection::NearestToPlayer(
               set->UpgradeScreenTriggers(),
               [type](const Game::UpgradeScreenTrigger& trigger) { return trigger.Type() == type; })
               : nullptr;
}

// The checks run from special to general. For the town hall and the blacksmith's types `id` is
// ignored, and if no screen zone of that kind is found the answer is none, with no second try
// among the upgrade places.
Engine::Transform* Nearest::UpgradeControlHandler(UpgradeType type, const std::string& id) {
    const auto set = IslandMissionsSet::Instance();
    if (!set) {
        return nullptr;
    }
    if (type == UpgradeType::TownHall) {
        return UpgradeScreenTrigger(UpgradeScreenTriggerType::TownHall);
    }
    const std::vector<UpgradeType>& blacksmith =
        GameSettings::Get().GetUpgradeSettings().BlacksmithUpgradeTypes();
    if (std::find(blacksmith.begin(), blacksmith.end(), type) != blacksmith.end()) {
        return UpgradeScreenTrigger(UpgradeScreenTriggerType::Blacksmith);
    }
    return NearestSelection::NearestToPlayer(
        set->UpgradeControlHandlers(), [type, &id](const Game::UpgradeControlHandler& handler) {
            return handler.UpgradeType() == type && handler.Id() == id;
        });
}

// The mask covers receivers such as "GrowEmitter_Corn" and "GrowEmitter_Wheat". Whether they are
// already paid for is not checked here.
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
        // One mine tool cancels the whole query: {Wood, MineMiniGameToolDrill} gives none even
        // when a receiver wants wood.
        if (std::ranges::find(resources, tool) != resources.end()) {
            return nullptr;
        }
    }
    // The catalogue has already picked the receivers by what they need, so the filter lets each
    // one through and distance alone decides.
    return NearestSelection::NearestToPlayer(
        set->EnumerateResourceReceiversResourcesToSpend(resources),
        [](const IslandReceiver&) { return true; });
}

}  // namespace Game

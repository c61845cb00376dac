/*
 * Resolves an event's settings and a level name to one transform by trying targets in order: a
 * receiver found in the scene, then the gate, then the spawn point. A step that finds nothing
 * falls through to the next, and null at the end means there is no target.
 */
#include "events_ui/game_event_hint_target.h"

#include "buildings/unlimited_stages_resource_receiver.h"
#include "missions/story/mission_services.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "production/multy_stage_resource_receiver.h"
#include "settings/game_event_settings.h"
#include "world/location.h"

namespace Game {

namespace {

// Scans the scene for the first receiver of the given type with this product id. Inactive objects
// count too, and an empty id matches nothing, so receivers without a product are not picked up by
// mistake.
template <class Receiver>
Engine::Transform* FirstReceiverOf(const std::string& productId) {
    if (productId.empty()) {
        return nullptr;
    }
    for (const Engine::Ref<Receiver>& receiver :
         Engine::FindObjectsByType<Receiver>(Engine::FindObjectsInactive::Include)) {
        if (receiver->ProductId() == productId) {
            return &receiver->Transform();
        }
    }
    return nullptr;
}

Engine::Transform* EventReceiver(const GameEventSettings& settings, const std::string& levelName) {
    const auto& pass = settings.PassSettings();
    // An empty island id fits any level. An event on "FairIsland" asked about on "Level" stops
    // here, and the caller goes on to the gate.
    if (!pass || (!settings.IslandId().empty() && settings.IslandId() != levelName)) {
        return nullptr;
    }
    switch (settings.ProgressBarClickHintType()) {
    case ProgressClickBarBehavior::FocusEventCharacter:
        return FirstReceiverOf<UnlimitedStagesResourceReceiver>(pass->_ingameCharacterProductId);
    case ProgressClickBarBehavior::FocusEventBuilding:
        return FirstReceiverOf<MultyStageResourceReceiver>(pass->_ingamePassProductId);
    case ProgressClickBarBehavior::None:
        break;
    }
    return nullptr;
}

}  // namespace

Engine::Transform* GameEventHintTarget(const GameEventSettings& settings,
                                       const std::string& levelName) {
    if (settings.ProgressBarClickHintType() == ProgressClickBarBehavior::None) {
        return nullptr;
    }
    if (Engine::Transform* receiver = EventReceiver(settings, levelName)) {
        return receiver;
    }
    // An empty island id passes this test as well, so an event without an island whose receiver
    // was not found is still led to its gate.
    if (settings.IslandId() != "Level" && levelName == "Level") {
        if (Engine::Transform* gate = MissionServices::Current().EventIslandGateOf(settings.Id())) {
            return gate;
        }
    }
    if (settings.IslandId() != "UndergroundLevel" && levelName == "UndergroundLevel") {
        const auto location = Location::Instance();
        if (location && location->PlayerCharacterSpawnPoint()) {
            return &location->PlayerCharacterSpawnPoint()->Transform();
        }
    }
    return nullptr;
}

}  // namespace Game

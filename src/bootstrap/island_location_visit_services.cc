/*
 * Answers a level's visit requests: it makes an event tool pickup, reports the exit from a
 * location to the location time, and trims the quest points of the island missions set. It holds
 * no state, and the quest point calls do nothing when that set is absent.
 */
#include "bootstrap/island_location_visit_services.h"

#include <utility>

#include "level/objects/tool_resource.h"
#include "meta_screens/dungeons/dungeon_data.h"
#include "missions/story/island_missions_set.h"

namespace Game {

bool IslandLocationVisitServices::CreateEventToolPickup(UpgradeType type,
                                                        const Engine::Vector3& position,
                                                        std::function<void()> collected) {
    const Engine::Ref<ToolResource> tool = ToolResource::Create(type, position);
    // The level may be unable to supply this tool; the caller then gets false and its callback is
    // dropped without being called.
    if (!tool) {
        return false;
    }
    // Once: the pickup's listeners are cleared when it starts its next life.
    tool->Collected.Add(
        [collected = std::move(collected)](IBaseResource&, ResourceCollector&) { collected(); });
    return true;
}

void IslandLocationVisitServices::OnLocationExit(const std::string& level) {
    LocationTime().OnLocationExit(level);
}

void IslandLocationVisitServices::RemoveQuestNPCPointsDuplicates() {
    if (const auto set = IslandMissionsSet::Instance()) {
        set->RemoveQuestNPCPointsDuplicates();
    }
}

void IslandLocationVisitServices::ClearNPCPoints(const std::set<std::string>& keep) {
    if (const auto set = IslandMissionsSet::Instance()) {
        set->ClearNPCPoints(keep);
    }
}

}  // namespace Game

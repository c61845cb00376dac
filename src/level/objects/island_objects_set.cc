/*
 * Answers which resource emitters can be used now, by leaving out those in zones whose enemy
 * record is still locked. Enabling collects the emitters of locked zones and subscribes to each
 * such zone's unlock event, which takes them off the list again. Both queries walk the missions
 * set's emitters through one shared visitor and skip what is on that list.
 */
#include "level/objects/island_objects_set.h"

#include <algorithm>

#include "level/objects/world_object_component_types.h"
#include "missions/story/island_missions_set.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "save/caves_area.h"
#include "save/current_save.h"

namespace Game {

// The keys are addresses of records inside the save, so the map must be rebuilt when another save
// is current. The values point into _zoneObjectsSets, which is why replacing that vector clears
// the map too.
const std::map<IslandEnemySetContainer*, const ZoneObjectsSet*>&
IslandObjectsSet::ZoneSetsByContainer() {
    std::shared_ptr<CavesArea> save = CurrentSaveArea<CavesArea>();
    if (_mappedSave.lock() != save) {
        _zoneObjectsSetsByEnemyContainer.clear();
        _mappedSave = save;
    }
    if (_zoneObjectsSetsByEnemyContainer.empty() && save) {
        for (const ZoneObjectsSet& set : _zoneObjectsSets) {
            // emplace keeps the first entry, so of two sets with the same id the later one is
            // ignored.
            _zoneObjectsSetsByEnemyContainer.emplace(&save->GetIslandEnemySet(set.Id()), &set);
        }
    }
    return _zoneObjectsSetsByEnemyContainer;
}

void IslandObjectsSet::OnEnable() {
    for (const auto& [container, set] : ZoneSetsByContainer()) {
        if (container->Unlocked()) {
            continue;
        }
        for (const auto& emitter : set->ResourceEmittersSet()) {
            _lockedZonesResourceEmitters.push_back(emitter.Get());
        }
        _zonesUnlocked.push_back(
            container->ZoneUnlocked.Subscribe(this, &IslandObjectsSet::OnZoneUnlocked));
    }
}

// Enabling appends to both lists, so without this a second enabling would subscribe twice.
void IslandObjectsSet::OnDisable() {
    _zonesUnlocked.clear();
    _lockedZonesResourceEmitters.clear();
}

void IslandObjectsSet::OnZoneUnlocked(IslandEnemySetContainer& container) {
    const auto& sets = ZoneSetsByContainer();
    auto found = sets.find(&container);
    if (found == sets.end()) {
        return;
    }
    for (const auto& emitter : found->second->ResourceEmittersSet()) {
        std::erase(_lockedZonesResourceEmitters, emitter.Get());
    }
}

bool IslandObjectsSet::IsLocked(const BaseResourceEmitter& emitter) const {
    return std::find(_lockedZonesResourceEmitters.begin(), _lockedZonesResourceEmitters.end(),
                     &emitter)
           != _lockedZonesResourceEmitters.end();
}

template <class Visit>
void IslandObjectsSet::ForEachUnlockedEmitter(ResourceType type, Visit&& visit) {
    // Looked up on each query, since the missions set may be gone; then nothing is visited and the
    // counts stay 0.
    auto missions = IslandMissionsSet::Instance();
    if (!missions) {
        return;
    }
    for (const auto& object : missions->ResourceEmitters()) {
        auto emitter = object ? object->GetComponent<BaseResourceEmitter>()
                              : Engine::Ref<BaseResourceEmitter>();
        if (emitter && emitter->EmittedResourceType() == type && !IsLocked(*emitter)
            && !visit(emitter)) {
            return;
        }
    }
}

// Counts by visibility, while the query below goes by active state, so the two can differ for the
// same type.
int IslandObjectsSet::GetAvailableResourceEmittersCount(ResourceType type) {
    int count = 0;
    ForEachUnlockedEmitter(type, [&count](const Engine::Ref<BaseResourceEmitter>& emitter) {
        if (emitter->IsVisible()) {
            ++count;
        }
        return true;
    });
    return count;
}

int IslandObjectsSet::GetAvailableResourceEmitters(
    ResourceType type, std::span<Engine::Ref<BaseResourceEmitter>> emitters) {
    std::size_t written = 0;
    ForEachUnlockedEmitter(type, [&](const Engine::Ref<BaseResourceEmitter>& emitter) {
        // Tested before writing, so a full span ends the walk: with room for 2 and three matches,
        // the third visit stops it. Entries past the returned count are left untouched.
        if (written == emitters.size()) {
            return false;
        }
        if (emitter->SceneObject()->ActiveInHierarchy()) {
            emitters[written++] = emitter;
        }
        return true;
    });
    return static_cast<int>(written);
}

RUNTIME_RECORD_CONVERSIONS(IslandObjectsSet)

void RegisterIslandObjectsSetComponentTypes() {
    Engine::ComponentTypes::Register<IslandObjectsSet>();
}

}  // namespace Game

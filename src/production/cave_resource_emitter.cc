/*
 * Carries emitter health between the live emitters and the cave state in the current save. The two
 * static methods run the per-emitter step over the registered instances. Entries are found by cave
 * name and then entity id, so both must be the same at restore as they were at store. An emitter
 * is skipped when the save, its emitter part or its entity id is absent.
 */
#include "production/cave_resource_emitter.h"

#include <memory>
#include <vector>

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "production/production_component_types.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "save/island_cave_state_container.h"
#include "world/location.h"

namespace Game {

std::string CaveResourceEmitter::CaveName() const {
    const Engine::Ref<Location>& location = Location::Instance();
    return location ? location->LevelName() : SceneObject()->Scene().Name();
}

void CaveResourceEmitter::StoreState() {
    std::shared_ptr<CavesArea> save = CurrentSaveArea<CavesArea>();
    // The entity id is checked here because Id() dereferences it without a check of its own.
    if (!save || !_resourceEmitter || !_entityId) {
        return;
    }
    save->GetIslandCaveStateContainer(CaveName())
        .SetEntityHealthCondition(Id(), _resourceEmitter->Health());
}

void CaveResourceEmitter::RestoreState() {
    std::shared_ptr<CavesArea> save = CurrentSaveArea<CavesArea>();
    if (!save || !_resourceEmitter || !_entityId) {
        return;
    }
    IslandCaveStateContainer& state = save->GetIslandCaveStateContainer(CaveName());
    float health = 0;
    // An emitter with nothing stored under its id keeps its present health; the 0 above is never
    // applied.
    if (state.GetEntityHealthCondition(Id(), health)) {
        _resourceEmitter->SetHeathAndUpdateView(health);
        // Dropping the entry makes each stored value good for one restore, so a second restore
        // without a new store changes nothing.
        state.ClearEntityHealthCondition(Id());
    }
}

void CaveResourceEmitter::StoreStateAll() {
    // A copy: storing touches no registration, but a listener of the save might.
    const std::vector<CaveResourceEmitter*> emitters = GetInstances();
    for (CaveResourceEmitter* emitter : emitters) {
        emitter->StoreState();
    }
}

void CaveResourceEmitter::RestoreStateAll() {
    const std::vector<CaveResourceEmitter*> emitters = GetInstances();
    for (CaveResourceEmitter* emitter : emitters) {
        emitter->RestoreState();
    }
}

RUNTIME_RECORD_CONVERSIONS(CaveResourceEmitter)

void RegisterCaveResourceEmitterComponentTypes() {
    Engine::ComponentTypes::Register<CaveResourceEmitter>();
}

}  // namespace Game

#pragma once

// Keeps the health of an emitter of a cave level over the hero's death: the hero stores every
// cave emitter's health into the level's cave state when it dies and restores it when it is
// set up for the level again, so a cave restarted after a death keeps its damaged rocks.

#include <string>
#include <tuple>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "production/base_resource_emitter.h"
#include "world/entity_id.h"
#include "world/instance_registries.h"

namespace Game {

class CaveResourceEmitter final : public MultiInstanceBehaviour<CaveResourceEmitter> {
public:
    // The level the cave state belongs to: the current level, else the emitter's scene.
    std::string CaveName() const;

    const std::string& Id() const { return _entityId->Id(); }

    // Writes the emitter's health under the entity id into the cave's state.
    void StoreState();

    // Applies a stored health to the emitter and forgets it.
    void RestoreState();

    static void StoreStateAll();
    static void RestoreStateAll();

    void SetParts(Engine::Ref<EntityId> entityId, Engine::Ref<BaseResourceEmitter> emitter) {
        _entityId = std::move(entityId);
        _resourceEmitter = std::move(emitter);
    }

    template <class Self = CaveResourceEmitter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_entityId", &Self::_entityId),
                          Field("_resourceEmitter", &Self::_resourceEmitter)};
    }

private:
    Engine::Ref<EntityId> _entityId;
    Engine::Ref<BaseResourceEmitter> _resourceEmitter;
};

RUNTIME_TYPE_NAME(CaveResourceEmitter, "Game.CaveResourceEmitter")

// The conversions of CaveResourceEmitter's fields compile once, in cave_resource_emitter.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CaveResourceEmitter);

}  // namespace Game

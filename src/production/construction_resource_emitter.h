#pragma once

// The emitter of a placed conveyor or pipe piece: in destruction mode the player hits it like any
// emitter and, once it is used up, the construction is uninstalled; the construction can also
// make it drop what it is worth (its health in parts, halves to even). It cannot be hit outside
// destruction mode or when its construction is a fixed one.

#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "production/base_resource_emitter.h"
#include "production/resource_behaviour_type.h"
#include "settings/game_settings_fwd.h"

namespace Game {

// A placed construction as its emitter sees it; the constructions implement it.
class EmitterConstruction : public Engine::Behaviour {
public:
    // Its saved record holds a function: it cannot be dismantled.
    virtual bool IsFixed() const = 0;

    virtual std::string ConstructionId() const = 0;
};

RUNTIME_TYPE_NAME(EmitterConstruction, "Game.EmitterConstruction")

class ConstructionResourceEmitter final : public BaseResourceEmitter {
public:
    // Revive time 10 s, collector angle 45 degrees, collected on site, of no resource type.
    const SettingsRecords::ResourceEmitterSettings& ResourceEmitterSettings() const override;

    bool Locked() const override;

    std::optional<ResourceType> EmittedResourceType() const override { return _type; }

    // Drops health / part health units (halves to even; none without part health) with the
    // destroy effect at `position`.
    void ForceDropDropContents(const Engine::Vector3& position);

    void SetParts(Engine::Ref<EmitterConstruction> construction, ResourceType type,
                  ResourceBehaviourType behaviourType) {
        _construction = std::move(construction);
        _type = type;
        _behaviourType = behaviourType;
    }

    template <class Self = ConstructionResourceEmitter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<BaseResourceEmitter, Self>(),
                              std::tuple{Field("_construction", &Self::_construction),
                                         Field("_type", &Self::_type),
                                         Field("_behaviourType", &Self::_behaviourType)});
    }

protected:
    Drops DropContents(const Engine::Vector3& position, int count,
                       const std::string& placement) override;

    // Forgets the kept health and uninstalls the construction.
    void OnCollected() override;

private:
    Engine::Ref<EmitterConstruction> _construction;
    ResourceType _type = ResourceType::Money;
    ResourceBehaviourType _behaviourType = ResourceBehaviourType::Default;
};

RUNTIME_TYPE_NAME(ConstructionResourceEmitter, "Game.ConstructionResourceEmitter")

// The conversions of ConstructionResourceEmitter's fields compile once, in
// construction_resource_emitter.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ConstructionResourceEmitter);

}  // namespace Game

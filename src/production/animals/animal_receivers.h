#pragma once

// Zones at processing buildings that take the animals the hero carries:
//
// - AnimalReceiver: every 0.2 s while the hero stands inside, a single animal of one of its
//   types, while the building (the fillable one on its object or a parent) can be filled, is
//   credited as one unit to its storage and triggers the building. The animal leaves the hero's
//   arms only when the storage took it.
// - AnimalSackReciever: on entering, a sack holding only animals of one of its types goes into
//   the pipeline building's empty packs, as many as there are; the rest stay in the sack.

#include <map>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "production/animals/animal_catching.h"
#include "production/base_resource_processing_factory.h"
#include "production/pipeline_processing_factory.h"
#include "production/resource_storage.h"
#include "resources/resource_type.h"
#include "world/behaviour_trigger.h"

namespace Game {

class AnimalReceiver final : public BehaviourTrigger<PlayerCharacterAnimalThreat> {
public:
    static constexpr float ReceiveInterval = 0.2f;

    // Takes a single carried animal of one of `types`; whether one was taken.
    bool TryReceive(PlayerCharacterAnimalThreat& threat, const std::vector<ResourceType>& types);

    void SetResourceStorage(Engine::Ref<ResourceStorage> storage) {
        _resourceStorage = std::move(storage);
    }

    void SetResourceTypes(std::vector<ResourceType> types) { _resourceTypes = std::move(types); }

    void SetFactory(Engine::Ref<BaseResourceProcessingFactory> factory) {
        _factory = std::move(factory);
    }

    template <class Self = AnimalReceiver>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceStorage", &Self::_resourceStorage),
                          Field("_resourceTypes", &Self::_resourceTypes),
                          Field("_factory", &Self::_factory)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBeginInteraction(PlayerCharacterAnimalThreat& threat) override;
    void OnEndInteraction(PlayerCharacterAnimalThreat& threat) override;

private:
    Engine::Routine ReceivingRoutine(Engine::Ref<PlayerCharacterAnimalThreat> threat);

    Engine::Ref<ResourceStorage> _resourceStorage;
    std::vector<ResourceType> _resourceTypes;
    Engine::Ref<BaseResourceProcessingFactory> _factory;
    std::map<const PlayerCharacterAnimalThreat*, Engine::RoutineHandle> _receivingRoutine;
    const IFillable* _fillableFactory = nullptr;
};

class AnimalSackReciever final : public BehaviourTrigger<PlayerCharacterAnimalThreat> {
public:
    // Empties a sack of one of `types` into the building as far as it has empty packs; whether
    // a sack was taken.
    bool TryReceive(PlayerCharacterAnimalThreat& threat, const std::vector<ResourceType>& types);

    void SetResourceTypes(std::vector<ResourceType> types) { _resourceTypes = std::move(types); }

    void SetProcessing(Engine::Ref<PipelineProcessingFactory> processing) {
        _processing = std::move(processing);
    }

    template <class Self = AnimalSackReciever>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceTypes", &Self::_resourceTypes),
                          Field("_processing", &Self::_processing)};
    }

protected:
    void OnBeginInteraction(PlayerCharacterAnimalThreat& threat) override;

private:
    void GetNeeded(PlayerAnimalCatcher& catcher);

    std::vector<ResourceType> _resourceTypes;
    Engine::Ref<PipelineProcessingFactory> _processing;
};

RUNTIME_TYPE_NAME(AnimalReceiver, "Game.AnimalReceiver");
RUNTIME_TYPE_NAME(AnimalSackReciever, "Game.AnimalSackReciever");

// The conversions of these components' fields compile once, in animal_receivers.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AnimalReceiver);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AnimalSackReciever);

}  // namespace Game

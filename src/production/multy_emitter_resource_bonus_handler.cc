/*
 * Listens to a group of emitters and drops a bonus once per round of collections. Enabling
 * subscribes one handler to each emitter; each collection passes through that handler, which steps
 * a counter shared by the whole group, so it does not matter which emitter was collected.
 */
#include "production/multy_emitter_resource_bonus_handler.h"

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "production/production_component_types.h"
#include "production/resource_collector.h"
#include "production/resource_pickups.h"
#include "world/gameplay_data.h"

namespace Game {

void MultyEmitterResourceBonusHandler::OnEnable() {
    for (const Engine::Ref<ResourceEmitter>& emitter : _resourceEmitters) {
        if (emitter) {
            // The subscriptions are scoped, so the handler stays attached just as long as this
            // list holds them.
            _emittersCollected.push_back(emitter->Collected.Subscribe(
                this, &MultyEmitterResourceBonusHandler::OnEmitterCollected));
        }
    }
}

void MultyEmitterResourceBonusHandler::OnDisable() {
    _emittersCollected.clear();
}

void MultyEmitterResourceBonusHandler::OnEmitterCollected(BaseResourceEmitter& emitter,
                                                          ResourceCollector& collector) {
    // The event carries the base type; an emitter of another kind neither drops a bonus nor
    // advances the round.
    auto* resourceEmitter = dynamic_cast<ResourceEmitter*>(&emitter);
    if (resourceEmitter == nullptr) {
        return;
    }
    if (_counter == 0) {
        DropBonusResources(*resourceEmitter, collector);
    }
    // With three emitters the counter runs 0, 1, 2 and wraps, so collections 1, 4 and 7 find it at
    // 0.
    if (++_counter >= static_cast<int>(_resourceEmitters.size())) {
        _counter = 0;
    }
}

void MultyEmitterResourceBonusHandler::DropBonusResources(ResourceEmitter& emitter,
                                                          ResourceCollector& collector) {
    // Stays 0 for a worker or without gameplay data, and then no pickup is made.
    int amount = 0;
    if (collector.IsPlayer()) {
        if (GameplayData* values = GameplayData::Instance().Get()) {
            amount = values->GetBedResourceCollectBonus(emitter.GetResourceType());
        }
    }
    if (amount > 0) {
        ResourcePickups::Current().CreateSet(
            emitter.GetResourceType(), emitter.Transform().Position(), amount,
            emitter.BehaviourType(), BaseResourceEmitter::kDefaultPlacement);
    }
}

RUNTIME_RECORD_CONVERSIONS(MultyEmitterResourceBonusHandler)

void RegisterMultyEmitterResourceBonusHandlerComponentTypes() {
    Engine::ComponentTypes::Register<MultyEmitterResourceBonusHandler>();
}

}  // namespace Game

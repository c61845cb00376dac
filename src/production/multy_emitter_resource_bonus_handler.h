#pragma once

// A bonus over a group of emitters (the beds of a garden): the first collection after enabling
// and then every n-th one, n being the number of emitters, drop the gameplay bed bonus of the
// emitter's resource when the hero collected (a worker's collection counts, but drops nothing).

#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_emitter.h"

namespace Game {

class MultyEmitterResourceBonusHandler final : public Engine::Behaviour {
public:
    void OnEmitterCollected(BaseResourceEmitter& emitter, ResourceCollector& collector);

    void DropBonusResources(ResourceEmitter& emitter, ResourceCollector& collector);

    void SetEmitters(std::vector<Engine::Ref<ResourceEmitter>> emitters) {
        _resourceEmitters = std::move(emitters);
    }

    template <class Self = MultyEmitterResourceBonusHandler>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_resourceEmitters", &Self::_resourceEmitters)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Engine::Ref<ResourceEmitter>> _resourceEmitters;
    std::vector<Runtime::ScopedSubscription> _emittersCollected;
    int _counter = 0;
};

RUNTIME_TYPE_NAME(MultyEmitterResourceBonusHandler, "Game.MultyEmitterResourceBonusHandler")

// The conversions of MultyEmitterResourceBonusHandler's fields compile once, in
// multy_emitter_resource_bonus_handler.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MultyEmitterResourceBonusHandler);

}  // namespace Game

#pragma once

// A cover that hides an emitter until the first time a collector that may work it walks in:
// it fades out over 0.3 s and the save remembers it, so after a reload the cover is gone at once.

#include <tuple>

#include "platform/engine/ref.h"
#include "platform/engine/renderer.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "production/base_resource_emitter.h"
#include "production/resource_collector_trigger.h"

namespace Game {

class ResourceEmitterCover final : public ResourceCollectorTrigger {
public:
    static constexpr const char* kAlpha = "_Alpha";
    static constexpr float kHideTime = 0.3f;

    // Fades out over `seconds`, or hides at once for 0 or less.
    void Hide(float seconds);

    void SetParts(Engine::Ref<BaseResourceEmitter> emitter,
                  Engine::Ref<Engine::Renderer> renderer) {
        _resourceEmitter = std::move(emitter);
        _renderer = std::move(renderer);
    }

    template <class Self = ResourceEmitterCover>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<ResourceCollectorTrigger, Self>(),
                              std::tuple{Field("_resourceEmitter", &Self::_resourceEmitter),
                                         Field("_renderer", &Self::_renderer)});
    }

protected:
    void OnEnable() override;
    void OnBeginInteraction(ResourceCollector& collector) override;

private:
    Engine::Routine FadeRoutine(float seconds);

    Engine::Ref<BaseResourceEmitter> _resourceEmitter;
    Engine::Ref<Engine::Renderer> _renderer;
};

RUNTIME_TYPE_NAME(ResourceEmitterCover, "Game.ResourceEmitterCover")

// The conversions of ResourceEmitterCover's fields compile once, in resource_emitter_cover.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceEmitterCover);

}  // namespace Game

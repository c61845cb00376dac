/*
 * Shows a cover until a collector's first visit, then fades it and switches its object off. The
 * save is the lasting state: OnBeginInteraction() writes it and OnEnable() reads it, both under
 * the emitter's static id.
 */
#include "production/resource_emitter_cover.h"

#include <algorithm>
#include <memory>

#include "platform/engine/component_types.h"
#include "platform/engine/shader.h"
#include "platform/engine/time.h"
#include "platform/runtime/data_value.h"
#include "production/production_component_types.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"

namespace Game {

namespace {

int AlphaId() {
    static const int id = Engine::Shader::PropertyToID(ResourceEmitterCover::kAlpha);
    return id;
}

}  // namespace

void ResourceEmitterCover::OnEnable() {
    if (_renderer) {
        _renderer->SetEnabled(true);
    }
    std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    if (save && _resourceEmitter
        && save->IsResourceEmitterCoverHidden(_resourceEmitter->StaticObjectId())) {
        // Returns before the base class is enabled, so a cover already lifted does not start up as
        // a trigger.
        Hide(0);
        return;
    }
    ResourceCollectorTrigger::OnEnable();
}

void ResourceEmitterCover::OnBeginInteraction(ResourceCollector& /*collector*/) {
    std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    if (save && _resourceEmitter
        && !save->IsResourceEmitterCoverHidden(_resourceEmitter->StaticObjectId())) {
        // Saved before the fade starts, so a game left halfway through it still finds the cover
        // lifted.
        save->HideResourceEmitterCover(_resourceEmitter->StaticObjectId());
    }
    Hide(kHideTime);
}

void ResourceEmitterCover::Hide(float seconds) {
    // A routine needs an active component; otherwise the cover skips the fade.
    if (seconds > 0 && IsActiveAndEnabled()) {
        StartRoutine(FadeRoutine(seconds));
        return;
    }
    SceneObject()->SetActive(false);
}

Engine::Routine ResourceEmitterCover::FadeRoutine(float seconds) {
    float t = 0;
    while (true) {
        t += Engine::Time::DeltaTime() / seconds;
        if (_renderer) {
            for (const Engine::Ref<Engine::Material>& material : _renderer->Materials()) {
                // At 0.1 s per frame and a fade of 0.3 s, alpha goes 0.67, 0.33, 0; the cap keeps
                // a long last frame from pushing it below 0.
                material->SetFloat(AlphaId(), 1 - std::min(t, 1.0f));
            }
        }
        if (t >= 1) {
            SceneObject()->SetActive(false);
            co_return;
        }
        co_yield nullptr;
    }
}

RUNTIME_RECORD_CONVERSIONS(ResourceEmitterCover)

void RegisterResourceEmitterCoverComponentTypes() {
    Engine::ComponentTypes::Register<ResourceEmitterCover>();
}

}  // namespace Game

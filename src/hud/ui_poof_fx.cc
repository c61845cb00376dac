/*
 * Passes a burst on to the particle system, if one is set, replacing counts below one with the
 * default.
 */
#include "hud/ui_poof_fx.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"

namespace Game {

void UIPoofFx::Play(int particlesCount) {
    if (_particleSystem) {
        _particleSystem->Emit(particlesCount < 1 ? _defaultParticlesCount : particlesCount);
    }
}

RUNTIME_RECORD_CONVERSIONS(UIPoofFx)
ENGINE_COMPONENT_TYPE(UIPoofFx)

}  // namespace Game

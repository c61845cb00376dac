#include "platform/engine/quality_settings.h"

#include "platform/runtime/process_resets.h"

namespace Engine {

namespace {

ShadowResolution& ShadowResolutionState() {
    static ShadowResolution resolution = ShadowResolution::High;
    return resolution;
}

}  // namespace

RUNTIME_PROCESS_RESET(Engine, [] { ShadowResolutionState() = ShadowResolution::High; });

ShadowResolution QualitySettings::GetShadowResolution() {
    return ShadowResolutionState();
}

void QualitySettings::SetShadowResolution(ShadowResolution resolution) {
    ShadowResolutionState() = resolution;
}

}  // namespace Engine

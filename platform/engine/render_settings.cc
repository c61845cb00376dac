/*
 * Holds one fog flag for the whole process, which the process reset turns off again.
 */
#include "platform/engine/render_settings.h"

#include "platform/runtime/process_resets.h"

namespace Engine {

namespace {

bool& FogState() {
    static bool fog = false;
    return fog;
}

}  // namespace

RUNTIME_PROCESS_RESET(Engine, [] { FogState() = false; });

bool RenderSettings::Fog() {
    return FogState();
}

void RenderSettings::SetFog(bool fog) {
    FogState() = fog;
}

}  // namespace Engine

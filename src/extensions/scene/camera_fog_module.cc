/*
 * OnPreRender and OnPostRender must run as a pair, because the second writes back the global
 * switch that the first saved in the module.
 */
#include "extensions/scene/camera_fog_module.h"

#include "platform/engine/render_settings.h"

namespace Loomwork {

CameraFogModule::CameraFogModule(FogMode fogMode)
    : ComponentModule(Runtime::TypeOf<CameraFogModule>())
    , _fogMode(fogMode) {}

void CameraFogModule::OnPreRender() {
    if (_fogMode == FogMode::DoNotChange) {
        return;
    }
    _cachedFogEnabled = Engine::RenderSettings::Fog();
    Engine::RenderSettings::SetFog(_fogMode == FogMode::Enabled);
}

void CameraFogModule::OnPostRender() {
    // DoNotChange saved nothing, so restoring would write a value never read from the settings.
    if (_fogMode != FogMode::DoNotChange) {
        Engine::RenderSettings::SetFog(_cachedFogEnabled);
    }
}

RUNTIME_ENUM_MEMBERS(CameraFogModule::FogMode, DoNotChange, Enabled, Disabled)

}  // namespace Loomwork

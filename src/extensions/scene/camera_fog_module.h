#pragma once

// Switches the global fog on or off for the rendering of one camera only: the switch is saved
// before the camera draws and put back once it has drawn.

#include <cstdint>
#include <tuple>

#include "host/framework/component_module.h"
#include "platform/engine/camera.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class CameraFogModule final : public ComponentModule<Engine::Camera>,
                              public Engine::CameraRenderHooks {
public:
    enum class FogMode : std::int32_t {
        DoNotChange = 0,
        Enabled = 1,
        Disabled = 2,
    };

    explicit CameraFogModule(FogMode fogMode = FogMode::DoNotChange);

    const Engine::Ref<Engine::Camera>& Camera() const { return MainComponent(); }

    void OnPreRender() override;
    void OnPostRender() override;

    template <class Self = CameraFogModule>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_fogMode", &Self::_fogMode)};
    }

private:
    FogMode _fogMode;
    bool _cachedFogEnabled = false;
};

RUNTIME_TYPE_NAME(CameraFogModule, "Loomwork.CameraFogModule")
RUNTIME_TYPE_NAME(CameraFogModule::FogMode, "Loomwork.CameraFogModule.FogMode")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(CameraFogModule::FogMode);

}  // namespace Loomwork

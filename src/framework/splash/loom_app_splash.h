#pragma once

// The base of the splash that covers the display while the application host starts: shown
// before the host's first action, hidden and destroyed after its last one.

#include "platform/engine/behaviour.h"
#include "platform/engine/camera.h"
#include "platform/engine/ref.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class LoomAppSplash : public Engine::Behaviour {
public:
    virtual void Show() = 0;

    // Takes the splash away (animated or not) and destroys it.
    virtual void HideAndDestroy() = 0;

protected:
    // While the splash shows, the UI camera (when there is one with a camera) clears to a solid
    // colour; its clear mode before is remembered and put back.
    void ApplyCameraSettings();
    void RestoreCameraSettings();

private:
    Engine::Ref<Engine::Camera> _camera;
    Engine::CameraClearFlags _clearFlags = Engine::CameraClearFlags::Skybox;
};

RUNTIME_TYPE_NAME(LoomAppSplash, "Loomwork.LoomAppSplash")

}  // namespace Loomwork

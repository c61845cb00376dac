/*
 * Switches the UI camera to a solid clear and puts its earlier mode back.
 */
#include "framework/splash/loom_app_splash.h"

#include "ui/screens/ui_camera.h"

namespace Loomwork {

void LoomAppSplash::ApplyCameraSettings() {
    const auto uiCamera = UICamera::Instance();
    if (!uiCamera || !uiCamera->Camera()) {
        return;
    }
    _camera = uiCamera->Camera();
    // A second apply before a restore would remember SolidColor as the earlier mode.
    _clearFlags = _camera->ClearFlags();
    _camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
}

void LoomAppSplash::RestoreCameraSettings() {
    if (_camera) {
        _camera->SetClearFlags(_clearFlags);
    }
}

}  // namespace Loomwork

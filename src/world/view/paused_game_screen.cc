/*
 * Swaps the live game view for a still picture when the object becomes active and restores the
 * view when it is deactivated. Enable() only switches the active state; the work is done in
 * OnEnable and OnDisable, which share the temporary texture and the pause modifier. Both look the
 * cameras up anew and skip one they do not find.
 */
#include "world/view/paused_game_screen.h"

#include "platform/engine/camera.h"
#include "platform/engine/color.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/screen.h"
#include "platform/runtime/data_value.h"
#include "ui/screens/ui_camera.h"
#include "world/view/gameplay_camera.h"
#include "world/view/hosted_service.h"
#include "world/view/world_view_component_types.h"

namespace Game {
namespace {

// Null both without a rig and with a rig that has no camera, so callers need a single check.
Engine::Camera* GameCamera() {
    GameplayCamera* rig = GameplayCamera::Instance().Get();
    return rig != nullptr && rig->Camera() ? rig->Camera().Get() : nullptr;
}

Engine::Camera* UiCamera() {
    Loomwork::UICamera* ui = Loomwork::UICamera::Instance().Get();
    return ui != nullptr && ui->Camera() ? ui->Camera().Get() : nullptr;
}

}  // namespace

void PausedGameScreen::Awake() {
    if (!_timeScaleManager) {
        _timeScaleManager = HostedService<TimeScaleManager>();
    }
}

void PausedGameScreen::Enable(bool value) {
    SceneObject()->SetActive(value);
}

void PausedGameScreen::OnEnable() {
    _renderTexture =
        Engine::RenderTexture::GetTemporary(Engine::Screen::Width(), Engine::Screen::Height(), 24,
                                            Engine::RenderTextureFormat::ARGB32, 2);
    if (Engine::Camera* camera = GameCamera()) {
        camera->SetTargetTexture(_renderTexture);
        // The picture is taken by hand here, as the camera is disabled right after and draws no
        // later frame.
        camera->Render();
        camera->SetTargetTexture({});
        camera->SetEnabled(false);
    }
    if (Engine::Camera* ui = UiCamera()) {
        ui->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    }
    if (_image) {
        _image->SetTexture(_renderTexture);
        _image->SetColor(Engine::Color::White());
    }
    if (_timeScaleManager) {
        _timeScaleManager->AddModifier(_pauseTimeScaleModifier);
    }
}

void PausedGameScreen::OnDisable() {
    if (_timeScaleManager) {
        _timeScaleManager->RemoveModifier(_pauseTimeScaleModifier);
    }
    if (Engine::Camera* camera = GameCamera()) {
        camera->SetTargetTexture({});
        camera->SetEnabled(true);
    }
    if (Engine::Camera* ui = UiCamera()) {
        ui->SetClearFlags(Engine::CameraClearFlags::Depth);
    }
    if (_image && _image->Texture()) {
        _image->SetTexture({});
        // An image without a texture would show as a plain coloured rectangle, so it is made fully
        // transparent.
        _image->SetColor({0, 0, 0, 0});
    }
    // Released whatever became of the image, so no temporary texture is left behind.
    Engine::RenderTexture::ReleaseTemporary(_renderTexture);
    // Dropping the reference keeps RenderTexture() from handing out a texture that has already
    // been released.
    _renderTexture = {};
}

RUNTIME_RECORD_CONVERSIONS(PausedGameScreen)

void RegisterPausedGameScreenComponentTypes() {
    Engine::ComponentTypes::Register<PausedGameScreen>();
}

}  // namespace Game

/*
 * Routes the camera's picture through a blend material with a command buffer and fades by
 * animating one float of that material. Awake and OnEnable both try the setup, which needs a
 * camera and a shader name from the skins' controller; OnDisable undoes it, so the next enable
 * builds a new buffer and a new, black material. Fade touches only the material, through a tween
 * whose id is this component.
 */
#include "cosmetics/building_skins/black_out_camera_post_process.h"

#include "cosmetics/building_skins/buildings_view_controller.h"
#include "platform/engine/camera.h"
#include "platform/engine/command_buffer.h"
#include "platform/engine/component_types.h"
#include "platform/engine/material.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/shader.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"

namespace Game {

BlackOutCameraPostProcess::BlackOutCameraPostProcess()
    : _lerpValueKey(Engine::Shader::PropertyToID("_LerpValue")) {}

void BlackOutCameraPostProcess::TryInitialize() {
    // The buffer doubles as the mark of a finished setup; without this test, Awake followed by
    // OnEnable would add two buffers to the camera.
    if (_commandBuffer) {
        return;
    }
    if (!_camera) {
        _camera = SceneObject()->GetComponent<Engine::Camera>();
    }
    const std::shared_ptr<BuildingsViewController> controller =
        _buildingsViewController.expired() ? BuildingsViewController::FromGameManager()
                                           : _buildingsViewController.lock();
    const std::string shader = controller ? controller->DefaultPreviewCameraShader() : "";
    // Leaves before anything is made, so a later enable starts from the beginning.
    if (!_camera || shader.empty()) {
        return;
    }
    _commandBuffer = std::make_shared<Engine::CommandBuffer>(kCommandBufferName);
    _currentMaterial = Engine::Material::Create(shader);
    _currentMaterial->SetShaderName(shader);
    _currentMaterial->SetFloat(_lerpValueKey, 0);
    _commandBuffer->GetTemporaryRT(kTemporaryTextureName, _camera->PixelWidth(),
                                   _camera->PixelHeight(), 0, Engine::FilterMode::Bilinear);
    // The picture goes out through the blend and back by a plain copy, so no blit reads and writes
    // the same target.
    _commandBuffer->Blit(Engine::CommandBuffer::kCameraTarget, kTemporaryTextureName,
                         _currentMaterial);
    _commandBuffer->Blit(kTemporaryTextureName, Engine::CommandBuffer::kCameraTarget);
    _camera->AddCommandBuffer(Engine::CameraEvent::AfterEverything, _commandBuffer);
}

void BlackOutCameraPostProcess::OnDisable() {
    if (!_commandBuffer) {
        return;
    }
    if (_camera) {
        _camera->RemoveCommandBuffer(Engine::CameraEvent::AfterEverything, _commandBuffer);
    }
    _commandBuffer->Release();
    _commandBuffer.reset();
}

void BlackOutCameraPostProcess::OnDestroy() {
    Engine::Tweens::Kill(this);
}

void BlackOutCameraPostProcess::Fade(bool isBlack, float duration) {
    if (!_currentMaterial) {
        return;
    }
    const float target = isBlack ? 0.0f : 1.0f;
    // Must precede both writes below, or a running fade would overwrite the new value on its next
    // step.
    Engine::Tweens::Kill(this);
    if (duration < 0) {
        _currentMaterial->SetFloat(_lerpValueKey, target);
        return;
    }
    // A timed fade starts from the opposite end, wherever the last one stopped: going black jumps
    // to 1, then runs down to 0.
    _currentMaterial->SetFloat(_lerpValueKey, 1.0f - target);
    // The callbacks hold the material itself, not the component, so a fade stays with the material
    // it began on. Unscaled time lets it run while the game's clock is stopped.
    Engine::Tweens::To(
        Engine::Ref<Engine::Object>(SceneObject()),
        [material = _currentMaterial, key = _lerpValueKey] {
            return material ? material->GetFloat(key) : 0.0f;
        },
        [material = _currentMaterial, key = _lerpValueKey](float value) {
            if (material) {
                material->SetFloat(key, value);
            }
        },
        target, duration)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

RUNTIME_RECORD_CONVERSIONS(BlackOutCameraPostProcess)
ENGINE_COMPONENT_TYPE(BlackOutCameraPostProcess)

}  // namespace Game

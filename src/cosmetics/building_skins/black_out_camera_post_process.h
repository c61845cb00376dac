#pragma once

// Darkens a preview camera's whole picture and brings it back with a fade, so that a model shown
// in a store's preview emerges from black. The blend's material comes from the building skins'
// content: without the content there is no material and no effect (the next enable tries again).
// A fresh effect starts black.

#include <memory>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Camera;
class CommandBuffer;
class Material;
}  // namespace Engine

namespace Game {

class BuildingsViewController;

class BlackOutCameraPostProcess final : public Engine::Behaviour {
public:
    static constexpr const char* kCommandBufferName = "Black out camera";
    static constexpr const char* kTemporaryTextureName = "_TempRT";

    BlackOutCameraPostProcess();

    // The picture goes black (or comes back) over `duration` seconds, or at once for a negative
    // duration; nothing without a material.
    void Fade(bool isBlack, float duration);

    // The blend's "_LerpValue": 0 black, 1 the picture unchanged.
    int LerpValueKey() const { return _lerpValueKey; }

    const Engine::Ref<Engine::Material>& CurrentMaterial() const { return _currentMaterial; }

    const std::shared_ptr<Engine::CommandBuffer>& CommandBuffer() const { return _commandBuffer; }

    void SetCamera(Engine::Ref<Engine::Camera> camera) { _camera = std::move(camera); }

    // The skins' controller whose content gives the shader; the game manager's when unset.
    void SetBuildingsViewController(std::weak_ptr<BuildingsViewController> controller) {
        _buildingsViewController = std::move(controller);
    }

    template <class Self = BlackOutCameraPostProcess>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_camera", &Self::_camera)};
    }

protected:
    void Awake() override { TryInitialize(); }

    void OnEnable() override { TryInitialize(); }

    void OnDisable() override;
    void OnDestroy() override;

private:
    void TryInitialize();

    int _lerpValueKey;
    Engine::Ref<Engine::Material> _currentMaterial;
    Engine::Ref<Engine::Camera> _camera;
    std::shared_ptr<Engine::CommandBuffer> _commandBuffer;
    std::weak_ptr<BuildingsViewController> _buildingsViewController;
};

RUNTIME_TYPE_NAME(BlackOutCameraPostProcess, "Game.BlackOutCameraPostProcess")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BlackOutCameraPostProcess);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BlackOutCameraPostProcess);

}  // namespace Game

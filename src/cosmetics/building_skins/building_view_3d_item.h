#pragma once

// One slot of the skin switch screen's carousel: a small 3D scene inside the UI that shows a
// building's preview model in a skin. The model is made the first time the slot shows, on the
// layer the UI's 3D scenes render; a hidden slot with an animated model first puts the model
// back to its "Default" state and hides at the end of the frame.

#include <memory>
#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Animator;
class SceneObject;
}  // namespace Engine

namespace Game {

class BuildingViewSettings;
class BuildingsViewController;

class BuildingView3DItem final : public Engine::Behaviour {
public:
    // The layer the UI's 3D scenes render.
    static constexpr const char* kPreviewLayerName = "3D to 2D";

    void Initialize(const BuildingViewSettings& building, std::string skinId,
                    std::weak_ptr<BuildingsViewController> controller);

    // The building's id; empty before Initialize.
    const std::string& BuildingId() const;

    // Shows the skin's preview model in place of the current one (the slot's own skin stays).
    void UpdateSkin(const std::string& skinId);

    void SetVisible(bool visible);

    bool IsVisible() const { return _isVisible; }

    // The model shown, or none.
    const Engine::Ref<Engine::SceneObject>& BuildingObject() const { return _buildingObject; }

    void SetParts(Engine::Ref<Engine::SceneObject> previewScene,
                  Engine::Ref<Engine::SceneObject> modelHolder) {
        _previewScene = std::move(previewScene);
        _modelHolder = std::move(modelHolder);
    }

    template <class Self = BuildingView3DItem>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_previewScene", &Self::_previewScene),
                          Field("_modelHolder", &Self::_modelHolder)};
    }

protected:
    void LateUpdate() override;

private:
    Engine::Ref<Engine::SceneObject> _previewScene;
    Engine::Ref<Engine::SceneObject> _modelHolder;
    const BuildingViewSettings* _buildingViewSettings = nullptr;
    std::string _selectedSkinId;
    std::weak_ptr<BuildingsViewController> _buildingsViewController;
    Engine::Ref<Engine::SceneObject> _buildingObject;
    Engine::Ref<Engine::Animator> _buildingObjectAnimator;
    bool _isVisible = false;
    // The preview scene hides in this frame's late step.
    bool _hideAtEndOfFrame = false;
};

RUNTIME_TYPE_NAME(BuildingView3DItem, "Game.BuildingView3DItem")

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BuildingView3DItem);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BuildingView3DItem);

}  // namespace Game

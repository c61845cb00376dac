/*
 * Makes, swaps and hides the one model a carousel slot shows. Initialize only stores what is
 * needed; the first SetVisible(true) calls UpdateSkin, which copies the skin's preview from the
 * controller under the holder. Hiding an animated model takes two steps: SetVisible resets the
 * animator and raises a flag, and LateUpdate then switches the scene off.
 */
#include "cosmetics/building_skins/building_view_3d_item.h"

#include <vector>

#include "cosmetics/building_skins/buildings_view_controller.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/animator.h"
#include "platform/engine/component_types.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "settings/buildings_view_settings.h"

namespace Game {

namespace {

// BuildingId returns a reference, so the empty id needs storage that outlives the call.
const std::string& NoBuildingId() {
    static const std::string none;
    return none;
}

}  // namespace

void BuildingView3DItem::Initialize(const BuildingViewSettings& building, std::string skinId,
                                    std::weak_ptr<BuildingsViewController> controller) {
    // Only the address is kept, so the settings must outlive their use by this item.
    _buildingViewSettings = &building;
    _selectedSkinId = std::move(skinId);
    _buildingsViewController = std::move(controller);
}

const std::string& BuildingView3DItem::BuildingId() const {
    return _buildingViewSettings != nullptr ? _buildingViewSettings->BuildingId() : NoBuildingId();
}

void BuildingView3DItem::UpdateSkin(const std::string& skinId) {
    // The old model goes before the new one is looked up: with no controller or no preview the
    // slot ends up empty, and the next change to visible tries again with the slot's own skin.
    if (_buildingObject) {
        Engine::Object::Destroy(_buildingObject.Get());
        _buildingObject = {};
        _buildingObjectAnimator = {};
    }
    const auto controller = _buildingsViewController.lock();
    const Engine::Ref<Engine::SceneObject> preview =
        controller ? controller->GetBuildingViewSkinPreview3DObject(skinId)
                   : Engine::Ref<Engine::SceneObject>();
    if (!preview) {
        return;
    }
    Engine::SceneObject& holder = _modelHolder ? *_modelHolder : *SceneObject();
    _buildingObject =
        Tarn::Extensions::EngineClassesExtensions::Instantiate(*preview, &holder.Transform());
    if (!_buildingObject) {
        return;
    }
    _buildingObject->SetActive(true);
    // A layer table without the UI's 3D layer leaves the model's own layers.
    if (const int layer = Engine::Layers::NameToLayer(kPreviewLayerName); layer >= 0) {
        Tarn::Extensions::EngineClassesExtensions::SetLayerRecursively(_buildingObject.Get(),
                                                                       layer);
    }
    const std::vector<Engine::Ref<Engine::Animator>> animators =
        _buildingObject->GetComponentsInChildren<Engine::Animator>(true);
    // Only the first animator is kept; others in the model are not reset when the slot hides.
    if (!animators.empty()) {
        _buildingObjectAnimator = animators.front();
    }
}

void BuildingView3DItem::SetVisible(bool visible) {
    // Slots start as not visible, so an initial SetVisible(false) does nothing and leaves the
    // preview scene as it was.
    if (visible == _isVisible) {
        return;
    }
    _isVisible = visible;
    if (_buildingObjectAnimator && !visible) {
        for (int layer = 0; layer < _buildingObjectAnimator->LayerCount(); ++layer) {
            // The scene stays active until LateUpdate, because switching it off here would leave
            // the animator no active frame in which to take up the state.
            _buildingObjectAnimator->Play("Default", layer);
        }
        _hideAtEndOfFrame = true;
    } else {
        // Also cancels a pending hide when the slot is shown again before LateUpdate.
        _hideAtEndOfFrame = false;
        if (_previewScene) {
            _previewScene->SetActive(visible);
        }
    }
    // An existing model is kept, so a skin set through UpdateSkin survives hiding and showing.
    if (!_buildingObject && visible) {
        UpdateSkin(_selectedSkinId);
    }
}

void BuildingView3DItem::LateUpdate() {
    if (!_hideAtEndOfFrame) {
        return;
    }
    _hideAtEndOfFrame = false;
    if (_previewScene && !_isVisible) {
        _previewScene->SetActive(false);
    }
}

RUNTIME_RECORD_CONVERSIONS(BuildingView3DItem)
ENGINE_COMPONENT_TYPE(BuildingView3DItem)

}  // namespace Game

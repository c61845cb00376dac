/*
 * Answers lookups of building views and their skins by id, and registers the component types of
 * the building skins. The three skin lookups all go through FindObjectView, then ask the view it
 * found, and hand back null or an empty reference when the object id is unknown.
 */
#include "cosmetics/building_skins/buildings_view_content.h"

#include "cosmetics/building_skins/black_out_camera_post_process.h"
#include "cosmetics/building_skins/building_view_3d_item.h"
#include "cosmetics/building_skins/building_view_selection_controller.h"
#include "cosmetics/building_skins/building_view_skin_item.h"
#include "cosmetics/building_skins/building_view_skin_preview.h"
#include "cosmetics/building_skins/building_view_skin_selection_controller.h"
#include "cosmetics/building_skins/building_view_switch_button.h"
#include "cosmetics/building_skins/building_view_switch_screen.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"

namespace Game {

// The first call builds an index from id to position, and later calls reuse it without looking for
// changes in the settings. The result points into _objectViewsSettings and is not the caller's to
// free.
const ObjectViewSettings* BuildingsViewContent::FindObjectView(const std::string& objectId) const {
    if (!_objectViewsByType) {
        auto& byType = _objectViewsByType.emplace();
        for (std::size_t index = 0; index < _objectViewsSettings.size(); ++index) {
            // A repeated id keeps its first position, since emplace does not replace an entry:
            // with one id at 0 and 3, the view at 0 is found.
            byType.emplace(_objectViewsSettings[index].Id(), index);
        }
    }
    const auto found = _objectViewsByType->find(objectId);
    return found == _objectViewsByType->end() ? nullptr : &_objectViewsSettings[found->second];
}

const ObjectViewSkinSettings*
BuildingsViewContent::FindSkinSettings(const std::string& objectId,
                                       const std::string& skinId) const {
    const ObjectViewSettings* view = FindObjectView(objectId);
    return view == nullptr ? nullptr : view->FindSkinSettings(skinId);
}

Engine::Ref<ObjectViewSkin> BuildingsViewContent::FindSkinObject(const std::string& objectId,
                                                                 const std::string& skinId) const {
    const ObjectViewSettings* view = FindObjectView(objectId);
    return view == nullptr ? Engine::Ref<ObjectViewSkin>() : view->FindSkinObject(skinId);
}

Engine::Ref<Engine::SceneObject>
BuildingsViewContent::FindPreviewSkinObject(const std::string& objectId,
                                            const std::string& skinId) const {
    const ObjectViewSettings* view = FindObjectView(objectId);
    return view == nullptr ? Engine::Ref<Engine::SceneObject>()
                           : view->FindPreviewSkinObject(skinId);
}

RUNTIME_RECORD_CONVERSIONS(BuildingsViewContent)
ENGINE_COMPONENT_TYPE(BuildingsViewContent)

void RegisterBuildingSkinsComponentTypes() {
    // Must run before objects with these components are built; the skin list's test fixture calls
    // it first for that reason. A new component of this feature needs its own line here.
    Engine::ComponentTypes::Register<BuildingsViewContent>();
    Engine::ComponentTypes::Register<BuildingView3DItem>();
    Engine::ComponentTypes::Register<BuildingViewSelectionController>();
    Engine::ComponentTypes::Register<BuildingViewSkinItem>();
    Engine::ComponentTypes::Register<BuildingViewSkinSelectionController>();
    Engine::ComponentTypes::Register<BuildingViewSwitchScreen>();
    Engine::ComponentTypes::Register<BuildingViewSwtichButton>();
    Engine::ComponentTypes::Register<BlackOutCameraPostProcess>();
    Engine::ComponentTypes::Register<BuildingViewSkinPreview>();
}

}  // namespace Game

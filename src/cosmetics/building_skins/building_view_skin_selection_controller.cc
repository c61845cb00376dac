/*
 * Fills a row of skin tiles for one building and keeps the highlight on the right tile.
 * UpdateItems does the filling: it reuses the tiles already in _items, makes more when they run
 * out and switches off the surplus. UpdateItemsAnimated wraps the same call between a shrink and a
 * grow. A tap goes out to the controller, and the highlight moves when the controller's preview
 * event comes back to OnBuildingViewSkinPreviewed, so taps and outside previews share one path.
 * Initialize must run first, since UpdateItems does nothing without a live controller.
 */
#include "cosmetics/building_skins/building_view_skin_selection_controller.h"

#include <algorithm>

#include "cosmetics/building_skins/building_view_skin_item.h"
#include "cosmetics/building_skins/buildings_view_controller.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/runtime/data_value.h"
#include "settings/buildings_view_settings.h"

namespace Game {

void BuildingViewSkinSelectionController::Initialize(
    std::shared_ptr<BuildingsViewController> controller) {
    if (!controller) {
        return;
    }
    _buildingsViewController = controller;
    _skinPreviewed = controller->BuildingViewSkinPreviewed.Subscribe(
        this, &BuildingViewSkinSelectionController::OnBuildingViewSkinPreviewed);
    _skinPurchased = controller->BuildingViewSkinPurchased.Subscribe(
        this, &BuildingViewSkinSelectionController::OnBuildingViewSkinPurchased);
    const std::vector<BuildingViewSettings>& buildings = controller->GetBuildingsViewSettings();
    // The pointer goes into the controller's own vector, and an empty vector has no front to point
    // at, hence the null.
    UpdateItems(buildings.empty() ? nullptr : &buildings.front());
}

void BuildingViewSkinSelectionController::OnDestroy() {
    // Ends a swap still under way, which UpdateItemsAnimated tagged with this same pointer.
    Engine::Tweens::Kill(this);
    _skinPreviewed.Reset();
    _skinPurchased.Reset();
    _itemSubscriptions.clear();
}

void BuildingViewSkinSelectionController::UpdateItems(const BuildingViewSettings* settings) {
    const auto controller = _buildingsViewController.lock();
    // Returns before anything is changed, so a null building leaves the tiles and the shown
    // building as they were.
    if (settings == nullptr || !controller || !_itemTemplate || !_itemsRoot) {
        return;
    }
    // The address is kept, not a copy: the settings must stay in place for as long as this list
    // shows them.
    _buildingViewSettings = settings;
    const std::vector<const BuildingViewSkinSettings*> skins =
        controller->GetBuildingViewSkinsSettings(*settings);
    // A negative minimum is raised to 0 before it becomes unsigned, where it would turn into a
    // huge count. With a minimum of 5, two skins give 5 slots and seven skins give 7.
    const std::size_t slots = std::max<std::size_t>(std::max(_minItemsCount, 0), skins.size());
    _selectedItem = {};
    // Runs over the larger of slots and existing tiles, so both growth and surplus are handled.
    // With 7 slots and 5 tiles, passes 5 and 6 make tiles; with 5 slots and 7 tiles, the same
    // passes switch tiles off.
    for (std::size_t index = 0; index < std::max(slots, _items.size()); ++index) {
        if (index == _items.size()) {
            Engine::Ref<BuildingViewSkinItem> made =
                Tarn::Extensions::EngineClassesExtensions::Instantiate(
                    *_itemTemplate, &_itemsRoot->SceneObject()->Transform());
            // Subscribed once, when the tile is made. Doing it at each refill would answer one tap
            // several times.
            _itemSubscriptions.push_back(made->Selected.Subscribe(
                this, &BuildingViewSkinSelectionController::OnItemSelected));
            _items.push_back(std::move(made));
        }
        const Engine::Ref<BuildingViewSkinItem>& item = _items[index];
        if (index >= slots) {
            item->SceneObject()->SetActive(false);
            continue;
        }
        item->SceneObject()->SetActive(true);
        if (index < skins.size()) {
            const BuildingViewSkinSettings& skin = *skins[index];
            const bool selected =
                controller->IsBuildingViewSkinSelected(settings->BuildingId(), skin.SkinId());
            item->SceneObject()->SetName("SkinTile_" + skin.SkinId());
            item->Initialize(selected ? BuildingViewSkinItem::State::Selected
                                      : BuildingViewSkinItem::State::Default,
                             &skin, controller);
            if (selected) {
                _selectedItem = item;
            }
        } else {
            item->SceneObject()->SetName("SkinTile_Empty");
            item->Initialize(BuildingViewSkinItem::State::Empty, nullptr, controller);
        }
    }
}

void BuildingViewSkinSelectionController::UpdateItemsAnimated(
    const BuildingViewSettings* settings) {
    // A swap that has not reached its callback must not fill in the earlier building after this
    // one.
    Engine::Tweens::Kill(this);
    // The tiles active now are noted, because the callback in the middle changes which ones are
    // active.
    std::vector<Engine::Ref<BuildingViewSkinItem>> shown;
    for (const Engine::Ref<BuildingViewSkinItem>& item : _items) {
        if (item->SceneObject()->ActiveSelf()) {
            shown.push_back(item);
        }
    }
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // The first tile opens a step and the others join it, so five tiles shrink in 0.2 seconds
        // together, not one after another.
        if (i == 0) {
            sequence.Append(shown[i]->Hide(kSwapSeconds));
        } else {
            sequence.Join(shown[i]->Hide(kSwapSeconds));
        }
    }
    sequence.AppendCallback(
        [self = Engine::Ref<BuildingViewSkinSelectionController>::From(this), settings] {
            if (!self) {
                return;
            }
            self->UpdateItems(settings);
            if (self->_itemsRoot) {
                Engine::Vector2 position = self->_itemsRoot->AnchoredPosition();
                // Only x goes back to the start; y keeps the value it had.
                position.x = 0;
                self->_itemsRoot->SetAnchoredPosition(position);
            }
        });
    // Grows the tiles noted before the change, including those the callback has switched off, so
    // that none stays shrunk for its next use.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (i == 0) {
            sequence.Append(shown[i]->Show(kSwapSeconds));
        } else {
            sequence.Join(shown[i]->Show(kSwapSeconds));
        }
    }
    sequence.SetTimeMode(Engine::TimeMode::Unscaled).SetId(this);
}

bool BuildingViewSkinSelectionController::Interactable() const {
    return _itemsScroll && _itemsScroll->Horizontal();
}

// The scroll's horizontal flag is the sole store of this setting; without a scroll the call does
// nothing and Interactable stays false.
void BuildingViewSkinSelectionController::SetInteractable(bool interactable) {
    if (_itemsScroll) {
        _itemsScroll->SetHorizontal(interactable);
    }
}

bool BuildingViewSkinSelectionController::IsShown(const std::string& buildingId) const {
    return _buildingViewSettings != nullptr && _buildingViewSettings->BuildingId() == buildingId;
}

void BuildingViewSkinSelectionController::OnItemSelected(BuildingViewSkinItem& item) {
    const auto controller = _buildingsViewController.lock();
    // A tap on the selected tile or on an empty place ends here.
    if (item.ActiveState() != BuildingViewSkinItem::State::Default || !controller
        || _buildingViewSettings == nullptr) {
        return;
    }
    // Copies: the events below rebuild the list.
    const std::string buildingId = _buildingViewSettings->BuildingId();
    const std::string skinId = item.SkinId();
    if (item.IsLocked()) {
        controller->PreviewBuildingViewSkin(buildingId, skinId);
    } else {
        controller->SelectBuildingViewSkin(buildingId, skinId);
    }
}

void BuildingViewSkinSelectionController::OnBuildingViewSkinPreviewed(const std::string& buildingId,
                                                                      const std::string& skinId) {
    if (!IsShown(buildingId)) {
        return;
    }
    // The old tile is reset before the search, so at most one tile is highlighted, and none if the
    // skin has no tile here.
    if (_selectedItem) {
        _selectedItem->UpdateState(BuildingViewSkinItem::State::Default);
    }
    _selectedItem = {};
    for (const Engine::Ref<BuildingViewSkinItem>& item : _items) {
        // Switched-off tiles may still hold a skin of an earlier building, and an empty id would
        // match an empty place.
        if (item->SceneObject()->ActiveSelf() && !skinId.empty() && item->SkinId() == skinId) {
            _selectedItem = item;
            item->UpdateState(BuildingViewSkinItem::State::Selected);
            return;
        }
    }
}

void BuildingViewSkinSelectionController::OnBuildingViewSkinPurchased(const std::string& buildingId,
                                                                      const std::string&) {
    if (IsShown(buildingId)) {
        // The whole list is refilled, since a newly owned skin may need a tile it did not have
        // before.
        UpdateItems(_buildingViewSettings);
    }
}

RUNTIME_RECORD_CONVERSIONS(BuildingViewSkinSelectionController)
ENGINE_COMPONENT_TYPE(BuildingViewSkinSelectionController)

}  // namespace Game

/*
 * Lays out a row of building slots and scrolls it by moving the content's x, so that stepping past
 * either end carries on from the other. Two indices run side by side: one picks the building and
 * stays below the building count, the other picks the slot to scroll to and may leave the row
 * until the wrap check brings it back. A press shows the slots on the way, starts a tween and
 * reports the building; the tween's updates check for the wrap, and its end settles visibility and
 * skins. Awake has to come before Initialize, as it reads the slot width and layout group that
 * positions are built from.
 */
#include "cosmetics/building_skins/building_view_selection_controller.h"

#include "cosmetics/building_skins/building_view_3d_item.h"
#include "cosmetics/building_skins/buildings_view_controller.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tween_id.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/horizontal_or_vertical_layout_group.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"
#include "settings/buildings_view_settings.h"

namespace Game {

void BuildingViewSelectionController::Awake() {
    if (_itemTemplate) {
        // Without a LayoutElement on the template the width stays 0, and positions then step by
        // the spacing alone.
        if (const auto layout =
                _itemTemplate->SceneObject()->GetComponent<Engine::UI::LayoutElement>()) {
            _itemWidth = layout->PreferredWidth();
        }
    }
    if (_itemsRoot) {
        _itemsLayoutGroup =
            _itemsRoot->SceneObject()->GetComponent<Engine::UI::HorizontalLayoutGroup>();
    }
    if (_itemsLeftButton) {
        _leftClicked = _itemsLeftButton->OnClick.Subscribe(
            this, &BuildingViewSelectionController::MoveItemsToLeft);
    }
    if (_itemsRightButton) {
        _rightClicked = _itemsRightButton->OnClick.Subscribe(
            this, &BuildingViewSelectionController::MoveItemsToRight);
    }
}

void BuildingViewSelectionController::OnDestroy() {
    if (_itemsRoot) {
        // The tween's callbacks capture this, so it has to stop before the component goes. The id
        // is the content's pointer, the same one ScrollToIndex sets.
        Engine::Tweens::Kill(Engine::TweenId(_itemsRoot.Get()));
    }
    _skinPreviewed.Reset();
    _leftClicked.Reset();
    _rightClicked.Reset();
}

// Expects one call per carousel, since slots are appended to _items. The controller is held only
// weakly here, so another owner has to keep it alive.
void BuildingViewSelectionController::Initialize(
    std::shared_ptr<BuildingsViewController> controller) {
    if (!controller || !_itemTemplate || !_itemsRoot) {
        return;
    }
    _buildingsViewController = controller;
    _skinPreviewed = controller->BuildingViewSkinPreviewed.Subscribe(
        this, &BuildingViewSelectionController::OnBuildingViewSkinPreviewed);
    const std::vector<BuildingViewSettings>& buildings = controller->GetBuildingsViewSettings();
    if (buildings.empty()) {
        return;
    }
    const auto makeSlot = [&](const BuildingViewSettings& building) {
        Engine::Ref<BuildingView3DItem> item =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(
                *_itemTemplate, &_itemsRoot->SceneObject()->Transform());
        if (item) {
            item->SceneObject()->SetActive(true);
            item->Initialize(building,
                             controller->GetBuildingViewSelectedSkin(building.BuildingId()),
                             controller);
            _items.push_back(std::move(item));
        }
    };
    for (const BuildingViewSettings& building : buildings) {
        makeSlot(building);
    }
    // The copy has to come last: Count() leaves it out by subtracting one, and the wrap treats
    // index Count() as the first building again.
    makeSlot(buildings.front());
    ScrollToItem(_activeScrollItemIdx, _activeScrollItemIdx, false);
}

// The number of buildings, not of slots: three buildings make four slots and give 3.
int BuildingViewSelectionController::Count() const {
    return _items.empty() ? 0 : static_cast<int>(_items.size()) - 1;
}

// Negative because the content moves left to bring later slots in. With slots 100 wide and 20
// apart, index 2 gives -240 and index -1 gives 120.
float BuildingViewSelectionController::GetScrollPosition(int itemIdx) const {
    const float spacing = _itemsLayoutGroup ? _itemsLayoutGroup->Spacing() : 0.0f;
    return -(_itemWidth + spacing) * static_cast<float>(itemIdx);
}

void BuildingViewSelectionController::MoveToItem(int offset) {
    const int count = Count();
    // Also keeps the modulo below from dividing by zero.
    if (count == 0) {
        return;
    }
    // The added count covers a negative remainder: from 0 with offset -1 and three buildings, -1 +
    // 3 gives 2.
    _activeItemIdx = ((_activeItemIdx + offset) % count + count) % count;
    const int from = _activeScrollItemIdx;
    // Not wrapped here, so that the target lies in the direction of the press; CheckWrap shifts it
    // by count once the content crosses an end.
    _activeScrollItemIdx += offset;
    ScrollToItem(_activeScrollItemIdx, from, true);
    // Raised as the animation starts, not when it ends.
    SelectedBuildingChanged.Raise(_items[_activeItemIdx]->BuildingId());
}

void BuildingViewSelectionController::ScrollToItem(int to, int from, bool animated) {
    UpdateItemsState(to, from);
    ScrollToIndex(to, animated);
}

float BuildingViewSelectionController::ContentX() const {
    return _itemsRoot->AnchoredPosition().x;
}

void BuildingViewSelectionController::SetContentX(float x) {
    Engine::Vector2 position = _itemsRoot->AnchoredPosition();
    position.x = x;
    _itemsRoot->SetAnchoredPosition(position);
}

void BuildingViewSelectionController::ScrollToIndex(int index, bool animated) {
    const float target = GetScrollPosition(index);
    if (!animated) {
        SetContentX(target);
        UpdateItemsState();
        return;
    }
    // A press during a move replaces the running tween instead of adding a second one that would
    // also drive x.
    Engine::Tweens::Kill(Engine::TweenId(_itemsRoot.Get()));
    Engine::Tweens::To(
        Engine::Ref<Engine::Object>(_itemsRoot), [this] { return ContentX(); },
        [this](float x) { SetContentX(x); }, target, kMoveSeconds)
        .SetId(Engine::TweenId(_itemsRoot.Get()))
        .OnUpdate([this] { CheckWrap(); })
        .OnComplete([this] { UpdateItemsState(); });
}

// With content 470 wide, slots 100, spacing 20 and right padding 10, span is 470 - 100 - 10 - 10 =
// 350. Going right from slot 2, x = -352 becomes -2 and index 3 becomes 0. Going left from slot 0,
// x = 12 becomes -338 and index -1 becomes 2, whose target is -240.
void BuildingViewSelectionController::CheckWrap() {
    const float spacing = _itemsLayoutGroup ? _itemsLayoutGroup->Spacing() : 0.0f;
    const float rightPadding =
        _itemsLayoutGroup ? static_cast<float>(_itemsLayoutGroup->Padding().right) : 0.0f;
    const float span = _itemsRoot->Rect().width - _itemWidth - rightPadding - 0.5f * spacing;
    const float x = ContentX();
    const int count = Count();
    if (x > 0) {
        // Index and position both change before ScrollToIndex, which takes its target from the one
        // and its start from the other. The new tween lasts a full kMoveSeconds again.
        _activeScrollItemIdx += count;
        SetContentX(x - span);
        ScrollToIndex(_activeScrollItemIdx, true);
    } else if (x < -span) {
        _activeScrollItemIdx -= count;
        SetContentX(x + span);
        ScrollToIndex(_activeScrollItemIdx, true);
    }
}

void BuildingViewSelectionController::UpdateItemsState(int to, int from) {
    const int count = Count();
    if (count == 0) {
        return;
    }
    const int step = to >= from ? 1 : -1;
    for (int i = from;; i += step) {
        _items[((i % count) + count) % count]->SetVisible(true);
        // The first building stands at both ends. With three buildings, going from 0 to -1 shows
        // slots 0, 3 and 2: after the jump the content sits between the copy and slot 2.
        if (i == 0) {
            _items[count]->SetVisible(true);
        }
        if (i == count) {
            _items[0]->SetVisible(true);
            if (step > 0) {
                _items[count]->SetVisible(true);
            }
        }
        if (i == to) {
            break;
        }
    }
}

void BuildingViewSelectionController::UpdateItemsState() {
    const int count = Count();
    const auto controller = _buildingsViewController.lock();
    const bool firstCentred = _activeScrollItemIdx == 0 || _activeScrollItemIdx == count;
    // The count > 0 test keeps an empty list from being indexed at 0.
    for (int k = 0; k <= count && count > 0; ++k) {
        const bool centred = k == _activeScrollItemIdx;
        // With the first building centred its two slots show and nothing is hidden.
        if (!firstCentred) {
            _items[k]->SetVisible(centred);
        } else if (k == 0 || k == count) {
            _items[k]->SetVisible(true);
        }
        // This is what ends a preview once its slot is left. The centred slot is skipped so that a
        // preview on it survives.
        if (!centred && controller) {
            _items[k]->UpdateSkin(controller->GetBuildingViewSelectedSkin(_items[k]->BuildingId()));
        }
    }
}

// Stops at the first match, so a preview of the first building changes slot 0 and leaves its copy
// alone.
void BuildingViewSelectionController::OnBuildingViewSkinPreviewed(const std::string& buildingId,
                                                                  const std::string& skinId) {
    for (const Engine::Ref<BuildingView3DItem>& item : _items) {
        if (item->BuildingId() == buildingId) {
            item->UpdateSkin(skinId);
            return;
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(BuildingViewSelectionController)
ENGINE_COMPONENT_TYPE(BuildingViewSelectionController)

}  // namespace Game

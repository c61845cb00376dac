#pragma once

// The skin switch screen's endless carousel of buildings: one slot per building of the skin
// settings and a copy of the first at the end, so that the content can jump between the first
// slot and its copy while it scrolls and the motion wraps without a seam. The arrows move one
// building at a time (0.4 s); the centred building is reported, and previews of its skins
// show on its slot only.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class Button;
class HorizontalLayoutGroup;
class RectTransform;
}  // namespace Engine::UI

namespace Game {

class BuildingView3DItem;
class BuildingsViewController;

class BuildingViewSelectionController final : public Engine::Behaviour {
public:
    static constexpr float kMoveSeconds = 0.4f;

    // Raised with the building id of the centred building after each arrow.
    Runtime::Event<const std::string&> SelectedBuildingChanged;

    // Makes the slots (none without buildings) and centres the first building.
    void Initialize(std::shared_ptr<BuildingsViewController> controller);

    void MoveItemsToLeft() { MoveToItem(-1); }

    void MoveItemsToRight() { MoveToItem(1); }

    float GetScrollPosition(int itemIdx) const;

    int ActiveItemIndex() const { return _activeItemIdx; }

    int ActiveScrollItemIndex() const { return _activeScrollItemIdx; }

    const std::vector<Engine::Ref<BuildingView3DItem>>& Items() const { return _items; }

    void SetParts(Engine::Ref<BuildingView3DItem> itemTemplate,
                  Engine::Ref<Engine::UI::RectTransform> itemsRoot,
                  Engine::Ref<Engine::UI::Button> leftButton,
                  Engine::Ref<Engine::UI::Button> rightButton) {
        _itemTemplate = std::move(itemTemplate);
        _itemsRoot = std::move(itemsRoot);
        _itemsLeftButton = std::move(leftButton);
        _itemsRightButton = std::move(rightButton);
    }

    template <class Self = BuildingViewSelectionController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_itemTemplate", &Self::_itemTemplate),
                          Field("_itemsRoot", &Self::_itemsRoot),
                          Field("_itemsLeftButton", &Self::_itemsLeftButton),
                          Field("_itemsRightButton", &Self::_itemsRightButton)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int Count() const;
    void MoveToItem(int offset);
    void ScrollToItem(int to, int from, bool animated);
    void ScrollToIndex(int index, bool animated);
    void CheckWrap();
    // Before a move: every slot it passes over shows.
    void UpdateItemsState(int to, int from);
    // After a move: only the centred slot shows (with the first building centred, its two
    // slots show and none hides); the others wear their building's selected skin again.
    void UpdateItemsState();
    float ContentX() const;
    void SetContentX(float x);
    void OnBuildingViewSkinPreviewed(const std::string& buildingId, const std::string& skinId);

    Engine::Ref<BuildingView3DItem> _itemTemplate;
    Engine::Ref<Engine::UI::RectTransform> _itemsRoot;
    Engine::Ref<Engine::UI::Button> _itemsLeftButton;
    Engine::Ref<Engine::UI::Button> _itemsRightButton;
    std::weak_ptr<BuildingsViewController> _buildingsViewController;
    std::vector<Engine::Ref<BuildingView3DItem>> _items;
    Engine::Ref<Engine::UI::HorizontalLayoutGroup> _itemsLayoutGroup;
    int _activeItemIdx = 0;
    int _activeScrollItemIdx = 0;
    float _itemWidth = 0;
    Runtime::ScopedSubscription _skinPreviewed;
    Runtime::ScopedSubscription _leftClicked;
    Runtime::ScopedSubscription _rightClicked;
};

RUNTIME_TYPE_NAME(BuildingViewSelectionController, "Game.BuildingViewSelectionController")

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BuildingViewSelectionController);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BuildingViewSelectionController);

}  // namespace Game

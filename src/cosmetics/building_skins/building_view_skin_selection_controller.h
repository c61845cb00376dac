#pragma once

// The skin switch screen's list of skin tiles for the building in the carousel's centre: at least
// a row's worth of tiles (the rest empty places), tiles made once and kept for the screen's life.
// A tap on an owned skin selects it, on a skin locked behind a reward source only previews it;
// the tile of the previewed or selected skin is highlighted.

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
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI

namespace Game {

class BuildingViewSettings;
class BuildingViewSkinItem;
class BuildingsViewController;

class BuildingViewSkinSelectionController final : public Engine::Behaviour {
public:
    static constexpr float kSwapSeconds = 0.2f;

    // Follows the controller's previews and grants, and shows the first building's skins.
    void Initialize(std::shared_ptr<BuildingsViewController> controller);
    // Nothing for none.
    void UpdateItems(const BuildingViewSettings* settings);
    // The shown tiles shrink, the list changes and scrolls back to its start, the same tiles grow
    // back; on real time.
    void UpdateItemsAnimated(const BuildingViewSettings* settings);

    bool Interactable() const;
    void SetInteractable(bool interactable);

    const std::vector<Engine::Ref<BuildingViewSkinItem>>& Items() const { return _items; }

    const BuildingViewSettings* Building() const { return _buildingViewSettings; }

    void SetParts(Engine::Ref<BuildingViewSkinItem> itemTemplate,
                  Engine::Ref<Engine::UI::ScrollRect> itemsScroll,
                  Engine::Ref<Engine::UI::RectTransform> itemsRoot, int minItemsCount) {
        _itemTemplate = std::move(itemTemplate);
        _itemsScroll = std::move(itemsScroll);
        _itemsRoot = std::move(itemsRoot);
        _minItemsCount = minItemsCount;
    }

    template <class Self = BuildingViewSkinSelectionController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_itemTemplate", &Self::_itemTemplate),
                          Field("_itemsScroll", &Self::_itemsScroll),
                          Field("_itemsRoot", &Self::_itemsRoot),
                          Field("_minItemsCount", &Self::_minItemsCount)};
    }

protected:
    void OnDestroy() override;

private:
    void OnItemSelected(BuildingViewSkinItem& item);
    void OnBuildingViewSkinPreviewed(const std::string& buildingId, const std::string& skinId);
    void OnBuildingViewSkinPurchased(const std::string& buildingId, const std::string& skinId);
    bool IsShown(const std::string& buildingId) const;

    Engine::Ref<BuildingViewSkinItem> _itemTemplate;
    Engine::Ref<Engine::UI::ScrollRect> _itemsScroll;
    Engine::Ref<Engine::UI::RectTransform> _itemsRoot;
    int _minItemsCount = 5;

    const BuildingViewSettings* _buildingViewSettings = nullptr;
    std::weak_ptr<BuildingsViewController> _buildingsViewController;
    Engine::Ref<BuildingViewSkinItem> _selectedItem;
    std::vector<Engine::Ref<BuildingViewSkinItem>> _items;
    std::vector<Runtime::ScopedSubscription> _itemSubscriptions;
    Runtime::ScopedSubscription _skinPreviewed;
    Runtime::ScopedSubscription _skinPurchased;
};

RUNTIME_TYPE_NAME(BuildingViewSkinSelectionController, "Game.BuildingViewSkinSelectionController")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BuildingViewSkinSelectionController);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BuildingViewSkinSelectionController);

}  // namespace Game

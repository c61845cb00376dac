#pragma once

// The raid hub's descension altar: the player picks an item (the inventory selector) and takes
// it back apart. An upgraded item returns to Common at level 1 and gives back the important
// resources its ascensions and level-ups cost; a basic (Common, level 1) or legacy item is
// destroyed for its destruction or shatter result. The item changes in the same step as the
// refund, so a run that stops during the half second before the view follows cannot refund
// twice. It answers nothing.
//
//     ItemsDescensionScreen::Show();

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "hero_screens/equipment_item_cards.h"
#include "hero_screens/inventory_selector.h"
#include "hero_screens/material_lists.h"
#include "hero_screens/popup_screen.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/grid_layout_group.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_price.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

class EquipmentItem;
class UIPoofFx;
class UIResourcePoofFx;

// What taking `item` apart gives: for a basic or legacy item its destruction or shatter result,
// else the important resources of its ascensions and level-ups, summed per resource and ordered
// by resource. `destroys` tells which.
[[nodiscard]] std::vector<ResourcePrice> DescensionResultOf(const EquipmentItem& item,
                                                            bool& destroys);

class ItemsDescensionScreen final
    : public PopupScreen<ItemsDescensionScreen, Loomwork::UI::UntypedScreenValue,
                         Loomwork::UI::UntypedScreenValue> {
public:
    static constexpr const char* Placement = "item_descension";
    static constexpr const char* DestroyKey = "destroy_key";
    static constexpr const char* DescendKey = "descend_key";
    static constexpr float RefreshDelaySeconds = 0.5f;
    static constexpr float CloseSeconds = 0.f;

    using PopupScreen::Close;

    const std::shared_ptr<EquipmentItem>& SelectedItem() const { return _selectedItem; }

    const std::vector<ResourcePrice>& Resources() const { return _resources; }

    bool DestroysSelected() const { return _destroys; }

    std::string ButtonKey() const {
        return _descensionButtonText ? _descensionButtonText->Key() : std::string();
    }

    bool IsDescendedSlotShown() const { return _descendedSlot && _descendedSlot->ActiveSelf(); }

    // Columns fixed by the grid (3 for two refunds beside the slot), or 0 while it is flexible.
    int FixedColumns() const { return _fixedColumns ? 3 : 0; }

    const Engine::Ref<MaterialCardList>& ResourcesView() const { return _resourcesView; }

    const Engine::Ref<InventorySelector>& Selector() const { return _inventorySelector; }

    // The descension's effects: the poof over the source card, and the refund's icons thrown
    // up from the refund row.
    const Engine::Ref<UIPoofFx>& PoofFx() const { return _poofFx; }

    const Engine::Ref<UIResourcePoofFx>& ResourcePoofFx() const { return _resourcePoofFx; }

    template <class Self = ItemsDescensionScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_inventorySelector", &Self::_inventorySelector),
                          Field("_itemNameTitle", &Self::_itemNameTitle),
                          Field("_sourceItemCard", &Self::_sourceItemCard),
                          Field("_descendedSlot", &Self::_descendedSlot),
                          Field("_resourcesView", &Self::_resourcesView),
                          Field("_resourcesGrid", &Self::_resourcesGrid),
                          Field("_descensionButton", &Self::_descensionButton),
                          Field("_descensionButtonText", &Self::_descensionButtonText),
                          Field("_poofFx", &Self::_poofFx),
                          Field("_resourcePoofFx", &Self::_resourcePoofFx)};
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _canvasGroup; }

private:
    void SetUpItemView();
    void DeselectedView();
    void ShowResources(const std::vector<ResourcePrice>& resources);
    void Descend();
    void PostProcess(bool destroyed);

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<InventorySelector> _inventorySelector;
    Engine::Ref<Engine::UI::UIText> _itemNameTitle;
    Engine::Ref<EquipmentItemCard> _sourceItemCard;
    Engine::Ref<Engine::SceneObject> _descendedSlot;
    Engine::Ref<MaterialCardList> _resourcesView;
    Engine::Ref<Engine::UI::GridLayoutGroup> _resourcesGrid;
    Engine::Ref<Loomwork::UI::LoomButton> _descensionButton;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _descensionButtonText;
    Engine::Ref<UIPoofFx> _poofFx;
    Engine::Ref<UIResourcePoofFx> _resourcePoofFx;

    std::shared_ptr<EquipmentItem> _selectedItem;
    std::vector<ResourcePrice> _resources;
    bool _destroys = false;
    // The grid's own column count, and whether the two-refund layout has fixed it to 3.
    int _flexibleColumns = 0;
    bool _fixedColumns = false;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(ItemsDescensionScreen, "Game.ItemsDescensionScreen");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ItemsDescensionScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ItemsDescensionScreen);

}  // namespace Game

#pragma once

// The inventory's equipment page: one EquipmentItemCard per owned item the page's filters allow
// (a refused item gets a locked card, or none with `_hideFilteredItems`), sorted by the saved
// sorter and direction (inventory_sorting.h), then the empty fillers. The sort button shows the
// dropdown of the four sorters; a pick flips or changes the saved order and sorts again. The
// hosting screens change the page in place as items are worn, taken off or gained. A card's object
// is named "EquipmentCard_<item id>" while it shows an item, "EquipmentCard" while empty.

#include <memory>
#include <tuple>
#include <vector>

#include "hero_screens/equipment_item_cards.h"
#include "hero_screens/inventory_pages.h"
#include "hero_screens/inventory_sorting.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/dropdown.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/guid.h"
#include "platform/runtime/type_info.h"

namespace Game {

class InventoryEquipmentTab final : public InventoryTab<EquipmentItemCard> {
public:
    using Item = std::shared_ptr<EquipmentItem>;

    struct Parts {
        Engine::Ref<Engine::UI::Button> sortingButton;
        Engine::Ref<Engine::UI::CanvasGroup> sortingButtonCanvasGroup;
        Engine::Ref<Engine::UI::Dropdown> sortingDropdown;
        Engine::Ref<Engine::UI::Image> sortingDirectionIcon;
        SortingRules rules;
        bool maskInactive = true;
        bool hideFilteredItems = false;
    };

    InventoryTabType Type() const override { return InventoryTabType::Equipment; }

    // Scene configuration, before the page wakes.
    void SetEquipmentParts(Parts parts);

    // True without filters, else when every filter allows the item.
    [[nodiscard]] bool IsItemAllowed(const EquipmentItem& item) const;

    bool TryLoadContent(const std::function<void(EquipmentItemCard&)>& cardCreated = {});

    // The first card of `removedItemKey` shows `newItem` (cleared for none), then the page sorts
    // again; nothing without such a card.
    void ReplaceCard(const Runtime::Guid& removedItemKey, const Item& newItem);

    void RemoveCard(const Runtime::Guid& removedItemKey) { ReplaceCard(removedItemKey, nullptr); }

    // The first empty card shows the item; a full page first gets at least one row's minimum of
    // empty cards (MinRows, never fewer than one).
    void AddCard(const Item& item);

    // No item, masked with `_maskInactive`, last in the grid and the list.
    void ClearCard(EquipmentItemCard& card);

    // The cards in the saved order, the grid following the list.
    void UpdateSorting();

    // The sort button's press: the arrow shows the saved direction and the dropdown opens.
    void OpenSorting();

    const Engine::Ref<Engine::UI::Dropdown>& SortingDropdown() const { return _sortingDropdown; }

    const Engine::Ref<Engine::UI::Image>& SortingDirectionIcon() const {
        return _sortingDirectionIcon;
    }

    template <class Self = InventoryEquipmentTab>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            InventoryTab::Fields<Self>(),
            std::tuple{Field("_sortingButton", &Self::_sortingButton),
                       Field("_sortingButtonCanvasGroup", &Self::_sortingButtonCanvasGroup),
                       Field("_sortingDropdown", &Self::_sortingDropdown),
                       Field("_sortingDirectionIcon", &Self::_sortingDirectionIcon),
                       Field("_sortEquipped", &Self::_sortEquipped),
                       Field("_sortLegacy", &Self::_sortLegacy),
                       Field("_sortHidden", &Self::_sortHidden),
                       Field("_maskInactive", &Self::_maskInactive),
                       Field("_hideFilteredItems", &Self::_hideFilteredItems)});
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void ShowItem(EquipmentItemCard& card, const Item& item);
    Engine::Ref<EquipmentItemCard> CreateCard(const Item& item);
    void OnSorterPicked(int index);
    void SetSortingButtonUsable(bool usable);

    Engine::Ref<Engine::UI::Button> _sortingButton;
    Engine::Ref<Engine::UI::CanvasGroup> _sortingButtonCanvasGroup;
    Engine::Ref<Engine::UI::Dropdown> _sortingDropdown;
    Engine::Ref<Engine::UI::Image> _sortingDirectionIcon;
    SortingState _sortEquipped = SortingState::SkipRule;
    SortingState _sortLegacy = SortingState::SkipRule;
    SortingState _sortHidden = SortingState::Last;
    bool _maskInactive = true;
    bool _hideFilteredItems = false;
    std::vector<Engine::Ref<InventoryFilter>> _filters;
    std::vector<Runtime::ScopedSubscription> _presses;
    Runtime::ScopedSubscription _sortClick;
    Runtime::ScopedSubscription _sorterPicked;
};

RUNTIME_TYPE_NAME(InventoryEquipmentTab, "Game.InventoryEquipmentTab");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(InventoryEquipmentTab);

}  // namespace Game

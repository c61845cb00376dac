/*
 * Builds the card list of the equipment page and keeps it in step with the saved inventory order.
 * Awake wires the dropdown, the filters and the sort button; TryLoadContent then makes the cards,
 * and later changes reuse those cards instead of rebuilding the page. Loading, replacing, adding
 * and picking a sorter end in UpdateSorting, which reads sorter and direction from the
 * EquipmentArea save. The card list and the sibling order in the grid are two separate orders, so
 * code that moves a card must change both.
 */
#include "hero_screens/inventory_equipment_tab.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "hero_screens/hero_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/culture_info.h"
#include "player/equipment/equipment_item_rules.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

// Awake reads the button and the dropdown once to subscribe to them, so parts set after it would
// get no handlers.
void InventoryEquipmentTab::SetEquipmentParts(Parts parts) {
    _sortingButton = std::move(parts.sortingButton);
    _sortingButtonCanvasGroup = std::move(parts.sortingButtonCanvasGroup);
    _sortingDropdown = std::move(parts.sortingDropdown);
    _sortingDirectionIcon = std::move(parts.sortingDirectionIcon);
    _sortEquipped = parts.rules.equipped;
    _sortHidden = parts.rules.hidden;
    _sortLegacy = parts.rules.legacy;
    _maskInactive = parts.maskInactive;
    _hideFilteredItems = parts.hideFilteredItems;
}

void InventoryEquipmentTab::Awake() {
    IInventoryTab::Awake();
    if (_sortingDropdown) {
        auto options = std::make_shared<Engine::UI::Dropdown::OptionList>();
        const Runtime::CulturePtr culture = Runtime::CultureInfo::CurrentCulture();
        // The options follow the order of InventorySorters, so a dropdown index is also a sorter
        // index.
        for (const SorterBase* sorter : InventorySorters()) {
            const std::string title =
                Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(
                    sorter->GetTitleKey());
            // Titles are lowercased by the current culture, so "By Level" shows as "by level";
            // without a culture the title stays as it is.
            options->push_back(std::make_shared<Engine::UI::Dropdown::OptionData>(
                Engine::UI::Dropdown::OptionData{culture ? culture->ToLower(title) : title, {}}));
        }
        _sortingDropdown->SetOptions(std::move(options));
        // Without a notice: the page's own value is no pick of the player.
        if (const auto save = CurrentSaveArea<EquipmentArea>()) {
            const auto& sorters = InventorySorters();
            // The saved sorter is found by its address, and its distance from the start is the
            // option to show. The options are set before this, as the value is an index into them.
            _sortingDropdown->SetValueWithoutNotify(static_cast<int>(
                std::ranges::find(sorters, &SavedSorter(*save)) - sorters.begin()));
        }
        _sortingDropdown->SceneObject()->SetActive(false);
        _sorterPicked = _sortingDropdown->OnValueChanged.Subscribe(
            [this](int index) { OnSorterPicked(index); });
    }
    // Filters are gathered from the page's own object at this moment; one added there later is not
    // asked.
    _filters.clear();
    for (const auto& component : SceneObject()->Components()) {
        if (auto filter = std::dynamic_pointer_cast<InventoryFilter>(component)) {
            _filters.emplace_back(std::move(filter));
        }
    }
    if (_sortingButton) {
        _sortClick = _sortingButton->OnClick.Subscribe([this] { OpenSorting(); });
    }
}

void InventoryEquipmentTab::OnEnable() {
    SetSortingButtonUsable(true);
}

void InventoryEquipmentTab::OnDisable() {
    SetSortingButtonUsable(false);
}

void InventoryEquipmentTab::SetSortingButtonUsable(bool usable) {
    if (_sortingButtonCanvasGroup) {
        _sortingButtonCanvasGroup->SetInteractable(usable);
        _sortingButtonCanvasGroup->SetBlocksRaycasts(usable);
    }
}

bool InventoryEquipmentTab::IsItemAllowed(const EquipmentItem& item) const {
    // An empty filter reference counts as allowing the item.
    return std::ranges::all_of(_filters, [&item](const Engine::Ref<InventoryFilter>& filter) {
        return !filter || filter->IsItemAllowed(item);
    });
}

bool InventoryEquipmentTab::TryLoadContent(
    const std::function<void(EquipmentItemCard&)>& cardCreated) {
    // False means that no card was made. Without a save the load still succeeds and gives a page
    // of fillers.
    if (!ShouldLoadContent() || !CardSource() || !Page()) {
        return false;
    }
    if (const auto save = CurrentSaveArea<EquipmentArea>()) {
        // A copy: a card's callback may change the inventory.
        const std::vector<Item> items = save->GetInventory();
        for (const Item& item : items) {
            if (!item) {
                continue;
            }
            const bool allowed = IsItemAllowed(*item);
            if (!allowed && _hideFilteredItems) {
                continue;
            }
            Engine::Ref<EquipmentItemCard> card = CreateCard(item);
            card->SetLockMask(!allowed);
            // The callback gets a card that already has its item and lock state, but not yet its
            // sorted place.
            if (cardCreated) {
                cardCreated(*card);
            }
        }
    }
    // Sorting comes before the fillers, so they line up behind the items. Later sorts include them
    // as entries without an item.
    UpdateSorting();
    FillEmptySlots([this] { (void)CreateCard(nullptr); });
    return true;
}

void InventoryEquipmentTab::ShowItem(EquipmentItemCard& card, const Item& item) {
    card.Initialize(item);
    card.SceneObject()->SetName(item ? "EquipmentCard_" + item->Id() : "EquipmentCard");
}

Engine::Ref<EquipmentItemCard> InventoryEquipmentTab::CreateCard(const Item& item) {
    // The item is captured by reference, so this setup has to run before CreateCard returns; the
    // fillers even pass a temporary.
    return InventoryTab::CreateCard([this, &item](EquipmentItemCard& card) {
        ShowItem(card, item);
        // The subscription belongs to the card and not to its item, so a card that gets another
        // item through ShowItem needs no new one.
        _presses.push_back(card.Pressed.Subscribe(
            [this, &card](EquipmentItemCardBase&) { InvokeCardWasPressed(card); }));
    });
}

void InventoryEquipmentTab::ReplaceCard(const Runtime::Guid& removedItemKey, const Item& newItem) {
    const auto found =
        std::ranges::find_if(Cards(), [&](const Engine::Ref<EquipmentItemCard>& card) {
            // The item is checked before the key, so an empty card cannot match.
            return card && card->GetItem() && card->ItemKey() == removedItemKey;
        });
    if (found == Cards().end()) {
        return;
    }
    if (newItem) {
        ShowItem(**found, newItem);
    } else {
        // ClearCard reorders the list, so the iterator must not be used after it.
        ClearCard(**found);
    }
    UpdateSorting();
}

void InventoryEquipmentTab::AddCard(const Item& item) {
    if (!item || !Page()) {
        return;
    }
    const auto isEmpty = [](const Engine::Ref<EquipmentItemCard>& card) {
        return card && card->IsEmpty();
    };
    auto found = std::ranges::find_if(Cards(), isEmpty);
    Engine::Ref<EquipmentItemCard> card;
    if (found != Cards().end()) {
        // The reference is copied out of the list, as creating or sorting cards may invalidate the
        // iterator.
        card = *found;
    } else {
        // At least one card must be made, or `card` would stay empty and the lines below would
        // dereference nothing. With MinRows 3, three cards are made, the first takes the item and
        // two stay empty.
        const int rows = std::max(Page()->MinRows(), 1);
        for (int i = 0; i < rows; ++i) {
            Engine::Ref<EquipmentItemCard> empty = CreateCard(nullptr);
            if (!card) {
                card = empty;
            }
        }
    }
    // The empty card may be one that ClearCard has masked.
    card->SetLockMask(false);
    ShowItem(*card, item);
    UpdateSorting();
}

void InventoryEquipmentTab::ClearCard(EquipmentItemCard& card) {
    ShowItem(card, nullptr);
    if (_maskInactive) {
        card.SetLockMask(true);
    }
    // Both orders change together: the sibling order here, the list in the next call.
    card.Transform().SetAsLastSibling();
    MoveToEnd(card);
}

void InventoryEquipmentTab::UpdateSorting() {
    const std::shared_ptr<EquipmentArea> save = CurrentSaveArea<EquipmentArea>();
    if (!save) {
        return;
    }
    std::vector<InventorySortEntry> entries;
    entries.reserve(Cards().size());
    // Null cards get an entry too, so the list keeps its length. The position is the card's index
    // before sorting and leads back to the card afterwards, even when two entries hold equal
    // items.
    for (std::size_t i = 0; i < Cards().size(); ++i) {
        const Engine::Ref<EquipmentItemCard>& card = Cards()[i];
        InventorySortEntry entry;
        entry.item = card ? card->GetItem() : nullptr;
        entry.unavailable = card && !card->IsAvailable();
        entry.worn = entry.item && EquipmentItemRules::IsEquipped(*entry.item);
        entry.position = static_cast<int>(i);
        entries.push_back(std::move(entry));
    }
    SavedSorter(*save).SortItems(
        entries, save->InventorySortedDescending(),
        {.equipped = _sortEquipped, .hidden = _sortHidden, .legacy = _sortLegacy});
    std::vector<Engine::Ref<EquipmentItemCard>> sorted;
    sorted.reserve(entries.size());
    for (const InventorySortEntry& entry : entries) {
        // The old list must stay untouched until this loop is done. Sorted positions 0, 2, 1 yield
        // the first, third and second card.
        sorted.push_back(Cards()[static_cast<std::size_t>(entry.position)]);
    }
    // Each call puts a card behind those moved before it, so one pass in sorted order leaves the
    // grid in that order.
    for (const Engine::Ref<EquipmentItemCard>& card : sorted) {
        if (card) {
            card->Transform().SetAsLastSibling();
        }
    }
    SetCards(std::move(sorted));
}

void InventoryEquipmentTab::OpenSorting() {
    const auto save = CurrentSaveArea<EquipmentArea>();
    if (_sortingDirectionIcon && save) {
        // A quarter turn either way: 90 degrees for descending, -90 for ascending.
        _sortingDirectionIcon->Transform().SetLocalEulerAngles(
            {0, 0, save->InventorySortedDescending() ? 90.0f : -90.0f});
    }
    if (_sortingDropdown) {
        // Awake and each pick leave the dropdown inactive, so it is switched on before it opens.
        _sortingDropdown->SceneObject()->SetActive(true);
        _sortingDropdown->Show();
    }
}

void InventoryEquipmentTab::OnSorterPicked(int index) {
    if (const auto save = CurrentSaveArea<EquipmentArea>()) {
        // The save changes first, because UpdateSorting reads it. Picking the current sorter again
        // flips the direction, so this handler has to run even when the index stays the same.
        PickSorter(*save, index);
    }
    UpdateSorting();
    // The list is gone with the pick; the control hides until the next press.
    if (_sortingDropdown) {
        _sortingDropdown->SceneObject()->SetActive(false);
    }
}

RUNTIME_RECORD_CONVERSIONS(InventoryEquipmentTab)

void RegisterInventoryEquipmentTabComponentTypes() {
    Engine::ComponentTypes::Register<InventoryEquipmentTab>();
}

}  // namespace Game

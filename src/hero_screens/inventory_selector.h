#pragma once

// The item picker of the raid hub's ascension and descension screens: an equipment page of the
// inventory (its filters decide which items may be picked) under a title that asks for a pick.
// Picking a card selects it and lowers the page to make room for the host's item view; picking
// it again, or the host's reset, deselects it and raises the page again. While the page moves the
// host hears AvailabilityChanged(false), then (true). Each card is named "EquipmentCard_<id>".

#include <functional>
#include <tuple>

#include "hero_screens/equipment_item_cards.h"
#include "hero_screens/inventory_equipment_tab.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "world/entity_id.h"

namespace Game {

class InventorySelector final : public Engine::Behaviour {
public:
    static constexpr const char* SelectItemTitleKey = "select_item_key";
    static constexpr const char* NoItemsTitleKey = "no_accessible_items_key";

    enum class TitleText {
        SelectItem = 0,
        NoItems = 1
    };

    Runtime::Event<EquipmentItemCard&> ItemSelected;
    Runtime::Event<> ItemDeselected;
    Runtime::Event<bool> AvailabilityChanged;

    // Loads the page; `cardCreated` runs for every card made for an item.
    void Initialize(const std::function<void(EquipmentItemCard&)>& cardCreated);

    const Engine::Ref<EntityId>& PlayerStorage() const { return _playerStorageId; }

    const Engine::Ref<InventoryEquipmentTab>& EquipmentTab() const { return _equipmentTab; }

    const Engine::Ref<EquipmentItemCard>& SelectedCard() const { return _selectedCard; }

    std::string TitleKey() const { return _title ? _title->Key() : std::string(); }

    void SetTitle(TitleText text);

    // The title for the page as it stands: NoItems while no card with an item may be picked.
    void RefreshTitle();

    void ResortInventory();

    [[nodiscard]] bool GetAvailability(const EquipmentItem& item) const;

    // Refreshes the selected card: it keeps its selection only while the page allows its item
    // (else it is locked), and loses it anyway with `deselect`. False without a selection or
    // for an item no longer allowed.
    bool UpdateSelectedCard(bool deselect);

    void ResetSelection();

    // Empties the selected card's place on the page, then resets the selection.
    void RemoveSelectedCard();

    template <class Self = InventorySelector>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_title", &Self::_title),
                          Field("_equipmentTab", &Self::_equipmentTab),
                          Field("_playerStorageId", &Self::_playerStorageId),
                          Field("_inventoryTransform", &Self::_inventoryTransform),
                          Field("_topInventoryOffset", &Self::_topInventoryOffset),
                          Field("_bottomInventoryOffset", &Self::_bottomInventoryOffset),
                          Field("_animationLength", &Self::_animationLength)};
    }

protected:
    void OnDestroy() override;

private:
    void CardPressed(EquipmentItemCard& card);
    void MoveInventory(float topOffset);

    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _title;
    Engine::Ref<InventoryEquipmentTab> _equipmentTab;
    Engine::Ref<EntityId> _playerStorageId;
    Engine::Ref<Engine::UI::RectTransform> _inventoryTransform;
    float _topInventoryOffset = -243;
    float _bottomInventoryOffset = -1394;
    float _animationLength = 0.7f;
    Engine::Ref<EquipmentItemCard> _selectedCard;
    Runtime::ScopedSubscription _cardPressed;
};

RUNTIME_TYPE_NAME(InventorySelector, "Game.InventorySelector");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(InventorySelector);

}  // namespace Game

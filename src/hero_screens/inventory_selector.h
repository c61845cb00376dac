#pragma once

// The item picker of the raid hub's ascension and descension screens: the inventory without its
// backpacks page (the equipment page's filters decide which items may be picked) under a title
// that asks for a pick. Picking an equipment card selects it, lowers the inventory to make room
// for the host's item view and moves the title up; picking it again, or the host's reset,
// deselects it and brings the fullscreen inventory back on its equipment page. While the panel
// moves the host hears AvailabilityChanged(false), then (true); an immediate change says nothing.
// A material card's press is told as MaterialSelected. Each equipment card is named
// "EquipmentCard_<id>".

#include <functional>
#include <tuple>
#include <vector>

#include "extensions/core/color_scheme.h"
#include "hero_screens/equipment_item_cards.h"
#include "hero_screens/inventory.h"
#include "hero_screens/inventory_equipment_tab.h"
#include "hero_screens/inventory_material_card.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/equipment_types.h"
#include "resources/resource_type.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/rays_image.h"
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
    Runtime::Event<InventoryMaterialCard&> MaterialSelected;
    Runtime::Event<bool> AvailabilityChanged;

    // Loads the inventory without backpacks; each callback (may be empty) runs for every card
    // made for an item or a material.
    void Initialize(const std::function<void(EquipmentItemCard&)>& equipmentCardCreated,
                    const std::function<void(InventoryMaterialCard&)>& materialCardCreated = {});

    const Engine::Ref<EntityId>& PlayerStorage() const { return _playerStorageId; }

    const Engine::Ref<Inventory>& GetInventory() const { return _inventory; }

    // The inventory's equipment page; none without an inventory.
    Engine::Ref<InventoryEquipmentTab> EquipmentTab() const;

    const std::vector<Engine::Ref<EquipmentItemCard>>& EquipmentCards() const;

    const std::vector<Engine::Ref<InventoryMaterialCard>>& MaterialCards() const;

    const Engine::Ref<EquipmentItemCard>& SelectedCard() const { return _selectedCard; }

    // Whether the inventory stands (or is on its way back) at its fullscreen place.
    bool IsFullscreen() const { return _fullscreen; }

    std::string TitleKey() const { return _title ? _title->Key() : std::string(); }

    void SetTitle(TitleText text);

    // The title for the page as it stands: NoItems while no card with an item may be picked.
    void RefreshTitle();

    // No material card turns red for want of a minimum.
    void ResetMaterialsMinValues();

    // The first material card of `type` gets the minimum; nothing without such a card.
    void SetMaterialMinValueTo(ResourceType type, int minValue);

    // The glow behind the selected item takes the scheme's dark colour, its foreground and the
    // rays the light one; each keeps its own alpha.
    void SetColors(const Tarn::ColorScheme& scheme);

    // SetColors with the palette's scheme of `rarity`; nothing without a palette.
    void SetRarityColors(ItemRarity rarity);

    void SelectPage(InventoryTabType page);

    void ResortInventory();

    [[nodiscard]] bool GetAvailability(const EquipmentItem& item) const;

    // Refreshes the selected card: it keeps its selection only while the page allows its item
    // (else it is locked), and loses it anyway with `deselect`. False without a selection or
    // for an item no longer allowed; true when the card itself is gone.
    bool UpdateSelectedCard(bool deselect);

    void ResetSelection();

    // Empties the selected card's place on the page, then resets the selection.
    void RemoveSelectedCard();

    // Back on the equipment page, the panel at its top offset and the title at its own height.
    void ShowFullscreenInventory(bool immediate);

    // The panel at its bottom offset and the title moved up by the title offset.
    void HideFullscreenInventory(bool immediate);

    template <class Self = InventorySelector>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_title", &Self::_title),
                          Field("_inventory", &Self::_inventory),
                          Field("_playerStorageId", &Self::_playerStorageId),
                          Field("_glowSpotBackground", &Self::_glowSpotBackground),
                          Field("_slowSpotForeground", &Self::_slowSpotForeground),
                          Field("_rays", &Self::_rays),
                          Field("_inventoryTransform", &Self::_inventoryTransform),
                          Field("_topInventoryOffset", &Self::_topInventoryOffset),
                          Field("_bottomInventoryOffset", &Self::_bottomInventoryOffset),
                          Field("_titleOffset", &Self::_titleOffset),
                          Field("_animationLength", &Self::_animationLength),
                          Field("_animationEasing", &Self::_animationEasing)};
    }

protected:
    void OnDestroy() override;

private:
    void CardPressed(EquipmentItemCard& card);
    void MoveInventory(float panelOffset, float titleHeight, bool immediate);

    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _title;
    Engine::Ref<Inventory> _inventory;
    Engine::Ref<EntityId> _playerStorageId;
    Engine::Ref<Engine::UI::Image> _glowSpotBackground;
    Engine::Ref<Engine::UI::Image> _slowSpotForeground;
    Engine::Ref<Loomwork::UI::RaysImage> _rays;
    Engine::Ref<Engine::UI::RectTransform> _inventoryTransform;
    float _topInventoryOffset = -243;
    float _bottomInventoryOffset = -1394;
    float _titleOffset = 300;
    float _animationLength = 0.7f;
    Engine::AnimationCurve _animationEasing = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::Ref<EquipmentItemCard> _selectedCard;
    float _titlePosition = 0;
    bool _fullscreen = true;
    Runtime::ScopedSubscription _cardPressed;
    Runtime::ScopedSubscription _materialPressed;
};

RUNTIME_TYPE_NAME(InventorySelector, "Game.InventorySelector");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(InventorySelector);

}  // namespace Game

#pragma once

// The raid hub's ascension altar: the player picks an item (the inventory selector), sees it now
// and one rarity up, and the price with what "PlayerStorage" holds of each part ("3/5", red
// while short); the button pays it and raises the item's rarity by one. The price and the
// storage are read again at the press, so a storage emptied meanwhile pays nothing. Short of
// spheres, the spheres' where-to-get popup opens, and its chosen hub place closes the altar with
// it. The first opening guides the player: it makes sure a common weapon is there and its price
// is held, puts its card first and points at the card, then at the button.
//
//     ItemsAscensionScreen::Show([](ResourceHintResult hint) { ... });

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "hero_screens/equipment_item_cards.h"
#include "hero_screens/inventory_selector.h"
#include "hero_screens/material_lists.h"
#include "hero_screens/popup_screen.h"
#include "hero_screens/raid_hub/hub_resource_hint_screen.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_price.h"
#include "ui/widgets/loom_button.h"

namespace Game {

class EquipmentItem;
class ItemAscensionVfxBrush;

class ItemsAscensionScreen final
    : public PopupScreen<ItemsAscensionScreen, Loomwork::UI::UntypedScreenValue,
                         ResourceHintResult> {
public:
    static constexpr const char* Placement = "item_ascension";
    static constexpr const char* TutorialPlacement = "ascension_tutorial";
    static constexpr const char* MissionAction = "HUB_AscendWeapon";
    static constexpr float RefreshDelaySeconds = 0.5f;
    // The altar has no motion of its own.
    static constexpr float CloseSeconds = 0.f;

    // The tutorial's steps: pointing at the weapon's card, then at the button, then done.
    enum class TutorialStep {
        None,
        PointAtCard,
        PointAtButton,
        Done
    };

    using PopupScreen::Close;

    Runtime::Event<EquipmentItem&> ItemAscended;

    const std::shared_ptr<EquipmentItem>& SelectedItem() const { return _selectedItem; }

    const std::shared_ptr<EquipmentItem>& TargetItem() const { return _targetItem; }

    const Engine::Ref<MaterialCardList>& CostView() const { return _costView; }

    const Engine::Ref<InventorySelector>& Selector() const { return _inventorySelector; }

    TutorialStep Tutorial() const { return _tutorialStep; }

    template <class Self = ItemsAscensionScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_inventorySelector", &Self::_inventorySelector),
                          Field("_itemNameTitle", &Self::_itemNameTitle),
                          Field("_sourceItemCard", &Self::_sourceItemCard),
                          Field("_targetItemCard", &Self::_targetItemCard),
                          Field("_costView", &Self::_costView),
                          Field("_ascensionButton", &Self::_ascensionButton),
                          Field("_ascensionVfxBrush", &Self::_ascensionVfxBrush)};
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _canvasGroup; }

private:
    // The selector's player storage, which holds and pays the price.
    std::string StorageName() const;
    void SetUp();
    void PrepareTutorial();
    void SetUpItemView();
    void DeselectedView();
    void Ascend();
    void Refresh();
    void ShowSpheresHint();
    void PointAt(const Engine::Ref<Engine::SceneObject>& target);

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<InventorySelector> _inventorySelector;
    Engine::Ref<Engine::UI::UIText> _itemNameTitle;
    Engine::Ref<EquipmentItemCard> _sourceItemCard;
    Engine::Ref<EquipmentItemCard> _targetItemCard;
    Engine::Ref<MaterialCardList> _costView;
    Engine::Ref<Loomwork::UI::LoomButton> _ascensionButton;
    Engine::Ref<ItemAscensionVfxBrush> _ascensionVfxBrush;

    std::shared_ptr<EquipmentItem> _selectedItem;
    std::shared_ptr<EquipmentItem> _targetItem;
    std::shared_ptr<EquipmentItem> _tutorialWeapon;
    TutorialStep _tutorialStep = TutorialStep::None;
    bool _hintOpen = false;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
    std::vector<Runtime::ScopedSubscription> _costInfo;
};

RUNTIME_TYPE_NAME(ItemsAscensionScreen, "Game.ItemsAscensionScreen");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ItemsAscensionScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ItemsAscensionScreen);

}  // namespace Game

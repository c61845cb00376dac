#pragma once

// The full view of one equipment item: name, rarity, card, the stats it gives with the gain of
// the next level, a weapon's ability line, and the price of the next level. The player raises
// the level by one or as far as the player storage pays, and presses the action button whose
// label the opener chooses (the hero screen equips or unequips with it). Every payment is
// checked against the storage at the press, so a storage emptied after the view was built pays
// nothing and changes nothing. The first close wins.
//
//     ItemInfoScreen::Show(ItemInfoScreen::Parameters{.EquipmentItem = item, .ActionKey = key},
//                          [](const ItemInfoScreen::Result& result) { ... });

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "extensions/core/template_list.h"
#include "hero_screens/craft_resource_counter.h"
#include "hero_screens/equipment_item_cards.h"
#include "hero_screens/item_info_screen_opening.h"
#include "island_screens/item_info_summary.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/equipment_item.h"
#include "resources/resource_price.h"
#include "settings/game_settings_fwd.h"
#include "settings/rarity_boost.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/button_state_module.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "world/entity_id.h"

namespace Game {

class ItemInfoScreen final
    : public Loomwork::UI::UIScreen<ItemInfoScreen, ItemInfoParameters, ItemInfoResult> {
public:
    using Parameters = ItemInfoParameters;
    using Result = ItemInfoResult;

    static constexpr const char* LevelUpPlacement = "equipment_level_up";
    static constexpr float ShadeAlpha = 0.5f;
    static constexpr float OpenSeconds = 0.3f;
    static constexpr float CloseSeconds = 0.2f;

    // Raised after every level-up press that changed the item (once for the max-level press).
    Runtime::Event<> ItemLevelUp;

    // Closes without the action.
    void Close();

    // The animated close with the answer; later closes while it runs are ignored.
    void Close(const Result& result) override;

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    // The button presses, as the scene's buttons make them.
    void LevelUpOnce();
    void LevelUpToMax();
    void PressAction();

    const std::shared_ptr<EquipmentItem>& Item() const { return _item; }

    bool IsItemOnMaxLevel() const;
    bool IsLevelUpAvailable() const;

    // The price the next level asks, as last computed; empty at the cap or without a price.
    const std::vector<ResourcePrice>& NextLevelUpPrice() const { return _nextLevelUpPrice; }

    // What the view shows, for its readers.
    const Engine::Ref<Engine::UI::UIText>& ItemNameText() const { return _itemNameText; }

    const Engine::Ref<Engine::UI::UIText>& RarityText() const { return _rarityText; }

    const Engine::Ref<ItemStatsList>& StatsList() const { return _statsList; }

    const Engine::Ref<CraftCostList>& CostList() const { return _craftCostList; }

    const Engine::Ref<Engine::SceneObject>& CostZoneRoot() const { return _costZoneRoot; }

    const Engine::Ref<Engine::SceneObject>& ButtonsRoot() const { return _buttonsRoot; }

    const Engine::Ref<Loomwork::UI::ButtonStateModule>& LevelUpButtonState() const {
        return _levelUpButtonStateModule;
    }

    struct Views {
        Engine::Ref<Engine::UI::Image> shade;
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::UI::Button> backRaycastTarget;
        Engine::Ref<Engine::UI::Button> closeButton;
        Engine::Ref<Engine::UI::UIText> itemNameText;
        Engine::Ref<Engine::UI::UIText> rarityText;
        Engine::Ref<EquipmentItemCard> itemCard;
        Engine::Ref<ItemStatsList> statsList;
        Engine::Ref<Engine::SceneObject> abilityZoneRoot;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> abilityNameText;
        Engine::Ref<Engine::SceneObject> costZoneRoot;
        Engine::Ref<EntityId> playerStorageId;
        Engine::Ref<CraftCostList> craftCostList;
        Engine::Ref<Engine::SceneObject> legacyItemText;
        Engine::Ref<Engine::SceneObject> buttonsRoot;
        Engine::Ref<Engine::UI::Button> actionButton;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> actionButtonText;
        Engine::Ref<Engine::UI::Button> levelUpButton;
        Engine::Ref<Loomwork::UI::ButtonStateModule> levelUpButtonStateModule;
        Engine::Ref<Engine::UI::Button> maxLevelButton;
        Engine::Ref<Loomwork::UI::ButtonStateModule> maxLevelButtonStateModule;
    };

    void SetViews(Views views);

    template <class Self = ItemInfoScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_backRaycastTarget", &Self::_backRaycastTarget),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_itemNameText", &Self::_itemNameText),
                          Field("_rarityText", &Self::_rarityText),
                          Field("_itemCard", &Self::_itemCard),
                          Field("_statsList", &Self::_statsList),
                          Field("_abilityZoneRoot", &Self::_abilityZoneRoot),
                          Field("_abilityNameText", &Self::_abilityNameText),
                          Field("_costZoneRoot", &Self::_costZoneRoot),
                          Field("_playerStorageId", &Self::_playerStorageId),
                          Field("_craftCostList", &Self::_craftCostList),
                          Field("_legacyItemText", &Self::_legacyItemText),
                          Field("_buttonsRoot", &Self::_buttonsRoot),
                          Field("_actionButton", &Self::_actionButton),
                          Field("_actionButtonText", &Self::_actionButtonText),
                          Field("_levelUpButton", &Self::_levelUpButton),
                          Field("_levelUpButtonStateModule", &Self::_levelUpButtonStateModule),
                          Field("_maxLevelButton", &Self::_maxLevelButton),
                          Field("_maxLevelButtonStateModule", &Self::_maxLevelButtonStateModule)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Parameters& parameters) override;
    void Update() override;
    void OnDestroy() override;

private:
    void WriteStatLines();
    void UpdateCostValue();
    void UpdateCostView();
    void UpdateButtonState();
    // Pays the next level from a fresh look at the storage; false (nothing paid or changed)
    // when it does not cover the price.
    bool PayAndLevelUp();
    void ReportLevelUp();
    void RunFirstItemTutorial();

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Button> _backRaycastTarget;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::UIText> _itemNameText;
    Engine::Ref<Engine::UI::UIText> _rarityText;
    Engine::Ref<EquipmentItemCard> _itemCard;
    Engine::Ref<ItemStatsList> _statsList;
    Engine::Ref<Engine::SceneObject> _abilityZoneRoot;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _abilityNameText;
    Engine::Ref<Engine::SceneObject> _costZoneRoot;
    // The storage whose amounts the cost counters hold against the price.
    Engine::Ref<EntityId> _playerStorageId;
    Engine::Ref<CraftCostList> _craftCostList;
    Engine::Ref<Engine::SceneObject> _legacyItemText;
    Engine::Ref<Engine::SceneObject> _buttonsRoot;
    Engine::Ref<Engine::UI::Button> _actionButton;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _actionButtonText;
    Engine::Ref<Engine::UI::Button> _levelUpButton;
    Engine::Ref<Loomwork::UI::ButtonStateModule> _levelUpButtonStateModule;
    Engine::Ref<Engine::UI::Button> _maxLevelButton;
    Engine::Ref<Loomwork::UI::ButtonStateModule> _maxLevelButtonStateModule;

    Parameters _parameters;
    std::shared_ptr<EquipmentItem> _item;
    EquipmentItemType _itemType = EquipmentItemType::None;
    std::vector<SettingsRecords::RarityBoost> _stats;
    std::vector<ResourcePrice> _nextLevelUpPrice;
    bool _isEnoughResourcesToLevelUp = false;
    bool _isLegacyItem = false;
    bool _built = false;
    bool _tutorialDone = false;
    std::vector<Runtime::ScopedSubscription> _clicks;
};

RUNTIME_TYPE_NAME(ItemInfoScreen, "Game.ItemInfoScreen");

// The conversions of these components' fields compile once, in item_info_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ItemInfoScreen);

}  // namespace Game

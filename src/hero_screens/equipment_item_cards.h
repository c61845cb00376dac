#pragma once

// The view of one equipment item wherever the game shows items:
// - EquipmentRarityBorder: the border images in the sprite of a rarity (clamped to the sprites
//   there are; no sprite, or none at all, hides the border).
// - EquipmentItemCardBase: icon, rarity colours and border, level (optionally against the
//   rarity's cap) and the legacy badge; its button raises Pressed while there is an item.
// - EquipmentItemCard: the inventory card, with the new, equipped, level-up and lock marks.
// - EquipmentItemSlot: an inventory card bound to one equipment kind, showing the kind's icon
//   while empty.
// - EquipmentSummary: a hero stat next to its boost icons; a change flies a change counter.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "extensions/core/color_scheme.h"
#include "extensions/core/color_scheme_component.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/guid.h"
#include "platform/runtime/type_info.h"
#include "resources/equipment_item.h"
#include "resources/equipment_types.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

class AdaptiveColorBadge;

class EquipmentRarityBorder final : public Engine::Behaviour {
public:
    void SetUpFor(ItemRarity rarity);

    void Disable();

    void SetParts(std::vector<Engine::Ref<Engine::UI::Image>> borders,
                  std::vector<Engine::Ref<Engine::Sprite>> raritySprites) {
        _borders = std::move(borders);
        _raritySprites = std::move(raritySprites);
    }

    template <class Self = EquipmentRarityBorder>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_borders", &Self::_borders),
                          Field("_raritySprites", &Self::_raritySprites)};
    }

private:
    std::vector<Engine::Ref<Engine::UI::Image>> _borders;
    std::vector<Engine::Ref<Engine::Sprite>> _raritySprites;
};

class EquipmentItemCardBase : public Engine::Behaviour {
public:
    using Item = std::shared_ptr<EquipmentItem>;

    // The card was pressed (only while it shows an item).
    Runtime::Event<EquipmentItemCardBase&> Pressed;

    // Item = item, then the whole view.
    void Initialize(Item item);

    const Item& GetItem() const { return _item; }

    // Stores the item and marks the outline filled or empty; the rest of the view waits for
    // RefreshView.
    void SetItem(Item item);

    bool IsEmpty() const { return !_item; }

    std::string ItemID() const { return _item ? _item->Id() : std::string(); }

    Runtime::Guid ItemKey() const { return _item ? _item->Key() : Runtime::Guid(); }

    int ItemLevel() const { return _item ? _item->StoredLevel() : 0; }

    ItemRarity GetItemRarity() const { return _item ? _item->Rarity() : ItemRarity::Common; }

    bool IsItemEquipped() const;

    bool IsItemLegacy() const { return _item && _item->IsLegacy(); }

    Engine::Color BackColor() const;

    int LevelCap() const { return _levelCap; }

    bool IsSelected() const;
    void SetSelected(bool selected);

    // The settings' cap of the item's rarity.
    void SetLevelCap();

    // The level label: the localized format filled with the level, or with "level/cap" while a
    // cap of 1 or more is set; redrawn at once.
    void UpdateLevelText();

    static void DeselectEquipmentItemCard(EquipmentItemCardBase* card);

    virtual void RefreshView();

    struct Parts {
        bool showLevelCap = false;
        Engine::Ref<Engine::UI::Image> icon;
        Engine::Ref<Engine::UI::Image> iconPlaceholder;
        Engine::Ref<Engine::UI::Graphic> rootOutline;
        Engine::Ref<EquipmentRarityBorder> rarityBorder;
        Engine::Ref<Engine::UI::Graphic> itemBack;
        Engine::Ref<Tarn::UI::ColorSchemeComponent> colorScheme;
        Tarn::ColorScheme emptySlotScheme;
        Tarn::ColorScheme slotActivatableScheme;
        Engine::Ref<Engine::UI::Graphic> selectionOutline;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> levelText;
        bool showLevelText = true;
        Engine::Ref<Engine::UI::Image> legacyBadge;
        Engine::Ref<Engine::SceneObject> legacyText;
        bool showLegacyInfo = true;
        Engine::Ref<Engine::UI::Button> button;
    };

    void SetBaseParts(Parts parts);

    template <class Self>
    static constexpr auto BaseFields() {
        using Runtime::Field;
        return std::tuple{Field("_showLevelCap", &Self::_showLevelCap),
                          Field("_icon", &Self::_icon),
                          Field("_iconPlaceholder", &Self::_iconPlaceholder),
                          Field("_rootOutline", &Self::_rootOutline),
                          Field("_rarityBorder", &Self::_rarityBorder),
                          Field("_itemBack", &Self::_itemBack),
                          Field("_colorScheme", &Self::_colorScheme),
                          Field("_emptySlotScheme", &Self::_emptySlotScheme),
                          Field("_slotActivatableScheme", &Self::_slotActivatableScheme),
                          Field("_selectionOutline", &Self::_selectionOutline),
                          Field("_levelText", &Self::_levelText),
                          Field("_showLevelText", &Self::_showLevelText),
                          Field("_legacyBadge", &Self::_legacyBadge),
                          Field("_legacyText", &Self::_legacyText),
                          Field("_showLegacyInfo", &Self::_showLegacyInfo),
                          Field("_button", &Self::_button)};
    }

protected:
    EquipmentItemCardBase() = default;

    void OnEnable() override;
    void OnDisable() override;

    virtual void SetRarityColors(ItemRarity rarity);
    virtual void SetEmptySlotColors();

    bool _showLevelCap = false;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::Image> _iconPlaceholder;
    Engine::Ref<Engine::UI::Graphic> _rootOutline;
    Engine::Ref<EquipmentRarityBorder> _rarityBorder;
    Engine::Ref<Engine::UI::Graphic> _itemBack;
    Engine::Ref<Tarn::UI::ColorSchemeComponent> _colorScheme;
    Tarn::ColorScheme _emptySlotScheme;
    Tarn::ColorScheme _slotActivatableScheme;
    Engine::Ref<Engine::UI::Graphic> _selectionOutline;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _levelText;
    bool _showLevelText = true;
    Engine::Ref<Engine::UI::Image> _legacyBadge;
    Engine::Ref<Engine::SceneObject> _legacyText;
    bool _showLegacyInfo = true;
    Engine::Ref<Engine::UI::Button> _button;
    Item _item;
    int _levelCap = -1;

private:
    Runtime::ScopedSubscription _click;
};

class EquipmentItemCard : public EquipmentItemCardBase {
public:
    // False while the lock mask is shown.
    bool IsAvailable() const;

    // Shows or hides the lock mask and disables or enables the button with it.
    void SetLockMask(bool value);

    void MarkedSeen();

    // The attention badge, shown only with an item.
    void SetUpgradeBadge(bool show);

    // With `_showLevelUpBadge`: the badge follows whether the item can level up now.
    void UpdateUpgradeBadgeAsLevelUp();

    void RefreshView() override;

    struct CardParts {
        Engine::Ref<Engine::SceneObject> newBadge;
        Engine::Ref<AdaptiveColorBadge> equippedBadge;
        Engine::Ref<Engine::UI::UIText> equippedText;
        Engine::Ref<Engine::SceneObject> attentionBadge;
        Engine::Ref<Engine::SceneObject> lockMask;
        bool showNewBadge = true;
        bool showEquippedBadge = false;
        bool showLevelUpBadge = false;
    };

    void SetCardParts(CardParts parts);

    template <class Self = EquipmentItemCard>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(BaseFields<Self>(),
                              std::tuple{Field("_newBadge", &Self::_newBadge),
                                         Field("_equippedBadge", &Self::_equippedBadge),
                                         Field("_equippedText", &Self::_equippedText),
                                         Field("_attentionBadge", &Self::_attentionBadge),
                                         Field("_lockMask", &Self::_lockMask),
                                         Field("_showNewBadge", &Self::_showNewBadge),
                                         Field("_showEquippedBadge", &Self::_showEquippedBadge),
                                         Field("_showLevelUpBadge", &Self::_showLevelUpBadge)});
    }

protected:
    Engine::Ref<Engine::SceneObject> _newBadge;
    Engine::Ref<AdaptiveColorBadge> _equippedBadge;
    Engine::Ref<Engine::UI::UIText> _equippedText;
    Engine::Ref<Engine::SceneObject> _attentionBadge;
    Engine::Ref<Engine::SceneObject> _lockMask;
    bool _showNewBadge = true;
    bool _showEquippedBadge = false;
    bool _showLevelUpBadge = false;
};

class EquipmentItemSlot final : public EquipmentItemCard {
public:
    EquipmentItemType EquipmentType() const { return _equipmentType; }

    void SetSlotParts(EquipmentItemType type, Engine::Ref<Engine::UI::Image> equipmentIcon) {
        _equipmentType = type;
        _equipmentIcon = std::move(equipmentIcon);
    }

    void RefreshView() override;

    template <class Self = EquipmentItemSlot>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(EquipmentItemCard::Fields<Self>(),
                              std::tuple{Field("_equipmentType", &Self::_equipmentType),
                                         Field("_equipmentIcon", &Self::_equipmentIcon)});
    }

private:
    EquipmentItemType _equipmentType = EquipmentItemType::None;
    Engine::Ref<Engine::UI::Image> _equipmentIcon;
};

class EquipmentSummary final : public Engine::Behaviour {
public:
    const std::vector<StatType>& StatsTypes() const { return _statsTypes; }

    // The value as an additional boost value ("12.5"; empty below 0.01), written only while the
    // text is active in the hierarchy; a written change flies a change counter with the
    // difference. The value is remembered in every case.
    bool TryUpdateText(float value, bool showChange);

    // The same write step for a ready text.
    bool TryUpdateText(const std::string& text);

    // The icons and the text for a list of stat types.
    void Initialize(const std::vector<StatType>* types);

    float PreviousValue() const { return _previousValue; }

    void SetParts(std::vector<StatType> statsTypes,
                  std::vector<Engine::Ref<Engine::UI::Image>> icons,
                  Engine::Ref<Engine::UI::UIText> text) {
        _statsTypes = std::move(statsTypes);
        _icons = std::move(icons);
        _text = std::move(text);
    }

    template <class Self = EquipmentSummary>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_statsTypes", &Self::_statsTypes), Field("_icons", &Self::_icons),
                          Field("_text", &Self::_text)};
    }

private:
    std::vector<StatType> _statsTypes;
    std::vector<Engine::Ref<Engine::UI::Image>> _icons;
    Engine::Ref<Engine::UI::UIText> _text;
    float _previousValue = 0;
};

RUNTIME_TYPE_NAME(EquipmentRarityBorder, "Game.EquipmentRarityBorder");
RUNTIME_TYPE_NAME(EquipmentItemCardBase, "Game.EquipmentItemCardBase");
RUNTIME_TYPE_NAME(EquipmentItemCard, "Game.EquipmentItemCard");
RUNTIME_TYPE_NAME(EquipmentItemSlot, "Game.EquipmentItemSlot");
RUNTIME_TYPE_NAME(EquipmentSummary, "Game.EquipmentSummary");

// The conversions of these components' fields compile once, in equipment_item_cards.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(EquipmentRarityBorder);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(EquipmentItemCard);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(EquipmentItemSlot);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(EquipmentSummary);

}  // namespace Game

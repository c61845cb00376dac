/*
 * Draws item cards and stat summaries from parts that are handed in or loaded as fields, nearly
 * all of which may be absent. A card stores its item first and then redraws through the virtual
 * RefreshView, where each derived class runs its parent's version before adding its own marks. The
 * base step settles colours, level and legacy marks, so the later steps can read the card's back
 * colour. Clicks travel separately, from the button through a subscription that lives only while
 * the card is enabled. The summary keeps the last value it was given, so that it can show the
 * difference when a new one arrives.
 */
#include "hero_screens/equipment_item_cards.h"

#include <algorithm>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "hero_screens/change_counters.h"
#include "hero_screens/hero_screens_component_types.h"
#include "hero_screens/localized_format.h"
#include "hud/adaptive_color_badge.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"
#include "player/equipment/equipment_item_rules.h"
#include "settings/boost.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"
#include "world/view/palette.h"

namespace Game {

namespace {

void SetSprite(Engine::UI::Image& image, const SpriteReference* sprite) {
    // A missing reference or asset assigns an empty sprite, so a reused image doesn't keep the
    // picture of its previous item.
    image.SetSprite(sprite != nullptr && sprite->Asset()
                        ? Engine::Ref<Engine::Sprite>(sprite->Asset())
                        : Engine::Ref<Engine::Sprite>());
}

// The stats whose value the summary's text shows alone.
bool ShowsItsValue(StatType type) {
    return type == StatType::HealthBonus || type == StatType::HealthRestoreBonus
           || type == StatType::AttackPowerBonus || type == StatType::BagBonus;
}

}  // namespace

void EquipmentRarityBorder::SetUpFor(ItemRarity rarity) {
    // This check must come first: with no sprites `last` would be -1, and std::clamp needs its
    // lower bound not to exceed the upper.
    if (_raritySprites.empty()) {
        Disable();
        return;
    }
    const int last = static_cast<int>(_raritySprites.size()) - 1;
    // With three sprites, a rarity value of 5 is clamped to index 2. The chosen entry may itself
    // be empty, which hides the border as well.
    const Engine::Ref<Engine::Sprite>& sprite =
        _raritySprites[static_cast<std::size_t>(std::clamp(static_cast<int>(rarity), 0, last))];
    if (!sprite) {
        Disable();
        return;
    }
    for (const Engine::Ref<Engine::UI::Image>& border : _borders) {
        if (border) {
            border->SetSprite(sprite);
        }
    }
    SceneObject()->SetActive(true);
}

void EquipmentRarityBorder::Disable() {
    SceneObject()->SetActive(false);
}

void EquipmentItemCardBase::SetBaseParts(Parts parts) {
    _showLevelCap = parts.showLevelCap;
    _icon = std::move(parts.icon);
    _iconPlaceholder = std::move(parts.iconPlaceholder);
    _rootOutline = std::move(parts.rootOutline);
    _rarityBorder = std::move(parts.rarityBorder);
    _itemBack = std::move(parts.itemBack);
    _colorScheme = std::move(parts.colorScheme);
    _emptySlotScheme = std::move(parts.emptySlotScheme);
    _slotActivatableScheme = std::move(parts.slotActivatableScheme);
    _selectionOutline = std::move(parts.selectionOutline);
    _levelText = std::move(parts.levelText);
    _showLevelText = parts.showLevelText;
    _legacyBadge = std::move(parts.legacyBadge);
    _legacyText = std::move(parts.legacyText);
    _showLegacyInfo = parts.showLegacyInfo;
    _button = std::move(parts.button);
}

// The button is read here, so a button given through SetBaseParts to a card that is already
// enabled raises nothing until the next OnEnable.
void EquipmentItemCardBase::OnEnable() {
    if (_button) {
        _click = _button->OnClick.Subscribe([this] { Pressed.Raise(*this); });
    }
}

void EquipmentItemCardBase::OnDisable() {
    // The handler captures `this`; dropping the subscription keeps a disabled card from raising
    // Pressed.
    _click.Reset();
}

void EquipmentItemCardBase::Initialize(Item item) {
    SetItem(std::move(item));
    RefreshView();
}

void EquipmentItemCardBase::SetItem(Item item) {
    _item = std::move(item);
    if (_rootOutline) {
        // The scheme is read by position: entry 0 is the empty slot's colour, entry 1 the filled
        // one's.
        _rootOutline->SetColor(_slotActivatableScheme[_item ? 1 : 0]);
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_iconPlaceholder, !_item);
}

bool EquipmentItemCardBase::IsItemEquipped() const {
    return _item && EquipmentItemRules::IsEquipped(*_item);
}

Engine::Color EquipmentItemCardBase::BackColor() const {
    return _itemBack ? _itemBack->Color() : Engine::Color::White();
}

bool EquipmentItemCardBase::IsSelected() const {
    return _selectionOutline && _selectionOutline->Enabled();
}

void EquipmentItemCardBase::SetSelected(bool selected) {
    if (_selectionOutline) {
        _selectionOutline->SetEnabled(selected);
    }
}

void EquipmentItemCardBase::DeselectEquipmentItemCard(EquipmentItemCardBase* card) {
    if (card != nullptr) {
        card->SetSelected(false);
    }
}

void EquipmentItemCardBase::SetLevelCap() {
    // Reads the current item, so SetItem has to come before it. Without an item the cap becomes
    // -1, which UpdateLevelText treats as no cap.
    _levelCap = _item ? GameSettings::Get().GetItemLevelCap(_item->Rarity()) : -1;
}

void EquipmentItemCardBase::UpdateLevelText() {
    if (!_levelText || !_item) {
        return;
    }
    const int level = _item->StoredLevel();
    const int cap = _levelCap;
    const std::string key = _levelText->Key();
    // The lambda holds copies of the key, level and cap, so it doesn't depend on the card or the
    // item staying alive. In return, a later level or cap change shows only after another call.
    _levelText->SetFormatter(Loomwork::Localization::MakeTextFormatter(
        [key, level, cap](const Runtime::CulturePtr& culture, const std::string& text) {
            // Level 7 with cap 20 fills the format with "7/20"; with cap -1 it gets just 7.
            return cap < 1 ? FormatLocalized(key, culture, text, level)
                           : FormatLocalized(key, culture, text,
                                             std::to_string(level) + "/" + std::to_string(cap));
        }));
    _levelText->UpdateView(true);
}

void EquipmentItemCardBase::SetRarityColors(ItemRarity rarity) {
    if (_colorScheme) {
        // Without a palette the card keeps the colours it had.
        if (const auto& palette = Palette::Instance()) {
            _colorScheme->SetColorScheme(palette->GetRarityColors(rarity));
        }
    }
}

void EquipmentItemCardBase::SetEmptySlotColors() {
    if (_colorScheme) {
        _colorScheme->SetColorScheme(_emptySlotScheme);
    }
}

// Redraws from the stored item and can be repeated at will. Both branches set the optional marks
// explicitly, because a card may go from filled to empty or from legacy to ordinary, and the old
// marks must not linger.
void EquipmentItemCardBase::RefreshView() {
    const bool filled = static_cast<bool>(_item);
    if (_button) {
        _button->SetEnabled(filled);
    }
    if (_icon) {
        _icon->SetColor(filled ? Engine::Color::White() : Engine::Color{1, 1, 1, 0});
    }
    const bool legacy = filled && _item->IsLegacy();
    if (filled) {
        if (_icon) {
            // The optional stays in a local variable because SetSprite receives a pointer into it.
            // An item without an icon clears the sprite, though the image is still activated.
            const std::optional<SpriteReference> icon =
                GameSettings::Get().GetEquipmentIcon(_item->Id());
            SetSprite(*_icon, icon ? &*icon : nullptr);
            Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_icon, true);
        }
        // Colours are applied before the legacy badge reads BackColor below, so a back painted by
        // the scheme is read with the new rarity's colour.
        SetRarityColors(_item->Rarity());
        if (_showLevelCap) {
            SetLevelCap();
        }
        if (_showLevelText && !legacy) {
            UpdateLevelText();
        }
        if (legacy) {
            if (_legacyBadge) {
                _legacyBadge->SetColor(BackColor());
            }
            Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_legacyBadge,
                                                                          _showLegacyInfo);
            Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_legacyText,
                                                                          _showLegacyInfo);
        } else {
            Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_legacyBadge, false);
            Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_legacyText, false);
        }
        if (_rarityBorder) {
            _rarityBorder->SetUpFor(_item->Rarity());
        }
    } else {
        SetEmptySlotColors();
        Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_icon, false);
        Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_legacyBadge, false);
        Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_legacyText, false);
        if (_rarityBorder) {
            _rarityBorder->Disable();
        }
    }
    // Legacy items never show the level label, which is why its text isn't updated for them above.
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(
        _levelText, filled && !legacy && _showLevelText);
}

bool EquipmentItemCard::IsAvailable() const {
    // A card without a lock mask counts as available.
    return !(_lockMask && _lockMask->ActiveSelf());
}

void EquipmentItemCard::SetLockMask(bool value) {
    // Without a mask the button is left alone too. The lock uses the button's interactable flag
    // while RefreshView uses its enabled flag, so a redraw doesn't undo a lock.
    if (!_lockMask) {
        return;
    }
    _lockMask->SetActive(value);
    if (_button) {
        _button->SetInteractable(!value);
    }
}

void EquipmentItemCard::MarkedSeen() {
    // Only the badge is hidden; the item isn't changed, so a later RefreshView shows the badge
    // again if IsNew still holds.
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_newBadge, false);
}

void EquipmentItemCard::SetUpgradeBadge(bool show) {
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_attentionBadge, show && _item);
}

void EquipmentItemCard::UpdateUpgradeBadgeAsLevelUp() {
    // With the flag off the badge isn't touched, so a state set directly through SetUpgradeBadge
    // survives a redraw.
    if (_showLevelUpBadge) {
        SetUpgradeBadge(_item && EquipmentItemRules::IsLevelUpAvailable(*_item));
    }
}

void EquipmentItemCard::SetCardParts(CardParts parts) {
    _newBadge = std::move(parts.newBadge);
    _equippedBadge = std::move(parts.equippedBadge);
    _equippedText = std::move(parts.equippedText);
    _attentionBadge = std::move(parts.attentionBadge);
    _lockMask = std::move(parts.lockMask);
    _showNewBadge = parts.showNewBadge;
    _showEquippedBadge = parts.showEquippedBadge;
    _showLevelUpBadge = parts.showLevelUpBadge;
}

void EquipmentItemCard::RefreshView() {
    EquipmentItemCardBase::RefreshView();
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_newBadge, _item && _showNewBadge
                                                                                 && _item->IsNew());
    const bool equipped = _item && _showEquippedBadge && IsItemEquipped();
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_equippedBadge, equipped);
    if (equipped && _equippedBadge) {
        const auto& palette = Palette::Instance();
        // The last colour is the filled-slot entry of the palette's scheme, or white when there is
        // no palette.
        _equippedBadge->SetColor(BackColor(), Engine::Color::White(),
                                 palette ? palette->SlotActivatableScheme()[1]
                                         : Engine::Color::White());
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_equippedText, equipped);
    UpdateUpgradeBadgeAsLevelUp();
}

void EquipmentItemSlot::RefreshView() {
    EquipmentItemCard::RefreshView();
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_equipmentIcon, !_item);
}

bool EquipmentSummary::TryUpdateText(const std::string& text) {
    // A false result tells the float overload that nothing was drawn; a true one also guarantees
    // that `_text` is present.
    if (!_text || !_text->SceneObject()->ActiveInHierarchy()) {
        return false;
    }
    _text->SetText(text);
    if (const Engine::Ref<Engine::UI::RectTransform> rect =
            SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
        // The layout is rebuilt at once instead of waiting for the engine's next layout pass,
        // since the new text may have another width.
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    return true;
}

bool EquipmentSummary::TryUpdateText(float value, bool showChange) {
    const bool written =
        TryUpdateText(GameSettings::Boost::FormatAdditionalValue(value, StatType::None));
    // `written` guards the use of `_text` below. The remembered value starts at 0, so a first
    // visible write of 10 with showChange flies a counter of 10.
    if (written && showChange && value != _previousValue) {
        ChangeFlyingCounter::Create(value - _previousValue, _text->Transform().Position(),
                                    &Transform());
    }
    // Stored even when the text is hidden, so changes missed meanwhile aren't added up: 10, then
    // 12 while hidden, then 15 when visible flies 3, not 5.
    _previousValue = value;
    return written;
}

void EquipmentSummary::Initialize(const std::vector<StatType>* types) {
    // A null list, an empty one and a lone None all mean there is nothing to show.
    const bool none = types == nullptr || types->empty()
                      || (types->size() == 1 && types->front() == StatType::None);
    if (none) {
        for (const auto& icon : _icons) {
            Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(icon, false);
        }
        Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_text, false);
        return;
    }
    // The text appears for one of the four stats in ShowsItsValue, or for a pair with exactly one
    // critical chance. AttackPowerBonus with AttackCriticalChance shows it; a pair of two other
    // stats shows icons only.
    const bool textShown =
        (types->size() == 1 && ShowsItsValue(types->front()))
        || (types->size() == 2
            && std::count(types->begin(), types->end(), StatType::AttackCriticalChance) == 1);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_text, textShown);
    // At most the first three icons are handled here; further ones keep their state.
    for (std::size_t i = 0; i < _icons.size() && i < 3; ++i) {
        const Engine::Ref<Engine::UI::Image>& icon = _icons[i];
        if (!icon) {
            continue;
        }
        // Icons keep the positions of their stats: for critical chance followed by HealthBonus,
        // icon 0 is hidden and icon 1 shows health.
        const bool shown = i < types->size() && (*types)[i] != StatType::AttackCriticalChance;
        icon->SceneObject()->SetActive(shown);
        if (shown) {
            SetSprite(*icon, GameSettings::Get().GetBoostIconSmall((*types)[i]));
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(EquipmentRarityBorder)
RUNTIME_RECORD_CONVERSIONS(EquipmentItemCard)
RUNTIME_RECORD_CONVERSIONS(EquipmentItemSlot)
RUNTIME_RECORD_CONVERSIONS(EquipmentSummary)

void RegisterEquipmentItemCardsComponentTypes() {
    // EquipmentItemCardBase isn't registered: its constructor is protected, and its fields reach
    // the engine through the Fields of the derived cards.
    Engine::ComponentTypes::Register<EquipmentRarityBorder>();
    Engine::ComponentTypes::Register<EquipmentItemCard>();
    Engine::ComponentTypes::Register<EquipmentItemSlot>();
    Engine::ComponentTypes::Register<EquipmentSummary>();
}

}  // namespace Game

/*
 * Turns an equipment product into the lines of a reward preview. ItemInfoSummary::Init builds a
 * temporary item from the product, looks up its ability and boosts in the game settings, and
 * passes icons and texts to the ability view and the stat lines. The views hold no rules of their
 * own and skip any part the scene left unset. The registration and record conversions at the end
 * let scenes name these components.
 */
#include "island_screens/item_info_summary.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/enum_traits.h"
#include "resources/equipment_item.h"
#include "settings/boost.h"
#include "settings/game_settings.h"
#include "settings/inventory_settings.h"
#include "settings/player_character_settings.h"
#include "settings/rarity_boost.h"
#include "settings/sprite_reference.h"
#include "store/rewards/products.h"

namespace Game {

std::string AbilityKey(AbilityAttackType type, std::string_view suffix) {
    std::string name(Runtime::EnumName(type));
    // The character is taken as unsigned char because std::tolower is undefined for negative
    // values other than EOF.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name + std::string(suffix);
}

// The type None is caught before the lookup, so GetAbilityDescriptor is asked only for real
// abilities. The result points into the settings' data and is not the caller's to delete.
const AbilityAttackDescriptor* WeaponAbility(const std::string& id) {
    const PlayerCharacterSettings& settings = GameSettings::Get().GetPlayerCharacterSettings();
    const WeaponDescriptor* weapon = settings.GetWeaponDescriptor(id);
    if (weapon == nullptr || weapon->AbilityAttackType() == AbilityAttackType::None) {
        return nullptr;
    }
    return settings.GetAbilityDescriptor(weapon->AbilityAttackType());
}

// Without a text part the value is dropped, and Description then returns an empty string, not the
// last text set.
void StatView::SetDescription(const std::string& text) {
    if (_description) {
        _description->SetText(text);
    }
}

std::string StatView::Description() const {
    return _description ? _description->Text() : std::string();
}

void StatView::SetUpgradeValue(const std::string& text) {
    if (_upgradeValue) {
        _upgradeValue->SetText(text);
    }
}

std::string StatView::UpgradeValue() const {
    return _upgradeValue ? _upgradeValue->Text() : std::string();
}

void ItemInfoAbbilityView::UpdateView(Engine::Ref<Engine::Sprite> abilityIcon,
                                      const std::string& titleKey) {
    if (_title) {
        _title->SetKey(titleKey);
    }
    if (_icon) {
        _icon->SetSprite(std::move(abilityIcon));
    }
}

void ItemInfoPropertyView::UpdateView(Engine::Ref<Engine::Sprite> iconSprite,
                                      const std::string& value, Engine::Color color) {
    if (_value) {
        _value->SetText(value);
        _value->SetColor(color);
    }
    if (_icon) {
        _icon->SetSprite(std::move(iconSprite));
    }
}

void ItemInfoSummary::Init(const std::shared_ptr<const EquipmentProduct>& itemProduct) {
    // Hidden first on every path, so a summary filled again does not keep an earlier weapon's
    // ability. Only a weapon with an ability turns it back on below.
    if (_itemAbility) {
        _itemAbility->SceneObject()->SetActive(false);
    }
    if (!itemProduct) {
        if (_statList) {
            _statList->Init(0);
        }
        return;
    }
    // A reward preview is a fresh item of the product's rarity and level.
    const EquipmentItem item(itemProduct->Id(), itemProduct->Rarity(), itemProduct->Level());
    const GameSettings& settings = GameSettings::Get();
    if (settings.GetEquipmentType(item.Id()) == EquipmentItemType::Weapon) {
        if (const AbilityAttackDescriptor* ability = WeaponAbility(item.Id());
            ability != nullptr && _itemAbility) {
            const std::optional<SpriteReference> icon =
                settings.GetPlayerCharacterSettings().GetAbilityIcon(ability->Type());
            // A missing icon passes a null sprite, which replaces the one shown before; the title
            // is still set.
            _itemAbility->UpdateView(icon ? Engine::Ref<Engine::Sprite>(icon->Asset()) : nullptr,
                                     AbilityKey(ability->Type(), "_abname_key"));
            _itemAbility->SceneObject()->SetActive(true);
        }
    }
    std::vector<GameSettings::Boost> stats;
    if (const auto* descriptor = settings.GetEquipmentDescriptor(item.Id())) {
        for (const GameSettings::RarityBoost& boost : descriptor->RarityBoosts()) {
            // Only boosts listed under Common become lines, whatever the rarity of the item
            // itself. A descriptor with two Common boosts and one of another rarity gives two
            // lines. The item's rarity and level come in later, when ToString receives the item.
            if (boost.Rarity() == ItemRarity::Common) {
                stats.push_back(boost.Boost());
            }
        }
    }
    if (!_statList) {
        return;
    }
    // The callback refers to `stats`, `item` and `settings` by reference, so the list must run it
    // before Init returns and must not keep it. Each index from 0 to the count less one picks the
    // boost of its line.
    _statList->Init(static_cast<int>(stats.size()), [&](StatView& view, int index, bool) {
        const GameSettings::Boost& boost = stats[static_cast<std::size_t>(index)];
        const SpriteReference* icon = settings.GetBoostIconSmall(boost.Stat());
        if (view.Icon()) {
            // A stat without an icon gets an empty sprite, so a line that is filled again cannot
            // keep the icon of another stat.
            view.Icon()->SetSprite(icon != nullptr && icon->Asset()
                                       ? Engine::Ref<Engine::Sprite>(icon->Asset())
                                       : Engine::Ref<Engine::Sprite>());
        }
        const auto* type = settings.GetBoostTypeDescriptor(boost.Stat());
        view.SetDescriptionKey(type != nullptr ? type->DescriptionKey() : std::string());
        std::string text = boost.ToString(item);
        // Removes each plus sign in the text, not just a leading one: "+15" becomes "15". A minus
        // sign would stay.
        std::erase(text, '+');
        view.SetDescription(text);
        // A preview offers no upgrade, so the text for the next level's gain is blanked in case
        // the line held one.
        view.SetUpgradeValue("");
    });
}

// ItemStatsList is registered beside StatView because a scene names both the list and the lines it
// holds.
void RegisterItemInfoSummaryComponentTypes() {
    Engine::ComponentTypes::Register<StatView>();
    Engine::ComponentTypes::Register<ItemStatsList>();
    Engine::ComponentTypes::Register<ItemInfoAbbilityView>();
    Engine::ComponentTypes::Register<ItemInfoPropertyView>();
    Engine::ComponentTypes::Register<ItemInfoSummary>();
    Engine::ComponentTypes::Register<BackPackInfoSummary>();
}

// These lines pair one to one with the RUNTIME_RECORD_CONVERSIONS_ELSEWHERE lines in the header,
// so a component added there needs its line here as well.
RUNTIME_RECORD_CONVERSIONS(StatView)
RUNTIME_RECORD_CONVERSIONS(ItemStatsList)
RUNTIME_RECORD_CONVERSIONS(ItemInfoAbbilityView)
RUNTIME_RECORD_CONVERSIONS(ItemInfoPropertyView)
RUNTIME_RECORD_CONVERSIONS(ItemInfoSummary)
RUNTIME_RECORD_CONVERSIONS(BackPackInfoSummary)

}  // namespace Game

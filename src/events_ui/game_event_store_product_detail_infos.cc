/*
 * Fills the text and icon elements that describe a reward's boost or a backpack's capacity. The
 * boost's name and value come from two local helpers, which both Initialize and the static
 * Describe use, so the element and its plain text line agree. Describe needs no element, so a
 * caller can have the text even where nothing is shown. Each widget is optional and is filled only
 * when its reference is set.
 */
#include "events_ui/game_event_store_product_detail_infos.h"

#include <algorithm>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/enum_traits.h"
#include "settings/backpack_settings.h"
#include "settings/boost.h"
#include "settings/game_settings.h"
#include "settings/inventory_settings.h"
#include "settings/sprite_reference.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

namespace {

// The boost kind's name: its localized description up to the first ':' or, for a description
// that places the value itself ("Health {0}"), up to the value; a kind without a description
// reads as its name.
std::string BoostTypeName(StatType type) {
    const std::string key = GameSettings::Get().GetBoostTypeDescriptionKey(type);
    std::string name =
        key.empty()
            ? std::string(Runtime::EnumName(type))
            : Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(key);
    // A failed find gives npos, the largest value, so min picks whichever mark comes first, and
    // with neither the whole name stays. "Health {0}" has no ':' and its "{0}" at 7, which leaves
    // "Health " for the loop below to trim to "Health".
    name = name.substr(0, std::min(name.find(':'), name.find("{0}")));
    // The empty check comes first because back() must not be called on an empty string, which is
    // what a description starting with a mark leaves.
    while (!name.empty() && name.back() == ' ') {
        name.pop_back();
    }
    return name;
}

std::string BoostValue(const GameSettings::InventoryItemEconomyDescriptor& descriptor,
                       const GameSettings::Boost& boost) {
    return boost.ToString(descriptor.MinRarity(), 1, false);
}

}  // namespace

void GameEventStoreProductEquipmentInfo::Initialize(
    const GameSettings::InventoryItemEconomyDescriptor& descriptor,
    const GameSettings::Boost& boost) {
    if (_boostIcon) {
        const SpriteReference* icon = GameSettings::Get().GetBoostIconSmall(boost.Stat());
        // Without an icon or its asset an empty sprite is set, so the image does not keep the
        // template's picture.
        _boostIcon->SetSprite(icon != nullptr && icon->Asset()
                                  ? Engine::Ref<Engine::Sprite>(icon->Asset())
                                  : Engine::Ref<Engine::Sprite>());
        _boostIcon->SetPreserveAspect(true);
    }
    if (_boostType) {
        _boostType->SetText(BoostTypeName(boost.Stat()));
    }
    if (_boostValue) {
        _boostValue->SetText(BoostValue(descriptor, boost));
    }
}

std::string GameEventStoreProductEquipmentInfo::Describe(
    const GameSettings::InventoryItemEconomyDescriptor& descriptor,
    const GameSettings::Boost& boost) {
    return BoostTypeName(boost.Stat()) + " " + BoostValue(descriptor, boost);
}

void GameEventStoreProductBackpackInfo::Initialize(
    const GameSettings::BackpackDescriptor& descriptor) {
    if (_value) {
        // The plus sign stands outside the colour tag and keeps the text's own colour; only the
        // number is white.
        _value->SetText("+<color=#ffffff>" + std::to_string(descriptor.CapacityBonus())
                        + "</color>");
    }
}

RUNTIME_RECORD_CONVERSIONS(GameEventStoreProductEquipmentInfo)
ENGINE_COMPONENT_TYPE(GameEventStoreProductEquipmentInfo)
RUNTIME_RECORD_CONVERSIONS(GameEventStoreProductBackpackInfo)
ENGINE_COMPONENT_TYPE(GameEventStoreProductBackpackInfo)
RUNTIME_RECORD_CONVERSIONS(GameEventStoreProductBuildingSkinInfo)
ENGINE_COMPONENT_TYPE(GameEventStoreProductBuildingSkinInfo)

}  // namespace Game

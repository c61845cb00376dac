#pragma once

// The game's colours ("Palette" in the built-in resources): a colour scheme per item rarity, the
// two slot schemes, and the fixed colours of texts, counters, upgrades and loot. Instance() gives
// nothing while the asset is missing.

#include <tuple>

#include "extensions/core/color_scheme.h"
#include "host/framework/scriptable_singleton.h"
#include "platform/engine/color.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/equipment_types.h"

namespace Game {

class Palette final : public Loomwork::ScriptableSingleton<Palette> {
public:
    static constexpr Engine::Color TextBeige{0.969f, 0.906f, 0.847f, 1};
    static constexpr Engine::Color CounterRed{1, 0.431f, 0.431f, 1};
    static constexpr Engine::Color UpgradeGreen{0.161f, 0.941f, 0.345f, 1};
    static constexpr Engine::Color UpgradeYellow{1, 0.894f, 0, 1};
    static constexpr Engine::Color LootYellow{1, 0.984f, 0.259f, 1};
    static constexpr Engine::Color LootPurple{0.965f, 0, 1, 1};

    // The plus rarities share the scheme of their base; an unknown rarity reads as common.
    const Tarn::ColorScheme& GetRarityColors(ItemRarity rarity) const;

    const Tarn::ColorScheme& SlotActivatableScheme() const { return _slotActivatableScheme; }

    const Tarn::ColorScheme& SlotBadgeScheme() const { return _slotBadgeScheme; }

    template <class Self = Palette>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_commonRarityScheme", &Self::_commonRarityScheme),
                          Field("_uncommonRarityScheme", &Self::_uncommonRarityScheme),
                          Field("_rareRarityScheme", &Self::_rareRarityScheme),
                          Field("_epicRarityScheme", &Self::_epicRarityScheme),
                          Field("_legendaryRarityScheme", &Self::_legendaryRarityScheme),
                          Field("_mythicRarityScheme", &Self::_mythicRarityScheme),
                          Field("_slotActivatableScheme", &Self::_slotActivatableScheme),
                          Field("_slotBadgeScheme", &Self::_slotBadgeScheme)};
    }

private:
    Tarn::ColorScheme _commonRarityScheme;
    Tarn::ColorScheme _uncommonRarityScheme;
    Tarn::ColorScheme _rareRarityScheme;
    Tarn::ColorScheme _epicRarityScheme;
    Tarn::ColorScheme _legendaryRarityScheme;
    Tarn::ColorScheme _mythicRarityScheme;
    Tarn::ColorScheme _slotActivatableScheme;
    Tarn::ColorScheme _slotBadgeScheme;
};

RUNTIME_TYPE_NAME(Palette, "Game.Palette")

}  // namespace Game

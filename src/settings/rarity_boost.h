/*
 * Pairs a rarity with a boost in one settings record and lists both members by name in a field
 * table.
 */
#pragma once

// The boost an equipment item gives from a rarity on.

#include <tuple>

#include "resources/authored_field_flags.h"
#include "settings/boost.h"
#include "settings/game_settings_fwd.h"

namespace Game {

class SettingsRecords::RarityBoost {
public:
    static RarityBoost Create() { return {}; }

    ItemRarity Rarity() const { return _rarity; }

    void SetRarity(ItemRarity rarity) { _rarity = rarity; }

    // The type is written with its scope because this method's name hides it inside the class.
    const SettingsRecords::Boost& Boost() const { return _boost; }

    // Edits the stored boost in place, so Boost() shows the change at once.
    SettingsRecords::Boost& EditBoost() { return _boost; }

    template <class Self = RarityBoost>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rarity", &Self::_rarity, kAuthored),
                          Field("_boost", &Self::_boost, kAuthored)};
    }

private:
    ItemRarity _rarity = ItemRarity::Common;
    SettingsRecords::Boost _boost;
};

}  // namespace Game

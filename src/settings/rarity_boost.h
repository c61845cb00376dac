#pragma once

// The boost an equipment item gives from a rarity on.

#include <tuple>

#include "settings/boost.h"
#include "settings/game_settings_fwd.h"

namespace Game {

class Settings::RarityBoost {
public:
    static RarityBoost Create() { return {}; }

    ItemRarity Rarity() const { return _rarity; }

    void SetRarity(ItemRarity rarity) { _rarity = rarity; }

    const Settings::Boost& Boost() const { return _boost; }

    Settings::Boost& EditBoost() { return _boost; }

    template <class Self = RarityBoost>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rarity", &Self::_rarity, kAuthored),
                          Field("_boost", &Self::_boost, kAuthored)};
    }

private:
    ItemRarity _rarity = ItemRarity::Common;
    Settings::Boost _boost;
};

}  // namespace Game

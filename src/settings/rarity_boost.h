#pragma once

// The boost an equipment item gives from a rarity on.

#include <tuple>

#include "settings/boost.h"

namespace Game {

class GameSettings::RarityBoost {
public:
    static RarityBoost Create() { return {}; }

    ItemRarity Rarity() const { return _rarity; }

    void SetRarity(ItemRarity rarity) { _rarity = rarity; }

    const GameSettings::Boost& Boost() const { return _boost; }

    GameSettings::Boost& EditBoost() { return _boost; }

    template <class Self = RarityBoost>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rarity", &Self::_rarity, kAuthored),
                          Field("_boost", &Self::_boost, kAuthored)};
    }

private:
    ItemRarity _rarity = ItemRarity::Common;
    GameSettings::Boost _boost;
};

}  // namespace Game

/*
 * Picks the colour scheme for an item rarity, returning a reference into the palette that is valid
 * only as long as the palette lives.
 */
#include "world/view/palette.h"

namespace Game {

const Tarn::ColorScheme& Palette::GetRarityColors(ItemRarity rarity) const {
    switch (rarity) {
    case ItemRarity::Uncommon:
        return _uncommonRarityScheme;
    case ItemRarity::Rare:
        return _rareRarityScheme;
    case ItemRarity::Epic:
    case ItemRarity::EpicPlus:
        return _epicRarityScheme;
    case ItemRarity::Legendary:
    case ItemRarity::LegendaryPlus:
        return _legendaryRarityScheme;
    case ItemRarity::Mythic:
        return _mythicRarityScheme;
    // Common has no case of its own and lands here.
    default:
        return _commonRarityScheme;
    }
}

}  // namespace Game

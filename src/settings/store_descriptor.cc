/*
 * Turns store product settings into whole cell sizes and chest decisions. IsChestDrop draws from
 * the product's weighted list, while RevealsStoreChest takes an already drawn result, so it uses
 * no randomness and gives the same answer for the same arguments.
 */
#include "settings/store_descriptor.h"

#include <cmath>
#include <limits>

#include "platform/runtime/saturating_math.h"
#include "settings/random_by_weight.h"

namespace Game {

namespace {

// Halves to the even neighbour; NaN reads 0 and huge values saturate.
int RoundToEvenSaturated(float value) {
    // NaN fails every comparison below and would reach the integer cast, whose result is then
    // undefined.
    if (std::isnan(value)) {
        return 0;
    }
    // Double holds both int limits exactly, which float does not. Ties go to even under the
    // default rounding mode.
    const double rounded = std::nearbyint(static_cast<double>(value));
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(rounded);
}

}  // namespace

std::pair<int, int> StoreProduct::StoreItemSizeInt() const {
    return {RoundToEvenSaturated(_storeItemSize.x), RoundToEvenSaturated(_storeItemSize.y)};
}

bool DrawWeightedBool(const std::vector<WeightedBool>& outcomes, RandomSource& random) {
    // An empty list returns before the random source is touched.
    if (outcomes.empty()) {
        return false;
    }
    return Helpers::RandomElementByWeight(
               outcomes, random,
               [](const WeightedBool& entry) { return static_cast<double>(entry.weight); })
        .value;
}

bool RevealsStoreChest(bool mainPurchased, int purchasesMade, int count, float chanceOffset,
                       bool drawn) {
    // With a limit of 10 and an offset of 0.3, purchases 0 to 2 reveal the chest by share alone;
    // at 3 the share is no longer below the offset. Raising a limit under 2 to 1 also avoids
    // dividing by zero.
    const float share =
        static_cast<float>(purchasesMade) / static_cast<float>(count < 2 ? 1 : count);
    // The last test uses the limit as given: with 5 allowed and 4 made, 1 remains and a drawn
    // chest is refused, though the first two conditions can still grant it.
    return mainPurchased || share < chanceOffset
           || (drawn && Runtime::SafeMinus(count, purchasesMade) > 1);
}

bool StoreProduct::IsChestDrop(RandomSource& random) const {
    return DrawWeightedBool(_dropChestChance, random);
}

// Both lists follow the declaration order of the enumerators in the header.
RUNTIME_ENUM_MEMBERS(NotEnoughBehaviour, None, BigOffer, NotEnoughScreen, Missions)
RUNTIME_ENUM_MEMBERS(GameEventProductColorScheme, Purple, Blue, Orange, Green, Ice, Red, DarkGreen,
                     DarkOrange, LightBlue, LightBiege, RedAsia, Pink, BrightBlue, LightGreen,
                     PinkV2, SakuraPink, SakuraViolet, SakuraGreen, SakuraBlue, SakuraLighBlue,
                     IndependenceRed, IndependenceLightBlue, IndependenceBlue, IndependencePink,
                     OlympicOrange, OlympicPurple, OlympicBlue, OlympicGreen, HWGreen, HWOrange,
                     HWPink, HWBlue, XMas24Orange, XMas24LightBlue, Xmas24Red, Xmas24LightGreen,
                     Vday25Orange, Vday25Purple, Vday25Green, Vday25Pink, Sakura25Orange,
                     Sakura25Green, Sakura25Blue, Sakura25Pink, RegattaLightOrange,
                     RegattaLightGreen, RegattaLightBlue, RegattaLightCoffee)

}  // namespace Game

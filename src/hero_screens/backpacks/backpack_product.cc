/*
 * Turns a backpack descriptor into something a purchase can hand over, and applies it to the
 * current save in one call.
 */
#include "hero_screens/backpacks/backpack_product.h"

#include <algorithm>
#include <cstdint>

#include "platform/runtime/saturating_math.h"
#include "player/equipment/equipment_services.h"
#include "player/player_bag.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "settings/backpack_settings.h"

namespace Game {

BackpackProduct::BackpackProduct(const GameSettings::BackpackDescriptor& backpack)
    : _id(backpack.Id())
    , _amount(std::max(0, backpack.CapacityBonus())) {}

bool BackpackProduct::Give(const BackpackPayment& payment) const {
    // Without a save nothing is collected, announced or reported.
    const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
    if (save == nullptr) {
        return false;
    }
    const bool collected = save->TryCollectBackpack(_id, true);
    // The sum is taken in 64 bits before it is clamped: 2147483640 earned places plus 20 would
    // overflow an int, but is stored as 2147483647.
    save->SetPlayerBackpackEarnSpace(Runtime::SaturateToInt32(
        static_cast<std::int64_t>(save->PlayerBackpackEarnSpace()) + _amount));
    PlayerBag::Updated().Raise();
    EquipmentServices::Current().TrackBackpackPurchase(
        _amount, _id, payment.iap, payment.rewardedVideo, payment.resource.Type(),
        payment.resource.Value());
    return collected;
}

}  // namespace Game

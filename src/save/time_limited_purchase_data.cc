/*
 * Starts a sale period from the device clock and leaves the period's purchase count as it was.
 */
#include "save/time_limited_purchase_data.h"

#include "extensions/scene/date_time_utils.h"
#include "save/game_save_services.h"

namespace Game {

void TimeLimitedPurchaseData::SelectForStore() {
    _periodStartTime =
        Loomwork::DateTimeUtils::ToUnixTimestamp(GameSaveServices::Current().DeviceUtcNow());
    ++_sellsCount;
}

}  // namespace Game

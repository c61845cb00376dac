/*
 * Turns two VIP chest events, the state shown and an opening, into lines under one topic. The
 * front end is given both subscriptions to keep, and the callbacks hold it by reference, so they
 * must not run after it is gone.
 */
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "platform/runtime/enum_traits.h"
#include "store/vip/vip_chest.h"

namespace Game {

// The VIP chest panel: ready or counting down, and what each opening gave.
void WatchVipChest(FrontEnd& frontEnd) {
    frontEnd.Keep(VIPChest::StateShown().Subscribe([&frontEnd](const VIPChest::Shown& shown) {
        frontEnd.Show("VIP chest", shown.Ready ? shown.Id + " is ready."
                                               : shown.Id + " opens in " + shown.Countdown + ".");
    }));
    frontEnd.Keep(VIPChest::Opened().Subscribe([&frontEnd](const VIPChest::Opening& opening) {
        // Joined as amount then type name, with commas between; without content it stays empty and
        // prints as "nothing".
        std::string content;
        for (const auto& [type, amount] : opening.Content) {
            content += (content.empty() ? "" : ", ") + std::to_string(amount) + " "
                       + std::string(Runtime::EnumName(type));
        }
        frontEnd.Show("VIP chest", opening.Id + " gives " + (content.empty() ? "nothing" : content)
                                       + "; ready again at " + opening.NextReadyTime.ToString("o")
                                       + ".");
    }));
}

}  // namespace Game

/*
 * Lets the first close request through to the ads service and drops repeats until a reset.
 */
#include "hero_screens/interstitial_close.h"

#include <utility>

#include "buildings/buildings_services.h"

namespace Game {

void InterstitialClose::Request(std::function<void()> close) {
    if (_requested) {
        return;
    }
    // Set before the call, since the callback may run at once and request again.
    _requested = true;
    BuildingsServices::Current().ShowInterstitial(_placement, std::move(close));
}

}  // namespace Game

#pragma once

// What the store and the ads service tell the island step records: they raise these events when
// a purchase completes or an ad finishes, and the recorders count them.

#include <string>

#include "platform/runtime/event.h"

namespace Game {

class IslandStepNotifications {
public:
    IslandStepNotifications() = delete;

    // (product id, whether it was a paid purchase).
    static Runtime::Event<const std::string&, bool>& PurchaseCompleted();

    // Whether the ad was watched to the end.
    static Runtime::Event<bool>& RewardedVideoFinished();
    static Runtime::Event<bool>& InterstitialFinished();
};

}  // namespace Game

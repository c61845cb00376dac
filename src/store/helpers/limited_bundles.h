#pragma once

// The show schedule of the store's limited bundles (the settings' "_iapStoreLimitedBundleConfigs",
// the save's limited-bundle records). A bundle first looked at waits for its first showing's
// delay, is on show for the showing's duration, then waits for the next showing's delay from the
// end of the last one; an infinite bundle repeats its last showing, any other is marked expired
// and its record removed after its last showing. A long absence is caught up at once, at most
// `kMaxStepsPerUpdate` showings per bundle, after which the showing due starts at once. Times
// from the settings saturate (NaN moves nothing).

#include <vector>

#include "platform/runtime/date_time.h"
#include "settings/iap_store_bundle_type.h"

namespace Game {

class IAPSettings;
class OffersArea;

// The bundles whose showing started or ended in one update, in the settings' order.
struct LimitedBundleChanges {
    std::vector<IAPStoreBundleType> Added;
    std::vector<IAPStoreBundleType> Removed;

    bool operator==(const LimitedBundleChanges&) const = default;
};

class LimitedBundles {
public:
    LimitedBundles() = delete;

    static constexpr int kMaxStepsPerUpdate = 64;

    // Moves every scheduled bundle's record on to `now` (the device clock).
    [[nodiscard]] static LimitedBundleChanges Update(OffersArea& save, const IAPSettings& settings,
                                                     Runtime::DateTime now);
};

}  // namespace Game

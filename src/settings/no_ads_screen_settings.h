#pragma once

// The screen before an interstitial that offers the no-ads bundle with a countdown: whether it
// opens, for how long and how often over the save.

#include <tuple>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"

namespace Game {

class NoAdsScreenSettings {
public:
    bool Enabled() const { return _enabled; }

    // Seconds of the countdown; 0 or less: none.
    float Duration() const { return _duration; }

    // Screens shown at most over the save; negative: no limit.
    int ImpressionsLimit() const { return _impressionsLimit; }

    bool ShowNoAds() const { return _showNoAds; }

    template <class Self = NoAdsScreenSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_enabled", &Self::_enabled, kAuthored),
                          Field("_duration", &Self::_duration, kAuthored),
                          Field("_impressionsLimit", &Self::_impressionsLimit, kAuthored),
                          Field("_showNoAds", &Self::_showNoAds, kAuthored)};
    }

private:
    bool _enabled = false;
    float _duration = 3;
    int _impressionsLimit = -1;
    bool _showNoAds = true;
};

}  // namespace Game

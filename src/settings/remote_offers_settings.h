#pragma once

// The designers' section of the server's offers: whether the offers inbox runs, the test group
// and offer versions its provider asks for, the period of its automatic syncs, how the HUD and
// the offer queue show what arrives, the delays of the syncs that missions ask for, and the
// mission number the player must reach before any sync.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"
#include "settings/sync_period.h"

namespace Game {

class RemoteOffersSettings {
public:
    bool Enabled() const { return _enabled; }

    const std::string& TestGroup() const { return _testGroup; }

    const std::vector<std::int32_t>& OffersVersions() const { return _offersVersions; }

    // Minutes between automatic syncs; none at 0 or below (and for a value that is not finite).
    std::optional<double> AutoUpdatePeriodSeconds() const {
        return SyncPeriodSeconds(_autoUpdatePeriod);
    }

    std::int32_t HudOffersCount() const { return _hudOffersCount; }

    bool ShowLowPriorityOffers() const { return _showLowPriorityOffers; }

    std::int32_t MaxShows() const { return _maxShows; }

    float OffersMissionsDelay() const { return _offersMissionsDelay; }

    float OffersPurchasesDelay() const { return _offersPurchasesDelay; }

    std::int32_t MinMissionNumber() const { return _minMissionNumber; }

    template <class Self = RemoteOffersSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_enabled", &Self::_enabled, kAuthored),
                          Field("_testGroup", &Self::_testGroup, kAuthored),
                          Field("_offersVersions", &Self::_offersVersions, kAuthored),
                          Field("_autoUpdatePeriod", &Self::_autoUpdatePeriod, kAuthored),
                          Field("_hudOffersCount", &Self::_hudOffersCount, kAuthored),
                          Field("_showLowPriorityOffers", &Self::_showLowPriorityOffers, kAuthored),
                          Field("_maxShows", &Self::_maxShows, kAuthored),
                          Field("_offersMissionsDelay", &Self::_offersMissionsDelay, kAuthored),
                          Field("_offersPurchasesDelay", &Self::_offersPurchasesDelay, kAuthored),
                          Field("_minMissionNumber", &Self::_minMissionNumber, kAuthored)};
    }

private:
    bool _enabled = true;
    std::string _testGroup;
    std::vector<std::int32_t> _offersVersions;
    float _autoUpdatePeriod = 10.0F;
    std::int32_t _hudOffersCount = 2;
    bool _showLowPriorityOffers = false;
    std::int32_t _maxShows = 1;
    float _offersMissionsDelay = 0.5F;
    float _offersPurchasesDelay = 3.0F;
    std::int32_t _minMissionNumber = 0;
};

}  // namespace Game

#pragma once

// The no-ads offer of the store, as far as the settings read it.

#include <string>
#include <tuple>
#include <utility>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"

namespace Sunmeadow {

class NoAdsSettings {
public:
    bool IsNoAdsAvailable() const { return _isNoAdsAvailable; }

    bool StoreNoAdsAvailable() const { return _storeNoAdsAvailable; }

    bool IsNoAdsAvailableWithActiveVip() const { return _isNoAdsAvailableWithActiveVip; }

    bool IsNoAdsHudFlareFxEnabled() const { return _isNoAdsHudFlareFxEnabled; }

    bool IsNoAdsForceAfterRateApp() const { return _isNoAdsForceAfterRateApp; }

    float IsNoAdsForceAfterRateAppDelay() const { return _isNoAdsForceAfterRateAppDelay; }

    int NoAdsForceAfterInterstitialNumber() const { return _noAdsForceAfterInterstitialNumber; }

    const std::string& DefaultNoAdsOfferId() const { return _defaultNoAdsOfferId; }

    // The store product of the default no-ads offer.
    const std::string& GetDefaultNoAdsProductID() const { return _defaultNoAdsOfferId; }

    void SetDefaultNoAdsOfferId(std::string value) { _defaultNoAdsOfferId = std::move(value); }

    template <class Self = NoAdsSettings>
    static constexpr auto Fields() {
        using Game::kAuthored;
        using Runtime::Field;
        return std::tuple{
            Field("_isNoAdsAvailable", &Self::_isNoAdsAvailable, kAuthored),
            Field("_storeNoAdsAvailable", &Self::_storeNoAdsAvailable, kAuthored),
            Field("_isNoAdsAvailableWithActiveVip", &Self::_isNoAdsAvailableWithActiveVip,
                  kAuthored),
            Field("_isNoAdsHudFlareFxEnabled", &Self::_isNoAdsHudFlareFxEnabled, kAuthored),
            Field("_isNoAdsForceAfterRateApp", &Self::_isNoAdsForceAfterRateApp, kAuthored),
            Field("_isNoAdsForceAfterRateAppDelay", &Self::_isNoAdsForceAfterRateAppDelay,
                  kAuthored),
            Field("_noAdsForceAfterInterstitialNumber", &Self::_noAdsForceAfterInterstitialNumber,
                  kAuthored),
            Field("_defaultNoAdsOfferId", &Self::_defaultNoAdsOfferId, kAuthored),
        };
    }

private:
    bool _isNoAdsAvailable = false;
    bool _storeNoAdsAvailable = false;
    bool _isNoAdsAvailableWithActiveVip = false;
    bool _isNoAdsHudFlareFxEnabled = false;
    bool _isNoAdsForceAfterRateApp = false;
    float _isNoAdsForceAfterRateAppDelay = 0;
    int _noAdsForceAfterInterstitialNumber = 0;
    std::string _defaultNoAdsOfferId;
};

}  // namespace Sunmeadow

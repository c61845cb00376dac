#pragma once

// The no-ads offer of the store, as far as the settings read it: its default offer and the
// sales that story missions open.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"

namespace Sunmeadow {

// A mission that opens a sale of a no-ads offer.
class NoAdsSaleChainItem {
public:
    const std::string& MissionID() const { return _missionID; }

    const std::string& NoAdsID() const { return _noAdsID; }

    template <class Self = NoAdsSaleChainItem>
    static constexpr auto Fields() {
        using Game::kAuthored;
        using Runtime::Field;
        return std::tuple{Field("_missionID", &Self::_missionID, kAuthored),
                          Field("_noAdsID", &Self::_noAdsID, kAuthored)};
    }

private:
    std::string _missionID;
    std::string _noAdsID = "noads";
};

// An offer of the impression-number sales and how many sales use it.
class NoAdsSaleMissionByImpressionsItem {
public:
    const std::string& NoAdsID() const { return _noAdsID; }

    int ShowTimes() const { return _showTimes; }

    template <class Self = NoAdsSaleMissionByImpressionsItem>
    static constexpr auto Fields() {
        using Game::kAuthored;
        using Runtime::Field;
        return std::tuple{Field("_noAdsID", &Self::_noAdsID, kAuthored),
                          Field("_showTimes", &Self::_showTimes, kAuthored)};
    }

private:
    std::string _noAdsID = "noads";
    int _showTimes = 0;
};

// The missions that may open an impression-number sale, and the offers in their sequence.
class NoAdsSaleMissionByImpressionsSettings {
public:
    const std::vector<std::string>& MissionIDs() const { return _missionIDs; }

    const std::vector<NoAdsSaleMissionByImpressionsItem>& IdPairItems() const {
        return _idPairItems;
    }

    template <class Self = NoAdsSaleMissionByImpressionsSettings>
    static constexpr auto Fields() {
        using Game::kAuthored;
        using Runtime::Field;
        return std::tuple{Field("_missionIDs", &Self::_missionIDs, kAuthored),
                          Field("_idPairItems", &Self::_idPairItems, kAuthored)};
    }

private:
    std::vector<std::string> _missionIDs;
    std::vector<NoAdsSaleMissionByImpressionsItem> _idPairItems;
};

class NoAdsSettings {
public:
    // Seconds an offer made active by a sale runs.
    int NoAdsBundleLifetime() const { return _noAdsBundleLifetime; }

    bool IsNoAdsSaleMissionByLevelEnabled() const { return _isNoAdsSaleMissionByLevelEnabled; }

    bool IsNoAdsSaleMissionByImpressionsEnabled() const {
        return _isNoAdsSaleMissionByImpressionsEnabled;
    }

    bool UseNewNoAdsScreen() const { return _useNewNoAdsScreen; }

    // The offer of the first sale item of the mission; blank when none or the id is blank.
    std::string GetNoAdsBundleByMissionID(std::string_view missionID) const;
    // For a mission of the impression sales: the offer of the next sale after
    // `salesByImpressions` earlier ones (each item serves its show times in turn); blank when
    // the mission is not listed or the sequence is used up.
    std::string GetNoAdsBundleByMissionIDAndShowTime(std::string_view missionID,
                                                     int salesByImpressions) const;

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
            Field("_noAdsBundleLifetime", &Self::_noAdsBundleLifetime, kAuthored),
            Field("_isNoAdsSaleMissionByLevelEnabled", &Self::_isNoAdsSaleMissionByLevelEnabled,
                  kAuthored),
            Field("_noAdsSaleLevels", &Self::_noAdsSaleLevels, kAuthored),
            Field("_isNoAdsSaleMissionByImpressionsEnabled",
                  &Self::_isNoAdsSaleMissionByImpressionsEnabled, kAuthored),
            Field("_noAdsSaleMissionByImpressionsSettings",
                  &Self::_noAdsSaleMissionByImpressionsSettings, kAuthored),
            Field("_useNewNoAdsScreen", &Self::_useNewNoAdsScreen, kAuthored),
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
    int _noAdsBundleLifetime = 7200;
    bool _isNoAdsSaleMissionByLevelEnabled = false;
    std::vector<NoAdsSaleChainItem> _noAdsSaleLevels;
    bool _isNoAdsSaleMissionByImpressionsEnabled = false;
    std::optional<NoAdsSaleMissionByImpressionsSettings> _noAdsSaleMissionByImpressionsSettings;
    bool _useNewNoAdsScreen = true;
};

}  // namespace Sunmeadow

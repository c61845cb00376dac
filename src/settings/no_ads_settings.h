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
#include "resources/reward_settings.h"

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

// The extra rewards of a no-ads bundle from a player level on.
class StoreScreenRewardRecord {
public:
    int Level() const { return _level; }

    const std::vector<Game::RewardSettings>& Reward() const { return _reward; }

    template <class Self = StoreScreenRewardRecord>
    static constexpr auto Fields() {
        using Game::kAuthored;
        using Runtime::Field;
        return std::tuple{Field("_level", &Self::_level, kAuthored),
                          Field("_reward", &Self::_reward, kAuthored)};
    }

private:
    int _level = 0;
    std::vector<Game::RewardSettings> _reward;
};

// A no-ads bundle: the offer that sales name, the store product it sells and its extra rewards.
class IAPNoAdsBundle {
public:
    const std::string& OfferID() const { return _offerID; }

    const std::string& ProductID() const { return _productID; }

    const std::string& OldProductID() const { return _oldProductID; }

    int SaleValue() const { return _saleValue; }

    // The rewards of the last record at or below `level` (records ascend by level); none when no
    // record is.
    [[nodiscard]] const std::vector<Game::RewardSettings>* GetRewards(int level) const;

    template <class Self = IAPNoAdsBundle>
    static constexpr auto Fields() {
        using Game::kAuthored;
        using Runtime::Field;
        return std::tuple{Field("_offerID", &Self::_offerID, kAuthored),
                          Field("_productID", &Self::_productID, kAuthored),
                          Field("_oldProductID", &Self::_oldProductID, kAuthored),
                          Field("_saleValue", &Self::_saleValue, kAuthored),
                          Field("_rewards", &Self::_rewards, kAuthored)};
    }

private:
    std::string _offerID = "noads";
    std::string _productID = "noads";
    std::string _oldProductID;
    int _saleValue = 0;
    std::vector<StoreScreenRewardRecord> _rewards;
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

    bool IsNoAdsSaleWithVIPAvailable() const { return _isNoAdsSaleWithVIPAvailable; }

    bool UseRaysInNewNoAdsScreen() const { return _useRaysInNewNoAdsScreen; }

    bool UseActiveNoAdsInStore() const { return _useActiveNoAdsInStore; }

    const std::string& DefaultNoAdsOfferId() const { return _defaultNoAdsOfferId; }

    const std::vector<IAPNoAdsBundle>& NoAdsBundles() const { return _noAdsBundles; }

    // The store product of the default bundle; empty without one.
    const std::string& GetDefaultNoAdsProductID() const;
    [[nodiscard]] const IAPNoAdsBundle* GetDefaultNoAdsBundle() const;
    // The first bundle of the offer id; none for a blank id.
    [[nodiscard]] const IAPNoAdsBundle* GetNoAdsBundleByOfferID(std::string_view offerId) const;
    // The first bundle selling the product; none for an empty id.
    [[nodiscard]] const IAPNoAdsBundle*
    GetAnyNoAdsBundleByProductId(std::string_view productId) const;

    // A blank value keeps the current id.
    void SetDefaultNoAdsOfferId(std::string value);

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
            Field("_noAdsBundles", &Self::_noAdsBundles, kAuthored),
            Field("_isNoAdsSaleWithVIPAvailable", &Self::_isNoAdsSaleWithVIPAvailable, kAuthored),
            Field("_useRaysInNewNoAdsScreen", &Self::_useRaysInNewNoAdsScreen, kAuthored),
            Field("_useActiveNoAdsInStore", &Self::_useActiveNoAdsInStore, kAuthored),
        };
    }

private:
    bool _isNoAdsAvailable = true;
    bool _storeNoAdsAvailable = true;
    bool _isNoAdsAvailableWithActiveVip = true;
    bool _isNoAdsHudFlareFxEnabled = true;
    bool _isNoAdsForceAfterRateApp = true;
    float _isNoAdsForceAfterRateAppDelay = 1;
    int _noAdsForceAfterInterstitialNumber = 2;
    std::string _defaultNoAdsOfferId = "noads";
    int _noAdsBundleLifetime = 7200;
    bool _isNoAdsSaleMissionByLevelEnabled = false;
    std::vector<NoAdsSaleChainItem> _noAdsSaleLevels;
    bool _isNoAdsSaleMissionByImpressionsEnabled = false;
    std::optional<NoAdsSaleMissionByImpressionsSettings> _noAdsSaleMissionByImpressionsSettings;
    bool _useNewNoAdsScreen = true;
    std::vector<IAPNoAdsBundle> _noAdsBundles;
    bool _isNoAdsSaleWithVIPAvailable = false;
    bool _useRaysInNewNoAdsScreen = true;
    bool _useActiveNoAdsInStore = false;
};

}  // namespace Sunmeadow

#pragma once

// The resource sellers section: world sellers that give rewards for an ad or for a price, with a
// cooldown, and may open the not-enough screen for the resource they are about.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "resources/reward_settings.h"
#include "settings/first_match.h"
#include "settings/game_settings_fwd.h"
#include "settings/iap_store_bundle_type.h"
#include "settings/not_enough_screen_settings.h"

namespace Game {

// What a seller gives, and for what price.
class SettingsRecords::SellerReward {
public:
    const ResourceSet& Price() const { return _price; }

    const std::vector<RewardSettings>& Rewards() const { return _rewards; }

    template <class Self = SellerReward>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_price", &Self::_price, kAuthored),
                          Field("_rewards", &Self::_rewards, kAuthored)};
    }

private:
    ResourceSet _price;
    std::vector<RewardSettings> _rewards;
};

class SettingsRecords::ResourceSeller {
public:
    const std::string& Id() const { return _id; }

    // For a rewarded ad, and for a currency price.
    const SellerReward& Adsrewards() const { return _adsrewards; }

    const SellerReward& CurrencyRewards() const { return _currencyRewards; }

    // Seconds before the seller can be used again.
    int CoolDownSeconds() const { return _coolDownSeconds; }

    bool UseNotEnoughScreen() const { return _useNotEnoughScreen; }

    // The resource the not-enough screen is about.
    ResourceType ResourceNeeded() const { return _resourceNeeded; }

    // How that resource can be obtained on the screen, and the screen's texts.
    const std::vector<ResourceItemExchangeRate>& ExchangeRates() const { return _exchangeRates; }

    // The store bundle the not-enough screen offers.
    IAPStoreBundleType BundleType() const { return _bundleType; }

    const Game::BaseNotEnoughScreenSettings& BaseNotEnoughScreenSettings() const {
        return _notEnoughSettings;
    }

    // Each exchange of the seller keeps its own saved cooldown.
    bool ShouldUseDifferentSaveIdForEachExchange() const {
        return _shouldUseDifferentSaveIdForEachExchange;
    }

    template <class Self = ResourceSeller>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_id", &Self::_id, kAuthored),
                          Field("_adsrewards", &Self::_adsrewards, kAuthored),
                          Field("_currencyRewards", &Self::_currencyRewards, kAuthored),
                          Field("_coolDownSeconds", &Self::_coolDownSeconds, kAuthored),
                          Field("_useNotEnoughScreen", &Self::_useNotEnoughScreen, kAuthored),
                          Field("_resourceNeeded", &Self::_resourceNeeded, kAuthored),
                          Field("_exchangeRates", &Self::_exchangeRates, kAuthored),
                          Field("_bundleType", &Self::_bundleType, kAuthored),
                          Field("_notEnoughSettings", &Self::_notEnoughSettings, kAuthored),
                          Field("_shouldUseDifferentSaveIdForEachExchange",
                                &Self::_shouldUseDifferentSaveIdForEachExchange, kAuthored)};
    }

private:
    std::string _id;
    SellerReward _adsrewards;
    SellerReward _currencyRewards;
    int _coolDownSeconds = 7200;
    bool _useNotEnoughScreen = false;
    ResourceType _resourceNeeded = ResourceType::Money;
    std::vector<ResourceItemExchangeRate> _exchangeRates;
    IAPStoreBundleType _bundleType = IAPStoreBundleType::StarterPack;
    Game::BaseNotEnoughScreenSettings _notEnoughSettings;
    bool _shouldUseDifferentSaveIdForEachExchange = false;
};

class SettingsRecords::GameResourceSellerSettings {
public:
    const std::vector<ResourceSeller>& Sellers() const { return _sellers; }

    // The first seller with the id (exact comparison), or null.
    const ResourceSeller* GetSellerSettings(std::string_view id) const {
        return FirstMatch(_sellers, [id](const auto& seller) { return seller.Id() == id; });
    }

    template <class Self = GameResourceSellerSettings>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_sellers", &Self::_sellers, kAuthored)};
    }

private:
    std::vector<ResourceSeller> _sellers;
};

// The section's conversions compile in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::GameResourceSellerSettings);

}  // namespace Game

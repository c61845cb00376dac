#pragma once

// The store's records that the in-game store section holds, as far as the settings read them:
// the catalogue (whose additional-offer overrides remote configuration replaces; its entries
// stay as authored until the store reads them), the starter pack, the alternative offer icons
// and the description of one reward of a store item.

#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/raw_value.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_type.h"
#include "resources/reward_settings.h"

namespace Game {

// The store catalogue.
class IAPStoreSettings {
public:
    std::vector<Runtime::RawValue>& EditAdditionalOfferOverrides() {
        return _iapAdditionalOfferOverrides;
    }

    const std::vector<Runtime::RawValue>& AdditionalOfferOverrides() const {
        return _iapAdditionalOfferOverrides;
    }

    template <class Self = IAPStoreSettings>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_iapAdditionalOfferOverrides",
                                         &Self::_iapAdditionalOfferOverrides, kAuthored)};
    }

private:
    std::vector<Runtime::RawValue> _iapAdditionalOfferOverrides;
};

// The starter pack; the settings read none of it.
class IAPStarterPackSettings {
public:
    static constexpr auto Fields() { return std::tuple{}; }
};

// The icon of an offer when its resources are exactly these.
class AlternativeIconSet {
public:
    std::string offerId;
    std::vector<ResourceType> resourceTypes;
    std::string iconId;

    template <class Self = AlternativeIconSet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("offerId", &Self::offerId, kAuthored),
                          Field("resourceTypes", &Self::resourceTypes, kAuthored),
                          Field("iconId", &Self::iconId, kAuthored)};
    }
};

// One reward of a store item.
struct StoreScreenRewardSettings {
    Game::RewardType RewardType = Game::RewardType::None;
    Game::ResourceType ResourceType = Game::ResourceType::None;
    std::string Id;
    int Amount = 0;
};

}  // namespace Game

#pragma once

// What a feature tells the not-enough screen: its header and description keys, and the ways the
// missing resource can be obtained there (an exchange row each).

#include <string>
#include <tuple>

#include "resources/authored_field_flags.h"
#include "resources/resource_pairs.h"

namespace Game {

class BaseNotEnoughScreenSettings {
public:
    const std::string& HeaderKey() const { return _headerKey; }

    const std::string& DescriptionKey() const { return _descriptionKey; }

    template <class Self = BaseNotEnoughScreenSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_headerKey", &Self::_headerKey, kAuthored),
                          Field("_descriptionKey", &Self::_descriptionKey, kAuthored)};
    }

private:
    std::string _headerKey;
    std::string _descriptionKey;
};

RUNTIME_TYPE_NAME(BaseNotEnoughScreenSettings, "Game.BaseNotEnoughScreenSettings");

class ResourceItemExchangeRate {
public:
    // Minutes; 0 or less: no cooldown.
    float RewardedCoolDown() const { return _rewardedCoolDown; }

    // Paid by a rewarded ad or a ticket instead of the price.
    bool IsByReward() const { return _isByReward; }

    int ReceivedResourceCount() const { return _receivedResourceCount; }

    const ResourceIntPair& Price() const { return _price; }

    int FreeAmountBeforeCooldown() const { return _freeAmountBeforeCooldown; }

    const std::string& TitleLocalizationKey() const { return _titleLocalizationKey; }

    template <class Self = ResourceItemExchangeRate>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_rewardedCoolDown", &Self::_rewardedCoolDown, kAuthored),
            Field("_isByReward", &Self::_isByReward, kAuthored),
            Field("_receivedResourceCount", &Self::_receivedResourceCount, kAuthored),
            Field("_price", &Self::_price, kAuthored),
            Field("_freeAmountBeforeCooldown", &Self::_freeAmountBeforeCooldown, kAuthored),
            Field("_titleLocalizationKey", &Self::_titleLocalizationKey, kAuthored)};
    }

private:
    float _rewardedCoolDown = 0;
    bool _isByReward = false;
    int _receivedResourceCount = 0;
    ResourceIntPair _price;
    int _freeAmountBeforeCooldown = 0;
    std::string _titleLocalizationKey;
};

RUNTIME_TYPE_NAME(ResourceItemExchangeRate, "Game.ResourceItemExchangeRate");

}  // namespace Game

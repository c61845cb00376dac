#pragma once

// Resources priced against money: the shop's general exchange rates (selling, the black market,
// the converters and the exchanger), the store's own rates and their multiplier, the exchanges
// between gem kinds and of shells, the money value of one premium-currency unit and the store's
// markup, the gem-shop prices, and the resources each mission requires.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "host/framework/game_settings_external_section.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "settings/external_section_converter.h"
#include "settings/game_settings_fwd.h"

namespace Game {

// `count` units of `type` are worth `price` money.
class ResourceExchangeRate {
public:
    static constexpr const char* TitleProp = "_type";

    ResourceType Type() const { return _type; }

    int Count() const { return _count; }

    int Price() const { return _price; }

    static ResourceExchangeRate Create(ResourceType type, int count, int price) {
        ResourceExchangeRate rate;
        rate._type = type;
        rate._count = count;
        rate._price = price;
        return rate;
    }

    template <class Self = ResourceExchangeRate>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_count", &Self::_count, kAuthored),
                          Field("_price", &Self::_price, kAuthored)};
    }

private:
    ResourceType _type = ResourceType::None;
    int _count = 1;
    int _price = 1;
};

// An exchange from one resource kind to another at a price; the gem and the shell exchanges
// differ only in their defaults.
class ResourceKindExchangeRate {
public:
    static constexpr const char* TitleProp = "_typeFrom";

    ResourceType TypeFrom() const { return _typeFrom; }

    ResourceType TypeTo() const { return _typeTo; }

    int Price() const { return _price; }

    template <class Self = ResourceKindExchangeRate>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_typeFrom", &Self::_typeFrom, kAuthored),
                          Field("_typeTo", &Self::_typeTo, kAuthored),
                          Field("_price", &Self::_price, kAuthored)};
    }

protected:
    ResourceKindExchangeRate(ResourceType from, ResourceType to) : _typeFrom(from), _typeTo(to) {}

private:
    ResourceType _typeFrom;
    ResourceType _typeTo;
    int _price = 1;
};

class GemsExchangeRate : public ResourceKindExchangeRate {
public:
    GemsExchangeRate() : ResourceKindExchangeRate(ResourceType::Sapphire, ResourceType::Ruby) {}
};

class ShellsExchangeRate : public ResourceKindExchangeRate {
public:
    ShellsExchangeRate() : ResourceKindExchangeRate(ResourceType::Shell, ResourceType::Gold) {}
};

class MissionResourceRequirement {
public:
    const std::string& MissionId() const { return _missionId; }

    const std::optional<std::vector<ResourceSet>>& Requirements() const { return _requirements; }

    template <class Self = MissionResourceRequirement>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_missionId", &Self::_missionId, kAuthored),
                          Field("_requirements", &Self::_requirements, kAuthored)};
    }

private:
    std::string _missionId;
    std::optional<std::vector<ResourceSet>> _requirements;
};

class ShopSettings : public Loomwork::GameSettingsExternalSection {
public:
    float BlackMarketFactor() const { return _blackMarketFactor; }

    float IapStoreFactor() const { return _iapStoreFactor; }

    int GemPrice() const { return _gemPrice; }

    bool PriceInGemsOnly() const { return _priceInGemsOnly; }

    const std::string& StartResourceExchangeMission() const {
        return _startResourceExchangeMission;
    }

    ResourceType GemShopPriceResource() const { return _gemShopPriceResource; }

    const std::vector<ResourceExchangeRate>& GetResourceExchangeRates() const {
        return _resourceExchanges;
    }

    const std::vector<GemsExchangeRate>& GetGemsExchangeRate() const { return _gemsExchanges; }

    const std::vector<ShellsExchangeRate>& GetShellsExchangeRates() const {
        return _shellsExchanges;
    }

    // The first general rate of the type, or null.
    const ResourceExchangeRate* GetResourceExchangeRate(ResourceType type) const;

    // The first store rate of the type, else its general rate; with a multiplier of 2 or more,
    // that rate with its price multiplied. Nothing for a type without a rate.
    std::optional<ResourceExchangeRate> GetStoreResourceExchangeRate(ResourceType type) const;

    // Every type with a store rate, in their order, then every further type with a general rate.
    std::vector<ResourceType> GetStoreResourceExchangeRateTypes() const;

    // The count of the type's first gem-shop price; 0, with a warning, for a type without one.
    int GetGemShopPrice(ResourceType type) const;

    // A new list of the mission's required resources; empty without an entry or a list.
    std::vector<ResourceSet> GetMissionResourceRequirements(std::string_view missionId) const;

    // Logs the name of every resource type (None excepted) that neither kind of rate prices.
    void LogResourcesWithoutPrice() const;

    template <class Self = ShopSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_resourceExchanges", &Self::_resourceExchanges, kAuthored),
            Field("_storeResourceExchanges", &Self::_storeResourceExchanges, kAuthored),
            Field("_storeResourceExchangeMultiplier", &Self::_storeResourceExchangeMultiplier,
                  kAuthored),
            Field("_gemsExchanges", &Self::_gemsExchanges, kAuthored),
            Field("_shellsExchanges", &Self::_shellsExchanges, kAuthored),
            Field("_blackMarketFactor", &Self::_blackMarketFactor, kAuthored),
            Field("_iapStoreFactor", &Self::_iapStoreFactor, kAuthored),
            Field("_gemPrice", &Self::_gemPrice, kAuthored),
            Field("_priceInGemsOnly", &Self::_priceInGemsOnly, kAuthored),
            Field("_gemShopPrices", &Self::_gemShopPrices, kAuthored),
            Field("_gemShopPriceResource", &Self::_gemShopPriceResource, kAuthored),
            Field("_missionResourceRequirements", &Self::_missionResourceRequirements, kAuthored),
            Field("_startResourceExchangeMission", &Self::_startResourceExchangeMission, kAuthored),
        };
    }

private:
    std::vector<ResourceExchangeRate> _resourceExchanges;
    std::vector<ResourceExchangeRate> _storeResourceExchanges;
    int _storeResourceExchangeMultiplier = 1;
    std::vector<GemsExchangeRate> _gemsExchanges;
    std::vector<ShellsExchangeRate> _shellsExchanges;
    float _blackMarketFactor = 1.5f;
    float _iapStoreFactor = 1.5f;
    int _gemPrice = 50;
    bool _priceInGemsOnly = true;
    std::vector<ResourceSet> _gemShopPrices;
    ResourceType _gemShopPriceResource = ResourceType::Ticket;
    std::vector<MissionResourceRequirement> _missionResourceRequirements;
    std::string _startResourceExchangeMission;
};

RUNTIME_TYPE_NAME(ShopSettings, "Game.ShopSettings");

// The section's conversions compile in shop_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ShopSettings);

}  // namespace Game

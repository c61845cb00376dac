/*
 * Finds what resources cost in the shop by searching authored lists, first match winning. Store
 * rates take precedence over general ones: the store lookup tries its own list, falls back to the
 * general list and then applies the multiplier, and the list of priced types walks both in the
 * same order. LogResourcesWithoutPrice builds on that list to show the gaps. The GameSettings
 * methods at the end reach the section through GetShopSettings() and forward to it.
 */
#include "settings/shop_settings.h"

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

const ResourceExchangeRate* FirstRateOf(const std::vector<ResourceExchangeRate>& rates,
                                        ResourceType type) {
    return FirstMatch(rates, [type](const auto& rate) { return rate.Type() == type; });
}

}  // namespace

const ResourceExchangeRate* ShopSettings::GetResourceExchangeRate(ResourceType type) const {
    return FirstRateOf(_resourceExchanges, type);
}

// Returns a value rather than a pointer because a multiplied rate exists nowhere in the settings;
// the authored entry keeps its price.
std::optional<ResourceExchangeRate>
ShopSettings::GetStoreResourceExchangeRate(ResourceType type) const {
    const ResourceExchangeRate* rate = FirstRateOf(_storeResourceExchanges, type);
    if (rate == nullptr) {
        rate = GetResourceExchangeRate(type);
    }
    if (rate == nullptr) {
        return std::nullopt;
    }
    // A multiplier of 1, 0 or below leaves the rate as authored, so it cannot zero or negate a
    // price.
    if (_storeResourceExchangeMultiplier < 2) {
        return *rate;
    }
    // Only the price grows: 2 units for 7 with a multiplier of 3 become 2 units for 21.
    return ResourceExchangeRate::Create(rate->Type(), rate->Count(),
                                        rate->Price() * _storeResourceExchangeMultiplier);
}

std::vector<ResourceType> ShopSettings::GetStoreResourceExchangeRateTypes() const {
    std::vector<ResourceType> types;
    // The store list comes first and a type already collected is skipped, so each type appears
    // once, at its earliest position. Store rates for Stone and Gold with general rates for Wood
    // and Stone give Stone, Gold, Wood.
    for (const auto* rates : {&_storeResourceExchanges, &_resourceExchanges}) {
        for (const ResourceExchangeRate& rate : *rates) {
            if (!ListContains(types, rate.Type())) {
                types.push_back(rate.Type());
            }
        }
    }
    return types;
}

int ShopSettings::GetGemShopPrice(ResourceType type) const {
    const ResourceSet* price =
        FirstMatch(_gemShopPrices, [type](const auto& set) { return set.Type() == type; });
    // A missing price is logged and read as 0, which a caller cannot tell from an authored count
    // of 0.
    if (price == nullptr) {
        Runtime::Console::LogWarning("ShopSettings: _gemShopPrices has no price for "
                                     + Runtime::EnumName(type) + "; it reads as 0.");
        return 0;
    }
    return price->Count();
}

std::vector<ResourceSet>
ShopSettings::GetMissionResourceRequirements(std::string_view missionId) const {
    const MissionResourceRequirement* entry =
        FirstMatch(_missionResourceRequirements, [missionId](const auto& requirement) {
            return requirement.MissionId() == missionId;
        });
    // A mission can be present with its list null, so the optional is tested before it is
    // dereferenced; both cases give an empty list.
    if (entry == nullptr || !entry->Requirements()) {
        return {};
    }
    return *entry->Requirements();
}

void ShopSettings::LogResourcesWithoutPrice() const {
    const std::vector<ResourceType> priced = GetStoreResourceExchangeRateTypes();
    // Gem-shop prices are not consulted, so a type priced only there is still logged. Obsolete
    // members are passed over.
    for (const auto& member : Runtime::EnumMembers<ResourceType>()) {
        if (member.value != ResourceType::None && !member.IsObsolete()
            && !ListContains(priced, member.value)) {
            Runtime::Console::Log(member.name);
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(ShopSettings)

// The flattening forwarders of GameSettings.

const ShopSettings& GameSettings::GetShopSettings() const {
    return Section(_shopSettings, "_shopSettings");
}

float GameSettings::BlackMarketFactor() const {
    return GetShopSettings().BlackMarketFactor();
}

bool GameSettings::PriceInGemsOnly() const {
    return GetShopSettings().PriceInGemsOnly();
}

const std::string& GameSettings::StartResourceExchangeMission() const {
    return GetShopSettings().StartResourceExchangeMission();
}

ResourceType GameSettings::GemShopPriceResource() const {
    return GetShopSettings().GemShopPriceResource();
}

int GameSettings::GemPrice() const {
    return GetShopSettings().GemPrice();
}

float GameSettings::IapStoreFactor() const {
    return GetShopSettings().IapStoreFactor();
}

const std::vector<ResourceExchangeRate>& GameSettings::GetResourceExchangeRates() const {
    return GetShopSettings().GetResourceExchangeRates();
}

const std::vector<ShellsExchangeRate>& GameSettings::GetShellsExchangeRates() const {
    return GetShopSettings().GetShellsExchangeRates();
}

const std::vector<GemsExchangeRate>& GameSettings::GetGemsExchangeRates() const {
    return GetShopSettings().GetGemsExchangeRate();
}

const ResourceExchangeRate* GameSettings::GetResourceExchangeRate(ResourceType type) const {
    return GetShopSettings().GetResourceExchangeRate(type);
}

std::optional<ResourceExchangeRate>
GameSettings::GetStoreResourceExchangeRate(ResourceType type) const {
    return GetShopSettings().GetStoreResourceExchangeRate(type);
}

std::vector<ResourceType> GameSettings::GetStoreResourceExchangeRateTypes() const {
    return GetShopSettings().GetStoreResourceExchangeRateTypes();
}

int GameSettings::GetGemShopPrice(ResourceType type) const {
    return GetShopSettings().GetGemShopPrice(type);
}

std::vector<ResourceSet>
GameSettings::GetMissionResourceRequirements(std::string_view missionId) const {
    return GetShopSettings().GetMissionResourceRequirements(missionId);
}

}  // namespace Game

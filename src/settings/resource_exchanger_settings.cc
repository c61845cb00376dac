/*
 * Answers what a resource trades for, what a conversion yields and which store has an id, using
 * authored lists and, for some answers, the save queries. List lookups take the first match, while
 * the store map lets the last duplicate win. GetResourcesCourse and GetIdsDebug read the global
 * GameSettings::Get() rather than just their own object, so those settings must be loaded first.
 * The GameSettings forwarders at the end hand out the sections.
 */
#include "settings/resource_exchanger_settings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"
#include "settings/save_queries.h"
#include "settings/shop_settings.h"

namespace Game {

using Exchanger = ResourceExchangerSettings;
using Convertable = ConvertableResourcesSettings::ConvertableResourceSetting;

bool Exchanger::IsResourceExchangeAvailable() const {
    // The mission query comes first, so the save is asked even while the exchanger is disabled.
    return IMissionProgressQuery::Current().IsMissionCompleted(_resourceExchangerMissionRequired)
           && _resourceExchangerEnabled;
}

const Exchanger::ExchangeRate* Exchanger::GetResourceExchangeRate(ResourceType resource) const {
    return FirstMatch(exchangeRates,
                      [resource](const auto& rate) { return rate.Resource() == resource; });
}

std::vector<Exchanger::ExchangeRate> Exchanger::GetKnownResourceExchangeRates() const {
    const IKnownResourcesQuery& known = IKnownResourcesQuery::Current();
    std::vector<ExchangeRate> rates;
    for (const ExchangeRate& rate : exchangeRates) {
        if (known.IsResourceKnown(rate.Resource())) {
            rates.push_back(rate);
        }
    }
    return rates;
}

namespace {

// floor(numerator / denominator), at least 1 and at most the largest int; both values positive.
int WholeRatioAtLeastOne(float numerator, float denominator) {
    const float ratio = std::floor(numerator / denominator);
    // The bound is tested before the cast because converting an out-of-range float to int is
    // undefined. As a float the largest int rounds up to 2147483648, so >= also catches that
    // value.
    return ratio >= static_cast<float>(std::numeric_limits<int>::max())
               ? std::numeric_limits<int>::max()
               : std::max(1, static_cast<int>(ratio));
}

}  // namespace

void Exchanger::GetResourcesCourse(ResourceType resourceType, int& universalResourceCount,
                                   int& receivedResourceCount) const {
    const ResourceExchangeRate* rate = GameSettings::Get().GetResourceExchangeRate(resourceType);
    // Both outputs are set before the early returns, so a caller gets 1 to 1 whenever no rate can
    // be worked out.
    universalResourceCount = 1;
    receivedResourceCount = 1;
    if (rate == nullptr) {
        return;
    }
    if (rate->Count() <= 0 || rate->Price() <= 0 || _universalResourcePrice <= 0) {
        // A money value of 0 would divide by zero; such a rate is treated as none.
        Runtime::Console::LogWarning("ResourceExchangerSettings: no money value for "
                                     + Runtime::EnumName(resourceType) + "; its rate is 1 to 1.");
        return;
    }
    // Price of a single unit: 50 for 1 Stone is 50, 10 for 5 Wood is 2.
    const float unitPrice = static_cast<float>(rate->Price()) / static_cast<float>(rate->Count());
    const auto universalPrice = static_cast<float>(_universalResourcePrice);
    // The two ratios are reciprocal, so at least one floors to 1 or is raised to it. With a
    // universal price of 18, Wood at 2 gives 9 received for 1, and Stone at 50 gives 1 received
    // for 2, since 50 / 18 is 2.78.
    receivedResourceCount = WholeRatioAtLeastOne(universalPrice, unitPrice);
    universalResourceCount = WholeRatioAtLeastOne(unitPrice, universalPrice);
}

Convertable ConvertableResourcesSettings::GetConvertable(std::string_view id) const {
    const Convertable* setting = FirstMatch(_convertableResourceSettings,
                                            [id](const auto& entry) { return entry.Id() == id; });
    if (setting == nullptr) {
        // The caller still gets a usable value: with all coefficients 0, ConvertedAmount turns it
        // into 0.
        Runtime::Console::LogError("There is no id like " + std::string(id)
                                   + " in _convertableResourceSettings");
        return Convertable(ResourceType::None, ResourceType::None, 0, 0, 0, 0);
    }
    return *setting;
}

std::vector<std::string> ConvertableResourcesSettings::GetIdsDebug() {
    std::vector<std::string> ids;
    for (const Convertable& setting :
         GameSettings::Get().ConvertableResourcesSettings()._convertableResourceSettings) {
        ids.push_back(setting.Id());
    }
    return ids;
}

int ConvertedAmount(const Convertable& setting, int amount) {
    // With the default coefficients the curve peaks near v = 3556, so the default cap of 3300
    // keeps the yield rising. The constant term counts even for an amount of 0, which gives
    // floor(8.5) = 8.
    const auto v = static_cast<float>(std::min(amount, setting.ValueCap()));
    return static_cast<int>(std::floor(setting.A() * v * v + setting.B() * v + setting.C()));
}

const std::unordered_map<std::string, StoreDescriptor>&
FacadeStoreSettings::IdToStoreDescriptor() const {
    // An empty map stands for "not built yet". Once filled it gets no more inserts, so pointers
    // handed out by GetStoreDescriptor stay valid as long as this object's map does.
    if (_idToStoreDescriptor.empty()) {
        for (const StoreDescriptor& store : _storeDescriptors) {
            _idToStoreDescriptor.insert_or_assign(store.Id(), store);
        }
    }
    return _idToStoreDescriptor;
}

const StoreDescriptor* FacadeStoreSettings::GetStoreDescriptor(std::string_view storeId) const {
    // Returns before the map is touched, so an empty id does not trigger the one-time build.
    if (storeId.empty()) {
        return nullptr;
    }
    const auto& stores = IdToStoreDescriptor();
    auto found = stores.find(std::string(storeId));
    return found == stores.end() ? nullptr : &found->second;
}

// Defines the conversions that the header declares with RUNTIME_RECORD_CONVERSIONS_ELSEWHERE; each
// such type needs its line here.
RUNTIME_RECORD_CONVERSIONS(ResourceExchangerSettings)
RUNTIME_RECORD_CONVERSIONS(ConvertableResourcesSettings)
RUNTIME_RECORD_CONVERSIONS(FacadeStoreSettings)

// The flattening forwarders of GameSettings.

const ResourceExchangerSettings& GameSettings::ResourceExchanger() const {
    return Section(_resourceExchangerSettings, "_resourceExchangerSettings");
}

const ConvertableResourcesSettings& GameSettings::ConvertableResourcesSettings() const {
    return Section(_convertableResourcesSettings, "_convertableResourcesSettings");
}

const FacadeStoreSettings& GameSettings::FacadeStoreSettings() const {
    return Section(_facadeStoreSettings, "_facadeStoreSettings");
}

}  // namespace Game

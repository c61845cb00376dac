/*
 * Works out the offers of the store's daily section from what the island needs, the current save
 * and the shop settings. Create drops needs without an exchange rate, merges the island's lists
 * and turns them into sets in priority order, less what the player holds. Gem offers go in first,
 * and the remaining needs are then priced either from the daily price ladder or from the exchange
 * rates. The offers are returned, and storing them is up to the caller.
 */
#include "game/play/daily_store_products.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/runtime/saturating_math.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "save/store_area.h"
#include "settings/daily_missions_settings.h"
#include "settings/game_settings.h"
#include "settings/iap_settings.h"
#include "settings/shop_settings.h"

namespace Game {
namespace {

// The price ladder serves at most this many offers, gem offers included.
constexpr int kPriceOrderOffers = 5;

bool HoldsType(std::span<const ResourceType> types, ResourceType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// The shop's order with the set's priorities moved to the front, in their own order.
std::vector<ResourceType> PriorityList(const GameSettings::MissionDailyDataSet& set) {
    std::vector<ResourceType> priority = GameSettings::Get().IAPSettings().ShopResourceOrder();
    const auto& first = set.ResourcePriority();
    // Walking the set's list backwards and rotating each type to the front leaves its first type
    // first. With shop order Wood, Stone, IronOre and priorities IronOre, Stone, the steps give
    // Stone, Wood, IronOre and then IronOre, Stone, Wood. A type the shop order lacks is skipped,
    // so the set can reorder types but not add one.
    for (auto type = first.rbegin(); type != first.rend(); ++type) {
        const auto found = std::find(priority.begin(), priority.end(), *type);
        if (found != priority.end()) {
            std::rotate(priority.begin(), found, found + 1);
        }
    }
    return priority;
}

// Create relies on the exchange rate condition, since its rate lambda dereferences the optional
// without a check. A null collected means no filter by what the player has collected.
ResourceRequirements PricedOnly(const ResourceRequirements& requirements,
                                std::span<const ResourceType> priority,
                                const TolerantEnumSet<ResourceType>* collected) {
    const GameSettings& settings = GameSettings::Get();
    ResourceRequirements kept;
    for (const auto& [type, amount] : requirements) {
        if (settings.GetStoreResourceExchangeRate(type) && HoldsType(priority, type)
            && (collected == nullptr || collected->contains(type))) {
            kept.insert_or_assign(type, amount);
        }
    }
    return kept;
}

// Takes the larger amount where a type is in both lists. The limit is tested before each entry, so
// a full list takes no larger amounts either: with a limit of 2, Wood 40 followed by Stone 20 and
// Wood 50 keeps Wood at 40. A mission list that is already longer is not shortened.
void MergeInto(ResourceRequirements& mission, const ResourceRequirements& source, int offerCount) {
    for (const auto& [type, amount] : source) {
        if (static_cast<int>(mission.size()) >= offerCount) {
            return;
        }
        int& merged = mission[type];
        merged = std::max(merged, amount);
    }
}

// Widens before multiplying, so the product is exact when it is clamped to the int range.
int Multiply(int a, int b) {
    return Runtime::SaturateToInt32(static_cast<std::int64_t>(a) * b);
}

}  // namespace

int DailyStoreProducts::ToInt(double value) {
    constexpr int kSmallest = std::numeric_limits<int>::min();
    if (!std::isfinite(value)) {
        return kSmallest;
    }
    // Truncating before the range test lets 2147483647.9 still give the largest int.
    const double truncated = std::trunc(value);
    if (truncated < static_cast<double>(kSmallest)
        || truncated > static_cast<double>(std::numeric_limits<int>::max())) {
        return kSmallest;
    }
    return static_cast<int>(truncated);
}

int DailyStoreProducts::GetGraged(int value) {
    if (value <= 0) {
        return 0;
    }
    // In single precision, as the amounts have always been rounded.
    const int p = ToInt(std::pow(10.0f, std::floor(std::log10(static_cast<float>(value)))));
    // A p of 0 would divide by zero below, so the value is then returned unrounded.
    if (p <= 0) {
        return value;
    }
    // p is the power of ten of the leading digit: 333 gives p 100 and b 300, and the remainder 33
    // lifts the result to 400. SafePlus holds the sum at the int limit for values such as
    // 2100000000.
    const int b = value / p * p;
    return value - b == 0 ? b : Runtime::SafePlus(b, p);
}

std::vector<ResourceSet>
DailyStoreProducts::GetSortedResourceRequirements(const ResourceRequirements& requirements,
                                                  std::span<const ResourceType> priority,
                                                  bool removePlayerResourceAmounts) {
    const auto save = CurrentSaveArea<ResourceStorageArea>();
    const std::string storage(PlayerStorage::kPlayerStorageId);
    std::vector<ResourceSet> sorted;
    for (const ResourceType type : priority) {
        const auto found = requirements.find(type);
        if (found == requirements.end()) {
            continue;
        }
        int amount = found->second;
        // Without a save nothing is subtracted and the full need counts.
        if (removePlayerResourceAmounts && save) {
            amount = Runtime::SafeMinus(amount, save->GetResource(storage, type));
        }
        if (amount >= 1) {
            sorted.push_back(ResourceSet::Create(type, amount));
        }
    }
    return sorted;
}

std::vector<StoreScreenDailyProductDescriptor>
DailyStoreProducts::Create(const GameSettings::MissionDailyDataSet& set,
                           const IslandResourceRequirements& island) {
    const GameSettings& settings = GameSettings::Get();
    const auto& daily = settings.GetLevelDailySet();
    const auto save = CurrentSaveArea<StoreArea>();
    const auto resources = CurrentSaveArea<ResourceStorageArea>();
    const std::vector<ResourceType> priority = PriorityList(set);
    const ResourceType priceResource = save ? save->GetDailyStoreResource() : ResourceType::Money;
    const int offerCount = std::min(set.OfferCount(), daily.MaxOfferCount());
    const float multiplier = daily.ResourceCountMultiplier();
    const float storeFactor = settings.IapStoreFactor();
    const int gemPrice = settings.GemPrice();

    // The mission's needs go in first and uncut; the island's products and then the cell products
    // fill the room that offerCount leaves. Without a resource save the cell products are left
    // out, as there is no collected list to filter them by.
    ResourceRequirements merged = PricedOnly(island.Mission, priority, nullptr);
    MergeInto(merged, PricedOnly(island.Products, priority, nullptr), offerCount);
    if (resources) {
        const auto& collected =
            resources->GetUniqueResourceTypes(std::string(PlayerStorage::kPlayerStorageId));
        MergeInto(merged, PricedOnly(island.CellProducts, priority, &collected), offerCount);
    }

    std::vector<StoreScreenDailyProductDescriptor> offers;
    const auto add = [&offers](ResourceType type, int amount, ResourceType priceType, int price) {
        offers.push_back(
            StoreScreenDailyProductDescriptor::Create(type, amount, priceType, price, 0));
    };
    // Gem offers are not limited by offerCount but count towards it further down.
    for (const ResourceSet& gem : GetSortedResourceRequirements(island.Gems, priority, true)) {
        const int amount = ToInt(static_cast<float>(gem.Count()) * multiplier);
        add(gem.Type(), amount, settings.GemShopPriceResource(),
            Multiply(amount, settings.GetGemShopPrice(gem.Type())));
    }
    const int gemOffers = static_cast<int>(offers.size());

    std::vector<ResourceSet> requirements = GetSortedResourceRequirements(merged, priority, true);
    const auto rate = [&settings](ResourceType type) {
        return *settings.GetStoreResourceExchangeRate(type);
    };
    const std::vector<int>& priceOrder = daily.PriceOrder();
    // With five gem offers the ladder has no place left and the exchange rates price the rest. The
    // condition also keeps the subtraction below positive.
    if (!priceOrder.empty() && gemOffers < kPriceOrderOffers) {
        // The cut comes before the sort, so priority decides which needs stay and value decides
        // just their order.
        requirements.resize(
            std::min(requirements.size(), static_cast<std::size_t>(kPriceOrderOffers - gemOffers)));
        // Cost of the need at the plain exchange rate, doubled before the integer division so that
        // halves still count: 3 IronOre at 7 for 2 give 21, not 10.
        const auto value = [&rate](const ResourceSet& entry) {
            const auto exchange = rate(entry.Type());
            return exchange.Count() == 0
                       ? std::int64_t{0}
                       : std::int64_t{exchange.Price()} * entry.Count() * 2 / exchange.Count();
        };
        std::stable_sort(
            requirements.begin(), requirements.end(),
            [&value](const ResourceSet& a, const ResourceSet& b) { return value(a) < value(b); });
        for (std::size_t rank = 0; rank < requirements.size(); ++rank) {
            const auto exchange = rate(requirements[rank].Type());
            // The cheapest need takes the first step, and ranks past the end reuse the last. With
            // gem price 10 and store factor 1.5, a step of 5 buys 10 * 5 * 10 / (1.5 * 3) = 111
            // Wood when 10 Wood cost 3. The needed amount affects the order, not the amount
            // offered.
            const int g = priceOrder[std::min(rank, priceOrder.size() - 1)];
            const float numerator =
                static_cast<float>(std::int64_t{exchange.Count()} * g * gemPrice);
            const int amount =
                ToInt(numerator / (storeFactor * static_cast<float>(exchange.Price())));
            add(requirements[rank].Type(), amount, priceResource,
                priceResource == ResourceType::Money ? Multiply(g, gemPrice) : g);
            // Tested after adding, so one need is offered even if gem offers have used up
            // offerCount; the loop below does the same.
            if (static_cast<int>(offers.size()) >= offerCount) {
                break;
            }
        }
        return offers;
    }

    const int minOfferPrice = set.MinOfferPrice(daily);
    for (const ResourceSet& entry : requirements) {
        const auto exchange = rate(entry.Type());
        const int scaled = ToInt(static_cast<float>(entry.Count()) * multiplier);
        // The amount worth minOfferPrice gem-price units. For 15 units, gem price 10, store factor
        // 1.5 and Stone at 4 for 5, 750 / 6 gives 125, which rounds up to 200.
        const float minimumNumerator =
            static_cast<float>(std::int64_t{minOfferPrice} * gemPrice * exchange.Count());
        const int minimum =
            ToInt(minimumNumerator / (storeFactor * static_cast<float>(exchange.Price())));
        const int amount = GetGraged(std::max(scaled, minimum));
        // Priced from the rounded amount, so the two agree: 200 Stone cost 1.5 * 4 * 200 / 5 =
        // 240, or 240 / 10 = 24 in Gold.
        int price = ToInt(storeFactor * static_cast<float>(exchange.Price())
                          * static_cast<float>(amount) / static_cast<float>(exchange.Count()));
        if (priceResource == ResourceType::Gold) {
            price = gemPrice == 0 ? 0 : price / gemPrice;
        }
        add(entry.Type(), amount, priceResource, price);
        if (static_cast<int>(offers.size()) >= offerCount) {
            break;
        }
    }
    return offers;
}

}  // namespace Game

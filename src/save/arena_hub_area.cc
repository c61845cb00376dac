/*
 * Keeps the hub store's two lists in step with the settings: a purchase record per product, and
 * the product index shown in each slot. Reading the slots first matches the records to the product
 * count, then grows, trims or replaces slots, so that read can change the save. A product is known
 * just by its position in the settings list, so records, slots and settings must agree on indexes.
 * The rest keeps reward times as Unix seconds, counts arena visits by day, and remembers shop
 * offers and the ability demo position.
 */
#include "save/arena_hub_area.h"

#include <algorithm>

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/map_lookup.h"
#include "platform/runtime/saturating_math.h"
#include "platform/runtime/string_utils.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/inventory_settings.h"

namespace Game {

RUNTIME_RECORD_PART(ArenaHubArea)

namespace {

// Asks the current settings at each call instead of caching, so a changed product list is noticed
// at the next read of the store.
const std::vector<GameSettings::TimeLimitedResourceStoreData>& Products() {
    return GameSettings::Get().ArenaHubStoreData();
}

std::int32_t ProductCount() {
    return static_cast<std::int32_t>(Products().size());
}

// The saved fields have 32 bits, so a time keeps its value only up to January 2038.
std::int32_t UnixSeconds(Runtime::DateTime value) {
    return static_cast<std::int32_t>(Runtime::ToUnixTimeSeconds(value));
}

}  // namespace

Runtime::DateTime ArenaHubArea::LastHealthPotionsRewardedTime() const {
    return Runtime::FromUnixTimeSeconds(_lastHealthPotionsRewardedTime);
}

void ArenaHubArea::SetLastHealthPotionsRewardedTime(Runtime::DateTime value) {
    _lastHealthPotionsRewardedTime = UnixSeconds(value);
}

Runtime::DateTime ArenaHubArea::GetLastOrbsShardsRewardedTime(std::int32_t index) const {
    return Runtime::FromUnixTimeSeconds(
        Runtime::GetValueOrDefault(_lastOrbsShardsRewardedTimes, index, 0));
}

void ArenaHubArea::SetLastOrbsShardsRewardedTime(std::int32_t index, Runtime::DateTime value) {
    _lastOrbsShardsRewardedTimes.insert_or_assign(index, UnixSeconds(value));
}

std::int32_t ArenaHubArea::GetArenaVisitCount(const std::string& arenaId) const {
    return Runtime::GetValueOrDefault(_arenaVisitCounts, arenaId, 0);
}

void ArenaHubArea::AddArenaVisitCount(const std::string& arenaId) {
    // Reads the arena clock without moving it; the caller has to advance it. With a count of 2, a
    // visit 23 hours after the last iteration gives 3, while one at exactly 24 hours gives 1. A
    // clock ahead of now makes the difference negative, which also counts as the same day.
    const Runtime::DateTime last = GetArenaTimeContainer(arenaId).LastIterationTime();
    const bool sameDay = (GameSaveServices::Current().UtcNow() - last).TotalDays() < 1;
    SetArenaVisitCount(arenaId, sameDay ? GetArenaVisitCount(arenaId) + 1 : 1);
}

void ArenaHubArea::SetLastOfferedShopItem(EquipmentItemType kind, const std::string& item) {
    // A blank item leaves the kind's earlier offer in place; it does not erase it.
    if (!Runtime::IsNullOrWhiteSpace(item)) {
        _lastOfferedShopItems.insert_or_assign(kind, item);
    }
}

const std::string* ArenaHubArea::GetLastOfferedShopItem(EquipmentItemType kind) const {
    // The result points into the map, not at a copy, so use it before the offers change. A kind
    // that was merely initialized gives an empty string, not null.
    auto found = _lastOfferedShopItems.find(kind);
    return found == _lastOfferedShopItems.end() ? nullptr : &found->second;
}

bool ArenaHubArea::IsRandomOfferedShopItem(EquipmentItemType kind) {
    return _randomOfferedShopItems.try_emplace(kind, false).first->second;
}

bool ArenaHubArea::IsPriceKnown(std::int32_t idx) {
    // There is no range check here: idx must lie in 0 to ProductCount() - 1, so callers test it
    // first or loop over that range.
    const auto& product = Products()[static_cast<std::size_t>(idx)];
    return AreaOf<ResourceStorageArea>(OwningSave(*this)).IsResourceKnown(product.Price().Type());
}

std::vector<TimeLimitedPurchaseData>& ArenaHubArea::Purchases() {
    // Called for its effect: it creates or rebuilds the records, after which the optional surely
    // holds a value. A rebuild invalidates pointers to single records.
    GetArenaHubStorePurchasesData();
    return *_arenaHubStorePurchases;
}

TimeLimitedPurchaseData* ArenaHubArea::FindArenaHubStorePurchaseData(std::int32_t idx) {
    std::vector<TimeLimitedPurchaseData>& records = Purchases();
    return idx >= 0 && static_cast<std::size_t>(idx) < records.size() ? &records[idx] : nullptr;
}

const std::vector<TimeLimitedPurchaseData>& ArenaHubArea::GetArenaHubStorePurchasesData() {
    const std::int32_t products = ProductCount();
    if (!_arenaHubStorePurchases) {
        _arenaHubStorePurchases.emplace(static_cast<std::size_t>(products));
    } else if (static_cast<std::int32_t>(_arenaHubStorePurchases->size()) != products) {
        // The records must be replaced before the slots are refilled. The refill calls
        // Purchases(), which enters this method again; by then the sizes match, so it does not
        // recurse further.
        WipeArenaHubStoreData(products);
        SetUpInitialArenaHubIndexes(GameSettings::Get().ArenaHubStoreProductSlots());
    }
    return *_arenaHubStorePurchases;
}

const std::vector<std::int32_t>& ArenaHubArea::GetArenaHubStoreActiveProductsIdx() {
    // Comes first so that the slots are judged against records of the right size; after a wipe
    // they have already been refilled.
    GetArenaHubStorePurchasesData();
    const std::int32_t slots = GameSettings::Get().ArenaHubStoreProductSlots();
    if (!_arenaHubStoreActiveProductsIdx) {
        // The list must exist before the setup call, which returns at once without one.
        _arenaHubStoreActiveProductsIdx.emplace();
        SetUpInitialArenaHubIndexes(slots);
        return *_arenaHubStoreActiveProductsIdx;
    }
    std::vector<std::int32_t>& active = *_arenaHubStoreActiveProductsIdx;
    const auto count = static_cast<std::int32_t>(active.size());
    if (count < slots) {
        // Free products exclude those already in slots, so no index appears twice. Fewer may come
        // back than asked for; the list then stays short and the next call tries again.
        for (std::int32_t idx : GetNextFreeArenaHubStoreIdxs(slots - count)) {
            Purchases()[static_cast<std::size_t>(idx)].SelectForStore();
            active.push_back(idx);
        }
    } else if (count > slots) {
        // Drops the last slots; the records of the dropped products keep their counts and period.
        active.resize(static_cast<std::size_t>(slots));
    } else {
        for (std::size_t slot = 0; slot < active.size(); ++slot) {
            const std::int32_t idx = active[slot];
            // The validity check must come first, as it rejects indexes outside the product list
            // that IsPriceKnown would use unchecked. The second test still matters: an unlimited
            // product passes the first one even when its price is unknown.
            if (!CheckArenaHubStoreProductValidity(idx) || !IsPriceKnown(idx)) {
                ReplaceHubStoreActiveIndex(idx);
            }
        }
    }
    return active;
}

void ArenaHubArea::SetUpInitialArenaHubIndexes(std::int32_t totalProductsSlots) {
    if (!_arenaHubStoreActiveProductsIdx) {
        return;
    }
    std::vector<std::int32_t>& active = *_arenaHubStoreActiveProductsIdx;
    active.clear();
    for (std::int32_t idx = 0;
         idx < ProductCount() && static_cast<std::int32_t>(active.size()) < totalProductsSlots;
         ++idx) {
        // Skipped products leave no gap: with two slots and product 0 priced in an unknown
        // resource, the slots get 1 and 2.
        if (IsPriceKnown(idx)) {
            active.push_back(idx);
            Purchases()[static_cast<std::size_t>(idx)].SelectForStore();
        }
    }
}

std::vector<std::int32_t> ArenaHubArea::GetNextFreeArenaHubStoreIdxs(std::int32_t count) {
    const std::vector<TimeLimitedPurchaseData>& purchases = Purchases();
    const std::vector<std::int32_t> noSlots;
    const std::vector<std::int32_t>& active =
        _arenaHubStoreActiveProductsIdx ? *_arenaHubStoreActiveProductsIdx : noSlots;
    std::vector<std::int32_t> free;
    for (std::int32_t idx = 0; idx < ProductCount(); ++idx) {
        if (std::ranges::find(active, idx) == active.end() && IsPriceKnown(idx)) {
            free.push_back(idx);
        }
    }
    // SellsCount rises when a product enters a slot, not when it is bought, so the least shown
    // comes first. The stable sort keeps product order among equals: counts of 1, 0, 0 for
    // products 0, 2, 3 give 2, 3, 0.
    std::ranges::stable_sort(free, {}, [&](std::int32_t idx) {
        return purchases[static_cast<std::size_t>(idx)].SellsCount();
    });
    // A negative count ends up here too and yields an empty list.
    if (static_cast<std::int32_t>(free.size()) > count) {
        free.resize(static_cast<std::size_t>(std::max(0, count)));
    }
    return free;
}

std::optional<std::int32_t> ArenaHubArea::GetNextFreeArenaHubStoreIdx() {
    std::vector<std::int32_t> free = GetNextFreeArenaHubStoreIdxs(1);
    return free.empty() ? std::nullopt : std::optional(free.front());
}

bool ArenaHubArea::CheckArenaHubStoreProductValidity(std::int32_t idx) {
    if (idx < 0 || idx >= ProductCount()) {
        return false;
    }
    const auto& product = Products()[static_cast<std::size_t>(idx)];
    const TimeLimitedPurchaseData& record = Purchases()[static_cast<std::size_t>(idx)];
    // A limit below 1 sells once: the card swaps the product after that purchase, and until
    // then it stays in its slot.
    if (record.PurchaseCount() >= std::max(1, product.MaxPurchaseLimit())) {
        return false;
    }
    // Unlimited products skip both the price and the time check.
    if (product.Period() == TimePeriod::Unlimited) {
        return true;
    }
    if (!IsPriceKnown(idx)) {
        return false;
    }
    // The sum is made in 64 bits so that a late start plus the sale time cannot overflow. A start
    // of 1000 with a sale time of 86400 is valid through 87399 and over at 87400.
    const std::int64_t now = Runtime::ToUnixTimeSeconds(GameSaveServices::Current().DeviceUtcNow());
    return now < static_cast<std::int64_t>(record.PeriodStartTime()) + product.GetSellTime();
}

std::optional<std::int32_t> ArenaHubArea::ReplaceHubStoreActiveIndex(std::int32_t idx) {
    // Chosen before anything changes, so a failure leaves slot and record untouched. A product
    // still in its slot is not free and cannot replace itself.
    std::optional<std::int32_t> next = GetNextFreeArenaHubStoreIdx();
    if (!next) {
        Runtime::Console::LogWarning("The arena hub store has no free product to replace product "
                                     + std::to_string(idx) + "; its slot stays as it is.");
        return std::nullopt;
    }
    if (_arenaHubStoreActiveProductsIdx) {
        auto slot = std::ranges::find(*_arenaHubStoreActiveProductsIdx, idx);
        if (slot != _arenaHubStoreActiveProductsIdx->end()) {
            *slot = *next;
        }
    }
    std::vector<TimeLimitedPurchaseData>& purchases = Purchases();
    purchases[static_cast<std::size_t>(*next)].SelectForStore();
    // A saved slot may hold an index outside the current product list, which has no record to
    // reset.
    if (idx >= 0 && idx < static_cast<std::int32_t>(purchases.size())) {
        // Clears the purchase count and period start but keeps the sells count, so the product can
        // return later, ranked behind those shown less often.
        purchases[static_cast<std::size_t>(idx)].ResetCurrentPeriodData();
    }
    return next;
}

void ArenaHubArea::WipeArenaHubStoreData(std::int32_t totalProducts) {
    // Builds new records instead of resizing, so all counts start over. The slots are left alone;
    // the caller refills them.
    _arenaHubStorePurchases.emplace(static_cast<std::size_t>(std::max(0, totalProducts)));
}

AbilityAttackType ArenaHubArea::GetNextAbilityDemo() {
    const AbilityAttackType demo = GameSettings::Get().GetAbilityDemo(_abilityDemoIndex);
    // The index is not wrapped to the list: with two demos, three calls leave it at 3. The
    // addition saturates instead of overflowing.
    _abilityDemoIndex = Runtime::SafePlus(_abilityDemoIndex, 1);
    return demo;
}

}  // namespace Game

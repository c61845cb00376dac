#pragma once

// The save's record, per store product id, of how often the player bought it, when last,
// whether it was a server offer ("offer" prefix, case-sensitive) and the resources all its
// purchases granted; uploaded with the player's data snapshot. The save keeps it under
// "_purchasesJournal"; it only grows (apart from the developer console's removal).

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/ordered_map.h"
#include "resources/resource_type.h"

namespace Game {

class PurchaseJournalProductData {
public:
    using ResourceMap = Runtime::OrderedMap<ResourceType, std::int32_t>;

    // Unix seconds (UTC) of the last committed purchase; 0 when not recorded.
    std::int32_t LastDate() const { return _lastDate; }

    std::int32_t Count() const { return _count; }

    bool IsRemoteOffer() const { return _isRemoteOffer; }

    void SetIsRemoteOffer(bool value) { _isRemoteOffer = value; }

    // None until a purchase granted a resource.
    const std::optional<ResourceMap>& Resources() const { return _resources; }

    // Totals saturate at the 32-bit range.
    void AddResource(ResourceType resource, std::int32_t amount);

    // One more purchase at `utcNow`; the date clamps into the 32-bit range.
    void CommitPurchase(Runtime::DateTime utcNow);

    // The count without a date (an older save's purchase counts).
    void ForceSetCount(std::int32_t count) {
        _lastDate = 0;
        _count = count;
    }

    template <class Self = PurchaseJournalProductData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("LastDate", &Self::_lastDate), Field("Count", &Self::_count),
                          Field("IsRemoteOffer", &Self::_isRemoteOffer),
                          Field("Resources", &Self::_resources, Runtime::kIgnoreNull)};
    }

private:
    std::int32_t _lastDate = 0;
    std::int32_t _count = 0;
    bool _isRemoteOffer = false;
    std::optional<ResourceMap> _resources;
};

class PurchasesJournal {
public:
    using ProductMap = Runtime::OrderedMap<std::string, PurchaseJournalProductData>;

    // None until the first entry was asked for.
    const std::optional<ProductMap>& Products() const { return _products; }

    // The entry of `id`, made (count 0, no date) when missing.
    PurchaseJournalProductData& GetProductData(const std::string& id);

    // For the developer console: false when there was no such entry.
    bool RemoveProductData(const std::string& id);

    template <class Self = PurchasesJournal>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("Products", &Self::_products, Runtime::kIgnoreNull)};
    }

private:
    std::optional<ProductMap> _products;
};

// The current save's journal, made on first use; none without a save.
PurchasesJournal* CurrentPurchasesJournal();

// A store order whose goods were given: the current save lists it as granted and counts one
// purchase of its product, once per order however often the order is finished.
void RecordCompletedIapOrder(const std::string& orderId, const std::string& productId);

}  // namespace Game

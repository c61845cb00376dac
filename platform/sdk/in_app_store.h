#pragma once

// A stand-in of the platform's in-app store: a catalogue of products with their prices, and
// purchases answered at the next main-thread pump. Each paid order stays pending until the game
// acknowledges it, in "iap-orders.json" in the persistent data folder, so an order the game
// never completed outlasts the process as the platform's own list does.
//
// The catalogue ships as "engine/store-catalogue.json" in the application data folder; a product
// may be listed in the platform's store under an id of its own (its store id). What the
// store answers is a switch (paid by default): cancelled, failed, or unfinished, where the
// order is paid and kept pending but no answer reaches the game, as when the application dies
// during a purchase.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Sdk {

struct StoreProduct {
    std::string Id;
    // The id the platform's store lists the product under; empty: the product's own id.
    std::string StoreId;
    // The price in millionths of the currency's unit.
    std::int64_t PriceMicros = 0;
    std::string CurrencyCode;
    std::string PriceText;

    template <class Self = StoreProduct>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("Id", &Self::Id), Field("StoreId", &Self::StoreId),
                          Field("PriceMicros", &Self::PriceMicros),
                          Field("CurrencyCode", &Self::CurrencyCode),
                          Field("PriceText", &Self::PriceText)};
    }
};

// A paid order the game has not acknowledged, with the payload the game bound to it.
struct StoreOrder {
    std::string OrderId;
    std::string ProductId;
    std::string Payload;

    template <class Self = StoreOrder>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("OrderId", &Self::OrderId), Field("ProductId", &Self::ProductId),
                          Field("Payload", &Self::Payload)};
    }
};

enum class StoreAnswer : std::int32_t {
    Paid = 0,
    Cancelled = 1,
    Failed = 2,
    Unfinished = 3,
};

RUNTIME_TYPE_NAME(StoreAnswer, "Sdk.StoreAnswer")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(StoreAnswer);

struct StorePurchaseResult {
    bool IsPaid = false;
    // The player called the purchase off (neither paid nor failed).
    bool IsCancelled = false;
    std::string ProductId;
    // Empty unless paid.
    std::string OrderId;
    std::string Details;
};

class InAppStore {
public:
    using Completed = std::function<void(const StorePurchaseResult&)>;

    InAppStore() = delete;

    // The catalogue's product, or none.
    static std::optional<StoreProduct> FindProduct(const std::string& productId);
    // The first of the catalogue's products listed under `storeId` (its own id where it has no
    // store id), or none; none for an empty id.
    static std::optional<StoreProduct> FindProductByStoreId(const std::string& storeId);

    static StoreAnswer Answer();
    static void SetAnswer(StoreAnswer answer);

    // Buys the product with `payload` kept on the order; `completed` runs at the next pump
    // (never for an unfinished purchase). A product outside the catalogue fails.
    static void Purchase(const std::string& productId, const std::string& payload,
                         Completed completed);

    // Ends a pending order; an unknown id is ignored.
    static void Acknowledge(const std::string& orderId);

    // In the order they were paid.
    static std::vector<StoreOrder> PendingOrders();

    static std::string OrdersFilePath();
    static std::string CatalogueFilePath();
};

}  // namespace Sdk

#pragma once

// The game's side of store purchases. A purchase control binds a seller's button to one store
// product and, optionally, to the JSON of the purchase's content record; the seller grants the
// goods when the control reports a paid result and then acknowledges it. Acknowledging marks the
// order granted in the save and counts its product's purchase there, once per order, before the
// store forgets it.
//
// The recovery pass, at the store's start, gives the content record of every paid order the game
// never completed, with the placement "IAPStoreUncompleteTransaction": an order the save lists
// as granted is only acknowledged; a record that fails to be read or given stays pending, is
// logged and reported, and is tried again at the next start. A paid result whose control is gone
// (its screen closed during the purchase) is given the same way at once. An order sold without a
// content record (the no-ads pack, the VIP) goes to the giver of such orders that the game
// registers.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/event.h"

namespace Game {

class IIapContent;

inline constexpr std::string_view kRecoveryPlacement = "IAPStoreUncompleteTransaction";

class PurchaseResult {
public:
    PurchaseResult(bool isPaid, std::string productId, std::string orderId, std::string details)
        : _isPaid(isPaid)
        , _productId(std::move(productId))
        , _orderId(std::move(orderId))
        , _details(std::move(details)) {}

    bool IsPaid() const { return _isPaid; }

    const std::string& ProductId() const { return _productId; }

    const std::string& Details() const { return _details; }

    // After the goods were given: the order is marked granted and its purchase counted, then it
    // is ended at the store.
    void Acknowledge() const;

private:
    bool _isPaid;
    std::string _productId;
    std::string _orderId;
    std::string _details;
};

class IapPurchaseControl : public std::enable_shared_from_this<IapPurchaseControl> {
public:
    // (control, product id)
    Runtime::Event<IapPurchaseControl&, const std::string&> PurchaseStarted;
    // (control, result)
    Runtime::Event<IapPurchaseControl&, const PurchaseResult&> PurchaseCompleted;

    // Binds the product and the record's JSON (none without a record).
    void SetProduct(std::string productId, const IIapContent* content);
    void ResetProduct();

    const std::string& ProductId() const { return _productId; }

    const std::optional<std::string>& ContentJson() const { return _contentJson; }

    // The store's price text of the product; none for a product the store does not sell.
    std::optional<std::string> PriceText() const;
    // The same price in millionths of the currency's unit.
    std::optional<std::int64_t> PriceMicros() const;

    // Starts the purchase of the bound product (nothing without one).
    void Buy();

private:
    std::string _productId;
    std::optional<std::string> _contentJson;
};

class PurchaseService {
public:
    PurchaseService() = delete;

    // Gives a paid order that carries no content record under the placement; false for a
    // product it does not sell.
    using ContentlessOrderGiver =
        std::function<bool(const PurchaseResult& result, const std::string& placement)>;

    // The orders given and acknowledged by this pass.
    static int RecoverUncompletedPurchases();

    // The game's giver of orders without a record (none: such orders stay pending).
    static void SetContentlessOrderGiver(ContentlessOrderGiver giver);
};

}  // namespace Game

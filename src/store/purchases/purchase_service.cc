/*
 * Takes a store purchase from the buy request to an order that is granted, counted and
 * acknowledged. Buy sends the product and its record's JSON to the store, and the answer goes to
 * the control's listeners or, if the control is gone, to GiveOrder. The recovery pass runs the
 * same GiveOrder over orders the store still holds. Once goods are given, the order ends in
 * Finish, whose save-first order lets a later pass recognise it and not give it again.
 */
#include "store/purchases/purchase_service.h"

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/sdk/in_app_store.h"
#include "save/current_save.h"
#include "save/purchases_area.h"
#include "save/purchases_journal.h"
#include "store/purchases/iap_content.h"
#include "store/purchases/iap_content_utls.h"
#include "store/purchases/offers_purchases.h"
#include "store/purchases/purchase_services.h"
#include "store/rewards/reward_services.h"

namespace Game {

namespace {

// One holder for the whole process; until a giver is set the function is empty and tests as false.
PurchaseService::ContentlessOrderGiver& ContentlessGiver() {
    static PurchaseService::ContentlessOrderGiver giver;
    return giver;
}

// Without a save no order counts as granted.
bool IsGranted(const std::string& orderId) {
    const auto purchases = CurrentSaveArea<PurchasesArea>();
    return purchases != nullptr && purchases->IsIapOrderGranted(orderId);
}

// Gives the order's record; false, logged and reported, when it cannot be read or given.
bool GiveOrder(const Sdk::StoreOrder& order) {
    try {
        // An empty payload with no giver registered falls through to Parse, fails there and leaves
        // the order pending.
        if (order.Payload.empty() && ContentlessGiver()) {
            // The giver journals the purchase itself.
            if (!ContentlessGiver()(PurchaseResult(true, order.ProductId, order.OrderId, ""),
                                    std::string(kRecoveryPlacement))) {
                // Caught just below, so a giver's refusal is logged and reported like an
                // unreadable record.
                throw std::runtime_error("no giver sells the product and it has no record");
            }
            return true;
        }
        // The journal entry follows Give, so a record that throws while being read or given is not
        // journalled as a purchase.
        IapContentUtls::Parse(order.Payload)->Give(std::string(kRecoveryPlacement));
        OffersPurchases::AddPurchase(order.ProductId);
        return true;
    } catch (...) {
        const std::string error = Runtime::ExceptionText(std::current_exception());
        Runtime::Console::LogError("The store order " + order.OrderId + " of '" + order.ProductId
                                   + "' could not be given and stays pending: " + error);
        RewardServices::Current().TrackRewardError(
            "Failed to give purchase " + order.ProductId + ".", error);
        return false;
    }
}

// Every completed purchase ends here, so this is where it counts.
void Finish(const std::string& orderId, const std::string& productId) {
    // The save must learn of the grant first. If the process stops between these two calls, the
    // order is still pending at the next start and IsGranted has it acknowledged without giving
    // the goods again. Repeating Finish for one order counts it once, which matters when a
    // contentless giver has already acknowledged it.
    RecordCompletedIapOrder(orderId, productId);
    Sdk::InAppStore::Acknowledge(orderId);
}

}  // namespace

void PurchaseResult::Acknowledge() const {
    // An unpaid result, or one without an order id, is left alone: there is no order to end.
    if (_isPaid && !_orderId.empty()) {
        Finish(_orderId, _productId);
    }
}

void IapPurchaseControl::SetProduct(std::string productId, const IIapContent* content) {
    _productId = std::move(productId);
    // The record is turned into text now, so the control keeps no pointer to it. Null is handled
    // apart because dumping a null JSON value would give the text "null" instead of no record.
    _contentJson = content == nullptr
                       ? std::nullopt
                       : std::optional(IapContentUtls::ConvertToJson(content).dump());
}

void IapPurchaseControl::ResetProduct() {
    _productId.clear();
    _contentJson.reset();
}

std::optional<std::string> IapPurchaseControl::PriceText() const {
    const std::optional<Sdk::StoreProduct> product = Sdk::InAppStore::FindProduct(_productId);
    return product ? std::optional(product->PriceText) : std::nullopt;
}

std::optional<std::int64_t> IapPurchaseControl::PriceMicros() const {
    const std::optional<Sdk::StoreProduct> product = Sdk::InAppStore::FindProduct(_productId);
    return product ? std::optional(product->PriceMicros) : std::nullopt;
}

void IapPurchaseControl::Buy() {
    if (_productId.empty()) {
        return;
    }
    PurchaseStarted.Raise(*this, _productId);
    PurchaseServices::Current().TrackPurchaseAttempt(_productId);
    // A weak pointer lets the control be destroyed while the store is working. The control must be
    // owned by a shared_ptr: otherwise this pointer is empty and the answer is handled as if the
    // control were gone.
    std::weak_ptr<IapPurchaseControl> weak = weak_from_this();
    // The callback has its own copy of the JSON, so rebinding or resetting the control during the
    // purchase does not change what is given.
    Sdk::InAppStore::Purchase(
        _productId, _contentJson.value_or(""),
        [weak, content = _contentJson](const Sdk::StorePurchaseResult& store) {
            using Answer = PurchaseServices::PurchaseAnswer;
            // Tracked before the branch below, so the answer is reported whether or not the
            // control still exists.
            PurchaseServices::Current().TrackPurchaseResult(store.ProductId,
                                                            store.IsPaid        ? Answer::Paid
                                                            : store.IsCancelled ? Answer::Cancelled
                                                                                : Answer::Failed);
            const PurchaseResult result(store.IsPaid, store.ProductId, store.OrderId,
                                        store.Details);
            if (const std::shared_ptr<IapPurchaseControl> control = weak.lock()) {
                // The locked pointer keeps the control alive while its handlers run. This path
                // does not finish the order: a handler has to grant the goods and call
                // Acknowledge.
                control->PurchaseCompleted.Raise(*control, result);
                return;
            }
            // Nobody is left to grant a paid purchase: give its record now, as the recovery
            // would at the next start.
            if (store.IsPaid && GiveOrder({store.OrderId, store.ProductId, content.value_or("")})) {
                // Reached after a successful give; a failed one leaves the order unfinished for
                // the recovery pass.
                Finish(store.OrderId, store.ProductId);
            }
        });
}

// Sorts each pending order into one of three outcomes. With A already granted, B readable and C
// unreadable, A is just acknowledged, B is given and finished, C goes into pending, and the result
// is 1.
int PurchaseService::RecoverUncompletedPurchases() {
    int recovered = 0;
    std::vector<std::string> pending;
    for (const Sdk::StoreOrder& order : Sdk::InAppStore::PendingOrders()) {
        if (IsGranted(order.OrderId)) {
            Sdk::InAppStore::Acknowledge(order.OrderId);
        } else if (GiveOrder(order)) {
            Finish(order.OrderId, order.ProductId);
            Runtime::Console::Log("Store: the order " + order.OrderId + " of '" + order.ProductId
                                  + "' was given with " + std::string(kRecoveryPlacement) + ".");
            ++recovered;
        } else {
            pending.push_back(order.OrderId);
        }
    }
    if (const auto purchases = CurrentSaveArea<PurchasesArea>()) {
        // The save's list of granted orders is trimmed to those still pending. Orders acknowledged
        // in this pass no longer need their mark, because the store will not offer them again.
        purchases->KeepGrantedIapOrders(pending);
    }
    return recovered;
}

void PurchaseService::SetContentlessOrderGiver(ContentlessOrderGiver giver) {
    // Passing nullptr empties the holder, after which orders without a record fail in Parse again.
    ContentlessGiver() = std::move(giver);
}

}  // namespace Game

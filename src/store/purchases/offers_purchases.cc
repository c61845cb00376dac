/*
 * Records a purchase in the current save's journal, asks for an offers sync and tells the
 * listeners. The AddPurchase overloads fetch the product's entry, let the rewards add to it and
 * then commit it through one shared helper. Without a journal they return early, so neither the
 * sync nor the event happens.
 */
#include "store/purchases/offers_purchases.h"

#include "liveops/offers/offers_service.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/process_resets.h"
#include "save/purchases_journal.h"
#include "store/rewards/product.h"

namespace Game {

namespace {

Runtime::Event<const std::string&, const PurchaseJournalProductData&>& OffersPurchasesRecorded() {
    static Runtime::Event<const std::string&, const PurchaseJournalProductData&> recorded;
    return recorded;
}

// The event is a function-local static and outlives a process reset, so its handlers have to be
// dropped explicitly.
RUNTIME_PROCESS_RESET(Game, [] { OffersPurchasesRecorded().Clear(); });

// The commit comes before the event, so listeners see an entry that already includes this
// purchase.
void OffersPurchasesCommit(const std::string& productId, PurchaseJournalProductData& entry) {
    OffersPurchases::CommitPurchaseAndUpload(entry);
    OffersPurchasesRecorded().Raise(productId, entry);
}

}  // namespace

void OffersPurchases::AddPurchase(const std::string& productId) {
    // The cast selects the pointer overload; with a null reward the purchase is still committed,
    // just with nothing added by a reward.
    AddPurchase(productId, static_cast<const IProduct*>(nullptr));
}

void OffersPurchases::AddPurchase(const std::string& productId,
                                  std::span<const std::shared_ptr<IProduct>> rewards) {
    PurchasesJournal* journal = CurrentPurchasesJournal();
    if (journal == nullptr) {
        return;
    }
    PurchaseJournalProductData& entry = journal->GetProductData(productId);
    for (const std::shared_ptr<IProduct>& reward : rewards) {
        if (reward) {
            reward->AddToPurchasesJournal(entry);
        }
    }
    // One commit follows the whole loop, so a pack of three rewards counts as one purchase.
    OffersPurchasesCommit(productId, entry);
}

void OffersPurchases::AddPurchase(const std::string& productId, const IProduct* reward) {
    PurchasesJournal* journal = CurrentPurchasesJournal();
    if (journal == nullptr) {
        return;
    }
    PurchaseJournalProductData& entry = journal->GetProductData(productId);
    if (reward != nullptr) {
        reward->AddToPurchasesJournal(entry);
    }
    OffersPurchasesCommit(productId, entry);
}

// Calling this directly commits and syncs but does not raise PurchaseRecorded; that happens in the
// AddPurchase path.
void OffersPurchases::CommitPurchaseAndUpload(PurchaseJournalProductData& entry) {
    entry.CommitPurchase(Runtime::DateTime::UtcNow());
    Loomwork::Offers::OffersService::Instance().SyncOffers(kSyncDelaySeconds);
}

Runtime::Event<const std::string&, const PurchaseJournalProductData&>&
OffersPurchases::PurchaseRecorded() {
    return OffersPurchasesRecorded();
}

}  // namespace Game

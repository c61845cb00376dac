/*
 * Keeps per-product purchase totals in the save and finds the journal of the current save. Entries
 * and their resource maps come into being on first use, so an untouched journal stays absent. A
 * finished store order passes a once-per-order check, then makes sure the journal exists, and then
 * raises the purchase count; that order keeps the seeded counts right.
 */
#include "save/purchases_journal.h"

#include <memory>

#include "platform/runtime/saturating_math.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "save/purchases_area.h"

namespace Game {

void PurchaseJournalProductData::AddResource(ResourceType resource, std::int32_t amount) {
    if (!_resources) {
        _resources.emplace();
    }
    std::int32_t& total = (*_resources)[resource];
    total = Runtime::SafePlus(total, amount);
}

void PurchaseJournalProductData::CommitPurchase(Runtime::DateTime utcNow) {
    _count = Runtime::SafePlus(_count, 1);
    _lastDate = Runtime::SaturateToInt32(Runtime::ToUnixTimeSeconds(utcNow));
}

PurchaseJournalProductData& PurchasesJournal::GetProductData(const std::string& id) {
    if (!_products) {
        _products.emplace();
    }
    // One lookup both finds and inserts. The offer flag is set just on insertion, so a later
    // change to it on an existing entry survives.
    auto [entry, added] = _products->try_emplace(id);
    if (added) {
        entry->second.SetIsRemoteOffer(id.starts_with("offer"));
    }
    return entry->second;
}

bool PurchasesJournal::RemoveProductData(const std::string& id) {
    return _products && _products->erase(id) > 0;
}

PurchasesJournal* CurrentPurchasesJournal() {
    const std::shared_ptr<CoreSaveArea> core = CurrentSaveArea<CoreSaveArea>();
    const std::shared_ptr<PurchasesArea> purchases = CurrentSaveArea<PurchasesArea>();
    if (!core || !purchases) {
        return nullptr;
    }
    // The pointer leads into the save area, which the local shared_ptr stops holding on return; do
    // not keep it beyond the save.
    return &core->GetPurchasesJournal(purchases->GetSuccessfulIAPs());
}

void RecordCompletedIapOrder(const std::string& orderId, const std::string& productId) {
    const std::shared_ptr<PurchasesArea> purchases = CurrentSaveArea<PurchasesArea>();
    if (!purchases || !purchases->MarkIapOrderGranted(orderId)) {
        return;
    }
    // A journal made on first use takes the counts for older purchases: it is made before this
    // purchase counts.
    CurrentPurchasesJournal();
    purchases->TrackSuccessfulIAP(productId);
}

}  // namespace Game

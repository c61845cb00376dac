/*
 * Pairs a drop in one storage with the next rise in another under the same placement and reports
 * both as one trade. Look() subscribes to the current save, OnPaidUpdated notes the drop and
 * OnGainUpdated uses it up; a _paid of zero means no payment is waiting.
 */
#include "app/front_end_trades.h"

#include <memory>
#include <utility>

#include "save/current_save.h"
#include "save/resource_storage_area.h"

namespace Game {

TradeWatcher::TradeWatcher(std::string placement, std::string paidFrom, std::string paidInto,
                           Report report)
    : _placement(std::move(placement))
    , _paidFrom(std::move(paidFrom))
    , _paidInto(std::move(paidInto))
    , _report(std::move(report)) {}

void TradeWatcher::Look() {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    if (!save || save.get() == _save) {
        return;
    }
    _save = save.get();
    // A payment seen in the former save must not pair with a gain in the new one.
    _paid = 0;
    const std::shared_ptr<ResourceStorageArea> storages = CurrentSaveArea<ResourceStorageArea>();
    _updates = storages->SubscribeResourceUpdates(_paidFrom, this, &TradeWatcher::OnPaidUpdated);
    for (Runtime::ScopedSubscription& each :
         storages->SubscribeResourceUpdates(_paidInto, this, &TradeWatcher::OnGainUpdated)) {
        _updates.push_back(std::move(each));
    }
}

void TradeWatcher::OnPaidUpdated(ResourceType type, int count, int previous,
                                 const std::string& placement) {
    if (placement == _placement && count < previous) {
        _paid = previous - count;
        _paidType = type;
    }
}

void TradeWatcher::OnGainUpdated(ResourceType type, int count, int previous,
                                 const std::string& placement) {
    if (placement != _placement || count <= previous || _paid == 0) {
        return;
    }
    _report(_paidType, _paid, type, count - previous, count);
    // One payment answers for one gain: 50 to 40, then 3 to 5, reports 10 paid, 2 got, 5 now, and
    // a further gain stays silent.
    _paid = 0;
}

}  // namespace Game

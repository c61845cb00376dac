/*
 * Counts a level's workers per kind and raises the new total after a worker is added or replaced.
 */
#include "save/settlement_worker_container.h"

#include <cstdint>

#include "platform/runtime/saturating_math.h"

namespace Game {

std::int32_t
SettlementWorkerContainer::GetSettlementWorkersCount(AIResourceCollectorType kind) const {
    auto found = _workers.find(kind);
    return found == _workers.end() ? 0 : found->second;
}

void SettlementWorkerContainer::AddSettlementWorker(AIResourceCollectorType kind) {
    ++_workers.try_emplace(kind, 0).first->second;
    RaiseCountChanged();
}

void SettlementWorkerContainer::ReplaceSettlementWorker(AIResourceCollectorType replaced,
                                                        AIResourceCollectorType kind) {
    auto found = _workers.find(replaced);
    // A replaced kind without an entry is left alone, so the call then acts as a plain addition.
    if (found != _workers.end()) {
        --found->second;
    }
    ++_workers.try_emplace(kind, 0).first->second;
    RaiseCountChanged();
}

std::int32_t SettlementWorkerContainer::TotalWorkersCount() const {
    // The sum is 64-bit so that it cannot wrap before it is capped: two kinds of 2,000,000,000
    // workers add up to 4,000,000,000 and return 2,147,483,647.
    std::int64_t total = 0;
    for (const auto& [kind, count] : _workers) {
        total += count > 0 ? count : 0;
    }
    return Runtime::SaturateToInt32(total);
}

void SettlementWorkerContainer::RaiseCountChanged() {
    SettlementWorkersCountChanged.Raise(TotalWorkersCount());
}

}  // namespace Game

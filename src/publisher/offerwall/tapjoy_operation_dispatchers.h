#pragma once

// The two dispatchers that hand the offer-wall SDK's static callbacks to operations.
// CurrencyOperationsDispatcher runs currency operations strictly one after the other, in the
// order they were handed over: the SDK's currency callbacks do not say which request they
// answer, so each belongs to the one operation whose call is outstanding. A callback while none
// runs is ignored. An operation whose run ends in an error (its token cancelled just as its turn
// came) ends there, and the queue goes on. PlacementOperationsDispatcher runs placement
// operations side by side and hands each callback to the running operations of the very
// placement object it names; a late callback of an operation that has completed is ignored.
// Both subscribe to the SDK's callbacks when made and unsubscribe when destroyed. Main thread only.

#include <deque>
#include <memory>
#include <vector>

#include "platform/runtime/event.h"
#include "platform/runtime/task.h"

namespace Sdk {
class TJPlacement;
}

namespace Loomwork::Tapjoy {

class ManagedCurrencyOperation;
class PlacementOperation;

class CurrencyOperationsDispatcher {
public:
    CurrencyOperationsDispatcher();
    CurrencyOperationsDispatcher(const CurrencyOperationsDispatcher&) = delete;
    CurrencyOperationsDispatcher& operator=(const CurrencyOperationsDispatcher&) = delete;
    ~CurrencyOperationsDispatcher();

    // Queues the operation and gives its wait; its result is the operation's Result afterwards.
    Runtime::Task<> RunOperationAsync(std::shared_ptr<ManagedCurrencyOperation> operation);

private:
    void StartProcessing();
    Runtime::Task<> Process();
    // The current operation when it is still running, else null.
    ManagedCurrencyOperation* Running() const;

    std::deque<std::shared_ptr<ManagedCurrencyOperation>> _operations;
    std::shared_ptr<ManagedCurrencyOperation> _currentOperation;
    Runtime::Task<> _processingTask;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

class PlacementOperationsDispatcher {
public:
    PlacementOperationsDispatcher();
    PlacementOperationsDispatcher(const PlacementOperationsDispatcher&) = delete;
    PlacementOperationsDispatcher& operator=(const PlacementOperationsDispatcher&) = delete;
    ~PlacementOperationsDispatcher();

    // Starts the operation at once and completes when it has; an error of its run is passed on.
    Runtime::Task<> RunOperationAsync(std::shared_ptr<PlacementOperation> operation);

private:
    template <class Handler>
    void ForEachRunning(const Sdk::TJPlacement* placement, Handler handler);

    std::vector<std::shared_ptr<PlacementOperation>> _operations;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

}  // namespace Loomwork::Tapjoy

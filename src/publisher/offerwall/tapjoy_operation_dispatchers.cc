/*
 * Routes the SDK's global events to the operations waiting for them, in two ways. Currency
 * responses carry nothing that identifies a request, so those operations go through a queue one at
 * a time and a response belongs to the one running. Placement events carry their placement, so
 * those operations may overlap and are matched by its pointer. In both, an event that finds no
 * running operation is dropped.
 */
#include "publisher/offerwall/tapjoy_operation_dispatchers.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "host/app_host/engine_cancellation_token_source.h"
#include "platform/sdk/tapjoy.h"
#include "publisher/offerwall/tapjoy_operations.h"

namespace Loomwork::Tapjoy {

// Each callback asks Running() when the event arrives, so a response is given to the operation
// current at that moment and not to the one that was current when the callback was made.
CurrencyOperationsDispatcher::CurrencyOperationsDispatcher() {
    _subscriptions.push_back(Sdk::Tapjoy::OnGetCurrencyBalanceResponse().Subscribe(
        [this](std::string name, int balance) {
            if (ManagedCurrencyOperation* operation = Running()) {
                operation->OnGetCurrencyBalanceSucceeded(name, balance);
            }
        }));
    _subscriptions.push_back(
        Sdk::Tapjoy::OnGetCurrencyBalanceResponseFailure().Subscribe([this](std::string error) {
            if (ManagedCurrencyOperation* operation = Running()) {
                operation->OnGetCurrencyBalanceFailed(error);
            }
        }));
    _subscriptions.push_back(
        Sdk::Tapjoy::OnSpendCurrencyResponse().Subscribe([this](std::string name, int balance) {
            if (ManagedCurrencyOperation* operation = Running()) {
                operation->OnSpendCurrencySucceeded(name, balance);
            }
        }));
    _subscriptions.push_back(
        Sdk::Tapjoy::OnSpendCurrencyResponseFailure().Subscribe([this](std::string error) {
            if (ManagedCurrencyOperation* operation = Running()) {
                operation->OnSpendCurrencyFailed(error);
            }
        }));
}

CurrencyOperationsDispatcher::~CurrencyOperationsDispatcher() = default;

// Queues the operation and returns a task for its own completion, not for the whole queue. With A
// running and B added, B stays pending until A is done, yet B's caller already holds B's task.
Runtime::Task<> CurrencyOperationsDispatcher::RunOperationAsync(
    std::shared_ptr<ManagedCurrencyOperation> operation) {
    operation->SetPending();
    _operations.push_back(operation);
    // Comes after the push, because a loop that found the queue empty would end without seeing the
    // operation.
    StartProcessing();
    return operation->WaitForCompleteAsync();
}

void CurrencyOperationsDispatcher::StartProcessing() {
    // Keeps a single loop alive. One still running will reach the new operation by itself; a
    // second would run two operations at once and make the responses ambiguous.
    if (!_processingTask || _processingTask.IsCompleted()) {
        _processingTask = Process();
    }
}

Runtime::Task<> CurrencyOperationsDispatcher::Process() {
    const Runtime::CancellationToken token =
        Halden::Threading::EngineCancellationTokenSource::GlobalToken();
    // Cancelling the global token ends the loop before the next operation; this check does not
    // interrupt one already being awaited.
    while (!_operations.empty() && !token.IsCancellationRequested()) {
        std::shared_ptr<ManagedCurrencyOperation> operation = std::move(_operations.front());
        _operations.pop_front();
        // Cancelled while it waited in the queue: its wait has already ended it.
        if (operation->IsCompleted()) {
            continue;
        }
        // Set before RunAsync so that a response arriving during the run finds its operation.
        _currentOperation = operation;
        try {
            // An exception must not leave the loop, or the operations queued behind this one would
            // not get their turn. The caller learns the outcome from WaitForCompleteAsync.
            co_await operation->RunAsync();
        } catch (...) {
            // Its token was cancelled as its turn came; it is Canceled with its result set.
        }
        // From here until the next turn Running() returns null, so a late response isn't given to
        // the wrong operation.
        _currentOperation.reset();
    }
}

ManagedCurrencyOperation* CurrencyOperationsDispatcher::Running() const {
    // Being current isn't enough: an operation that hasn't begun running, or has already
    // completed, gets no more responses.
    return _currentOperation && _currentOperation->IsRunning() ? _currentOperation.get() : nullptr;
}

PlacementOperationsDispatcher::PlacementOperationsDispatcher() {
    _subscriptions.push_back(
        Sdk::TJPlacement::OnRequestSuccess().Subscribe([this](Sdk::TJPlacement* placement) {
            ForEachRunning(placement, [](PlacementOperation& each) { each.OnRequestSucceeded(); });
        }));
    _subscriptions.push_back(Sdk::TJPlacement::OnRequestFailure().Subscribe(
        [this](Sdk::TJPlacement* placement, std::string error) {
            ForEachRunning(placement,
                           [&error](PlacementOperation& each) { each.OnRequestFailed(error); });
        }));
    _subscriptions.push_back(
        Sdk::TJPlacement::OnContentReady().Subscribe([this](Sdk::TJPlacement* placement) {
            ForEachRunning(placement, [](PlacementOperation& each) { each.OnContentReady(); });
        }));
    _subscriptions.push_back(
        Sdk::TJPlacement::OnContentShow().Subscribe([this](Sdk::TJPlacement* placement) {
            ForEachRunning(placement, [](PlacementOperation& each) { each.OnContentShow(); });
        }));
    _subscriptions.push_back(
        Sdk::TJPlacement::OnContentDismiss().Subscribe([this](Sdk::TJPlacement* placement) {
            ForEachRunning(placement, [](PlacementOperation& each) { each.OnContentDismiss(); });
        }));
}

PlacementOperationsDispatcher::~PlacementOperationsDispatcher() = default;

// Starts the operation without waiting for others. It is listed before it runs so that events
// raised during the run can find it, and the by-value parameter keeps it alive across the await.
Runtime::Task<>
PlacementOperationsDispatcher::RunOperationAsync(std::shared_ptr<PlacementOperation> operation) {
    operation->SetPending();
    _operations.push_back(operation);
    // The exception is held back so that the operation leaves the list on success and on failure
    // alike, and is then passed on to the caller.
    std::exception_ptr error;
    try {
        co_await operation->RunAsync();
    } catch (...) {
        error = std::current_exception();
    }
    std::erase(_operations, operation);
    if (error) {
        std::rethrow_exception(error);
    }
}

template <class Handler>
void PlacementOperationsDispatcher::ForEachRunning(const Sdk::TJPlacement* placement,
                                                   Handler handler) {
    // A handler may complete an operation, whose wait then removes it: walk a copy.
    const std::vector<std::shared_ptr<PlacementOperation>> operations = _operations;
    for (const std::shared_ptr<PlacementOperation>& operation : operations) {
        // IsRunning is tested at each step of the walk, so an operation completed by an earlier
        // handler is skipped. Two running operations on the same placement both get the event.
        if (operation->Placement().get() == placement && operation->IsRunning()) {
            handler(*operation);
        }
    }
}

}  // namespace Loomwork::Tapjoy

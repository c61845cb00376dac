/*
 * Carries one offer-wall SDK call from its start to a finished result object. RunAsync marks the
 * operation Running, makes the call through RunInternal and returns the shared wait, a coroutine
 * that polls the state once a frame. The callback handlers only record currency, error code or
 * message and change the state through the setters, which reject any change out of order. The wait
 * sees the final state at its next poll and then builds the result from what was recorded, so a
 * result can appear a frame later than the answer.
 */
#include "publisher/offerwall/tapjoy_operations.h"

#include <utility>

#include "host/app_host/engine_cancellation_token_source.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/yield.h"
#include "platform/sdk/tapjoy.h"

namespace Loomwork::Tapjoy {

RUNTIME_ENUM_MEMBERS(OperationState, None, Pending, Running, Canceled, Succeeded, Failed)

template <class T>
Operation<T>::Operation(std::optional<Runtime::CancellationToken> cancellationToken)
    : _cancellationToken(cancellationToken
                             ? *cancellationToken
                             : Halden::Threading::EngineCancellationTokenSource::GlobalToken()) {}

template <class T>
Operation<T>::~Operation() = default;

template <class T>
void Operation<T>::SetPending() {
    // Accepted only from None, so an operation cannot be queued twice, nor queued again once it
    // has run.
    if (_state != OperationState::None) {
        throw Runtime::InvalidOperationException(
            "Failed to set state 'Pending' for operation that already in use.");
    }
    _state = OperationState::Pending;
}

template <class T>
void Operation<T>::SetRunning() {
    // None is accepted beside Pending, so an operation can be run directly without having been
    // queued.
    if (_state != OperationState::None && _state != OperationState::Pending) {
        throw Runtime::InvalidOperationException(
            "Failed to set state 'Running' for operation that was already running.");
    }
    _state = OperationState::Running;
    // The timeout counts from here, so time spent waiting in a queue does not use it up.
    _runningSince = Runtime::Clock::MonotonicNanoseconds();
}

template <class T>
void Operation<T>::SetCanceled() {
    // Allowed from None, Pending and Running. A final state stays as it is, so a late cancellation
    // cannot replace an answer that was already taken.
    if (IsCompleted()) {
        throw Runtime::InvalidOperationException(
            "Failed to set state 'Canceled' for completed operation.");
    }
    _state = OperationState::Canceled;
}

template <class T>
void Operation<T>::SetSucceeded() {
    if (_state != OperationState::Running) {
        throw Runtime::InvalidOperationException(
            "Failed to set state 'Succeeded' for not running operation.");
    }
    _state = OperationState::Succeeded;
}

template <class T>
void Operation<T>::SetFailed(TapjoyErrorCode errorCode, std::optional<std::string> message) {
    // Checked before anything is stored, so a rejected call leaves the error code and message
    // untouched too.
    if (_state != OperationState::Running) {
        throw Runtime::InvalidOperationException(
            "Failed to set state 'Failed' for not running operation.");
    }
    _state = OperationState::Failed;
    _errorCode = errorCode;
    _message = message && !message->empty() ? std::move(message) : std::nullopt;
}

template <class T>
Runtime::Task<> Operation<T>::RunAsync() {
    // A queued operation that its own wait has already ended as Canceled must not be run:
    // SetCanceled would throw here.
    if (_cancellationToken.IsCancellationRequested()) {
        SetCanceled();
        // An operation that was never queued has no wait to build its result, so it is built here.
        // If a wait is already going, it finds the Canceled state at its next poll and builds an
        // equal result.
        _result = CreateResult(TapjoyResultCode::Canceled);
        return Runtime::Task<>::FromCanceled();
    }
    // Running must come before the SDK call, because a callback raised during the call itself
    // would otherwise be refused by SetSucceeded or SetFailed.
    SetRunning();
    RunInternal();
    return WaitForCompleteAsync();
}

template <class T>
Runtime::Task<> Operation<T>::WaitForCompleteAsync() {
    // For a queued operation this is the wait begun while Pending, so the caller who queued it and
    // the later RunAsync share one task and one polling loop.
    if (_waitingTask) {
        return *_waitingTask;
    }
    if (_state == OperationState::None) {
        throw Runtime::Exception("[DEV ERROR] Operation not running.");
    }
    _waitingTask = Wait();
    return *_waitingTask;
}

template <class T>
Runtime::Task<> Operation<T>::Wait() {
    const std::optional<double> timeout = TimeoutSeconds();
    // The state is tested before the token, so an answer that came since the last poll wins over a
    // cancellation in the same frame. One loop spans both the queued and the running phase.
    while (_state == OperationState::Pending || _state == OperationState::Running) {
        if (_cancellationToken.IsCancellationRequested()) {
            SetCanceled();
            break;
        }
        // Pending never times out. With a limit of 30, a difference of 30,000,000,000 ns gives
        // 30.0 and ends the wait.
        if (timeout && _state == OperationState::Running
            && static_cast<double>(Runtime::Clock::MonotonicNanoseconds() - _runningSince) / 1e9
                   >= *timeout) {
            SetFailed(TapjoyErrorCode::RequestFailed, std::nullopt);
            break;
        }
        co_await Runtime::Yield();
    }
    switch (_state) {
    case OperationState::Canceled:
        _result = CreateResult(TapjoyResultCode::Canceled);
        break;
    case OperationState::Succeeded:
        _result = CreateResult(TapjoyResultCode::Succeeded);
        break;
    case OperationState::Failed:
        _result = CreateResult(TapjoyResultCode::Failed);
        break;
    default:
        throw Runtime::Exception("[DEV ERROR] Operation has invalid state.");
    }
}

// The member bodies live in this source file and the header declares these two as extern, so an
// operation with another result type needs its own line here.
template class Operation<TapjoyCurrencyResultPtr>;
template class Operation<TapjoyResultPtr>;

// Name and balance are still empty and 0 unless a success callback stored them, so a balance of 0
// in a failed or cancelled result is not a reading.
TapjoyCurrencyResultPtr ManagedCurrencyOperation::CreateResult(TapjoyResultCode resultCode) {
    return std::make_shared<TapjoyCurrencyResult>(resultCode, _currencyName, _balance, ErrorCode(),
                                                  Message());
}

void ManagedCurrencyOperation::SetCurrency(std::string currencyName, int balance) {
    _currencyName = std::move(currencyName);
    _balance = balance;
}

void GetManagedCurrencyBalanceOperation::RunInternal() {
    Sdk::Tapjoy::GetCurrencyBalance();
}

void GetManagedCurrencyBalanceOperation::OnGetCurrencyBalanceSucceeded(
    const std::string& currencyName, int balance) {
    SetCurrency(currencyName, balance);
    SetSucceeded();
}

void GetManagedCurrencyBalanceOperation::OnGetCurrencyBalanceFailed(
    const std::string& errorMessage) {
    SetFailed(TapjoyErrorCode::RequestFailed, errorMessage);
}

void SpendManagedCurrencyOperation::RunInternal() {
    Sdk::Tapjoy::SpendCurrency(_amount);
}

void SpendManagedCurrencyOperation::OnSpendCurrencySucceeded(const std::string& currencyName,
                                                             int balance) {
    SetCurrency(currencyName, balance);
    SetSucceeded();
}

void SpendManagedCurrencyOperation::OnSpendCurrencyFailed(const std::string& errorMessage) {
    SetFailed(TapjoyErrorCode::RequestFailed, errorMessage);
}

PlacementOperation::PlacementOperation(std::shared_ptr<Sdk::TJPlacement> placement,
                                       std::optional<Runtime::CancellationToken> cancellationToken)
    : Operation(std::move(cancellationToken))
    , _placement(std::move(placement)) {}

TapjoyResultPtr PlacementOperation::CreateResult(TapjoyResultCode resultCode) {
    return std::make_shared<TapjoyResult>(resultCode, ErrorCode(), Message());
}

void RequestContentOperation::RunInternal() {
    Placement()->RequestContent();
}

void RequestContentOperation::OnRequestFailed(const std::string& error) {
    SetFailed(TapjoyErrorCode::RequestFailed, error);
}

void RequestContentOperation::OnContentReady() {
    SetSucceeded();
}

void ShowContentOperation::RunInternal() {
    Placement()->ShowContent();
}

void ShowContentOperation::OnRequestFailed(const std::string& error) {
    SetFailed(TapjoyErrorCode::RequestFailed, error);
}

void ShowContentOperation::OnContentShow() {
    _contentShown = true;
}

void ShowContentOperation::OnContentDismiss() {
    // A dismiss ends the show either way; the flag decides how. Show then dismiss succeeds, while
    // a dismiss alone fails with UnknownError.
    if (_contentShown) {
        SetSucceeded();
    } else {
        SetFailed(TapjoyErrorCode::UnknownError, UnexpectedDismissMessage);
    }
}

}  // namespace Loomwork::Tapjoy

#pragma once

// The offer-wall SDK answers through static callbacks, so each SDK call is an operation object:
// it starts the call, takes the callbacks a dispatcher hands it, moves through its states (None,
// Pending when queued, Running, then Canceled, Succeeded or Failed for good) and ends with a
// result. One object serves one run. The wait for the end checks at once and then once a frame;
// a cancelled token ends it as Canceled.
//
// A balance read gives up after kReadTimeoutSeconds without an answer (Failed, RequestFailed):
// the SDK's currency callbacks carry nothing that ties them to a request, so a lost one would
// otherwise hold every later currency call. A late balance answer then lands on a later read,
// which takes a balance either way. Spends never time out: a late spend answer would be taken
// for the next spend's, and the game would credit a spend that did not happen.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/cancellation.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/task.h"
#include "publisher/offerwall/tapjoy_result.h"

namespace Sdk {
class TJPlacement;
}

namespace Loomwork::Tapjoy {

enum class OperationState : std::int32_t {
    None = 0,
    Pending = 1,
    Running = 2,
    Canceled = 3,
    Succeeded = 4,
    Failed = 5,
};

RUNTIME_ENUM_MEMBERS_ELSEWHERE(OperationState);

// T: the result pointer the operation ends with.
template <class T>
class Operation {
public:
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;
    virtual ~Operation();

    OperationState State() const { return _state; }

    // Set once the operation has completed; null before.
    const T& Result() const { return _result; }

    TapjoyErrorCode ErrorCode() const { return _errorCode; }

    // No message: the result takes the codes' default message.
    const std::optional<std::string>& Message() const { return _message; }

    bool IsSucceeded() const { return _state == OperationState::Succeeded; }

    bool IsFailed() const { return _state == OperationState::Failed; }

    bool IsCompleted() const {
        return _state == OperationState::Canceled || IsSucceeded() || IsFailed();
    }

    bool IsRunning() const { return _state == OperationState::Running; }

    // The state changes; a change the state does not allow fails with an invalid-operation error
    // and changes nothing.
    void SetPending();
    void SetRunning();
    void SetCanceled();
    void SetSucceeded();
    // An empty message is stored as none.
    void SetFailed(TapjoyErrorCode errorCode, std::optional<std::string> message);

    // Starts the SDK call and waits for the end. A token cancelled before the start marks the
    // operation Canceled with its result and gives a canceled task.
    Runtime::Task<> RunAsync();
    // The one wait of the operation (the same task every time); "[DEV ERROR] Operation not
    // running." before it was queued or run.
    Runtime::Task<> WaitForCompleteAsync();

protected:
    explicit Operation(std::optional<Runtime::CancellationToken> cancellationToken);

    virtual T CreateResult(TapjoyResultCode resultCode) = 0;
    virtual void RunInternal() = 0;

    // Seconds a running operation may wait for its answer; none: no limit.
    virtual std::optional<double> TimeoutSeconds() const { return std::nullopt; }

private:
    Runtime::Task<> Wait();

    Runtime::CancellationToken _cancellationToken;
    std::optional<Runtime::Task<>> _waitingTask;
    OperationState _state = OperationState::None;
    T _result;
    TapjoyErrorCode _errorCode = TapjoyErrorCode::UnknownError;
    std::optional<std::string> _message;
    std::int64_t _runningSince = 0;
};

extern template class Operation<TapjoyCurrencyResultPtr>;
extern template class Operation<TapjoyResultPtr>;

class ManagedCurrencyOperation : public Operation<TapjoyCurrencyResultPtr> {
public:
    const std::string& CurrencyName() const { return _currencyName; }

    int Balance() const { return _balance; }

    virtual void OnGetCurrencyBalanceSucceeded(const std::string& /*currencyName*/,
                                               int /*balance*/) {}

    virtual void OnGetCurrencyBalanceFailed(const std::string& /*errorMessage*/) {}

    virtual void OnSpendCurrencySucceeded(const std::string& /*currencyName*/, int /*balance*/) {}

    virtual void OnSpendCurrencyFailed(const std::string& /*errorMessage*/) {}

protected:
    using Operation::Operation;

    TapjoyCurrencyResultPtr CreateResult(TapjoyResultCode resultCode) override;
    void SetCurrency(std::string currencyName, int balance);

private:
    std::string _currencyName;
    int _balance = 0;
};

class GetManagedCurrencyBalanceOperation final : public ManagedCurrencyOperation {
public:
    static constexpr double kReadTimeoutSeconds = 30;

    explicit GetManagedCurrencyBalanceOperation(
        std::optional<Runtime::CancellationToken> cancellationToken = std::nullopt)
        : ManagedCurrencyOperation(std::move(cancellationToken)) {}

    void OnGetCurrencyBalanceSucceeded(const std::string& currencyName, int balance) override;
    void OnGetCurrencyBalanceFailed(const std::string& errorMessage) override;

protected:
    void RunInternal() override;

    std::optional<double> TimeoutSeconds() const override { return kReadTimeoutSeconds; }
};

class SpendManagedCurrencyOperation final : public ManagedCurrencyOperation {
public:
    static constexpr TapjoyErrorCode LowBalanceErrorCode = TapjoyErrorCode::RequestFailed;
    static constexpr const char* LowBalanceErrorMessage = "Balance too low";

    explicit SpendManagedCurrencyOperation(
        int amount, std::optional<Runtime::CancellationToken> cancellationToken = std::nullopt)
        : ManagedCurrencyOperation(std::move(cancellationToken))
        , _amount(amount) {}

    void OnSpendCurrencySucceeded(const std::string& currencyName, int balance) override;
    void OnSpendCurrencyFailed(const std::string& errorMessage) override;

protected:
    void RunInternal() override;

private:
    int _amount;
};

class PlacementOperation : public Operation<TapjoyResultPtr> {
public:
    const std::shared_ptr<Sdk::TJPlacement>& Placement() const { return _placement; }

    virtual void OnRequestSucceeded() {}

    virtual void OnRequestFailed(const std::string& /*error*/) {}

    virtual void OnContentReady() {}

    virtual void OnContentShow() {}

    virtual void OnContentDismiss() {}

protected:
    PlacementOperation(std::shared_ptr<Sdk::TJPlacement> placement,
                       std::optional<Runtime::CancellationToken> cancellationToken);

    TapjoyResultPtr CreateResult(TapjoyResultCode resultCode) override;

private:
    std::shared_ptr<Sdk::TJPlacement> _placement;
};

class RequestContentOperation final : public PlacementOperation {
public:
    explicit RequestContentOperation(
        std::shared_ptr<Sdk::TJPlacement> placement,
        std::optional<Runtime::CancellationToken> cancellationToken = std::nullopt)
        : PlacementOperation(std::move(placement), std::move(cancellationToken)) {}

    void OnRequestFailed(const std::string& error) override;
    // The request's success alone is not enough: the operation waits for the content.
    void OnContentReady() override;

protected:
    void RunInternal() override;
};

class ShowContentOperation final : public PlacementOperation {
public:
    static constexpr const char* UnexpectedDismissMessage =
        "Content impression was unexpectedly dismissed.";

    explicit ShowContentOperation(
        std::shared_ptr<Sdk::TJPlacement> placement,
        std::optional<Runtime::CancellationToken> cancellationToken = std::nullopt)
        : PlacementOperation(std::move(placement), std::move(cancellationToken)) {}

    void OnRequestFailed(const std::string& error) override;
    void OnContentShow() override;
    void OnContentDismiss() override;

protected:
    void RunInternal() override;

private:
    bool _contentShown = false;
};

}  // namespace Loomwork::Tapjoy

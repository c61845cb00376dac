/*
 * Implements four interchangeable clients for offer-wall content and managed currency. The runtime
 * client wraps each call in an operation, awaits a dispatcher and returns what the operation holds
 * afterwards. The development client derives from it and, for content calls, either forwards to it
 * or simulates. Simulated requests are just a delay, and simulated shows open the development
 * window, whose amount goes into a balance held in memory that later balance reads take in. The
 * stub answers from two results made in its constructor.
 */
#include "publisher/offerwall/tapjoy_clients.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/saturating_math.h"
#include "platform/sdk/tapjoy.h"
#include "publisher/offerwall/offerwall_dev_window.h"
#include "publisher/offerwall/tapjoy_connection.h"
#include "publisher/offerwall/tapjoy_operation_dispatchers.h"
#include "publisher/offerwall/tapjoy_operations.h"

namespace Loomwork::Tapjoy {

namespace {

constexpr int kSimulatedDelayMilliseconds = 100;

}  // namespace

// The dispatchers exist from construction on, so a call made before Run still has one to go to;
// only _connection waits for Run.
TapjoyClient_Runtime::TapjoyClient_Runtime()
    : _placementOperationsDispatcher(std::make_unique<PlacementOperationsDispatcher>())
    , _currencyOperationsDispatcher(std::make_unique<CurrencyOperationsDispatcher>()) {}

// Defined here, where the connection and the dispatchers are complete types; the header only
// declares them, and unique_ptr needs the full type to delete.
TapjoyClient_Runtime::~TapjoyClient_Runtime() = default;

bool TapjoyClient_Runtime::IsReady() const {
    // IsConnected is static and not tied to this client, so the pointer test keeps a client that
    // was never run from reporting ready through another's connection.
    return _connection != nullptr && TapjoyConnection::IsConnected();
}

void TapjoyClient_Runtime::Run(const TapjoyServiceConfig& config,
                               const std::shared_ptr<Loggers::ILogger>& logger) {
    _connection = std::make_unique<TapjoyConnection>(logger);
    _connection->Connect(config.SdkKey);
}

Runtime::Task<TapjoyResultPtr>
TapjoyClient_Runtime::RequestContentAsync(std::shared_ptr<Sdk::TJPlacement> placement,
                                          Runtime::CancellationToken token) {
    // The placement is copied, not moved, because it is asked for its content after the await.
    auto operation = std::make_shared<RequestContentOperation>(placement, token);
    co_await _placementOperationsDispatcher->RunOperationAsync(operation);
    if (!placement->IsContentAvailable() || !placement->IsContentReady()) {
        co_return TapjoyResult::CreateFailed(TapjoyErrorCode::NoContent);
    }
    co_return operation->Result();
}

Runtime::Task<TapjoyResultPtr>
TapjoyClient_Runtime::ShowContentAsync(std::shared_ptr<Sdk::TJPlacement> placement,
                                       Runtime::CancellationToken token) {
    auto operation = std::make_shared<ShowContentOperation>(std::move(placement), token);
    co_await _placementOperationsDispatcher->RunOperationAsync(operation);
    co_return operation->Result();
}

Runtime::Task<TapjoyCurrencyResultPtr>
TapjoyClient_Runtime::GetManagedCurrencyBalanceAsync(Runtime::CancellationToken token) {
    auto operation = std::make_shared<GetManagedCurrencyBalanceOperation>(token);
    co_await _currencyOperationsDispatcher->RunOperationAsync(operation);
    co_return operation->Result();
}

Runtime::Task<TapjoyCurrencyResultPtr>
TapjoyClient_Runtime::SpendManagedCurrencyAsync(int amount, Runtime::CancellationToken token) {
    auto operation = std::make_shared<SpendManagedCurrencyOperation>(amount, token);
    co_await _currencyOperationsDispatcher->RunOperationAsync(operation);
    co_return operation->Result();
}

Runtime::Task<TapjoyResultPtr>
TapjoyClient_RuntimeDev::RequestContentAsync(std::shared_ptr<Sdk::TJPlacement> placement,
                                             Runtime::CancellationToken token) {
    // Read anew on each call, so switching the tools between a request and its show sends the two
    // down different paths.
    if (!Simulated()) {
        TapjoyResultPtr result =
            co_await TapjoyClient_Runtime::RequestContentAsync(std::move(placement), token);
        co_return result;
    }
    const bool waited =
        co_await TapjoyDevUtils::WaitForDelayAsync(kSimulatedDelayMilliseconds, token);
    co_return waited ? TapjoyResultPtr(TapjoyResult::CreateSucceeded())
                     : TapjoyResultPtr(TapjoyResult::CreateCanceled());
}

Runtime::Task<TapjoyResultPtr>
TapjoyClient_RuntimeDev::ShowContentAsync(std::shared_ptr<Sdk::TJPlacement> placement,
                                          Runtime::CancellationToken token) {
    if (!Simulated()) {
        TapjoyResultPtr result =
            co_await TapjoyClient_Runtime::ShowContentAsync(std::move(placement), token);
        co_return result;
    }
    const auto [result, amount] = co_await TapjoyDevUtils::ShowDevOfferwallAsync(token);
    // Only a gift moves the delta: 100 on a delta of 50 makes 150, while 0 (closed), -1
    // (cancelled) and -2 (no template) leave it at 50.
    if (amount > 0 && result->IsSucceeded()) {
        _managedCurrencyBalance = Runtime::SafePlus(_managedCurrencyBalance, amount);
    }
    co_return result;
}

Runtime::Task<TapjoyCurrencyResultPtr>
TapjoyClient_RuntimeDev::GetManagedCurrencyBalanceAsync(Runtime::CancellationToken token) {
    TapjoyCurrencyResultPtr result =
        co_await TapjoyClient_Runtime::GetManagedCurrencyBalanceAsync(token);
    // A failed or cancelled read passes through unchanged, so the delta can't turn it into a
    // balance.
    if (result->IsSucceeded() && _enabled && _managedCurrencyBalance != 0) {
        // A real 30 with a delta of -50 would be -20 and reads as 0; with +50 it reads 80.
        const int balance =
            std::max(Runtime::SafePlus(result->Balance(), _managedCurrencyBalance), 0);
        if (balance != result->Balance()) {
            result = TapjoyCurrencyResult::CreateSucceeded(result->CurrencyName(), balance,
                                                           result->Message());
        }
    }
    co_return result;
}

TapjoyClient_Stub::TapjoyClient_Stub()
    : _serviceUnavailable(TapjoyResult::CreateFailed(TapjoyErrorCode::ServiceUnavailable))
    , _serviceUnavailable2(
          TapjoyCurrencyResult::CreateFailed(TapjoyErrorCode::ServiceUnavailable)) {}

Runtime::Task<TapjoyResultPtr>
TapjoyClient_Stub::RequestContentAsync(std::shared_ptr<Sdk::TJPlacement>,
                                       Runtime::CancellationToken) {
    return Runtime::Task<TapjoyResultPtr>::FromResult(_serviceUnavailable);
}

Runtime::Task<TapjoyResultPtr>
TapjoyClient_Stub::ShowContentAsync(std::shared_ptr<Sdk::TJPlacement>, Runtime::CancellationToken) {
    return Runtime::Task<TapjoyResultPtr>::FromResult(_serviceUnavailable);
}

Runtime::Task<TapjoyCurrencyResultPtr>
TapjoyClient_Stub::GetManagedCurrencyBalanceAsync(Runtime::CancellationToken) {
    return Runtime::Task<TapjoyCurrencyResultPtr>::FromResult(_serviceUnavailable2);
}

Runtime::Task<TapjoyCurrencyResultPtr>
TapjoyClient_Stub::SpendManagedCurrencyAsync(int, Runtime::CancellationToken) {
    return Runtime::Task<TapjoyCurrencyResultPtr>::FromResult(_serviceUnavailable2);
}

// The placement isn't looked at: a request succeeds once the delay has run, whatever it names.
Runtime::Task<TapjoyResultPtr>
TapjoyClient_Editor::RequestContentAsync(std::shared_ptr<Sdk::TJPlacement>,
                                         Runtime::CancellationToken token) {
    const bool waited =
        co_await TapjoyDevUtils::WaitForDelayAsync(kSimulatedDelayMilliseconds, token);
    co_return waited ? TapjoyResultPtr(TapjoyResult::CreateSucceeded())
                     : TapjoyResultPtr(TapjoyResult::CreateCanceled());
}

Runtime::Task<TapjoyResultPtr>
TapjoyClient_Editor::ShowContentAsync(std::shared_ptr<Sdk::TJPlacement>,
                                      Runtime::CancellationToken token) {
    // The development client simulates only with both switches on, but this one shows the wall
    // with the tools off as well. Tools on and simulation off is the one combination that answers
    // NoContent, and it does so without a delay.
    if (_devEnabled && !_devUseOfferwallSimulation) {
        co_return TapjoyResult::CreateFailed(TapjoyErrorCode::NoContent);
    }
    const auto [result, amount] = co_await TapjoyDevUtils::ShowDevOfferwallAsync(token);
    if (amount > 0 && result->IsSucceeded()) {
        _managedCurrencyBalance = Runtime::SafePlus(_managedCurrencyBalance, amount);
    }
    co_return result;
}

Runtime::Task<TapjoyCurrencyResultPtr>
TapjoyClient_Editor::GetManagedCurrencyBalanceAsync(Runtime::CancellationToken token) {
    const bool waited =
        co_await TapjoyDevUtils::WaitForDelayAsync(kSimulatedDelayMilliseconds, token);
    if (!waited) {
        co_return TapjoyCurrencyResult::CreateCanceled();
    }
    // Read after the delay, so a gift or spend made meanwhile counts.
    int balance = _managedCurrencyBalance;
    if (_devEnabled) {
        // A negative delta counts as 0 here: a balance of 10 reads 14 with +4 but still 10 with
        // -4, where the development client would take the 4 off.
        balance = Runtime::SafePlus(balance, std::max(_devManagedCurrencyBalance, 0));
    }
    co_return TapjoyCurrencyResult::CreateSucceeded(ManagedCurrencyName, balance);
}

Runtime::Task<TapjoyCurrencyResultPtr>
TapjoyClient_Editor::SpendManagedCurrencyAsync(int amount, Runtime::CancellationToken token) {
    const bool waited =
        co_await TapjoyDevUtils::WaitForDelayAsync(kSimulatedDelayMilliseconds, token);
    if (!waited) {
        co_return TapjoyCurrencyResult::CreateCanceled();
    }
    // Tested against the simulated balance without the tools' delta: from 10, a spend of 11 is
    // refused and one of 10 leaves 0. Nothing suspends between this test and the subtraction, so
    // of two overlapping spends of 6 from 10 the second finds 4 and is refused.
    if (_managedCurrencyBalance < amount) {
        co_return TapjoyCurrencyResult::CreateFailed(
            SpendManagedCurrencyOperation::LowBalanceErrorCode,
            SpendManagedCurrencyOperation::LowBalanceErrorMessage);
    }
    _managedCurrencyBalance = Runtime::SafeMinus(_managedCurrencyBalance, amount);
    co_return TapjoyCurrencyResult::CreateSucceeded(ManagedCurrencyName, _managedCurrencyBalance);
}

}  // namespace Loomwork::Tapjoy

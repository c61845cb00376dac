#pragma once

// The clients through which the offer-wall service reaches the SDK:
// - TapjoyClient_Runtime: release builds; connects the SDK with the key and turns its calls into
//   operations run by the two dispatchers (currency calls one at a time).
// - TapjoyClient_RuntimeDev: the same with developer tools (Staging and Development builds): a
//   currency delta added to the real balance, and a simulated wall that raises the delta by what
//   its window's button gives. Spends still go to the SDK, which knows nothing of the delta.
// - TapjoyClient_Stub: the SDK's component is missing; every call fails with ServiceUnavailable
//   at once (the same two result objects every time).
// - TapjoyClient_Editor: no SDK at all; a simulated balance of its own and the simulated wall.

#include <memory>

#include "publisher/offerwall/i_tapjoy_client.h"
#include "publisher/offerwall/i_tapjoy_service.h"

namespace Loomwork::Tapjoy {

class CurrencyOperationsDispatcher;
class PlacementOperationsDispatcher;
class TapjoyConnection;

class TapjoyClient_Runtime : public ITapjoyClient {
public:
    TapjoyClient_Runtime();
    ~TapjoyClient_Runtime() override;

    bool IsReady() const override;

    bool RequiredInteraction() const override { return false; }

    void Run(const TapjoyServiceConfig& config,
             const std::shared_ptr<Loggers::ILogger>& logger) override;
    // NoContent, whatever the operation's result, when the placement then has no available or
    // no ready content.
    Runtime::Task<TapjoyResultPtr> RequestContentAsync(std::shared_ptr<Sdk::TJPlacement> placement,
                                                       Runtime::CancellationToken token) override;
    Runtime::Task<TapjoyResultPtr> ShowContentAsync(std::shared_ptr<Sdk::TJPlacement> placement,
                                                    Runtime::CancellationToken token) override;
    Runtime::Task<TapjoyCurrencyResultPtr>
    GetManagedCurrencyBalanceAsync(Runtime::CancellationToken token) override;
    Runtime::Task<TapjoyCurrencyResultPtr>
    SpendManagedCurrencyAsync(int amount, Runtime::CancellationToken token) override;

private:
    std::unique_ptr<TapjoyConnection> _connection;
    std::unique_ptr<PlacementOperationsDispatcher> _placementOperationsDispatcher;
    std::unique_ptr<CurrencyOperationsDispatcher> _currencyOperationsDispatcher;
};

class TapjoyClient_RuntimeDev final : public TapjoyClient_Runtime, public ITapjoyDevTools {
public:
    bool IsAvailable() const override { return true; }

    bool Enabled() const override { return _enabled; }

    void SetEnabled(bool enabled) override { _enabled = enabled; }

    int ManagedCurrencyBalance() const override { return _managedCurrencyBalance; }

    void SetManagedCurrencyBalance(int delta) override { _managedCurrencyBalance = delta; }

    bool UseOfferwallSimulation() const override { return _useOfferwallSimulation; }

    void SetUseOfferwallSimulation(bool use) override { _useOfferwallSimulation = use; }

    Runtime::Task<TapjoyResultPtr> RequestContentAsync(std::shared_ptr<Sdk::TJPlacement> placement,
                                                       Runtime::CancellationToken token) override;
    Runtime::Task<TapjoyResultPtr> ShowContentAsync(std::shared_ptr<Sdk::TJPlacement> placement,
                                                    Runtime::CancellationToken token) override;
    // The real balance plus the delta (at least 0) while the tools are on.
    Runtime::Task<TapjoyCurrencyResultPtr>
    GetManagedCurrencyBalanceAsync(Runtime::CancellationToken token) override;

private:
    bool Simulated() const { return _enabled && _useOfferwallSimulation; }

    bool _enabled = false;
    int _managedCurrencyBalance = 0;
    bool _useOfferwallSimulation = false;
};

class TapjoyClient_Stub final : public ITapjoyClient {
public:
    TapjoyClient_Stub();

    bool IsReady() const override { return true; }

    bool RequiredInteraction() const override { return false; }

    void Run(const TapjoyServiceConfig&, const std::shared_ptr<Loggers::ILogger>&) override {}

    Runtime::Task<TapjoyResultPtr> RequestContentAsync(std::shared_ptr<Sdk::TJPlacement>,
                                                       Runtime::CancellationToken) override;
    Runtime::Task<TapjoyResultPtr> ShowContentAsync(std::shared_ptr<Sdk::TJPlacement>,
                                                    Runtime::CancellationToken) override;
    Runtime::Task<TapjoyCurrencyResultPtr>
        GetManagedCurrencyBalanceAsync(Runtime::CancellationToken) override;
    Runtime::Task<TapjoyCurrencyResultPtr>
    SpendManagedCurrencyAsync(int, Runtime::CancellationToken) override;

private:
    TapjoyResultPtr _serviceUnavailable;
    TapjoyCurrencyResultPtr _serviceUnavailable2;
};

class TapjoyClient_Editor final : public ITapjoyClient, public ITapjoyDevTools {
public:
    static constexpr const char* ManagedCurrencyName = "[TapjoyManagedCurrency]";

    bool IsReady() const override { return true; }

    bool RequiredInteraction() const override { return true; }

    void Run(const TapjoyServiceConfig&, const std::shared_ptr<Loggers::ILogger>&) override {}

    Runtime::Task<TapjoyResultPtr> RequestContentAsync(std::shared_ptr<Sdk::TJPlacement> placement,
                                                       Runtime::CancellationToken token) override;
    Runtime::Task<TapjoyResultPtr> ShowContentAsync(std::shared_ptr<Sdk::TJPlacement> placement,
                                                    Runtime::CancellationToken token) override;
    Runtime::Task<TapjoyCurrencyResultPtr>
    GetManagedCurrencyBalanceAsync(Runtime::CancellationToken token) override;
    // "Balance too low" above the simulated balance.
    Runtime::Task<TapjoyCurrencyResultPtr>
    SpendManagedCurrencyAsync(int amount, Runtime::CancellationToken token) override;

    bool IsAvailable() const override { return true; }

    bool Enabled() const override { return _devEnabled; }

    void SetEnabled(bool enabled) override { _devEnabled = enabled; }

    int ManagedCurrencyBalance() const override { return _devManagedCurrencyBalance; }

    void SetManagedCurrencyBalance(int delta) override { _devManagedCurrencyBalance = delta; }

    bool UseOfferwallSimulation() const override { return _devUseOfferwallSimulation; }

    void SetUseOfferwallSimulation(bool use) override { _devUseOfferwallSimulation = use; }

    // The simulated balance, for tests and the window.
    int SimulatedBalance() const { return _managedCurrencyBalance; }

    void SetSimulatedBalance(int balance) { _managedCurrencyBalance = balance; }

private:
    int _managedCurrencyBalance = 0;
    bool _devEnabled = false;
    int _devManagedCurrencyBalance = 0;
    bool _devUseOfferwallSimulation = true;
};

}  // namespace Loomwork::Tapjoy

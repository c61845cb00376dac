#pragma once

// The framework's offer-wall service. It never calls the SDK itself but works through a client:
// the runtime client over the SDK (the development one in Staging and Development builds), or a
// stub that answers ServiceUnavailable when the SDK's scene component is missing. Once the
// client is ready it follows the internet reachability every 200 ms and refreshes the managed
// currency on a timer (at once, one interval after each read, 3.5 s after a wall closes or the
// application resumes, 1 s after a developer-tools change); a balance that changed raises
// ManagedCurrencyChanged with the difference. A shown wall switches the game's input and both
// audio channels off and restores them afterwards; one show runs at a time. Amounts below 0 are
// refused without reaching the SDK. Errors of subscribers are logged and the flow goes on.
// Main thread only; nothing here shuts down: the cycles end with the global token.

#include <memory>
#include <optional>
#include <string>

#include "host/framework/logger.h"
#include "platform/engine/ref.h"
#include "platform/runtime/event.h"
#include "platform/runtime/time_span.h"
#include "publisher/offerwall/i_tapjoy_client.h"
#include "publisher/offerwall/i_tapjoy_service.h"

namespace Halden {
class IAppHostSceneObject;
}

namespace Halden::Ioc {
class IServiceProvider;
}

namespace Loomwork {
class IAudioService;
class IUserInputService;
}  // namespace Loomwork

namespace Loomwork::Tapjoy {

class PeriodicTaskDispatcher;
class TapjoyEngineEventsHandler;

class TapjoyCurrency final : public ITapjoyCurrency {
public:
    TapjoyCurrency(std::string name, int balance) : _name(std::move(name)), _balance(balance) {}

    const std::string& Name() const override { return _name; }

    int Balance() const override { return _balance; }

    void SetName(std::string name) { _name = std::move(name); }

    void SetBalance(int balance) { _balance = balance; }

private:
    std::string _name;
    int _balance;
};

class TapjoyService final : public ITapjoyService {
public:
    static constexpr const char* ServiceName = "TapjoyService";

    TapjoyService();
    ~TapjoyService() override;

    // The host's configure step, with the client the module chose: without the SDK's component
    // the service keeps the stub and is unavailable.
    Runtime::Task<> Configure(const TapjoyServiceConfig& config,
                              std::shared_ptr<ITapjoyClient> client,
                              Runtime::CancellationToken cancellationToken);
    // The host's run step: input and audio from the container, the pause handler under the
    // host's object, the client's start and, when available, the wait for readiness.
    void Run(const TapjoyServiceConfig& config, Halden::Ioc::IServiceProvider& services,
             Halden::IAppHostSceneObject* hostObject);

    bool Enabled() const override { return _enabled; }

    void SetEnabled(bool enabled) override { _enabled = enabled; }

    bool IsAvailable() const override { return _isAvailable; }

    bool IsReady() const override;

    bool IsConnected() const override { return _isConnected; }

    CurrencyPtr ManagedCurrency() const override { return _managedCurrency; }

    Runtime::Event<bool>& ConnectionStateChanged() override { return _connectionStateChanged; }

    CurrencyBalanceChangedEvent& ManagedCurrencyChanged() override { return _currencyChanged; }

    PlacementOperationEvent& OfferwallImpressionRequested() override { return _requested; }

    PlacementOperationEvent& OfferwallImpressionStarting() override { return _starting; }

    OfferwallImpressionCompletedEvent& OfferwallImpressionCompleted() override {
        return _completed;
    }

    Runtime::Task<TapjoyResultPtr>
    TryShowOfferwallAsync(std::string placement,
                          std::optional<Runtime::CancellationToken> token) override;
    Runtime::Task<> ShowOfferwallAsync(std::string placement,
                                       std::optional<Runtime::CancellationToken> token) override;
    void ShowOfferwall(std::string placement, ResultCallback callback) override;
    Runtime::Task<TapjoyCurrencyResultPtr>
    TryGetManagedCurrencyBalanceAsync(std::optional<Runtime::CancellationToken> token) override;
    Runtime::Task<CurrencyPtr>
    GetManagedCurrencyBalanceAsync(std::optional<Runtime::CancellationToken> token) override;
    void GetManagedCurrencyBalance(CurrencyResultCallback callback) override;
    Runtime::Task<TapjoyCurrencyResultPtr>
    TrySpendManagedCurrencyAsync(int amount,
                                 std::optional<Runtime::CancellationToken> token) override;
    Runtime::Task<CurrencyPtr>
    SpendManagedCurrencyAsync(int amount, std::optional<Runtime::CancellationToken> token) override;
    void SpendManagedCurrencyAsync(int amount, CurrencyResultCallback callback) override;

    // The service seen as developer tools: forwarded to the client's tools, false and 0
    // without them; the module binds it to ITapjoyDevTools.
    const std::shared_ptr<ITapjoyDevTools>& DevTools() const { return _devTools; }

    // The client's developer tools; null for a client without them.
    ITapjoyDevTools* DevToolsClient() const { return _devToolsClient; }

    const std::shared_ptr<ITapjoyClient>& Client() const { return _client; }

    // The periodic refresh; null when no interval is configured.
    PeriodicTaskDispatcher* UpdateManagedCurrencyCycle() const {
        return _updateManagedCurrencyCycle.get();
    }

private:
    class DevToolsView;

    Runtime::Task<> WaitForReadyAsync(Runtime::CancellationToken token);
    Runtime::Task<> RefreshBalanceAsync();
    // Awaits the task and hands its result to the callback (when there is one).
    template <class Result>
    static Runtime::Task<> Deliver(Runtime::Task<Result> task,
                                   std::function<void(Result)> callback);
    Runtime::Task<> ReachabilityCycle(Runtime::CancellationToken token);
    void OnAppResume();
    void SetManagedCurrencyBalance(CurrencyBalanceChangingSource source,
                                   const std::string& currencyName, int balance);
    void TriggerRefresh(std::optional<Runtime::TimeSpan> delay);
    void Log(Loggers::LogLevel level, const std::string& message) const;
    template <class... Args, class... Given>
    void Raise(Runtime::Event<Args...>& event, Given&&... args);

    // Precondition failures, in order: unavailable, disabled, not ready.
    std::optional<TapjoyErrorCode> CheckOperation() const;

    Runtime::TimeSpan _defaultDelayAfterOperation = Runtime::TimeSpan::FromSeconds(3.5);
    Runtime::TimeSpan _devDelayAfterOperation = Runtime::TimeSpan::FromSeconds(1);
    std::shared_ptr<ITapjoyClient> _client;
    ITapjoyDevTools* _devToolsClient = nullptr;
    std::shared_ptr<Loggers::ILogger> _logger;
    std::shared_ptr<IUserInputService> _userInputService;
    std::shared_ptr<IAudioService> _audioService;
    std::shared_ptr<TapjoyCurrency> _managedCurrency;
    bool _concurrentOperationInProgress = false;
    std::unique_ptr<PeriodicTaskDispatcher> _updateManagedCurrencyCycle;
    Engine::Ref<TapjoyEngineEventsHandler> _engineEventsHandler;
    Runtime::ScopedSubscription _appResume;
    std::shared_ptr<ITapjoyDevTools> _devTools;
    bool _skipOnAppResumeOnce = false;
    bool _enabled = true;
    bool _isAvailable = false;
    bool _isConnected = false;
    Runtime::Event<bool> _connectionStateChanged;
    CurrencyBalanceChangedEvent _currencyChanged;
    PlacementOperationEvent _requested;
    PlacementOperationEvent _starting;
    OfferwallImpressionCompletedEvent _completed;
};

}  // namespace Loomwork::Tapjoy

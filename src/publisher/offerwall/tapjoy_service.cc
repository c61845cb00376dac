/*
 * Runs offer-wall shows and managed-currency reads and spends through a client, and keeps the last
 * known balance up to date. Configure must finish before Run, because Run reads the client, the
 * logger and the availability that Configure sets. The Try* coroutines do the work: they pass
 * CheckOperation, await the client, log the outcome and return it as a result, while the other
 * forms wrap them to throw or to call back. Successful reads and spends meet in
 * SetManagedCurrencyBalance, which updates the shared currency object and raises the change event.
 * Timed reads take the same path as explicit ones.
 */
#include "publisher/offerwall/tapjoy_service.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "extensions/scene/network_utils.h"
#include "extensions/sound/i_audio_service.h"
#include "host/app_host/app_host_scene_object_extensions.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "host/app_host/task_extensions.h"
#include "host/framework/logger_extensions.h"
#include "host/framework/logger_utils.h"
#include "host/ioc/i_service_provider.h"
#include "platform/engine/internet_reachability.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"
#include "platform/runtime/saturating_math.h"
#include "platform/runtime/yield.h"
#include "platform/sdk/tapjoy.h"
#include "publisher/offerwall/periodic_task_dispatcher.h"
#include "publisher/offerwall/tapjoy_clients.h"
#include "publisher/offerwall/tapjoy_connection.h"
#include "publisher/offerwall/tapjoy_engine_events_handler.h"
#include "ui/screens/user_input_service.h"

namespace Loomwork::Tapjoy {

RUNTIME_ENUM_MEMBERS(CurrencyBalanceChangingSource, Init, Sync, Spend)

namespace {

using Loggers::LogLevel;

constexpr int kReadinessPollMilliseconds = 100;
// Used only while connected; an offline cycle waits in NetworkUtils instead.
constexpr int kReachabilityPollMilliseconds = 200;

// A caller that gives no token still gets a cancellable operation, bound to the global token.
Runtime::CancellationToken TokenOr(const std::optional<Runtime::CancellationToken>& token) {
    return token ? *token : Halden::Threading::EngineCancellationTokenSource::GlobalToken();
}

bool Reachable() {
    return Engine::InternetReachability::Current() != Engine::NetworkReachability::NotReachable;
}

}  // namespace

// The developer tools as the console sees them; the setters add the service's refresh rules.
class TapjoyService::DevToolsView final : public ITapjoyDevTools {
public:
    // Only a reference is kept, so a holder of the view must not call it after the service is
    // gone.
    explicit DevToolsView(TapjoyService& service) : _service(service) {}

    bool IsAvailable() const override { return Tools() != nullptr && Tools()->IsAvailable(); }

    bool Enabled() const override { return Tools() != nullptr && Tools()->Enabled(); }

    void SetEnabled(bool enabled) override {
        ITapjoyDevTools* tools = Tools();
        if (tools == nullptr || tools->Enabled() == enabled) {
            return;
        }
        tools->SetEnabled(enabled);
        // Switching the tools while their amount is 0 asks for no new read.
        if (tools->ManagedCurrencyBalance() != 0) {
            _service.TriggerRefresh(_service._devDelayAfterOperation);
        }
    }

    int ManagedCurrencyBalance() const override {
        return Tools() != nullptr ? Tools()->ManagedCurrencyBalance() : 0;
    }

    void SetManagedCurrencyBalance(int delta) override {
        // Enabled() is false without tools, so this check also guards the Tools() dereferences
        // below.
        if (!Enabled()) {
            return;
        }
        // The clamp comes before the comparison: with 0 stored, -5 becomes 0, counts as unchanged
        // and triggers no refresh.
        delta = std::max(delta, 0);
        if (delta == Tools()->ManagedCurrencyBalance()) {
            return;
        }
        Tools()->SetManagedCurrencyBalance(delta);
        _service.TriggerRefresh(_service._devDelayAfterOperation);
    }

    bool UseOfferwallSimulation() const override {
        return Tools() != nullptr && Tools()->UseOfferwallSimulation();
    }

    void SetUseOfferwallSimulation(bool use) override {
        if (ITapjoyDevTools* tools = Tools()) {
            tools->SetUseOfferwallSimulation(use);
        }
    }

private:
    // Looked up on each call and not stored, because the view is built in the service's
    // constructor, before Configure sets the client's tools.
    ITapjoyDevTools* Tools() const { return _service._devToolsClient; }

    TapjoyService& _service;
};

// The stub keeps _client non-null until Configure replaces it. Passing *this to the view is fine
// here, since the view only binds the reference and reads nothing yet.
TapjoyService::TapjoyService()
    : _client(std::make_shared<TapjoyClient_Stub>())
    , _devTools(std::make_shared<DevToolsView>(*this)) {}

// Defined here because the header only forward-declares PeriodicTaskDispatcher, and destroying the
// unique_ptr needs the complete type.
TapjoyService::~TapjoyService() = default;

Runtime::Task<> TapjoyService::Configure(const TapjoyServiceConfig& config,
                                         std::shared_ptr<ITapjoyClient> client,
                                         Runtime::CancellationToken cancellationToken) {
    // The config is held by reference and read again after the yield below, so the caller must
    // keep it alive until this task has finished.
    _enabled = config.Enabled;
    _logger = Loggers::LoggerUtils::GetLoggerWrapper(&config.Loggers, false);
    if (!TapjoyComponentHelper::CheckComponentExists()) {
        Log(LogLevel::Error, "TapjoyComponent not found. Please add object with this component "
                             "to main scene before using tapjoy.");
        client.reset();
    } else {
        co_await Runtime::Yield();
        // A cancellation thrown here leaves before the client is taken over, so on a first
        // Configure the service stays unavailable with its stub.
        cancellationToken.ThrowIfCancellationRequested();
    }
    // Must be read before the next line moves the client away; afterwards the pointer would be
    // empty.
    _isAvailable = client != nullptr;
    _client = client ? std::move(client) : std::make_shared<TapjoyClient_Stub>();
    // A plain pointer into the object _client owns, null when that client has no developer tools.
    // It has to be set again whenever _client is replaced.
    _devToolsClient = dynamic_cast<ITapjoyDevTools*>(_client.get());
    if (config.ManagedCurrencyAutoupdateInterval) {
        Runtime::TimeSpan interval = *config.ManagedCurrencyAutoupdateInterval;
        // A configured 30 seconds, for example, is logged and raised to one minute.
        if (interval < Runtime::TimeSpan::FromMinutes(1)) {
            Log(LogLevel::Warning,
                "ManagedCurrencyAutoupdateInterval cannot be less than 1 minute.");
            interval = Runtime::TimeSpan::FromMinutes(1);
        }
        _updateManagedCurrencyCycle =
            std::make_unique<PeriodicTaskDispatcher>(interval, _logger, [this] {
                Halden::Threading::TaskExtensions::Forget(RefreshBalanceAsync());
            });
    }
}

void TapjoyService::Run(const TapjoyServiceConfig& config, Halden::Ioc::IServiceProvider& services,
                        Halden::IAppHostSceneObject* hostObject) {
    _userInputService = Halden::Ioc::GetService<IUserInputService>(services);
    _audioService = Halden::Ioc::GetService<IAudioService>(services);
    // Without a host object there is no resume event, so resuming the application triggers no
    // refresh.
    if (_isAvailable && hostObject != nullptr) {
        _engineEventsHandler =
            Halden::AppHostSceneObjectExtensions::CreateChild<TapjoyEngineEventsHandler>(
                *hostObject);
        _appResume = _engineEventsHandler->AppResume.Subscribe([this] { OnAppResume(); });
    }
    _client->Run(config, _logger);
    if (_isAvailable) {
        // Not awaited: Run returns at once, and operations answer ServiceNotReady until the client
        // is ready.
        Halden::Threading::TaskExtensions::Forget(
            WaitForReadyAsync(Halden::Threading::EngineCancellationTokenSource::GlobalToken()));
    }
}

bool TapjoyService::IsReady() const {
    return _isAvailable && _client->IsReady();
}

// As long as the client is not ready, neither the reachability cycle nor the refresh timer starts,
// and IsConnected() stays false.
Runtime::Task<> TapjoyService::WaitForReadyAsync(Runtime::CancellationToken token) {
    while (!IsReady()) {
        co_await Runtime::Delay(kReadinessPollMilliseconds, token);
    }
    Halden::Threading::TaskExtensions::Forget(ReachabilityCycle(token));
    if (_updateManagedCurrencyCycle) {
        _updateManagedCurrencyCycle->Trigger();
        _updateManagedCurrencyCycle->Start();
    }
}

Runtime::Task<> TapjoyService::ReachabilityCycle(Runtime::CancellationToken token) {
    _isConnected = Reachable();
    // The first state is raised even when it is "not connected", so early subscribers get a
    // starting value; after that only changes are raised.
    Raise(_connectionStateChanged, _isConnected);
    while (!token.IsCancellationRequested()) {
        if (const bool connected = Reachable(); connected != _isConnected) {
            _isConnected = connected;
            Raise(_connectionStateChanged, _isConnected);
        }
        if (_isConnected) {
            co_await Runtime::Delay(kReachabilityPollMilliseconds, token);
        } else {
            // When this wait ends, the loop samples the reachability again, and that check raises
            // the change to connected.
            co_await NetworkUtils::WaitForInternetReachableAsync(token);
        }
    }
}

// The result can be dropped because the call has already logged it and stored the balance.
Runtime::Task<> TapjoyService::RefreshBalanceAsync() {
    co_await TryGetManagedCurrencyBalanceAsync(std::nullopt);
}

// An empty return means the operation may go on. _enabled is consulted only here, so disabling the
// service refuses new operations, timed reads included, but does not stop one that is already
// awaiting the client.
std::optional<TapjoyErrorCode> TapjoyService::CheckOperation() const {
    if (!_isAvailable) {
        return TapjoyErrorCode::ServiceUnavailable;
    }
    if (!_enabled) {
        return TapjoyErrorCode::ServiceDisabled;
    }
    if (!IsReady()) {
        return TapjoyErrorCode::ServiceNotReady;
    }
    return std::nullopt;
}

Runtime::Task<TapjoyResultPtr>
TapjoyService::TryShowOfferwallAsync(std::string placement,
                                     std::optional<Runtime::CancellationToken> token) {
    // The two refusals return before anything is raised, so subscribers see neither a requested
    // nor a completed event for them.
    if (const std::optional<TapjoyErrorCode> error = CheckOperation()) {
        co_return TapjoyResult::CreateFailed(*error);
    }
    if (_concurrentOperationInProgress) {
        co_return TapjoyResult::CreateFailed(TapjoyErrorCode::ConcurrentOperationNotPermitted);
    }
    // Set before the first co_await, so on the main thread no second show can slip in between the
    // check and this line.
    _concurrentOperationInProgress = true;
    Log(LogLevel::Information, "Show offerwall (placement = '" + placement + "').");
    Raise(_requested, placement);
    const std::shared_ptr<Sdk::TJPlacement> object = Sdk::TJPlacement::CreatePlacement(placement);
    const Runtime::CancellationToken cancellation = TokenOr(token);
    // What the show switched off, to be written back; a missing one was not touched.
    std::optional<bool> input;
    std::optional<bool> music;
    std::optional<bool> sfx;
    // Writes back the saved values, not fixed defaults: music the player had already muted stays
    // muted. Captures by reference hold across the awaits because the locals live in the coroutine
    // frame. A second run writes the same values again.
    const auto restore = [&] {
        if (input && _userInputService) {
            _userInputService->SetIsEnabled(*input);
        }
        if (music && _audioService) {
            _audioService->SetMuteMusic(*music);
        }
        if (sfx && _audioService) {
            _audioService->SetMuteSfx(*sfx);
        }
    };
    try {
        const TapjoyResultPtr load = co_await _client->RequestContentAsync(object, cancellation);
        if (load->IsSucceeded()) {
            Log(LogLevel::Information,
                "Content successfully loaded (placement = '" + placement + "').");
        } else if (load->IsCanceled()) {
            Log(LogLevel::Information,
                "Content loading canceled (placement = '" + placement + "').");
        } else {
            Log(LogLevel::Error, Runtime::Format("Failed to load content (placement = '{0}').\n{1}",
                                                 placement, load->ToString()));
        }
        // Nothing has been switched off yet, so there is nothing to restore. The flag is cleared
        // before the event, which lets a subscriber start another show from its handler.
        if (!load->IsSucceeded()) {
            _concurrentOperationInProgress = false;
            Raise(_completed, placement, load);
            co_return load;
        }
        if (_userInputService) {
            // The old state is saved before it is overwritten. The new one is whatever the client
            // requires, so input can stay on during the wall.
            input = _userInputService->IsEnabled();
            _userInputService->SetIsEnabled(_client->RequiredInteraction());
        }
        if (_audioService) {
            music = _audioService->MuteMusic();
            sfx = _audioService->MuteSfx();
            _audioService->SetMuteMusic(true);
            _audioService->SetMuteSfx(true);
        }
        // Makes OnAppResume ignore the next resume, since the refresh after the show covers it. It
        // must be set before the wall opens, and it stays set until a resume uses it up.
        _skipOnAppResumeOnce = true;
        Raise(_starting, placement);
        const TapjoyResultPtr show = co_await _client->ShowContentAsync(object, cancellation);
        _concurrentOperationInProgress = false;
        if (show->IsSucceeded()) {
            Log(LogLevel::Information, Runtime::Format("Offerwall closed (placement = '{0}').\n{1}",
                                                       placement, show->ToString()));
        } else if (show->IsCanceled()) {
            Log(LogLevel::Information,
                "Offerwall showing canceled (placement = '" + placement + "').");
        } else {
            Log(LogLevel::Error,
                Runtime::Format("Failed to show offerwall (placement = '{0}').\n{1}", placement,
                                show->ToString()));
        }
        // Restoring comes before the completed event: a show started by a subscriber would
        // otherwise save the muted state as the game's own and write it back later.
        restore();
        // Requested whatever the outcome of the show, also after a canceled or failed one.
        TriggerRefresh(_defaultDelayAfterOperation);
        Raise(_completed, placement, show);
        co_return show;
    } catch (...) {
        // An exception leaves with the flag cleared and the game's state written back, but no
        // completed event is raised for it.
        _concurrentOperationInProgress = false;
        restore();
        throw;
    }
}

Runtime::Task<> TapjoyService::ShowOfferwallAsync(std::string placement,
                                                  std::optional<Runtime::CancellationToken> token) {
    const TapjoyResultPtr result = co_await TryShowOfferwallAsync(std::move(placement), token);
    // A cancellation and a failure surface here as different exceptions, and success returns
    // quietly.
    result->ThrowIfNotSucceeded();
}

void TapjoyService::ShowOfferwall(std::string placement, ResultCallback callback) {
    Halden::Threading::TaskExtensions::Forget(
        Deliver(TryShowOfferwallAsync(std::move(placement), std::nullopt), std::move(callback)));
}

Runtime::Task<TapjoyCurrencyResultPtr>
TapjoyService::TryGetManagedCurrencyBalanceAsync(std::optional<Runtime::CancellationToken> token) {
    if (const std::optional<TapjoyErrorCode> error = CheckOperation()) {
        co_return TapjoyCurrencyResult::CreateFailed(*error);
    }
    Log(LogLevel::Information, "Requesting managed currency balance.");
    const TapjoyCurrencyResultPtr result =
        co_await _client->GetManagedCurrencyBalanceAsync(TokenOr(token));
    if (result->IsSucceeded()) {
        Log(LogLevel::Information,
            Runtime::Format("Received managed currency balance (name = '{0}', balance = {1}).",
                            result->CurrencyName(), result->Balance()));
        // An empty delay schedules the next timed read one interval from now, so an explicit read
        // also moves the timer.
        TriggerRefresh(std::nullopt);
        // Init marks the first balance the service learns by a read. If a spend came first, the
        // currency already exists and the first read counts as Sync.
        SetManagedCurrencyBalance(_managedCurrency ? CurrencyBalanceChangingSource::Sync
                                                   : CurrencyBalanceChangingSource::Init,
                                  result->CurrencyName(), result->Balance());
    } else if (result->IsCanceled()) {
        Log(LogLevel::Information, "Requesting managed currency balance canceled.");
    } else {
        Log(LogLevel::Error, "Failed to request managed currency balance.\n" + result->ToString());
    }
    co_return result;
}

Runtime::Task<CurrencyPtr>
TapjoyService::GetManagedCurrencyBalanceAsync(std::optional<Runtime::CancellationToken> token) {
    const TapjoyCurrencyResultPtr result = co_await TryGetManagedCurrencyBalanceAsync(token);
    result->ThrowIfNotSucceeded();
    // Not null here, since the successful read has just set it. The caller gets the service's own
    // object, whose balance later updates change in place, so copy the number to keep it.
    co_return ManagedCurrency();
}

void TapjoyService::GetManagedCurrencyBalance(CurrencyResultCallback callback) {
    Halden::Threading::TaskExtensions::Forget(
        Deliver(TryGetManagedCurrencyBalanceAsync(std::nullopt), std::move(callback)));
}

// The amount is not compared with the known balance; whether it can be afforded is left to the
// client's answer. An amount of 0 is passed on.
Runtime::Task<TapjoyCurrencyResultPtr>
TapjoyService::TrySpendManagedCurrencyAsync(int amount,
                                            std::optional<Runtime::CancellationToken> token) {
    if (const std::optional<TapjoyErrorCode> error = CheckOperation()) {
        co_return TapjoyCurrencyResult::CreateFailed(*error);
    }
    // A negative spend would credit the player; the SDK never sees one.
    if (amount < 0) {
        co_return TapjoyCurrencyResult::CreateFailed(TapjoyErrorCode::RequestFailed);
    }
    Log(LogLevel::Information,
        Runtime::Format("Spending managed currency (amount = {0}).", amount));
    const TapjoyCurrencyResultPtr result =
        co_await _client->SpendManagedCurrencyAsync(amount, TokenOr(token));
    if (result->IsSucceeded()) {
        Log(LogLevel::Information,
            Runtime::Format("Spent managed currency (name = '{0}', amount = {1}, balance = {2}).",
                            result->CurrencyName(), amount, result->Balance()));
        TriggerRefresh(std::nullopt);
        // The balance reported by the client is taken over, not the old one minus the amount.
        SetManagedCurrencyBalance(CurrencyBalanceChangingSource::Spend, result->CurrencyName(),
                                  result->Balance());
    } else if (result->IsCanceled()) {
        Log(LogLevel::Information, "Managed currency spending canceled.");
    } else {
        Log(LogLevel::Error, "Failed to spend managed currency.\n" + result->ToString());
    }
    co_return result;
}

Runtime::Task<CurrencyPtr>
TapjoyService::SpendManagedCurrencyAsync(int amount,
                                         std::optional<Runtime::CancellationToken> token) {
    const TapjoyCurrencyResultPtr result = co_await TrySpendManagedCurrencyAsync(amount, token);
    result->ThrowIfNotSucceeded();
    co_return ManagedCurrency();
}

void TapjoyService::SpendManagedCurrencyAsync(int amount, CurrencyResultCallback callback) {
    Halden::Threading::TaskExtensions::Forget(
        Deliver(TrySpendManagedCurrencyAsync(amount, std::nullopt), std::move(callback)));
}

// The task and the callback are taken by value, so they live in this coroutine's frame until the
// result arrives. If the task throws, the callback is not called.
template <class Result>
Runtime::Task<> TapjoyService::Deliver(Runtime::Task<Result> task,
                                       std::function<void(Result)> callback) {
    Result result = co_await task;
    if (callback) {
        callback(std::move(result));
    }
}

void TapjoyService::OnAppResume() {
    if (_skipOnAppResumeOnce) {
        _skipOnAppResumeOnce = false;
        return;
    }
    TriggerRefresh(_defaultDelayAfterOperation);
}

// The event carries the difference to the last known balance, which need not match the amount
// spent: with 100 known, a spend of 30 that returns 90 reports -10. The first balance reports
// itself as the change, so 25 gives 25, and a first 0 is raised too.
void TapjoyService::SetManagedCurrencyBalance(CurrencyBalanceChangingSource source,
                                              const std::string& currencyName, int balance) {
    int lastChange = balance;
    if (_managedCurrency) {
        // The name is taken over even when the balance is the same, but a new name alone raises no
        // event.
        _managedCurrency->SetName(currencyName);
        if (balance == _managedCurrency->Balance()) {
            return;
        }
        // Subtracted in 64 bits because the difference can exceed an int: from -2000000000 to
        // 2000000000 is 4000000000, which is cut to 2147483647.
        lastChange = Runtime::SaturateToInt32(static_cast<std::int64_t>(balance)
                                              - _managedCurrency->Balance());
        _managedCurrency->SetBalance(balance);
    } else {
        _managedCurrency = std::make_shared<TapjoyCurrency>(currencyName, balance);
    }
    // Raised after the object is updated, so a subscriber that reads ManagedCurrency() sees the
    // new balance.
    Raise(_currencyChanged, source, currencyName, balance, lastChange);
}

void TapjoyService::TriggerRefresh(std::optional<Runtime::TimeSpan> delay) {
    // Without a configured interval there is no dispatcher, and no refresh follows a show, a
    // resume or a developer-tools change.
    if (_updateManagedCurrencyCycle) {
        _updateManagedCurrencyCycle->TriggerAfterDelay(delay);
    }
}

void TapjoyService::Log(Loggers::LogLevel level, const std::string& message) const {
    // Empty until Configure has run; messages before that are dropped.
    if (_logger) {
        _logger->Log(level, message);
    }
}

// Keeps errors thrown by subscribers out of the service's own flow. Without it, one thrown from
// the requested event would leave _concurrentOperationInProgress set and block later shows, and
// one from the connection event would end the reachability cycle.
template <class... Args, class... Given>
void TapjoyService::Raise(Runtime::Event<Args...>& event, Given&&... args) {
    try {
        event.Raise(std::forward<Given>(args)...);
    } catch (...) {
        if (_logger) {
            Loggers::LogException(*_logger, std::current_exception(), LogLevel::Exception);
        }
    }
}

}  // namespace Loomwork::Tapjoy

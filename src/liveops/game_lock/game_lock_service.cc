/*
 * Keeps a lock state computed from a cached remote record and refreshes that record in the
 * background. The app host's actions call Configure, which loads the cache, and then Start, which
 * hands the cache to the client unit and launches the check. Evaluate alone changes the lock
 * state, while ApplyState and ClaimGameUpdateIfRequired bring the screen in line with it. A
 * fetched record passes through the client unit before it replaces the cache, and _fetchChanged
 * tells the waiting coroutine whether to evaluate again.
 */
#include "liveops/game_lock/game_lock_service.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <utility>

#include "extensions/scene/network_utils.h"
#include "host/app_host/app_host_action_async_extensions.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/app_host/task_extensions.h"
#include "host/framework/logger_extensions.h"
#include "host/framework/logger_utils.h"
#include "platform/engine/player_prefs.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "platform/runtime/when_any.h"

namespace Loomwork {

RUNTIME_RECORD_CONVERSIONS(GameLockServiceData)

namespace {

using Loggers::LogLevel;

// The instance sits in a function-local static, so it is built on first use and the reset below
// can drop it; the next Instance() call then makes a fresh one.
std::unique_ptr<GameLockService>& Held() {
    static std::unique_ptr<GameLockService> instance;
    return instance;
}

RUNTIME_PROCESS_RESET(Game, [] { Held().reset(); });

// Whole milliseconds of a span: negative as 0, too long as the largest int.
int SaturatedMilliseconds(Runtime::TimeSpan span) {
    const std::int64_t milliseconds = span.Ticks() / Runtime::TimeSpan::TicksPerMillisecond;
    // The clamp comes before the cast, because a span beyond INT_MAX milliseconds (about 24.8
    // days) would not fit an int.
    return static_cast<int>(std::clamp<std::int64_t>(milliseconds, 0, INT_MAX));
}

}  // namespace

GameLockService& GameLockService::Instance() {
    if (!Held()) {
        Held() = std::make_unique<GameLockService>();
    }
    return *Held();
}

GameLockService::GameLockService() = default;

GameLockService::~GameLockService() = default;

void GameLockService::Log(LogLevel level, const std::string& message) const {
    if (_logger) {
        _logger->Log(level, message);
    }
}

void GameLockService::Configure(const GameLockServiceConfig& config) {
    _isEnabled = config.Enabled;
    if (!config.RemoteDataProvider) {
        throw Runtime::ArgumentNullException("RemoteDataProvider");
    }
    if (!config.ClientUnit) {
        throw Runtime::ArgumentNullException("ClientUnit");
    }
    _provider = config.RemoteDataProvider;
    _client = config.ClientUnit;
    _autoShowLockScreen = config.AutoShowLockScreen;
    // The logger has to be in place before the timeout is checked, or the warning below would go
    // nowhere. A timeout of 500 ms, for example, logs it and becomes 1,000.
    _logger = Loggers::LoggerUtils::GetLoggerWrapper(&config.Loggers, false);
    _timeoutMilliseconds = config.DataFetchingTimeout
                               ? SaturatedMilliseconds(*config.DataFetchingTimeout)
                               : kDefaultTimeoutMilliseconds;
    if (_timeoutMilliseconds < kMinTimeoutMilliseconds) {
        Log(LogLevel::Warning, "DataFetchingTimeout cannot be less than 1 second.");
        _timeoutMilliseconds = kMinTimeoutMilliseconds;
    }
    if (_isEnabled) {
        LoadData();
    }
}

void GameLockService::LoadData() {
    _data = {};
    const std::string text = Engine::PlayerPrefs::GetString(kPrefsKey);
    if (text.empty()) {
        return;
    }
    try {
        Runtime::PopulateFromJsonText(text, _data);
    } catch (...) {
        // A failed parse may have filled some fields already, so the data is emptied again and the
        // service goes on as if nothing had been cached.
        _data = {};
        Log(LogLevel::Error,
            "Failed to parse service data.\n" + Runtime::ExceptionText(std::current_exception()));
    }
}

// A failure to save is logged and goes no further: the accepted record still rules this run, and
// only the next start lacks it.
void GameLockService::SaveData() {
    try {
        Engine::PlayerPrefs::SetString(kPrefsKey, Runtime::ToJsonText(_data));
        Engine::PlayerPrefs::Save();
    } catch (...) {
        if (_logger) {
            Loggers::LogError(*_logger, "Failed to save service data.", std::current_exception());
        }
    }
}

// Turns an exception from the client into false. Start answers that by disabling the service,
// Fetch by keeping the record it already had.
bool GameLockService::HandToClient(const Runtime::RawValue& record) {
    try {
        _client->SetData(record);
        return true;
    } catch (...) {
        Log(LogLevel::Error,
            "Failed set client data.\n" + Runtime::ExceptionText(std::current_exception()));
        return false;
    }
}

void GameLockService::Start(Runtime::CancellationToken token) {
    // Without a cache this passes a record with no value, which clears the client's data and is
    // not an error.
    if (_isEnabled && !HandToClient(_data.RemoteDataCache)) {
        _isEnabled = false;
        Log(LogLevel::Error, "Disable service due to client data error.");
    }
    // Must be set before BackgroundCheck is called, since that evaluates at once and Evaluate
    // reports unlocked while the service is not ready. It is set for a disabled service as well.
    _isReady = true;
    if (_isEnabled) {
        // The task is kept so that FetchAgain can tell whether a fetch is still running.
        _check = BackgroundCheck(token);
        Halden::Threading::TaskExtensions::Forget(_check);
    }
}

// Recomputes the lock state and leaves the screen alone. Without a cached record, or when the
// client throws, the result is unlocked, so an error never locks the player out. Only a change of
// state is logged.
void GameLockService::Evaluate() {
    bool locked = false;
    if (_isEnabled && _isReady && _data.RemoteDataCache.HasValue()) {
        try {
            locked = _client->ShouldBeLocked();
        } catch (...) {
            if (_logger) {
                Loggers::LogException(*_logger, "Exception occured while calling a condition.",
                                      std::current_exception());
            }
            locked = false;
        }
    }
    if (locked != _locked) {
        _locked = locked;
        Log(LogLevel::Information,
            std::string("GameLockService lock state = ") + (locked ? "True" : "False"));
    }
}

void GameLockService::ShowLockScreen() {
    if (!_lockScreenShown) {
        _client->ShowLockScreen();
        // Set after the client's call, so if that throws the screen still counts as closed and the
        // next call tries again.
        _lockScreenShown = true;
    }
}

void GameLockService::HideLockScreen() {
    if (_lockScreenShown) {
        _client->HideLockScreen();
        _lockScreenShown = false;
    }
}

// A locked state without the auto-show option leaves the screen as it is; it then opens through
// ClaimGameUpdateIfRequired, which ignores that option.
void GameLockService::ApplyState() {
    if (!_locked) {
        HideLockScreen();
    } else if (_autoShowLockScreen) {
        ShowLockScreen();
    }
}

bool GameLockService::ClaimGameUpdateIfRequired() {
    if (!_isReady || !_isEnabled) {
        return false;
    }
    Evaluate();
    if (_locked) {
        ShowLockScreen();
    } else {
        HideLockScreen();
    }
    return _locked;
}

void GameLockService::FetchAgain(Runtime::CancellationToken token) {
    // One fetch at a time, as they share _fetchChanged and the cached data. A call made during a
    // fetch is dropped, not queued.
    if (!_isReady || !_isEnabled || (_check && !_check.IsCompleted())) {
        return;
    }
    _check = FetchAndApply(token);
    Halden::Threading::TaskExtensions::Forget(_check);
}

Runtime::Task<> GameLockService::BackgroundCheck(Runtime::CancellationToken token) {
    Evaluate();
    Runtime::Task<> fetch = Fetch(token);
    // A fetch that ended without suspending needs no timeout, and the code goes straight to its
    // result.
    if (!fetch.IsCompleted()) {
        // The wait ends with the fetch or the timeout; the delay is ended either way.
        auto wait = Runtime::CancellationTokenSource::CreateLinkedTokenSource(token);
        Runtime::Task<> delay = Runtime::Delay(_timeoutMilliseconds, wait.Token());
        std::vector<Runtime::Task<>> either;
        either.push_back(fetch);
        either.push_back(delay);
        static_cast<void>(co_await Runtime::WhenAny(either));
        wait.Cancel();
        co_await Runtime::CompletionAwaiter(delay);
        // The fetch is late, so the cached state may open the screen now. A cached unlocked state
        // does nothing here.
        if (!fetch.IsCompleted() && _autoShowLockScreen && _locked) {
            ShowLockScreen();
        }
    }
    // Goes on waiting for the fetch, however long its retries take. A cancellation is rethrown
    // here, so the state is not applied after it.
    co_await fetch;
    if (_fetchChanged) {
        Evaluate();
    }
    // Runs even when nothing changed: a cached lock confirmed before the timeout has not opened
    // its screen yet.
    ApplyState();
}

Runtime::Task<> GameLockService::FetchAndApply(Runtime::CancellationToken token) {
    co_await Fetch(token);
    if (_fetchChanged) {
        Evaluate();
    }
    ApplyState();
}

Runtime::Task<> GameLockService::Fetch(Runtime::CancellationToken token) {
    _fetchChanged = false;
    RemoteData answer = co_await RequestWithRetries(token);
    // Equal hashes mean the cached record still holds. An answer with no hash or an empty one
    // can't be compared and is taken as new.
    if (answer.Hash && !answer.Hash->empty() && answer.Hash == _data.RemoteDataHash) {
        Log(LogLevel::Information, "Remote data not changed.");
        co_return;
    }
    // The client judges the record before it is stored. A rejected one leaves the cache and its
    // hash as they were, so the next request still carries the old hash.
    if (!HandToClient(answer.Record)) {
        co_return;
    }
    _data.RemoteDataCache = std::move(answer.Record);
    _data.RemoteDataHash = std::move(answer.Hash);
    SaveData();
    _fetchChanged = true;
}

// Returns only with an answer; cancellation ends the loop by exception, and other failures are
// logged and tried again.
Runtime::Task<RemoteData> GameLockService::RequestWithRetries(Runtime::CancellationToken token) {
    int delay = kFirstRetryMilliseconds;
    while (true) {
        co_await NetworkUtils::WaitForInternetReachableAsync(token);
        // The failure is carried out of the handler because co_await is not allowed inside a catch
        // block.
        std::exception_ptr failure;
        try {
            co_return co_await _provider->RequestRemoteDataAsync(_data.RemoteDataHash, token);
        } catch (const Runtime::OperationCanceledException&) {
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
        if (_logger) {
            Loggers::LogException(*_logger, failure, LogLevel::Error);
        }
        co_await Runtime::Delay(delay, token);
        if (delay < kMaxRetryMilliseconds) {
            // The wait doubles up to the cap: after 256,000 ms the next value would be 512,000 and
            // becomes 300,000.
            delay = std::min(delay * 2, kMaxRetryMilliseconds);
        }
    }
}

void GameLockServiceModule::AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) {
    using Halden::AppHostAction;
    Halden::AppHostActionExtensions::AddConfigureAction(
        appHostBuilder, ServiceName,
        AppHostAction::Callback("Loomwork.GameLockServiceModule.Configure",
                                [this](Halden::IAppHost&) {
                                    if (!_config) {
                                        _config = std::make_shared<GameLockServiceConfig>();
                                    }
                                    if (_configAction) {
                                        _configAction(*_config);
                                    }
                                    GameLockService::Instance().Configure(*_config);
                                }));
    Halden::AppHostActionAsyncExtensions::AddRunAction(
        appHostBuilder, ServiceName,
        Halden::AppHostActionAsync::Callback(
            "Loomwork.GameLockServiceModule.Run",
            [](Halden::IAppHost&, Runtime::CancellationToken token) {
                GameLockService::Instance().Start(token);
                // The run action completes at once; the host's start does not wait for the
                // network.
                return Runtime::Task<>::CompletedTask();
            }));
}

// Either argument may be null: a missing configuration is created when the configure action runs,
// and a missing callback is skipped.
Halden::IAppHostBuilder&
GameLockServiceExtensions::AddGameLockService(Halden::IAppHostBuilder& builder,
                                              std::shared_ptr<GameLockServiceConfig> config,
                                              GameLockServiceModule::ConfigAction action) {
    return builder.AddModule(
        std::make_shared<GameLockServiceModule>(std::move(config), std::move(action)),
        Halden::AddModuleOptions::None);
}

Halden::IAppHostBuilder&
GameLockServiceExtensions::AddGameLockService(Halden::IAppHostBuilder& builder,
                                              std::shared_ptr<GameLockServiceConfig> config) {
    return AddGameLockService(builder, std::move(config), nullptr);
}

Halden::IAppHostBuilder&
GameLockServiceExtensions::AddGameLockService(Halden::IAppHostBuilder& builder,
                                              GameLockServiceModule::ConfigAction action) {
    return AddGameLockService(builder, nullptr, std::move(action));
}

}  // namespace Loomwork

#pragma once

// The game version lock: it reads a small record from the publisher's remote configuration (the
// newest version, an optional minimum acceptable one and, for the game's unit, a mission after
// whose completion the lock applies), compares it with the running build through the client
// unit and, while locked, keeps the unit's lock screen open. The accepted record and its
// fingerprint are cached in the preference "LW_GameLockService", so a locked build is locked at
// the next start before the record has been read.
//
// Start: the cached record decides the first state; the fetch runs in the background, retried
// without end (1 s doubling to 300 s, each try once the network is reachable); after the data
// fetching timeout (3 s; at least 1 s) the cached state may show the screen; when the fetch
// ends the fresh record decides. Every shown mission re-evaluates (ClaimGameUpdateIfRequired).
// One process-wide instance, not in the container; main thread only.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/app_host/i_app_host_builder.h"
#include "host/app_host/i_app_host_module.h"
#include "host/framework/logger.h"
#include "liveops/game_lock/game_lock_service_data.h"
#include "liveops/game_lock/remote_data_provider.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"
#include "platform/runtime/time_span.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

// The game's side of the lock: reads the record, says whether it locks, opens and closes the
// lock screen.
class ClientUnit {
public:
    virtual ~ClientUnit() = default;
    // None clears the data; a record that does not read fails and leaves the data as it was.
    virtual void SetData(const Runtime::RawValue& record) = 0;
    virtual bool ShouldBeLocked() = 0;
    virtual void ShowLockScreen() = 0;
    virtual void HideLockScreen() = 0;
};

RUNTIME_TYPE_NAME(ClientUnit, "Loomwork.ClientUnit")

class GameLockServiceConfig {
public:
    bool Enabled = true;
    // Whether the background check opens the lock screen by itself.
    bool AutoShowLockScreen = false;
    std::shared_ptr<IRemoteDataProvider> RemoteDataProvider;
    std::shared_ptr<Loomwork::ClientUnit> ClientUnit;
    // None: 3,000 ms; below 1,000 ms: a warning and 1,000 ms.
    std::optional<Runtime::TimeSpan> DataFetchingTimeout;
    std::vector<std::shared_ptr<Loggers::ILogger>> Loggers;
};

class GameLockService {
public:
    static constexpr const char* kPrefsKey = "LW_GameLockService";
    static constexpr int kDefaultTimeoutMilliseconds = 3'000;
    static constexpr int kMinTimeoutMilliseconds = 1'000;
    static constexpr int kFirstRetryMilliseconds = 1'000;
    static constexpr int kMaxRetryMilliseconds = 300'000;

    static GameLockService& Instance();

    GameLockService();
    ~GameLockService();
    GameLockService(const GameLockService&) = delete;
    GameLockService& operator=(const GameLockService&) = delete;

    // Argument-null errors naming "RemoteDataProvider" or "ClientUnit" when one is missing.
    void Configure(const GameLockServiceConfig& config);
    // Ready at once; the background check runs on under the token.
    void Start(Runtime::CancellationToken token);

    bool IsEnabled() const { return _isEnabled; }

    bool IsReady() const { return _isReady; }

    bool IsLocked() const { return _locked; }

    bool IsOpen() const { return !_locked; }

    // False unless ready and enabled; otherwise re-evaluates, shows the lock screen when locked
    // and hides it when not, and gives the state.
    bool ClaimGameUpdateIfRequired();

    // A new record became available (the publisher's configuration changed after the start):
    // fetches it as at the start and lets it decide, unless a fetch is still under way.
    void FetchAgain(Runtime::CancellationToken token);

private:
    void LoadData();
    void SaveData();
    bool HandToClient(const Runtime::RawValue& record);
    void Evaluate();
    void ShowLockScreen();
    void HideLockScreen();
    void ApplyState();
    Runtime::Task<> BackgroundCheck(Runtime::CancellationToken token);
    Runtime::Task<> Fetch(Runtime::CancellationToken token);
    Runtime::Task<RemoteData> RequestWithRetries(Runtime::CancellationToken token);
    Runtime::Task<> FetchAndApply(Runtime::CancellationToken token);
    void Log(Loggers::LogLevel level, const std::string& message) const;

    GameLockServiceData _data;
    std::shared_ptr<IRemoteDataProvider> _provider;
    std::shared_ptr<ClientUnit> _client;
    std::shared_ptr<Loggers::ILogger> _logger;
    bool _autoShowLockScreen = false;
    int _timeoutMilliseconds = kDefaultTimeoutMilliseconds;
    bool _isEnabled = false;
    bool _isReady = false;
    bool _locked = false;
    bool _lockScreenShown = false;
    // Set by the last fetch that ended: whether it brought a change.
    bool _fetchChanged = false;
    Runtime::Task<> _check;
};

RUNTIME_TYPE_NAME(GameLockService, "Loomwork.GameLockService")

// A configure and a run action "GameLockService" in CommonServices, Main queue: the callback
// fills the given or a default configuration, which configures the service; run starts it.
class GameLockServiceModule final : public Halden::IAppHostModule {
public:
    static constexpr const char* ServiceName = "GameLockService";
    using ConfigAction = std::function<void(GameLockServiceConfig&)>;

    GameLockServiceModule(std::shared_ptr<GameLockServiceConfig> config, ConfigAction action)
        : _config(std::move(config))
        , _configAction(std::move(action)) {}

    void AttachToAppHostBuilder(Halden::IAppHostBuilder& appHostBuilder) override;

private:
    std::shared_ptr<GameLockServiceConfig> _config;
    ConfigAction _configAction;
};

RUNTIME_TYPE_NAME(GameLockServiceModule, "Loomwork.GameLockServiceModule")

class GameLockServiceExtensions {
public:
    GameLockServiceExtensions() = delete;

    static Halden::IAppHostBuilder&
    AddGameLockService(Halden::IAppHostBuilder& builder,
                       std::shared_ptr<GameLockServiceConfig> config,
                       GameLockServiceModule::ConfigAction action);
    static Halden::IAppHostBuilder&
    AddGameLockService(Halden::IAppHostBuilder& builder,
                       std::shared_ptr<GameLockServiceConfig> config);
    static Halden::IAppHostBuilder& AddGameLockService(Halden::IAppHostBuilder& builder,
                                                       GameLockServiceModule::ConfigAction action);
};

}  // namespace Loomwork

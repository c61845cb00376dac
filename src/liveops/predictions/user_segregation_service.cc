/*
 * Fetches the signed-in player's purchase figures, keeps them in the preferences and lets the
 * game's resolver turn them into a tier. Configure() reads the stored copy and looks up the
 * purchase source, Run() resolves a tier from that copy and starts a synchronisation if there is
 * an account, and a later sign-in starts another. A synchronisation fetches, replaces the figures
 * in memory, resolves the tier and then writes the record. Overlapping calls share one task, and
 * an override suspends resolving until it is cleared.
 */
#include "liveops/predictions/user_segregation_service.h"

#include <exception>
#include <utility>

#include "host/app_host/app_host_action_extensions.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "host/app_host/task_extensions.h"
#include "host/framework/logger_extensions.h"
#include "host/framework/logger_utils.h"
#include "host/ioc/i_service_provider.h"
#include "platform/engine/player_prefs.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork::UserSegregation {
namespace {

std::unique_ptr<UserSegregationService>& HeldSegregationService() {
    static std::unique_ptr<UserSegregationService> instance;
    return instance;
}

// Drops the service together with its data and account subscription; references obtained earlier
// must not be used afterwards.
RUNTIME_PROCESS_RESET(Game, [] { HeldSegregationService().reset(); });

}  // namespace

// Replaces the figures instead of adding to them, so a repeated synchronisation is harmless: a
// Count of 3 fetched twice stays 3, and just the sync time moves on.
void LocalData::SyncPurchaseData(const UserPurchaseData& data, Runtime::DateTime now) {
    _count = data.Count;
    _lastTime = data.LastTime;
    _moneySpent = data.MoneySpent;
    _avgPeriod = data.AvgPeriod;
    _maxValue = data.MaxValue;
    _avgValue = data.AvgValue;
    _lastSyncTime = now;
}

UserSegregationService& UserSegregationService::Instance() {
    if (!HeldSegregationService()) {
        HeldSegregationService() = std::make_unique<UserSegregationService>();
    }
    return *HeldSegregationService();
}

UserSegregationService::UserSegregationService() = default;
UserSegregationService::~UserSegregationService() = default;

void UserSegregationService::Log(Loggers::LogLevel level, const std::string& message) const {
    if (_logger) {
        _logger->Log(level, message);
    }
}

void UserSegregationService::Configure(Halden::IAppHost& host,
                                       const UserSegregationServiceConfig& config) {
    _isEnabled = config.Enabled;
    if (!_isEnabled) {
        return;
    }
    // Made before the rest so that a stored record that fails to parse and a missing client can
    // both be logged.
    _logger = Loggers::LoggerUtils::GetLoggerWrapper(&config.Loggers, false);
    if (!config.Resolver) {
        throw Runtime::ArgumentNullException("UserTierResolver");
    }
    _userTierResolver = config.Resolver;
    _data = {};
    const std::string stored = Engine::PlayerPrefs::GetString(LocalDataKey);
    if (!stored.empty()) {
        // Parsed into a local first, so text that fails halfway cannot leave a partly filled
        // record in _data; the blank one set above stays.
        LocalData read;
        if (Runtime::PopulateFromJsonText(stored, Runtime::RecordRef(read))) {
            _data = read;
        } else {
            Log(Loggers::LogLevel::Error, "Failed to parse data.");
        }
    }
    _client = Halden::Ioc::GetService<IUserPurchaseSource>(host.ServiceContainer());
    if (!_client) {
        // Until the game has a backend client, tiers cannot be fetched: off, not a failed start.
        Log(Loggers::LogLevel::Warning,
            "No publisher services client is registered. User tiers stay off.");
        // With this off, Run() and SyncUserDataAsync() return before they touch the null _client.
        _isEnabled = false;
    }
}

void UserSegregationService::Run() {
    if (_isEnabled) {
        // Resolves from the stored record first, so a returning player has a tier before the fetch
        // answers, or if it fails.
        UpdateUserTier();
        if (_client->HasAccount()) {
            SyncUserData();
        }
        // Covers a player who signs in after the start. A sign-out is ignored, so the figures and
        // tier already held stay in use.
        _accountChanged = _client->AccountChanged().Subscribe([this](bool hasAccount) {
            if (hasAccount) {
                SyncUserData();
            }
        });
    }
    _isReady = true;
}

void UserSegregationService::SetUserTierOverride(std::optional<int> tier) {
    if (tier == _userTierOverride) {
        return;
    }
    _userTierOverride = tier;
    // Synchronisations made under the override updated _data but not _userTier, so the tier is
    // brought up to date once the override is gone.
    if (!tier && _isEnabled && _isReady) {
        UpdateUserTier();
    }
}

// None also when Configure() switched the service off for want of a client, even if a stored
// record was read.
std::optional<float> UserSegregationService::MoneySpend() const {
    if (!_isEnabled) {
        return std::nullopt;
    }
    return _data.MoneySpent();
}

// Keeps the previous tier if an override is set, the data has not been synced, the resolver
// returns none or it throws. Swallowing the exception matters to SyncInternalAsync(), which still
// has to save the fetched figures after this call.
void UserSegregationService::UpdateUserTier() {
    if (_userTierOverride || !_data.IsSynced() || !_userTierResolver) {
        return;
    }
    try {
        if (const std::optional<int> tier = _userTierResolver(_data)) {
            _userTier = *tier;
        }
    } catch (...) {
        if (_logger) {
            Loggers::LogException(*_logger, "Failed to resolve user tier.",
                                  std::current_exception(), Loggers::LogLevel::Error);
        }
    }
}

// Does not ask for readiness, because Run() itself synchronises before it sets _isReady. A caller
// who joins a running fetch gets that task, and its own token is not used.
Runtime::Task<> UserSegregationService::SyncUserDataAsync(Runtime::CancellationToken token) {
    if (!_isEnabled) {
        // Nothing to fetch with and nothing to keep.
        return Runtime::Task<>::CompletedTask();
    }
    if (!_syncTask || _syncTask->IsCompleted()) {
        if (!token.CanBeCanceled()) {
            token = Halden::Threading::EngineCancellationTokenSource::GlobalToken();
        }
        _syncTask = SyncInternalAsync(token);
    }
    return *_syncTask;
}

void UserSegregationService::SyncUserData() {
    Halden::Threading::TaskExtensions::Forget(SyncUserDataAsync());
}

Runtime::Task<> UserSegregationService::SyncInternalAsync(Runtime::CancellationToken token) {
    bool fetched = false;
    // Checked again here because SyncUserDataAsync() can be called directly, without the account
    // checks that Run() makes.
    if (!_client->HasAccount()) {
        Log(Loggers::LogLevel::Information,
            "User not authenticated. Remote data not available. Used local data instead.");
    } else {
        std::exception_ptr failure;
        try {
            Runtime::Task<UserPurchaseData> fetch = _client->GetUserPurchaseDataAsync(token);
            const UserPurchaseData data = co_await fetch;
            // Reached after the fetch has succeeded, so a failed or cancelled one leaves the
            // earlier figures untouched and fetched at false.
            _data.SyncPurchaseData(data, Runtime::DateTime::UtcNow());
            fetched = true;
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure && _logger) {
            Loggers::LogError(*_logger, "Failed to sync data", failure);
        }
    }
    // Runs whether the fetch succeeded, failed or was skipped, so the tier then comes from the
    // newest figures at hand.
    UpdateUserTier();
    // Without new figures the stored copy is left alone. An error while writing is logged and goes
    // no further; the figures in memory and the tier remain usable for this session.
    if (fetched) {
        try {
            Engine::PlayerPrefs::SetString(LocalDataKey,
                                           Runtime::ToJsonText(Runtime::RecordRef(_data)));
            Engine::PlayerPrefs::Save();
        } catch (...) {
            if (_logger) {
                Loggers::LogError(*_logger, "Failed to serialize data.", std::current_exception());
            }
        }
    }
}

// Works without a readiness or enabled check. The tier is zeroed by hand because UpdateUserTier()
// keeps the old one when it has nothing to resolve, and the override is cleared before that call,
// which would otherwise return at once.
void UserSegregationService::Reset() {
    _data = {};
    _userTier = 0;
    _userTierOverride.reset();
    Engine::PlayerPrefs::DeleteKey(LocalDataKey);
    UpdateUserTier();
}

void UserSegregationServiceModule::AttachToAppHostBuilder(Halden::IAppHostBuilder& builder) {
    using Halden::AppHostAction;
    using Halden::AppHostActionExtensions;
    // The host is passed on because Configure() looks up the purchase source in its service
    // container, so the source has to be registered by then. The callback keeps a plain pointer to
    // the module for _action, while the run callback needs nothing from it.
    AppHostActionExtensions::AddConfigureAction(
        builder, Halden::AppHostQueue::Main, ServiceName,
        AppHostAction::Callback("Loomwork.UserSegregation.UserSegregationServiceModule.Configure",
                                [this](Halden::IAppHost& host) {
                                    UserSegregationServiceConfig config;
                                    if (_action) {
                                        _action(config);
                                    }
                                    UserSegregationService::Instance().Configure(host, config);
                                }));
    AppHostActionExtensions::AddRunAction(
        builder, Halden::AppHostQueue::Main, ServiceName,
        AppHostAction::Callback(
            "Loomwork.UserSegregation.UserSegregationServiceModule.Run",
            [](Halden::IAppHost&) { UserSegregationService::Instance().Run(); }));
}

Halden::IAppHostBuilder& UserSegregationServiceModuleExtensions::AddUserSegregationService(
    Halden::IAppHostBuilder& builder, UserSegregationServiceModule::ConfigAction action) {
    return builder.AddModule(std::make_shared<UserSegregationServiceModule>(std::move(action)),
                             Halden::AddModuleOptions::None);
}

}  // namespace Loomwork::UserSegregation

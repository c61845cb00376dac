#pragma once

// User tiers: the player's purchase statistics, fetched from the publisher's backend while the
// player has an account and kept in the preferences ("LW_UserSegregationServiceData"), turned
// into a tier by the game's resolver. A forced tier (the override) hides the resolved one.
// Without a purchase source in the host's container the service stays off.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "host/app_host/i_app_host.h"
#include "host/app_host/i_app_host_builder.h"
#include "host/app_host/i_app_host_module.h"
#include "host/framework/logger.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::UserSegregation {

// The six statistics of the backend's answer.
struct UserPurchaseData {
    int Count = 0;
    std::optional<Runtime::DateTime> LastTime;
    float MoneySpent = 0;
    float AvgPeriod = 0;
    float MaxValue = 0;
    float AvgValue = 0;
};

// What the service keeps: the last statistics and when they came. All seven keys are read back.
class LocalData {
public:
    template <class Self = LocalData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("LastSyncTime", &Self::_lastSyncTime), Field("Count", &Self::_count),
            Field("LastTime", &Self::_lastTime),         Field("MoneySpent", &Self::_moneySpent),
            Field("AvgPeriod", &Self::_avgPeriod),       Field("MaxValue", &Self::_maxValue),
            Field("AvgValue", &Self::_avgValue)};
    }

    const std::optional<Runtime::DateTime>& LastSyncTime() const { return _lastSyncTime; }

    int Count() const { return _count; }

    const std::optional<Runtime::DateTime>& LastTime() const { return _lastTime; }

    float MoneySpent() const { return _moneySpent; }

    float AvgPeriod() const { return _avgPeriod; }

    float MaxValue() const { return _maxValue; }

    float AvgValue() const { return _avgValue; }

    bool IsSynced() const { return _lastSyncTime.has_value() || _lastTime.has_value(); }

    void SyncPurchaseData(const UserPurchaseData& data, Runtime::DateTime now);

private:
    std::optional<Runtime::DateTime> _lastSyncTime;
    std::int32_t _count = 0;
    std::optional<Runtime::DateTime> _lastTime;
    float _moneySpent = 0;
    float _avgPeriod = 0;
    float _maxValue = 0;
    float _avgValue = 0;
};

// Where the statistics come from: the publisher's services client with its account.
class IUserPurchaseSource {
public:
    virtual ~IUserPurchaseSource() = default;

    virtual bool HasAccount() const = 0;
    // (whether an account is loaded now) on every change of the account.
    virtual Runtime::Event<bool>& AccountChanged() = 0;
    virtual Runtime::Task<UserPurchaseData>
    GetUserPurchaseDataAsync(Runtime::CancellationToken token) = 0;
};

RUNTIME_TYPE_NAME(IUserPurchaseSource, "Loomwork.UserSegregation.IUserPurchaseSource")

using UserTierResolver = std::function<std::optional<int>(const LocalData&)>;

struct UserSegregationServiceConfig {
    bool Enabled = true;
    UserTierResolver Resolver;
    std::vector<std::shared_ptr<Loggers::ILogger>> Loggers;
};

class UserSegregationService {
public:
    static constexpr const char* LocalDataKey = "LW_UserSegregationServiceData";

    static UserSegregationService& Instance();

    UserSegregationService();
    ~UserSegregationService();
    UserSegregationService(const UserSegregationService&) = delete;
    UserSegregationService& operator=(const UserSegregationService&) = delete;

    // Enabled: argument-null "UserTierResolver" without a resolver; the stored statistics; the
    // purchase source of the container, and without one the service stays off (a Warning).
    void Configure(Halden::IAppHost& host, const UserSegregationServiceConfig& config);
    // The tier from what is known, a sync when an account is there and whenever one comes.
    void Run();

    bool IsEnabled() const { return _isEnabled; }

    bool IsReady() const { return _isReady; }

    int UserTier() const { return _userTierOverride.value_or(_userTier); }

    std::optional<int> UserTierOverride() const { return _userTierOverride; }

    void SetUserTierOverride(std::optional<int> tier);

    void ResetUserTierOverride() { SetUserTierOverride(std::nullopt); }

    std::optional<float> MoneySpend() const;

    const LocalData& Data() const { return _data; }

    // One at a time: a call while one runs gets its task. Nothing happens while disabled.
    Runtime::Task<> SyncUserDataAsync(Runtime::CancellationToken token = {});
    void SyncUserData();

    void Reset();

private:
    Runtime::Task<> SyncInternalAsync(Runtime::CancellationToken token);
    void UpdateUserTier();
    void Log(Loggers::LogLevel level, const std::string& message) const;

    UserTierResolver _userTierResolver;
    std::shared_ptr<IUserPurchaseSource> _client;
    std::shared_ptr<Loggers::ILogger> _logger;
    LocalData _data;
    int _userTier = 0;
    std::optional<int> _userTierOverride;
    bool _isEnabled = false;
    bool _isReady = false;
    std::optional<Runtime::Task<>> _syncTask;
    Runtime::ScopedSubscription _accountChanged;
};

// A configure and a run action "UserSegregationService" in CommonServices, Main queue.
class UserSegregationServiceModule final : public Halden::IAppHostModule {
public:
    static constexpr const char* ServiceName = "UserSegregationService";
    using ConfigAction = std::function<void(UserSegregationServiceConfig&)>;

    explicit UserSegregationServiceModule(ConfigAction action) : _action(std::move(action)) {}

    void AttachToAppHostBuilder(Halden::IAppHostBuilder& builder) override;

private:
    ConfigAction _action;
};

RUNTIME_TYPE_NAME(UserSegregationServiceModule,
                  "Loomwork.UserSegregation.UserSegregationServiceModule")

class UserSegregationServiceModuleExtensions {
public:
    UserSegregationServiceModuleExtensions() = delete;

    static Halden::IAppHostBuilder&
    AddUserSegregationService(Halden::IAppHostBuilder& builder,
                              UserSegregationServiceModule::ConfigAction action);
};

}  // namespace Loomwork::UserSegregation

#pragma once

// Payer prediction: asks a predictor for the probability that the player pays, keeps the last
// successful prediction in the preferences ("LW_PayerPredictionServiceData") and turns what it
// knows into the player's payer tier through the game's resolver. A tier may be forced (the
// developer console's override); every change of the effective tier is announced.

#include <any>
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
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Halden::Storage {
template <class T>
class EnginePlayerPrefsProvider;
}

namespace Loomwork::PayerPrediction {

struct PayerPredictionResult {
    bool Success = false;
    std::string Error;
    float Probability = 0;

    static PayerPredictionResult Failed(std::string error) { return {false, std::move(error), 0}; }

    static PayerPredictionResult Predicted(float probability) { return {true, {}, probability}; }
};

class IPayerPredictor {
public:
    virtual ~IPayerPredictor() = default;

    virtual Runtime::Task<PayerPredictionResult> PredictAsync(Runtime::CancellationToken token) = 0;
};

// What the resolver sees of the stored prediction.
class IPayerPredictionData {
public:
    virtual ~IPayerPredictionData() = default;

    virtual std::optional<float> Probability() const = 0;
    virtual int PredictionsCount() const = 0;
};

// The stored record. A stored probability that is not a finite number reads as none.
class PayerPredictionServiceData final : public IPayerPredictionData {
public:
    template <class Self = PayerPredictionServiceData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("Probability", &Self::_probability),
            Field("PredictionsCount", &Self::_predictionsCount),
            Field("UserTier", &Self::_userTier),
        };
    }

    std::optional<float> Probability() const override;

    int PredictionsCount() const override { return _predictionsCount; }

    // Carried along, never changed by the service.
    int UserTier() const { return _userTier; }

    bool IsSynced() const { return Probability().has_value(); }

    // The result's probability, and one more prediction (saturating).
    void SyncData(const PayerPredictionResult& result);

private:
    std::optional<float> _probability;
    std::int32_t _predictionsCount = 0;
    std::int32_t _userTier = 0;
};

using UserTierResolver = std::function<std::optional<int>(const IPayerPredictionData&)>;

struct PayerPredictionServiceConfig {
    bool Enabled = true;
    std::shared_ptr<IPayerPredictor> Predictor;
    UserTierResolver Resolver;
    int DefaultUserTier = 0;
    std::vector<std::shared_ptr<Loggers::ILogger>> Loggers;
};

class PayerPredictionService {
public:
    static constexpr const char* LocalDataKey = "LW_PayerPredictionServiceData";

    // The process-wide service, made on first use.
    static PayerPredictionService& Instance();

    PayerPredictionService();
    ~PayerPredictionService();
    PayerPredictionService(const PayerPredictionService&) = delete;
    PayerPredictionService& operator=(const PayerPredictionService&) = delete;

    // Enabled: argument-null "Predictor", then "UserTierResolver", when missing; loads the record
    // and registers it with the storage service (autosave).
    void Configure(const PayerPredictionServiceConfig& config);
    // Resolves the tier without announcing it; ready afterwards, enabled or not.
    void Run();

    bool IsEnabled() const { return _isEnabled; }

    bool IsReady() const { return _isReady; }

    // The override when one is set, else the resolved tier.
    int UserTier() const { return _userTierOverride.value_or(_userTier); }

    std::optional<int> UserTierOverride() const { return _userTierOverride; }

    void SetUserTierOverride(std::optional<int> tier);

    void ResetUserTierOverride() { SetUserTierOverride(std::nullopt); }

    // None without a record (disabled).
    const PayerPredictionServiceData* Data() const;

    std::optional<float> Probability() const;

    // (user data): a prediction is about to be asked for.
    Runtime::Event<const std::any&>& PredictionStarted() { return _predictionStarted; }

    // (result, user data): a prediction ended, successfully or not.
    Runtime::Event<const PayerPredictionResult&, const std::any&>& PredictionCompleted() {
        return _predictionCompleted;
    }

    Runtime::Event<>& UserTierChanged() { return _userTierChanged; }

    // "Service not ready." / "Service not enabled." are thrown here, not through the task. While
    // a synchronisation runs, later calls get its task and their user data is not used.
    Runtime::Task<> SyncUserDataAsync(std::any userData, Runtime::CancellationToken token = {});
    // Fire and forget: the readiness errors and the task's failure are logged.
    void SyncUserData(std::any userData);

    // Forgets every prediction (developer console); nothing when disabled, "Service not ready."
    // before the run.
    void Reset();

private:
    Runtime::Task<> SyncUserDataInternalAsync(std::any userData, Runtime::CancellationToken token);
    void UpdateUserTier();
    void CheckUserTierChanged();
    void LoadData();

    std::shared_ptr<Loggers::ILogger> _logger;
    std::shared_ptr<IPayerPredictor> _predictor;
    UserTierResolver _userTierResolver;
    std::shared_ptr<Halden::Storage::EnginePlayerPrefsProvider<PayerPredictionServiceData>>
        _dataProvider;
    int _userTier = 0;
    int _lastUserTier = 0;
    std::optional<int> _userTierOverride;
    bool _isEnabled = false;
    bool _isReady = false;
    Runtime::Event<const std::any&> _predictionStarted;
    Runtime::Event<const PayerPredictionResult&, const std::any&> _predictionCompleted;
    Runtime::Event<> _userTierChanged;
    std::optional<Runtime::Task<>> _syncTask;
};

// For tests and development: waits a second, then answers the listed probabilities in order and
// afterwards uniform values in [Min, Max]; always a success.
class TestPayerPredictor final : public IPayerPredictor {
public:
    TestPayerPredictor() = default;

    explicit TestPayerPredictor(std::vector<float> probabilities)
        : _probabilities(std::move(probabilities)) {}

    Runtime::Task<PayerPredictionResult> PredictAsync(Runtime::CancellationToken token) override;

    float Min = 0;
    float Max = 1;

private:
    std::vector<float> _probabilities;
    std::size_t _index = 0;
};

// A configure and a run action "PayerPredictionService" in CommonServices, Main queue.
class PayerPredictionServiceModule final : public Halden::IAppHostModule {
public:
    static constexpr const char* ServiceName = "PayerPredictionService";
    using ConfigAction = std::function<void(PayerPredictionServiceConfig&)>;

    explicit PayerPredictionServiceModule(ConfigAction action) : _action(std::move(action)) {}

    void AttachToAppHostBuilder(Halden::IAppHostBuilder& builder) override;

private:
    ConfigAction _action;
};

RUNTIME_TYPE_NAME(PayerPredictionServiceModule,
                  "Loomwork.PayerPrediction.PayerPredictionServiceModule")

class PayerPredictionServiceModuleExtensions {
public:
    PayerPredictionServiceModuleExtensions() = delete;

    static Halden::IAppHostBuilder&
    AddPayerPredictionService(Halden::IAppHostBuilder& builder,
                              PayerPredictionServiceModule::ConfigAction action);
};

}  // namespace Loomwork::PayerPrediction

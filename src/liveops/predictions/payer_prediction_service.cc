/*
 * Turns a predictor's answer into a stored probability and a player tier. Configure() loads the
 * record, Run() resolves the first tier from it and marks the service ready, and a successful
 * synchronisation then goes through predictor, record, completion event, tier and save in that
 * order. Callers see the override if one is set, otherwise the last resolved tier; _lastUserTier
 * keeps the value last compared, so an unchanged tier raises nothing. Overlapping synchronisations
 * share one task. The module at the end hooks Configure() and Run() into the app host.
 */
#include "liveops/predictions/payer_prediction_service.h"

#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "host/app_host/app_host_action_extensions.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "host/app_host/task_extensions.h"
#include "host/framework/logger_extensions.h"
#include "host/framework/logger_utils.h"
#include "host/storage/engine_player_prefs_provider.h"
#include "host/storage/json_data_serializer.h"
#include "host/storage/storage_service.h"
#include "platform/engine/random.h"
#include "platform/runtime/console.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork::PayerPrediction {
namespace {

// A function-local static is built on the first call, so Instance() and the reset hook can use it
// without depending on the initialisation order of other source files.
std::unique_ptr<PayerPredictionService>& HeldPayerService() {
    static std::unique_ptr<PayerPredictionService> instance;
    return instance;
}

// After a reset the next Instance() builds an unconfigured service; a reference kept from before
// it dangles.
RUNTIME_PROCESS_RESET(Game, [] { HeldPayerService().reset(); });

void Log(Loggers::ILogger* logger, Loggers::LogLevel level, const std::string& message) {
    if (logger != nullptr) {
        logger->Log(level, message);
    }
}

std::string ProbabilityText(float probability) {
    return Runtime::Format("{0}", probability);
}

}  // namespace

std::optional<float> PayerPredictionServiceData::Probability() const {
    if (_probability && std::isfinite(*_probability)) {
        return _probability;
    }
    return std::nullopt;
}

void PayerPredictionServiceData::SyncData(const PayerPredictionResult& result) {
    _probability = result.Probability;
    // Signed overflow is undefined in C++, so the count stops at the limit: 2147483646 becomes
    // 2147483647 and then stays there.
    if (_predictionsCount < std::numeric_limits<std::int32_t>::max()) {
        ++_predictionsCount;
    }
}

PayerPredictionService& PayerPredictionService::Instance() {
    if (!HeldPayerService()) {
        HeldPayerService() = std::make_unique<PayerPredictionService>();
    }
    return *HeldPayerService();
}

PayerPredictionService::PayerPredictionService() = default;
PayerPredictionService::~PayerPredictionService() = default;

// A disabled config needs neither predictor nor resolver, because the early return comes before
// both checks. On a fresh service it also leaves _dataProvider and _logger null, which the other
// methods have to cope with.
void PayerPredictionService::Configure(const PayerPredictionServiceConfig& config) {
    _isEnabled = config.Enabled;
    if (!_isEnabled) {
        return;
    }
    if (!config.Predictor) {
        throw Runtime::ArgumentNullException("Predictor");
    }
    if (!config.Resolver) {
        throw Runtime::ArgumentNullException("UserTierResolver");
    }
    _predictor = config.Predictor;
    _userTierResolver = config.Resolver;
    // Stands until the resolver yields a value: with a default of 5 and a resolver that returns
    // none for an empty record, UserTier() still reads 5 after Run().
    _userTier = config.DefaultUserTier;
    _dataProvider =
        std::make_shared<Halden::Storage::EnginePlayerPrefsProvider<PayerPredictionServiceData>>(
            LocalDataKey, std::make_shared<Halden::Storage::JsonDataSerializer>());
    _dataProvider->LoadOrCreate();
    Halden::Storage::StorageService::Instance().AddDataProvider(
        LocalDataKey, _dataProvider, Halden::Storage::DataProviderOptions::Autosave);
    _logger = Loggers::LoggerUtils::GetLoggerWrapper(&config.Loggers, false);
}

void PayerPredictionService::Run() {
    if (_isEnabled) {
        UpdateUserTier();
    }
    // Taking the current tier as the one already known keeps the start silent: a move from 5 to 2
    // in Run() raises no event, and later checks compare with 2.
    _lastUserTier = UserTier();
    _isReady = true;
}

// The pointer does not own the record. Fetch it again after Reset(), which clears and reloads what
// it points to.
const PayerPredictionServiceData* PayerPredictionService::Data() const {
    return _dataProvider ? _dataProvider->Data().get() : nullptr;
}

std::optional<float> PayerPredictionService::Probability() const {
    const PayerPredictionServiceData* data = Data();
    return data ? data->Probability() : std::nullopt;
}

void PayerPredictionService::SetUserTierOverride(std::optional<int> tier) {
    if (tier == _userTierOverride) {
        return;
    }
    _userTierOverride = tier;
    // UpdateUserTier() does nothing while an override is set, so _userTier may lag behind
    // predictions made in the meantime. It is resolved again here, before the comparison, so that
    // the event reflects the tier callers will now read.
    if (!tier && _isEnabled && _isReady) {
        UpdateUserTier();
    }
    CheckUserTierChanged();
}

// Keeps the old tier when an override is set, when there is no resolver or record, when the
// resolver returns none and when it throws. Raises no event itself; callers that want one follow
// with CheckUserTierChanged().
void PayerPredictionService::UpdateUserTier() {
    if (_userTierOverride || !_userTierResolver || Data() == nullptr) {
        return;
    }
    try {
        if (const std::optional<int> tier = _userTierResolver(*Data())) {
            _userTier = *tier;
            Log(_logger.get(), Loggers::LogLevel::Information,
                Runtime::Format("Resolved user tier = {0}.", _userTier));
        } else {
            Log(_logger.get(), Loggers::LogLevel::Information,
                Runtime::Format("User tier not resolved. Kept old tier = {0}.", _userTier));
        }
    } catch (...) {
        if (_logger) {
            Loggers::LogException(*_logger, "Failed to resolve user tier.",
                                  std::current_exception(), Loggers::LogLevel::Error);
        }
    }
}

void PayerPredictionService::CheckUserTierChanged() {
    if (UserTier() != _lastUserTier) {
        // Stored before raising, so a handler that sets an override and re-enters this method
        // compares with the tier being announced, not with the one before it.
        _lastUserTier = UserTier();
        _userTierChanged.Raise();
    }
}

Runtime::Task<> PayerPredictionService::SyncUserDataAsync(std::any userData,
                                                          Runtime::CancellationToken token) {
    if (!_isReady) {
        throw Runtime::InvalidOperationException("Service not ready.");
    }
    if (!_isEnabled) {
        throw Runtime::InvalidOperationException("Service not enabled.");
    }
    // A caller who joins a running task also has its token ignored: the prediction keeps the token
    // of the call that started it.
    if (!_syncTask || _syncTask->IsCompleted()) {
        if (!token.CanBeCanceled()) {
            token = Halden::Threading::EngineCancellationTokenSource::GlobalToken();
        }
        _syncTask = SyncUserDataInternalAsync(std::move(userData), token);
    }
    return *_syncTask;
}

void PayerPredictionService::SyncUserData(std::any userData) {
    try {
        Halden::Threading::TaskExtensions::Forget(SyncUserDataAsync(std::move(userData)));
    } catch (...) {
        // A service that was never configured, or was configured as disabled from the start, has
        // no logger, and those are states in which the call above throws. The console takes the
        // message then.
        if (_logger) {
            Loggers::LogError(*_logger, std::current_exception());
        } else {
            Runtime::Console::LogError(Runtime::ExceptionText(std::current_exception()));
        }
    }
}

// Holds userData by value because it is needed again after the co_await. A predictor error becomes
// a Failed result instead of leaving through the task, so callers learn of it from
// PredictionCompleted().
Runtime::Task<>
PayerPredictionService::SyncUserDataInternalAsync(std::any userData,
                                                  Runtime::CancellationToken token) {
    _predictionStarted.Raise(userData);
    PayerPredictionResult result;
    bool changed = false;
    std::exception_ptr thrown;
    try {
        // The call sits inside the try as well, so an exception thrown before a task is returned
        // is handled like one from the awaited task.
        Runtime::Task<PayerPredictionResult> prediction = _predictor->PredictAsync(token);
        result = co_await prediction;
    } catch (...) {
        thrown = std::current_exception();
    }
    if (thrown) {
        result = PayerPredictionResult::Failed(Runtime::ExceptionMessage(thrown));
        if (_logger) {
            Loggers::LogError(*_logger, "Failed to make payer prediction.", thrown);
        }
    } else if (result.Success && !std::isfinite(result.Probability)) {
        // A probability that is no number matches no tier and cannot be counted in percent.
        result = PayerPredictionResult::Failed("Probability is not a number.");
        Log(_logger.get(), Loggers::LogLevel::Error,
            "Failed to make payer prediction. Error = '" + result.Error + "'");
    } else if (result.Success) {
        _dataProvider->Data()->SyncData(result);
        changed = true;
        Log(_logger.get(), Loggers::LogLevel::Information,
            "Payer prediction = " + ProbabilityText(result.Probability) + ".");
    } else {
        Log(_logger.get(), Loggers::LogLevel::Error,
            "Failed to make payer prediction. Error = '" + result.Error + "'");
    }
    // Raised before the tier is resolved: after a success a handler finds the new probability in
    // Data() but still the old resolved tier in UserTier().
    _predictionCompleted.Raise(result, userData);
    UpdateUserTier();
    CheckUserTierChanged();
    // The other branches left the record as it was, so there is nothing to write for them.
    if (changed) {
        _dataProvider->Save();
    }
}

void PayerPredictionService::Reset() {
    if (!_isEnabled) {
        return;
    }
    if (!_isReady) {
        throw Runtime::InvalidOperationException("Service not ready.");
    }
    _dataProvider->Clear();
    _dataProvider->Delete();
    _dataProvider->LoadOrCreate();
    // Starts from 0, not from the configured default, and 0 remains if the resolver returns none
    // for the fresh record. The override has to go before UpdateUserTier(), which returns at once
    // while one is set.
    _userTier = 0;
    _userTierOverride.reset();
    UpdateUserTier();
    CheckUserTierChanged();
}

// Ignores the token, so cancelling does not shorten the wait. With the list {0.1, 0.9} the first
// two calls return those values and the third goes on to Range().
Runtime::Task<PayerPredictionResult> TestPayerPredictor::PredictAsync(Runtime::CancellationToken) {
    co_await Runtime::Delay(1000);
    if (_index < _probabilities.size()) {
        co_return PayerPredictionResult::Predicted(_probabilities[_index++]);
    }
    co_return PayerPredictionResult::Predicted(Engine::Random::Range(Min, Max));
}

void PayerPredictionServiceModule::AttachToAppHostBuilder(Halden::IAppHostBuilder& builder) {
    using Halden::AppHostAction;
    using Halden::AppHostActionExtensions;
    AppHostActionExtensions::AddConfigureAction(
        builder, Halden::AppHostQueue::Main, ServiceName,
        AppHostAction::Callback("Loomwork.PayerPrediction.PayerPredictionServiceModule.Configure",
                                [this](Halden::IAppHost&) {
                                    PayerPredictionServiceConfig config;
                                    // Without an action the config keeps its defaults, enabled but
                                    // with no predictor, and Configure() throws for "Predictor".
                                    // The callback holds a plain pointer to the module, which must
                                    // therefore still exist when it runs.
                                    if (_action) {
                                        _action(config);
                                    }
                                    PayerPredictionService::Instance().Configure(config);
                                }));
    AppHostActionExtensions::AddRunAction(
        builder, Halden::AppHostQueue::Main, ServiceName,
        AppHostAction::Callback(
            "Loomwork.PayerPrediction.PayerPredictionServiceModule.Run",
            [](Halden::IAppHost&) { PayerPredictionService::Instance().Run(); }));
}

Halden::IAppHostBuilder& PayerPredictionServiceModuleExtensions::AddPayerPredictionService(
    Halden::IAppHostBuilder& builder, PayerPredictionServiceModule::ConfigAction action) {
    return builder.AddModule(std::make_shared<PayerPredictionServiceModule>(std::move(action)),
                             Halden::AddModuleOptions::None);
}

}  // namespace Loomwork::PayerPrediction

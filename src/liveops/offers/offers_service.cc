#include "liveops/offers/offers_service.h"

#include <exception>
#include <utility>

#include "host/app_host/app_host_scene_object_extensions.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "host/app_host/i_app_host.h"
#include "host/framework/logger_extensions.h"
#include "host/framework/logger_utils.h"
#include "host/storage/json_file_provider.h"
#include "host/storage/storage_service.h"
#include "liveops/offers/offers_service_data.h"
#include "liveops/offers/offers_service_events_handler.h"
#include "liveops/offers/offers_service_module.h"
#include "liveops/offers/offers_service_utils.h"
#include "platform/engine/time.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork::Offers {
namespace {

constexpr const char* kServiceSource = "OffersService";

std::unique_ptr<OffersService>& Held() {
    static std::unique_ptr<OffersService> instance;
    return instance;
}

RUNTIME_PROCESS_RESET(Game, [] { Held().reset(); });

void Log(Loggers::ILogger* logger, Loggers::LogLevel level, const std::string& message) {
    if (logger != nullptr) {
        logger->Log(level, message);
    }
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

OffersService& OffersService::Instance() {
    if (!Held()) {
        Held() = std::make_unique<OffersService>();
    }
    return *Held();
}

OffersService::OffersService()
    : _sync([this](Runtime::CancellationToken token) { return RunSync(token); }) {}

OffersService::~OffersService() = default;

Runtime::Task<> OffersService::ConfigureAsync(const OffersServiceConfig& config,
                                              Runtime::CancellationToken token) {
    _enabled = config.Enabled;
    _providers = config.Providers();
    _logger = Loggers::LoggerUtils::GetLoggerWrapper(&config.Loggers(), false);
    if (_providers.empty()) {
        Log(_logger.get(), Loggers::LogLevel::Warning, "No offer providers. Disable service.");
        _enabled = false;
    }
    if (_enabled) {
        _dataProvider =
            std::make_shared<Halden::Storage::JsonFileProvider<OffersServiceData>>(kFileName);
        LoadData();
        Halden::Storage::StorageService::Instance().AddDataProvider(
            kStorageId, _dataProvider, Halden::Storage::DataProviderOptions::Autosave);
        for (const std::shared_ptr<IOffersProvider>& provider : _providers) {
            Runtime::Task<> configure = provider->ConfigureAsync(*_dataProvider->Data(), token);
            co_await configure;
            _providerSubscriptions.push_back(provider->SyncOffersStarted().Subscribe(
                this, &OffersService::OnProviderSyncStarted));
            _providerSubscriptions.push_back(provider->SyncOffersCompleted().Subscribe(
                this, &OffersService::OnProviderSyncCompleted));
        }
    }
    Log(_logger.get(), Loggers::LogLevel::Information, "Service configured.");
    _workStatus = 1;
}

Runtime::Task<> OffersService::RunAsync(Halden::IAppHost& appHost,
                                        Runtime::CancellationToken token) {
    if (_enabled) {
        for (const std::shared_ptr<IOffersProvider>& provider : _providers) {
            Runtime::Task<> run = provider->RunAsync(token);
            co_await run;
        }
        _eventsHandler =
            Halden::AppHostSceneObjectExtensions::CreateChild<OffersServiceEventsHandler>(
                appHost.SceneObject(), kEventsHandlerName);
        _pauseSubscription =
            _eventsHandler->ApplicationPause().Subscribe(this, &OffersService::OnApplicationPause);
    }
    Log(_logger.get(), Loggers::LogLevel::Information, "Service started.");
    // What a provider published before now is read afresh.
    DropOffersCache();
    _workStatus = 2;
}

void OffersService::LoadData() {
    _dataProvider->LoadOrCreate();
    _dataProvider->Data()->SetLogger(_logger);
}

const OffersServiceData& OffersService::RequireData(const std::string& id) const {
    if (!_dataProvider || !_dataProvider->Data()) {
        throw Runtime::InvalidOperationException("Service is not configured.");
    }
    if (id.empty()) {
        throw Runtime::ArgumentNullException("id");
    }
    return *_dataProvider->Data();
}

void OffersService::RequireReady() const {
    if (!IsReady()) {
        throw Runtime::InvalidOperationException("Service is not ready.");
    }
}

OffersPtr OffersService::Offers() {
    RequireReady();
    if (!_offers) {
        _offers = BuildOffers();
    }
    return _offers;
}

OffersPtr OffersService::BuildOffers() const {
    if (!_enabled) {
        return OffersCollection::Empty();
    }
    if (_providers.size() == 1) {
        return _providers.front()->Offers();
    }
    auto merged = std::make_shared<OffersCollection>();
    for (const std::shared_ptr<IOffersProvider>& provider : _providers) {
        const OffersPtr offers = provider->Offers();
        if (!offers) {
            continue;
        }
        for (const OfferPtr& offer : *offers) {
            if (merged->Contains(offer->Id())) {
                Log(_logger.get(), Loggers::LogLevel::Warning,
                    Runtime::Format("Offer {0} of {1} is left out: its id is taken already.",
                                    offer->Id(), provider->Id()));
                continue;
            }
            merged->Add(offer);
        }
    }
    return merged;
}

bool OffersService::ContainsOffer(const std::string& id) {
    const OffersPtr offers = Offers();
    return offers && offers->Contains(id);
}

OfferPtr OffersService::GetOffer(const std::string& id) {
    const OffersPtr offers = Offers();
    if (!offers) {
        throw Runtime::KeyNotFoundException("The given key '" + id
                                            + "' was not present in the dictionary.");
    }
    return offers->GetOffer(id);
}

OfferPtr OffersService::FindOffer(const std::string& id) {
    const OffersPtr offers = Offers();
    return offers ? offers->FindOffer(id) : nullptr;
}

OfferPtr OffersService::FindOffer(const std::string& id, IOffersProvider*& provider) const {
    provider = nullptr;
    if (!_enabled) {
        return nullptr;
    }
    for (const std::shared_ptr<IOffersProvider>& candidate : _providers) {
        const OffersPtr offers = candidate->Offers();
        if (!offers) {
            continue;
        }
        if (OfferPtr offer = offers->FindOffer(id)) {
            provider = candidate.get();
            return offer;
        }
    }
    return nullptr;
}

bool OffersService::IsOfferConsumed(const std::string& id) const {
    return RequireData(id).ConsumedOfferIds().contains(id);
}

bool OffersService::IsOfferConsumed(const OfferPtr& offer) const {
    if (!offer) {
        throw Runtime::ArgumentNullException("offer");
    }
    return IsOfferConsumed(offer->Id());
}

bool OffersService::IsOfferDismissed(const std::string& id) const {
    return RequireData(id).DismissedOfferIds().contains(id);
}

bool OffersService::IsOfferDismissed(const OfferPtr& offer) const {
    if (!offer) {
        throw Runtime::ArgumentNullException("offer");
    }
    return IsOfferDismissed(offer->Id());
}

void OffersService::ConsumeOffer(const std::string& id) {
    Decide(Decision::Consume, id);
}

void OffersService::ConsumeOffer(const OfferPtr& offer) {
    if (!offer) {
        throw Runtime::ArgumentNullException("offer");
    }
    ConsumeOffer(offer->Id());
}

void OffersService::DismissOffer(const std::string& id) {
    Decide(Decision::Dismiss, id);
}

void OffersService::DismissOffer(const OfferPtr& offer) {
    if (!offer) {
        throw Runtime::ArgumentNullException("offer");
    }
    DismissOffer(offer->Id());
}

void OffersService::Decide(Decision decision, const std::string& id) {
    static_cast<void>(RequireData(id));
    const bool consume = decision == Decision::Consume;
    IOffersProvider* provider = nullptr;
    const OfferPtr offer = FindOffer(id, provider);
    if (!offer) {
        Log(_logger.get(), Loggers::LogLevel::Warning,
            Runtime::Format(consume ? "Failed to consume offer {0}. Offer not found."
                                    : "Failed to dismiss offer {0}. Offer not found.",
                            id));
        return;
    }
    if (auto* handler = dynamic_cast<IOffersServiceEventsHandler*>(provider)) {
        if (consume) {
            handler->OnConsumeOffer(offer->Id());
        } else {
            handler->OnDismissOffer(offer->Id());
        }
    }
    OffersServiceData& data = *_dataProvider->Data();
    if (consume) {
        // A consumed offer was bought: keep that even if the game is killed before the next
        // autosave.
        if (data.AddConsumedOfferId(offer->Id())) {
            _dataProvider->Save();
        }
    } else {
        static_cast<void>(data.AddDismissedOfferId(offer->Id()));
    }
    try {
        (consume ? _offerConsumed : _offerDismissed).Raise(offer);
    } catch (...) {
        if (_logger) {
            Loggers::LogError(*_logger, std::current_exception());
        }
    }
}

void OffersService::OnApplicationPause(bool paused) {
    if (!IsEnabled()) {
        return;
    }
    const float now = Engine::Time::RealtimeSinceStartup();
    if (paused) {
        _appPauseTimestamp = now;
        return;
    }
    const float inactiveTime = now - _appPauseTimestamp;
    for (const std::shared_ptr<IOffersProvider>& provider : _providers) {
        if (auto* handler = dynamic_cast<IOffersServiceEventsHandler*>(provider.get())) {
            handler->OnApplicationResume(inactiveTime);
        }
    }
}

void OffersService::SyncOffers() {
    SyncOffers(0.0F);
}

void OffersService::SyncOffers(float delaySeconds) {
    Runtime::Task<SyncOffersResultPtr> sync =
        _sync.Request(Inbox::SyncDelayMilliseconds(delaySeconds),
                      Halden::Threading::EngineCancellationTokenSource::GlobalToken());
    // Dropped: whoever wants the result awaits SyncOffersAsync.
    static_cast<void>(sync);
}

Runtime::Task<SyncOffersResultPtr>
OffersService::SyncOffersAsync(Runtime::CancellationToken token) {
    return _sync.Request(0, token);
}

Runtime::Task<SyncOffersResultPtr> OffersService::RunSync(Runtime::CancellationToken token) {
    Runtime::Task<> wait = _sync.WaitDelay(token);
    co_await wait;
    RequireReady();
    if (!_enabled) {
        co_return SyncOffersResult::Empty();
    }
    StartStep(kServiceSource);
    SyncOffersResultPtr result;
    if (_providers.size() == 1) {
        Runtime::Task<SyncOffersResultPtr> one =
            SafeProviderSync(*_providers.front(), nullptr, token);
        result = co_await one;
        if (!result) {
            result = SyncOffersResult::Empty();
        }
    } else {
        auto accumulator = std::make_shared<SyncOffersResult>();
        for (const std::shared_ptr<IOffersProvider>& provider : _providers) {
            Runtime::Task<SyncOffersResultPtr> each =
                SafeProviderSync(*provider, accumulator.get(), token);
            co_await each;
        }
        result = accumulator;
    }
    {
        decltype(_sync)::FinishingScope finishing(_sync);
        StopStep(kServiceSource, result);
    }
    co_return result;
}

Runtime::Task<SyncOffersResultPtr>
OffersService::SafeProviderSync(IOffersProvider& provider, SyncOffersResult* accumulator,
                                Runtime::CancellationToken token) {
    std::exception_ptr failure;
    try {
        Log(_logger.get(), Loggers::LogLevel::Information,
            provider.Id() + ": Offers synchronization started.");
        Runtime::Task<SyncOffersResultPtr> sync = provider.SyncOffersAsync(token);
        SyncOffersResultPtr result = co_await sync;
        if (accumulator != nullptr && result) {
            accumulator->UnionWith(*result);
        }
        Log(_logger.get(), Loggers::LogLevel::Information,
            Runtime::Format("{0}: Offers synchronization completed (has changes = {1}).",
                            provider.Id(), TrueFalse(result && result->HasChanges())));
        co_return result;
    } catch (...) {
        failure = std::current_exception();
    }
    if (_logger) {
        Loggers::LogException(*_logger, provider.Id() + ": Failed to synchronize offers.", failure,
                              Loggers::LogLevel::Error);
    }
    std::shared_ptr<SyncOffersResult> unchanged;
    SyncOffersResult* target = accumulator;
    if (target == nullptr) {
        unchanged = std::make_shared<SyncOffersResult>();
        target = unchanged.get();
    }
    if (const OffersPtr offers = provider.Offers()) {
        target->AddOffers(*offers, OfferSyncStatus::Unchanged);
    }
    co_return unchanged ? SyncOffersResultPtr(unchanged) : SyncOffersResultPtr();
}

void OffersService::StartStep(const std::string& source) {
    _syncCounter.Start([this, &source] {
        Log(_logger.get(), Loggers::LogLevel::Information,
            "Offers synchronization started by " + source + ".");
        const OffersPtr offers = Offers();
        _baseOffers = offers ? offers->ToVector() : std::vector<OfferPtr>();
        _syncOffersStarted.Raise();
    });
}

void OffersService::StopStep(const std::string& source, const SyncOffersResultPtr& result) {
    const bool hasChanges = result && result->HasChanges();
    if (!_syncCounter.Stop(hasChanges)) {
        return;
    }
    Log(_logger.get(), Loggers::LogLevel::Information,
        Runtime::Format("Offers synchronization completed by {0} (has changes = {1}).", source,
                        TrueFalse(hasChanges)));
    if (_syncCounter.NeedDropCaches()) {
        DropOffersCache();
    }
    const std::vector<OfferPtr> snapshot = _baseOffers.value_or(std::vector<OfferPtr>());
    _baseOffers.reset();
    if (_syncOffersCompleted.Count() == 0) {
        return;
    }
    if (_providers.size() == 1) {
        _syncOffersCompleted.Raise(result ? result : SyncOffersResult::Empty());
        return;
    }
    const OffersPtr offers = Offers();
    const SyncOffersResultPtr comparison = OffersServiceUtils::MergeOffers(
        snapshot, offers ? offers->ToVector() : std::vector<OfferPtr>());
    _syncOffersCompleted.Raise(comparison);
}

void OffersService::OnProviderSyncStarted(IOffersProvider& provider) {
    if (!IsReady()) {
        _earlyProviderSyncs.insert(&provider);
        return;
    }
    StartStep(provider.Id());
}

void OffersService::OnProviderSyncCompleted(IOffersProvider& provider,
                                            const SyncOffersResultPtr& result) {
    if (_earlyProviderSyncs.erase(&provider) > 0) {
        return;
    }
    StopStep(provider.Id(), result);
}

void OffersService::ResetLocalState() {
    RequireReady();
    if (!_enabled) {
        return;
    }
    _dataProvider->Clear();
    _dataProvider->Delete();
    LoadData();
    DropOffersCache();
    for (const std::shared_ptr<IOffersProvider>& provider : _providers) {
        provider->ResetLocalState(*_dataProvider->Data());
    }
    Log(_logger.get(), Loggers::LogLevel::Information, "Offers service local state was resetted.");
}

Runtime::Task<> OffersService::ResetRemoteStateAsync(Runtime::CancellationToken token) {
    RequireReady();
    if (!_enabled) {
        co_return;
    }
    Log(_logger.get(), Loggers::LogLevel::Information, "Offers service remote state resetting.");
    std::vector<std::exception_ptr> errors;
    for (const std::shared_ptr<IOffersProvider>& provider : _providers) {
        try {
            Runtime::Task<> reset = provider->ResetRemoteStateAsync(token);
            co_await reset;
        } catch (...) {
            errors.push_back(std::current_exception());
        }
    }
    if (errors.empty()) {
        Log(_logger.get(), Loggers::LogLevel::Information,
            "Offers service remote state was sucessfully resetted.");
        co_return;
    }
    const std::exception_ptr failure =
        errors.size() == 1 ? errors.front()
                           : std::make_exception_ptr(Runtime::AggregateException(errors));
    if (_logger) {
        Loggers::LogException(*_logger, "Failed to reset offers service remote state.", failure,
                              Loggers::LogLevel::Error);
    }
    std::rethrow_exception(failure);
}

Runtime::Task<bool> OffersService::TryResetRemoteStateAsync(Runtime::CancellationToken token) {
    RequireReady();
    if (!_enabled) {
        co_return false;
    }
    try {
        Runtime::Task<> reset = ResetRemoteStateAsync(token);
        co_await reset;
    } catch (...) {
        co_return false;
    }
    co_return true;
}

}  // namespace Loomwork::Offers

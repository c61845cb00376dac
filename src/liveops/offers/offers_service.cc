/*
 * Runs the offers inbox on top of the shared inbox template: it configures and runs the providers,
 * looks up offers, and records which ones the player consumed or dismissed. A decision finds the
 * offer and its provider, tells the provider, stores the id in the service data and then raises an
 * event. Application pauses are timed and passed to the providers on resume. Queries and decisions
 * about consumed or dismissed offers need the data that configuration brings, and throw without
 * it.
 */
#include "liveops/offers/offers_service.h"

#include <exception>

#include "host/app_host/app_host_scene_object_extensions.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "host/app_host/i_app_host.h"
#include "host/framework/logger_extensions.h"
#include "host/framework/logger_utils.h"
#include "host/storage/json_file_provider.h"
#include "liveops/inbox/inbox_service_impl.h"
#include "liveops/offers/offers_service_data.h"
#include "liveops/offers/offers_service_events_handler.h"
#include "liveops/offers/offers_service_module.h"
#include "liveops/offers/offers_service_utils.h"
#include "platform/engine/time.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork::Inbox {
// Creates the template's member code for offers here, where its implementation header is included.
template class InboxService<Offers::OffersInbox>;
}

namespace Loomwork::Offers {

const Inbox::InboxTexts OffersInbox::kTexts{
    .serviceSource = "OffersService",
    .noProviders = "No offer providers. Disable service.",
    .itemLeftOut = "Offer {0} of {1} is left out: its id is taken already.",
    .items = "Offers",
    .itemsLower = "offers",
    .localStateReset = "Offers service local state was resetted.",
    .remoteStateResetting = "Offers service remote state resetting.",
    .remoteStateReset = "Offers service remote state was sucessfully resetted.",
    .remoteStateResetFailed = "Failed to reset offers service remote state.",
};

SyncOffersResultPtr OffersInbox::Merge(const std::vector<OfferPtr>& before,
                                       const std::vector<OfferPtr>& after) {
    return OffersServiceUtils::MergeOffers(before, after);
}

namespace {

// The holder sits in a function, so it is created at first use whatever the order in which static
// objects are set up.
std::unique_ptr<OffersService>& Held() {
    static std::unique_ptr<OffersService> instance;
    return instance;
}

// The reset destroys the service and the next Instance() call makes a new one, so a reference must
// not be kept across it.
RUNTIME_PROCESS_RESET(Game, [] { Held().reset(); });

}  // namespace

OffersService& OffersService::Instance() {
    if (!Held()) {
        Held() = std::make_unique<OffersService>();
    }
    return *Held();
}

OffersService::OffersService() = default;

OffersService::~OffersService() = default;

Runtime::Task<> OffersService::ConfigureAsync(const OffersServiceConfig& config,
                                              Runtime::CancellationToken token) {
    return ConfigureProvidersAsync(config.Enabled, config.Providers(),
                                   Loggers::LoggerUtils::GetLoggerWrapper(&config.Loggers(), false),
                                   token);
}

Runtime::Task<> OffersService::RunAsync(Halden::IAppHost& appHost,
                                        Runtime::CancellationToken token) {
    // A disabled service skips the providers and the pause handling but is still marked as
    // started.
    if (_enabled) {
        Runtime::Task<> run = RunProvidersAsync(token);
        // If a provider run fails, the exception leaves here: no events handler is created and the
        // service is not marked as started. Because the host is used after this wait, it must live
        // until the task ends.
        co_await run;
        _eventsHandler =
            Halden::AppHostSceneObjectExtensions::CreateChild<OffersServiceEventsHandler>(
                appHost.SceneObject(), kEventsHandlerName);
        _pauseSubscription =
            _eventsHandler->ApplicationPause().Subscribe(this, &OffersService::OnApplicationPause);
    }
    MarkStarted();
}

const OffersServiceData& OffersService::RequireData(const std::string& id) const {
    // Configuration is checked before the id, so an empty id on an unconfigured service gives the
    // configuration error.
    if (!_dataProvider || !_dataProvider->Data()) {
        throw Runtime::InvalidOperationException("Service is not configured.");
    }
    if (id.empty()) {
        throw Runtime::ArgumentNullException("id");
    }
    return *_dataProvider->Data();
}

bool OffersService::ContainsOffer(const std::string& id) {
    // Holding the shared pointer keeps this snapshot alive even if a sync replaces the collection.
    const OffersPtr offers = Offers();
    return offers && offers->Contains(id);
}

OfferPtr OffersService::GetOffer(const std::string& id) {
    const OffersPtr offers = Offers();
    if (!offers) {
        throw Runtime::KeyNotFoundException("The given key '" + id
                                            + "' was not present in the dictionary.");
    }
    // The collection returns a reference, which is copied into the returned pointer before the
    // local snapshot is released.
    return offers->GetOffer(id);
}

OfferPtr OffersService::FindOffer(const std::string& id) {
    const OffersPtr offers = Offers();
    return offers ? offers->FindOffer(id) : nullptr;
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

// The common path of both decisions. An unknown id is only logged, and nothing is stored or raised
// for it.
void OffersService::Decide(Decision decision, const std::string& id) {
    // Called just for its checks, so that a missing configuration or an empty id throws before
    // anything else happens.
    static_cast<void>(RequireData(id));
    const bool consume = decision == Decision::Consume;
    IOffersProvider* provider = nullptr;
    // Also fills in the provider that owns the offer, which is the one told about the decision.
    const OfferPtr offer = FindItem(id, provider);
    if (!offer) {
        Inbox::LogTo(_logger.get(), Loggers::LogLevel::Warning,
                     Runtime::Format(consume ? "Failed to consume offer {0}. Offer not found."
                                             : "Failed to dismiss offer {0}. Offer not found.",
                                     id));
        return;
    }
    // The provider hears of it before the id is stored, so if its handler throws, the decision is
    // neither recorded nor announced. Providers without the handler interface are passed over.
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
        // A dismissal is not saved at once; it waits for a later save of the data.
        static_cast<void>(data.AddDismissedOfferId(offer->Id()));
    }
    // The decision is already stored here, so a failing listener is logged and must not make the
    // call look failed. The event does not depend on whether the id was new: a repeated decision
    // raises it again.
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
    // A pause only notes the time; the providers are told on resume. Paused at 120.0 and resumed
    // at 150.5, they get 30.5 seconds.
    if (paused) {
        _appPauseTimestamp = now;
        return;
    }
    const float inactiveTime = now - _appPauseTimestamp;
    for (const std::shared_ptr<IOffersProvider>& provider : _providers) {
        // Handling pauses is optional for a provider, hence the cast for each one.
        if (auto* handler = dynamic_cast<IOffersServiceEventsHandler*>(provider.get())) {
            handler->OnApplicationResume(inactiveTime);
        }
    }
}

void OffersService::SyncOffers() {
    // No delay still takes the same request path as a delayed sync.
    SyncOffers(0.0F);
}

void OffersService::SyncOffers(float delaySeconds) {
    // A disabled inbox (unconfigured, or without providers) would only wait to give an empty
    // result, which is dropped here: no such wait is left under the global token.
    if (!_enabled) {
        return;
    }
    // The global token is used because the caller passes none of its own.
    Runtime::Task<SyncOffersResultPtr> sync =
        RequestSync(Inbox::SyncDelayMilliseconds(delaySeconds),
                    Halden::Threading::EngineCancellationTokenSource::GlobalToken());
    // Dropped: whoever wants the result awaits SyncOffersAsync.
    static_cast<void>(sync);
}

}  // namespace Loomwork::Offers

#pragma once

// The framework's inbox of offers: time-limited store deals from the configured providers. The
// service keeps the merged, read-only view of their offers, the player's consumed and
// dismissed decisions in "offers-service.json" (storage id "lw-offers-service", autosaved; a
// consumption is written at once, so a killed game cannot sell a one-time offer twice), and
// turns a coalesced, delayed sync request and the providers' own sync notices into one pair of
// service events per inbox-wide sync with one change list.
//
// The process-wide `Instance()` is configured and run by the module (offers_service_module.h).
// The decisions need the data, which only an enabled, configured service has: otherwise they
// fail "Service is not configured."; before run the offers, syncs and resets fail "Service is
// not ready.". Main thread only; the sync counter is atomic.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/framework/logger.h"
#include "liveops/inbox/inbox_sync.h"
#include "liveops/offers/offers_collection.h"
#include "liveops/offers/offers_provider.h"
#include "liveops/offers/sync_offers_result.h"
#include "platform/engine/ref.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Halden {
class IAppHost;
}

namespace Halden::Storage {
template <class T>
class JsonFileProvider;
}

namespace Loomwork::Offers {

class OffersServiceConfig;
class OffersServiceData;
class OffersServiceEventsHandler;

// The offers' rule: the delay only ever rises, and only a new sync takes it; a joining
// request's delay is ignored, so each sync waits at least the longest delay asked before it.
struct RaiseDelayFloor {
    static void Join(int&, int) {}

    static void Start(int& pending, int requested) {
        if (requested > pending) {
            pending = requested;
        }
    }
};

class OffersService {
public:
    static constexpr const char* kFileName = "offers-service.json";
    static constexpr const char* kStorageId = "lw-offers-service";
    static constexpr const char* kEventsHandlerName = "OffersServiceEventsHandler";

    static OffersService& Instance();

    OffersService();
    ~OffersService();
    OffersService(const OffersService&) = delete;
    OffersService& operator=(const OffersService&) = delete;

    Runtime::Task<> ConfigureAsync(const OffersServiceConfig& config,
                                   Runtime::CancellationToken token);
    // The events handler goes under the host's scene object.
    Runtime::Task<> RunAsync(Halden::IAppHost& appHost, Runtime::CancellationToken token);

    bool IsConfigured() const { return _workStatus > 0; }

    bool IsReady() const { return _workStatus == 2; }

    bool IsEnabled() const { return _enabled && IsReady(); }

    // (Spelled so.)
    bool IsSyncInProgerss() const { return _syncCounter.InProgress(); }

    // The merged offers, cached: the shared empty collection while disabled; with one provider
    // its own collection (which may be null); with several, each provider's offers in order,
    // an id that an earlier provider holds kept from that one with a warning.
    OffersPtr Offers();
    bool ContainsOffer(const std::string& id);
    // A missing id is a key-not-found error.
    OfferPtr GetOffer(const std::string& id);
    OfferPtr FindOffer(const std::string& id);

    bool IsOfferConsumed(const std::string& id) const;
    bool IsOfferConsumed(const OfferPtr& offer) const;
    bool IsOfferDismissed(const std::string& id) const;
    bool IsOfferDismissed(const OfferPtr& offer) const;

    void ConsumeOffer(const std::string& id);
    void ConsumeOffer(const OfferPtr& offer);
    void DismissOffer(const std::string& id);
    void DismissOffer(const OfferPtr& offer);

    // A sync under the global cancellation token, the task dropped; `delaySeconds` as whole
    // milliseconds (negative or NaN: none; too many saturate).
    void SyncOffers();
    void SyncOffers(float delaySeconds);
    Runtime::Task<SyncOffersResultPtr> SyncOffersAsync(Runtime::CancellationToken token);

    // Developer tools.
    void ResetLocalState();
    Runtime::Task<> ResetRemoteStateAsync(Runtime::CancellationToken token);
    Runtime::Task<bool> TryResetRemoteStateAsync(Runtime::CancellationToken token);

    Runtime::Event<>& SyncOffersStarted() { return _syncOffersStarted; }

    Runtime::Event<const SyncOffersResultPtr&>& SyncOffersCompleted() {
        return _syncOffersCompleted;
    }

    Runtime::Event<const OfferPtr&>& OfferConsumed() { return _offerConsumed; }

    Runtime::Event<const OfferPtr&>& OfferDismissed() { return _offerDismissed; }

private:
    enum class Decision {
        Consume,
        Dismiss
    };

    const OffersServiceData& RequireData(const std::string& id) const;
    void RequireReady() const;
    void Decide(Decision decision, const std::string& id);
    OfferPtr FindOffer(const std::string& id, IOffersProvider*& provider) const;

    void DropOffersCache() { _offers = nullptr; }

    OffersPtr BuildOffers() const;
    void LoadData();
    void OnApplicationPause(bool paused);

    Runtime::Task<SyncOffersResultPtr> RunSync(Runtime::CancellationToken token);
    Runtime::Task<SyncOffersResultPtr> SafeProviderSync(IOffersProvider& provider,
                                                        SyncOffersResult* accumulator,
                                                        Runtime::CancellationToken token);
    void StartStep(const std::string& source);
    void StopStep(const std::string& source, const SyncOffersResultPtr& result);
    void OnProviderSyncStarted(IOffersProvider& provider);
    void OnProviderSyncCompleted(IOffersProvider& provider, const SyncOffersResultPtr& result);

    bool _enabled = false;
    int _workStatus = 0;
    std::shared_ptr<Halden::Storage::JsonFileProvider<OffersServiceData>> _dataProvider;
    std::vector<std::shared_ptr<IOffersProvider>> _providers;
    std::vector<Runtime::ScopedSubscription> _providerSubscriptions;
    // Providers whose sync started before the service was ready: their pair is not counted.
    std::set<const IOffersProvider*> _earlyProviderSyncs;
    OffersPtr _offers;
    std::shared_ptr<Loggers::ILogger> _logger;
    float _appPauseTimestamp = 0.0F;
    Engine::Ref<OffersServiceEventsHandler> _eventsHandler;
    Runtime::ScopedSubscription _pauseSubscription;
    Runtime::Event<> _syncOffersStarted;
    Runtime::Event<const SyncOffersResultPtr&> _syncOffersCompleted;
    Runtime::Event<const OfferPtr&> _offerConsumed;
    Runtime::Event<const OfferPtr&> _offerDismissed;
    Inbox::CoalescedInboxSync<SyncOffersResultPtr, RaiseDelayFloor> _sync;
    Inbox::InboxSyncCounter _syncCounter;
    std::optional<std::vector<OfferPtr>> _baseOffers;
};

RUNTIME_TYPE_NAME(OffersService, "Loomwork.Offers.OffersService")

}  // namespace Loomwork::Offers

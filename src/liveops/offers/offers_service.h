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

#include <string>
#include <vector>

#include "liveops/inbox/inbox_service.h"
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

// The offers inbox's types and words for the inboxes' shared service.
struct OffersInbox {
    using Provider = IOffersProvider;
    using ItemPtr = OfferPtr;
    using Collection = OffersCollection;
    using ItemsPtr = OffersPtr;
    using Result = SyncOffersResult;
    using ResultPtr = SyncOffersResultPtr;
    using Data = OffersServiceData;
    using DelayRule = RaiseDelayFloor;

    static constexpr const char* kFileName = "offers-service.json";
    static constexpr const char* kStorageId = "lw-offers-service";
    static const Inbox::InboxTexts kTexts;

    static OffersPtr Items(const IOffersProvider& provider) { return provider.Offers(); }

    static Runtime::Event<IOffersProvider&>& SyncStarted(IOffersProvider& provider) {
        return provider.SyncOffersStarted();
    }

    static Runtime::Event<IOffersProvider&, const SyncOffersResultPtr&>&
    SyncCompleted(IOffersProvider& provider) {
        return provider.SyncOffersCompleted();
    }

    static Runtime::Task<SyncOffersResultPtr> SyncAsync(IOffersProvider& provider,
                                                        Runtime::CancellationToken token) {
        return provider.SyncOffersAsync(token);
    }

    static void AddUnchanged(SyncOffersResult& result, const OffersCollection& offers) {
        result.AddOffers(offers, OfferSyncStatus::Unchanged);
    }

    static SyncOffersResultPtr Merge(const std::vector<OfferPtr>& before,
                                     const std::vector<OfferPtr>& after);
};

class OffersService final : public Inbox::InboxService<OffersInbox> {
public:
    static constexpr const char* kFileName = OffersInbox::kFileName;
    static constexpr const char* kStorageId = OffersInbox::kStorageId;
    static constexpr const char* kEventsHandlerName = "OffersServiceEventsHandler";

    static OffersService& Instance();

    OffersService();
    ~OffersService() override;

    Runtime::Task<> ConfigureAsync(const OffersServiceConfig& config,
                                   Runtime::CancellationToken token);
    // The events handler goes under the host's scene object.
    Runtime::Task<> RunAsync(Halden::IAppHost& appHost, Runtime::CancellationToken token);

    // The merged offers, cached: the shared empty collection while disabled; with one provider
    // its own collection (which may be null); with several, each provider's offers in order,
    // an id that an earlier provider holds kept from that one with a warning.
    OffersPtr Offers() { return Items(); }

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
    // milliseconds (negative or NaN: none; too many saturate). A disabled inbox asks none.
    void SyncOffers();
    void SyncOffers(float delaySeconds);

    Runtime::Task<SyncOffersResultPtr> SyncOffersAsync(Runtime::CancellationToken token) {
        return RequestSync(0, token);
    }

    Runtime::Event<>& SyncOffersStarted() { return _syncStarted; }

    Runtime::Event<const SyncOffersResultPtr&>& SyncOffersCompleted() { return _syncCompleted; }

    Runtime::Event<const OfferPtr&>& OfferConsumed() { return _offerConsumed; }

    Runtime::Event<const OfferPtr&>& OfferDismissed() { return _offerDismissed; }

private:
    enum class Decision {
        Consume,
        Dismiss
    };

    const OffersServiceData& RequireData(const std::string& id) const;
    void Decide(Decision decision, const std::string& id);
    void OnApplicationPause(bool paused);

    float _appPauseTimestamp = 0.0F;
    Engine::Ref<OffersServiceEventsHandler> _eventsHandler;
    Runtime::ScopedSubscription _pauseSubscription;
    Runtime::Event<const OfferPtr&> _offerConsumed;
    Runtime::Event<const OfferPtr&> _offerDismissed;
};

RUNTIME_TYPE_NAME(OffersService, "Loomwork.Offers.OffersService")

}  // namespace Loomwork::Offers

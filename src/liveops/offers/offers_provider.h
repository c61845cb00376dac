#pragma once

// The contract of a source of offers. The offers service asks its providers in configuration
// order, configures each with the shared data object and hears each provider's own sync events
// (raised around every sync of the provider, the service's or its own; only once the service is
// ready). A sync that changes the offers replaces the collection object instead of editing it,
// so that snapshots taken earlier keep the old offers.

#include <string>

#include "liveops/offers/offers_collection.h"
#include "liveops/offers/sync_offers_result.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Offers {

class OffersServiceData;

class IOffersProvider {
public:
    virtual ~IOffersProvider() = default;

    // Unique; the key of the provider's record under "ProvidersData" and its name in the logs.
    virtual const std::string& Id() const = 0;
    // The provider's current offers; may be null before its first load. Ids are distinct across
    // all providers.
    virtual OffersPtr Offers() const = 0;

    virtual Runtime::Event<IOffersProvider&>& SyncOffersStarted() = 0;
    virtual Runtime::Event<IOffersProvider&, const SyncOffersResultPtr&>& SyncOffersCompleted() = 0;

    virtual Runtime::Task<> ConfigureAsync(OffersServiceData& serviceData,
                                           Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<> RunAsync(Runtime::CancellationToken token) = 0;
    virtual Runtime::Task<SyncOffersResultPtr>
    SyncOffersAsync(Runtime::CancellationToken token) = 0;
    // Forget the local state; `serviceData` is the fresh data object.
    virtual void ResetLocalState(OffersServiceData& serviceData) = 0;
    virtual Runtime::Task<> ResetRemoteStateAsync(Runtime::CancellationToken token) = 0;
};

RUNTIME_TYPE_NAME(IOffersProvider, "Loomwork.Offers.IOffersProvider")

// A provider that records the player's decisions itself and follows the application's pauses.
// The service calls the decisions and the resume.
class IOffersServiceEventsHandler {
public:
    virtual ~IOffersServiceEventsHandler() = default;
    virtual void OnConsumeOffer(const std::string& id) = 0;
    virtual void OnDismissOffer(const std::string& id) = 0;
    // `inactiveTime` in seconds of real time.
    virtual void OnApplicationResume(float inactiveTime) = 0;
};

}  // namespace Loomwork::Offers

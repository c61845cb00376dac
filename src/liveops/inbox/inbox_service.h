#pragma once

// What the inboxes' services share over their providers: the configure and run passes, the
// merged and cached view of the providers' items, the coalesced sync that asks every provider
// in order, the one pair of inbox-wide events that the service's own syncs and the providers'
// own sync notices make together, and the developer resets. Each inbox adds its decisions (read
// and claim, consume and dismiss) and names its types and texts in a traits struct:
//
//   Provider, ItemPtr, Collection, ItemsPtr, Result, ResultPtr, Data, DelayRule;
//   static const InboxTexts kTexts;
//   static ItemsPtr Items(const Provider&);
//   static Runtime::Event<Provider&>& SyncStarted(Provider&);
//   static Runtime::Event<Provider&, const ResultPtr&>& SyncCompleted(Provider&);
//   static Runtime::Task<ResultPtr> SyncAsync(Provider&, Runtime::CancellationToken);
//   static void AddUnchanged(Result&, const Collection&);
//   static ResultPtr Merge(const std::vector<ItemPtr>& before, const std::vector<ItemPtr>& after);
//
// The members are defined in inbox_service_impl.h, which only an inbox's own .cc includes, to
// instantiate the template once.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/framework/logger.h"
#include "liveops/inbox/inbox_sync.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"

namespace Halden::Storage {
template <class T>
class JsonFileProvider;
}

namespace Loomwork::Inbox {

// An inbox's own words in its logs; a null text is not logged.
struct InboxTexts {
    // The name the service's own syncs carry in the logs.
    const char* serviceSource;
    const char* noProviders;
    // {0} the item's id, {1} the provider's.
    const char* itemLeftOut;
    // "Letters", "Offers": "… synchronization started." and its kin.
    const char* items;
    // "letters", "offers": "…: Failed to synchronize …."
    const char* itemsLower;
    const char* localStateReset;
    const char* remoteStateResetting;
    const char* remoteStateReset;
    // Null: the failure is logged on its own.
    const char* remoteStateResetFailed;
};

template <class Traits>
class InboxService {
public:
    using Provider = typename Traits::Provider;
    using ItemPtr = typename Traits::ItemPtr;
    using ItemsPtr = typename Traits::ItemsPtr;
    using Result = typename Traits::Result;
    using ResultPtr = typename Traits::ResultPtr;
    using Data = typename Traits::Data;

    InboxService(const InboxService&) = delete;
    InboxService& operator=(const InboxService&) = delete;

    bool IsConfigured() const { return _workStatus > 0; }

    bool IsReady() const { return _workStatus == 2; }

    bool IsEnabled() const { return _enabled && IsReady(); }

    // (Spelled so.)
    bool IsSyncInProgerss() const { return _syncCounter.InProgress(); }

    // Developer tools.
    void ResetLocalState();
    Runtime::Task<> ResetRemoteStateAsync(Runtime::CancellationToken token);
    Runtime::Task<bool> TryResetRemoteStateAsync(Runtime::CancellationToken token);

protected:
    InboxService();
    virtual ~InboxService();

    // Takes the configuration: without providers the service is disabled with a warning; an
    // enabled one loads its data file, registers it for autosave and configures each provider
    // with it in order.
    Runtime::Task<> ConfigureProvidersAsync(bool enabled,
                                            std::vector<std::shared_ptr<Provider>> providers,
                                            std::shared_ptr<Loggers::ILogger> logger,
                                            Runtime::CancellationToken token);
    // Runs each provider of an enabled service in order.
    Runtime::Task<> RunProvidersAsync(Runtime::CancellationToken token);
    // Ends the run: the service is ready and reads what the providers published afresh.
    void MarkStarted();

    void RequireReady() const;

    // The merged view, cached: the shared empty collection while disabled; with one provider its
    // own collection (which may be null); with several, each provider's items in order, an id
    // that an earlier provider holds kept from that one with a warning.
    ItemsPtr Items();
    ItemPtr FindItem(const std::string& id, Provider*& provider) const;
    void DropItemsCache();

    // A coalesced sync; the delay in whole milliseconds.
    Runtime::Task<ResultPtr> RequestSync(int delayMilliseconds, Runtime::CancellationToken token);

    // The cached view is dropped; an inbox with caches of its own drops them too.
    virtual void OnItemsCacheDropped() {}

    bool _enabled = false;
    std::shared_ptr<Halden::Storage::JsonFileProvider<Data>> _dataProvider;
    std::vector<std::shared_ptr<Provider>> _providers;
    ItemsPtr _items;
    std::shared_ptr<Loggers::ILogger> _logger;
    Runtime::Event<> _syncStarted;
    Runtime::Event<const ResultPtr&> _syncCompleted;

private:
    void LoadData();
    ItemsPtr BuildItems() const;

    Runtime::Task<ResultPtr> RunSync(Runtime::CancellationToken token);
    Runtime::Task<ResultPtr> SafeProviderSync(Provider& provider, Result* accumulator,
                                              Runtime::CancellationToken token);
    void StartStep(const std::string& source);
    void StopStep(const std::string& source, const ResultPtr& result);
    void OnProviderSyncStarted(Provider& provider);
    void OnProviderSyncCompleted(Provider& provider, const ResultPtr& result);

    int _workStatus = 0;
    std::vector<Runtime::ScopedSubscription> _providerSubscriptions;
    // Providers whose sync started before the service was ready: their pair is not counted.
    std::set<const Provider*> _earlyProviderSyncs;
    CoalescedInboxSync<ResultPtr, typename Traits::DelayRule> _sync;
    InboxSyncCounter _syncCounter;
    std::optional<std::vector<ItemPtr>> _baseItems;
};

}  // namespace Loomwork::Inbox

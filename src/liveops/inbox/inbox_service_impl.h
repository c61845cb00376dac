/*
 * Takes an inbox from configuration to ready, then folds its own syncs and its providers' into one
 * started and one completed event. ConfigureProvidersAsync comes first, RunProvidersAsync next and
 * MarkStarted last; until then Items throws and provider notices are set aside. RunSync and the
 * later notices meet in StartStep and StopStep, which share the sync counter and the snapshot in
 * _baseItems. The merged view is cached in _items and rebuilt from the providers after a drop.
 */
#pragma once

// The members of InboxService. Included only by an inbox's own .cc, which instantiates the
// template for its traits once.

#include <exception>
#include <utility>

#include "host/framework/logger_extensions.h"
#include "host/storage/json_file_provider.h"
#include "host/storage/storage_service.h"
#include "liveops/inbox/inbox_service.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"

namespace Loomwork::Inbox {
// Logs through an optional logger.
inline void LogTo(Loggers::ILogger* logger, Loggers::LogLevel level, const std::string& message) {
    if (logger != nullptr) {
        logger->Log(level, message);
    }
}

inline const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// The callback keeps `this`, so the service must stay at its address; the deleted copy operations
// rule out moving it as well.
template <class Traits>
InboxService<Traits>::InboxService()
    : _sync([this](Runtime::CancellationToken token) { return RunSync(token); }) {}

template <class Traits>
InboxService<Traits>::~InboxService() = default;

template <class Traits>
Runtime::Task<> InboxService<Traits>::ConfigureProvidersAsync(
    bool enabled, std::vector<std::shared_ptr<Provider>> providers,
    std::shared_ptr<Loggers::ILogger> logger, Runtime::CancellationToken token) {
    _enabled = enabled;
    _providers = std::move(providers);
    _logger = std::move(logger);
    // An empty provider list overrides `enabled`, so the code below may count on at least one
    // provider whenever _enabled is true.
    if (_providers.empty()) {
        LogTo(_logger.get(), Loggers::LogLevel::Warning, Traits::kTexts.noProviders);
        _enabled = false;
    }
    if (_enabled) {
        _dataProvider =
            std::make_shared<Halden::Storage::JsonFileProvider<Data>>(Traits::kFileName);
        LoadData();
        Halden::Storage::StorageService::Instance().AddDataProvider(
            Traits::kStorageId, _dataProvider, Halden::Storage::DataProviderOptions::Autosave);
        for (const std::shared_ptr<Provider>& provider : _providers) {
            Runtime::Task<> configure = provider->ConfigureAsync(*_dataProvider->Data(), token);
            co_await configure;
            // Subscribing follows the awaited configuration, so notices raised during
            // ConfigureAsync are not heard. Those raised while the providers run are heard, but
            // arrive before the service is ready.
            _providerSubscriptions.push_back(Traits::SyncStarted(*provider).Subscribe(
                this, &InboxService::OnProviderSyncStarted));
            _providerSubscriptions.push_back(Traits::SyncCompleted(*provider).Subscribe(
                this, &InboxService::OnProviderSyncCompleted));
        }
    }
    LogTo(_logger.get(), Loggers::LogLevel::Information, "Service configured.");
    // A disabled service gets here too and counts as configured. If loading or a provider throws,
    // the status stays 0.
    _workStatus = 1;
}

template <class Traits>
Runtime::Task<> InboxService<Traits>::RunProvidersAsync(Runtime::CancellationToken token) {
    // MarkStarted can still make a disabled service ready, and Items then gives the empty
    // collection instead of throwing.
    if (!_enabled) {
        co_return;
    }
    for (const std::shared_ptr<Provider>& provider : _providers) {
        Runtime::Task<> run = provider->RunAsync(token);
        co_await run;
    }
}

template <class Traits>
void InboxService<Traits>::MarkStarted() {
    LogTo(_logger.get(), Loggers::LogLevel::Information, "Service started.");
    // What a provider published before now is read afresh.
    DropItemsCache();
    // From here on provider notices are counted. OnItemsCacheDropped, called just above, still
    // sees a service that is not ready.
    _workStatus = 2;
}

template <class Traits>
void InboxService<Traits>::LoadData() {
    _dataProvider->LoadOrCreate();
    // The logger is handed over with each load, at configuration and again after a local reset, so
    // the current data has it.
    _dataProvider->Data()->SetLogger(_logger);
}

template <class Traits>
void InboxService<Traits>::RequireReady() const {
    if (!IsReady()) {
        throw Runtime::InvalidOperationException("Service is not ready.");
    }
}

template <class Traits>
typename InboxService<Traits>::ItemsPtr InboxService<Traits>::Items() {
    RequireReady();
    // Null doubles as "not cached": when a single provider has no collection, each call asks it
    // again.
    if (!_items) {
        _items = BuildItems();
    }
    return _items;
}

template <class Traits>
typename InboxService<Traits>::ItemsPtr InboxService<Traits>::BuildItems() const {
    using Collection = typename Traits::Collection;
    if (!_enabled) {
        return Collection::Empty();
    }
    // A single provider's collection is handed on as it is, without merging or an id check.
    if (_providers.size() == 1) {
        return Traits::Items(*_providers.front());
    }
    auto merged = std::make_shared<Collection>();
    for (const std::shared_ptr<Provider>& provider : _providers) {
        const ItemsPtr items = Traits::Items(*provider);
        if (!items) {
            continue;
        }
        for (const ItemPtr& item : *items) {
            // The first provider to hold an id wins. If the first has a and b and the second b and
            // c, the view is a, b, c, with b from the first and one warning. Adding b twice would
            // be an argument error.
            if (merged->Contains(item->Id())) {
                LogTo(_logger.get(), Loggers::LogLevel::Warning,
                      Runtime::Format(Traits::kTexts.itemLeftOut, item->Id(), provider->Id()));
                continue;
            }
            merged->Add(item);
        }
    }
    return merged;
}

// Asks the providers directly rather than the cached view, because the caller also needs the owner
// of the item. The order is that of BuildItems, so a repeated id resolves to the same item.
// `provider` is a borrowed pointer that _providers keeps alive, and null when nothing is found.
template <class Traits>
typename InboxService<Traits>::ItemPtr InboxService<Traits>::FindItem(const std::string& id,
                                                                      Provider*& provider) const {
    provider = nullptr;
    if (!_enabled) {
        return nullptr;
    }
    for (const std::shared_ptr<Provider>& candidate : _providers) {
        const ItemsPtr items = Traits::Items(*candidate);
        if (!items) {
            continue;
        }
        if (ItemPtr item = items->Find(id)) {
            provider = candidate.get();
            return item;
        }
    }
    return nullptr;
}

template <class Traits>
void InboxService<Traits>::DropItemsCache() {
    _items = nullptr;
    OnItemsCacheDropped();
}

template <class Traits>
Runtime::Task<typename InboxService<Traits>::ResultPtr>
InboxService<Traits>::RequestSync(int delayMilliseconds, Runtime::CancellationToken token) {
    return _sync.Request(delayMilliseconds, token);
}

template <class Traits>
Runtime::Task<typename InboxService<Traits>::ResultPtr>
InboxService<Traits>::RunSync(Runtime::CancellationToken token) {
    Runtime::Task<> wait = _sync.WaitDelay(token);
    co_await wait;
    // Readiness is checked after the wait, so a request made before MarkStarted succeeds if the
    // service becomes ready during its delay.
    RequireReady();
    if (!_enabled) {
        co_return Result::Empty();
    }
    // Started ahead of the providers so that their own notices nest inside: the count goes 1, 2,
    // 1, 0 for one provider that raises its pair, and the inbox raises one pair.
    StartStep(Traits::kTexts.serviceSource);
    ResultPtr result;
    if (_providers.size() == 1) {
        Runtime::Task<ResultPtr> one = SafeProviderSync(*_providers.front(), nullptr, token);
        result = co_await one;
        if (!result) {
            result = Result::Empty();
        }
    } else {
        // Each provider's outcome is gathered in the accumulator, so the tasks' own results are
        // not read here. The providers sync one after another.
        auto accumulator = std::make_shared<Result>();
        for (const std::shared_ptr<Provider>& provider : _providers) {
            Runtime::Task<ResultPtr> each = SafeProviderSync(*provider, accumulator.get(), token);
            co_await each;
        }
        result = accumulator;
    }
    {
        // The scope covers StopStep alone, where subscribers run, and its destructor clears the
        // mark even if one of them throws.
        typename decltype(_sync)::FinishingScope finishing(_sync);
        StopStep(Traits::kTexts.serviceSource, result);
    }
    co_return result;
}

// Whatever a provider's sync throws is caught and logged, so RunSync goes on to the next provider
// and to its StopStep. With an accumulator the outcome is written there and a failure returns
// null; without one, a failure returns a result of its own.
template <class Traits>
Runtime::Task<typename InboxService<Traits>::ResultPtr>
InboxService<Traits>::SafeProviderSync(Provider& provider, Result* accumulator,
                                       Runtime::CancellationToken token) {
    std::exception_ptr failure;
    try {
        LogTo(_logger.get(), Loggers::LogLevel::Information,
              Runtime::Format("{0}: {1} synchronization started.", provider.Id(),
                              Traits::kTexts.items));
        Runtime::Task<ResultPtr> sync = Traits::SyncAsync(provider, token);
        ResultPtr result = co_await sync;
        if (accumulator != nullptr && result) {
            accumulator->UnionWith(*result);
        }
        LogTo(_logger.get(), Loggers::LogLevel::Information,
              Runtime::Format("{0}: {1} synchronization completed (has changes = {2}).",
                              provider.Id(), Traits::kTexts.items,
                              TrueFalse(result && result->HasChanges())));
        co_return result;
    } catch (...) {
        failure = std::current_exception();
    }
    if (_logger) {
        Loggers::LogException(*_logger,
                              Runtime::Format("{0}: Failed to synchronize {1}.", provider.Id(),
                                              Traits::kTexts.itemsLower),
                              failure, Loggers::LogLevel::Error);
    }
    // A failed provider keeps what it had: its items count as unchanged.
    std::shared_ptr<Result> unchanged;
    Result* target = accumulator;
    if (target == nullptr) {
        unchanged = std::make_shared<Result>();
        target = unchanged.get();
    }
    if (const ItemsPtr items = Traits::Items(provider)) {
        Traits::AddUnchanged(*target, *items);
    }
    co_return unchanged ? ResultPtr(unchanged) : ResultPtr();
}

template <class Traits>
void InboxService<Traits>::StartStep(const std::string& source) {
    _syncCounter.Start([this, &source] {
        LogTo(_logger.get(), Loggers::LogLevel::Information,
              Runtime::Format("{0} synchronization started by {1}.", Traits::kTexts.items, source));
        // Items throws unless the service is ready, so callers check that first. The list is
        // copied before the event, so it shows the inbox as it was before any subscriber reacts.
        const ItemsPtr items = Items();
        _baseItems = items ? items->ToVector() : std::vector<ItemPtr>();
        _syncStarted.Raise();
    });
}

template <class Traits>
void InboxService<Traits>::StopStep(const std::string& source, const ResultPtr& result) {
    const bool hasChanges = result && result->HasChanges();
    // The counter must hear of each stop, even a nested one, because it also remembers whether any
    // of them had changes. `hasChanges` here describes this stop alone.
    if (!_syncCounter.Stop(hasChanges)) {
        return;
    }
    LogTo(_logger.get(), Loggers::LogLevel::Information,
          Runtime::Format("{0} synchronization completed by {1} (has changes = {2}).",
                          Traits::kTexts.items, source, TrueFalse(hasChanges)));
    // Dropped before the event so that subscribers reading Items get the new view. A nested stop
    // with changes is enough, even if the last one had none.
    if (_syncCounter.NeedDropCaches()) {
        DropItemsCache();
    }
    const std::vector<ItemPtr> snapshot = _baseItems.value_or(std::vector<ItemPtr>());
    // Cleared before the event is raised: a subscriber may set off another sync whose StartStep
    // stores a new snapshot, which a later reset would wipe.
    _baseItems.reset();
    if (_syncCompleted.Count() == 0) {
        return;
    }
    if (_providers.size() == 1) {
        _syncCompleted.Raise(result ? result : Result::Empty());
        return;
    }
    // Several providers: the change list is the inbox's before and after, not their union.
    const ItemsPtr items = Items();
    // A union could list an item the inbox never shows, such as one whose id an earlier provider
    // already holds.
    const ResultPtr comparison =
        Traits::Merge(snapshot, items ? items->ToVector() : std::vector<ItemPtr>());
    _syncCompleted.Raise(comparison);
}

template <class Traits>
void InboxService<Traits>::OnProviderSyncStarted(Provider& provider) {
    // StartStep would throw here, since its snapshot needs a ready service.
    if (!IsReady()) {
        _earlyProviderSyncs.insert(&provider);
        return;
    }
    StartStep(provider.Id());
}

template <class Traits>
void InboxService<Traits>::OnProviderSyncCompleted(Provider& provider, const ResultPtr& result) {
    // Decided by the recorded start, not by IsReady: a sync begun early may complete after
    // MarkStarted, and counting its stop could end another sync's count too soon.
    if (_earlyProviderSyncs.erase(&provider) > 0) {
        return;
    }
    StopStep(provider.Id(), result);
}

template <class Traits>
void InboxService<Traits>::ResetLocalState() {
    RequireReady();
    if (!_enabled) {
        return;
    }
    _dataProvider->Clear();
    _dataProvider->Delete();
    // Must come before the loop below, which hands the providers the newly loaded data.
    LoadData();
    DropItemsCache();
    for (const std::shared_ptr<Provider>& provider : _providers) {
        provider->ResetLocalState(*_dataProvider->Data());
    }
    if (Traits::kTexts.localStateReset != nullptr) {
        LogTo(_logger.get(), Loggers::LogLevel::Information, Traits::kTexts.localStateReset);
    }
}

template <class Traits>
Runtime::Task<> InboxService<Traits>::ResetRemoteStateAsync(Runtime::CancellationToken token) {
    RequireReady();
    if (!_enabled) {
        co_return;
    }
    if (Traits::kTexts.remoteStateResetting != nullptr) {
        LogTo(_logger.get(), Loggers::LogLevel::Information, Traits::kTexts.remoteStateResetting);
    }
    std::vector<std::exception_ptr> errors;
    for (const std::shared_ptr<Provider>& provider : _providers) {
        try {
            Runtime::Task<> reset = provider->ResetRemoteStateAsync(token);
            co_await reset;
        } catch (...) {
            // One failure does not keep the remaining providers from being reset.
            errors.push_back(std::current_exception());
        }
    }
    if (errors.empty()) {
        if (Traits::kTexts.remoteStateReset != nullptr) {
            LogTo(_logger.get(), Loggers::LogLevel::Information, Traits::kTexts.remoteStateReset);
        }
        co_return;
    }
    // A lone error reaches the caller with its own type; two or more arrive wrapped in one
    // AggregateException.
    const std::exception_ptr failure =
        errors.size() == 1 ? errors.front()
                           : std::make_exception_ptr(Runtime::AggregateException(errors));
    if (_logger && Traits::kTexts.remoteStateResetFailed != nullptr) {
        Loggers::LogException(*_logger, Traits::kTexts.remoteStateResetFailed, failure,
                              Loggers::LogLevel::Error);
    } else if (_logger) {
        Loggers::LogError(*_logger, failure);
    }
    std::rethrow_exception(failure);
}

// False means disabled or failed, and a failure has already been logged by ResetRemoteStateAsync.
// A service that is not ready still throws.
template <class Traits>
Runtime::Task<bool>
InboxService<Traits>::TryResetRemoteStateAsync(Runtime::CancellationToken token) {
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

}  // namespace Loomwork::Inbox

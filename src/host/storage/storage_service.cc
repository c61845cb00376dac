/*
 * Keeps the single service instance in a replaceable slot and implements its registry and
 * autosave. Run hooks SaveAll into the host's lifecycle through a weak reference and marks the
 * service ready; until then SaveAll does nothing. Before running foreign code, SaveAll and
 * RaiseAutoSaveStarted copy what they are going to visit, so callbacks may change the
 * registrations. Failures in callbacks and saves are logged and do not stop the pass.
 */
#include "host/storage/storage_service.h"

#include <algorithm>
#include <exception>

#include "host/app_host/app_lifecycle_handler.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"
#include "platform/runtime/process_resets.h"

namespace Halden::Storage {

namespace {

// Created on first use. The instance must be owned by a shared_ptr, or weak_from_this in Run would
// give an empty reference and the autosave would do nothing.
std::shared_ptr<StorageService>& InstanceSlot() {
    static std::shared_ptr<StorageService> instance = std::make_shared<StorageService>();
    return instance;
}

// A failing callback is logged as an error with `text` and the failure; the autosave goes on.
void SafeCall(const std::function<void()>& callback, const char* text) {
    // No callback set is a normal state, and calling an empty std::function would throw.
    if (!callback) {
        return;
    }
    try {
        callback();
    } catch (...) {
        Runtime::Console::LogError(
            Runtime::Format("{0}\n{1}", text, Runtime::ExceptionText(std::current_exception())));
    }
}

}  // namespace

// Replaces the instance, so references from Instance() must not be kept across a reset. A handler
// registered by the old one does nothing once that instance is gone.
RUNTIME_PROCESS_RESET(Host, [] { InstanceSlot() = std::make_shared<StorageService>(); });

StorageService& StorageService::Instance() {
    return *InstanceSlot();
}

void StorageService::AddDataProvider(const std::string& id,
                                     std::shared_ptr<IDataProvider<>> dataProvider,
                                     DataProviderOptions options) {
    if (_providers.contains(id)) {
        throw Runtime::ArgumentException("An item with the same key has already been added. Key: "
                                         + id);
    }
    _providers.insert_or_assign(id, DataProviderEntity{std::move(dataProvider), options});
}

bool StorageService::RemoveDataProvider(const std::string& id) {
    return _providers.erase(id) > 0;
}

bool StorageService::RemoveDataProvider(const IDataProvider<>& dataProvider) {
    // Ids are collected first so that the map is not changed while it is iterated.
    std::vector<std::string> ids;
    for (const auto& [id, entity] : _providers) {
        if (entity.DataProvider.get() == &dataProvider) {
            ids.push_back(id);
        }
    }
    for (const auto& id : ids) {
        _providers.erase(id);
    }
    return !ids.empty();
}

void StorageService::SaveAll() {
    if (!_ready) {
        return;
    }
    // Taken before the listeners run, and it shares ownership: a provider removed by a listener is
    // still saved in this pass, and one added by a listener waits for the next. A provider under
    // ids "a" and "b" is saved once.
    std::vector<std::shared_ptr<IDataProvider<>>> snapshot;
    for (const auto& [id, entity] : _providers) {
        if (entity.AutosaveEnabled()
            && std::find(snapshot.begin(), snapshot.end(), entity.DataProvider) == snapshot.end()) {
            snapshot.push_back(entity.DataProvider);
        }
    }
    RaiseAutoSaveStarted();
    for (const auto& provider : snapshot) {
        // Checked after the listeners have run, so data they create or drop is taken into account.
        if (!provider->HasData()) {
            continue;
        }
        try {
            provider->Save();
        } catch (...) {
            Runtime::Console::LogException(std::current_exception());
        }
    }
    SafeCall(_autoSaveCompleted, "An error occurred while processing event AutoSaveCompleted");
}

std::uint64_t StorageService::AddAutoSaveStartedListener(std::function<void()> listener) {
    std::lock_guard lock(_autoSaveStartedLock);
    std::uint64_t id = _nextListenerId++;
    _autoSaveStarted.emplace_back(id, std::move(listener));
    return id;
}

bool StorageService::RemoveAutoSaveStartedListener(std::uint64_t listenerId) {
    std::lock_guard lock(_autoSaveStartedLock);
    return std::erase_if(_autoSaveStarted,
                         [listenerId](const auto& entry) { return entry.first == listenerId; })
           > 0;
}

void StorageService::RaiseAutoSaveStarted() {
    std::vector<std::pair<std::uint64_t, std::function<void()>>> listeners;
    {
        std::lock_guard lock(_autoSaveStartedLock);
        // The lock covers only the copy. Listeners run without it, since one that subscribes or
        // unsubscribes takes the same non-recursive mutex and would otherwise deadlock.
        listeners = _autoSaveStarted;
    }
    for (const auto& [id, listener] : listeners) {
        SafeCall(listener, "An error occurred while processing event AutoSaveStarted");
    }
}

void StorageService::Run(IAppHost& appHost, const StorageServiceConfig&) {
    // Weak, so the handler held by the host does not keep the service alive.
    std::weak_ptr<StorageService> self = weak_from_this();
    auto handler = std::make_shared<ApplicationHost::AppLifecycleHandler>(
        nullptr, nullptr, nullptr, nullptr, [self] {
            if (auto service = self.lock()) {
                service->SaveAll();
            }
        });
    appHost.AppLifecycleDispatcher().AddHandler(handler, -10000, false);
    // Set last, so the service does not count as ready if adding the handler throws.
    _ready = true;
}

}  // namespace Halden::Storage

#pragma once

// The process-wide storage service: a registry of data providers by id that saves every autosave
// provider when the application enters the background.
//
// It loads nothing: owners load their data objects, register the providers, and save at other
// times themselves. The autosave runs from a lifecycle handler of order -10000, so it comes after
// every other handler has reacted to the background transition. It announces itself before
// (AutoSaveStarted, where listeners may still change data objects) and after (AutoSaveCompleted).
// Every listener of AutoSaveStarted is called on its own: one that fails is logged and the others
// are still called. A provider that fails to save is logged and the next one is saved.
//
// Main thread only, except subscribing to AutoSaveStarted, which is safe from any thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "host/app_host/i_app_host.h"
#include "host/storage/data_provider.h"
#include "host/storage/data_provider_options.h"
#include "host/storage/storage_service_config.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/type_info.h"

namespace Halden::Storage {

// A registration of the storage service.
struct DataProviderEntity {
    std::shared_ptr<IDataProvider<>> DataProvider;
    DataProviderOptions Options = DataProviderOptions::None;

    bool AutosaveEnabled() const {
        return Runtime::HasFlag(Options, DataProviderOptions::Autosave);
    }
};

class StorageService : public std::enable_shared_from_this<StorageService> {
public:
    static StorageService& Instance();

    // Registers `dataProvider` under `id`. An id registered already fails with an argument error
    // and changes nothing; one provider may be registered under several ids.
    void AddDataProvider(const std::string& id, std::shared_ptr<IDataProvider<>> dataProvider,
                         DataProviderOptions options = DataProviderOptions::None);

    // False when the id was not registered.
    bool RemoveDataProvider(const std::string& id);

    // Removes every id of this very provider; false when it had none.
    bool RemoveDataProvider(const IDataProvider<>& dataProvider);

    // The autosave: nothing before the service runs; otherwise AutoSaveStarted, then Save() of
    // each autosave provider holding data (each provider once, in registration order), then
    // AutoSaveCompleted.
    void SaveAll();

    // Subscribes to AutoSaveStarted; the returned id (never 0) unsubscribes.
    std::uint64_t AddAutoSaveStartedListener(std::function<void()> listener);
    // False when the id is not (or no longer) subscribed.
    bool RemoveAutoSaveStartedListener(std::uint64_t listenerId);

    void SetAutoSaveCompleted(std::function<void()> callback) {
        _autoSaveCompleted = std::move(callback);
    }

    // For the module's run action: registers the autosave on the host's lifecycle and makes the
    // service ready.
    void Run(IAppHost& appHost, const StorageServiceConfig& config);

    bool IsReady() const { return _ready; }

private:
    void RaiseAutoSaveStarted();

    bool _ready = false;
    Runtime::OrderedMap<std::string, DataProviderEntity> _providers;
    std::mutex _autoSaveStartedLock;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> _autoSaveStarted;
    std::uint64_t _nextListenerId = 1;
    std::function<void()> _autoSaveCompleted;
};

RUNTIME_TYPE_NAME(StorageService, "Halden.Storage.StorageService")

}  // namespace Halden::Storage

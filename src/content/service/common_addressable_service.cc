/*
 * Brings the content system up for the service and holds the checks that guard its use. Configure
 * stores the settings, registry and logger and moves _serviceStatus to 1; RunAsync then
 * initializes the system, optionally updates the catalogues and moves it to 2. Each start-up step
 * opens an operation, awaits it through WaitForOperationComplete, reads what it needs and releases
 * the handle. Failed operations are logged, not thrown, and surface later through the Assert
 * methods, which test separate conditions.
 */
#include "content/service/common_addressable_service.h"

#include <utility>

#include "content/service/download_operation.h"
#include "extensions/scene/network_utils.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "host/framework/logger_extensions.h"
#include "host/framework/logger_utils.h"
#include "platform/content/addressables.h"
#include "platform/engine/internet_reachability.h"
#include "platform/runtime/exception.h"

namespace Loomwork::Addressable {

namespace {

constexpr std::int32_t kDownloadedAssetsCacheSize = 32;

}  // namespace

void CommonAddressableService::Configure(const AddressableServiceConfig& config) {
    _enabled = config.Enabled;
    // The result is not checked here; AssertRegistryExists throws if it is null.
    _registry = AddressableRegistry::LoadFromResources();
    _logger = Loggers::LoggerUtils::GetLoggerWrapper(&config.Loggers(), false);
    _serviceStatus = 1;
    LogInfo("Service configured.");
}

// Configure has to run first, since it sets _enabled and the logger used here. The config is held
// by reference and read again after the awaits, so the caller must keep it alive until the task
// ends.
Runtime::Task<> CommonAddressableService::RunAsync(const AddressableServiceConfig& config,
                                                   Runtime::CancellationToken cancellationToken) {
    _defaultPolicy = config.DefaultPolicy;
    _operationsFactory = config.OperationsFactory != nullptr
                             ? config.OperationsFactory
                             : std::make_shared<Operations::DefaultOperationsFactory>();
    _downloadedAssetsCache = std::make_unique<DownloadedAssetsCache>(kDownloadedAssetsCacheSize);
    const bool performCatalogUpdates = config.PerformCatalogUpdates;
    bool initialized = false;
    if (_enabled) {
        initialized = co_await InitializeAddressablesAsync(cancellationToken);
    }
    // Catalogues can be checked only once the system is initialized; a disabled service or a
    // failed initialization skips both steps.
    if (initialized && performCatalogUpdates) {
        std::vector<std::string> catalogs = co_await CheckForCatalogUpdatesAsync(cancellationToken);
        // The list is empty when nothing is new and also when the check failed, so either way
        // start-up goes on with the catalogues it has.
        if (!catalogs.empty()) {
            co_await UpdateCatalogsAsync(std::move(catalogs), cancellationToken);
        }
    }
    co_await RunInternalAsync(config, cancellationToken);
    // Reached even when initialization failed or was skipped, so 2 means that start-up has ended,
    // not that the system is usable. AssertAddressableInitialized answers the latter.
    _serviceStatus = 2;
    LogInfo("Service ready.");
}

Runtime::Task<> CommonAddressableService::RunInternalAsync(const AddressableServiceConfig&,
                                                           Runtime::CancellationToken) {
    return Runtime::Task<>::CompletedTask();
}

Runtime::Task<bool> CommonAddressableService::InitializeAddressablesAsync(
    Runtime::CancellationToken cancellationToken) {
    LogInfo("Initializing addressables.");
    // The false keeps the handle from being released on completion, as its status and error are
    // read afterwards; the Release below then becomes this method's duty.
    Content::AsyncOperationHandle handle = Content::Addressables::InitializeAsync(false);
    const Content::AsyncOperationStatus status =
        co_await WaitForOperationComplete(handle, cancellationToken);
    const bool succeeded = status == Content::AsyncOperationStatus::Succeeded;
    if (succeeded) {
        _initialized = true;
        LogInfo("Addressables successfully initialized.");
    } else {
        LogError("Failed to initialize addressables. Disable service.",
                 handle.OperationException());
        // Kept so that AssertAddressableInitialized can attach the cause to each later exception.
        // It must be read before the handle is released.
        _initializeAddressablesException = handle.OperationException();
    }
    Content::Addressables::Release(handle);
    co_return succeeded;
}

Runtime::Task<std::vector<std::string>> CommonAddressableService::CheckForCatalogUpdatesAsync(
    Runtime::CancellationToken cancellationToken) {
    LogInfo("Checking for catalog updates.");
    auto handle = Content::Addressables::CheckForCatalogUpdates(false);
    std::vector<std::string> catalogs;
    const Content::AsyncOperationStatus status =
        co_await WaitForOperationComplete(handle, cancellationToken);
    if (status == Content::AsyncOperationStatus::Succeeded) {
        LogInfo("Checking for catalog updates successfully completed.");
        // Taken into a local list before the release, after which the handle's result may no
        // longer be read.
        catalogs = handle.Result();
    } else {
        LogError("Failed to check for catalog updates.", handle.OperationException());
    }
    Content::Addressables::Release(handle);
    co_return catalogs;
}

Runtime::Task<>
CommonAddressableService::UpdateCatalogsAsync(std::vector<std::string> catalogs,
                                              Runtime::CancellationToken cancellationToken) {
    LogInfo("Updaing catalogs.");
    Content::AsyncOperationHandle handle =
        Content::Addressables::UpdateCatalogs(std::move(catalogs), false);
    const Content::AsyncOperationStatus status =
        co_await WaitForOperationComplete(handle, cancellationToken);
    // A failed update is only logged; the caller gets no sign of it and start-up continues.
    if (status == Content::AsyncOperationStatus::Succeeded) {
        LogInfo("Updaing catalogs successfully completed.");
    } else {
        LogError("Failed to update catalogs.", handle.OperationException());
    }
    Content::Addressables::Release(handle);
}

// The token is not observed: each operation of the start-up runs to its end.
Runtime::Task<Content::AsyncOperationStatus>
CommonAddressableService::WaitForOperationComplete(Content::AsyncOperationHandle handle,
                                                   Runtime::CancellationToken) {
    // The outcome is read from the handle after the await, so callers branch on a status and must
    // still hold the handle unreleased at that point.
    co_await handle.Task();
    co_return handle.Status();
}

// Without a logger, messages are dropped silently, so callers need no check of their own.
void CommonAddressableService::LogInfo(const std::string& message) const {
    if (_logger != nullptr) {
        Loggers::LogInfo(*_logger, message);
    }
}

void CommonAddressableService::LogError(const std::string& message,
                                        const std::exception_ptr& error) const {
    if (_logger == nullptr) {
        return;
    }
    if (error != nullptr) {
        Loggers::LogError(*_logger, message, error);
    } else {
        Loggers::LogError(*_logger, message + "\n");
    }
}

// Passes from status 1 on, so it holds both during and after start-up, while AssertServiceReady
// accepts 2 alone.
void CommonAddressableService::AssertServiceConfigured() const {
    if (_serviceStatus < 1) {
        throw Runtime::InvalidOperationException("Service is not configured.");
    }
}

void CommonAddressableService::AssertServiceReady() const {
    if (_serviceStatus != 2) {
        throw Runtime::InvalidOperationException("Service is not ready.");
    }
}

// The stored start-up error travels as the inner exception; when the service was disabled, no
// initialization was tried and none was recorded.
void CommonAddressableService::AssertAddressableInitialized() const {
    if (!_initialized) {
        throw Runtime::InvalidOperationException("Addressable is not initialized.",
                                                 _initializeAddressablesException);
    }
}

void CommonAddressableService::AssertServiceEnabled() const {
    if (!_enabled) {
        throw Runtime::InvalidOperationException("Service is not enabled.");
    }
}

void CommonAddressableService::AssertRegistryExists() const {
    if (_registry == nullptr) {
        throw Runtime::InvalidOperationException("AddressableRegistry not exists.");
    }
}

// A token that can never be cancelled, such as a default-constructed one, is replaced by the
// engine-wide token so that the wait can still be stopped. A cancellable token is used alone: it
// is not linked to the engine-wide one.
Runtime::CancellationToken
CommonAddressableService::EffectiveToken(const Runtime::CancellationToken& token) {
    return token.CanBeCanceled() ? token
                                 : Halden::Threading::EngineCancellationTokenSource::GlobalToken();
}

// The key plays no part here; the answer is whatever the given function yields under the effective
// token.
Runtime::Task<bool> CommonAddressableService::IsDownloadedInternalAsync(
    const Content::Key&,
    std::function<Runtime::Task<bool>(Runtime::CancellationToken)> isDownloadedAsync,
    Runtime::CancellationToken cancellationToken) {
    return isDownloadedAsync(EffectiveToken(cancellationToken));
}

bool CommonAddressableService::IsDownloadedInternal(const Content::Key&,
                                                    const std::function<bool()>& isDownloaded) {
    return isDownloaded();
}

// Any route counts, carrier data included. It says nothing about whether the content's server
// answers.
bool CommonAddressableService::IsInternetReachable() {
    return Engine::InternetReachability::Current() != Engine::NetworkReachability::NotReachable;
}

Runtime::Task<> CommonAddressableService::WaitForInternetReachableAsync(
    Runtime::CancellationToken cancellationToken) {
    return NetworkUtils::WaitForInternetReachableAsync(EffectiveToken(cancellationToken));
}

}  // namespace Loomwork::Addressable

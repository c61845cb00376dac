#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "host/ioc/i_service_provider.h"
#include "host/ioc/implementation_info.h"
#include "platform/runtime/disposable.h"
#include "platform/runtime/type_info.h"

namespace Halden::Ioc {

class ServiceProviderEngine;

// The cache of scoped and singleton objects, and the owner of the disposable objects the
// container created. The engine has exactly one scope, its root scope. This is the provider that
// factory functions receive.
class ServiceProviderEngineScope final : public IServiceProvider, public Runtime::IDisposable {
public:
    explicit ServiceProviderEngineScope(ServiceProviderEngine& engine) : _engine(engine) {}

    ServiceProviderEngineScope(const ServiceProviderEngineScope&) = delete;
    ServiceProviderEngineScope& operator=(const ServiceProviderEngineScope&) = delete;

    // Fails with an object-disposed error naming "IServiceProvider" once disposed.
    std::shared_ptr<void> GetService(Runtime::TypeKey serviceType) override;

    // Disposes the captured objects from the last captured to the first (dependants are captured
    // after their dependencies) and empties the cache. Every object is disposed even when one
    // fails; the first failure is rethrown at the end. A second call does nothing.
    void Dispose() override;

    // Keeps `service` (held as `implementationType`) for disposal with the scope when the type is
    // disposable.
    void CaptureDisposable(const std::shared_ptr<void>& service,
                           const ImplementationInfo& implementationType);

    ServiceProviderEngine& Engine() const { return _engine; }

    // Objects by cache key (implementation type); guarded by Lock().
    std::unordered_map<Runtime::TypeKey, std::shared_ptr<void>>& ResolvedServices() {
        return _resolvedServices;
    }

    // Held while a scoped or singleton object and its dependencies are created, and during
    // capture and disposal.
    std::recursive_mutex& Lock() { return _lock; }

private:
    std::atomic<bool> _disposed = false;
    std::vector<std::shared_ptr<Runtime::IDisposable>> _disposables;
    std::unordered_map<Runtime::TypeKey, std::shared_ptr<void>> _resolvedServices;
    std::recursive_mutex _lock;
    ServiceProviderEngine& _engine;
};

}  // namespace Halden::Ioc

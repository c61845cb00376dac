/*
 * Passes requests on to the engine with itself as the scope, and disposes the objects captured for
 * it. CaptureDisposable adds to the list as objects are created; Dispose takes the list and the
 * cache out of the members and works through the list backwards. Both use the scope's reentrant
 * lock, so a thread already creating or disposing objects can enter again.
 */
#include "host/ioc/service_provider_engine_scope.h"

#include <exception>

#include "host/ioc/service_provider_engine.h"
#include "platform/runtime/exception.h"

namespace Halden::Ioc {

std::shared_ptr<void> ServiceProviderEngineScope::GetService(Runtime::TypeKey serviceType) {
    if (_disposed.load(std::memory_order_acquire)) {
        throw Runtime::ObjectDisposedException("IServiceProvider");
    }
    return _engine.GetService(serviceType, *this);
}

void ServiceProviderEngineScope::Dispose() {
    // Released only after the lock, so that destructors that call back into the container do not
    // run while the cache is being emptied.
    std::vector<std::shared_ptr<Runtime::IDisposable>> disposables;
    std::unordered_map<Runtime::TypeKey, std::shared_ptr<void>> resolvedServices;
    std::exception_ptr firstFailure;
    {
        std::lock_guard lock(_lock);
        // The exchange lets one call do the work. An object that disposes the scope again from its
        // own Dispose returns here, while another thread first waits for the lock.
        if (_disposed.exchange(true, std::memory_order_acq_rel)) {
            return;
        }
        // The loop runs over a local list, so a capture made during disposal cannot invalidate its
        // iterators.
        disposables.swap(_disposables);
        resolvedServices.swap(_resolvedServices);
        for (auto disposable = disposables.rbegin(); disposable != disposables.rend();
             ++disposable) {
            try {
                (*disposable)->Dispose();
            } catch (...) {
                if (firstFailure == nullptr) {
                    firstFailure = std::current_exception();
                }
            }
        }
    }
    if (firstFailure != nullptr) {
        std::rethrow_exception(firstFailure);
    }
}

void ServiceProviderEngineScope::CaptureDisposable(const std::shared_ptr<void>& service,
                                                   const ImplementationInfo& implementationType) {
    std::shared_ptr<Runtime::IDisposable> disposable = implementationType.AsDisposable(service);
    // A factory receives this scope as its provider and might return it as the service; skipping
    // it keeps the scope from owning and disposing itself.
    if (disposable == nullptr || disposable.get() == static_cast<Runtime::IDisposable*>(this)) {
        return;
    }
    std::lock_guard lock(_lock);
    _disposables.push_back(std::move(disposable));
}

}  // namespace Halden::Ioc

#pragma once

// Cached accessors of the attached host's services, keyed by the service's abstraction:
//
//     ServiceSingleton<IAudioService>::Instance()          // required: fails when missing
//     ServiceNullableSingleton<IAdsService>::Instance()    // optional: null when missing
//
// Each keeps the first service it found for the rest of the process (until the process reset,
// Runtime::ResetProcessState()); a miss of the optional accessor is not kept, so it asks the
// container again next time. A named accessor
// derives from one of them (`class AudioService : public ServiceSingleton<IAudioService> {}`)
// and shares its cache. Both read AppHost::ServiceContainer(), so they need an attached host.
//
// They live beside the host, not in the container's folder, because they read the host.

#include <memory>
#include <utility>

#include "host/app_host/app_host.h"
#include "host/ioc/i_service_provider.h"
#include "platform/runtime/process_resets.h"

namespace Halden::Ioc {

namespace Detail {

// The process-wide cache behind one accessor. `Find` looks the service up in the attached host's
// container; a null result is not kept. Each accessor has its own `Find`, hence its own cache.
template <class T, std::shared_ptr<T> (*Find)(IServiceProvider&)>
class CachedService {
public:
    static std::shared_ptr<T> Instance() {
        if (!_instance) {
            if (auto service = Find(AppHost::ServiceContainer())) {
                [[maybe_unused]] static const bool registered =
                    Runtime::ProcessResets::Register(Runtime::ResetLayer::Host, &Reset);
                _instance = std::move(service);
            }
        }
        return _instance;
    }

protected:
    CachedService() = default;

private:
    static void Reset() { _instance.reset(); }

    static inline std::shared_ptr<T> _instance;
};

}  // namespace Detail

// Instance() fails with the invalid-operation error "There is no service of type '{0}'." when
// the service is missing; nothing is cached then.
template <class T>
class ServiceSingleton : public Detail::CachedService<T, &GetRequiredService<T>> {
protected:
    ServiceSingleton() = default;
};

// Instance() is null when the service is missing.
template <class T>
class ServiceNullableSingleton : public Detail::CachedService<T, &GetService<T>> {
protected:
    ServiceNullableSingleton() = default;
};

}  // namespace Halden::Ioc

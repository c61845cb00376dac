#pragma once

// Cached accessors of the attached host's services, keyed by the service's abstraction:
//
//     ServiceSingleton<IAudioService>::Instance()          // required: fails when missing
//     ServiceNullableSingleton<IAdsService>::Instance()    // optional: null when missing
//
// Each keeps the first service it found for the rest of the process (until ResetAll); a miss of
// the optional accessor is not kept, so it asks the container again next time. A named accessor
// derives from one of them (`class AudioService : public ServiceSingleton<IAudioService> {}`)
// and shares its cache. Both read AppHost::ServiceContainer(), so they need an attached host.
//
// They live beside the host, not in the container's folder, because they read the host.

#include <memory>

#include "host/app_host/app_host.h"
#include "host/ioc/i_service_provider.h"

namespace Halden::Ioc {

// Forgets every accessor's cached service; for tests.
class ServiceSingletonCaches {
public:
    ServiceSingletonCaches() = delete;

    static void ResetAll();

    // Called once per accessor type, the first time it caches a service.
    static void Register(void (*reset)());
};

template <class T>
class ServiceSingleton {
public:
    // Fails with the invalid-operation error "There is no service of type '{0}'." when the
    // service is missing; nothing is cached then.
    static std::shared_ptr<T> Instance() {
        if (!_instance) {
            Store(GetRequiredService<T>(AppHost::ServiceContainer()));
        }
        return _instance;
    }

protected:
    ServiceSingleton() = default;

private:
    static void Store(std::shared_ptr<T> service) {
        static const bool registered = (ServiceSingletonCaches::Register(&Reset), true);
        (void)registered;
        _instance = std::move(service);
    }

    static void Reset() { _instance.reset(); }

    static inline std::shared_ptr<T> _instance;
};

template <class T>
class ServiceNullableSingleton {
public:
    // Null when the service is missing.
    static std::shared_ptr<T> Instance() {
        if (!_instance) {
            if (auto service = GetService<T>(AppHost::ServiceContainer())) {
                Store(std::move(service));
            }
        }
        return _instance;
    }

protected:
    ServiceNullableSingleton() = default;

private:
    static void Store(std::shared_ptr<T> service) {
        static const bool registered = (ServiceSingletonCaches::Register(&Reset), true);
        (void)registered;
        _instance = std::move(service);
    }

    static void Reset() { _instance.reset(); }

    static inline std::shared_ptr<T> _instance;
};

}  // namespace Halden::Ioc

#pragma once

// What service modules share about fallbacks. A fallback module registers the default
// implementation of a service only when no other module did: its actions go to the Backward
// queue, which runs after the layer's Main queue, and it steps aside when the abstraction is
// bound by then.

#include "host/app_host/app_host_queue.h"
#include "host/ioc/i_service_container.h"
#include "host/ioc/service_fluent_descriptor.h"

namespace Halden {

constexpr AppHostQueue ServiceModuleQueue(bool isFallback) {
    return isFallback ? AppHostQueue::Backward : AppHostQueue::Main;
}

// Registers TImplementation, made by the container, as the singleton bound exclusively to
// TAbstraction, unless something is bound to TAbstraction already.
template <class TAbstraction, class TImplementation>
void RegisterFallbackService(Ioc::IServiceContainer& container) {
    if (!Ioc::ContainsAbstraction<TAbstraction>(container)) {
        Ioc::CreateService<TImplementation>(container)
            .template ExclusivelyBindTo<TAbstraction>()
            .AsSingleton();
    }
}

}  // namespace Halden

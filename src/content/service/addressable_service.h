#pragma once

// The content service of the attached host, and the development service's switches.

#include <memory>

#include "content/service/i_addressable_service.h"
#include "host/app_host/service_singleton.h"

namespace Loomwork::Addressable {

class AddressableService : public Halden::Ioc::ServiceNullableSingleton<IAddressableService> {
public:
    // The host's content service; null while none is registered or no host is attached.
    static std::shared_ptr<IAddressableService> Registered();

    // The host's content service; fails with a clear error while none is registered.
    static std::shared_ptr<IAddressableService> Required();

    // The development switches: asked of the container once, and the answer (none in release
    // builds) kept for the rest of the process.
    static const std::shared_ptr<IAddressableServiceDebug>& Debug();
};

}  // namespace Loomwork::Addressable

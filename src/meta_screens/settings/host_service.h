#pragma once

// A service of the running host; none without a host or without the service.

#include <memory>

#include "host/app_host/app_host.h"
#include "host/app_host/service_singleton.h"

namespace Game {

template <class Service>
std::shared_ptr<Service> HostService() {
    return Halden::AppHost::Instance() != nullptr
               ? Halden::Ioc::ServiceNullableSingleton<Service>::Instance()
               : nullptr;
}

}  // namespace Game

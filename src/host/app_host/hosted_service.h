#pragma once

// A service of the running host's container, or none without a host or without the service.

#include <memory>

#include "host/app_host/app_host.h"
#include "host/app_host/service_singleton.h"

namespace Halden::Ioc {

template <class T>
std::shared_ptr<T> HostedService() {
    return AppHost::Instance() != nullptr ? ServiceNullableSingleton<T>::Instance() : nullptr;
}

}  // namespace Halden::Ioc

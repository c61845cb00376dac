#pragma once

// A service of the running host's container, or none without a host or without the service.

#include "host/app_host/hosted_service.h"

namespace Game {

using Halden::Ioc::HostedService;

}  // namespace Game

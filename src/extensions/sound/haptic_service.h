#pragma once

// The haptic service's named accessor: HapticService::Instance(), the service registered for
// IHapticService in the attached host's container.

#include "extensions/sound/i_haptic_service.h"
#include "host/app_host/service_singleton.h"

namespace Loomwork {

class HapticService : public Halden::Ioc::ServiceSingleton<IHapticService> {};

}  // namespace Loomwork

/*
 * Holds one shared registration behind two static functions, so a lookup yields either the
 * registered services or a single lasting base instance and callers never handle null.
 */
#include "production/drop_services.h"

#include <utility>

namespace Game {

namespace {

// A local static is built on first use, so it is ready whichever caller comes first.
std::shared_ptr<DropServices>& RegisteredDropServices() {
    static std::shared_ptr<DropServices> services;
    return services;
}

}  // namespace

DropServices& DropServices::Current() {
    static DropServices absent;
    const std::shared_ptr<DropServices>& services = RegisteredDropServices();
    return services != nullptr ? *services : absent;
}

void DropServices::SetCurrent(std::shared_ptr<DropServices> services) {
    RegisteredDropServices() = std::move(services);
}

}  // namespace Game

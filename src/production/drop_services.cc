#include "production/drop_services.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<DropServices>& Registered() {
    static std::shared_ptr<DropServices> services;
    return services;
}

}  // namespace

DropServices& DropServices::Current() {
    static DropServices absent;
    const std::shared_ptr<DropServices>& services = Registered();
    return services != nullptr ? *services : absent;
}

void DropServices::SetCurrent(std::shared_ptr<DropServices> services) {
    Registered() = std::move(services);
}

}  // namespace Game

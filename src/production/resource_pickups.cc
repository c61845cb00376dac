#include "production/resource_pickups.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<ResourcePickups>& Registered() {
    static std::shared_ptr<ResourcePickups> pickups;
    return pickups;
}

}  // namespace

ResourcePickups& ResourcePickups::Current() {
    static ResourcePickups absent;
    const std::shared_ptr<ResourcePickups>& pickups = Registered();
    return pickups != nullptr ? *pickups : absent;
}

void ResourcePickups::SetCurrent(std::shared_ptr<ResourcePickups> pickups) {
    Registered() = std::move(pickups);
}

}  // namespace Game

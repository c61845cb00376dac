/*
 * Holds the one registered pickup maker and falls back to a shared base object, so callers of
 * Current need no null check.
 */
#include "production/resource_pickups.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<ResourcePickups>& RegisteredResourcePickups() {
    static std::shared_ptr<ResourcePickups> pickups;
    return pickups;
}

}  // namespace

// Don't keep the reference across SetCurrent, which may free the previous maker.
ResourcePickups& ResourcePickups::Current() {
    static ResourcePickups absent;
    const std::shared_ptr<ResourcePickups>& pickups = RegisteredResourcePickups();
    return pickups != nullptr ? *pickups : absent;
}

void ResourcePickups::SetCurrent(std::shared_ptr<ResourcePickups> pickups) {
    RegisteredResourcePickups() = std::move(pickups);
}

}  // namespace Game

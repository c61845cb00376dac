/*
 * Holds one shared services object for the process and hands it out by reference, or a do-nothing
 * base object while none is registered, so callers need no null check.
 */
#include "world/location_visit_services.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<LocationVisitServices>& RegisteredLocationVisitServices() {
    static std::shared_ptr<LocationVisitServices> registered;
    return registered;
}

}  // namespace

LocationVisitServices& LocationVisitServices::Current() {
    static LocationVisitServices none;
    const auto& registered = RegisteredLocationVisitServices();
    return registered ? *registered : none;
}

void LocationVisitServices::SetCurrent(std::shared_ptr<LocationVisitServices> services) {
    RegisteredLocationVisitServices() = std::move(services);
}

}  // namespace Game

/*
 * Keeps one process-wide services pointer and falls back to a plain base instance while it is
 * empty, so callers of Current need no null check.
 */
#include "world/objects/world_object_services.h"

#include <utility>

namespace Game {

namespace {

std::shared_ptr<WorldObjectServices>& Registered() {
    static std::shared_ptr<WorldObjectServices> services;
    return services;
}

}  // namespace

WorldObjectServices& WorldObjectServices::Current() {
    static WorldObjectServices none;
    return Registered() ? *Registered() : none;
}

// Passing null brings the base answers back. A replaced implementation may be destroyed here, so
// don't hold a reference from Current across this call.
void WorldObjectServices::SetCurrent(std::shared_ptr<WorldObjectServices> services) {
    Registered() = std::move(services);
}

}  // namespace Game

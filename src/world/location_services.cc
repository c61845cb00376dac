/*
 * Keeps the one registered set of level services in a function-local static, answers with a plain
 * base object while none is registered, and hands background downloads to the content helper when
 * a content service exists.
 */
#include "world/location_services.h"

#include <utility>

#include "content/game/addressable_helper.h"
#include "content/service/addressable_service.h"

namespace Game {

namespace {

std::shared_ptr<LocationServices>& Registered() {
    static std::shared_ptr<LocationServices> registered;
    return registered;
}

}  // namespace

Runtime::Task<bool> LocationServices::DownloadInBackground(std::string key) {
    // Without a content service nothing can arrive: the level uses its local content.
    if (Loomwork::Addressable::AddressableService::Registered() == nullptr) {
        co_return false;
    }
    co_return co_await AddressableHelper::TryDownloadInBackgroundAsync(std::move(key));
}

LocationServices& LocationServices::Current() {
    static LocationServices none;
    // SetCurrent drops the registry's share of the old object, so a reference kept across it may
    // dangle.
    const auto& registered = Registered();
    return registered ? *registered : none;
}

void LocationServices::SetCurrent(std::shared_ptr<LocationServices> services) {
    Registered() = std::move(services);
}

}  // namespace Game

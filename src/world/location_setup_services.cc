/*
 * Gives a level its setup services through one process-wide slot: SetCurrent moves a shared
 * pointer in, and Current reads it or falls back to a base object, whose download goes to the
 * content helper once a content service is registered.
 */
#include "world/location_setup_services.h"

#include <utility>

#include "content/game/addressable_helper.h"
#include "content/service/addressable_service.h"

namespace Game {

namespace {

std::shared_ptr<LocationSetupServices>& RegisteredLocationSetupServices() {
    static std::shared_ptr<LocationSetupServices> registered;
    return registered;
}

}  // namespace

Runtime::Task<bool> LocationSetupServices::DownloadInBackground(std::string key) {
    // Without a content service nothing can arrive: the level uses its local content.
    if (Loomwork::Addressable::AddressableService::Registered() == nullptr) {
        co_return false;
    }
    // `key` is a by-value parameter, so it lives in the coroutine frame and can be moved on here.
    co_return co_await AddressableHelper::TryDownloadInBackgroundAsync(std::move(key));
}

LocationSetupServices& LocationSetupServices::Current() {
    static LocationSetupServices none;
    const auto& registered = RegisteredLocationSetupServices();
    return registered ? *registered : none;
}

void LocationSetupServices::SetCurrent(std::shared_ptr<LocationSetupServices> services) {
    RegisteredLocationSetupServices() = std::move(services);
}

}  // namespace Game

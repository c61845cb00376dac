/*
 * Keeps the registered level services in a function-local static and falls back to a plain base
 * object while none is registered. The base's content download runs as a detached task whose
 * success flag is dropped.
 */
#include "game/play/session_level_services.h"

#include <utility>

#include "content/game/addressable_helper.h"
#include "host/app_host/task_extensions.h"

namespace Game {

namespace {

std::shared_ptr<SessionLevelServices>& RegisteredSessionLevelServices() {
    static std::shared_ptr<SessionLevelServices> services;
    return services;
}

// Taking the key by value lets the coroutine own it, since the caller does not wait for the
// download.
Runtime::Task<> DownloadAsync(std::string key) {
    Runtime::Task<bool> download = AddressableHelper::TryDownloadAsync(std::move(key));
    co_await download;
}

}  // namespace

void SessionLevelServices::DownloadContentInBackground(const std::string& key) {
    Halden::Threading::TaskExtensions::Forget(DownloadAsync(key));
}

SessionLevelServices& SessionLevelServices::Current() {
    static SessionLevelServices none;
    return RegisteredSessionLevelServices() ? *RegisteredSessionLevelServices() : none;
}

void SessionLevelServices::SetCurrent(std::shared_ptr<SessionLevelServices> services) {
    RegisteredSessionLevelServices() = std::move(services);
}

}  // namespace Game

/*
 * Keeps the registered session services in a function-local static and falls back to a plain base
 * object when none are registered.
 */
#include "game/play/game_session_services.h"

#include <utility>

#include "content/game/addressable_helper.h"
#include "host/app_host/task_extensions.h"

namespace Game {

namespace {

std::shared_ptr<GameSessionServices>& Registered() {
    static std::shared_ptr<GameSessionServices> services;
    return services;
}

// Takes the key by value, so the coroutine does not depend on the caller's string.
Runtime::Task<> DownloadAsync(std::string key) {
    Runtime::Task<bool> download = AddressableHelper::TryDownloadAsync(std::move(key));
    co_await download;
}

}  // namespace

void GameSessionServices::DownloadContentInBackground(const std::string& key) {
    Halden::Threading::TaskExtensions::Forget(DownloadAsync(key));
}

// Do not keep the reference across SetCurrent, which may release the object behind it.
GameSessionServices& GameSessionServices::Current() {
    static GameSessionServices none;
    return Registered() ? *Registered() : none;
}

void GameSessionServices::SetCurrent(std::shared_ptr<GameSessionServices> services) {
    Registered() = std::move(services);
}

}  // namespace Game

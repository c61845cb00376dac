/*
 * Supplies the base answers that do real work, forwarding to the game and teleport managers when
 * they exist, and holds the registered replacement that callers reach through Current().
 */
#include "level/travel/travel_services.h"

#include <utility>

#include "content/game/downloading_screen_opening.h"
#include "game/play/game_manager.h"
#include "level/travel/teleport_manager.h"
#include "world/player_triggers.h"

namespace Game {

namespace {

std::shared_ptr<TravelServices>& RegisteredTravelServices() {
    static std::shared_ptr<TravelServices> registered;
    return registered;
}

}  // namespace

void TravelServices::WaitForDownloadComplete(const std::string& key,
                                             std::function<void(bool)> callback) {
    ::WaitForDownloadComplete(key, std::move(callback));
}

void TravelServices::RestartLevel(const GameSessionParameters& parameters) {
    if (const auto manager = GameManager::Instance()) {
        manager->RestartLevel(parameters);
    }
}

void TravelServices::TeleportPlayer(PlayerCharacterTarget& hero, const std::string& teleportId) {
    if (const auto manager = TeleportManager::Instance()) {
        manager->TeleportPlayer(hero, teleportId);
    }
}

// Without a registration this returns a shared base instance, so callers need no null check. Fetch
// the reference anew for each use: SetCurrent drops the old shared pointer, which may destroy the
// object behind it.
TravelServices& TravelServices::Current() {
    static TravelServices none;
    const auto& registered = RegisteredTravelServices();
    return registered ? *registered : none;
}

void TravelServices::SetCurrent(std::shared_ptr<TravelServices> services) {
    RegisteredTravelServices() = std::move(services);
}

}  // namespace Game

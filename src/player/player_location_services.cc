/*
 * Links the level's start and the statistics to the hero without showing its class: the hero comes
 * back as a plain Behaviour, and following its life gives an untyped handle that owns two
 * subscriptions.
 */
#include "player/player_location_services.h"

#include <functional>
#include <memory>
#include <utility>

#include "player/player_boost_controller.h"
#include "player/player_character.h"

namespace Game {

Engine::Ref<Engine::Behaviour>
PlayerLocationServices::CreatePlayerCharacter(PlayerCharacterType type) {
    return PlayerCharacter::Create(type);
}

namespace {

// Listens to one hero until released or the hero is gone.
class PlayerCharacterLife {
public:
    PlayerCharacterLife(PlayerCharacter& hero, std::function<void()> killed,
                        std::function<void()> revived)
        : _killed(hero.Killed.Subscribe(std::move(killed)))
        , _revived(hero.Revived.Subscribe(std::move(revived))) {}

private:
    Runtime::ScopedSubscription _killed;
    Runtime::ScopedSubscription _revived;
};

}  // namespace

std::shared_ptr<void> PlayerLocationServices::FollowPlayerCharacterLife(
    Engine::Behaviour& hero, std::function<void()> killed, std::function<void()> revived) {
    auto* character = dynamic_cast<PlayerCharacter*>(&hero);
    // A behaviour of another class is not followed: the result is null and neither callback will
    // run.
    if (character == nullptr) {
        return nullptr;
    }
    // The pointer to void still destroys a PlayerCharacterLife, so both subscriptions end with its
    // last copy; the caller keeps it for as long as it wants the calls.
    return std::make_shared<PlayerCharacterLife>(*character, std::move(killed), std::move(revived));
}

void PlayerLocationServices::OfferControllersLevelLoaded() {
    // Without a boost controller the news is dropped, and nothing here repeats it later.
    if (const Engine::Ref<PlayerBoostController> boosts = PlayerBoostController::Instance()) {
        boosts->OnLevelLoaded();
    }
}

}  // namespace Game

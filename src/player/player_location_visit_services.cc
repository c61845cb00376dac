/*
 * Turns a hero's Killed and Revived events into two callbacks that stay subscribed no longer than
 * the returned handle lives.
 */
#include "player/player_location_visit_services.h"

#include <functional>
#include <memory>
#include <utility>

#include "player/player_character.h"

namespace Game {

namespace {

// Listens to one hero until released or the hero is gone.
class PlayerCharacterLife {
public:
    // `hero` is used only to subscribe; no reference to it is stored here.
    PlayerCharacterLife(PlayerCharacter& hero, std::function<void()> killed,
                        std::function<void()> revived)
        : _killed(hero.Killed.Subscribe(std::move(killed)))
        , _revived(hero.Revived.Subscribe(std::move(revived))) {}

private:
    Runtime::ScopedSubscription _killed;
    Runtime::ScopedSubscription _revived;
};

}  // namespace

std::shared_ptr<void> PlayerLocationVisitServices::FollowPlayerCharacterLife(
    Engine::Behaviour& hero, std::function<void()> killed, std::function<void()> revived) {
    auto* character = dynamic_cast<PlayerCharacter*>(&hero);
    // Null tells the caller that the behaviour is no PlayerCharacter and that nothing was
    // subscribed.
    if (character == nullptr) {
        return nullptr;
    }
    return std::make_shared<PlayerCharacterLife>(*character, std::move(killed), std::move(revived));
}

}  // namespace Game

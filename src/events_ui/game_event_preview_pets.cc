/*
 * Holds the one registered pets object for the program and falls back to a base instance, so
 * callers need no null check.
 */
#include "events_ui/game_event_preview_pets.h"

#include <utility>

namespace Game {
namespace {

std::shared_ptr<GameEventPreviewPets>& RegisteredPreviewPets() {
    static std::shared_ptr<GameEventPreviewPets> pets;
    return pets;
}

}  // namespace

GameEventPreviewPets& GameEventPreviewPets::Current() {
    static GameEventPreviewPets absent;
    const std::shared_ptr<GameEventPreviewPets>& pets = RegisteredPreviewPets();
    // Use the reference at once: SetCurrent gives up the registry's share.
    return pets != nullptr ? *pets : absent;
}

void GameEventPreviewPets::SetCurrent(std::shared_ptr<GameEventPreviewPets> pets) {
    RegisteredPreviewPets() = std::move(pets);
}

}  // namespace Game

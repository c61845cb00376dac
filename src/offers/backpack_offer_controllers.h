#pragma once

// The backpack offers, timed offers of their own family: CharacterBackpackOfferController runs
// a backpack for the backpack settings' OfferTime with a CooldownTime after each (the hero wears
// a backpack while its offer runs), and CharacterBackpackActiveOfferController holds those
// waiting in the world. The save keeps no backpack offer timers of its own type yet: they live
// for the run.

#include <cstddef>
#include <functional>
#include <string>

#include "offers/base_offer_controller.h"
#include "platform/engine/ref.h"
#include "platform/runtime/type_info.h"

namespace Game {

// A backpack offer: the backpack's id.
struct BackpackOfferId {
    std::string ID;

    bool operator==(const BackpackOfferId&) const = default;
};

}  // namespace Game

template <>
struct std::hash<Game::BackpackOfferId> {
    std::size_t operator()(const Game::BackpackOfferId& id) const noexcept {
        return std::hash<std::string>{}(id.ID);
    }
};

namespace Game {

class CharacterBackpackOfferController final
    : public BaseOfferController<CharacterBackpackOfferController, BackpackOfferId> {
public:
    float Time() const override;
    float CooldownTime() const override;
    // The front end resolves the backpack icons' atlas; headless there is no sprite.
    Engine::Ref<Engine::Sprite> GetIcon(const BackpackOfferId& id) const override;

    TimerIconType GetTimerIconType() const override { return TimerIconType::Backpack; }

protected:
    OfferTimeContainer<BackpackOfferId>& SavedContainer(GameSaveData& save) override;
    OfferTimeContainer<BackpackOfferId>& SavedCooldownContainer(GameSaveData& save) override;
};

RUNTIME_TYPE_NAME(CharacterBackpackOfferController, "Game.CharacterBackpackOfferController");

class CharacterBackpackActiveOfferController final
    : public BaseActiveOfferController<CharacterBackpackActiveOfferController,
                                       CharacterBackpackOfferController, BackpackOfferId> {
public:
    float OfferTime() const override;

protected:
    OfferTimeContainer<BackpackOfferId>& SavedContainer(GameSaveData& save) override;
};

RUNTIME_TYPE_NAME(CharacterBackpackActiveOfferController,
                  "Game.CharacterBackpackActiveOfferController");

}  // namespace Game

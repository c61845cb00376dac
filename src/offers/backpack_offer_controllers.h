#pragma once

// The backpack offers, timed offers of their own family: CharacterBackpackOfferController runs
// a backpack for the backpack settings' OfferTime with a CooldownTime after each (the hero wears
// a backpack while its offer runs), and CharacterBackpackActiveOfferController holds those
// waiting in the world. Their timers are the save's backpack offer containers.

#include "offers/base_offer_controller.h"
#include "platform/engine/ref.h"
#include "platform/runtime/type_info.h"
#include "save/offer_time_container.h"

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

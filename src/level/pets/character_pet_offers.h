#pragma once

// The pet offers: taking a pet at its spawn point starts an offer keyed by the pet's text id
// ("Griffin/1") for the pet settings' offer time, followed by their cooldown, during which the
// pet sleeps at its point. The offer controller also knows where pets may be ridden and runs the
// routine that lets the hero ride a taken pet until its offer ends and then puts the pet back at
// its point (or dismounts the hero when the point is gone).

#include <string>

#include "offers/base_offer_controller.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite.h"
#include "platform/runtime/type_info.h"
#include "player/character_pet_spawn_point_id.h"

namespace Game {

class PlayerCharacter;

// The hero of the loaded level; none before it is created or without a level.
Engine::Ref<PlayerCharacter> LevelHero();

// The pet settings' offer time in seconds; a VIP player's offer lasts a year.
float PetOfferTime();

class CharacterPetOfferController final
    : public BaseOfferController<CharacterPetOfferController, std::string> {
public:
    // The pet settings' times; a VIP player's offer lasts a year with no cooldown.
    float Time() const override;
    float CooldownTime() const override;
    // The pet's icon from its content descriptor; headless there is no sprite.
    Engine::Ref<Engine::Sprite> GetIcon(const std::string& key) const override;

    TimerIconType GetTimerIconType() const override { return TimerIconType::Pet; }

    // Never in a boss zone; in battle zones, at home, in arenas and in the hub only as the
    // settings allow; false without a level.
    bool IsAvailableForZone() const;

    // Where pets may be ridden: starts one creation routine for `id`.
    void CreatePet(CharacterPetSpawnPointId id);

    // A level has started: the first running offer whose pet has no spawn point here is still
    // ridden until it ends.
    void OnLevelLoaded();

protected:
    OfferTimeContainer<std::string>& SavedContainer(GameSaveData& save) override;
    OfferTimeContainer<std::string>& SavedCooldownContainer(GameSaveData& save) override;

private:
    Engine::Routine CreatePetRoutine(CharacterPetSpawnPointId id);
};

RUNTIME_TYPE_NAME(CharacterPetOfferController, "Game.CharacterPetOfferController");

class CharacterPetActiveOfferController final
    : public BaseActiveOfferController<CharacterPetActiveOfferController,
                                       CharacterPetOfferController, std::string> {
public:
    float OfferTime() const override;

protected:
    OfferTimeContainer<std::string>& SavedContainer(GameSaveData& save) override;
};

RUNTIME_TYPE_NAME(CharacterPetActiveOfferController, "Game.CharacterPetActiveOfferController");

}  // namespace Game

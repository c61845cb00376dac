#pragma once

// The animal forms as timed offers: a form turns the hero into an animal for the form settings'
// Time, then a cooldown of their CooldownTime follows (StartCooldownTime instead for a form that
// ends while the StartCooldownTimeBeforeMission is not completed);
// PlayerActiveAnimalFormOfferController holds the forms offered in the world for their OfferTime
// before one is taken. Creation waits for the form settings' OffersAfterMission when the home
// island's mission list holds it. The form settings say which phases the save keeps.

#include <string>

#include "offers/base_offer_controller.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/healing_and_animal_settings.h"

namespace Game {

class PlayerAnimalFormOfferController final
    : public BaseBoostOfferController<PlayerAnimalFormOfferController, PlayerAnimalFormType> {
public:
    float Time() const override;
    float CooldownTime() const override;
    // The form's icon from the form settings; headless there is no sprite.
    Engine::Ref<Engine::Sprite> GetIcon(const PlayerAnimalFormType& type) const override;

    TimerIconType GetTimerIconType() const override { return TimerIconType::AnimalForm; }

    bool IsEnabled() const override;
    std::string OffersAfterMission() const override;

    template <class Self = PlayerAnimalFormOfferController>
    static constexpr auto Fields() {
        return OfferFields<Self>();
    }

protected:
    OfferTimeContainer<PlayerAnimalFormType>& SavedContainer(GameSaveData& save) override;
    OfferTimeContainer<PlayerAnimalFormType>& SavedCooldownContainer(GameSaveData& save) override;
    bool SaveBoostActivityTime() const override;
    bool SaveCooldownTime() const override;

    void Awake() override;
    void OnDestroy() override;

private:
    bool _useStartCooldownTime = false;
    // The start-cooldown mission's completion; a replaced save is let go of, not touched.
    Runtime::ScopedSubscription _startMissionCompleted;
};

RUNTIME_TYPE_NAME(PlayerAnimalFormOfferController, "Game.PlayerAnimalFormOfferController");

class PlayerActiveAnimalFormOfferController final
    : public BaseActiveOfferController<PlayerActiveAnimalFormOfferController,
                                       PlayerAnimalFormOfferController, PlayerAnimalFormType> {
public:
    float OfferTime() const override;

protected:
    bool SaveActiveOfferTime() const override;
    OfferTimeContainer<PlayerAnimalFormType>& SavedContainer(GameSaveData& save) override;
};

RUNTIME_TYPE_NAME(PlayerActiveAnimalFormOfferController,
                  "Game.PlayerActiveAnimalFormOfferController");

// The conversions of the form controller's fields compile once, in
// animal_form_offer_controllers.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerAnimalFormOfferController);

}  // namespace Game

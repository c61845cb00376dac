#pragma once

// The first island's animal-form stand while no story mission is completed: created, it hides
// its pedestal and the camera shows it (1 s, queued as an island action), bringing the pedestal
// back with a 2 s hint arrow; walking onto it grants the form at once for an hour, without the
// offer screen. The first completed mission takes the granted form away again. From then on, and
// on every later visit, it is an ordinary animal-form stand.

#include <string>

#include "level/offers/static_offers.h"
#include "platform/runtime/event.h"

namespace Game {

class LevelIntroAnimalOffer final : public StaticAnimalFormOffer {
public:
    static constexpr float kIntroBoostSeconds = 3600;
    static constexpr float kFocusSeconds = 1;
    static constexpr float kArrowSeconds = 2;

    static constexpr auto Fields() { return BaseStaticOffer::Fields<LevelIntroAnimalOffer>(); }

    // No story mission is completed yet.
    bool UseIntroLogic() const;

    float BoostTime() const override;

    void ShowPopup() override;

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    void OnMissionCompleted(const std::string& id);

    Runtime::ScopedSubscription _missionCompleted;
};

RUNTIME_TYPE_NAME(LevelIntroAnimalOffer, "Game.LevelIntroAnimalOffer")

// The conversions of LevelIntroAnimalOffer's fields compile once, in level_intro_animal_offer.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LevelIntroAnimalOffer);

}  // namespace Game

/*
 * Runs an animal-form stand in two modes, chosen afresh at each call by whether the save counts no
 * completed mission. In intro mode Initialize hides the offer and queues a camera focus whose
 * callback shows it again, and ShowPopup grants the form directly. The mission subscription made
 * in Initialize ends that mode by removing the offer.
 */
#include "level/offers/level_intro_animal_offer.h"

#include <memory>

#include "game/play/game_session.h"
#include "level/offers/offer_pickup_services.h"
#include "level/offers/world_offers_component_types.h"
#include "missions/guidance/hint_arrow.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "world/view/focus_camera_actions.h"

namespace Game {

// Without a missions area the stand acts as an ordinary one; a true result also means the area
// exists, which Initialize relies on.
bool LevelIntroAnimalOffer::UseIntroLogic() const {
    const auto save = CurrentSaveArea<MissionsArea>();
    return save && save->CompletedMissionsCount() == 0;
}

float LevelIntroAnimalOffer::BoostTime() const {
    return UseIntroLogic() ? kIntroBoostSeconds : StaticAnimalFormOffer::BoostTime();
}

void LevelIntroAnimalOffer::Initialize() {
    StaticAnimalFormOffer::Initialize();
    if (!UseIntroLogic()) {
        return;
    }
    const auto save = CurrentSave();
    const auto missions = CurrentSaveArea<MissionsArea>();
    _missionCompleted = missions->MissionCompleted.Subscribe(
        [this](const std::string& id) { OnMissionCompleted(id); });
    SetOfferEnabled(false);
    // The focus may run after the stand is gone, so the callback holds a reference it can check.
    const auto self = Engine::Ref<LevelIntroAnimalOffer>::From(this);
    auto focus = std::make_shared<FocusCameraAction>(SceneObject(), 0, kFocusSeconds, [self] {
        if (self) {
            self->SetOfferEnabled(true);
            static_cast<void>(
                HintArrow::Create(self->Transform(), {}, HintArrowType::Default, kArrowSeconds));
        }
    });
    if (const Engine::Ref<GameSession>& session = GameSession::Instance()) {
        session->AddAction(std::move(focus));
    } else {
        // Without a session there is no queue, so the focus runs at once; skipping it would leave
        // the offer hidden.
        focus->Execute();
    }
}

void LevelIntroAnimalOffer::Deinitialize() {
    StaticAnimalFormOffer::Deinitialize();
    _missionCompleted.Reset();
}

void LevelIntroAnimalOffer::ShowPopup() {
    if (!UseIntroLogic()) {
        StaticAnimalFormOffer::ShowPopup();
        return;
    }
    GetOffer(false);
    OfferPickupServices::Current().TrackAnimalFormOfferAccepted(Type(), true);
}

void LevelIntroAnimalOffer::OnMissionCompleted(const std::string&) {
    _missionCompleted.Reset();
    RemoveOffer();
}

RUNTIME_RECORD_CONVERSIONS(LevelIntroAnimalOffer)

void RegisterLevelIntroAnimalOfferComponentTypes() {
    Engine::ComponentTypes::Register<LevelIntroAnimalOffer>();
}

}  // namespace Game

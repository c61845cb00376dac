/*
 * Supplies the timed-offer base classes with the animal forms' durations, switches, icons and save
 * containers. The bases run the timers and call these overrides when they need a value. The one
 * state kept here is whether the start cooldown still applies: Awake works it out from the save,
 * and the completion of the named mission ends it.
 */
#include "offers/animal_form_offer_controllers.h"

#include "offers/offers_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/timers_and_offers_area.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

const PlayerAnimalFormSettings& Forms() {
    return GameSettings::Get().GetPlayerAnimalFormSettings();
}

}  // namespace

float PlayerAnimalFormOfferController::Time() const {
    return Forms().Time();
}

// The base asks for this when an offer ends, so the flag at that moment decides. A cooldown
// already running keeps the seconds it was started with.
float PlayerAnimalFormOfferController::CooldownTime() const {
    return _useStartCooldownTime ? Forms().StartCooldownTime() : Forms().CooldownTime();
}

void PlayerAnimalFormOfferController::Awake() {
    BaseBoostOfferController::Awake();
    const std::string mission = Forms().StartCooldownTimeBeforeMission();
    const std::shared_ptr<MissionsArea> save = CurrentSaveArea<MissionsArea>();
    // Without a named mission or a save the normal cooldown applies. Past the return below, the
    // save is known to exist.
    _useStartCooldownTime =
        !mission.empty() && save != nullptr && !save->IsMissionCompleted(mission);
    if (!_useStartCooldownTime) {
        return;
    }
    // The mission's name is captured by value because the handler outlives this call.
    _startMissionCompleted =
        save->MissionCompleted.Subscribe([this, mission](const std::string& id) {
            if (id == mission) {
                _useStartCooldownTime = false;
                // Comes last, since it drops the subscription whose handler is running; nothing
                // captured is read after it.
                _startMissionCompleted.Reset();
            }
        });
}

void PlayerAnimalFormOfferController::OnDestroy() {
    BaseBoostOfferController::OnDestroy();
    // The handler holds this controller's address, so it must not stay subscribed once the
    // controller is gone.
    _startMissionCompleted.Reset();
}

// Replaces the switch shared by the offer families. The base reads it in Awake to choose the
// timer's container, so a later change of the setting does not move a running timer.
bool PlayerAnimalFormOfferController::SaveBoostActivityTime() const {
    return Forms().SaveActivityTime();
}

bool PlayerAnimalFormOfferController::SaveCooldownTime() const {
    return Forms().SaveCooldownTime();
}

Engine::Ref<Engine::Sprite>
PlayerAnimalFormOfferController::GetIcon(const PlayerAnimalFormType& type) const {
    const SpriteReference* icon = Forms().GetIcon(type);
    // A form without an icon entry and an entry without an asset both give an empty reference.
    return icon != nullptr && icon->Asset() ? Engine::Ref<Engine::Sprite>(icon->Asset())
                                            : Engine::Ref<Engine::Sprite>();
}

bool PlayerAnimalFormOfferController::IsEnabled() const {
    return Forms().Enabled();
}

// The base locks creation only if this name is in the home island's list and not completed; a name
// missing from that list leaves the forms unlocked.
std::string PlayerAnimalFormOfferController::OffersAfterMission() const {
    return Forms().OffersAfterMission();
}

OfferTimeContainer<PlayerAnimalFormType>&
PlayerAnimalFormOfferController::SavedContainer(GameSaveData& save) {
    return AreaOf<TimersAndOffersArea>(save)._playerAnimalFormOfferTimeContainer;
}

OfferTimeContainer<PlayerAnimalFormType>&
PlayerAnimalFormOfferController::SavedCooldownContainer(GameSaveData& save) {
    return AreaOf<TimersAndOffersArea>(save)._playerAnimalFormCooldownOfferTimeContainer;
}

float PlayerActiveAnimalFormOfferController::OfferTime() const {
    return Forms().OfferTime();
}

bool PlayerActiveAnimalFormOfferController::SaveActiveOfferTime() const {
    return Forms().SaveActiveOfferTime();
}

// Waiting forms have a container apart from running ones, so the same form can wait in the world
// while it runs or cools down.
OfferTimeContainer<PlayerAnimalFormType>&
PlayerActiveAnimalFormOfferController::SavedContainer(GameSaveData& save) {
    return AreaOf<TimersAndOffersArea>(save)._playerActiveAnimalFormOfferTimeContainer;
}

RUNTIME_RECORD_CONVERSIONS(PlayerAnimalFormOfferController)

void RegisterAnimalFormOfferControllersComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<PlayerAnimalFormOfferController>();
    ComponentTypes::Register<PlayerActiveAnimalFormOfferController>();
}

}  // namespace Game

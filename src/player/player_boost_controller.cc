/*
 * Supplies the offer base classes with the durations, switches, icons and save containers of the
 * tool boosts. Settings are read again on each call, so no value is held here that could go stale.
 * When a boost controller wakes, it ties its own events to the one process-wide forwarder, which
 * in turn looks up the current controller for each HasActive query.
 */
#include "player/player_boost_controller.h"

#include <algorithm>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "player/player_component_types.h"
#include "save/current_save.h"
#include "save/timers_and_offers_area.h"
#include "settings/game_settings.h"

namespace Game {

float PlayerBoostController::Time() const {
    return GameSettings::Get().BoostTime();
}

float PlayerBoostController::CooldownTime() const {
    return GameSettings::Get().BoostCooldownTime();
}

Engine::Ref<Engine::Sprite> PlayerBoostController::GetIcon(const UpgradeType& type) const {
    const auto found =
        std::find_if(_boostIcons.begin(), _boostIcons.end(),
                     [&](const BoostIcons& icons) { return icons._upgradeType == type; });
    return found != _boostIcons.end() ? found->_icon : Engine::Ref<Engine::Sprite>();
}

bool PlayerBoostController::IsEnabled() const {
    return GameSettings::Get().ToolBoostEnabled();
}

std::string PlayerBoostController::OffersAfterMission() const {
    return GameSettings::Get().OffersAfterMission();
}

void PlayerBoostController::Awake() {
    // The forwarding handlers are added after the base has woken, so an event raised during that
    // call would not reach the forwarder.
    BaseBoostOfferController::Awake();
    // The events die with this controller, and the forwarder lives for the process.
    OfferCreated.Add([](const UpgradeType& type, float time) {
        PlayerToolBoosts::Get().OfferCreated.Raise(type, time);
    });
    OfferExpired.Add(
        [](const UpgradeType& type) { PlayerToolBoosts::Get().OfferExpired.Raise(type); });
}

OfferTimeContainer<UpgradeType>& PlayerBoostController::SavedContainer(GameSaveData& save) {
    // Running boosts and their cooldowns lie in separate containers of one save area. The
    // reference leads into the save passed in and must not be used after it.
    return AreaOf<TimersAndOffersArea>(save).PlayerBoostOfferTimeContainer();
}

OfferTimeContainer<UpgradeType>& PlayerBoostController::SavedCooldownContainer(GameSaveData& save) {
    return AreaOf<TimersAndOffersArea>(save).PlayerBoostCooldownOfferTimeContainer();
}

float PlayerActiveBoostController::OfferTime() const {
    return GameSettings::Get().OfferTime();
}

// Waiting offers have a container of their own, so a boost on offer and a running boost of the
// same type keep separate times.
OfferTimeContainer<UpgradeType>& PlayerActiveBoostController::SavedContainer(GameSaveData& save) {
    return AreaOf<TimersAndOffersArea>(save).PlayerActiveBoostOfferTimeContainer();
}

PlayerToolBoosts& PlayerToolBoosts::Get() {
    static PlayerToolBoosts boosts;
    return boosts;
}

bool PlayerToolBoosts::HasActive(UpgradeType type) const {
    const Engine::Ref<PlayerBoostController>& controller = PlayerBoostController::Instance();
    return controller && controller->HasActive(type);
}

RUNTIME_RECORD_CONVERSIONS(PlayerBoostController)

void RegisterPlayerBoostControllerComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<PlayerBoostController>();
    ComponentTypes::Register<PlayerActiveBoostController>();
}

}  // namespace Game

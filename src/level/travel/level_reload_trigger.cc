/*
 * Turns the hero's step into a zone into a trip through its gate, directly or after the target
 * level has been downloaded. The entered flag guards against a second trip: it is raised while a
 * download is pending, lowered when the wait ends, and raised again when the gate runs the
 * callback that Enter hands over.
 */
#include "level/travel/level_reload_trigger.h"

#include "level/travel/base_gate.h"
#include "level/travel/travel_component_types.h"
#include "level/travel/travel_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/timers_and_offers_area.h"

namespace Game {

BaseGate* LevelReloadTrigger::Gate() const {
    // Null when the referenced gate is of another kind, so callers test the result.
    return dynamic_cast<BaseGate*>(_caveGate.Get());
}

Engine::Vector3 LevelReloadTrigger::ReturnPosition() const {
    return _returnPose ? _returnPose->Transform().Position() : Transform().Position();
}

void LevelReloadTrigger::OnBeginInteraction(PlayerCharacterTarget& player) {
    BehaviourTrigger::OnBeginInteraction(player);
    BaseGate* gate = _caveGate ? Gate() : nullptr;
    if (_wasEntered || gate == nullptr) {
        return;
    }
    if (!gate->AutoDownload()) {
        Enter(player);
        return;
    }
    // Raised before the wait is requested, since the callback may run at once; raised afterwards,
    // it would undo the callback's clearing and block the zone.
    _wasEntered = true;
    // The zone or the hero may be gone by the time the download ends (a level change).
    TravelServices::Current().WaitForDownloadComplete(
        gate->TargetLevel(), [self = Engine::Ref<LevelReloadTrigger>::From(this),
                              hero = Engine::Ref<PlayerCharacterTarget>::From(&player)](bool done) {
            if (!self) {
                return;
            }
            // Cleared on failure too, so that the hero can step in again and retry.
            self->_wasEntered = false;
            if (done && hero) {
                self->Enter(*hero);
            }
        });
}

void LevelReloadTrigger::OnEndInteraction(PlayerCharacterTarget& player) {
    BehaviourTrigger::OnEndInteraction(player);
    // The entered flag stays as it is: walking out during a download neither cancels the wait nor
    // lets a second one start.
    if (BaseGate* gate = _caveGate ? Gate() : nullptr) {
        gate->LeaveGate(player);
    }
}

void LevelReloadTrigger::Enter(PlayerCharacterTarget& player) {
    BaseGate* gate = _caveGate ? Gate() : nullptr;
    if (gate == nullptr) {
        return;
    }
    CurrentSaveArea<TimersAndOffersArea>()->TrackTraveledToTheIsland(gate->TargetLevel());
    gate->EnterToGate(player, ReturnPosition(),
                      [self = Engine::Ref<LevelReloadTrigger>::From(this)] {
                          if (self) {
                              self->_wasEntered = true;
                          }
                      });
    Entered.Raise();
}

RUNTIME_RECORD_CONVERSIONS(LevelReloadTrigger)

void RegisterLevelReloadTriggerComponentTypes() {
    Engine::ComponentTypes::Register<LevelReloadTrigger>();
}

}  // namespace Game

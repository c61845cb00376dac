/*
 * Compares the configured event id with the active event of the current controller, asked afresh
 * at each call.
 */
#include "events/event_in_progress_condition.h"

#include <memory>

#include "events/game_events_controller.h"
#include "platform/runtime/data_value.h"

namespace Game {

bool EventInProgressCondition::IsMet() const {
    const std::shared_ptr<GameEventsController> controller = GameEventsController::Current();
    // The null checks come first, as the later terms dereference the controller; without an active
    // event the condition is not met.
    return controller != nullptr && controller->GetActiveGameEvent() != nullptr
           && controller->ActiveEventId() == _activeEventId;
}

RUNTIME_RECORD_CONVERSIONS(EventInProgressCondition)

}  // namespace Game

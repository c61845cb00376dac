/*
 * Passes the caller's handle by reference to StartRoutine or StopRoutine, handing over the routine
 * by move when starting.
 */
#include "events/game_events_controller.h"

namespace Game {

void GameEventsController::StartOrdersRoutine(Engine::RoutineHandle& handle,
                                              Engine::Routine routine) {
    StartRoutine(handle, std::move(routine));
}

void GameEventsController::StopOrdersRoutine(Engine::RoutineHandle& handle) {
    StopRoutine(handle);
}

}  // namespace Game

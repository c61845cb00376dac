/*
 * Supplies the member lists of both tutorial state enums, which the header announces as defined
 * elsewhere.
 */
#include "save/mine_tournament_tutorial_state.h"

namespace Sunmeadow::GameEvents {

RUNTIME_ENUM_MEMBERS(MineTournamentHardTutorialState, TaskStep, MineStep, Completed)

RUNTIME_ENUM_MEMBERS(MineTournamentContextTutorialState, NotCompleted, CompletedNoPremium,
                     Completed)

}  // namespace Sunmeadow::GameEvents

/*
 * Declares two int32 enums and gives each a runtime type name, leaving its member list to be
 * defined in one source file.
 */
#pragma once

// The steps of the mine tournament's two tutorials.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Sunmeadow::GameEvents {

// The values are not consecutive, so never step through them by adding one: MineStep + 1 is 2,
// which names no member.
enum class MineTournamentHardTutorialState : std::int32_t {
    TaskStep = 0,
    MineStep = 1,
    Completed = 10,
};

RUNTIME_TYPE_NAME(MineTournamentHardTutorialState,
                  "Sunmeadow.GameEvents.MineTournamentHardTutorialState");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(MineTournamentHardTutorialState);

enum class MineTournamentContextTutorialState : std::int32_t {
    NotCompleted = 0,
    CompletedNoPremium = 1,
    Completed = 10,
};

RUNTIME_TYPE_NAME(MineTournamentContextTutorialState,
                  "Sunmeadow.GameEvents.MineTournamentContextTutorialState");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(MineTournamentContextTutorialState);

}  // namespace Sunmeadow::GameEvents

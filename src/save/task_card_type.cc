/*
 * Lists the enum's members for the runtime, None marked as ignored.
 */
#include "save/task_card_type.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(TaskCardType, Mission, Quest, SideMission, RegattaMission,
                     (None, Runtime::kEnumIgnored))

}  // namespace Game

/*
 * Provides one process-wide completion event, created on the first call.
 */
#include "missions/story/rescue_npc_mission_set.h"

namespace Game {

Runtime::Event<const std::string&>& RescueNPCMissionSet::Completed() {
    static Runtime::Event<const std::string&> completed;
    return completed;
}

}  // namespace Game

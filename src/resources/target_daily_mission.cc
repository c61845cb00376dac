/*
 * Lists the tracks, combined masks included, for lookup by name.
 */
#include "resources/target_daily_mission.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(MissionQuality, Basic, Premium, MegaPremium, SuperPremium, SuperMegaPremium,
                     AnyPremium, Any)

}  // namespace Game

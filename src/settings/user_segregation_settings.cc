/*
 * Holds the UserTierCalculator member list that the header declares as elsewhere.
 */
#include "settings/user_segregation_settings.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(UserTierCalculator, Ravik, Tolmer)

}  // namespace Game

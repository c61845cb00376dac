/*
 * Supplies the member names that the header declares as defined elsewhere.
 */
#include "settings/nakama_settings.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(StartupConnectionMode, None, Open, Login)

}  // namespace Game

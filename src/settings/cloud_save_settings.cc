/*
 * Lists the trigger members whose definition the header leaves to another place.
 */
#include "settings/cloud_save_settings.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(CloudSaveTriggers, None, PurchaseIap, IncreaseIslandLevel, IncreaseUserLevel,
                     Timer)

}  // namespace Game

/*
 * Supplies OperatingMode's member list to the runtime's enum support.
 */
#include "extensions/scene/operating_mode.h"

namespace Loomwork {

RUNTIME_ENUM_MEMBERS(OperatingMode, Disabled, Player, Editor)

}  // namespace Loomwork

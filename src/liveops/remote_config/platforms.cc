/*
 * Supplies the member list of Platforms that its header declares as given elsewhere.
 */
#include "liveops/remote_config/platforms.h"

namespace Loomwork {

RUNTIME_ENUM_MEMBERS(Platforms, None, Editor, Android, Ios, Player)

}  // namespace Loomwork

/*
 * Supplies the enum member list that the header declares as kept elsewhere.
 */
#include "settings/start_reverie_message.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(ChatMessageOrientation, Left, Right)

}  // namespace Game

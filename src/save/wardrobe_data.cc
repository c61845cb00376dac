/*
 * Lists the members of WardrobeCharacterType for the runtime's enum support.
 */
#include "save/wardrobe_data.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(WardrobeCharacterType, None, Hero, Princess)

}  // namespace Game

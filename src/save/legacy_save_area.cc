/*
 * Compiles the record part of the older save members and lists the backpack skins that enum
 * lookups know.
 */
#include "save/legacy_save_area.h"

#include "platform/runtime/data_value.h"

namespace Game {

RUNTIME_RECORD_PART(LegacySaveArea)

RUNTIME_ENUM_MEMBERS(BackpackType, Default, Aqualang, Unicorn, Chacker, Forester, Heart, Hipster,
                     MadMax, NASA, Panda, Tourist, Avacado, Fox, Kitty, Kitty_02, Modern, Shark,
                     Count)

}  // namespace Game

/*
 * Registers the member names of AINPCType. None is marked as ignored, because the enum has no
 * marker such as Count or None.
 */
#include "settings/ai_npc_type.h"

namespace Game {

// A new character needs its name here as well as its number in the header.
RUNTIME_ENUM_MEMBERS(AINPCType, Princess, Settler_01, Settler_02, Settler_03, Settler_04,
                     Settler_05, Settler_Child_01, Settler_Child_02, Settler_Child_03,
                     Settler_Child_04, Settler_Child_05, Settler_Child_06, Settler_Child_07,
                     Settler_Child_08, Player, Smuggler, SmugglerCustodian, SmugglerGreen,
                     SmugglerHealer, SmugglerYellow, Cow, Fluffy, Bee, Ktulhu, LunarPanda,
                     BigArtisanTauren, MagicCauldron, MagicCauldronDialog, Xmas24DialogNpc,
                     BigQuarryAkid, BigTropicalBoss)

}  // namespace Game

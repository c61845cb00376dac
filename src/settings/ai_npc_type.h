/*
 * Declares the numbered characters and their runtime type name; the member names are registered in
 * the matching source file.
 */
#pragma once

#include <cstdint>

#include "platform/runtime/enum_traits.h"

namespace Game {

// The non-player characters that talk in dialogs or take part in quests; stored as numbers.
enum class AINPCType : std::int32_t {
    // Zero, so a value-initialized AINPCType reads as Princess; there is no None to stand for "no
    // character".
    Princess = 0,
    Settler_01 = 1,
    Settler_02 = 2,
    Settler_03 = 3,
    Settler_04 = 4,
    Settler_05 = 5,
    Settler_Child_01 = 6,
    Settler_Child_02 = 7,
    Settler_Child_03 = 8,
    Settler_Child_04 = 9,
    Settler_Child_05 = 10,
    Settler_Child_06 = 11,
    Settler_Child_07 = 12,
    Settler_Child_08 = 13,
    Player = 14,
    Smuggler = 15,
    SmugglerCustodian = 16,
    SmugglerGreen = 17,
    SmugglerHealer = 18,
    SmugglerYellow = 19,
    Cow = 20,
    Fluffy = 21,
    Bee = 22,
    Ktulhu = 23,
    LunarPanda = 24,
    BigArtisanTauren = 25,
    MagicCauldron = 26,
    MagicCauldronDialog = 27,
    Xmas24DialogNpc = 28,
    BigQuarryAkid = 29,
    // The same name is 101 in AIEnemyType, so numbers must not be carried from one enum to the
    // other.
    BigTropicalBoss = 30,
};
RUNTIME_TYPE_NAME(AINPCType, "Game.AINPCType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(AINPCType);

}  // namespace Game

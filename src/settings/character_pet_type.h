/*
 * Fixes the number of each pet kind and registers the enum's runtime name, leaving the member list
 * to be expanded in one source file.
 */
#pragma once

// The kinds of pet, stored as numbers; 19 to 29 are unused.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Game {

enum class CharacterPetType : std::int32_t {
    // No pet is -1 because 0 is Pig: a zero-initialized value means Pig, not None.
    None = -1,
    Pig = 0,
    Unicorn = 1,
    Donkey = 2,
    Wolf = 3,
    Seal = 4,
    Snail = 5,
    Goat = 6,
    Lion = 7,
    Dragon = 8,
    Lama = 9,
    Griffin = 10,
    Hand = 11,
    XmasSleigh = 12,
    XmasDeer = 13,
    LunarTurtle = 14,
    EasterRam = 15,
    SakuraMoth = 16,
    IndependenceRocket = 17,
    MagicBroom = 18,
    IceMineSnowLeopard = 30,
    Xmas24Snowboard = 31,
    Vday25Horse = 32,
    EvKitsuneSakura25 = 33,
    RegattaFish0 = 34,
    Halloween2025Spider = 35,
    Xmas25Sleigh = 36,
    Vday26Pet = 37,
    Sakura26Pet = 38,
};
RUNTIME_TYPE_NAME(CharacterPetType, "Game.CharacterPetType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(CharacterPetType);

}  // namespace Game

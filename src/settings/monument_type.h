/*
 * Gives each monument kind a fixed 32-bit number and registers the type with the runtime, so that
 * authored JSON can name a kind by text such as "Timber".
 */
#pragma once

// The kinds of monument a player can raise.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Game {

enum class MonumentType : std::int32_t {
    // None is -1 because 0 is a real kind: a zero-initialized value means SwordInStone, not None.
    None = -1,
    SwordInStone = 0,
    Healing = 1,
    StoneMining = 2,
    Fruit = 3,
    VegetablesBonus = 4,
    Tavern = 5,
    IronMining = 6,
    MilitaryTent = 7,
    Timber = 8,
    FishingTower = 9,
    StatueOfWar = 10,
    WizardTower = 11,
    DiamondMinig = 12,
    Colossus = 13,
    DinosaurSkeleton = 14,
    Elemental = 15,
    MusicalKey = 16,
    Sacred = 17,
    StatueOfTime = 18,
    Totem = 19,
    TriumphalColumn = 20,
    Diving = 21,
    Fir = 22,
    Octo = 23,
    Chicken = 24,
    Sheep = 25,
    Corn = 26,
    Fishing = 27,
    RedDragon = 28,
    Bamboo = 29,
    BattleAxe = 30,
    Water = 31,
    Archer = 32,
    Seaport = 33,
    Sun = 34,
    Cow = 35,
    SugarStatue = 36,
    CoffeeStatue = 37,
    PaintStatue = 38,
    Clay = 39,
    Cotton = 40,
    Grapes = 41,
    RoseHeart = 42,
    // The numbers jump from 42 to 100, so they can't serve as indices into a dense array or be
    // looped over.
    OakWoodStatue = 100,
    TinOreStatue = 101,
    AnchovyStatue = 102,
    ColeOreStorageStatue = 103,
    JadeStatue = 104,
    RiceStatue = 105,
    AshStatue = 106,
    LinnenStatue = 107,
    LinnenGrowStatue = 108,
    MythrilStatue = 109,
};
RUNTIME_TYPE_NAME(MonumentType, "Game.MonumentType");
// The member names are listed apart from the enum, so a new kind has to be added to that list too.
RUNTIME_ENUM_MEMBERS_ELSEWHERE(MonumentType);

}  // namespace Game

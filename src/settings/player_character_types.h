/*
 * Fixes an explicit number for every enumerator and registers each enum under a runtime type name,
 * with its member list kept in the source file. Because the numbers are what gets stored, an
 * existing value must not be changed or reused: old data would then read as another member. A new
 * member needs a free number here and its name in the matching list.
 */
#pragma once

// The vocabularies of the hero's settings: damage kinds, weapon kinds, battle areas (the index
// of the revive lists), backpack filter tabs, special abilities and animation actions. All are
// stored as numbers.

#include <cstdint>

#include "platform/runtime/enum_traits.h"

namespace Game {

enum class DamageType : std::int32_t {
    Default = 0,
    Poison = 1,
    Fire = 2,
    Ice = 3,
    HardAttack = 4,
    SideHardAttack = 5,
};
RUNTIME_TYPE_NAME(DamageType, "Game.DamageType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(DamageType);

// Default is 0, so a value-initialized weapon type is Default and not a real weapon.
enum class WeaponType : std::int32_t {
    Default = 0,
    Sword = 1,
    Axe = 2,
    Hammer = 3,
    Bow = 4,
    Katana = 5,
    Throwing = 6,
};
RUNTIME_TYPE_NAME(WeaponType, "Game.WeaponType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(WeaponType);

// The values double as list positions and so have to stay contiguous from 0. A new area reads the
// fallback values until the revive lists gain an entry at its index.
enum class BattleAreaType : std::int32_t {
    Dungeon = 0,
    Raid = 1,
    HeroRaid = 2,
};
RUNTIME_TYPE_NAME(BattleAreaType, "Game.BattleAreaType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(BattleAreaType);

// The tabs of the backpack's resource filter.
enum class BackpackFilterType : std::int32_t {
    Common = 0,
    Special = 1,
    Fossils = 2,
};
// The runtime name has a nested form, BackpackFilter.Type, and differs from the C++ name; changing
// one does not change the other.
RUNTIME_TYPE_NAME(BackpackFilterType, "Game.BackpackFilter.Type");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(BackpackFilterType);

enum class AbilityAttackType : std::int32_t {
    AcidRing = 0,
    AcidRain = 1,
    PoisonSplash = 2,
    // Not the same number as DamageType::Poison, which is 1. Both are scoped enums, so the
    // compiler rejects mixing them without a cast.
    Poison = 3,
    PoisonStrike = 4,
    Curse = 5,
    Iceberg = 6,
    Frozen = 7,
    FrozenStorm = 8,
    FrozenRain = 9,
    FrostTrinity = 10,
    Spikes = 11,
    FireRing = 12,
    FireRain = 13,
    LavaLake = 14,
    Armageddon = 15,
    Quake = 16,
    Tremors = 17,
    DarkLight = 18,
    Laser = 19,
    LightingStrike = 20,
    Judgment = 21,
    LightRing = 22,
    Blessing = 23,
    BloodySplash = 24,
    BloodArrows = 25,
    BloodRing = 26,
    Doom = 27,
    DeathTurn = 28,
    ArrowRain = 29,
    LightingChain = 30,
    DeathYellowTurn = 31,
    // None lies outside the run from 0 to 31. A zeroed value means AcidRing, so a field that
    // should start without an ability has to be set to None explicitly.
    None = -1,
};
RUNTIME_TYPE_NAME(AbilityAttackType, "Game.AbilityAttackType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(AbilityAttackType);

enum class CharacterAction : std::int32_t {
    Empty = 0,
    UseAxe = 1,
    UsePickaxe = 2,
    UseSword = 3,
    TakeDamage = 4,
    Happy = 5,
    PickUp = 6,
    PushTree = 7,
    UseShovel = 8,
    Death = 9,
    UseBow = 10,
    UseCrossbow = 11,
    UseFishingRod = 12,
    StartFishing = 13,
    BoatSit = 14,
    EndFishing = 15,
    UseEmptyHands = 16,
    Fishing = 17,
    Walking = 18,
    WalkingSword = 19,
    WalkingCrossbow = 20,
    SuperAttack = 21,
    FullBackpack = 22,
    PigMount = 23,
    UnicornMount = 24,
    DonkeyMount = 25,
    WolfMount = 26,
    SealMount = 27,
    SnailMount = 28,
    UseHuntTool = 29,
    Hunting = 30,
    PrepareHuntTool = 31,
    RemoveHuntTool = 32,
    Arrival = 33,
    RiseUp = 34,
    RiseUpBreak = 35,
    UseSickle = 36,
    UseBroom = 37,
    DragonMount = 38,
    GoatMount = 39,
    GriffinMount = 40,
    LamaMount = 41,
    LionMount = 42,
    Holding = 43,
    GrowResource = 44,
    Swimming = 45,
    UseTrident = 46,
    UseNewAxe = 47,
    UseNewPickaxe = 48,
    // A separate action from UseAxe, which is 1, despite the one-letter difference.
    UseAx = 49,
    UseHammer = 50,
    UseKatana = 51,
    WalkingTwoHanded = 52,
    QuickDeath = 53,
    QuickRiseUp = 54,
    Scared = 55,
    Roll = 56,
    Collect = 57,
    HopHop = 58,
    ShellTraderDance = 59,
    AnimePose = 60,
    TurningAround = 61,
    LevelUp = 62,
    LevelUp2 = 63,
    RideXmasSleigh = 64,
    UseXmasAxe = 65,
    UseXmasPickaxe = 66,
    MountLunarTurtle = 67,
    MountRamRide = 68,
    MountMothRide = 69,
    RocketRide = 70,
    MagicBroomRide = 71,
    UseDrill = 72,
    UseVacuumCleaner = 73,
    UnderWater = 74,
    UsePipeWrench = 75,
    WalkingVacuumCleaner = 76,
    // Numbering resumes at 100, leaving 77 to 99 unassigned, so the values cannot serve as dense
    // array indices or be checked with a simple upper bound.
    IceMineSnowLeopardRide = 100,
    NextAttackState = 101,
    Xmas24SnowboardRide = 102,
    Vday25HorseRide = 103,
    Sakura25KitsuneRide = 104,
    UseBearAttack = 105,
    AnimalIn = 106,
    AnimalOut = 107,
    RegattaFish0Ride = 108,
    Halloween2025SpiderRide = 109,
    Xmas25SleighRide = 110,
    Vday26PetRide = 111,
    DinoRide = 112,
    // Differs from Empty, which is 0 and is what a zeroed value gives.
    None = -1,
};
RUNTIME_TYPE_NAME(CharacterAction, "Game.CharacterAction");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(CharacterAction);

}  // namespace Game

/*
 * Declares two separate enums, one for the concrete enemy and one for its combat role, and names
 * both for the runtime type system. An enemy set links them: asked for a class, it answers with a
 * type. Both use negative numbers for their special values, so these cannot collide with a real
 * entry.
 */
#pragma once

// The kinds of enemies and their combat classes. Stored data (kill counts, enemy sets) holds the
// numbers, so every value is fixed.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Game {

enum class AIEnemyType : std::int32_t {
    Bat = 0,
    Dragon = 1,
    EvilMage = 2,
    MonsterPlant = 3,
    Orc = 4,
    SkeletonSwordsman = 5,
    SkeletonArcher = 6,
    Slime = 7,
    Spider = 8,
    TurtleShell = 9,
    Tentacle = 10,
    Crabman = 11,
    Octopulus = 12,
    Sharkman = 13,
    Zombie1 = 14,
    Zombie2 = 15,
    Zombie3 = 16,
    Zombie4 = 17,
    Zombie5 = 18,
    Zombie6 = 19,
    Golem = 20,
    ZombieDead1 = 21,
    ZombieDead2 = 22,
    Mummy = 23,
    Anubis = 24,
    Scarab1 = 25,
    Scarab2 = 26,
    Ghost = 27,
    Spider1 = 28,
    Spider2 = 29,
    OrcsBarracks = 30,
    OrcsMarquee = 31,
    OrcsTower = 32,
    Cthulhu = 33,
    StoneGolem = 34,
    Cerberus = 35,
    LavaPot = 36,
    Demon = 37,
    Diablo = 38,
    Succubus = 39,
    Wolf = 40,
    IceWalker = 41,
    Jormung = 42,
    SnowPrincess = 43,
    NewAnubis = 44,
    Horus = 45,
    Ra = 46,
    Bomber = 47,
    Goblin = 48,
    AztecArcher = 49,
    Aztec = 50,
    StoneCrab = 51,
    Gorgon = 52,
    Beholder = 53,
    Mushroom = 54,
    Ant = 55,
    BeholderKing = 56,
    Sharkhead = 57,
    SwarmKing = 58,
    GhostBoss = 59,
    NewAnubisBoss = 60,
    DiabloBoss = 61,
    JormungBoss = 62,
    SharkheadBoss = 63,
    GolemBoss = 64,
    Dogshark = 65,
    MindFlayer = 66,
    TaurenBoss = 67,
    // The numbers jump from 67 to 100 here; 68 to 99 belong to no enemy, so a loop over the plain
    // number range meets values without a name.
    BigQuarryBoss = 100,
    BigTropicalBoss = 101,
    // One above the highest value, not the number of kinds: 70 enemies are declared. An array of
    // this size can be indexed by every enemy.
    Count = 102,
    // Also the answer of an enemy set that has no enemy for the requested class.
    None = -1,
    Any = -2,
};

RUNTIME_TYPE_NAME(AIEnemyType, "Game.AIEnemyType")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(AIEnemyType);

enum class AIEnemyClass : std::int32_t {
    Archer = 0,
    Grenader = 1,
    Soldier = 2,
    Tank = 3,
    Swarm = 4,
    Boss = 5,
    Building = 6,
    None = -1,
};

RUNTIME_TYPE_NAME(AIEnemyClass, "Game.AIEnemyClass")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(AIEnemyClass);

}  // namespace Game

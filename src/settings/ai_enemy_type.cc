/*
 * Registers the member names of the enemy kinds and combat classes for the enum traits, which is
 * what lets console messages print a class by name. The numbers stay in the header.
 */
#include "settings/ai_enemy_type.h"

namespace Game {

// Count, None and Any are markers, not enemies, so they are listed as ignored. A new enemy kind
// needs an entry here besides its number in the header.
RUNTIME_ENUM_MEMBERS(AIEnemyType, Bat, Dragon, EvilMage, MonsterPlant, Orc, SkeletonSwordsman,
                     SkeletonArcher, Slime, Spider, TurtleShell, Tentacle, Crabman, Octopulus,
                     Sharkman, Zombie1, Zombie2, Zombie3, Zombie4, Zombie5, Zombie6, Golem,
                     ZombieDead1, ZombieDead2, Mummy, Anubis, Scarab1, Scarab2, Ghost, Spider1,
                     Spider2, OrcsBarracks, OrcsMarquee, OrcsTower, Cthulhu, StoneGolem, Cerberus,
                     LavaPot, Demon, Diablo, Succubus, Wolf, IceWalker, Jormung, SnowPrincess,
                     NewAnubis, Horus, Ra, Bomber, Goblin, AztecArcher, Aztec, StoneCrab, Gorgon,
                     Beholder, Mushroom, Ant, BeholderKing, Sharkhead, SwarmKing, GhostBoss,
                     NewAnubisBoss, DiabloBoss, JormungBoss, SharkheadBoss, GolemBoss, Dogshark,
                     MindFlayer, TaurenBoss, BigQuarryBoss, BigTropicalBoss,
                     (Count, Runtime::kEnumIgnored), (None, Runtime::kEnumIgnored),
                     (Any, Runtime::kEnumIgnored))

RUNTIME_ENUM_MEMBERS(AIEnemyClass, Archer, Grenader, Soldier, Tank, Swarm, Boss, Building,
                     (None, Runtime::kEnumIgnored))

}  // namespace Game

/*
 * Supplies the member lists of the six settings enums, one for each RUNTIME_ENUM_MEMBERS_ELSEWHERE
 * in the header. The lists carry names only, while the numbers come from the enum definitions, so
 * the two have to be kept in step by hand.
 */
#include "settings/player_character_types.h"

namespace Game {

// Settings JSON refers to members by these names, such as "Fire" or "UseSword", so renaming one
// also affects authored text. Each list follows the numeric order of its enum, which makes a
// forgotten member easier to spot. The jump in CharacterAction from 76 to 100, between
// WalkingVacuumCleaner and IceMineSnowLeopardRide, cannot be seen here. None, with the value -1,
// stands last in the two lists that have it and is marked kEnumIgnored.
RUNTIME_ENUM_MEMBERS(DamageType, Default, Poison, Fire, Ice, HardAttack, SideHardAttack)

RUNTIME_ENUM_MEMBERS(WeaponType, Default, Sword, Axe, Hammer, Bow, Katana, Throwing)

RUNTIME_ENUM_MEMBERS(BattleAreaType, Dungeon, Raid, HeroRaid)

RUNTIME_ENUM_MEMBERS(BackpackFilterType, Common, Special, Fossils)

RUNTIME_ENUM_MEMBERS(AbilityAttackType, AcidRing, AcidRain, PoisonSplash, Poison, PoisonStrike,
                     Curse, Iceberg, Frozen, FrozenStorm, FrozenRain, FrostTrinity, Spikes,
                     FireRing, FireRain, LavaLake, Armageddon, Quake, Tremors, DarkLight, Laser,
                     LightingStrike, Judgment, LightRing, Blessing, BloodySplash, BloodArrows,
                     BloodRing, Doom, DeathTurn, ArrowRain, LightingChain, DeathYellowTurn,
                     (None, Runtime::kEnumIgnored))

RUNTIME_ENUM_MEMBERS(CharacterAction, Empty, UseAxe, UsePickaxe, UseSword, TakeDamage, Happy,
                     PickUp, PushTree, UseShovel, Death, UseBow, UseCrossbow, UseFishingRod,
                     StartFishing, BoatSit, EndFishing, UseEmptyHands, Fishing, Walking,
                     WalkingSword, WalkingCrossbow, SuperAttack, FullBackpack, PigMount,
                     UnicornMount, DonkeyMount, WolfMount, SealMount, SnailMount, UseHuntTool,
                     Hunting, PrepareHuntTool, RemoveHuntTool, Arrival, RiseUp, RiseUpBreak,
                     UseSickle, UseBroom, DragonMount, GoatMount, GriffinMount, LamaMount,
                     LionMount, Holding, GrowResource, Swimming, UseTrident, UseNewAxe,
                     UseNewPickaxe, UseAx, UseHammer, UseKatana, WalkingTwoHanded, QuickDeath,
                     QuickRiseUp, Scared, Roll, Collect, HopHop, ShellTraderDance, AnimePose,
                     TurningAround, LevelUp, LevelUp2, RideXmasSleigh, UseXmasAxe, UseXmasPickaxe,
                     MountLunarTurtle, MountRamRide, MountMothRide, RocketRide, MagicBroomRide,
                     UseDrill, UseVacuumCleaner, UnderWater, UsePipeWrench, WalkingVacuumCleaner,
                     IceMineSnowLeopardRide, NextAttackState, Xmas24SnowboardRide, Vday25HorseRide,
                     Sakura25KitsuneRide, UseBearAttack, AnimalIn, AnimalOut, RegattaFish0Ride,
                     Halloween2025SpiderRide, Xmas25SleighRide, Vday26PetRide, DinoRide,
                     (None, Runtime::kEnumIgnored))

}  // namespace Game

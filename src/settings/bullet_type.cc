/*
 * Supplies the runtime member list of BulletType in a single source file, so the enumerators'
 * names are expanded here once. The code holds no logic and no numbers: the values come from the
 * enum's own declaration, and the order of the names below does not set them.
 */
#include "settings/bullet_type.h"

namespace Game {

// None stands last, paired in parentheses with Runtime::kEnumIgnored, while the other members are
// bare names. A new kind belongs among the bare names, before that pair.
RUNTIME_ENUM_MEMBERS(BulletType, Default, Arrow, Bolt, Bone, Magic, Shuriken, Acid, Arrow_OrcsTower,
                     GrenadeMonsterPlant, Trident, GrenadeCthulhu, GrenadeSetCthulhu, Disk01,
                     Disk02, Shuriken01, Shuriken02, Shuriken03, MeleeAttack, Ice, Fire,
                     GrenadeBomber, GrenadeLavaPot, GrenadeRa, LightArrow, GrenadeGoblin,
                     JungleArrow, PoisonSplash, Armageddon, BloodArrow, Blood, Iceberg, FrozenStorm,
                     Tremors, Judgment, DeathTurn, FireRain, FrozenRain, FrostTrinity, PoisonStrike,
                     DarkLightArrow, BeholderShot, AcidRain, ArrowRain, GrenadeMushroom,
                     BeholderKing, MindFlayer, FireFanProjectileSet5, FireFanProjectileSet3,
                     GrenadeSetBomber, GrenadeBomberHigh, GrenadeSetGoblin, GrenadeGoblinHigh,
                     IceFanProjectileSet2, DamageWave, SharkheadAnchor, GrenadeGolemHigh,
                     GrenadeSetGolem, NewAnubisArc, IceSphere, PoisonCloud, AntSpikes,
                     GrenadeSetAnt, LightningArrow, GrenadeJump, PoisonVine, PoisonVineSet,
                     BigQuarryGroundShakeWave, BigQuarryThrowStone, BigQuarryCircleStonesSet,
                     BigQuarryBomb, BigQuarryHook, CipudArrow, TropicLavaSet, LavaSet,
                     RegattaShuriken, DeathYellowTurn, (None, Runtime::kEnumIgnored))

}  // namespace Game

/*
 * Lists the members of CustomVfxType for the runtime's enum support, in a single macro call.
 */
#include "world/custom_vfx_type.h"

namespace Game {

// The parentheses around None and kEnumIgnored keep the pair together as one macro argument, since
// a bare comma would split it in two; the other members stand alone and carry no such mark. The
// entries are identifiers, not strings, so a member must be spelled here just as it is in the
// enum, and close neighbours are separate members: FxGreandeExplosion, FxGreandeExplosionEx and
// FxGreandeExplosionCthulhu are three different entries, as are FxLightng and FxLightngShot. When
// adding a member, keep the comma between entries and leave none after the last.
RUNTIME_ENUM_MEMBERS(
    CustomVfxType, (None, Runtime::kEnumIgnored), FxFirePoof, FxLeaves, FxPines, FxShardsCrystal,
    FxShardsGold, FxShardsIron, FxShardsRock, FxCellUnlock, FxCellUnlockPuff, FxHit, FxHitRed,
    FxStars, FxWaterSplash, FxMassifDirt, FxMassifIce, FxMassifRock, FxCrop, FxEnemyRespawn,
    FxTidyUpPoof, FxKrakenEye, FxHeal, FxGreandeExplosion, FxTridentHit, FxLightngShot,
    FxShardsMalachite, FxShardsStalagmite, FxFeather, FxFeatherBlack, FxFur, FxSnowExplosion,
    FxPoisonExplosion, FxSwordSlash, FxArrowHit, FxStoneGolemAttack, FxGreandeExplosionCthulhu,
    FxPeakBurst, FxArrowHitJungle, FxSwordSlashJungleDots, FxLightng, FxBlowFireRain,
    FxBlowFrozenRain, FxLightingStrike, FxBlowArmageddon, FxCurse, FxCurseBurst, FxAcidRainHit,
    FxArrowRainHit, FxBeholderKingHit, FxGreandeExplosionEx, FxGreandeExplosionFs,
    FxGreandeExplosionLs, FxWinterTree, FxCactus, FxDeadTree, FxBamboo, FxGreyPine, FxPink,
    FxSakura, FxYellowTree, FxBlueImpact, FxCandyStone, FxWonderTree, FxWonderTreeBottom,
    FxTeleportIn, FxTeleportOut, FxPotRingWave, FxPurpleArcRebound, FxAntSpikes,
    FxStoneProjectileImpact, FxStoneRainAttack, FxChocoTree, FxGiantRadishShards,
    FxGiantCarrotShards, FxGiantBrocolliShards, FxTimeSkipped, FxGreatBamboo, FxStoneSuisekiShards,
    FxAutoEquip, FxStarPowder, FxStrippedRubber, FxWoodNavy, FxLightningArrowBurst,
    FxLightningArrowImpact, FxChainLighting, FxCypressTree, FxMarbleStoneShards,
    FxUnderwaterStoneShardsGreen, FxUnderwaterStoneShardsBlue, FxUnderwaterStoneShardsPurple,
    FxUnderwaterStoneShardsRed, FxUnderwaterStoneShardsYellow, FxPipeShardsGreen, FxPipeShardsBlue,
    FxPipeShardsRed, FxPipeShardsYellow, FxPipeDestroyGreen, FxPipeDestroyBlue, FxPipeDestroyRed,
    FxPipeDestroyYellow, FxCartClouds, FxBigQuarryBombExplode, FxOakWoodShards, FxTinOreSparks,
    FxCoalOreSparks, FxStun, FxCupidArrowBurst, FxCupidArrowImpact, FxFractureUniversal,
    FxFractureUniversalIronStone, FxFractureUniversalTree, FxFractureUniversalTreeBlue,
    FxFractureUniversalTreeDark, FxFractureUniversalTreeWhite, FxFractureUniversalTreeYellow,
    FxUiStars, FxSaltOreShards, FxPalmWoodShards, FxSandBurst, FxElectroImpact, FxRedMappleShards,
    FxJadeOreSahrds, FxAshTree)

}  // namespace Game

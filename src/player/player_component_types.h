#pragma once

namespace Game {

// Registers the hero's and the fighters' component types, and the widgets their templates hold,
// so that scene and prefab files can name them and live copies can be made.
void RegisterPlayerComponentTypes();

// The registrations of each file's components, which RegisterPlayerComponentTypes() calls in turn:
// each compiles in the file that defines its components, beside their fields' conversions. A file
// whose components the list registers in two runs has a function for each, so that the order of
// registration stays the list's.
void RegisterDamageSourceComponentTypes();
void RegisterCharacterHealthComponentTypes();
void RegisterCharacterHealthTriggerComponentTypes();
void RegisterHealthBarComponentTypes();
void RegisterCharacterAnimatorComponentTypes();
void RegisterCharacterAnimatorActionComponentTypes();
void RegisterPlayerCharacterComponentTypes();
void RegisterPlayerCharacterSpawnPointComponentTypes();
void RegisterPlayerHookTargetComponentTypes();
void RegisterBaseFishingTargetComponentTypes();
void RegisterPlayerFisherComponentTypes();
void RegisterPlayerBoostControllerComponentTypes();
void RegisterPlayerListenerControllerComponentTypes();
void RegisterCharacterAudioEmitterComponentTypes();
void RegisterEmojiComponentTypes();
void RegisterCharacterEmojiTriggerComponentTypes();
void RegisterCharacterMotorComponentTypes();
void RegisterFishSetComponentTypes();
void RegisterAttackFeedbacksComponentTypes();
void RegisterCharacterToolComponentTypes();
void RegisterCharacterInventoryItemComponentTypes();
void RegisterCharacterWeaponComponentTypes();
void RegisterPlayerCharacterAttackComponentTypes();
void RegisterDamageZonesComponentTypes();
void RegisterAimShapesComponentTypes();
void RegisterProjectilesComponentTypes();
void RegisterProjectileSetsComponentTypes();
void RegisterProjectileModulesComponentTypes();
void RegisterGrenadesComponentTypes();

}  // namespace Game

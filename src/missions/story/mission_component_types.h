#pragma once

namespace Game {

// Registers the component types of the missions' templates and scenes (missions, condition
// kinds, island links, the island set, the manager and the hint arrows), so that their data
// files can name them.
void RegisterMissionComponentTypes();

// The registrations of each file's components, which RegisterMissionComponentTypes() calls in turn:
// each compiles in the file that defines its components, beside their fields' conversions. A file
// whose components the list registers in two runs has a function for each, so that the order of
// registration stays the list's.
void RegisterStoryMissionComponentTypes();
void RegisterIslandResourceReceiverComponentTypes();
void RegisterNpcTalkTriggerComponentTypes();
void RegisterPierDistantIslandInfoComponentTypes();
void RegisterHalloweenCutSceneHandlerComponentTypes();
void RegisterPandaCharacterCutSceneHandlerComponentTypes();
void RegisterLevelIntroScriptComponentTypes();
void RegisterLavaCollectorCutSceneHandlerComponentTypes();
void RegisterIntroScriptsComponentTypes();
void RegisterIntro5ScriptComponentTypes();
void RegisterIntroNpcGroupsComponentTypes();
void RegisterFocusCameraMissionActionComponentTypes();
void RegisterFocusCameraInfoActionComponentTypes();
void RegisterSpawnOfferResourceMissionActionComponentTypes();
void RegisterMessageAndOfferMissionActionsComponentTypes();
void RegisterQuarryWithTransporterTutorialActionComponentTypes();
void RegisterAnyPurchaseMissionConditionComponentTypes();
void RegisterCollectResourceMissionConditionComponentTypes();
void RegisterCollectResourceSetMissionConditionComponentTypes();
void RegisterDigMissionConditionsComponentTypes();
void RegisterSaveRecordMissionConditionsComponentTypes();
void RegisterEnemyZoneMissionConditionsComponentTypes();
void RegisterEventCounterMissionConditionsComponentTypes();
void RegisterStateMirrorMissionConditionsComponentTypes();
void RegisterFlagMissionConditionsComponentTypes();
void RegisterReceiverPurchaseMissionConditionsComponentTypes();
void RegisterSpendResourceMissionConditionsComponentTypes();
void RegisterPlayLotteryMissionConditionComponentTypes();
void RegisterUpgradeMissionConditionsComponentTypes();
void RegisterSellAndBigUpgradeMissionConditionsComponentTypes();
void RegisterLinkObjectMissionConditionsComponentTypes();
void RegisterFarmMissionConditionsComponentTypes();
void RegisterFarmIterationMissionConditionComponentType();
void RegisterProgressMissionConditionsComponentTypes();
void RegisterBringResourcesMissionConditionComponentTypes();
void RegisterQuestMissionComponentTypes();
void RegisterQuestMissionTriggerComponentTypes();
void RegisterQuestMissionsManagerComponentTypes();
void RegisterQuestResourceContainerComponentTypes();
void RegisterIslandMissionLinkComponentTypes();
void RegisterQuestNpcPointComponentTypes();
void RegisterIslandMissionsSetComponentTypes();
void RegisterMissionsManagerComponentTypes();
void RegisterHintArrowComponentTypes();
void RegisterObjectSilhouetteComponentTypes();
void RegisterRescuePrincessMissionSetComponentTypes();

}  // namespace Game

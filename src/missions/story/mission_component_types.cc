/*
 * Registers the components used by mission templates and scenes through one plain sequence of
 * calls. Each function called here lives beside the components it registers, so this file needs
 * only their declarations and none of the component headers. The sequence has to run before data
 * naming one of these types is read.
 */
#include "missions/story/mission_component_types.h"

namespace Game {

// A new component file needs its function declared in the header and called here; a declaration
// alone registers nothing. The explicit calls also give the linker a reference to each defining
// file, which it could otherwise drop from a static library.
void RegisterMissionComponentTypes() {
    RegisterStoryMissionComponentTypes();
    RegisterIslandResourceReceiverComponentTypes();
    RegisterNpcTalkTriggerComponentTypes();
    RegisterHalloweenCutSceneHandlerComponentTypes();
    RegisterPandaCharacterCutSceneHandlerComponentTypes();
    RegisterLevelIntroScriptComponentTypes();
    RegisterLavaCollectorCutSceneHandlerComponentTypes();
    RegisterIntroScriptsComponentTypes();
    RegisterIntro5ScriptComponentTypes();
    RegisterIntroNpcGroupsComponentTypes();
    RegisterFocusCameraMissionActionComponentTypes();
    RegisterFocusCameraInfoActionComponentTypes();
    RegisterSpawnOfferResourceMissionActionComponentTypes();
    RegisterMessageAndOfferMissionActionsComponentTypes();
    RegisterQuarryWithTransporterTutorialActionComponentTypes();
    RegisterAnyPurchaseMissionConditionComponentTypes();
    RegisterCollectResourceMissionConditionComponentTypes();
    RegisterCollectResourceSetMissionConditionComponentTypes();
    RegisterDigMissionConditionsComponentTypes();
    RegisterSaveRecordMissionConditionsComponentTypes();
    RegisterEnemyZoneMissionConditionsComponentTypes();
    RegisterEventCounterMissionConditionsComponentTypes();
    RegisterStateMirrorMissionConditionsComponentTypes();
    RegisterFlagMissionConditionsComponentTypes();
    RegisterReceiverPurchaseMissionConditionsComponentTypes();
    RegisterSpendResourceMissionConditionsComponentTypes();
    RegisterPlayLotteryMissionConditionComponentTypes();
    RegisterUpgradeMissionConditionsComponentTypes();
    RegisterLinkObjectMissionConditionsComponentTypes();
    RegisterSellAndBigUpgradeMissionConditionsComponentTypes();
    RegisterFarmMissionConditionsComponentTypes();
    RegisterProgressMissionConditionsComponentTypes();
    // Called apart from the other farm conditions, so that these types are registered after the
    // progress conditions.
    RegisterFarmIterationMissionConditionComponentType();
    RegisterBringResourcesMissionConditionComponentTypes();
    RegisterQuestMissionComponentTypes();
    RegisterQuestMissionTriggerComponentTypes();
    RegisterQuestMissionsManagerComponentTypes();
    RegisterQuestResourceContainerComponentTypes();
    RegisterIslandMissionLinkComponentTypes();
    RegisterQuestNpcPointComponentTypes();
    RegisterIslandMissionsSetComponentTypes();
    RegisterMissionsManagerComponentTypes();
    RegisterHintArrowComponentTypes();
    // The order of these calls is the order of registration, whatever the header's order: this
    // function is declared fourth there but runs third from last.
    RegisterPierDistantIslandInfoComponentTypes();
    RegisterObjectSilhouetteComponentTypes();
    RegisterRescuePrincessMissionSetComponentTypes();
}

}  // namespace Game

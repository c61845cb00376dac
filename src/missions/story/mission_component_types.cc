#include "missions/story/mission_component_types.h"

#include "missions/actions/focus_camera_info_action.h"
#include "missions/actions/focus_camera_mission_action.h"
#include "missions/actions/message_and_offer_mission_actions.h"
#include "missions/actions/quarry_with_transporter_tutorial_action.h"
#include "missions/actions/spawn_offer_resource_mission_action.h"
#include "missions/conditions/any_purchase_mission_condition.h"
#include "missions/conditions/bring_resources_mission_condition.h"
#include "missions/conditions/collect_resource_mission_condition.h"
#include "missions/conditions/collect_resource_set_mission_condition.h"
#include "missions/conditions/dig_mission_conditions.h"
#include "missions/conditions/enemy_zone_mission_conditions.h"
#include "missions/conditions/event_counter_mission_conditions.h"
#include "missions/conditions/farm_mission_conditions.h"
#include "missions/conditions/flag_mission_conditions.h"
#include "missions/conditions/link_object_mission_conditions.h"
#include "missions/conditions/play_lottery_mission_condition.h"
#include "missions/conditions/progress_mission_conditions.h"
#include "missions/conditions/receiver_purchase_mission_conditions.h"
#include "missions/conditions/save_record_mission_conditions.h"
#include "missions/conditions/spend_resource_mission_conditions.h"
#include "missions/conditions/state_mirror_mission_conditions.h"
#include "missions/conditions/upgrade_mission_conditions.h"
#include "missions/guidance/hint_arrow.h"
#include "missions/guidance/object_silhouette.h"
#include "missions/quests/npc_talk_trigger.h"
#include "missions/quests/quest_mission.h"
#include "missions/quests/quest_mission_trigger.h"
#include "missions/quests/quest_missions_manager.h"
#include "missions/quests/quest_resource_container.h"
#include "missions/scripts/halloween_cut_scene_handler.h"
#include "missions/scripts/intro5_script.h"
#include "missions/scripts/intro_npc_groups.h"
#include "missions/scripts/intro_scripts.h"
#include "missions/scripts/lava_collector_cut_scene_handler.h"
#include "missions/scripts/level_intro_script.h"
#include "missions/scripts/panda_character_cut_scene_handler.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/island_resource_receiver.h"
#include "missions/story/missions_manager.h"
#include "missions/story/rescue_princess_mission_set.h"
#include "platform/engine/component_types.h"
#include "platform/engine/material.h"
#include "platform/engine/resources.h"
#include "production/base_resource_emitter.h"
#include "production/dismantlable_resource_emitter_group.h"

namespace Game {

void RegisterMissionComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<Mission>();
    ComponentTypes::Register<IslandResourceReceiver>();
    ComponentTypes::Register<NPCTalkTrigger>();
    ComponentTypes::Register<NPCTalkActivatorAction>();
    ComponentTypes::Register<NPCTalkDropResourcesAction>();
    ComponentTypes::Register<Halloween2024CutSceneHandler>();
    ComponentTypes::Register<PandaCharacterCutSceneHandler>();
    ComponentTypes::Register<LevelIntroScript>();
    ComponentTypes::Register<LavaCollectorFTUECutSceneHandler>();
    ComponentTypes::Register<Intro1Script>();
    ComponentTypes::Register<Intro2Script>();
    ComponentTypes::Register<Intro3Script>();
    ComponentTypes::Register<Intro4EnteringScript>();
    ComponentTypes::Register<Intro4RoomScript>();
    ComponentTypes::Register<Intro4ExitScript>();
    ComponentTypes::Register<Intro5Script>();
    ComponentTypes::Register<Intro5PirateShip>();
    ComponentTypes::Register<Intro5Tentacle>();
    ComponentTypes::Register<IntroCrackedBoat>();
    ComponentTypes::Register<IntroNPCOctopulusWithEscort>();
    ComponentTypes::Register<IntroNPCOctopulusWithPrincess>();
    ComponentTypes::Register<FocusCameraMissionAction>();
    ComponentTypes::Register<FocusCameraInfoAction>();
    ComponentTypes::Register<SpawnOfferResourceMissionAction>();
    ComponentTypes::Register<ShowMessageMissionAction>();
    ComponentTypes::Register<HideMessageMissionAction>();
    ComponentTypes::Register<ForceCreateOfferMissionAction>();
    ComponentTypes::Register<QuarryWithTransporterTutorialAction>();
    ComponentTypes::Register<AnyPurchaseMissionCondition>();
    ComponentTypes::Register<CollectResourceMissionCondition>();
    ComponentTypes::Register<CollectDiamondResourceMissionCondition>();
    ComponentTypes::Register<CollectShellResourceMissionCondition>();
    ComponentTypes::Register<CollectStaticEmmitedResourceMissionCondition>();
    ComponentTypes::Register<CollectOrbsMissionCondition>();
    ComponentTypes::Register<CollectRunesMissionCondition>();
    ComponentTypes::Register<CollectResourceSetMissionCondition>();
    ComponentTypes::Register<CollectFishMissionCondition>();
    ComponentTypes::Register<CollectGrowingTreeEmitterCondition>();
    ComponentTypes::Register<DigHoleMissionCondition>();
    ComponentTypes::Register<DigResourceSetMissionCondition>();
    ComponentTypes::Register<DigFossilSetMissionCondition>();
    ComponentTypes::Register<ActionMissionCondition>();
    ComponentTypes::Register<DefeatKrackenMissionCondition>();
    ComponentTypes::Register<DrivePetMissionCondition>();
    ComponentTypes::Register<ExploreIslandMissionCondition>();
    ComponentTypes::Register<FindPortalStoneMissionCondition>();
    ComponentTypes::Register<BathyscapheDepthLevelMissionCondition>();
    ComponentTypes::Register<CollectBlueprintMissionCondition>();
    ComponentTypes::Register<CompleteIslandMissionCondition>();
    ComponentTypes::Register<DestroyZoneEnemiesMissionCondition>();
    ComponentTypes::Register<KillEnemiesMissionCondition>();
    ComponentTypes::Register<KillArenaTypeEnemiesMissionCondition>();
    ComponentTypes::Register<KillEnemyClassMissionCondition>();
    ComponentTypes::Register<KillEnemyTypeMissionCondition>();
    ComponentTypes::Register<KillEnemyTypesMissionCondition>();
    ComponentTypes::Register<LeaveIslandMissionCondition>();
    ComponentTypes::Register<MakeTripMissionCondition>();
    ComponentTypes::Register<TradePortOrderMissionCondition>();
    ComponentTypes::Register<UseAbilityAttackMissionCondition>();
    ComponentTypes::Register<UpgradePlayerLevelMissionCondition>();
    ComponentTypes::Register<SpecialArenaLevelMissionCondition>();
    ComponentTypes::Register<PurchaseAnimalMissionCondition>();
    ComponentTypes::Register<UpgradeEquipmentMissionCondition>();
    ComponentTypes::Register<UpgradeLevelEquipmentMissionCondition>();
    ComponentTypes::Register<UpgradeLevelEquipmentTypesMissionCondition>();
    ComponentTypes::Register<UpgradeHomeMissionCondition>();
    ComponentTypes::Register<UpgradeAnyDedicatedFactoryMissionCondition>();
    ComponentTypes::Register<UpgradeTradePortProductionMissionCondition>();
    ComponentTypes::Register<RescuePrincessMissionCondition>();
    ComponentTypes::Register<IslandNameFlagMissionCondition>();
    ComponentTypes::Register<PlaceHomeProductMissionCondition>();
    ComponentTypes::Register<PurchaseHomeProductMissionCondition>();
    ComponentTypes::Register<PurchaseHomeStorePlaceMissionCondition>();
    ComponentTypes::Register<SetResourceMinesGradesLevelMissionCondition>();
    ComponentTypes::Register<RescueNPCMissionCondition>();
    ComponentTypes::Register<MultyPurchaseMissionCondition>();
    ComponentTypes::Register<PurchaseMissionCondition>();
    ComponentTypes::Register<PurchaseXPUnlockMissionCondition>();
    ComponentTypes::Register<UnlockResourceReceiverMissionCondition>();
    ComponentTypes::Register<SetPortalStoneMissionCondition>();
    ComponentTypes::Register<SpendAnyResourceMissionCondition>();
    ComponentTypes::Register<SpendValentineKeyMissionCondition>();
    ComponentTypes::Register<TravelToLocationMissionCondition>();
    ComponentTypes::Register<SellResourceSetMissionCondition>();
    ComponentTypes::Register<PlayLotteryMissionCondition>();
    ComponentTypes::Register<DedicatedUpgradeMissionCondition>();
    ComponentTypes::Register<DedicatedFactoryUpgradeMissionCondition>();
    ComponentTypes::Register<DedicatedWorkerUpgradeMissionCondition>();
    ComponentTypes::Register<GetUpgradeMissionCondition>();
    ComponentTypes::Register<CollectTridentMissionCondition>();
    ComponentTypes::Register<DiamondMinesLevelMissionCondition>();
    ComponentTypes::Register<CollectDismantlableResourceEmitterGroupMissionCondition>();
    ComponentTypes::Register<FillResourceStorageMissionCondition>();
    ComponentTypes::Register<SellResourceMissionCondition>();
    ComponentTypes::Register<UpgradeBigBuildingMissionCondition>();
    ComponentTypes::Register<GrowTreeEmitterMissionCondition>();
    ComponentTypes::Register<ArenaLevelMissionCondition>();
    ComponentTypes::Register<AscendEquipmentMissionCondition>();
    ComponentTypes::Register<AscendEquipmentTypesMissionCondition>();
    ComponentTypes::Register<AssignWorkerMissionCondition>();
    ComponentTypes::Register<CompleteCaveMissionCondition>();
    ComponentTypes::Register<CompleteLockerCaveMissionCondition>();
    ComponentTypes::Register<CompleteMarketClientOrder>();
    ComponentTypes::Register<StartResourceProcessingFarmIterationMissionCondition>();
    ComponentTypes::Register<BringResourcesMissionCondition>();
    ComponentTypes::Register<QuestMission>();
    ComponentTypes::Register<QuestMissionTrigger>();
    ComponentTypes::Register<QuestMissionsManager>();
    ComponentTypes::Register<QuestResourceContainer>();
    ComponentTypes::Register<IslandMissionLink>();
    ComponentTypes::Register<IslandMissionsSet>();
    ComponentTypes::Register<MissionsManager>();
    ComponentTypes::Register<HintArrow>();
    ComponentTypes::Register<HintArrowFactory>();
    ComponentTypes::Register<HintArrowUI>();
    ComponentTypes::Register<HintArrowUIFactory>();
    ComponentTypes::Register<ObjectSilhouette>();
    ComponentTypes::Register<RescuePrincessMissionSet>();
    // The built-in material every silhouette draws with (a copy of it); its look is content.
    if (!Engine::Resources::IsRegistered(ObjectSilhouette::kMaterialPath)) {
        Engine::Resources::Register(ObjectSilhouette::kMaterialPath, [] {
            return Engine::Material::Create(ObjectSilhouette::kMaterialPath).Shared();
        });
    }
}

}  // namespace Game

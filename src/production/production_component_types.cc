#include "production/production_component_types.h"

#include "platform/engine/clip_player.h"
#include "platform/engine/component_types.h"
#include "platform/engine/material.h"
#include "platform/engine/resources.h"
#include "player/character_tool.h"
#include "player/player_character.h"
#include "player/player_character_attack.h"
#include "production/arena_drop_controller.h"
#include "production/blueprint_views.h"
#include "production/cave_resource_emitter.h"
#include "production/character_liquid_tank.h"
#include "production/collect_resource_indicator.h"
#include "production/construction_resource_emitter.h"
#include "production/dismantlable_resource_emitter_group.h"
#include "production/enemy_drop_controllers.h"
#include "production/factory_resource_indicator.h"
#include "production/farm_resource_randomizer.h"
#include "production/fisher_upgrade.h"
#include "production/grass_audio_module.h"
#include "production/grass_resource_emitter.h"
#include "production/header_resource_counters_controller.h"
#include "production/hole_drop_controllers.h"
#include "production/limited_resource_receiver.h"
#include "production/loot_resource_indicator.h"
#include "production/multy_emitter_resource_bonus_handler.h"
#include "production/multy_stage_building_actions.h"
#include "production/multy_stage_resource_receiver.h"
#include "production/multy_stage_unlockable_by_resource.h"
#include "production/pipeline_processing_factory.h"
#include "production/placeholder_storehouse.h"
#include "production/player_container.h"
#include "production/product_unlock_progress.h"
#include "production/resource_collector.h"
#include "production/resource_collector_boost.h"
#include "production/resource_collector_trigger.h"
#include "production/resource_converter.h"
#include "production/resource_converting_factory.h"
#include "production/resource_emitter.h"
#include "production/resource_emitter_action.h"
#include "production/resource_emitter_cover.h"
#include "production/resource_emitter_revive_stages_view.h"
#include "production/resource_group_processing_factory.h"
#include "production/resource_indicator.h"
#include "production/resource_mine.h"
#include "production/resource_processing_factory.h"
#include "production/resource_receiver.h"
#include "production/resource_sender.h"
#include "production/resource_sets_receiver.h"
#include "production/resource_simultanious_processing_factory.h"
#include "production/resource_storage.h"
#include "production/search_button_handlers.h"
#include "production/simple_counter.h"
#include "production/special_resource_mine.h"
#include "production/static_resource_emitter.h"
#include "production/storage_fill_views.h"
#include "ui/widgets/ui_int_text_value.h"
#include "world/entity_id.h"

namespace Game {

void RegisterProductionComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<EntityId>();
    ComponentTypes::Register<ResourceStorage>();
    ComponentTypes::Register<ResourceCollector>();
    ComponentTypes::Register<ResourceTrigger>();
    ComponentTypes::Register<ResourceMonoTrigger>();
    ComponentTypes::Register<PlayerContainer>();
    ComponentTypes::Register<PlayerResourceCollectorBoost>();
    ComponentTypes::Register<CollectResourceCounter>();
    ComponentTypes::Register<CollectResourceCounterFactory>();
    ComponentTypes::Register<CollectResourceIcon>();
    ComponentTypes::Register<CollectResourceIconFactory>();
    ComponentTypes::Register<ResourceIndicator>();
    ComponentTypes::Register<ResourceCounter>();
    ComponentTypes::Register<ResourceReceiverCounter>();
    ComponentTypes::Register<ResourceReceiverCounterFactory>();
    ComponentTypes::Register<ResourceIconPopup>();
    ComponentTypes::Register<ResourceIconPopupFactory>();
    ComponentTypes::Register<SimpleCounter>();
    ComponentTypes::Register<SimpleCounterFactory>();
    ComponentTypes::Register<PlaceholderStorehouse>();
    ComponentTypes::Register<CharacterLiquidTank>();
    ComponentTypes::Register<Loomwork::UI::UIIntTextValue>();
    ComponentTypes::Register<ResourceProcessingFactory>();
    ComponentTypes::Register<ResourceGroupProcessingFactory>();
    ComponentTypes::Register<ResourceConvertingFactory>();
    ComponentTypes::Register<ResourceConvertingFactoryResourceView>();
    ComponentTypes::Register<PipelineProcessingFactory>();
    ComponentTypes::Register<PipelineProcessingFactoryPack>();
    ComponentTypes::Register<ResourceSimultaniousProcessingFactory>();
    ComponentTypes::Register<ResourceSender>();
    ComponentTypes::Register<ResourceMine>();
    ComponentTypes::Register<ResourceMineNPC>();
    ComponentTypes::Register<SpecialResourceMine>();
    ComponentTypes::Register<ResourceConverter>();
    ComponentTypes::Register<LimitedResourceReceiver>();
    ComponentTypes::Register<EndlessResourceReceiver>();
    ComponentTypes::Register<MultipurposeResourceReceiver>();
    ComponentTypes::Register<MultyStageResourceReceiver>();
    ComponentTypes::Register<ResourceReceiver>();
    ComponentTypes::Register<BlueprintLockIndicator>();
    ComponentTypes::Register<BlueprintLockIndicatorFactory>();
    ComponentTypes::Register<BlueprintResourceView>();
    ComponentTypes::Register<BlueprintResourceViewFactory>();
    ComponentTypes::Register<ProductUnlockProgress>();
    ComponentTypes::Register<ProductUnlockProgressFactory>();
    ComponentTypes::Register<BuildingUnlockProgressPart>();
    ComponentTypes::Register<BuildingUnlockProgress>();
    ComponentTypes::Register<CellUnlockVfx>();
    ComponentTypes::Register<ProductUnlockSpawnChest>();
    ComponentTypes::Register<ProductPrice>();
    ComponentTypes::Register<MultyStageUnlockableByResource>();
    ComponentTypes::Register<MultyStageProductPart>();
    ComponentTypes::Register<MultyStageProductConstructionPart>();
    ComponentTypes::Register<MultyStageWorkerSet>();
    ComponentTypes::Register<MultiStageOnPartEnableBounceAction>();
    ComponentTypes::Register<MultiStageBounceRootAction>();
    ComponentTypes::Register<MultiStageParticleEffectAction>();
    ComponentTypes::Register<MultyStageVfxAction>();
    ComponentTypes::Register<MultiStageRewardFromSettingsAction>();
    ComponentTypes::Register<MultiStageUnlimitedRewardAction>();
    ComponentTypes::Register<MultyStageBuildingResourceRewardAction>();
    ComponentTypes::Register<MultyStageUpgradeEventAction>();
    ComponentTypes::Register<BigMonumentAnalyticsHandler>();
    ComponentTypes::Register<MultiStageUnlockableEventPassBridge>();
    ComponentTypes::Register<HeaderResourceCountersController>();
    ComponentTypes::Register<PercentFillStorageView>();
    ComponentTypes::Register<ResourceStorageDiscreteFillView>();
    ComponentTypes::Register<ResourceStorageFillView>();
    ComponentTypes::Register<ResourceStorageScaleFillView>();
    ComponentTypes::Register<SearchResourceButtonHandler>();
    ComponentTypes::Register<SearchQuestButtonHandler>();
    ComponentTypes::Register<LootResourceIndicator>();
    ComponentTypes::Register<ResourceEmitter>();
    ComponentTypes::Register<GrassResourceEmitter>();
    ComponentTypes::Register<GrassAudioModule>();
    ComponentTypes::Register<Engine::ClipPlayer>();
    ComponentTypes::Register<ConstructionResourceEmitter>();
    ComponentTypes::Register<CaveResourceEmitter>();
    ComponentTypes::Register<DismantlableResourceEmitterGroup>();
    ComponentTypes::Register<FarmResourceRandomizerColorPicker>();
    ComponentTypes::Register<FarmResourceViewRandomizer>();
    ComponentTypes::Register<ResourceEmitterCover>();
    ComponentTypes::Register<StaticResourceEmitter>();
    ComponentTypes::Register<ResourceEmitterAction>();
    ComponentTypes::Register<ResetRandomizerEmitterAction>();
    ComponentTypes::Register<ResourceEmitterReviveStagesView>();
    ComponentTypes::Register<MultyEmitterResourceBonusHandler>();
    // The drop controllers of a level and the fishing upgrades.
    ComponentTypes::Register<ResourceEnemyDropController>();
    ComponentTypes::Register<ResourceEnemyEmitterDropController>();
    ComponentTypes::Register<ResourceHoleDropController>();
    ComponentTypes::Register<FossilResourceHoleDropController>();
    ComponentTypes::Register<ArenaDropController>();
    ComponentTypes::Register<BossEnemyDropController>();
    ComponentTypes::Register<FactoryResourceIndicator>();
    ComponentTypes::Register<FisherUpgrade>();
    // The golden look of emitters.
    if (!Engine::Resources::IsRegistered(ResourceMaterialSet::kGoldMaterial)) {
        Engine::Resources::Register(ResourceMaterialSet::kGoldMaterial, [] {
            return Engine::Material::Create(ResourceMaterialSet::kGoldMaterial).Shared();
        });
    }
}

}  // namespace Game

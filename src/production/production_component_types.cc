#include "production/production_component_types.h"

#include "platform/engine/component_types.h"
#include "production/character_liquid_tank.h"
#include "production/collect_resource_indicator.h"
#include "production/pipeline_processing_factory.h"
#include "production/placeholder_storehouse.h"
#include "production/player_container.h"
#include "production/resource_collector.h"
#include "production/resource_collector_boost.h"
#include "production/resource_collector_trigger.h"
#include "production/resource_converter.h"
#include "production/resource_converting_factory.h"
#include "production/resource_group_processing_factory.h"
#include "production/resource_indicator.h"
#include "production/resource_mine.h"
#include "production/resource_processing_factory.h"
#include "production/resource_sender.h"
#include "production/resource_simultanious_processing_factory.h"
#include "production/resource_storage.h"
#include "production/simple_counter.h"
#include "production/special_resource_mine.h"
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
}

}  // namespace Game

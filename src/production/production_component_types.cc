#include "production/production_component_types.h"

#include "platform/engine/component_types.h"
#include "production/character_liquid_tank.h"
#include "production/collect_resource_indicator.h"
#include "production/placeholder_storehouse.h"
#include "production/player_container.h"
#include "production/resource_collector.h"
#include "production/resource_collector_boost.h"
#include "production/resource_collector_trigger.h"
#include "production/resource_indicator.h"
#include "production/resource_storage.h"
#include "production/simple_counter.h"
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
}

}  // namespace Game

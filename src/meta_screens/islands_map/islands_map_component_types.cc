/*
 * Makes the components of the islands map known to the engine in one call, together with the
 * countdown text widget and the two materials the map relies on. The component headers are
 * included here because registration is by concrete type.
 */
#include "meta_screens/islands_map/islands_map_component_types.h"

#include "meta_screens/islands_map/island_background_image.h"
#include "meta_screens/islands_map/island_character_slots.h"
#include "meta_screens/islands_map/island_info_screen.h"
#include "meta_screens/islands_map/island_map_road_constructor.h"
#include "meta_screens/islands_map/island_name.h"
#include "meta_screens/islands_map/islands_map_screen.h"
#include "meta_screens/islands_map/map_island_item.h"
#include "platform/engine/built_in_materials.h"
#include "platform/engine/component_types.h"
#include "ui/widgets/text_timer_view.h"

namespace Game {

// Has to run before a scene that holds these components is instantiated, as the tests for the road
// and the island name do. A component added to the map needs a line here to be created from scene
// data.
void RegisterIslandsMapComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<IslandObject>();
    ComponentTypes::Register<MapIslandItem>();
    ComponentTypes::Register<IslandsMapScreen>();
    ComponentTypes::Register<IslandMapRoadConstructor>();
    ComponentTypes::Register<IslandResourceItem>();
    ComponentTypes::Register<IslandInfoScreen>();
    ComponentTypes::Register<IslandName>();
    ComponentTypes::Register<IslandBackgroundImage>();
    ComponentTypes::Register<IslandGameEventCharacterIndicator>();
    ComponentTypes::Register<IslandCharactersSlotsContainer>();
    ComponentTypes::Register<MapIslandActiveEventTimer>();
    // The event countdown's text.
    ComponentTypes::Register<Loomwork::Timer::TextTimerView>();
    // The built-in materials of the chart's island models: coloured and locked.
    Engine::RegisterBuiltInMaterials({"IslandMain", "IslandInactive"});
}

}  // namespace Game

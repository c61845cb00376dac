/*
 * Registers the component types of the fast-travel map and its companion screens with the engine's
 * ComponentTypes registry. The calls run in the listed order, and the parts the map screen works
 * with, such as its panels, cards, price bubble and player marker, come before the map screen
 * itself.
 */
#include "meta_screens/fast_travel/fast_travel_component_types.h"

#include "meta_screens/fast_travel/enter_teleport_view.h"
#include "meta_screens/fast_travel/fast_travel_game_event_island_container.h"
#include "meta_screens/fast_travel/fast_travel_map_info_screen.h"
#include "meta_screens/fast_travel/fast_travel_map_screen.h"
#include "meta_screens/fast_travel/fast_travel_player_view.h"
#include "meta_screens/fast_travel/island_selection_view.h"
#include "meta_screens/fast_travel/map_quest_indicator.h"
#include "meta_screens/fast_travel/map_resource_indicator.h"
#include "meta_screens/fast_travel/portal_token_count_view.h"
#include "meta_screens/fast_travel/show_fast_travel_map.h"
#include "meta_screens/fast_travel/teleport_screen.h"
#include "meta_screens/fast_travel/teleport_screen_map.h"
#include "platform/engine/component_types.h"

namespace Game {

// Keep the sequence when adding a type: the header ties it to the order in which scenes may name
// them. A new type also needs its header included above, because it is passed as a template
// argument.
void RegisterFastTravelComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<TeleportScreenButton>();
    ComponentTypes::Register<TeleportToSpawnPointButton>();
    ComponentTypes::Register<TeleportScreenMap>();
    ComponentTypes::Register<MapResourceIndicator>();
    ComponentTypes::Register<MapQuestIndicator>();
    ComponentTypes::Register<FastTravelHint>();
    ComponentTypes::Register<TeleportScreen>();
    ComponentTypes::Register<IslandSelectionView>();
    ComponentTypes::Register<EnterTeleportView>();
    ComponentTypes::Register<PortalTokenCountView>();
    ComponentTypes::Register<FastTravelPlayerView>();
    ComponentTypes::Register<FastTravelGameEventIslandContainer>();
    ComponentTypes::Register<FastTravelMapScreen>();
    ComponentTypes::Register<FastTravelMapInfoScreen>();
    ComponentTypes::Register<ShowFastTravelMap>();
}

}  // namespace Game

/*
 * Hands the component types of the dungeon selection to the engine's ComponentTypes registry, one
 * templated call per type.
 */
#include "meta_screens/dungeons/dungeons_component_types.h"

#include "meta_screens/dungeons/dungeon_data.h"
#include "meta_screens/dungeons/dungeon_preview.h"
#include "meta_screens/dungeons/dungeon_preview_adapter.h"
#include "meta_screens/dungeons/dungeon_selection_screen.h"
#include "platform/engine/component_types.h"
#include "ui/widgets/ui_element_swipe.h"

namespace Game {

// The types are passed as template arguments, so the headers above must declare them, and a type
// missing from this list is not registered by this call.
void RegisterDungeonsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<DungeonDataProvider>();
    ComponentTypes::Register<SettingHelper>();
    ComponentTypes::Register<RandomDungeon>();
    ComponentTypes::Register<DungeonSelector>();
    ComponentTypes::Register<DungeonEnemyPreview>();
    ComponentTypes::Register<DungeonPreview>();
    ComponentTypes::Register<DungeonPreviewAdapter>();
    ComponentTypes::Register<DungeonSelectionScreen>();
    // The carousel's swipe; no other scene uses it yet.
    ComponentTypes::Register<UiElementSwipe>();
}

}  // namespace Game

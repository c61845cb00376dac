/*
 * Registers the chunk editor's twelve component classes with the engine's component types in a
 * single call.
 */
#include "minigames/mine_editor/mine_editor_component_types.h"

#include "minigames/mine_editor/mine_editor_screen.h"
#include "minigames/mine_editor/mine_editor_starter.h"
#include "minigames/mine_editor/mine_editor_toolbars.h"
#include "minigames/mine_editor/mine_editor_views.h"
#include "platform/engine/component_types.h"

namespace Game {

// Nothing is discovered automatically here: a new editor component needs its own Register line and
// its header among the includes. Factories and buttons are listed separately from the views and
// toolbars they go with, because each registration covers just the class it names.
void RegisterMineMiniGameEditorComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<MineMiniGameEditorScreen>();
    ComponentTypes::Register<MineMiniGameEditorStarter>();
    ComponentTypes::Register<MineMiniGameEditorCell>();
    ComponentTypes::Register<MineMiniGameEditorCellFactory>();
    ComponentTypes::Register<MineMiniGameEditorDepthLine>();
    ComponentTypes::Register<MineMiniGameEditorDepthLineFactory>();
    ComponentTypes::Register<MineMiniGameEditorStatisticsPopup>();
    ComponentTypes::Register<MineMiniGameEditorLayerButton>();
    ComponentTypes::Register<MineMiniGameEditorLayerButtonFactory>();
    ComponentTypes::Register<MineMiniGameEditorLayerToolbar>();
    ComponentTypes::Register<MineMiniGameEditorTabButton>();
    ComponentTypes::Register<MineMiniGameEditorToolbar>();
}

}  // namespace Game

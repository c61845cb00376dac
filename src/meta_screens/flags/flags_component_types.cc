/*
 * Registers the four component types of the island flag editor with the engine in one call and
 * keeps no state of its own. The screen tests call it before they add the editor's shipped scene.
 */
#include "meta_screens/flags/flags_component_types.h"

#include "meta_screens/flags/havenloft_button.h"
#include "meta_screens/flags/havenloft_screen.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/scroll_rect.h"
#include "social/flag_editing/flag_configuration_button_base.h"
#include "social/flag_editing/havenloft_flag_part_button.h"
#include "social/flag_editing/havenloft_scroll_rect.h"

namespace Game {

void RegisterFlagsComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<HavenloftButton>();
    ComponentTypes::Register<HavenloftScreen>();
    ComponentTypes::Register<HavenloftFlagPartButton>();
    ComponentTypes::Register<HavenloftScrollRect>();
}

}  // namespace Game

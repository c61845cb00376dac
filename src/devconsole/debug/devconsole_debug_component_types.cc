/*
 * Makes the debug components known to the engine, so that a scene file can name them by their
 * runtime names, such as "Game.FPSDisplay". The concrete classes are registered, not the templates
 * they derive from, so a new selector or field type needs its own line here.
 */
#include "devconsole/debug/devconsole_debug_component_types.h"

#include "devconsole/debug/debug_ui_fields.h"
#include "devconsole/debug/disabling_detector.h"
#include "devconsole/debug/fps_display.h"
#include "devconsole/debug/ui_resource_controller.h"
#include "platform/engine/component_types.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/dropdown.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/ui_text.h"

namespace Game {

void RegisterDevConsoleDebugComponentTypes() {
    Engine::ComponentTypes::Register<CharacterPetTypeSelector>();
    Engine::ComponentTypes::Register<ResourceTypeSelector>();
    Engine::ComponentTypes::Register<UpgradeTypeSelector>();
    Engine::ComponentTypes::Register<UIIntInputField>();
    Engine::ComponentTypes::Register<UIFloatInputField>();
    Engine::ComponentTypes::Register<UIResourceController>();
    Engine::ComponentTypes::Register<FPSDisplay>();
    Engine::ComponentTypes::Register<DisablingDetector>();
}

}  // namespace Game

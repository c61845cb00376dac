/*
 * Registers the clans' scene components with the engine in one call: the message dialog, the clans
 * manager and the colour schemes.
 */
#include "clans/clans_component_types.h"

#include "clans/clans_manager.h"
#include "clans/message_screen.h"
#include "extensions/core/color_scheme_component.h"
#include "platform/engine/component_types.h"

namespace Game::Clans {

void RegisterClansComponentTypes() {
    Engine::ComponentTypes::Register<MessageScreen>();
    RegisterClansManagerComponentTypes();
    Engine::ComponentTypes::Register<Tarn::UI::ColorSchemeComponent>();
}

}  // namespace Game::Clans

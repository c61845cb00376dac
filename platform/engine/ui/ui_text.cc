/*
 * Defines UIText's type key and component type for the other units.
 */
#include "platform/engine/ui/ui_text.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"

namespace Engine::UI {

RUNTIME_TYPE_KEY(UIText)
ENGINE_COMPONENT_TYPE(UIText)

}  // namespace Engine::UI

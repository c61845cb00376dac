/*
 * Compiles the image's field conversions, component type, type key and fill type names once for
 * the units using them.
 */
#include "platform/engine/ui/image.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"

namespace Engine::UI {

RUNTIME_ENUM_MEMBERS(Image::Type, Simple, Sliced, Tiled, Filled)

RUNTIME_RECORD_CONVERSIONS(Image)
ENGINE_COMPONENT_TYPE(Image)

RUNTIME_TYPE_KEY(Image)

}  // namespace Engine::UI

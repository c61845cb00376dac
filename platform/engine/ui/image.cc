#include "platform/engine/ui/image.h"

namespace Engine::UI {

RUNTIME_ENUM_MEMBERS(Image::Type, Simple, Sliced, Tiled, Filled)

}  // namespace Engine::UI

#include "platform/engine/ui/ui_text.h"

namespace Engine::UI {

RUNTIME_TYPE_KEY(UIText)

}  // namespace Engine::UI

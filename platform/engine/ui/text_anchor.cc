/*
 * Lists TextAnchor's members for the enum traits, in order of value.
 */
#include "platform/engine/ui/text_anchor.h"

namespace Engine::UI {

RUNTIME_ENUM_MEMBERS(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter,
                     MiddleRight, LowerLeft, LowerCenter, LowerRight)

}  // namespace Engine::UI

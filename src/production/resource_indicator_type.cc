/*
 * Names the indicator kinds for the enum traits declared in the header.
 */
#include "production/resource_indicator_type.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(ResourceIndicatorType, None, Simple, Comparable, Unlock, Floor,
                     TransparentBackground, HW24, Xmas24)

}  // namespace Game

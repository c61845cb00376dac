/*
 * Supplies the member list that gives SeasonalButtonStyle its names at run time.
 */
#include "buildings/seasonal_button_style.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(SeasonalButtonStyle, Default, XMas, Lunar, Valentine, Halloween, Easter,
                     Sakura, July4, HW24, Xmas24)

}  // namespace Game

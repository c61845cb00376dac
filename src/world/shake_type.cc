/*
 * Lists the shake kinds for the enum traits, marking None as ignored.
 */
#include "world/shake_type.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(ShakeType, (None, Runtime::kEnumIgnored), Default, CrystalPortal, GolemStep,
                     FatmanAway, Boss, Tank, BathyscapheDepth, AnimalFormIn)

}  // namespace Game

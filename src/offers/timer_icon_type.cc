/*
 * Lists the TimerIconType members for the runtime's enum traits, spelled exactly as the header
 * declares them.
 */
#include "offers/timer_icon_type.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(TimerIconType, None, PlayerBoost, Pet, Timer, Backpack, Vip, WarerWorker,
                     AnimalForm)

}  // namespace Game

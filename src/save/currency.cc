/*
 * Names the four Currency members for the runtime's enum support.
 */
#include "save/currency.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(Currency, Money, Ticket, Gold, Scroll)

}  // namespace Game

/*
 * Supplies the enum's member list, which the header declares as elsewhere.
 */
#include "save/store_section_type.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(StoreSectionType, None, Bank, Packs, DailyWeekly, Special)

}  // namespace Game

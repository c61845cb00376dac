/*
 * Supplies the member list for the flag enum, which the header declares as defined elsewhere.
 */
#include "production/resource_behaviour_type.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(ResourceBehaviourType, Default, Static, DontDestroy, DontCollect, Golden,
                     DontWaste, AlternativeBehavior, DownScaled, DontWasteAvailablePlace,
                     AlreadyCredited, IgnoreAvailablePlace)

}  // namespace Game

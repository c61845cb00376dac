/*
 * Registers the member names of AIAnimalType, with None as an ordinary member.
 */
#include "settings/ai_animal_type.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(AIAnimalType, None, Boar, Sheep, Chicken, Alpaca, BlackChicken, WildBoar,
                     Fluffy, Rabbit, Camel)

}  // namespace Game

/*
 * Supplies the runtime member list of CharacterPetType, in the order of the enum; a new pet kind
 * needs its name here as well as its number there.
 */
#include "settings/character_pet_type.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(CharacterPetType, None, Pig, Unicorn, Donkey, Wolf, Seal, Snail, Goat, Lion,
                     Dragon, Lama, Griffin, Hand, XmasSleigh, XmasDeer, LunarTurtle, EasterRam,
                     SakuraMoth, IndependenceRocket, MagicBroom, IceMineSnowLeopard,
                     Xmas24Snowboard, Vday25Horse, EvKitsuneSakura25, RegattaFish0,
                     Halloween2025Spider, Xmas25Sleigh, Vday26Pet, Sakura26Pet)

}  // namespace Game

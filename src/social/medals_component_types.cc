/*
 * Makes three medal components and seven materials known to the engine in one call, and keeps no
 * state of its own.
 */
#include "social/medals_component_types.h"

#include "platform/engine/built_in_materials.h"
#include "platform/engine/component_types.h"
#include "social/clan_profile_medals_view.h"
#include "social/medal_inventory_slot.h"

namespace Game {

void RegisterMedalsComponentTypes() {
    Engine::ComponentTypes::Register<MedalInventorySlot>();
    Engine::ComponentTypes::Register<ClanMedalSlot>();
    Engine::ComponentTypes::Register<ClanProfileMedalsView>();
    // Materials are given as plain strings, so the compiler does not notice a misspelt one.
    Engine::RegisterBuiltInMaterials({"Medal_Bronze", "Medal_Silver", "Medal_Gold", "Medal_Ribbon",
                                      "Medal_Emblem_Island", "Medal_Emblem_Fish", "Object_Stroke"});
}

}  // namespace Game

/*
 * Gives a character the look meant for the level it stands in, by comparing each entry's level
 * name with that of the current location on enabling.
 */
#include "player/equipment/npc_skin_change_by_level.h"

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "player/equipment/equipment_component_types.h"
#include "world/location.h"

namespace Game {

void NPCSkinChangeByLevel::OnEnable() {
    if (_skins.empty()) {
        return;
    }
    // Without a location there is no level name to compare, so the model keeps its look.
    const Engine::Ref<Location>& location = Location::Instance();
    if (!location) {
        return;
    }
    const std::string name = location->LevelName();
    for (const SkinByLevel& skin : _skins) {
        // An entry without a renderer is skipped.
        if (skin.Level() == name && skin.Renderer()) {
            skin.Renderer()->SetSharedMesh(skin.TargetMesh());
            skin.Renderer()->SetSharedMaterials(skin.TargetMaterials());
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(NPCSkinChangeByLevel)

void RegisterNpcSkinChangeByLevelComponentTypes() {
    Engine::ComponentTypes::Register<NPCSkinChangeByLevel>();
}

}  // namespace Game

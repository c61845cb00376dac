#include "player/equipment/npc_skin_change_by_level.h"

#include "world/location.h"

namespace Game {

void NPCSkinChangeByLevel::OnEnable() {
    if (_skins.empty()) {
        return;
    }
    const Engine::Ref<Location>& location = Location::Instance();
    if (!location) {
        return;
    }
    const std::string name = location->LevelName();
    for (const SkinByLevel& skin : _skins) {
        if (skin.Level() == name && skin.Renderer()) {
            skin.Renderer()->SetSharedMesh(skin.TargetMesh());
            skin.Renderer()->SetSharedMaterials(skin.TargetMaterials());
        }
    }
}

}  // namespace Game

/*
 * Turns a level and a name into a prefab path and looks it up there; a missing prefab comes back
 * as false or an empty reference. Every lookup goes through Path, so the checks and Instantiate
 * agree on where a template lies.
 */
#include "missions/story/mission_templates.h"

#include "platform/engine/prefab.h"

namespace Game::MissionTemplates {

std::string Path(std::string_view level, std::string_view name) {
    return "Missions/" + std::string(level) + "/" + std::string(name);
}

bool Exists(std::string_view level, std::string_view name) {
    return Engine::Prefab::Find(Path(level, name)) != nullptr;
}

bool ExistsForMission(std::string_view level, std::string_view missionId) {
    constexpr std::string_view kDynamic = "Dynamic";
    if (missionId.starts_with(kDynamic)) {
        const std::size_t dash = missionId.find('-');
        if (dash == std::string_view::npos) {
            return false;
        }
        // For "Dynamic-CollectResource-Wood-25" the dashes at 7 and 23 give 15 characters,
        // "CollectResource". Without a second dash the count is huge and substr stops at the end
        // of the id.
        const std::string_view kind =
            missionId.substr(dash + 1, missionId.find('-', dash + 1) - dash - 1);
        return Exists(missionId.substr(0, dash), kind);
    }
    return Exists(level, missionId);
}

Engine::Ref<Engine::SceneObject> Instantiate(std::string_view level, std::string_view name,
                                             Engine::Transform* parent) {
    const auto prefab = Engine::Prefab::Find(Path(level, name));
    return prefab != nullptr ? prefab->Instantiate(parent) : Engine::Ref<Engine::SceneObject>();
}

}  // namespace Game::MissionTemplates

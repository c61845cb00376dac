#pragma once

// Mission templates: scene-object trees authored as data and shipped with the game at
// "Missions/<level>/<id>" (story missions) and "Missions/Dynamic/<kind>" (missions made from an
// id), as prefabs (assets/prefabs/Missions/...). A test registers its own with Engine::Prefab.

#include <string>
#include <string_view>

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"

namespace Engine {
class Transform;
}

namespace Game::MissionTemplates {

// "Missions/" + level + "/" + name.
std::string Path(std::string_view level, std::string_view name);

bool Exists(std::string_view level, std::string_view name);

// Whether the mission of `missionId` has its template: its level's, or for a dynamic id
// ("Dynamic-<kind>-...") its kind's.
bool ExistsForMission(std::string_view level, std::string_view missionId);

// A copy of the template under `parent`, or none when there is no template.
Engine::Ref<Engine::SceneObject> Instantiate(std::string_view level, std::string_view name,
                                             Engine::Transform* parent);

}  // namespace Game::MissionTemplates

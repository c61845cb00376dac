#pragma once

// The clan lists' tests: a scene of rows made from its text, with the settings and the component
// types of the clans' screens in place.

#include <string>
#include <vector>

#include "clans/screens/clans_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/save_test_support.h"
#include "ui/widgets/loom_button.h"

namespace Game::Clans {

// The roots of the scene `json`, named `name`, made in the active scene.
inline std::vector<Engine::Ref<Engine::SceneObject>> MakeClanListScene(const std::string& name,
                                                                       const std::string& json) {
    Game::Testing::InstallSettings("{}");
    Engine::UI::RegisterComponentTypes();
    Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
    RegisterClansScreensComponentTypes();
    return Engine::SceneFile::Parse(name, json)
        ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
}

}  // namespace Game::Clans

#pragma once

// The island screens' tests open the screens from their shipped scenes.

#include <string>

#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "testing/source_tree.h"
#include "ui/screens/screen_scene_test_support.h"

namespace Game::Testing {

// Makes the shipped scene "assets/scenes/<name>.json" loadable by its name, its screen quiet
// (no opening sound or haptics in a test).
template <class TScreen>
void AddShippedScreenScene(const std::string& name) {
    Engine::SceneManager::AddSceneToApplication(name, [name](Engine::Scene scene) {
        for (const auto& root :
             Engine::SceneFile::Read((SourceTree::Assets() / "scenes" / (name + ".json")).string())
                 ->Instantiate(scene, nullptr)) {
            if (const auto screen = root->template GetComponent<TScreen>()) {
                screen->SetParts(Loomwork::UI::QuietScreenParts());
            }
        }
    });
}

}  // namespace Game::Testing

#pragma once

// The island screens' tests open the screens from their shipped scenes.

#include <string>
#include <utility>

#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "testing/source_tree.h"
#include "ui/screens/screen_scene_test_support.h"

namespace Game::Testing {

// Makes the shipped scene "assets/scenes/<name>.json" loadable by its name, its screen quiet
// (no opening sound or haptics in a test) on the scene's own canvas and root canvas group.
template <class TScreen>
void AddShippedScreenScene(const std::string& name) {
    Engine::SceneManager::AddSceneToApplication(name, [name](Engine::Scene scene) {
        for (const auto& root :
             Engine::SceneFile::Read((SourceTree::Assets() / "scenes" / (name + ".json")).string())
                 ->Instantiate(scene, nullptr)) {
            if (const auto screen = root->template GetComponent<TScreen>()) {
                auto parts = Loomwork::UI::QuietScreenParts();
                parts.canvas = root->template GetComponent<Engine::UI::Canvas>();
                parts.rootCanvasGroup = root->template GetComponent<Engine::UI::CanvasGroup>();
                screen->SetParts(std::move(parts));
            }
        }
    });
}

}  // namespace Game::Testing

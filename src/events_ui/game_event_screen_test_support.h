#pragma once

// The event screens' tests: a shipped screen scene registered as the island opens it.

#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "testing/source_tree.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"

namespace Game::Testing {

// The shipped scene `asset` under the scene name `name`, as the island opens it; `edit` changes
// its text first.
template <class TScreen>
void AddShippedScreenScene(const std::string& name, const std::string& asset,
                           std::string (*edit)(std::string) = nullptr) {
    std::ifstream file(SourceTree::Assets() / "scenes" / (asset + ".json"));
    std::stringstream read;
    read << file.rdbuf();
    std::string text = read.str();
    if (edit != nullptr) {
        text = edit(std::move(text));
    }
    Engine::SceneManager::AddSceneToApplication(name, [name, text](Engine::Scene scene) {
        const auto roots =
            Engine::SceneFile::Parse(name + ".json", text)->Instantiate(scene, nullptr);
        roots.front()->GetComponent<TScreen>()->SetParts(
            Loomwork::UI::Testing::QuietScreenParts(*roots.front()));
    });
}

}  // namespace Game::Testing

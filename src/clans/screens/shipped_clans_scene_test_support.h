#pragma once

// The screens of the clans' content as they ship: a scene of assets/Content/clans.bundle added to
// the application, its roots with quiet screen parts, without the components of `leftOut` (and
// the fields that named them).

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "testing/source_tree.h"
#include "ui/screens/screen_scene.h"

namespace Game::Clans {

template <class TScreen>
void InstallShippedClansScene(const std::set<std::string>& leftOutTypes = {},
                              const std::set<std::string>& leftOutFields = {}) {
    const std::string name = TScreen::SceneName;
    std::ifstream file(SourceTree::Assets() / "Content" / "clans.bundle");
    std::stringstream text;
    text << file.rdbuf();
    nlohmann::ordered_json sceneJson = nlohmann::ordered_json::parse(text.str()).at(name);
    for (auto& object : sceneJson.at("objects")) {
        nlohmann::ordered_json kept = nlohmann::ordered_json::array();
        for (auto component : object.at("components")) {
            if (leftOutTypes.contains(component.value("type", ""))) {
                continue;
            }
            if (component.contains("fields")) {
                for (const std::string& field : leftOutFields) {
                    component["fields"].erase(field);
                }
            }
            kept.push_back(std::move(component));
        }
        object["components"] = std::move(kept);
    }
    const std::shared_ptr<const Engine::SceneFile> scene =
        Engine::SceneFile::Parse(name, sceneJson.dump());
    Engine::SceneManager::AddSceneToApplication(name, [scene](Engine::Scene loaded) {
        for (const auto& root : scene->Instantiate(loaded, nullptr)) {
            Loomwork::UI::UIScreenBase::Parts parts = Loomwork::UI::QuietScreenParts();
            parts.canvas = root->GetComponent<Engine::UI::Canvas>();
            parts.rootCanvasGroup = root->GetComponent<Engine::UI::CanvasGroup>();
            if (const auto screen = root->GetComponent<TScreen>()) {
                screen->SetParts(std::move(parts));
            }
        }
    });
}

}  // namespace Game::Clans

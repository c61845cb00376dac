#pragma once

// The screens of the clans' content as they ship: a scene of assets/Content/clans.bundle added to
// the application, its roots with quiet screen parts, without the components of `leftOut` (and
// the fields that named them).

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "ui/screens/screen_scene.h"

namespace Game::Clans {

// The scene `name` of the clans' content, without the components of `leftOutTypes` and without
// the fields named in `leftOutFields`.
[[nodiscard]] std::shared_ptr<const Engine::SceneFile>
ShippedClansSceneFile(const std::string& name, const std::set<std::string>& leftOutTypes,
                      const std::set<std::string>& leftOutFields);

template <class TScreen>
void InstallShippedClansScene(const std::set<std::string>& leftOutTypes = {},
                              const std::set<std::string>& leftOutFields = {}) {
    const std::string name = TScreen::SceneName;
    const std::shared_ptr<const Engine::SceneFile> scene =
        ShippedClansSceneFile(name, leftOutTypes, leftOutFields);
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

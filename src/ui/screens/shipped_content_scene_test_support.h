#pragma once

// The screens of a content group as they ship: a scene of assets/Content/<group>.bundle added to
// the application, its roots with quiet screen parts, without the components of `leftOutTypes`
// (and the fields named in `leftOutFields`).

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
#include "ui/screens/screen_scene_test_support.h"

namespace Loomwork::UI::Testing {

// The scene `name` of the content group `group`, without the components of `leftOutTypes` and
// without the fields named in `leftOutFields`.
[[nodiscard]] std::shared_ptr<const Engine::SceneFile>
ShippedContentSceneFile(const std::string& group, const std::string& name,
                        const std::set<std::string>& leftOutTypes = {},
                        const std::set<std::string>& leftOutFields = {});

// The scene `name` of the content group `group`, built on each load with its `TScreen` quiet.
template <class TScreen>
void InstallShippedContentScene(const std::string& group, const std::string& name,
                                const std::set<std::string>& leftOutTypes = {},
                                const std::set<std::string>& leftOutFields = {}) {
    const std::shared_ptr<const Engine::SceneFile> scene =
        ShippedContentSceneFile(group, name, leftOutTypes, leftOutFields);
    Engine::SceneManager::AddSceneToApplication(name, [scene](Engine::Scene loaded) {
        for (const auto& root : scene->Instantiate(loaded, nullptr)) {
            UIScreenBase::Parts parts = Loomwork::UI::Testing::QuietScreenParts(*root);
            if (const auto screen = root->GetComponent<TScreen>()) {
                screen->SetParts(std::move(parts));
            }
        }
    });
}

}  // namespace Loomwork::UI::Testing

#pragma once

// The island screens' tests open the screens from their shipped scenes.

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/find_objects.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "publisher/quill_kit_test_support.h"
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

// The button of that name that is active in the hierarchy, as a player could tap it; none
// without one.
inline Engine::Ref<Engine::UI::Button> ShownButton(const std::string& name) {
    for (const auto& button : Engine::FindObjectsByType<Engine::UI::Button>()) {
        if (button->SceneObject()->Name() == name && button->SceneObject()->ActiveInHierarchy()) {
            return button;
        }
    }
    return {};
}

// The texts of the analytics events of that name sent so far, in order.
inline std::vector<std::string> TrackedEventTexts(const std::string& name) {
    std::vector<std::string> texts;
    for (const auto& event : QuillKitInternal::Testing::TrackedEvents(name)) {
        texts.push_back(event.extra1);
    }
    return texts;
}

}  // namespace Game::Testing

#pragma once

// What the hero screens' tests over the shipped scenes share: the scene file opened as its
// screen with quiet parts, and the mission services' toasts recorded by key.

#include <string>
#include <vector>

#include "missions/story/mission_services.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "ui/screens/screen_scene_test_support.h"

namespace Game::Testing {

// The tweens, the hero screens' component types and a built-in screen manager.
void StartShippedScreens();

// The roots of assets/scenes/<name>.json, instantiated into `scene`.
[[nodiscard]] Engine::Ref<Engine::SceneObject> InstantiateShippedScene(const std::string& name,
                                                                       Engine::Scene scene);

// Makes the shipped scene `name` the application's scene of that name, its TScreen quiet.
template <class TScreen>
void AddShippedScreenScene(const std::string& name) {
    Engine::SceneManager::AddSceneToApplication(name, [name](Engine::Scene scene) {
        const Engine::Ref<Engine::SceneObject> root = InstantiateShippedScene(name, scene);
        root->GetComponent<TScreen>()->SetParts(Loomwork::UI::Testing::QuietScreenParts(*root));
    });
}

// Clicks the first shown button of that name, whether it takes input or not.
void ClickShownButton(const std::string& name);

class RecordedToasts final : public MissionServices {
public:
    void ShowMessage(const std::string& key, float /*seconds*/) override { shown.push_back(key); }

    std::vector<std::string> shown;
};

}  // namespace Game::Testing

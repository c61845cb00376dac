#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "ui/screens/ui_screen.h"

namespace Game {

namespace {

// A screen's own scene, which the screens' watcher shows instead.
bool HoldsAScreen(const Engine::Scene& scene) {
    for (const auto& root : scene.GetRootSceneObjects()) {
        if (root->GetComponent<Loomwork::UI::UIScreenBase>()) {
            return true;
        }
    }
    return false;
}

// "Main, Level": the loaded scenes other than screens, in their loading order.
std::string LoadedScenes() {
    std::string scenes;
    for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i) {
        const Engine::Scene scene = Engine::SceneManager::GetSceneAt(i);
        if (!HoldsAScreen(scene)) {
            scenes += (scenes.empty() ? "" : ", ") + scene.Name();
        }
    }
    return scenes;
}

}  // namespace

void WatchScenes(FrontEnd& frontEnd) {
    frontEnd.EachFrame([&frontEnd, shown = std::string()]() mutable {
        std::string scenes = LoadedScenes();
        if (scenes != shown) {
            shown = std::move(scenes);
            frontEnd.Show("Scenes", (shown.empty() ? std::string("none") : shown) + ".");
        }
    });
}

}  // namespace Game

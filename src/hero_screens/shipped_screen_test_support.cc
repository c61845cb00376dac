#include "hero_screens/shipped_screen_test_support.h"

#include "platform/engine/scene_file.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "testing/source_tree.h"

namespace Game::Testing {

Engine::Ref<Engine::SceneObject> InstantiateShippedScene(const std::string& name,
                                                         Engine::Scene scene) {
    return Engine::SceneFile::Read((SourceTree::Assets() / "scenes" / (name + ".json")).string())
        ->Instantiate(scene, nullptr)
        .front();
}

Loomwork::UI::UIScreenBase::Parts ShippedScreenParts(Engine::SceneObject& root) {
    Loomwork::UI::UIScreenBase::Parts parts = Loomwork::UI::QuietScreenParts();
    parts.canvas = root.GetComponent<Engine::UI::Canvas>();
    parts.rootCanvasGroup = root.GetComponent<Engine::UI::CanvasGroup>();
    return parts;
}

}  // namespace Game::Testing

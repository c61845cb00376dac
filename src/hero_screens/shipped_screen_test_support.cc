/*
 * Prepares tests over the shipped scenes: it installs the tweens, component types and screen
 * manager, reads a scene from the asset tree, and clicks a button found by name.
 * StartShippedScreens belongs before the first scene is instantiated, so that the scene's
 * component types are known by then.
 */
#include "hero_screens/shipped_screen_test_support.h"

#include <memory>

#include "hero_screens/hero_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_component_types.h"
#include "testing/source_tree.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"
#include "world/entity_id.h"

namespace Game::Testing {

void StartShippedScreens() {
    Engine::Tweens::Install();
    Engine::UI::RegisterComponentTypes();
    Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
    Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
    // The item info screen names the player's storage its cost counters read.
    Engine::ComponentTypes::Register<EntityId>();
    RegisterHeroScreensComponentTypes();
    Loomwork::UI::UIScreenLayout::SetScreenManager(
        std::make_shared<Loomwork::UI::BuiltInScreenManager>());
}

Engine::Ref<Engine::SceneObject> InstantiateShippedScene(const std::string& name,
                                                         Engine::Scene scene) {
    // Returns the first root alone. The file must hold at least one, since front() on an empty
    // list is undefined.
    return Engine::SceneFile::Read((SourceTree::Assets() / "scenes" / (name + ".json")).string())
        ->Instantiate(scene, nullptr)
        .front();
}

void ClickShownButton(const std::string& name) {
    for (const auto& button : Engine::FindObjectsByType<Engine::UI::Button>()) {
        // The name alone is not enough: a button of that name may also sit under an inactive
        // parent.
        if (button->SceneObject()->Name() == name && button->SceneObject()->ActiveInHierarchy()) {
            // Raising the event directly bypasses input handling, which is why a button that takes
            // no input is clicked too.
            button->OnClick.Raise();
            // Stops at one click, as a handler may change the scene the list was taken from. When
            // no button matches, the call ends without an error.
            return;
        }
    }
}

}  // namespace Game::Testing

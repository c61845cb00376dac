/*
 * Registers a builder for the "ChestLootScreen" scene that instantiates the scene file from the
 * source tree's assets, so the tests run on the real layout instead of one built by hand.
 */
#include "hero_screens/chest_loot/chest_loot_screen_test_support.h"

#include <utility>

#include "hero_screens/chest_loot/chest_loot_screen.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/ui/canvas.h"
#include "testing/source_tree.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"

namespace Game::Testing {

void AddChestLootScreenScene() {
    Engine::SceneManager::AddSceneToApplication("ChestLootScreen", [](Engine::Scene scene) {
        const auto roots = Engine::SceneFile::Read(
                               (SourceTree::Assets() / "scenes" / "ChestLootScreen.json").string())
                               ->Instantiate(scene, nullptr);
        // Swaps in the quiet test parts; the file's first root must carry the screen component.
        roots.front()->GetComponent<ChestLootScreen>()->SetParts(
            Loomwork::UI::Testing::QuietScreenParts(*roots.front()));
    });
}

}  // namespace Game::Testing

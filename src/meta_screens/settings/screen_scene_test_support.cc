/*
 * Builds the engine world that the settings area's screen tests run in, adds shipped scenes to it
 * and presses their buttons. The world is set up first, because the scenes are made of the
 * component types registered there. Adding a scene only stores a builder under its name; the roots
 * come into being when a loaded scene is handed to that builder.
 */
#include "meta_screens/settings/screen_scene_test_support.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "meta_screens/settings/settings_screen.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_component_types.h"
#include "testing/source_tree.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game::Testing {

void SetUpScreenWorld() {
    Engine::Tweens::Install();
    Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
    Engine::UI::RegisterComponentTypes();
    Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
    Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
    RegisterSettingsScreenComponentTypes();
    Loomwork::UI::UIScreenLayout::SetScreenManager(
        std::make_shared<Loomwork::UI::BuiltInScreenManager>());
}

void AddShippedScreenScene(const char* name,
                           std::function<void(Engine::SceneObject& root)> adjust) {
    // The name picks the file: "SettingsScreen" reads scenes/SettingsScreen.json under the shipped
    // assets.
    std::ifstream file(SourceTree::Assets() / "scenes" / (std::string(name) + ".json"));
    std::stringstream text;
    text << file.rdbuf();
    std::shared_ptr<const Engine::SceneFile> scene = Engine::SceneFile::Parse(name, text.str());
    // The builder shares the parsed file, so the JSON is parsed once and each load instantiates
    // its own roots from it.
    Engine::SceneManager::AddSceneToApplication(
        name, [scene, adjust = std::move(adjust)](Engine::Scene loaded) {
            for (const auto& root : scene->Instantiate(loaded, nullptr)) {
                Loomwork::UI::UIScreenBase::Parts parts =
                    Loomwork::UI::Testing::QuietScreenParts(*root);
                if (const auto screen = root->GetComponent<Loomwork::UI::UIScreenBase>()) {
                    screen->SetParts(std::move(parts));
                }
                // Runs after the parts are set, so the test has the last word. The default is an
                // empty function, and calling one would throw.
                if (adjust) {
                    adjust(*root);
                }
            }
        });
}

void PressButton(const Engine::SceneObject& root, const std::string& path) {
    const Engine::Transform* found = root.Transform().Find(path);
    // A failed assertion leaves only this helper; the calling test is marked failed but goes on.
    ASSERT_NE(found, nullptr) << path;
    found->SceneObject()->GetComponent<Loomwork::UI::LoomButton>()->OnClick.Raise();
}

}  // namespace Game::Testing

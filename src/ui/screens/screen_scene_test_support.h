#pragma once

// For the tests that open screens: a screen's scene built in code, whose screen plays no
// opening sound and no haptic feedback (a test runs without the host's sound and haptics).

#include <functional>
#include <string>

#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "ui/screens/ui_screen.h"

namespace Loomwork::UI::Testing {

// Screen parts without the opening sound and haptic feedback.
inline UIScreenBase::Parts QuietScreenParts() {
    UIScreenBase::Parts parts;
    parts.openedHaptic = HapticFeedbackType::None;
    parts.muteOpenSfx = true;
    return parts;
}

// A screen scene's root named `name`, inactive until the test has set its screen up: a rect, a
// canvas and a canvas group.
inline Engine::Ref<Engine::SceneObject> NewScreenRoot(const std::string& name,
                                                      Engine::Scene scene) {
    auto root = Engine::SceneObject::Create(name, scene);
    root->SetActive(false);
    root->AddComponent<Engine::UI::RectTransform>();
    root->AddComponent<Engine::UI::Canvas>();
    root->AddComponent<Engine::UI::CanvasGroup>();
    return root;
}

// The scene `name`, made on each load: a screen root of that name with a quiet `TScreen`, which
// `build` (when given) sets up further before the root is activated.
template <class TScreen>
void AddQuietScreenScene(
    const std::string& name,
    std::function<void(TScreen& screen, Engine::SceneObject& root)> build = {}) {
    Engine::SceneManager::AddSceneToApplication(
        name, [name, build = std::move(build)](Engine::Scene scene) {
            auto root = NewScreenRoot(name, scene);
            auto screen = root->AddComponent<TScreen>();
            screen->SetParts(QuietScreenParts());
            if (build) {
                build(*screen, *root);
            }
            root->SetActive(true);
        });
}

}  // namespace Loomwork::UI::Testing

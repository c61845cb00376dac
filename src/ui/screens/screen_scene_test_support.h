#pragma once

// For the tests that open screens: a screen's scene built in code, whose screen plays no
// opening sound and no haptic feedback (a test runs without the host's sound and haptics), and
// the same quiet parts for a shipped scene's root.

#include <functional>
#include <string>

#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "ui/screens/screen_scene.h"

namespace Loomwork::UI::Testing {

using Loomwork::UI::QuietScreenParts;

// Quiet screen parts on the canvas and canvas group of `root`, a shipped screen scene's root.
inline UIScreenBase::Parts QuietScreenParts(const Engine::SceneObject& root) {
    UIScreenBase::Parts parts = QuietScreenParts();
    parts.canvas = root.GetComponent<Engine::UI::Canvas>();
    parts.rootCanvasGroup = root.GetComponent<Engine::UI::CanvasGroup>();
    return parts;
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

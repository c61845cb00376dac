/*
 * Locks a window's input before the popup is shown and lets one callback decide, from the popup's
 * answer, whether to lift that lock.
 */
#include "hero_screens/raid_hub/spheres_hint.h"

#include <utility>

namespace Game {

void ShowHubHintOver(const char* sceneName, const Engine::Ref<Engine::UI::CanvasGroup>& window,
                     std::function<void(ResourceHintResult)> answered) {
    if (window) {
        window->SetInteractable(false);
    }
    HubResourceHintScreen::Show(
        sceneName, [window, answered = std::move(answered)](ResourceHintResult result) {
            // After any other answer the window stays locked, so a caller that keeps its screen
            // open must unlock it itself.
            if (result == ResourceHintResult::None && window) {
                window->SetInteractable(true);
            }
            if (answered) {
                answered(result);
            }
        });
}

void ShowSpheresHintOver(const Engine::Ref<Engine::UI::CanvasGroup>& window,
                         std::function<void(ResourceHintResult)> answered) {
    ShowHubHintOver(HubResourceHintScreen::AscensionSpheresSceneName, window, std::move(answered));
}

}  // namespace Game

#include "hero_screens/raid_hub/spheres_hint.h"

#include <utility>

namespace Game {

void ShowSpheresHintOver(const Engine::Ref<Engine::UI::CanvasGroup>& window,
                         std::function<void(ResourceHintResult)> answered) {
    if (window) {
        window->SetInteractable(false);
    }
    HubResourceHintScreen::Show(
        HubResourceHintScreen::AscensionSpheresSceneName,
        [window, answered = std::move(answered)](ResourceHintResult result) {
            if (result == ResourceHintResult::None && window) {
                window->SetInteractable(true);
            }
            if (answered) {
                answered(result);
            }
        });
}

}  // namespace Game

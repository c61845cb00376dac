#pragma once

// The HUD's pop-up menu: the menu button shows it, any of its close buttons hides it. Each show
// or hide first stops what runs on the menu, so a close during the show reverses at once.

#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Game {

class PopupMenu final : public Engine::Behaviour {
public:
    static constexpr float kShowSeconds = 0.3f;
    static constexpr float kHideSeconds = 0.2f;
    static constexpr float kFadeAlpha = 0.5f;

    // The menu of the loaded HUD; none without one.
    static Engine::Ref<PopupMenu> Instance();

    // Activates the panel and makes it interactable: the dimming fades to half, the menu scales
    // up (out-back), on real time.
    void Show();
    // Not interactable; the dimming fades out and the menu scales down (in-back), then the
    // panel goes.
    void Hide();

    // Whether the panel is up: from a show until a hide's end.
    bool IsShown() const;

    template <class Self = PopupMenu>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_fadeImage", &Self::_fadeImage), Field("_menuRT", &Self::_menuRT),
                          Field("_closeButtons", &Self::_closeButtons)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Image> _fadeImage;
    Engine::Ref<Engine::UI::RectTransform> _menuRT;
    std::vector<Engine::Ref<Engine::UI::Button>> _closeButtons;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(PopupMenu, "Game.PopupMenu");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PopupMenu);

}  // namespace Game

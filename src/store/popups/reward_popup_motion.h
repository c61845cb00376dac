#pragma once

// What the reward popups share: a window over a shade, a get button and a touch blocker over the
// shade that both close. The window comes in over 0.2 s of real time and takes input only once it
// stands; closing turns input off, drops the buttons' listeners and hides the window over 0.2 s.

#include <functional>

#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/tween_id.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/event.h"

namespace Game {

struct RewardPopupParts {
    Engine::Ref<Engine::UI::CanvasGroup> rootContent;
    Engine::Ref<Engine::UI::Button> getButton;
    Engine::Ref<Engine::UI::Button> touchBlocker;
    Engine::Ref<Engine::UI::Image> shade;
};

class RewardPopupMotion {
public:
    static constexpr float ShadeAlpha = 0.5f;
    static constexpr float Seconds = 0.2f;

    // Input off, the shade clear, the window transparent at scale 0; then the entrance, after
    // which both buttons call `close`. `owner` ends the wait when it goes first.
    void Enter(const RewardPopupParts& parts, Engine::Ref<Engine::Object> owner,
               const Engine::TweenId& id, std::function<void()> close);

    // Whether the window takes input (the entrance is over and no close began).
    [[nodiscard]] bool IsInteractable(const RewardPopupParts& parts) const;

    // Input off, the listeners gone, the window hides; then `gone`. Later calls do nothing.
    void Leave(const RewardPopupParts& parts, std::function<void()> gone);

    [[nodiscard]] bool IsLeaving() const { return _leaving; }

private:
    static void SetInteractable(const RewardPopupParts& parts, bool interactable);

    bool _leaving = false;
    Runtime::ScopedSubscription _get;
    Runtime::ScopedSubscription _shadeTap;
};

}  // namespace Game

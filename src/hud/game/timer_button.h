#pragma once

// A timer icon that is also a rewarded-video button: an offer that lasts while its countdown
// runs. A watched ad runs the button's callback and hides it; a skipped one changes nothing, and
// the countdown's end withdraws the offer. Each button shown reports its rewarded offer. Buttons
// stand last in the HUD's row.

#include <functional>
#include <string>
#include <tuple>

#include "hud/game/timer_icon.h"
#include "ui/widgets/rewarded_video_button_module.h"

namespace Game {

class TimerButton : public TimerIcon {
public:
    // A shown button of the kind counting `time` seconds down, for ads at `placement`; none
    // (with a warning naming the kind) without the factory or the kind's template.
    static Engine::Ref<TimerButton> Create(TimerIconType type,
                                           const Engine::Ref<Engine::Sprite>& icon, float time,
                                           std::function<void()> callback, std::string placement);

    void Initialize(const Engine::Ref<Engine::Sprite>& icon, float time,
                    std::function<void()> callback, std::string placement);

    const Engine::Ref<Loomwork::UI::RewardedVideoButtonModule>& RewardedButton() const {
        return _button;
    }

    void SetButton(Engine::Ref<Loomwork::UI::RewardedVideoButtonModule> button) {
        _button = std::move(button);
    }

    template <class Self = TimerButton>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<TimerIcon, Self>(),
                              std::tuple{Runtime::Field("_button", &Self::_button)});
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Loomwork::UI::RewardedVideoButtonModule> _button;
    std::function<void()> _callback;
    Runtime::ScopedSubscription _adCompleted;
};

RUNTIME_TYPE_NAME(TimerButton, "Game.TimerButton");

class TimerButtonFactory final
    : public TypedFactory<TimerButtonFactory, TimerButton, TimerIconType> {};

RUNTIME_TYPE_NAME(TimerButtonFactory, "Game.TimerButtonFactory");

// The conversions of these components' fields compile once, in timer_button.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TimerButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(TimerButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TimerButtonFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(TimerButtonFactory);

}  // namespace Game

#pragma once

// The challenge screen's footer strip: the event's countdown on a button whose tap shows a hint
// bubble (none where the footer disables it), and the footer's two looks. Before its first frame
// it takes the premium look when the running event's premium pass is owned; a purchase while the
// screen is open fades the premium look in, plays the flare once and turns the counters to the
// premium colour. Its tweens run on real time and carry the footer as their id.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class CanvasGroup;
class Graphic;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Loomwork::Timer {
class LegacyTextTimerView;
class TweenTimerController;
}  // namespace Loomwork::Timer

namespace Game {

class PlayButtonMessage;
class UIFlareFx;

class GameEventLeaderboardScreenFooter final : public Engine::Behaviour {
public:
    static constexpr float kColorSeconds = 0.3f;
    // How long the flare stays on after its sweep.
    static constexpr float kFlareTailSeconds = 0.8f;

    GameEventLeaderboardScreenFooter();
    ~GameEventLeaderboardScreenFooter() override;

    // Every counter takes `color`, in a 0.3 s tween when animated.
    void SetCounterColors(const Engine::Color& color, bool isAnimated = false);

    // What the footer shows, for whoever describes it.
    [[nodiscard]] bool IsPremiumShown() const;
    std::string CountdownText() const;

    const Engine::Ref<PlayButtonMessage>& TimerHint() const { return _timerMessage; }

    const Engine::Color& NormalColor() const { return _normalColor; }

    const Engine::Color& PremiumColor() const { return _premiumColor; }

    const std::vector<Engine::Ref<Engine::UI::Graphic>>& CounterGraphics() const {
        return _counterGraphics;
    }

    template <class Self = GameEventLeaderboardScreenFooter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_timerButton", &Self::_timerButton),
                          Field("_timerView", &Self::_timerView),
                          Field("_timerMessage", &Self::_timerMessage),
                          Field("_disableTimerMessage", &Self::_disableTimerMessage),
                          Field("_premiumState", &Self::_premiumState),
                          Field("_flareFx", &Self::_flareFx),
                          Field("_counterGraphics", &Self::_counterGraphics),
                          Field("_normalColor", &Self::_normalColor),
                          Field("_premiumColor", &Self::_premiumColor)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnPremiumPurchased();

    Engine::Ref<Loomwork::UI::LoomButton> _timerButton;
    // The event's countdown on the button; this game's challenge screen leaves it to its footer.
    Engine::Ref<Loomwork::Timer::LegacyTextTimerView> _timerView;
    Engine::Ref<PlayButtonMessage> _timerMessage;
    bool _disableTimerMessage = false;
    Engine::Ref<Engine::UI::CanvasGroup> _premiumState;
    Engine::Ref<UIFlareFx> _flareFx;
    std::vector<Engine::Ref<Engine::UI::Graphic>> _counterGraphics;
    Engine::Color _normalColor = Engine::Color::White();
    Engine::Color _premiumColor = Engine::Color::White();

    std::shared_ptr<Loomwork::Timer::TweenTimerController> _timer;
    Runtime::ScopedSubscription _timerTap;
    Runtime::ScopedSubscription _premiumPurchased;
};

RUNTIME_TYPE_NAME(GameEventLeaderboardScreenFooter, "Game.GameEventLeaderboardScreenFooter");

// The conversions of the footer's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventLeaderboardScreenFooter);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventLeaderboardScreenFooter);

}  // namespace Game

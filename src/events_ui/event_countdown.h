#pragma once

// The running event's countdown on a timer view: a tween timer counting the event's remaining
// time, which reads zero once the controller is gone.
//
//     _timer = StartEventCountdown(_timerView, controller);

#include <memory>

#include "platform/engine/ref.h"

namespace Loomwork::Timer {
class LegacyTextTimerView;
class TweenTimerController;
}  // namespace Loomwork::Timer

namespace Game {

class GameEventsController;

// The started timer, attached to `view` when there is one.
[[nodiscard]] std::shared_ptr<Loomwork::Timer::TweenTimerController>
StartEventCountdown(const Engine::Ref<Loomwork::Timer::LegacyTextTimerView>& view,
                    std::weak_ptr<GameEventsController> controller);

}  // namespace Game

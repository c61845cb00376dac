/*
 * Creates a tween timer, attaches it to the view if there is one, and starts it on the
 * controller's remaining event time.
 */
#include "events_ui/event_countdown.h"

#include <utility>

#include "events/game_events_controller.h"
#include "platform/runtime/time_span.h"
#include "ui/widgets/text_timer_view.h"
#include "ui/widgets/tween_timer_controller.h"

namespace Game {

std::shared_ptr<Loomwork::Timer::TweenTimerController>
StartEventCountdown(const Engine::Ref<Loomwork::Timer::LegacyTextTimerView>& view,
                    std::weak_ptr<GameEventsController> controller) {
    auto timer = std::make_shared<Loomwork::Timer::TweenTimerController>();
    if (view) {
        view->Attach(timer);
    }
    timer->Start([controller = std::move(controller)] {
        // Locked anew on each reading, so a running countdown neither keeps the controller alive
        // nor touches a destroyed one.
        const auto events = controller.lock();
        return events ? events->GetEventRemainingTime() : Runtime::TimeSpan();
    });
    return timer;
}

}  // namespace Game

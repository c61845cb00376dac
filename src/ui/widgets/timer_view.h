#pragma once

// A UI component that shows a countdown. It follows one controller at a time (held weakly: a
// controller that is gone is simply no longer shown); with `_syncVisibility` its scene object is
// shown when the countdown starts and hidden when it ends. Several views may follow one
// controller.

#include <memory>

#include "platform/engine/behaviour.h"
#include "platform/runtime/event.h"
#include "platform/runtime/time_span.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/timer_controller.h"

namespace Loomwork::Timer {

class TimerView : public Engine::Behaviour {
public:
    // The scene's attach stays reachable beside the controller's.
    using Engine::Behaviour::Attach;
    // Follows `controller` in place of the current one and, when it runs, makes it tick now so the
    // view shows its time. Null only detaches.
    void Attach(const std::shared_ptr<TimerController>& controller);
    // Stops following `controller` when it is the one followed.
    void Detach(const std::shared_ptr<TimerController>& controller);

    bool IsVisible() const;
    void SetIsVisible(bool visible);

    bool IsRunning() const;
    // Makes the followed controller tick now.
    void UpdateTimerForce();
    void ChangeTimerUpdatePeriod(float period);

    bool SyncVisibility() const { return _syncVisibility; }

    void SetSyncVisibility(bool value) { _syncVisibility = value; }

protected:
    TimerView() = default;

    virtual void UpdateView(Runtime::TimeSpan timeLeft, float normalizedValue) = 0;

    void OnDestroy() override;

    // The followed controller, or null.
    std::shared_ptr<TimerController> Controller() const { return _controller.lock(); }

private:
    void Unsubscribe();

    bool _syncVisibility = false;
    std::weak_ptr<TimerController> _controller;
    Runtime::ScopedSubscription _updatedSubscription;
    Runtime::ScopedSubscription _startedSubscription;
    Runtime::ScopedSubscription _endedSubscription;
};

RUNTIME_TYPE_NAME(TimerView, "Loomwork.Timer.TimerView")

}  // namespace Loomwork::Timer

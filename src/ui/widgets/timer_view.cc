/*
 * Ties a view to one countdown at a time through a weak pointer and three scoped subscriptions
 * that are dropped together. Ticks go to UpdateView, which a derived class supplies, while the
 * start and end events switch the scene object on and off if visibility is synced. The queries and
 * commands lock the weak pointer first, so without a live controller they report false or do
 * nothing.
 */
#include "ui/widgets/timer_view.h"

#include "platform/engine/scene_object.h"

namespace Loomwork::Timer {

void TimerView::Attach(const std::shared_ptr<TimerController>& controller) {
    // Runs before the null check, so attaching null still lets go of the previous controller.
    Unsubscribe();
    _controller = controller;
    if (controller == nullptr) {
        return;
    }
    _startedSubscription = controller->Started().Subscribe([this] {
        // The flag is read when the event fires, so changing it later needs no new Attach.
        if (_syncVisibility) {
            SetIsVisible(true);
        }
    });
    _endedSubscription = controller->Ended().Subscribe([this] {
        if (_syncVisibility) {
            SetIsVisible(false);
        }
    });
    _updatedSubscription = controller->Updated().Subscribe(
        [this](Runtime::TimeSpan timeLeft, float normalized) { UpdateView(timeLeft, normalized); });
    // This tick must come after the subscriptions, or the view would miss the time it reports.
    if (controller->IsRunning()) {
        controller->UpdateTimerState();
    }
}

void TimerView::Detach(const std::shared_ptr<TimerController>& controller) {
    // A controller that is gone locks to null, so the null test keeps a null argument from
    // matching it.
    if (controller != nullptr && controller == _controller.lock()) {
        Unsubscribe();
    }
}

void TimerView::Unsubscribe() {
    _updatedSubscription.Reset();
    _startedSubscription.Reset();
    _endedSubscription.Reset();
    _controller.reset();
}

bool TimerView::IsVisible() const {
    Engine::Ref<Engine::SceneObject> object = SceneObject();
    return object && object->ActiveSelf();
}

void TimerView::SetIsVisible(bool visible) {
    if (Engine::Ref<Engine::SceneObject> object = SceneObject()) {
        object->SetActive(visible);
    }
}

bool TimerView::IsRunning() const {
    std::shared_ptr<TimerController> controller = Controller();
    return controller != nullptr && controller->IsRunning();
}

void TimerView::UpdateTimerForce() {
    if (std::shared_ptr<TimerController> controller = Controller()) {
        controller->UpdateTimerState();
    }
}

void TimerView::ChangeTimerUpdatePeriod(float period) {
    if (std::shared_ptr<TimerController> controller = Controller()) {
        controller->ChangeUpdatePeriod(period);
    }
}

void TimerView::OnDestroy() {
    // The callbacks hold a bare this, so they must not outlive the view.
    Unsubscribe();
}

}  // namespace Loomwork::Timer

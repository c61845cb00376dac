/*
 * Keeps HUD actions in a sorted vector and works through it in one coroutine. AddAction places an
 * action and starts ExecuteActions if it is not running. ExecuteActions runs the front action and
 * waits on its completed flag, which SetCompleted sets, either by a direct call or through the
 * timer that CompleteAfter starts on the scheduler. AddAction therefore hands the action its
 * scheduler before the action can run.
 */
#include "game/play/elements_action_scheduler.h"

#include <algorithm>
#include <typeinfo>

#include "game/play/game_play_component_types.h"
#include "hud/ui_animation_extensions.h"
#include "platform/engine/component_types.h"

namespace Game {

namespace {

// Length of the fade alone. The queue does not wait for it: with delay 0.1 and duration 0.5 the
// fade ends at 0.3 s and the action completes at 0.6 s. A duration under 0.2 lets the next action
// start during the fade.
constexpr float kShowSeconds = 0.2f;

// Takes the pointer by value so that the coroutine frame owns a share of the action across the
// wait; a reference could dangle by the time it resumes.
Engine::Routine CompleteAfterRoutine(std::shared_ptr<ElementActionBase> action, float seconds) {
    co_yield Engine::WaitForSeconds{seconds};
    action->SetCompleted();
}

}  // namespace

void ElementActionBase::CompleteAfter(float seconds) {
    if (const auto scheduler = ActionScheduler()) {
        // shared_from_this needs an action already owned by a shared_ptr; for any other it throws
        // std::bad_weak_ptr.
        scheduler->StartRoutine(CompleteAfterRoutine(shared_from_this(), seconds));
    }
}

void ElementActionBase::SetCompleted() {
    if (_completed) {
        return;
    }
    // Set before the event goes out, so a listener that calls SetCompleted again returns early and
    // the event is not raised twice.
    _completed = true;
    Completed.Raise(*this);
}

CanvasElementShowingAction::CanvasElementShowingAction(Engine::Ref<Engine::UI::CanvasGroup> element,
                                                       int order, float duration, float delay)
    : ElementActionBase(order)
    , _element(std::move(element))
    , _duration(duration)
    , _delay(delay) {}

void CanvasElementShowingAction::Execute() {
    // Without an element just the show is skipped; the action still takes its time in the queue.
    if (_element) {
        UIAnimationExtensions::ShowCanvasGroup(*_element, _delay, kShowSeconds, true, false);
    }
    CompleteAfter(_delay + _duration);
}

CallbackElementShowingAction::CallbackElementShowingAction(int order,
                                                           std::function<void()> showingCallback,
                                                           float duration)
    : ElementActionBase(order)
    , _showingCallback(std::move(showingCallback))
    , _duration(duration) {}

void CallbackElementShowingAction::Execute() {
    if (_showingCallback) {
        _showingCallback();
    }
    CompleteAfter(_duration);
}

bool CanvasElementShowingAction::Equals(const ElementActionBase& other) const {
    // The exact type match is what makes the static_cast below valid.
    if (typeid(other) != typeid(*this)) {
        return false;
    }
    const auto& element = static_cast<const CanvasElementShowingAction&>(other)._element;
    return element.Get() == _element.Get();
}

void ElementsActionScheduler::AddAction(std::shared_ptr<ElementActionBase> action) {
    // The action under way stays in the vector until it completes, so its duplicates are dropped
    // too. A dropped action leaves nothing behind: its order and timing are not merged into the
    // held one.
    const bool queued = std::any_of(_elementActions.begin(), _elementActions.end(),
                                    [&](const auto& held) { return held->Equals(*action); });
    if (queued) {
        return;
    }
    action->SetActionScheduler(Engine::Ref<ElementsActionScheduler>::From(this));
    // Searches from the back for the last action whose order is not higher; base() is the place
    // just after it. With 0, 2, 2 queued, a new 2 goes to the end and a new 1 between 0 and 2.
    // With no match base() is begin(), so the action goes to the front.
    const auto after =
        std::find_if(_elementActions.rbegin(), _elementActions.rend(),
                     [&](const auto& held) { return held->Order() <= action->Order(); });
    _elementActions.insert(after.base(), std::move(action));
    if (!_executeActionsRoutine.IsRunning()) {
        _executeActionsRoutine = StartRoutine(ExecuteActions());
    }
}

Engine::Routine ElementsActionScheduler::ExecuteActions() {
    // Each wait is made in a statement of its own: this compiler mishandles a lambda made inside
    // a co_yield expression.
    if (!_isExecuteActionsEnabled) {
        Engine::WaitUntil enabled{[this] {
            return _isExecuteActionsEnabled;
        }};
        co_yield std::move(enabled);
    }
    while (!_elementActions.empty()) {
        _currentAction = _elementActions.front();
        _currentAction->Execute();
        // An action completed within Execute skips the wait, and the loop goes straight on to the
        // next.
        if (!_currentAction->IsCompleted()) {
            Engine::WaitUntil completed{[action = _currentAction] {
                return action->IsCompleted();
            }};
            co_yield std::move(completed);
        }
        // Actions of a lower order may have been placed in front of it meanwhile.
        std::erase(_elementActions, _currentAction);
        _currentAction.reset();
    }
    // Leaves a handle that is not running, so the next AddAction starts a new routine.
    _executeActionsRoutine = {};
}

void RegisterElementsActionSchedulerComponentTypes() {
    Engine::ComponentTypes::Register<ElementsActionScheduler>();
}

}  // namespace Game

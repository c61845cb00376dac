#pragma once

// The queue that shows HUD elements one after another: actions run in ascending Order (equal
// orders in arrival order), each once the one before has completed, and nothing runs until the
// scheduler is enabled. An action equal to one still queued is not queued again.

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class ElementsActionScheduler;

class ElementActionBase : public std::enable_shared_from_this<ElementActionBase> {
public:
    explicit ElementActionBase(int order) : _order(order) {}

    virtual ~ElementActionBase() = default;

    int Order() const { return _order; }

    // Held weakly: the scheduler holds its actions.
    Engine::Ref<ElementsActionScheduler> ActionScheduler() const {
        return Engine::Ref<ElementsActionScheduler>(_actionScheduler.lock());
    }

    void SetActionScheduler(const Engine::Ref<ElementsActionScheduler>& scheduler) {
        _actionScheduler = scheduler.Shared();
    }

    virtual void Execute() = 0;

    bool IsCompleted() const { return _completed; }

    // Once: later calls do nothing.
    void SetCompleted();
    Runtime::Event<ElementActionBase&> Completed;

    // Whether `other` stands for the same element; by default only the action itself does.
    virtual bool Equals(const ElementActionBase& other) const { return this == &other; }

protected:
    // Completes this action `seconds` of game time from now, on a routine of its scheduler that
    // holds it (so it completes even when its element is gone); never without a scheduler.
    void CompleteAfter(float seconds);

private:
    int _order;
    std::weak_ptr<ElementsActionScheduler> _actionScheduler;
    bool _completed = false;
};

// Shows a UI group (after `delay`, in 0.2 s) and completes `delay` + `duration` seconds later.
class CanvasElementShowingAction final : public ElementActionBase {
public:
    CanvasElementShowingAction(Engine::Ref<Engine::UI::CanvasGroup> element, int order,
                               float duration, float delay);

    void Execute() override;
    // The same element (or both without one).
    bool Equals(const ElementActionBase& other) const override;

private:
    Engine::Ref<Engine::UI::CanvasGroup> _element;
    float _duration;
    float _delay;
};

// Shows a HUD button through its callback and completes `duration` seconds later, so that the
// next element waits for the button's appearance. The HUD's callback-shown buttons each have a
// kind of their own below.
class CallbackElementShowingAction : public ElementActionBase {
public:
    CallbackElementShowingAction(int order, std::function<void()> showingCallback, float duration);

    void Execute() override;

private:
    std::function<void()> _showingCallback;
    float _duration;
};

// The offer-wall button.
class OfferWallsHUDButtonShowingAction final : public CallbackElementShowingAction {
public:
    using CallbackElementShowingAction::CallbackElementShowingAction;
};

// The free-and-paid offer button (and the fast-travel button, which shows the same way).
class FreePaidButtonButtonShowingAction final : public CallbackElementShowingAction {
public:
    using CallbackElementShowingAction::CallbackElementShowingAction;
};

// The social subscription button.
class SocailPopupButtonShowingAction final : public CallbackElementShowingAction {
public:
    using CallbackElementShowingAction::CallbackElementShowingAction;
};

class ElementsActionScheduler : public Engine::Behaviour {
public:
    void AddAction(std::shared_ptr<ElementActionBase> action);

    // Allows the queue to run; it stays allowed.
    void SetIsExecuteActionsEnabled() { _isExecuteActionsEnabled = true; }

    bool IsExecuteActionsEnabled() const { return _isExecuteActionsEnabled; }

private:
    Engine::Routine ExecuteActions();

    // Sorted by Order; the action under way stays first among its order until it completes.
    std::vector<std::shared_ptr<ElementActionBase>> _elementActions;
    Engine::RoutineHandle _executeActionsRoutine;
    std::shared_ptr<ElementActionBase> _currentAction;
    bool _isExecuteActionsEnabled = false;
};

RUNTIME_TYPE_NAME(ElementsActionScheduler, "ElementsActionScheduler")

}  // namespace Game

#pragma once

// The back-button chain: handlers in the order they registered, oldest first. A press walks
// them from the newest to the oldest (back_button_handler.h tells what each result does):
//
// - a handler that has held a press (it left the result at None or set Hold) is marked held,
//   and every later walk stops at it without calling it, until it leaves the chain;
// - PassThrough goes on to the next older handler; Suppress, or any other value, stops the walk;
// - a handler that throws is logged as an exception entry, and the walk reads the result as the
//   handler left it.
//
// Handlers may add and remove handlers (themselves included) while a walk runs: those calls
// wait and are replayed after the walk in call order. An addition during the walk is refused
// with the warning while the handler is in the chain (its removal waiting or not) or its
// addition waits already. So a walk always sees the chain as it was when the press came, and a
// handler removed during the walk stays removed, also when it is added again in the same walk.
// A press that arrives while a walk runs (from inside a handler) is ignored.
//
// The chain holds handlers weakly: one that is gone without leaving the chain is skipped and
// dropped. IsEnabled is a flag the input sources test before they start a walk; Add and Remove
// work whatever it says. Main thread only.

#include <memory>
#include <vector>

#include "platform/runtime/type_info.h"
#include "ui/screens/back_button_handler.h"

namespace Loomwork {

class IBackButtonController {
public:
    virtual ~IBackButtonController() = default;

    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool enabled) = 0;

    // Registers the handler as the newest; a handler in the chain already is refused with the
    // warning "The handelr <handler> already exists in queue.".
    virtual void Add(const std::shared_ptr<IBackButtonHandler>& handler) = 0;

    // Unregisters the handler (the newest entry of it); nothing when it is not in the chain.
    virtual void Remove(const std::shared_ptr<IBackButtonHandler>& handler) = 0;
};

RUNTIME_TYPE_NAME(IBackButtonController, "Loomwork.IBackButtonController")

class BackButtonController : public IBackButtonController {
public:
    BackButtonController() = default;

    BackButtonController(const BackButtonController&) = delete;
    BackButtonController& operator=(const BackButtonController&) = delete;

    bool IsEnabled() const override { return _isEnabled; }

    void SetIsEnabled(bool enabled) override { _isEnabled = enabled; }

    void Add(const std::shared_ptr<IBackButtonHandler>& handler) override;

    void Remove(const std::shared_ptr<IBackButtonHandler>& handler) override;

    // The handlers in the chain (calls waiting for the end of a walk are not counted).
    int Count() const;

    // Runs one press through the chain.
    void PropagateBackButtonPressed();

private:
    using Handle = std::weak_ptr<IBackButtonHandler>;

    struct Entity {
        Handle handler;
        // None until the handler holds a press, then Hold until it leaves the chain.
        BackButtonPressedEventResult status = BackButtonPressedEventResult::None;
    };

    struct DeferredCall {
        Handle handler;
        bool add;
    };

    static bool Same(const Handle& a, const Handle& b) {
        return !a.owner_before(b) && !b.owner_before(a);
    }

    bool InChain(const Handle& handler) const;
    void AddNow(const Handle& handler);
    void RemoveNow(const Handle& handler);
    void ReplayDeferredCalls();

    std::vector<Entity> _entities;
    std::vector<DeferredCall> _deferredCalls;
    bool _inProgress = false;
    bool _isEnabled = true;
};

RUNTIME_TYPE_NAME(BackButtonController, "Loomwork.BackButtonController")

}  // namespace Loomwork

/*
 * Runs back presses through a list of weakly held handlers, newest first, and keeps that list
 * unchanged while a walk is going on. Outside a walk, additions and removals act on the list
 * directly; during one they are queued, and the queue is replayed when the walk ends. The
 * in-progress flag makes that choice and also turns away nested presses.
 */
#include "ui/screens/back_button_controller.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/runtime/console.h"

namespace Loomwork {

namespace {

void WarnDuplicate(const std::shared_ptr<IBackButtonHandler>& handler) {
    Runtime::Console::LogWarning("The handelr " + handler->ToString()
                                 + " already exists in queue.");
}

}  // namespace

void BackButtonController::Add(const std::shared_ptr<IBackButtonHandler>& handler) {
    if (handler == nullptr) {
        return;
    }
    if (!_inProgress) {
        AddNow(handler);
        return;
    }
    // Refused while in the chain, even with its removal waiting, or while its addition waits.
    bool additionWaits = false;
    // Each match overwrites the flag, so the last waiting call for the handler decides: Add then
    // Remove leaves false and a further Add is accepted, while Add alone leaves true.
    for (const DeferredCall& call : _deferredCalls) {
        if (Same(call.handler, handler)) {
            additionWaits = call.add;
        }
    }
    if (InChain(handler) || additionWaits) {
        WarnDuplicate(handler);
        return;
    }
    _deferredCalls.push_back({handler, true});
}

void BackButtonController::Remove(const std::shared_ptr<IBackButtonHandler>& handler) {
    if (handler == nullptr) {
        return;
    }
    if (_inProgress) {
        _deferredCalls.push_back({handler, false});
    } else {
        RemoveNow(handler);
    }
}

int BackButtonController::Count() const {
    return static_cast<int>(
        std::count_if(_entities.begin(), _entities.end(),
                      [](const Entity& entity) { return !entity.handler.expired(); }));
}

void BackButtonController::PropagateBackButtonPressed() {
    if (_inProgress) {
        return;
    }
    _inProgress = true;
    BackButtonPressedEventArgs args;
    // The iterators stay valid although handlers may change the chain, because those changes are
    // queued while the flag is set.
    for (auto entity = _entities.rbegin(); entity != _entities.rend(); ++entity) {
        // The lock also keeps the handler alive through its own call, should it drop its last
        // other owner.
        const std::shared_ptr<IBackButtonHandler> handler = entity->handler.lock();
        if (handler == nullptr) {
            continue;
        }
        if (entity->status == BackButtonPressedEventResult::Hold) {
            break;
        }
        // Nothing may escape: the flag would stay set, every later press would be ignored and
        // changes would queue without end.
        try {
            handler->OnBackButtonPressed(args);
        } catch (...) {
            Runtime::Console::LogException(std::current_exception());
        }
        const BackButtonPressedEventResult result = args.Result();
        if (result == BackButtonPressedEventResult::None
            || result == BackButtonPressedEventResult::Hold) {
            entity->status = BackButtonPressedEventResult::Hold;
            break;
        }
        if (result != BackButtonPressedEventResult::PassThrough) {
            break;
        }
    }
    _inProgress = false;
    ReplayDeferredCalls();
}

// Compares ownership, not pointers, so no handle has to be locked.
bool BackButtonController::InChain(const Handle& handler) const {
    return std::any_of(_entities.begin(), _entities.end(),
                       [&](const Entity& entity) { return Same(entity.handler, handler); });
}

void BackButtonController::AddNow(const Handle& handler) {
    std::erase_if(_entities, [](const Entity& entity) { return entity.handler.expired(); });
    if (InChain(handler)) {
        WarnDuplicate(handler.lock());
        return;
    }
    // The new entry starts with status None, so a handler that comes back is no longer held.
    _entities.push_back({handler});
}

void BackButtonController::RemoveNow(const Handle& handler) {
    std::erase_if(_entities, [](const Entity& entity) { return entity.handler.expired(); });
    const auto newest =
        std::find_if(_entities.rbegin(), _entities.rend(),
                     [&](const Entity& entity) { return Same(entity.handler, handler); });
    if (newest != _entities.rend()) {
        // A reverse iterator's base is one element further on, hence the step: in A, B, C with B
        // found, next(newest).base() is B.
        _entities.erase(std::next(newest).base());
    }
}

void BackButtonController::ReplayDeferredCalls() {
    std::vector<DeferredCall> calls;
    // Leaves the member empty for the next walk.
    calls.swap(_deferredCalls);
    for (const DeferredCall& call : calls) {
        // Adding a dead handle would only put a dead entry into the chain.
        if (call.handler.expired()) {
            continue;
        }
        if (call.add) {
            AddNow(call.handler);
        } else {
            RemoveNow(call.handler);
        }
    }
}

}  // namespace Loomwork

#include "host/app_host/app_lifecycle_dispatcher.h"

#include <algorithm>
#include <array>
#include <exception>

#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"

namespace Halden::ApplicationHost {

namespace {

// What one step of a walk from the current state (row) to the requested state (column) does.
enum class Step : signed char {
    None = 0,
    Launch = 1,
    EnterForeground = 2,
    BecomeActive = 3,
    ResignActive = 4,
    EnterBackground = 5,
    Exit = 6,
    Arrived,  // the current state is the requested one
    Stays,    // the walk stops where it is
    Refused,  // the request fails
};

constexpr int kStateCount = 7;

constexpr Step A = Step::Arrived;
constexpr Step S = Step::Stays;
constexpr Step R = Step::Refused;
constexpr Step L = Step::Launch;
constexpr Step EF = Step::EnterForeground;
constexpr Step BA = Step::BecomeActive;
constexpr Step RA = Step::ResignActive;
constexpr Step EB = Step::EnterBackground;
constexpr Step X = Step::Exit;

// Requested:                     None Launch EnterFg BecomeAct ResignAct EnterBg Exit
constexpr std::array<std::array<Step, kStateCount>, kStateCount> kTransitions{{
    /* None            */ {A, L, L, L, L, L, S},
    /* Launch          */ {R, A, EF, EF, EF, S, X},
    /* EnterForeground */ {R, R, A, BA, S, EB, EB},
    /* BecomeActive    */ {R, R, RA, A, RA, RA, RA},
    /* ResignActive    */ {R, R, EB, BA, A, EB, EB},
    /* EnterBackground */ {R, R, EF, EF, S, A, X},
    /* Exit            */ {R, R, R, R, R, R, A},
}};

bool IsValid(AppLifecycleState state) {
    auto value = static_cast<int>(state);
    return value >= 0 && value < kStateCount;
}

[[noreturn]] void ThrowInvalidState(AppLifecycleState state) {
    throw Runtime::NotImplementedException(Runtime::Format("Invalid state {0}", state));
}

}  // namespace

void AppLifecycleDispatcher::AddHandler(Runtime::TypeKey handlerType,
                                        std::shared_ptr<IAppLifecycleHandler> handler, int order,
                                        bool syncState) {
    if (handler == nullptr) {
        throw Runtime::ArgumentNullException("handler");
    }
    if (Contains(handler.get())) {
        throw Runtime::ArgumentException(
            "Cannot add the same handler multiple times (Type = " + handlerType->FullName() + ").",
            "handler");
    }
    Item item{handler, order, _counter++};
    if (_inBroadcasting) {
        if (!_itemsToAdd) {
            _itemsToAdd.emplace();
        }
        _itemsToAdd->push_back(std::move(item));
    } else {
        _items.push_back(std::move(item));
        _sorted = false;
    }
    if (!syncState || !_launched) {
        return;
    }
    if (_state >= AppLifecycleState::Launch && _state <= AppLifecycleState::EnterBackground) {
        handler->OnAppLaunch();
    }
    if (_state >= AppLifecycleState::EnterForeground && _state <= AppLifecycleState::ResignActive) {
        handler->OnAppEnterForeground();
    }
    if (_state == AppLifecycleState::BecomeActive) {
        handler->OnAppBecomeActive();
    }
}

void AppLifecycleDispatcher::SetNativeState(AppLifecycleState state, bool suppressExceptions) {
    _nativeState = state;
    if (_launched) {
        SetState(state, suppressExceptions);
    }
}

void AppLifecycleDispatcher::SetAppHostLaunched() {
    _launched = true;
    bool nothingBeyondLaunch =
        _nativeState == AppLifecycleState::None || _nativeState == AppLifecycleState::Launch;
    SetState(nothingBeyondLaunch ? AppLifecycleState::Launch : _nativeState, false);
}

void AppLifecycleDispatcher::SetState(AppLifecycleState state, bool suppressExceptions) {
    if (!IsValid(state)) {
        ThrowInvalidState(state);
    }
    while (_state != state) {
        Step step = kTransitions[static_cast<std::size_t>(_state)][static_cast<std::size_t>(state)];
        if (step == Step::Refused) {
            if (suppressExceptions) {
                return;
            }
            throw Runtime::InvalidOperationException(
                Runtime::Format("Failed to switch state from {0} to {1}", _state, state));
        }
        if (step == Step::Stays || step == Step::Arrived) {
            return;
        }
        auto next = static_cast<AppLifecycleState>(step);
        SetStateInternal(next);
        // A handler requested another state during the broadcast: that newer walk has already
        // run, and this one ends where it left the state.
        if (_state != next) {
            return;
        }
    }
}

void AppLifecycleDispatcher::SetStateInternal(AppLifecycleState state) {
    _state = state;
    switch (state) {
    case AppLifecycleState::None:
        return;
    case AppLifecycleState::Launch:
        return Broadcast(&IAppLifecycleHandler::OnAppLaunch, true);
    case AppLifecycleState::EnterForeground:
        return Broadcast(&IAppLifecycleHandler::OnAppEnterForeground, true);
    case AppLifecycleState::BecomeActive:
        return Broadcast(&IAppLifecycleHandler::OnAppBecomeActive, true);
    case AppLifecycleState::ResignActive:
        return Broadcast(&IAppLifecycleHandler::OnAppResignActive, false);
    case AppLifecycleState::EnterBackground:
        return Broadcast(&IAppLifecycleHandler::OnAppEnterBackground, false);
    case AppLifecycleState::Exit:
        return Broadcast(&IAppLifecycleHandler::OnAppExit, false);
    }
    ThrowInvalidState(state);
}

void AppLifecycleDispatcher::Broadcast(void (IAppLifecycleHandler::*operation)(), bool forward) {
    _inBroadcasting = true;
    if (!_sorted) {
        std::sort(_items.begin(), _items.end(), [](const Item& left, const Item& right) {
            return left.Order != right.Order ? left.Order < right.Order
                                             : left.InstanceIndex < right.InstanceIndex;
        });
        _sorted = true;
    }
    auto call = [operation](std::shared_ptr<IAppLifecycleHandler> handler) {
        try {
            (handler.get()->*operation)();
        } catch (...) {
            Runtime::Console::LogException(std::current_exception());
        }
    };
    // By index: a nested broadcast may append to the list meanwhile.
    if (forward) {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            call(_items[i].Handler);
        }
    } else {
        for (std::size_t i = _items.size(); i-- > 0;) {
            call(_items[i].Handler);
        }
    }
    if (_itemsToAdd) {
        for (Item& item : *_itemsToAdd) {
            _items.push_back(std::move(item));
        }
        _itemsToAdd.reset();
        _sorted = false;
    }
    _inBroadcasting = false;
}

bool AppLifecycleDispatcher::Contains(const IAppLifecycleHandler* handler) const {
    auto same = [handler](const Item& item) {
        return item.Handler.get() == handler;
    };
    return std::any_of(_items.begin(), _items.end(), same)
           || (_itemsToAdd && std::any_of(_itemsToAdd->begin(), _itemsToAdd->end(), same));
}

}  // namespace Halden::ApplicationHost

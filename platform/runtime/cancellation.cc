/*
 * Implements cooperative cancellation around one shared state per source. A source and its tokens
 * own that state together, while registrations, timers and links to parent tokens refer to it
 * weakly and do not keep it alive. Canceling directly, by timer or through a parent ends in the
 * same routine, which runs the registered callbacks on the calling thread. Nothing here locks, so
 * calls touching one state must not overlap across threads.
 */
#include "platform/runtime/cancellation.h"

#include <deque>
#include <exception>
#include <utility>
#include <vector>

#include "platform/runtime/clock.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/main_thread_context.h"

namespace Runtime {

namespace Detail {

class CancellationState {
public:
    ~CancellationState() { StopTimer(); }

    bool IsCanceled() const noexcept { return _canceled; }

    bool IsDisposed() const noexcept { return _disposed; }

    // Zero when the callback ran at once or will never run.
    std::uint64_t Register(std::function<void()>& callback) {
        // Tested first: after Dispose a callback is dropped unrun even if the state had been
        // canceled before.
        if (_disposed) {
            return 0;
        }
        if (_canceled) {
            callback();
            return 0;
        }
        // Ids start at 1, which leaves 0 free to mean that there is nothing to unregister.
        std::uint64_t id = _nextId++;
        _callbacks.emplace_back(id, std::move(callback));
        return id;
    }

    void Unregister(std::uint64_t id) noexcept {
        for (auto it = _callbacks.begin(); it != _callbacks.end(); ++it) {
            if (it->first == id) {
                _callbacks.erase(it);
                return;
            }
        }
    }

    void Cancel() {
        if (_canceled) {
            return;
        }
        // Set before the callbacks run: a nested Cancel then returns at once, and a callback
        // registered from within another runs immediately instead of joining the list.
        _canceled = true;
        StopTimer();
        _links.clear();
        // Each callback leaves the list before it runs, so a registration disposed by an earlier
        // callback is skipped and one disposed by its own callback is a no-op.
        std::vector<std::exception_ptr> errors;
        // Emptiness is tested anew each round because a callback may unregister others, or dispose
        // the state and so end the loop.
        while (!_callbacks.empty()) {
            std::function<void()> callback = std::move(_callbacks.front().second);
            _callbacks.pop_front();
            try {
                callback();
            } catch (...) {
                errors.push_back(std::current_exception());
            }
        }
        // Thrown only after the remaining callbacks have had their turn. From a linked source it
        // reaches the parent's loop, which collects it as one error.
        if (!errors.empty()) {
            throw AggregateException(std::move(errors));
        }
    }

    // A new delay replaces the pending one; a negative delay throws even when the state is already
    // canceled.
    void CancelAfter(const std::shared_ptr<CancellationState>& self, int millisecondsDelay) {
        if (millisecondsDelay < 0) {
            throw ArgumentOutOfRangeException("millisecondsDelay");
        }
        if (_canceled) {
            return;
        }
        StopTimer();
        std::weak_ptr<CancellationState> weak = self;
        // The widening to int64 comes before the multiplication, which would overflow a 32-bit int
        // from 2148 ms on. The weak reference lets the state die while a delay is pending.
        _timer = MainThreadContext::AddTimer(
            Clock::MonotonicNanoseconds() + std::int64_t{millisecondsDelay} * 1'000'000, [weak] {
                if (std::shared_ptr<CancellationState> state = weak.lock()) {
                    // The timer has fired, so its key is cleared before Cancel, whose StopTimer
                    // would otherwise try to remove it.
                    state->_timer = {};
                    state->Cancel();
                }
            });
    }

    // The parent's callback refers to the child weakly; the child holds the registration and lets
    // go of it on Cancel or Dispose.
    void Link(const std::shared_ptr<CancellationState>& self, const CancellationToken& parent) {
        std::weak_ptr<CancellationState> weak = self;
        _links.push_back(parent.Register([weak] {
            if (std::shared_ptr<CancellationState> state = weak.lock()) {
                state->Cancel();
            }
        }));
    }

    // Drops the callbacks without running them and leaves the canceled flag as it was.
    void Dispose() noexcept {
        _disposed = true;
        StopTimer();
        _links.clear();
        _callbacks.clear();
    }

private:
    void StopTimer() noexcept {
        if (_timer) {
            MainThreadContext::RemoveTimer(std::exchange(_timer, {}));
        }
    }

    bool _canceled = false;
    bool _disposed = false;
    std::uint64_t _nextId = 1;
    std::deque<std::pair<std::uint64_t, std::function<void()>>> _callbacks;
    std::vector<CancellationTokenRegistration> _links;
    MainThreadContext::TimerKey _timer;
};

}  // namespace Detail

CancellationTokenRegistration::CancellationTokenRegistration(
    std::weak_ptr<Detail::CancellationState> state, std::uint64_t id) noexcept
    : _state(std::move(state))
    , _id(id) {}

CancellationTokenRegistration::CancellationTokenRegistration(
    CancellationTokenRegistration&& other) noexcept
    : _state(std::move(other._state))
    , _id(std::exchange(other._id, 0)) {}

CancellationTokenRegistration&
CancellationTokenRegistration::operator=(CancellationTokenRegistration&& other) noexcept {
    if (this != &other) {
        // The registration held so far is removed first; overwriting it would leave its callback
        // listed with no handle to remove it.
        Dispose();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void CancellationTokenRegistration::Dispose() noexcept {
    if (_id == 0) {
        return;
    }
    if (std::shared_ptr<Detail::CancellationState> state = _state.lock()) {
        state->Unregister(_id);
    }
    _state.reset();
    _id = 0;
}

bool CancellationToken::IsCancellationRequested() const noexcept {
    return _state != nullptr && _state->IsCanceled();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    // A token without a state can never be canceled, so the callback is dropped unrun.
    if (_state == nullptr) {
        return {};
    }
    std::uint64_t id = _state->Register(callback);
    if (id == 0) {
        return {};
    }
    return CancellationTokenRegistration(_state, id);
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceledException();
    }
}

CancellationTokenSource::CancellationTokenSource()
    : _state(std::make_shared<Detail::CancellationState>()) {}

CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&&) noexcept = default;

CancellationTokenSource&
CancellationTokenSource::operator=(CancellationTokenSource&&) noexcept = default;

CancellationTokenSource::~CancellationTokenSource() = default;

bool CancellationTokenSource::IsCancellationRequested() const noexcept {
    return _state != nullptr && _state->IsCanceled();
}

CancellationToken CancellationTokenSource::Token() const {
    LiveState();
    return CancellationToken(_state);
}

void CancellationTokenSource::Cancel() {
    // Held for the whole call: a callback may replace this source.
    std::shared_ptr<Detail::CancellationState> state = _state;
    LiveState();
    state->Cancel();
}

void CancellationTokenSource::CancelAfter(int millisecondsDelay) {
    LiveState().CancelAfter(_state, millisecondsDelay);
}

void CancellationTokenSource::Dispose() noexcept {
    if (_state != nullptr) {
        _state->Dispose();
    }
}

CancellationTokenSource
CancellationTokenSource::CreateLinkedTokenSource(std::span<const CancellationToken> tokens) {
    CancellationTokenSource linked;
    for (const CancellationToken& token : tokens) {
        if (token.IsCancellationRequested()) {
            // Cancel also drops the links already made to earlier tokens, and the source is
            // returned canceled.
            linked.Cancel();
            break;
        }
        if (token.CanBeCanceled()) {
            linked._state->Link(linked._state, token);
        }
    }
    return linked;
}

// Moved-from and disposed sources throw here; a canceled one still counts as live and can hand out
// tokens.
Detail::CancellationState& CancellationTokenSource::LiveState() const {
    if (_state == nullptr || _state->IsDisposed()) {
        throw ObjectDisposedException({}, "The CancellationTokenSource has been disposed.");
    }
    return *_state;
}

}  // namespace Runtime

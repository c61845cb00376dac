#pragma once

// The synchronisation core the inboxes share: a coalesced, delayed request that keeps one sync
// task at a time, and the counter of nested syncs (the inbox's own and its providers') whose
// outermost start and last stop make the inbox's one pair of events. Each inbox gives its own
// delay rule and texts.

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/runtime/cancellation.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/task.h"

namespace Loomwork::Inbox {

// Waits are taken in steps of this many milliseconds.
inline constexpr int kSyncStepMilliseconds = 100;

// Seconds as whole milliseconds: NaN and negative give 0, too many saturate.
int SyncDelayMilliseconds(float seconds);

// The mail rule: a shorter request shortens the wait of a sync still waiting; a new sync waits
// its own delay.
struct ShortenWaitingDelay {
    static void Join(int& pending, int requested) {
        if (requested < pending) {
            pending = requested;
        }
    }

    static void Start(int& pending, int requested) { pending = requested; }
};

// Nested syncs, counted atomically. Every Start is matched by one Stop.
class InboxSyncCounter {
public:
    // Counts a start; the outermost one runs `outermost` (the snapshot and the started event).
    // Should that throw, the count is undone before the error goes on, so it never stays raised.
    template <class Outermost>
    void Start(Outermost&& outermost) {
        if (_count.fetch_add(1, std::memory_order_seq_cst) != 0) {
            return;
        }
        _needDropCaches = false;
        try {
            std::forward<Outermost>(outermost)();
        } catch (...) {
            _count.fetch_sub(1, std::memory_order_seq_cst);
            throw;
        }
    }

    // Counts a stop whose sync had `hasChanges`; true for the last one, after which the caller
    // finishes the inbox-wide sync (NeedDropCaches says whether any stop had changes). A stop
    // without a start is ignored.
    [[nodiscard]] bool Stop(bool hasChanges) {
        int count = _count.load(std::memory_order_seq_cst);
        do {
            if (count == 0) {
                return false;
            }
        } while (!_count.compare_exchange_weak(count, count - 1, std::memory_order_seq_cst));
        _needDropCaches = _needDropCaches || hasChanges;
        return count == 1;
    }

    bool NeedDropCaches() const { return _needDropCaches; }

    bool InProgress() const { return _count.load(std::memory_order_seq_cst) > 0; }

private:
    std::atomic<int> _count{0};
    bool _needDropCaches = false;
};

// A coalesced sync request. A request while the kept task has not completed joins it (the
// delay rule may change the pending wait); otherwise it starts a new task through `start`.
// A request that comes while the kept task is in its stop step (FinishingScope), as a
// subscriber of the completed event would make it, starts a new sync right after that task
// instead of receiving its old result.
//
// DelayRule: static void Join(int& pending, int requested) and
//            static void Start(int& pending, int requested).
template <class Result, class DelayRule>
class CoalescedInboxSync {
public:
    using Start = std::function<Runtime::Task<Result>(Runtime::CancellationToken)>;

    explicit CoalescedInboxSync(Start start) : _start(std::move(start)) {}

    Runtime::Task<Result> Request(int delayMilliseconds, Runtime::CancellationToken token) {
        if (_task && !_task.IsCompleted() && !_finishing) {
            DelayRule::Join(_delay, delayMilliseconds);
            return _task;
        }
        DelayRule::Start(_delay, delayMilliseconds);
        if (_task && !_task.IsCompleted()) {
            _finishing = false;
            _task = After(_task, token);
        } else {
            _task = _start(token);
        }
        return _task;
    }

    // The wait before a sync's work: steps while the waited total is below the pending delay,
    // read again before every step. Cancellation ends it as canceled.
    Runtime::Task<> WaitDelay(Runtime::CancellationToken token) const {
        for (std::int64_t waited = 0; waited < _delay; waited += kSyncStepMilliseconds) {
            co_await Runtime::Delay(kSyncStepMilliseconds, token);
        }
    }

    // Marks the kept task as in its stop step while it lives.
    class [[nodiscard]] FinishingScope {
    public:
        explicit FinishingScope(CoalescedInboxSync& sync) : _sync(sync) { _sync._finishing = true; }

        FinishingScope(const FinishingScope&) = delete;
        FinishingScope& operator=(const FinishingScope&) = delete;

        ~FinishingScope() { _sync._finishing = false; }

    private:
        CoalescedInboxSync& _sync;
    };

private:
    Runtime::Task<Result> After(Runtime::Task<Result> previous, Runtime::CancellationToken token) {
        try {
            co_await previous;
        } catch (...) {
            // Its own callers hear its failure; this sync runs anyway.
        }
        Runtime::Task<Result> next = _start(token);
        co_return co_await next;
    }

    Start _start;
    Runtime::Task<Result> _task;
    int _delay = -1;
    bool _finishing = false;
};

}  // namespace Loomwork::Inbox

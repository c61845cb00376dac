/*
 * Counts PendingWork objects in one process-wide atomic, from construction until Done, which the
 * destructor calls too.
 */
#include "platform/runtime/pending_work.h"

namespace Runtime {

namespace {

std::atomic<int>& PendingCount() {
    static std::atomic<int> count{0};
    return count;
}

}  // namespace

PendingWork::PendingWork() {
    PendingCount().fetch_add(1);
}

PendingWork::~PendingWork() {
    Done();
}

void PendingWork::Done() {
    // The exchange lets a single caller see false, so repeated calls lower the count once.
    if (!_done.exchange(true)) {
        PendingCount().fetch_sub(1);
    }
}

int PendingWork::Count() {
    return PendingCount().load();
}

}  // namespace Runtime

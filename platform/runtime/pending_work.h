#pragma once

// Work under way on another thread that will post its result to the main thread
// (MainThreadContext::Post), counted from its start until the result is posted. A host that
// steps frames faster than real time (the headless runner) waits before each frame until none is
// under way, so that an answer lands in the frame after the one that asked, however long it took
// on the wire.

#include <atomic>

namespace Runtime {

class PendingWork {
public:
    PendingWork();
    ~PendingWork();

    PendingWork(const PendingWork&) = delete;
    PendingWork& operator=(const PendingWork&) = delete;

    // Once the result is posted: the count goes down once, here or at destruction. Safe from any
    // thread.
    void Done();

    static int Count();

private:
    std::atomic<bool> _done{false};
};

}  // namespace Runtime

#pragma once

// One registry of the resets of process-wide state (held instances, caches, queues, values
// loaded from disk), so that a test returns the whole process to its start-up state with one
// call instead of knowing every class that keeps state.
//
// State registers its reset once, in the .cc file that defines the state, at namespace scope:
//
//     RUNTIME_PROCESS_RESET(Engine, [] { State() = FrameState{}; });
//
// Whenever the state is linked into a program, so is its reset. State that is private to a
// class, or made per type of a template, registers where it is first created instead:
//
//     static FrameState state;
//     [[maybe_unused]] static const bool registered = Runtime::ProcessResets::Register(
//         Runtime::ResetLayer::Engine, [] { state = FrameState{}; });
//
// A class that keeps state declares no reset of its own for tests.
//
// Resets run highest layer first (Game, Host, Engine, Runtime), since upper state holds handles
// into lower state; within a layer in the order they were registered, so the resets of one layer
// must not depend on each other. Game is everything under src/ above the host.
//
// What a test sets up as its environment is not process state and survives a reset: the data
// folders (Engine::ScopedTestFolders), the manual clock, a console capture, the implementation
// of a seam the test registers. Its own fixture sets and restores those. A test can therefore
// call ResetProcessState() half-way to play the next run of the game in the same folders.
//
// Fixtures hold a ScopedProcessReset as their first member, or derive from it, so that every test
// starts and ends with the start-up state. Main thread only.

namespace Runtime {

// The layers in the order they are reset.
enum class ResetLayer {
    Game,
    Host,
    Engine,
    Runtime
};

class ProcessResets {
public:
    ProcessResets() = delete;

    // Adds `reset` to the registry; returns true, so that it can initialise a static.
    static bool Register(ResetLayer layer, void (*reset)());
};

// Runs every registered reset: the process as it was at start-up.
void ResetProcessState();

// Resets the process when constructed and again when destroyed.
class ScopedProcessReset {
public:
    ScopedProcessReset() { ResetProcessState(); }

    ~ScopedProcessReset() { ResetProcessState(); }

    ScopedProcessReset(const ScopedProcessReset&) = delete;
    ScopedProcessReset& operator=(const ScopedProcessReset&) = delete;
};

}  // namespace Runtime

#define RUNTIME_PROCESS_RESET(layer, ...)                                                          \
    [[maybe_unused]] static const bool RUNTIME_DETAIL_RESET_CAT(kProcessReset, __COUNTER__) =      \
        ::Runtime::ProcessResets::Register(::Runtime::ResetLayer::layer, __VA_ARGS__)
#define RUNTIME_DETAIL_RESET_CAT(a, b) RUNTIME_DETAIL_RESET_CAT_(a, b)
#define RUNTIME_DETAIL_RESET_CAT_(a, b) a##b

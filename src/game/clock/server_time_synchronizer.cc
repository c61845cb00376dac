/*
 * Turns one server answer into a running clock: the answer is stored with the monotonic reading at
 * that moment, and Now adds the time elapsed since. A new synchronisation first withdraws the old
 * answer. Offline, a routine waits for the network and then starts the synchronisation again.
 */
#include "game/clock/server_time_synchronizer.h"

#include "extensions/scene/network_utils.h"
#include "game/clock/time_utils.h"
#include "platform/engine/routine.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/process_resets.h"

namespace Game {

namespace {

struct SyncState {
    bool isSynced = false;
    Runtime::DateTime lastSyncDateTime;
    // Monotonic seconds when the answer was handled; meaningful only while `isSynced` is true.
    double lastSyncTime = 0;
};

SyncState& State() {
    static SyncState state;
    return state;
}

RUNTIME_PROCESS_RESET(Game, [] { State() = {}; });

// Real time since start in double precision (the engine's own reading is a float).
double RealSeconds() {
    return double(Runtime::Clock::MonotonicNanoseconds()) * 1e-9;
}

Engine::Routine WaitForInternetReachability(ServerTimeSynchronizer& owner) {
    // Made in a statement of its own: this compiler mishandles a lambda inside a co_yield.
    Engine::WaitUntil reachable{[] {
        return Loomwork::NetworkUtils::IsInternetReachable();
    }};
    co_yield std::move(reachable);
    owner.SynchronizeTime();
}

}  // namespace

std::optional<Runtime::DateTime> ServerTimeSynchronizer::Now() {
    const SyncState& state = State();
    if (!state.isSynced) {
        return std::nullopt;
    }
    // An answer of 1'700'000'000 handled at 50.0 s and read at 52.0 s gives 1'700'000'002.
    // Changing the device's calendar clock does not affect this.
    const double elapsed = RealSeconds() - state.lastSyncTime;
    return state.lastSyncDateTime.AddSeconds(elapsed);
}

void ServerTimeSynchronizer::SynchronizeTime() {
    State().isSynced = false;
    if (Loomwork::NetworkUtils::IsInternetReachable()) {
        TimeUtils::TryGetServerTime([](std::optional<Runtime::DateTime> time) {
            if (time) {
                SyncState& state = State();
                state.isSynced = true;
                state.lastSyncDateTime = *time;
                state.lastSyncTime = RealSeconds();
            }
        });
        return;
    }
    // Ends an earlier wait, so repeated offline calls do not pile up routines that would each send
    // a query.
    StopRoutine(_waitForInternetReachabilityRoutine);
    _waitForInternetReachabilityRoutine = StartRoutine(WaitForInternetReachability(*this));
}

void ServerTimeSynchronizer::Start() {
    SynchronizeTime();
}

void ServerTimeSynchronizer::OnApplicationPause(bool paused) {
    if (!paused) {
        SynchronizeTime();
    }
}

}  // namespace Game

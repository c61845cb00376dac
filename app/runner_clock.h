#pragma once

// The runner's own clock. Headless, nothing is shown at a frame rate, so every frame is stepped by
// its fixed length on the manual clock and a run takes only as long as its work; a loaded machine
// cannot stretch the game's timers either.
//
// A run may play minutes of game time in a fraction of a second, so the system's time at the next
// start can lie before the end of the last run. The clock therefore starts at the later of the
// system's time and where the last run in the same data folder stopped ("runner-clock.txt"), and
// the times a run stores never go backwards from one run to the next. A run given a start time
// starts there instead, so that two runs with the same options store the same times.
//
// A run away from the game (the player gone for a while before this run) starts that long after
// the last run stopped: the device's time has moved on, and the game counts the time away itself.

#include <cstdint>
#include <optional>

#include "platform/runtime/event.h"

namespace Game::RunnerClock {

// Switches to the manual clock, at `fixedStart` (nanoseconds since the epoch) when given, else
// `awaySeconds` after the last run stopped (or after the system's time when no run stopped in the
// folder) when those are given; call once the data folder is known, before anything reads time.
void Start(std::optional<std::int64_t> fixedStart, std::optional<double> awaySeconds);

// From now on, until the subscription goes, each frame waits before the next for the answers
// under way on other threads (Runtime::PendingWork: requests to servers, background tasks): the
// frames run faster than real time, so an answer's latency would otherwise be a number of frames
// that depends on the machine and its load. An answer that takes longer than a few seconds stops
// the waiting until nothing is under way again, so a server that never answers only costs that
// once. What other threads post reaches the main thread only between frames (held meanwhile),
// so an answer always lands in the frame after the wait, however fast it came.
[[nodiscard]] Runtime::ScopedSubscription AwaitAnswersBetweenFrames();

// Once the game has quit: lets the requests under way reach their servers (for at most the same
// few seconds) before the work still waiting is cancelled, as a phone's game goes on running
// for a moment after its player leaves it; a write sent just before the quit is not cut off.
// What they post is no longer held.
void AwaitAnswersBeforeQuitting();

// Records where this run's clock stands, for the next run in the same data folder.
void Keep();

}  // namespace Game::RunnerClock

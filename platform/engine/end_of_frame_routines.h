#pragma once

// The engine's own side of WaitForEndOfFrame: the scene loop begins a pass in each EndOfFrame
// phase, in which each behaviour steps only the routines queued for it (Behaviour), and a
// routine stepped in it may resume in the frame its wait began (Routine).

#include <memory>
#include <vector>

namespace Engine {

class Behaviour;

namespace EndOfFrameRoutines {

// The passes begun so far.
long long PassCount();

// Whether a pass is stepping its routines now.
bool InPass();

// Queues the routine a behaviour is stepping now for the next pass; nothing outside a step.
void QueueSteppingRoutine();

// Begins a pass: the live behaviours whose routines were queued, each once, in queue order.
// Routines queued while it runs wait for the next pass.
std::vector<std::shared_ptr<Behaviour>> BeginPass();

void EndPass();

}  // namespace EndOfFrameRoutines
}  // namespace Engine

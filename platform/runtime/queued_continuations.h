#pragma once

// The process reset's access to the continuations the main-thread context still holds.

namespace Runtime::Detail {

// Resumes every continuation waiting for a pump, and those their resumption schedules, until
// none is left; other queued work stays queued. A wait that ended outside a pump (most often
// one its owner cancelled) has queued its coroutine's continuation: resumed, the coroutine
// unwinds as the next pump would have let it, instead of staying suspended with its task.
void ResumeQueuedContinuations();

}  // namespace Runtime::Detail

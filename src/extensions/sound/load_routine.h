#pragma once

// How both built-in loaders wait for a load routine: the routine runs on the owner and reports
// its clip through a callback; the wait checks once per frame.

#include <functional>

#include "platform/engine/audio_clip.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Tarn::SoundTarnger {

using ClipReport = std::function<void(Engine::Ref<Engine::AudioClip>)>;

// Starts the routine `makeRoutine(report)` on `owner` and gives what it reports. Gives none when
// the routine ends without reporting (it was stopped with its owner, or never started on an owner
// that is not running), and, one frame after `token` is cancelled, stops the routine and gives
// none.
Runtime::Task<Engine::Ref<Engine::AudioClip>>
WaitForLoadRoutine(Engine::Ref<Engine::Behaviour> owner,
                   std::function<Engine::Routine(ClipReport report)> makeRoutine,
                   Runtime::CancellationToken token);

}  // namespace Tarn::SoundTarnger

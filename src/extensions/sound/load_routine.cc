/*
 * Turns a routine that reports through a callback into a task that can be awaited, by polling a
 * shared outcome that the callback fills in.
 */
#include "extensions/sound/load_routine.h"

#include <memory>

#include "platform/runtime/yield.h"

namespace Tarn::SoundTarnger {

Runtime::Task<Engine::Ref<Engine::AudioClip>>
WaitForLoadRoutine(Engine::Ref<Engine::Behaviour> owner,
                   std::function<Engine::Routine(ClipReport report)> makeRoutine,
                   Runtime::CancellationToken token) {
    struct Outcome {
        bool reported = false;
        Engine::Ref<Engine::AudioClip> clip;
    };

    // Shared with the callback, which may outlive this coroutine. The separate flag lets an empty
    // clip count as a report.
    auto outcome = std::make_shared<Outcome>();
    Engine::RoutineHandle routine =
        owner->StartRoutine(makeRoutine([outcome](Engine::Ref<Engine::AudioClip> clip) {
            outcome->clip = std::move(clip);
            outcome->reported = true;
        }));
    while (!outcome->reported) {
        if (token.IsCancellationRequested()) {
            owner->StopRoutine(routine);
            co_await Runtime::Yield();
            co_return Engine::Ref<Engine::AudioClip>();
        }
        // Reached only when nothing was reported, so a routine that reported and then ended still
        // delivers its clip.
        if (!routine.IsRunning()) {
            co_return Engine::Ref<Engine::AudioClip>();
        }
        co_await Runtime::Yield();
    }
    co_return outcome->clip;
}

}  // namespace Tarn::SoundTarnger

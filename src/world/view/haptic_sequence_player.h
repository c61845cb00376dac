#pragma once

// Repeated haptic pulses: one pulse of a kind every `period` seconds (game or real time) for
// `time` seconds, counted down in single precision as the feedback code expects (0.5 s by 0.1 s
// gives six pulses, 1 s by 0.1 s ten). A period of zero or less plays one pulse and ends, as the
// count down would never end.

#include <memory>
#include <utility>

#include "extensions/sound/haptic_feedback_type.h"
#include "extensions/sound/i_haptic_service.h"
#include "host/framework/singleton.h"
#include "platform/engine/routine.h"
#include "platform/runtime/type_info.h"

namespace Game {

class HapticSequencePlayer final : public Loomwork::Singleton<HapticSequencePlayer> {
public:
    // A sequence already running goes on beside the new one.
    void PlayHapticSequence(Loomwork::HapticFeedbackType type, float period, float time,
                            bool realtime);
    void StopHapticSequence();

    // The host's service by default.
    void SetHapticService(std::shared_ptr<Loomwork::IHapticService> service) {
        _hapticService = std::move(service);
    }

private:
    Engine::Routine SequenceRoutine(Loomwork::HapticFeedbackType type, float period, float time,
                                    bool realtime);

    Engine::RoutineHandle _sequence;
    std::shared_ptr<Loomwork::IHapticService> _hapticService;
};

RUNTIME_TYPE_NAME(HapticSequencePlayer, "Game.HapticSequencePlayer");

}  // namespace Game

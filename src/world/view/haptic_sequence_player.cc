/*
 * Runs haptic pulses as a routine on the player: a start looks up the service if none is set and
 * stores the handle that a stop uses.
 */
#include "world/view/haptic_sequence_player.h"

#include "platform/engine/component_types.h"
#include "world/view/hosted_service.h"
#include "world/view/world_view_component_types.h"

namespace Game {

void HapticSequencePlayer::PlayHapticSequence(Loomwork::HapticFeedbackType type, float period,
                                              float time, bool realtime) {
    if (!_hapticService) {
        _hapticService = HostedService<Loomwork::IHapticService>();
    }
    // Only the newest handle is kept, so after two overlapping starts StopHapticSequence reaches
    // the second sequence, not the first.
    _sequence = StartRoutine(SequenceRoutine(type, period, time, realtime));
}

void HapticSequencePlayer::StopHapticSequence() {
    StopRoutine(_sequence);
}

Engine::Routine HapticSequencePlayer::SequenceRoutine(Loomwork::HapticFeedbackType type,
                                                      float period, float time, bool realtime) {
    float remaining = time;
    while (remaining > 0) {
        if (_hapticService) {
            _hapticService->DoFeedback(type);
        }
        if (period <= 0) {
            break;
        }
        if (realtime) {
            co_yield Engine::WaitForSecondsRealtime{period};
        } else {
            co_yield Engine::WaitForSeconds{period};
        }
        // The nominal period is subtracted, not the time that really passed, so late frames
        // stretch the sequence without dropping pulses.
        remaining -= period;
    }
    co_yield nullptr;
}

void RegisterHapticSequencePlayerComponentTypes() {
    Engine::ComponentTypes::Register<HapticSequencePlayer>();
}

}  // namespace Game

/*
 * Turns effect events of the engine and the game into shown lines: particle systems, sounds,
 * rising resource icons and haptic pulses. Nothing is polled here; each event source gets one
 * subscription, which the front end takes over through Keep. The handlers hold the front end by
 * reference and store nothing of their own, so the front end must outlive the subscriptions.
 */
#include <optional>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "extensions/sound/sound_tarnger.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/haptic_device.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/enum_traits.h"
#include "production/resource_indicator.h"

namespace Game {

void WatchEffects(FrontEnd& frontEnd) {
    frontEnd.Keep(
        Engine::ParticleSystem::Played().Subscribe([&frontEnd](Engine::ParticleSystem& system) {
            frontEnd.Show("Effect", system.SceneObject()->Name() + " plays.");
        }));
    frontEnd.Keep(Engine::AudioSource::Started().Subscribe(
        [&frontEnd](Engine::AudioSource& source, const Engine::AudioClip& clip) {
            frontEnd.Show("Sound", clip.Name() + " plays (" + source.SceneObject()->Name() + ").");
            if (!frontEnd.ShowsFeedback()) {
                return;
            }
            // The feedback line needs both a sound singleton and a duck type for this source. If
            // either is missing, the optional is empty and the sound line above stands alone.
            const auto sound = Tarn::MonoSingleton<Tarn::SoundTarnger::SoundTarnger>::Instance();
            if (const auto duck = sound ? sound->EffectDuckType(source) : std::nullopt) {
                frontEnd.Show("Feedback", clip.Name() + " ("
                                              + std::string(Runtime::FindEnumMember(*duck)->name)
                                              + ")");
            }
        }));
    frontEnd.Keep(ResourceIconPopup::Shown().Subscribe([&frontEnd](const ResourceIconPopup& popup) {
        frontEnd.Show("Effect", "a " + Runtime::EnumName(popup.Type()) + " icon rises and fades.");
    }));
    frontEnd.Keep(
        Engine::HapticDevice::Played().Subscribe([&frontEnd](const Engine::HapticPulse& pulse) {
            frontEnd.Show("Haptic",
                          pulse.Pattern + " pulse, " + std::to_string(pulse.DurationMilliseconds)
                              + " ms at amplitude " + std::to_string(pulse.Amplitude) + ".");
        }));
}

}  // namespace Game

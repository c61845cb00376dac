/*
 * Answers and flips the player's switches through static methods, with no state of its own. A
 * getter reads just the live service, while a setter writes the save first and then the service;
 * either target may be absent without stopping the write to the other.
 */
#include "framework/module/sound_switches.h"

#include <memory>

#include "extensions/sound/i_audio_service.h"
#include "extensions/sound/i_haptic_service.h"
#include "host/app_host/hosted_service.h"
#include "host/framework/loom_game_save_data.h"

namespace Loomwork {

using Halden::Ioc::HostedService;

bool SoundSwitches::IsMusicOn() {
    const auto audio = HostedService<IAudioService>();
    // The service keeps mute flags, so the answer is inverted; a missing service counts as on.
    return audio == nullptr || !audio->MuteMusic();
}

void SoundSwitches::SetMusicOn(bool on) {
    if (const auto save = LoomGameSaveData::Instance()) {
        save->SetMuteMusic(!on);
    }
    if (const auto audio = HostedService<IAudioService>()) {
        audio->SetMuteMusic(!on);
    }
}

bool SoundSwitches::IsSfxOn() {
    const auto audio = HostedService<IAudioService>();
    return audio == nullptr || !audio->MuteSfx();
}

void SoundSwitches::SetSfxOn(bool on) {
    if (const auto save = LoomGameSaveData::Instance()) {
        save->SetMuteSfx(!on);
    }
    if (const auto audio = HostedService<IAudioService>()) {
        audio->SetMuteSfx(!on);
    }
}

bool SoundSwitches::IsHapticOn() {
    const auto haptic = HostedService<IHapticService>();
    return haptic == nullptr || haptic->IsEnabled();
}

// Haptics are kept as enabled rather than muted, so the value passes through without inversion.
void SoundSwitches::SetHapticOn(bool on) {
    if (const auto save = LoomGameSaveData::Instance()) {
        save->SetIsHapticEnabled(on);
    }
    if (const auto haptic = HostedService<IHapticService>()) {
        haptic->SetIsEnabled(on);
    }
}

}  // namespace Loomwork

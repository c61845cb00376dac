#include "framework/module/sound_switches.h"

#include <memory>

#include "extensions/sound/i_audio_service.h"
#include "extensions/sound/i_haptic_service.h"
#include "host/app_host/app_host.h"
#include "host/app_host/service_singleton.h"
#include "host/framework/loom_game_save_data.h"

namespace Loomwork {

namespace {

template <class Service>
std::shared_ptr<Service> HostService() {
    return Halden::AppHost::Instance() != nullptr
               ? Halden::Ioc::ServiceNullableSingleton<Service>::Instance()
               : nullptr;
}

}  // namespace

bool SoundSwitches::IsMusicOn() {
    const auto audio = HostService<IAudioService>();
    return audio == nullptr || !audio->MuteMusic();
}

void SoundSwitches::SetMusicOn(bool on) {
    if (const auto save = LoomGameSaveData::Instance()) {
        save->SetMuteMusic(!on);
    }
    if (const auto audio = HostService<IAudioService>()) {
        audio->SetMuteMusic(!on);
    }
}

bool SoundSwitches::IsSfxOn() {
    const auto audio = HostService<IAudioService>();
    return audio == nullptr || !audio->MuteSfx();
}

void SoundSwitches::SetSfxOn(bool on) {
    if (const auto save = LoomGameSaveData::Instance()) {
        save->SetMuteSfx(!on);
    }
    if (const auto audio = HostService<IAudioService>()) {
        audio->SetMuteSfx(!on);
    }
}

bool SoundSwitches::IsHapticOn() {
    const auto haptic = HostService<IHapticService>();
    return haptic == nullptr || haptic->IsEnabled();
}

void SoundSwitches::SetHapticOn(bool on) {
    if (const auto save = LoomGameSaveData::Instance()) {
        save->SetIsHapticEnabled(on);
    }
    if (const auto haptic = HostService<IHapticService>()) {
        haptic->SetIsEnabled(on);
    }
}

}  // namespace Loomwork

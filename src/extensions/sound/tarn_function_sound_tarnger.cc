/*
 * Forwards sound calls to the sound manager singleton, which is looked up afresh on every call and
 * not kept here. When the lookup yields no manager, the setters, play calls and stop do nothing,
 * and the mute queries answer false.
 */
#include "extensions/sound/tarn_function_sound_tarnger.h"

#include "extensions/sound/sound_tarnger.h"

namespace Loomwork {

namespace {

using Tarn::SoundTarnger::SoundTarnger;

Engine::Ref<SoundTarnger> Manager() {
    return Tarn::MonoSingleton<SoundTarnger>::Instance();
}

}  // namespace

// False therefore means either that music is not muted or that there is no manager.
bool TarnFunctionSoundTarnger::MuteMusic() const {
    auto manager = Manager();
    return manager && manager->MuteMusic();
}

void TarnFunctionSoundTarnger::SetMuteMusic(bool mute) {
    if (auto manager = Manager()) {
        manager->SetMuteMusic(mute);
    }
}

bool TarnFunctionSoundTarnger::MuteSfx() const {
    auto manager = Manager();
    return manager && manager->MuteSfx();
}

void TarnFunctionSoundTarnger::SetMuteSfx(bool mute) {
    if (auto manager = Manager()) {
        manager->SetMuteSfx(mute);
    }
}

void TarnFunctionSoundTarnger::PlayMusic(const Engine::Ref<Engine::AudioClip>& clip) {
    if (auto manager = Manager()) {
        manager->PlayMusic(clip);
    }
}

void TarnFunctionSoundTarnger::PlaySfx(const Engine::Ref<Engine::AudioClip>& clip) {
    if (auto manager = Manager()) {
        // Effects started here never duck the music or other sources.
        manager->PlaySfx(clip, SoundTarnger::DuckType::None);
    }
}

void TarnFunctionSoundTarnger::StopMusic() {
    if (auto manager = Manager()) {
        manager->StopMusic();
    }
}

}  // namespace Loomwork

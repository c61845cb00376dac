#include "world/view/vfx_player.h"

#include <cstddef>

namespace Game {

void VfxPlayer::OnEnable() {
    for (const Engine::Ref<Engine::ParticleSystem>& vfx : _vfxs) {
        if (vfx) {
            vfx->Stop();
        }
    }
}

void VfxPlayer::OnPlayVfx(int index) {
    if (index >= 0 && index < static_cast<int>(_vfxs.size())) {
        if (const auto& vfx = _vfxs[static_cast<std::size_t>(index)]) {
            vfx->Play();
        }
    }
}

void VfxTrigger::OnBeginInteraction(PlayerCharacter& /*target*/) {
    if (_system && !_system->IsPlaying()) {
        _system->Play(true);
    }
}

void VfxTrigger::OnEndInteraction(PlayerCharacter& /*target*/) {
    if (_system) {
        _system->Stop(true);
    }
}

}  // namespace Game

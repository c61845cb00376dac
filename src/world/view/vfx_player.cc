/*
 * Passes animation events and trigger contacts on to particle systems, leaving out references that
 * are empty.
 */
#include "world/view/vfx_player.h"

#include <cstddef>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "world/view/world_view_component_types.h"

namespace Game {

// Silences the whole list, so that after an enable an effect waits for OnPlayVfx() to name it.
void VfxPlayer::OnEnable() {
    for (const Engine::Ref<Engine::ParticleSystem>& vfx : _vfxs) {
        if (vfx) {
            vfx->Stop();
        }
    }
}

void VfxPlayer::OnPlayVfx(int index) {
    // The range is checked on the signed value, before the cast: as a std::size_t, -1 would become
    // a huge index.
    if (index >= 0 && index < static_cast<int>(_vfxs.size())) {
        if (const auto& vfx = _vfxs[static_cast<std::size_t>(index)]) {
            vfx->Play();
        }
    }
}

void VfxTrigger::OnBeginInteraction(PlayerCharacterTarget& /*target*/) {
    if (_system && !_system->IsPlaying()) {
        _system->Play(true);
    }
}

void VfxTrigger::OnEndInteraction(PlayerCharacterTarget& /*target*/) {
    if (_system) {
        _system->Stop(true);
    }
}

RUNTIME_RECORD_CONVERSIONS(VfxPlayer)
RUNTIME_RECORD_CONVERSIONS(VfxTrigger)

void RegisterVfxPlayerComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<VfxPlayer>();
    ComponentTypes::Register<VfxTrigger>();
}

}  // namespace Game

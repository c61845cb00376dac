#include "hud/effects/hud_effects_component_types.h"

#include "hud/effects/audio_point.h"

namespace Game {

void RegisterHudEffectsComponentTypes() {
    RegisterAudioPointComponentTypes();
}

}  // namespace Game

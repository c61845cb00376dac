#include "hud/effects/hud_effects_component_types.h"

#include "hud/effects/audio_point.h"
#include "hud/effects/battle_zone_condition.h"
#include "hud/time_scale_components.h"

namespace Game {

void RegisterHudEffectsComponentTypes() {
    RegisterAudioPointComponentTypes();
    RegisterTimeScaleComponentTypes();
    RegisterBattleZoneCondition();
}

}  // namespace Game

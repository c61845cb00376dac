#include "hud/effects/hud_effects_component_types.h"

#include "hud/effects/audio_point.h"
#include "hud/effects/battle_zone_condition.h"
#include "hud/effects/transform_copy.h"
#include "hud/screen_error_notification.h"
#include "hud/time_scale_components.h"
#include "platform/engine/component_types.h"

namespace Game {

void RegisterHudEffectsComponentTypes() {
    RegisterAudioPointComponentTypes();
    RegisterTimeScaleComponentTypes();
    Engine::ComponentTypes::Register<TransformCopy>();
    RegisterBattleZoneCondition();
    RegisterScreenErrorNotificationComponentTypes();
}

}  // namespace Game

/*
 * Refills a liquid zone frame by frame and makes up for time spent away. Start derives the refill
 * per second and applies the time since the last stored one; LateUpdate then adds each frame's
 * share. Pausing, quitting and destruction store the clock, and a resume applies the time since.
 * `_started` holds back refilling and storing until the factor is known.
 */
#include "mechanics/liquids/liquid_zone_regenerate.h"

#include <algorithm>
#include <string>

#include "game/clock/time_manager.h"
#include "mechanics/liquids/liquid_zone.h"
#include "mechanics/liquids/liquids_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/format.h"
#include "save/current_save.h"
#include "save/timers_and_offers_area.h"
#include "settings/game_settings.h"
#include "settings/resource_emitter_settings.h"

namespace Game {

void LiquidZoneRegenerate::Start() {
    if (!_liquidZone) {
        Runtime::Console::LogError("Liquid zone regeneration of '" + SceneObject()->Name()
                                   + "' has no zone");
        return;
    }
    const GameSettings::LiquidEmitterSettings* settings =
        GameSettings::Get().GetLiquidEmitterSettings(_liquidZone->GetResourceType());
    _timeToRegenerate = settings ? settings->RegenerateTime() : 10;
    // A time of 0 or less (or not a number) would refill at once or drain: such a pool never
    // refills instead.
    _regenerateFactor = _timeToRegenerate > 0 ? 1 / _timeToRegenerate : 0;
    // The early return above leaves this false, so a component without a zone neither refills nor
    // stores a time.
    _started = true;
    ApplyOfflineRegeneration();
}

void LiquidZoneRegenerate::LateUpdate() {
    if (_started && _liquidZone) {
        // With a time of 10 s the factor is 0.1, so a frame of 0.25 s refills 0.025 of a cell's
        // height.
        _liquidZone->RegenerateLiquid(_regenerateFactor * Engine::Time::DeltaTime(), true);
    }
}

void LiquidZoneRegenerate::OnApplicationPause(bool paused) {
    if (paused) {
        SaveTime();
    } else if (_started) {
        ApplyOfflineRegeneration();
    }
}

void LiquidZoneRegenerate::OnApplicationQuit() {
    SaveTime();
}

void LiquidZoneRegenerate::OnDestroy() {
    SaveTime();
}

void LiquidZoneRegenerate::ApplyOfflineRegeneration() {
    std::shared_ptr<TimersAndOffersArea> save = CurrentSaveArea<TimersAndOffersArea>();
    if (!save || !_liquidZone) {
        return;
    }
    // An id with no stored time yields 0, so all seconds since 1970 count and the pool fills up.
    const std::int32_t last = save->GetLastTime(_liquidZone->Id());
    const double away = (TimeManager::UTCNow() - Runtime::FromUnixTimeSeconds(last)).TotalSeconds();
    // A clock standing before the stored time counts as no time away, not as draining.
    const double seconds = std::max(away, 0.0);
    const double amount = static_cast<double>(_regenerateFactor) * seconds;
    Runtime::Console::Log(Runtime::Format(
        "Applying offline regeneration seconds: {0} regenAmount: {1}", seconds, amount));
    _liquidZone->RegenerateLiquid(static_cast<float>(amount), true);
}

void LiquidZoneRegenerate::SaveTime() {
    std::shared_ptr<TimersAndOffersArea> save = CurrentSaveArea<TimersAndOffersArea>();
    // Storing before Start has run would overwrite the last time before it was applied, and the
    // time away would be lost.
    if (!save || !_liquidZone || !_started) {
        return;
    }
    const std::int64_t now = Runtime::ToUnixTimeSeconds(TimeManager::UTCNow());
    // The save holds 32-bit seconds; a clock beyond that range is stored as the nearest limit
    // instead of wrapping round.
    save->SetLastTime(_liquidZone->Id(), static_cast<std::int32_t>(
                                             std::clamp<std::int64_t>(now, INT32_MIN, INT32_MAX)));
}

RUNTIME_RECORD_CONVERSIONS(LiquidZoneRegenerate)

void RegisterLiquidZoneRegenerateComponentTypes() {
    Engine::ComponentTypes::Register<LiquidZoneRegenerate>();
}

}  // namespace Game

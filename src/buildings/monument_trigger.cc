/*
 * Ties a monument's zone to the blueprint screen and to the save. OnEnable listens to the
 * receiver's Full event, and that event leads to OnBuilt, which measures two waiting times,
 * reports them and then records the monument. Walking in or out touches only the screen, never the
 * save.
 */
#include "buildings/monument_trigger.h"

#include <cmath>
#include <memory>
#include <optional>

#include "buildings/building_screens.h"
#include "buildings/buildings_component_types.h"
#include "buildings/buildings_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/live_features_area.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"

namespace Game {

namespace {

constexpr const char* kScreen = "MonumentBlueprintScreen";

// Drops the fraction towards zero rather than rounding: 90.9 seconds give 90, and -0.5 gives 0.
int WholeSeconds(const Runtime::TimeSpan& span) {
    return static_cast<int>(std::trunc(span.TotalSeconds()));
}

}  // namespace

void MonumentTrigger::OnEnable() {
    if (_limitedResourceReceiver) {
        // The lambda holds a bare `this`, so the subscription must not outlast the enabled time;
        // OnDisable resets it.
        _full = _limitedResourceReceiver->Full.Subscribe([this] { OnBuilt(); });
    }
    ResourceCollectorTrigger::OnEnable();
}

void MonumentTrigger::OnDisable() {
    Engine::Tweens::Kill(this);
    _full.Reset();
    ResourceCollectorTrigger::OnDisable();
}

void MonumentTrigger::OnBeginInteraction(ResourceCollector&) {
    if (IsActive()) {
        BuildingScreens::Current().ShowScreen(
            {kScreen, {{"TargetMonumentType", Runtime::EnumName(_monumentType)}}}, {});
    }
}

void MonumentTrigger::OnEndInteraction(ResourceCollector&) {
    // Closes without asking IsActive, so leaving needs no memory of whether entering opened the
    // screen.
    BuildingScreens::Current().CloseIfOpen(kScreen);
}

void MonumentTrigger::TryShowMonument() {
    BuildingsServices::Current().QueueCameraFocus(
        Transform(), GameSettings::Get().MissionSettingsInternal().TutorialCameraFocusTime(),
        [] {});
}

void MonumentTrigger::OnBuilt() {
    const MonumentDescriptor* descriptor = GameSettings::Get().GetMonumentDescriptor(_monumentType);
    const std::shared_ptr<LiveFeaturesArea> save = CurrentSaveArea<LiveFeaturesArea>();
    // Without a descriptor or a save area the build is neither reported nor recorded.
    if (descriptor == nullptr || !save) {
        return;
    }
    const Runtime::DateTime now = GameSaveServices::Current().UtcNow().ToUniversalTime();
    MonumentsData& monuments = save->Monuments();
    const Runtime::DateTime available =
        monuments.GetMonumentUpgradeStartAvailableTime(descriptor->Id());
    // The minimum date stands for no known start time and gives -1. Otherwise, available at
    // 12:00:00 and built at 12:01:30 gives 90.
    const int fromAvailable = available == Runtime::DateTime::MinValue().ToUniversalTime()
                                  ? -1
                                  : WholeSeconds(now - available);
    std::optional<Runtime::TimeSpan> nearest;
    // The smallest elapsed time belongs to the latest upgrade: with entries 300 and 45 seconds
    // old, 45 is kept. An empty map leaves `nearest` unset.
    for (const auto& [id, time] : monuments.MonumentsLastUpgradeTime()) {
        const Runtime::TimeSpan since = now - time;
        if (!nearest || since < *nearest) {
            nearest = since;
        }
    }
    // An elapsed time of exactly zero also reports -1, while 0.4 seconds truncates to 0.
    const int fromAny = !nearest || *nearest == Runtime::TimeSpan() ? -1 : WholeSeconds(*nearest);
    BuildingScreens::Current().TrackMonumentBuildOrUpgrade(descriptor->Id(), 1, "monument", true, 0,
                                                           fromAvailable, fromAny);
    monuments.MonumentWasBuilt(descriptor->Id());
}

RUNTIME_RECORD_CONVERSIONS(MonumentTrigger)

void RegisterMonumentTriggerComponentTypes() {
    Engine::ComponentTypes::Register<MonumentTrigger>();
}

}  // namespace Game

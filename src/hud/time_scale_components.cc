/*
 * Connects scene components to the time scale manager. On enable a modifier component asks its
 * condition source, if it has one, and adds itself to the manager; on disable it takes itself out
 * again. Awake finds the manager first, and without one both steps do nothing.
 */
#include "hud/time_scale_components.h"

#include <algorithm>

#include "host/app_host/app_host.h"
#include "host/app_host/service_singleton.h"
#include "platform/engine/component_types.h"

namespace Game {

RUNTIME_ENUM_MEMBERS(ConditionsBehavior, All, Any)

bool TimeScaleConditionSource::IsMet() const {
    const std::vector<const ITimeScaleCondition*> conditions = GetConditions();
    // std::all_of is true for an empty range, so without this check an All source with no
    // conditions would hold.
    if (conditions.empty()) {
        return false;
    }
    // A null entry fails All, but under Any another condition can still hold.
    const auto met = [](const ITimeScaleCondition* condition) {
        return condition != nullptr && condition->IsMet();
    };
    return _conditionsBehavior == ConditionsBehavior::Any
               ? std::any_of(conditions.begin(), conditions.end(), met)
               : std::all_of(conditions.begin(), conditions.end(), met);
}

std::vector<const ITimeScaleCondition*> ScriptableTimeScaleConditionSource::GetConditions() const {
    std::vector<const ITimeScaleCondition*> conditions;
    conditions.reserve(_conditions.size());
    for (const auto& condition : _conditions) {
        // A missing asset counts as a condition that fails.
        conditions.push_back(condition ? condition.Get() : nullptr);
    }
    return conditions;
}

void TimeScaleComponentModifier::Awake() {
    // A manager set beforehand is kept.
    if (!_timeScaleManager && Halden::AppHost::Instance() != nullptr) {
        _timeScaleManager = Halden::Ioc::ServiceNullableSingleton<TimeScaleManager>::Instance();
    }
}

std::shared_ptr<ITimeScaleModifier> TimeScaleComponentModifier::AsModifier() {
    // Shares ownership with the component but points at its modifier part. Pointers from separate
    // calls compare equal, which is how RemoveModifier finds what AddModifier stored.
    return std::shared_ptr<ITimeScaleModifier>(shared_from_this(), this);
}

void TimeScaleComponentModifier::OnEnable() {
    if (_timeScaleManager && (!_conditionSource || _conditionSource->IsMet())) {
        _timeScaleManager->AddModifier(AsModifier());
    }
}

void TimeScaleComponentModifier::OnDisable() {
    // The conditions are not asked again: they may have changed since the enable, and removing a
    // modifier that was not added is harmless.
    if (_timeScaleManager) {
        _timeScaleManager->RemoveModifier(AsModifier());
    }
}

RUNTIME_RECORD_CONVERSIONS(ScriptableTimeScaleConditionSource)
RUNTIME_RECORD_CONVERSIONS(TimeScaleComponentModifier)

void RegisterTimeScaleComponentTypes() {
    Engine::ComponentTypes::Register<ScriptableTimeScaleConditionSource>();
    Engine::ComponentTypes::Register<TimeScaleComponentModifier>();
}

}  // namespace Game

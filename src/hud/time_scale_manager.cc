/*
 * Keeps the list of active time scale modifiers and writes their product to the engine. Each
 * change to the list ends in UpdateTimeScale, which computes the product afresh from 1, so
 * removing a zero factor needs no division to undo it.
 */
#include "hud/time_scale_manager.h"

#include <algorithm>
#include <cmath>

#include "host/app_host/app_host.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "platform/engine/time.h"
#include "platform/runtime/console.h"

namespace Game {

void TimeScaleManager::Initialize() {
    if (Halden::AppHost::Instance() == nullptr) {
        return;
    }
    Halden::Ioc::CreateService<TimeScaleManager>(Halden::AppHost::ServiceContainer(),
                                                 std::make_shared<TimeScaleManager>())
        .ExclusivelyBindTo<TimeScaleManager>()
        .AsSingleton();
}

void TimeScaleManager::AddModifier(std::shared_ptr<ITimeScaleModifier> modifier) {
    if (!modifier) {
        return;
    }
    // Compares pointers, not factors: two separate zero modifiers both enter the list, and each
    // must be removed before time runs again.
    if (std::find(_modifiers.begin(), _modifiers.end(), modifier) != _modifiers.end()) {
        Runtime::Console::LogError("TimeScaleModifier already added");
        return;
    }
    _modifiers.push_back(std::move(modifier));
    UpdateTimeScale();
}

void TimeScaleManager::RemoveModifier(const std::shared_ptr<ITimeScaleModifier>& modifier) {
    std::erase(_modifiers, modifier);
    UpdateTimeScale();
}

void TimeScaleManager::ForceReset() {
    _modifiers.clear();
    UpdateTimeScale();
}

void TimeScaleManager::UpdateTimeScale() const {
    float scale = 1;
    for (auto it = _modifiers.rbegin(); it != _modifiers.rend(); ++it) {
        const float factor = (*it)->TimeScale();
        // Replaced factor by factor, so that one bad value doesn't spoil the rest: 0.5 with a NaN
        // gives 0.5, whereas a NaN product would fall back to 1.
        scale *= std::isfinite(factor) ? factor : 1.0f;
    }
    // A product of large factors can still overflow.
    Engine::Time::SetTimeScale(std::isfinite(scale) ? scale : 1.0f);
}

}  // namespace Game

#include "hud/time_scale_manager.h"

#include <algorithm>

#include "platform/engine/time.h"

namespace Game {

void TimeScaleManager::AddModifier(std::shared_ptr<ITimeScaleModifier> modifier) {
    if (modifier && std::find(_modifiers.begin(), _modifiers.end(), modifier) == _modifiers.end()) {
        _modifiers.push_back(std::move(modifier));
        Apply();
    }
}

void TimeScaleManager::RemoveModifier(const std::shared_ptr<ITimeScaleModifier>& modifier) {
    if (std::erase(_modifiers, modifier) > 0) {
        Apply();
    }
}

void TimeScaleManager::Apply() const {
    float scale = 1;
    for (const auto& modifier : _modifiers) {
        scale *= modifier->TimeScale();
    }
    Engine::Time::SetTimeScale(scale);
}

}  // namespace Game

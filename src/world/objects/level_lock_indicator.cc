/*
 * Shows a level number on an indicator made by the current factory; with no factory, or when the
 * factory makes nothing, Create returns an empty reference.
 */
#include "world/objects/level_lock_indicator.h"

#include <string>

namespace Game {

Engine::Ref<LevelLockIndicator> LevelLockIndicator::Create(Engine::Transform& parent, int level) {
    const auto factory = LevelLockIndicatorFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<LevelLockIndicator> indicator = factory->Create(&parent);
    if (indicator) {
        indicator->Initialize(level);
    }
    return indicator;
}

void LevelLockIndicator::Initialize(int level) {
    // The label is optional: without one the indicator is still returned, just with no number.
    if (_label) {
        _label->SetText(std::to_string(level));
    }
}

}  // namespace Game

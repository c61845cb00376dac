/*
 * Takes a badge from the factory and writes the level into its label before handing it out, so
 * callers get it already filled in.
 */
#include "level/objects/level_lock_indicator.h"

#include <string>

#include "level/objects/world_object_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"

namespace Game {

Engine::Ref<LevelLockIndicator> LevelLockIndicator::Create(Engine::Transform& parent, int level) {
    const auto factory = LevelLockIndicatorFactory::Instance();
    if (!factory) {
        return {};
    }
    // The factory's result may be empty too, and is then passed on, so callers must check what
    // they get.
    Engine::Ref<LevelLockIndicator> indicator = factory->Create(&parent);
    if (indicator) {
        indicator->Initialize(level);
    }
    return indicator;
}

void LevelLockIndicator::Initialize(int level) {
    // Without a label the badge is still returned, just with no number written.
    if (_label) {
        _label->SetText(std::to_string(level));
    }
}

RUNTIME_RECORD_CONVERSIONS(LevelLockIndicator)

void RegisterLevelLockIndicatorComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<LevelLockIndicator>();
    ComponentTypes::Register<LevelLockIndicatorFactory>();
}

}  // namespace Game

/*
 * Makes a level's factory set by instantiating the template that kTemplate names.
 */
#include "world/objects/level_factory_set.h"

#include "extensions/core/engine_classes_extensions.h"

namespace Game {

Engine::Ref<LevelFactorySet> LevelFactorySet::Create() {
    return Tarn::Extensions::EngineClassesExtensions::Instantiate<LevelFactorySet>(kTemplate);
}

}  // namespace Game

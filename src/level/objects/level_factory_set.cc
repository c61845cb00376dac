/*
 * Copies the built-in template by its name and registers the component type; nothing is cached
 * here, so each Create call makes another set.
 */
#include "level/objects/level_factory_set.h"

#include "extensions/core/engine_classes_extensions.h"
#include "level/objects/world_object_component_types.h"
#include "platform/engine/component_types.h"

namespace Game {

Engine::Ref<LevelFactorySet> LevelFactorySet::Create() {
    return Tarn::Extensions::EngineClassesExtensions::Instantiate<LevelFactorySet>(kTemplate);
}

void RegisterLevelFactorySetComponentTypes() {
    Engine::ComponentTypes::Register<LevelFactorySet>();
}

}  // namespace Game

#include "world/location.h"

#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"

namespace Game {

std::string Location::LevelName() const {
    return SceneObject()->Scene().Name();
}

}  // namespace Game

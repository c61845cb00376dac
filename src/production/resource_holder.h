#pragma once

// A place resources fly from and land at when they are carried from one holder to another
// (storages, collectors, trigger zones).

#include "resources/resource_type.h"

namespace Engine {
class Transform;
}

namespace Game {

class IResourceHolder {
public:
    // The transform where resources of `type` leave or arrive.
    virtual Engine::Transform& GetPose(ResourceType type) = 0;

protected:
    ~IResourceHolder() = default;
};

}  // namespace Game

#pragma once

// For navigation tests: a fresh scene with boxes to build surfaces from.

#include <string>

#include "platform/engine/ref.h"
#include "platform/engine/scene_test_support.h"

namespace Engine {
class NavMeshSurface;
class SceneObject;
struct Vector3;
}  // namespace Engine

namespace Engine::Testing {

// The areas the tests' boxes and agents name.
inline constexpr int kWalkable = 1 << 0;
inline constexpr int kWater = 1 << 3;

class NavigationTest : public SceneTest {
protected:
    NavigationTest();
    ~NavigationTest();

    // A box under the surface, from `min` to `max`, optionally with its own area.
    Ref<SceneObject> Box(const std::string& name, const Vector3& min, const Vector3& max,
                         int area = -1);

    // A surface object whose children are the boxes.
    Ref<NavMeshSurface> _surface;
};

}  // namespace Engine::Testing

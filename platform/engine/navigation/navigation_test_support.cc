/*
 * Builds the scene of the navigation tests: one surface object, and box colliders parented to it.
 */
#include "platform/engine/navigation/navigation_test_support.h"

#include "platform/engine/navigation/nav_mesh_modifier.h"
#include "platform/engine/navigation/nav_mesh_surface.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/scene_object.h"

namespace Engine::Testing {

NavigationTest::NavigationTest()
    : _surface(SceneObject::Create("Surface")->AddComponent<NavMeshSurface>()) {}

NavigationTest::~NavigationTest() = default;

// The corners become a centre and a size: (0, -1, -5) to (20, 0, 5) gives centre (10, -0.5, 0) and
// size (20, 1, 10). A negative area adds no modifier; area 0 does add one.
Ref<SceneObject> NavigationTest::Box(const std::string& name, const Vector3& min,
                                     const Vector3& max, int area) {
    auto box = SceneObject::Create(name);
    box->Transform().SetParent(&_surface->Transform());
    box->Transform().SetPosition((min + max) * 0.5f);
    box->AddComponent<BoxCollider>()->SetSize(max - min);
    if (area >= 0) {
        auto modifier = box->AddComponent<NavMeshModifier>();
        modifier->SetOverrideArea(true);
        modifier->SetArea(area);
    }
    return box;
}

}  // namespace Engine::Testing

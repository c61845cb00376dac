#pragma once

// For navigation tests: a fresh scene with boxes to build surfaces from.

#include <string>

#include "platform/engine/navigation/nav_mesh_modifier.h"
#include "platform/engine/navigation/nav_mesh_surface.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"

namespace Engine::Testing {

class NavigationTest : public SceneTest {
protected:
    // A surface object whose children are the boxes.
    Ref<NavMeshSurface> _surface = SceneObject::Create("Surface")->AddComponent<NavMeshSurface>();

    // A box under the surface, from `min` to `max`, optionally with its own area.
    Ref<SceneObject> Box(const std::string& name, const Vector3& min, const Vector3& max,
                         int area = -1) {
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
};

}  // namespace Engine::Testing

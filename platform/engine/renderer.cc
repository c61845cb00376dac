/*
 * Passes visibility changes on to the components of the renderer's object, and works out the world
 * box of its mesh afresh on each call.
 */
#include "platform/engine/renderer.h"

#include "platform/engine/component_messages.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace Engine {

void Renderer::SetIsVisible(bool visible) {
    if (visible == _isVisible) {
        return;
    }
    // Stored before the receivers run, so one that reads IsVisible gets the new value, and one
    // that sets the same value again returns at once.
    _isVisible = visible;
    SendToComponents<IRendererVisibilityReceiver>(*SceneObject(),
                                                  [visible](IRendererVisibilityReceiver& receiver) {
                                                      if (visible) {
                                                          receiver.OnBecameVisible();
                                                      } else {
                                                          receiver.OnBecameInvisible();
                                                      }
                                                  });
}

Engine::Bounds Renderer::Bounds() const {
    const Engine::Transform& transform = SceneObject()->Transform();
    const auto filter = SceneObject()->GetComponent<MeshFilter>();
    if (!filter || !filter->SharedMesh()) {
        // Without a mesh the box still has a place in the world: the object's position, with no
        // size.
        return {transform.Position(), {}};
    }
    const Engine::Bounds local = filter->SharedMesh()->Bounds();
    const Vector3 min = local.Min();
    const Vector3 max = local.Max();
    Engine::Bounds world{transform.TransformPoint(min), {}};
    // A rotation can make any corner of the local box the outermost one, so all eight are
    // transformed. The bits of `corner` pick max over min: 1 for x, 2 for y, 4 for z, so corner 5
    // is (max.x, min.y, max.z). Corner 0 already seeded the box.
    for (int corner = 1; corner < 8; ++corner) {
        world.Encapsulate(
            transform.TransformPoint({(corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y,
                                      (corner & 4) ? max.z : min.z}));
    }
    return world;
}

}  // namespace Engine

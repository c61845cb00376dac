#pragma once

// A character standing by a world feature (a trader, the exchanger) walks in and out: its model
// scales to full size or to nothing over 0.2 s (out-cubic in, in-cubic out; the tween's id is the
// model), and its trigger zone and navigation obstacle follow at once. Unset parts are skipped.

#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"

namespace Game {

inline constexpr float kCharacterWalkSeconds = 0.2f;

void SetCharacterShown(const Engine::Ref<Engine::SceneObject>& view,
                       const Engine::Ref<Engine::SphereCollider>& collider,
                       const Engine::Ref<Engine::SceneObject>& obstacle, bool shown);

}  // namespace Game

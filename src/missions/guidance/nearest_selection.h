#pragma once

// The one nearest-candidate rule of the guidance: the smallest straight-line distance, replaced
// only by a strictly smaller one, so equally near candidates keep list order.

#include <limits>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector3.h"

namespace Game::NearestSelection {

// The hero of the current location, or none.
const Engine::Transform* Player();

// The transform of the nearest candidate (handles or pointers) passing `isValid`, or none.
template <class Range, class IsValid>
Engine::Transform* NearestTo(const Engine::Vector3& origin, const Range& candidates,
                             IsValid&& isValid) {
    Engine::Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& candidate : candidates) {
        if (!candidate || !isValid(*candidate)) {
            continue;
        }
        Engine::Transform& transform = candidate->Transform();
        const float distance = Engine::Vector3::Distance(origin, transform.Position());
        if (distance < bestDistance) {
            best = &transform;
            bestDistance = distance;
        }
    }
    return best;
}

// The same from the player; none without a location or a hero.
template <class Range, class IsValid>
Engine::Transform* NearestToPlayer(const Range& candidates, IsValid&& isValid) {
    const Engine::Transform* player = Player();
    return player != nullptr ? NearestTo(player->Position(), candidates, isValid) : nullptr;
}

}  // namespace Game::NearestSelection

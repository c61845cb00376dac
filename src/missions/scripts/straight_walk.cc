/*
 * Moves an object in a straight line, one step per resume, with the progress kept as a fraction of
 * the whole way.
 */
#include "missions/scripts/straight_walk.h"

#include <algorithm>

#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace Game {

Engine::Routine WalkStraightTo(Engine::Ref<Engine::SceneObject> walker, Engine::Vector3 target,
                               float speed) {
    if (!walker) {
        co_return;
    }
    const Engine::Vector3 start = walker->Transform().Position();
    walker->Transform().LookAt(target);
    const float duration = Engine::Vector3::Distance(start, target) / speed;
    float t = 0;
    while (walker) {
        // At 10 units and speed 5 the duration is 2 s, so a 0.1 s frame adds 0.05; a zero distance
        // skips the division and arrives at once.
        t = duration > 0 ? t + Engine::Time::DeltaTime() / duration : 1;
        walker->Transform().SetPosition(
            Engine::Vector3::Lerp(start, target, std::clamp(t, 0.0f, 1.0f)));
        if (t >= 1) {
            co_return;
        }
        co_yield nullptr;
    }
}

}  // namespace Game

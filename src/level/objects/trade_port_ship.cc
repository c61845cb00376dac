/*
 * Leave and Arive hand their stored paths to Move, a coroutine that runs the whole trip: it shows
 * the ship, poses it, then hides or keeps it. A sailed trip advances one step a frame, while a
 * fast one finishes without yielding. The skipped-time flag is shared state: it sets the speed of
 * the legs that start while it is on, and Move clears it at the end, so it serves one trip.
 */
#include "level/objects/trade_port_ship.h"

#include <algorithm>
#include <limits>

#include "level/objects/world_object_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "player/player_services.h"
#include "world/custom_vfx_type.h"

namespace Game {

Engine::Routine TradePortShip::Leave(bool fast, std::function<void()> onUpdate) {
    return Move(_leaveWaypoints, fast, false, std::move(onUpdate));
}

Engine::Routine TradePortShip::Arive(bool fast, std::function<void()> onUpdate) {
    return Move(_ariveWaypoints, fast, true, std::move(onUpdate));
}

void TradePortShip::SetPose(const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    Transform().SetPosition(position);
    Transform().SetRotation(rotation);
}

// Path and callback are taken by value because the coroutine outlives the call that made it. An
// empty path changes no pose and calls no `onUpdate`, but the skip effect and the final visibility
// still apply.
Engine::Routine TradePortShip::Move(Waypoints path, bool fast, bool enabledInEndpoint,
                                    std::function<void()> onUpdate) {
    const auto updated = [&onUpdate] {
        if (onUpdate) {
            onUpdate();
        }
    };
    SetActive(true);
    if (!path.empty() && fast) {
        const Engine::Transform& last = path.back()->Transform();
        SetPose(last.Position(), last.Rotation());
        updated();
    } else if (!path.empty()) {
        const Engine::Transform& first = path.front()->Transform();
        SetPose(first.Position(), first.Rotation());
        // The ship already stands on the first waypoint, so that leg has no length. Each leg
        // starts from the current pose with t at 0; time left over from the leg before is not
        // carried on.
        for (const auto& waypoint : path) {
            const Engine::Vector3 startPosition = Transform().Position();
            const Engine::Quaternion startRotation = Transform().Rotation();
            const Engine::Vector3 endPosition = waypoint->Transform().Position();
            const Engine::Quaternion endRotation = waypoint->Transform().Rotation();
            const float speed = _isTimeFullySkipped ? _speedTimeSkipped : _speed;
            // A leg of no length still takes a frame; the floor is the smallest normal float,
            // which stays above 0 once divided by the speed.
            const float duration = std::max(Engine::Vector3::Distance(startPosition, endPosition),
                                            std::numeric_limits<float>::min())
                                   / speed;
            float t = 0;
            do {
                // 6 units at speed 3 make a duration of 2 s, so a frame of 0.5 s adds 0.25. The
                // last step may pass 1, hence the clamp.
                t += Engine::Time::DeltaTime() / duration;
                SetPose(
                    Engine::Vector3::Lerp(startPosition, endPosition, std::clamp(t, 0.0f, 1.0f)),
                    Engine::Quaternion::Slerp(startRotation, endRotation, t));
                updated();
                co_yield nullptr;
            } while (t < 1);
        }
    }
    // Cleared only after the last leg, since each leg reads the flag for its speed.
    if (_isTimeFullySkipped) {
        PlayerServices::Current().CreateVfx(CustomVfxType::FxTimeSkipped, Transform().Position(),
                                            Engine::Quaternion::Identity());
        _isTimeFullySkipped = false;
    }
    SetActive(enabledInEndpoint);
}

RUNTIME_RECORD_CONVERSIONS(TradePortShip)

void RegisterTradePortShipComponentTypes() {
    Engine::ComponentTypes::Register<TradePortShip>();
}

}  // namespace Game

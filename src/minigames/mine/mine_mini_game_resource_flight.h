#pragma once

// Icons of a collected resource that puff out of a cell, each with a floating "+N" of its
// portion, and fly along an arc to their counter, fading in and out and growing to full size on
// the way, all in real time: the amount is split over at most the settings' number of icons
// (larger portions first; a setting of no icons still flies one), and each portion is credited
// to the player, forced, when its icon arrives. A flight cut short (its owner inactive as it
// starts, or its icons destroyed on the way) credits the portions still in the air at once, so
// nothing the player collected is lost.

#include <string>

#include "platform/engine/vector3.h"
#include "resources/resource_type.h"

namespace Engine {
class Behaviour;
class Transform;
}  // namespace Engine

namespace Game {

struct MineResourceFlight {
    static constexpr float PuffSeconds = 0.2f;
    static constexpr float FlySeconds = 0.7f;
    static constexpr float IconStagger = 0.03f;
    static constexpr float FadeSeconds = 0.1f;
    static constexpr float FadeHoldSeconds = 0.75f;

    // Icons under `iconParent` from `from` (world) to `target` (none: they arrive where they
    // start) while `owner` is active; `addResources` false only shows them.
    static void Fly(Engine::Behaviour& owner, Engine::Transform& iconParent,
                    const Engine::Vector3& from, const Engine::Transform* target, ResourceType type,
                    int amount, const std::string& placement, bool addResources, bool playSound);
};

}  // namespace Game

/*
 * Turns a set of fish and eases their headings in two passes a frame. Update notes positions
 * before it rotates the set, and LateUpdate compares them with where the fish are afterwards, so
 * both depend on that order. Empty entries in the list are skipped.
 */
#include "level/objects/aquarium_fish_set.h"

#include <algorithm>

#include "level/objects/world_object_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

// A fish's recorded position moves on only past this distance.
constexpr float kAquariumRecordDistance = 0.01f;

}  // namespace

const Engine::Vector3* AquariumFishSet::RecordedPosition(const Engine::SceneObject& fish) const {
    const auto found = _positions.find(&fish);
    return found != _positions.end() ? &found->second : nullptr;
}

void AquariumFishSet::Update() {
    for (const Engine::Ref<Engine::SceneObject>& fish : _fishes) {
        if (!fish) {
            continue;
        }
        const Engine::Vector3 position = fish->Transform().Position();
        // A new fish is stored as it stands. A known one at 1 keeps that record at 1.005 and gets
        // a new one at 1.02.
        const auto [recorded, first] = _positions.try_emplace(fish.Get(), position);
        if (!first
            && Engine::Vector3::Distance(position, recorded->second) > kAquariumRecordDistance) {
            recorded->second = position;
        }
    }
    const float angle = Engine::Time::DeltaTime() * _speed;
    Transform().Rotate(Engine::Vector3{angle, angle, angle});
    Transform().Rotate(Engine::Vector3{0, angle / 2, 0});
}

void AquariumFishSet::LateUpdate() {
    // A 0.1 s frame blends half-way; from 0.2 s on, the heading is replaced outright.
    const float blend = std::clamp(5 * Engine::Time::DeltaTime(), 0.0f, 1.0f);
    for (const Engine::Ref<Engine::SceneObject>& fish : _fishes) {
        const Engine::Vector3* recorded = fish ? RecordedPosition(*fish) : nullptr;
        if (recorded == nullptr) {
            continue;
        }
        const Engine::Vector3 travelled = fish->Transform().Position() - *recorded;
        const Engine::Vector3 direction =
            travelled.Magnitude() > 0.00001f ? travelled.Normalized() : Engine::Vector3::Zero();
        const Engine::Vector3 forward = fish->Transform().Forward();
        const Engine::Vector3 heading = forward + (direction - forward) * blend;
        // Without travel and at a blend of 1 the heading is zero and has no direction, so the fish
        // keeps its old one.
        if (heading.SqrMagnitude() > 1e-10f) {
            fish->Transform().SetForward(heading);
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(AquariumFishSet)

void RegisterAquariumComponentTypes() {
    Engine::ComponentTypes::Register<AquariumFishSet>();
}

}  // namespace Game

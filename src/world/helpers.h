#pragma once

// The world layer's toolbox: random directions and signs, the weighted choices of the settings
// (random_by_weight.h, included here so that one header offers every helper), nearest, valid and
// visible searches, vector rounding and clamping, point layouts in a disc or a fan, the split of
// an amount into counts, and the outline ("stroke") materials of renderers (renderer_strokes.h,
// which the callers that only need those include alone).
//
// The searches take any range of component handles or pointers (Ref<T>, T*) and walk it once,
// in its order; "none" is the element type's empty value.

#include <concepts>
#include <functional>
#include <ranges>
#include <utility>
#include <vector>

#include "extensions/core/array_extensions.h"
#include "platform/engine/bounds.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "settings/random_by_weight.h"
#include "world/renderer_strokes.h"

namespace Game::Helpers {

namespace Detail {

inline const Engine::Transform& TransformOf(const Engine::Transform& transform) {
    return transform;
}

inline const Engine::Transform& TransformOf(const Engine::Component& component) {
    return component.Transform();
}

// A set handle or pointer that still refers to a live object.
template <class E>
bool IsPresent(const E& element) {
    return static_cast<bool>(element);
}

}  // namespace Detail

// A random direction in the horizontal plane: a point on the unit sphere flattened and
// normalised (zero when the flattened point is too short to normalise).
Engine::Vector3 GetRandomDirectionXZ();

// A random point of the box's horizontal extent, at the height of its centre (x drawn first).
Engine::Vector3 GetRandomInBounds(const Engine::Bounds& bounds);

// +1 or -1, evenly.
int RandomSign();

// The element's weight over the sum of all weights; 0 when its own weight is not positive.
template <std::ranges::forward_range Sequence, class Element, class WeightOf>
float GetPercent(const Sequence& sequence, const Element& element, WeightOf&& weight) {
    float own = static_cast<float>(weight(element));
    if (own <= 0) {
        return 0;
    }
    float sum = 0;
    for (const auto& each : sequence) {
        sum += static_cast<float>(weight(each));
    }
    return own / sum;
}

// The element passing `isValid` whose transform is nearest to `transform` (straight-line
// distance); the first of equally near ones; none when no element passes.
template <std::ranges::forward_range Collection, class IsValid>
std::ranges::range_value_t<Collection> GetNearestValid(const Engine::Transform& transform,
                                                       const Collection& collection,
                                                       IsValid&& isValid) {
    Engine::Vector3 origin = transform.Position();
    std::ranges::range_value_t<Collection> nearest{};
    float nearestDistance = 0;
    bool found = false;
    for (const auto& element : collection) {
        if (!isValid(element)) {
            continue;
        }
        float distance =
            Engine::Vector3::Distance(origin, Detail::TransformOf(*element).Position());
        if (!found || distance < nearestDistance) {
            nearest = element;
            nearestDistance = distance;
            found = true;
        }
    }
    return nearest;
}

template <std::ranges::forward_range Collection>
std::ranges::range_value_t<Collection> GetNearest(const Engine::Transform& transform,
                                                  const Collection& collection) {
    return GetNearestValid(transform, collection, [](const auto&) { return true; });
}

// The elements that pass, in order.
template <std::ranges::forward_range Collection, class IsValid>
requires std::predicate < IsValid&, const std::ranges::range_value_t<Collection>

& > std::vector<std::ranges::range_value_t<Collection>> GetValid(const Collection& collection,
                                                                 IsValid&& isValid) {
    std::vector<std::ranges::range_value_t<Collection>> valid;
    for (const auto& element : collection) {
        if (isValid(element)) {
            valid.push_back(element);
        }
    }
    return valid;
}

// The same with a test that also takes the transform.
template <std::ranges::forward_range Collection, class IsValid>
std::vector<std::ranges::range_value_t<Collection>>
GetValid(const Engine::Transform& transform, const Collection& collection, IsValid&& isValid) {
    return GetValid(collection, [&](const auto& element) { return isValid(transform, element); });
}

// A uniformly random element of those that pass (the engine's generator); none when none does.
template <std::ranges::forward_range Collection, class IsValid>
std::ranges::range_value_t<Collection> GetRandomValid(const Collection& collection,
                                                      IsValid&& isValid) {
    auto valid = GetValid(collection, std::forward<IsValid>(isValid));
    if (valid.empty()) {
        return {};
    }
    return Tarn::Extensions::ArrayExtensions::GetRandom(valid);
}

// Whether a ray from one unit above `transform` towards the target, over their distance plus 1,
// first hits a collider of the target's object on the ProjectileTarget layers, passing through
// the colliders of `transform`'s own object and its children, or starts inside a collider of the
// target's object there; false without a target.
bool IsVisible(const Engine::Transform& transform, const Engine::Transform* target);

template <class Target>

requires(!std::convertible_to<const Target&, const Engine::Transform*>) bool IsVisible(
    const Engine::Transform& transform, const Target& target) {
    if (!Detail::IsPresent(target)) {
        return false;
    }
    return IsVisible(transform, &Detail::TransformOf(*target));
}

// The targets visible from `transform`, in order.
template <std::ranges::forward_range Collection>
std::vector<std::ranges::range_value_t<Collection>> GetVisible(const Engine::Transform& transform,
                                                               const Collection& targets) {
    return GetValid(transform, targets, [](const Engine::Transform& from, const auto& target) {
        return IsVisible(from, target);
    });
}

// Every element from the last strict new minimum of Priority() onward, in order: an element of
// lower priority than the first kept one starts the list again.
template <std::ranges::forward_range Collection>
std::vector<std::ranges::range_value_t<Collection>>
GetWithMinPriority(const Collection& collection) {
    std::vector<std::ranges::range_value_t<Collection>> kept;
    for (const auto& element : collection) {
        if (!kept.empty() && (*element).Priority() < (*kept.front()).Priority()) {
            kept.clear();
        }
        kept.push_back(element);
    }
    return kept;
}

// Per component: below `min` gives `min`, else above `max` gives `max` (min wins when the bounds
// are inverted).
Engine::Vector3 Clamp(const Engine::Vector3& value, const Engine::Vector3& min,
                      const Engine::Vector3& max);
Engine::Vector2 Clamp(const Engine::Vector2& value, const Engine::Vector2& min,
                      const Engine::Vector2& max);

Engine::Vector3 Floor(const Engine::Vector3& value);
Engine::Vector3 Ceil(const Engine::Vector3& value);

// Halves go to the even neighbour (2.5 gives 2, -2.5 gives -2).
Engine::Vector3 Round(const Engine::Vector3& value);

// The step of an animated resource transfer: 10 to the power min(count / 10, 9), so 1 below 10,
// 10 from 10 to 19, ... and 1000000000 from 90 on. Counts below 10, negative ones included, step
// by 1.
int TransferResourceIncrement(int count);

// `amount` split into `numberOfUnits` counts, the first amount % numberOfUnits of them one
// larger; `amount` ones when there are at least as many units as the amount; empty for no units
// or no amount.
std::vector<int> CalculateCounts(int amount, int numberOfUnits);

// `count` points of a disc of `radius` in the horizontal plane, spread by a fixed angle step,
// the last 2 * sqrt(n) of them (rounded half to even) on the rim; with `addCenter` the centre is
// the first of the `count`.
std::vector<Engine::Vector3> DistributeInCircle(int count, float radius, bool addCenter);

// `count` points on an arc of `angle` degrees about the up axis, centred on `forward` and scaled
// by `radius`, from -angle/2 to angle/2. One point (at -angle/2) for a count of 1; none for a
// count of 0 or less or a negative angle; `count` points at -angle/2 for an angle of 0.
std::vector<Engine::Vector3> DistributeAsFan(int count, float radius, float angle,
                                             const Engine::Vector3& forward);

}  // namespace Game::Helpers

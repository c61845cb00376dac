#pragma once

// A curve of float values over time, made of keys with tangents: between two keys it follows the
// cubic Hermite spline through their values with the left key's out tangent and the right key's
// in tangent (a segment with an infinite tangent holds the left key's value). Before the first
// and after the last key the wrap modes decide: Clamp (also Once and ClampForever) holds the
// end value, Loop repeats the keyed range, PingPong runs it back and forth.
//
// Keys are kept sorted by time, at most one per time. A curve without keys evaluates to 0.

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"

namespace Engine {

enum class WrapMode : std::int32_t {
    Default = 0,
    Clamp = 1,
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,
};
RUNTIME_TYPE_NAME(WrapMode, "Engine.WrapMode")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(WrapMode);

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    template <class Self = Keyframe>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("time", &Self::time),
                          Runtime::Field("value", &Self::value),
                          Runtime::Field("inTangent", &Self::inTangent),
                          Runtime::Field("outTangent", &Self::outTangent)};
    }
};

class AnimationCurve {
public:
    AnimationCurve() = default;

    explicit AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

    // A straight line through two keys, a smooth step between them, a constant value.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return _keys; }

    // Sorts the keys by time; of keys with equal times the first one stays.
    void SetKeys(std::vector<Keyframe> keys);

    int Length() const { return static_cast<int>(_keys.size()); }

    // The index of the new key, or -1 (nothing added) when a key has that time already.
    int AddKey(const Keyframe& key);
    // Replaces the key at `index` and returns where it is now, or -1 (nothing changed) when
    // another key has the new time. An index out of range is an argument error.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);

    WrapMode PreWrapMode() const { return _preWrapMode; }

    void SetPreWrapMode(WrapMode mode) { _preWrapMode = mode; }

    WrapMode PostWrapMode() const { return _postWrapMode; }

    void SetPostWrapMode(WrapMode mode) { _postWrapMode = mode; }

    template <class Self = AnimationCurve>
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Property("keys", &Self::Keys, &Self::SetKeys, Runtime::kReplace),
            Runtime::Property("preWrapMode", &Self::PreWrapMode, &Self::SetPreWrapMode),
            Runtime::Property("postWrapMode", &Self::PostWrapMode, &Self::SetPostWrapMode),
        };
    }

private:
    void CheckIndex(int index) const;

    std::vector<Keyframe> _keys;
    WrapMode _preWrapMode = WrapMode::Clamp;
    WrapMode _postWrapMode = WrapMode::Clamp;
};

}  // namespace Engine

/*
 * Evaluates and edits curves made of timed keys. Evaluation first brings the time into the keyed
 * range by the wrap mode of the side it left, then finds the two keys around it and interpolates
 * between them. The binary searches rely on keys sorted by time with no time repeated, an order
 * that SetKeys establishes and the editing methods preserve.
 */
#include "platform/engine/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/mathf.h"
#include "platform/runtime/exception.h"

namespace Engine {

namespace {

// Compares times alone, so sorting and searching treat keys of equal time as equivalent whatever
// their values.
bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

// `time` outside [start, end] brought into it by the wrap mode.
float Wrap(WrapMode mode, float time, float start, float end) {
    // A curve with a single key has no length to repeat; clamping then gives that key's time.
    const float length = end - start;
    if (length <= 0.0f) {
        return Mathf::Clamp(time, start, end);
    }
    switch (mode) {
    case WrapMode::Loop:
        // With keys from 0 to 1, a time of 1.25 becomes 0.25.
        return start + Mathf::Repeat(time - start, length);
    case WrapMode::PingPong:
        // With keys from 0 to 1, a time of -1.25 is reflected to 0.75.
        return start + Mathf::PingPong(time - start, length);
    default:
        return Mathf::Clamp(time, start, end);
    }
}

// The left key must be earlier than the right one, as `span` is a divisor. Tangents are slopes per
// unit of time, so they are scaled by `span` to fit `s`, which runs from 0 to 1.
float Hermite(const Keyframe& left, const Keyframe& right, float time) {
    const float span = right.time - left.time;
    const float m0 = left.outTangent * span;
    const float m1 = right.inTangent * span;
    // An infinite tangent would turn the sum below into infinity or NaN, for instance where its
    // weight is 0 at the left key.
    if (!std::isfinite(m0) || !std::isfinite(m1)) {
        return left.value;
    }
    const float s = (time - left.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // With flat tangents, values 0 and 1 and s = 0.25, only the right value's weight counts: -2 *
    // 0.015625 + 3 * 0.0625 = 0.15625.
    return (2 * s3 - 3 * s2 + 1) * left.value + (s3 - 2 * s2 + s) * m0
           + (-2 * s3 + 3 * s2) * right.value + (s3 - s2) * m1;
}

}  // namespace

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    // One key avoids a division by zero in the slope; `valueEnd` is then dropped.
    if (timeStart == timeEnd) {
        return AnimationCurve({{timeStart, valueStart, 0, 0}});
    }
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    // Only the tangents facing the segment carry the slope; the outer ones are not used by it.
    // From (0, 0) to (2, 10) the slope is 5.
    return AnimationCurve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
    if (timeStart == timeEnd) {
        return AnimationCurve({{timeStart, valueStart, 0, 0}});
    }
    // Zero tangents make the curve leave and arrive flat.
    return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    const float start = _keys.front().time;
    const float end = _keys.back().time;
    if (time < start) {
        time = Wrap(_preWrapMode, time, start, end);
    } else if (time > end) {
        time = Wrap(_postWrapMode, time, start, end);
    }
    // Finds the first key strictly later than `time`, so a time exactly on a key takes that key as
    // the left end and yields its value.
    auto right = std::upper_bound(_keys.begin(), _keys.end(), Keyframe{time, 0, 0, 0}, EarlierKey);
    if (right == _keys.begin()) {
        return _keys.front().value;
    }
    // Reached when the time is that of the last key, as after clamping: on keys from 0 to 2, a
    // time of 5 becomes 2.
    if (right == _keys.end()) {
        return _keys.back().value;
    }
    return Hermite(*(right - 1), *right, time);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // The sort must be stable: `unique` keeps the first of equal times, which is then the one
    // given first.
    std::stable_sort(keys.begin(), keys.end(), EarlierKey);
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
               keys.end());
    _keys = std::move(keys);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // The first key not earlier than the new one is the only one that can share its time, and also
    // the place to insert before.
    auto position = std::lower_bound(_keys.begin(), _keys.end(), key, EarlierKey);
    if (position != _keys.end() && position->time == key.time) {
        return -1;
    }
    return static_cast<int>(_keys.insert(position, key) - _keys.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    CheckIndex(index);
    const auto old = _keys.begin() + index;
    // Checked before anything is erased, so a refused move leaves the curve as it was. The key
    // itself is exempt and may keep its time.
    auto clash = std::find_if(_keys.begin(), _keys.end(), [&](const Keyframe& each) {
        return each.time == key.time && &each != &*old;
    });
    if (clash != _keys.end()) {
        return -1;
    }
    _keys.erase(old);
    // Cannot return -1 after the check above. The index is counted without the old key: moving key
    // 0 of times 0, 1, 2 to time 3 returns 2.
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
    CheckIndex(index);
    _keys.erase(_keys.begin() + index);
}

// Called before the keys are touched; on an empty curve each index fails.
void AnimationCurve::CheckIndex(int index) const {
    if (index < 0 || index >= Length()) {
        throw Runtime::ArgumentOutOfRangeException("index");
    }
}

RUNTIME_ENUM_MEMBERS(WrapMode, Default, Clamp, Loop, PingPong, ClampForever)

}  // namespace Engine

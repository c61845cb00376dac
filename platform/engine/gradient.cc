#include "platform/engine/gradient.h"

#include <algorithm>

namespace Engine {

namespace {

// The value at `time` of keys read through `valueOf`, blended between the nearest key before
// and the nearest after; `fallback` without keys.
template <class Key, class Value, class ValueOf, class Blend>
Value Sample(const std::vector<Key>& keys, float time, Value fallback, ValueOf valueOf,
             Blend blend) {
    const Key* before = nullptr;
    const Key* after = nullptr;
    for (const Key& key : keys) {
        if (key.time <= time && (before == nullptr || key.time >= before->time)) {
            before = &key;
        }
        if (key.time >= time && (after == nullptr || key.time < after->time)) {
            after = &key;
        }
    }
    if (before == nullptr && after == nullptr) {
        return fallback;
    }
    if (before == nullptr) {
        return valueOf(*after);
    }
    if (after == nullptr || after->time <= before->time) {
        return valueOf(*before);
    }
    return blend(valueOf(*before), valueOf(*after),
                 (time - before->time) / (after->time - before->time));
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    // Written so that NaN lands on 0.
    const float t = time > 0 ? std::min(time, 1.0f) : 0.0f;
    Color color = Sample(
        colorKeys, t, Color::White(), [](const GradientColorKey& key) { return key.color; },
        [](const Color& a, const Color& b, float f) { return Color::Lerp(a, b, f); });
    color.a = Sample(
        alphaKeys, t, 1.0f, [](const GradientAlphaKey& key) { return key.alpha; },
        [](float a, float b, float f) { return a + (b - a) * f; });
    return color;
}

}  // namespace Engine

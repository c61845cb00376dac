#pragma once

// The handle of a tween that moves a 3D value through a list of points, each reached in a
// duration of its own (Tweens::ToArray). The tween's ease runs over the whole list.

#include "platform/engine/tween/tween.h"

namespace Engine {

// How an array tween reads its points when it starts.
enum class ArrayStartup {
    // The points are the values to reach.
    Absolute,
    // The points are offsets from the value at the start (the last one is usually zero, so the
    // value ends where it began), and the ease is Linear unless set otherwise: a shake.
    Shake,
};

class ArrayTween final : public TweenSettings<ArrayTween> {
public:
    ArrayTween() = default;

    explicit ArrayTween(TweenDetail::Core& core) : TweenSettings(core) {}

    // Rounds every component written to a whole number (halves to even) when `snapping`.
    ArrayTween& SetSnapping(bool snapping);

    // The plain handle, for sequences and code that takes any tween.
    operator Tween() const;
};

}  // namespace Engine

#pragma once

// The tween engine: creates tweens and sequences, finds and kills them by id or target, and
// plays them once per frame.
//
// Frame: Install() makes the engine the frame loop's Tweens phase, which runs after the task
// continuations and before LateUpdate (so LateUpdate sees this frame's values). A tween takes
// its first step in the first Tweens phase after it was created, with that whole frame's time;
// scaled tweens advance by the frame's scaled time, unscaled ones by its real time. Tweens
// step in the order they were created; a tween created during the phase waits for the next.
// A tween that completes dies at once (after OnComplete and OnKill). A failing setter or
// callback is logged as an exception entry and its tween is killed.
//
// Capacity: SetCapacity reserves room for that many tweens and sequences running at once, so
// that creating them later allocates nothing beyond what a getter or callback brings. Past
// the capacity the engine doubles it, with a warning.
//
// Lookups and kills by id, target or in bulk see top-level tweens only, not those inside a
// sequence (they die with it).

#include <cmath>
#include <concepts>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/object.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/array_tween.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/tween/tween_core.h"
#include "platform/engine/tween/tween_id.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/engine/vector4.h"

namespace Engine {

// The value types a tween animates. An int moves through whole numbers: each step writes the
// eased value rounded to the nearest integer, halves to even.
template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, int> || std::
    same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Vector4> || std::same_as<
        T, Color> || std::same_as<T, Quaternion>;

namespace TweenDetail {

// The value at eased progress `t` (t outside [0, 1] extrapolates, for overshooting eases).
template <class T>
T Interpolate(const T& from, const T& to, float t) {
    if constexpr (std::same_as<T, Quaternion>) {
        return Quaternion::SlerpUnclamped(from, to, t);
    } else if constexpr (std::same_as<T, int>) {
        return static_cast<int>(std::nearbyint(from + static_cast<double>(to - from) * t));
    } else {
        return from + (to - from) * t;
    }
}

template <class T, class Getter, class Setter>
class ValuePlugin final : public Plugin {
public:
    ValuePlugin(Getter getter, Setter setter, T endValue)
        : _getter(std::move(getter))
        , _setter(std::move(setter))
        , _end(endValue) {}

    void Startup() override { _start = static_cast<T>(_getter()); }

    void Apply(float eased) override { _setter(Interpolate(_start, _end, eased)); }

private:
    Getter _getter;
    Setter _setter;
    T _start{};
    T _end;
};

}  // namespace TweenDetail

class Tweens {
public:
    Tweens() = delete;

    // A tween of the value that `getter` reads and `setter` writes, from its value when the
    // tween starts to `endValue` in `duration` seconds.
    template <Tweenable T, std::invocable Getter, std::invocable<T> Setter>
    static Tween To(Getter getter, Setter setter, T endValue, float duration) {
        TweenDetail::Core& core = TweenDetail::Acquire(false);
        core.EmplacePlugin<TweenDetail::ValuePlugin<T, Getter, Setter>>(
            std::move(getter), std::move(setter), endValue);
        core.duration = duration > 0 ? duration : 0;
        return Tween(core);
    }

    // The same, for a value of `owner`: the tween keeps the owner's memory valid and is
    // killed, without completing, once the owner is destroyed. Shortcuts on engine objects
    // use it.
    template <Tweenable T, std::invocable Getter, std::invocable<T> Setter>
    static Tween To(Ref<Object> owner, Getter getter, Setter setter, T endValue, float duration) {
        Tween tween = To(std::move(getter), std::move(setter), endValue, duration);
        Own(tween, std::move(owner));
        return tween;
    }

    // A tween of a property of `target` read and written through its accessors `Getter` and
    // `Setter` (member functions); it targets `target` and belongs to `owner` as above.
    template <auto Getter, auto Setter, class Target, Tweenable T>
    static Tween Property(Ref<Object> owner, Target& target, T endValue, float duration) {
        Target* object = &target;
        return To(
                   std::move(owner), [object] { return T((object->*Getter)()); },
                   [object](T value) { (object->*Setter)(value); }, endValue, duration)
            .SetTarget(object);
    }

    // A tween of the alpha of the colour that `getter` reads and `setter` writes; the other
    // channels are read again at every step, so they may change meanwhile.
    template <std::invocable Getter, std::invocable<Color> Setter>
    static Tween ToAlpha(Getter getter, Setter setter, float endValue, float duration) {
        return To([getter] { return Color(getter()).a; },
                  [getter, setter](float alpha) {
                      Color color = getter();
                      color.a = alpha;
                      setter(color);
                  },
                  endValue, duration);
    }

    template <std::invocable Getter, std::invocable<Color> Setter>
    static Tween ToAlpha(Ref<Object> owner, Getter getter, Setter setter, float endValue,
                         float duration) {
        Tween tween = ToAlpha(std::move(getter), std::move(setter), endValue, duration);
        Own(tween, std::move(owner));
        return tween;
    }

    // A tween that moves a point from its value when the tween starts through `waypoints` at
    // even speed, on a Catmull-Rom curve or on straight lines (its length measured with
    // `resolution` samples per segment).
    static Tween Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                      std::vector<Vector3> waypoints, float duration, int resolution = 10,
                      PathType type = PathType::CatmullRom);

    // The same, for a point of `owner` (see To).
    static Tween Path(Ref<Object> owner, std::function<Vector3()> getter,
                      std::function<void(Vector3)> setter, std::vector<Vector3> waypoints,
                      float duration, int resolution = 10, PathType type = PathType::CatmullRom) {
        Tween tween = Path(std::move(getter), std::move(setter), std::move(waypoints), duration,
                           resolution, type);
        Own(tween, std::move(owner));
        return tween;
    }

    // A tween that moves a point through `points` in turn, reaching each in its entry of
    // `durations` (missing durations count as 0): `startup` says whether the points are values
    // or offsets from the value at the start. Its duration is the sum of the durations.
    static ArrayTween ToArray(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                              std::vector<Vector3> points, std::vector<float> durations,
                              ArrayStartup startup = ArrayStartup::Absolute);

    static Engine::Sequence Sequence();

    // Kills the tweens with this id (or on this target, or all), completing them first when
    // `complete`; returns how many were killed.
    static int Kill(const TweenId& id, bool complete = false);
    static int KillTarget(const void* target, bool complete = false);
    static int KillAll(bool complete = false);

    static int Complete(const TweenId& id) { return Kill(id, true); }

    // Whether a live tween has this id (with `playingOnly`: one that is not paused).
    static bool IsTweening(const TweenId& id, bool playingOnly = false);

    // Live top-level tweens and sequences.
    static int ActiveCount();

    static void SetCapacity(int tweens, int sequences);
    static int TweenCapacity();
    static int SequenceCapacity();

    // One frame of every running tween; the Tweens phase calls it with the frame's times.
    static void Update(float deltaTime, float unscaledDeltaTime);

    // Whether the engine writes its warnings to the console (on at start-up).
    static bool IsLogging();
    static void SetLogging(bool logging);
    // A warning of the engine or of helpers built on it, written only while logging is on.
    static void LogWarning(std::string_view message);

    // Sets the frame loop's Tweens phase: once at start-up (and in tests after a process reset).
    static void Install();

private:
    static void Own(Tween& tween, Ref<Object> owner);
};

}  // namespace Engine

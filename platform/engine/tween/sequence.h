#pragma once

// A sequence: tweens, pauses and callbacks placed on one timeline, played as one tween.
//
//     Tweens::Sequence()
//         .AppendInterval(0.5f)                       // a pause
//         .Append(TransformTweens::Scale(t, 1.2f, 0.1f))
//         .Join(fade)                                  // starts with the scale
//         .AppendCallback([] { Ding(); })
//         .SetLoops(-1);
//
// Append places an item at the current end of the timeline; Join at the start of the item
// added last; Insert at a given time. A nested tween keeps its delay and loops (its span is
// delay + loops × duration; endless ones are refused) but takes its time from the sequence.
// Items are built before the sequence starts: adding to a started sequence, or adding a tween
// that has started, is dead or is already in a sequence, is an invalid-operation error.
//
// Playing: items are reached in time order (ties in the order they were added). A tween
// starts, and reads its start values, when the timeline first reaches it. Each time a
// restarting sequence begins a new loop, its tweens go back to their start values (the
// earliest one last) and its callbacks may run again; a yoyo sequence plays its timeline
// backwards on every second loop. Callbacks run when the timeline passes their time, both ways.
// A sequence's ease is not used: its timeline runs linearly.

#include <functional>

#include "platform/engine/tween/tween.h"

namespace Engine {

class Sequence final : public TweenSettings<Sequence> {
public:
    // An empty handle: no sequence.
    Sequence() = default;

    explicit Sequence(TweenDetail::Core& core) : TweenSettings(core) {}

    Sequence& Append(const TweenHandle& tween);
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float atSeconds, const TweenHandle& tween);

    // A pause at the end, or at the start (moving everything placed so far later).
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);

    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    Sequence& Place(double start, const TweenHandle* tween, std::function<void()> callback);
};

}  // namespace Engine

#pragma once

// Handles of running tweens: settings that chain and the controls of a tween's life.
//
//     Tweens::To([&] { return alpha; }, [&](float value) { alpha = value; }, 1.0f, 0.5f)
//         .SetEase(Ease::OutCubic)
//         .SetDelay(0.2f)
//         .SetId(this)
//         .OnComplete([this] { Hide(); });
//
// Timeline of a tween: it waits its delay, then plays its loops (each `duration` seconds, from
// the start again or forward and back), then completes and dies. Start values are read when it
// starts, after the delay, so a tween animates from whatever the value is at that moment.
// Callbacks: OnStart (when it starts), OnUpdate (after each change of the value), OnStepComplete
// (at the end of each loop), OnComplete (at the end of the last loop), OnKill (when it dies, for
// whatever reason). A callback must not replace itself while it runs.
//
// A handle stays safe to use after its tween died: settings are then ignored and queries answer
// as for a dead tween (IsActive false). Delay, loops and the timing of a tween are fixed once it
// has started or joined a sequence; changing them then is an invalid-operation error. A tween
// inside a sequence is driven and killed by its sequence: its own controls do nothing.

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/tween_core.h"
#include "platform/engine/tween/tween_id.h"

namespace Engine {

// How a path joins its points: a smooth curve through them, or straight lines.
enum class PathType : std::uint8_t {
    CatmullRom,
    Linear,
};

namespace TweenDetail {
// Fails when the tween's timing may no longer change.
void CheckTimingEditable(const Core& core);
}  // namespace TweenDetail

class TweenHandle {
public:
    // Alive: created and not yet killed (a tween dies after it completes).
    bool IsActive() const { return Live() != nullptr; }

    // Alive, not paused, and not complete.
    bool IsPlaying() const;

    // The last loop has ended (a tween is complete only for the moment before it dies, or while
    // it is inside a sequence).
    bool IsComplete() const;

    // Seconds of one loop (a sequence: its timeline); 0 for a dead tween.
    float Duration() const;
    float Delay() const;
    // The number of loops; -1 for endless.
    int Loops() const;
    // Seconds since the tween began to count, its delay included.
    double Elapsed() const;
    // Loops played to their end since the tween started or was last restarted.
    std::int64_t CompletedLoops() const;
    const TweenId& Id() const;

    // Kills the tween, after moving it to its end when `complete` (its callbacks then run as if
    // it had got there; an endless tween goes to the end of its current loop).
    void Kill(bool complete = false);

    void Complete() { Kill(true); }

    void Pause();
    void Play();

    // Moves the tween to `seconds` past its delay (clamped to 0 and a year's worth of seconds;
    // an endless tween lands in the loop that holds that time), running its callbacks as a frame
    // would, then plays it or pauses it there. A tween that gets to its end completes and dies.
    void Goto(float seconds, bool andPlay = false);

    // Back to the start (before its delay, with `includeDelay`) and playing; the start values
    // read when it first started stay. Only a tween with auto-kill off outlives its completion.
    void Restart(bool includeDelay = true);

    // Back to the start like Restart, and paused there.
    void Rewind(bool includeDelay = true);

    bool operator==(const TweenHandle& other) const {
        return _core == other._core && _generation == other._generation;
    }

protected:
    TweenHandle() = default;

    explicit TweenHandle(TweenDetail::Core& core) : _core(&core), _generation(core.generation) {}

    TweenDetail::Core* Live() const {
        return _core != nullptr && _core->generation == _generation ? _core : nullptr;
    }

    // The core of a top-level tween, for the controls; none inside a sequence.
    TweenDetail::Core* LiveTopLevel() const;

    friend class Sequence;
    friend class Tweens;

    TweenDetail::Core* _core = nullptr;
    std::uint32_t _generation = 0;
};

// The settings both handle kinds offer; each returns the handle, so calls chain.
template <class Self>
class TweenSettings : public TweenHandle {
public:
    // A standard ease; Unset gives the engine's default ease.
    Self& SetEase(Ease ease) {
        if (auto* core = Live()) {
            core->ease = ease;
            core->cold->customEase = nullptr;
        }
        return Me();
    }

    // A custom curve over normalised time.
    Self& SetEase(EaseFunction curve) {
        if (auto* core = Live()) {
            core->ease = Ease::InternalCustom;
            core->cold->customEase = std::move(curve);
        }
        return Me();
    }

    // Seconds before the first loop; negative counts as 0.
    Self& SetDelay(float seconds) {
        if (auto* core = Live()) {
            TweenDetail::CheckTimingEditable(*core);
            core->delay = seconds > 0 ? seconds : 0;
        }
        return Me();
    }

    // `loops` below 0 loops without end; 0 counts as 1.
    Self& SetLoops(int loops, LoopType loopType = LoopType::Restart) {
        if (auto* core = Live()) {
            TweenDetail::CheckTimingEditable(*core);
            core->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
            core->loopType = loopType;
        }
        return Me();
    }

    // Off: the tween stays alive, complete, when it gets to its end, until it is killed.
    Self& SetAutoKill(bool autoKill) {
        if (auto* core = Live()) {
            core->autoKill = autoKill;
        }
        return Me();
    }

    Self& SetTimeMode(TimeMode mode) {
        if (auto* core = Live()) {
            core->timeMode = mode;
        }
        return Me();
    }

    Self& SetId(TweenId id) {
        if (auto* core = Live()) {
            core->cold->id = std::move(id);
        }
        return Me();
    }

    // The object the tween animates, for KillTarget; shortcuts set it themselves.
    Self& SetTarget(const void* target) {
        if (auto* core = Live()) {
            core->cold->target = target;
        }
        return Me();
    }

    // Ties the tween's life to `object`: it is killed, without completing, once the object is
    // destroyed.
    Self& SetLink(Ref<Object> object) {
        if (auto* core = Live()) {
            core->cold->link = std::move(object);
            core->hasGuard = core->cold->owner.IsSet() || core->cold->link.IsSet();
        }
        return Me();
    }

    Self& OnStart(std::function<void()> callback) {
        return Set(&TweenDetail::ColdData::onStart, callback);
    }

    Self& OnUpdate(std::function<void()> callback) {
        return Set(&TweenDetail::ColdData::onUpdate, callback);
    }

    Self& OnStepComplete(std::function<void()> callback) {
        return Set(&TweenDetail::ColdData::onStepComplete, callback);
    }

    Self& OnComplete(std::function<void()> callback) {
        return Set(&TweenDetail::ColdData::onComplete, callback);
    }

    Self& OnKill(std::function<void()> callback) {
        return Set(&TweenDetail::ColdData::onKill, callback);
    }

protected:
    using TweenHandle::TweenHandle;

private:
    Self& Me() { return static_cast<Self&>(*this); }

    Self& Set(std::function<void()> TweenDetail::ColdData::*slot, std::function<void()>& callback) {
        if (auto* core = Live()) {
            core->cold->*slot = std::move(callback);
            core->hasUpdateCallback = static_cast<bool>(core->cold->onUpdate);
        }
        return Me();
    }
};

// A tween of one value (or a path).
class Tween final : public TweenSettings<Tween> {
public:
    // An empty handle: no tween.
    Tween() = default;

    explicit Tween(TweenDetail::Core& core) : TweenSettings(core) {}
};

}  // namespace Engine

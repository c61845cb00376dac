/*
 * Builds sequences and plays them. The public builder calls that add tweens or callbacks go
 * through Place, which checks the item, makes a tween the sequence's child and extends the core's
 * duration; intervals change the duration directly. During play, Render turns a loop index and a
 * position into moves of one playhead, and MoveTo passes each item its local time. Building has to
 * be over before the first Render, because the items are sorted once.
 */
#include "platform/engine/tween/sequence.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/runtime/exception.h"

namespace Engine {

namespace TweenDetail {

namespace {

// A sequence's timeline: its items, and how far it has played them.
class SequencePlugin final : public Plugin {
public:
    // Times are seconds on the sequence's timeline. A callback takes no time, so its end equals
    // its start.
    struct Item {
        double start;
        double end;
        // A tween, or else a callback.
        Core* tween;
        std::function<void()> callback;
    };

    explicit SequencePlugin(Core& self) : _self(self) {}

    void Render(const RenderState& state) override {
        if (!_sorted) {
            // MoveTo stops at the first item that starts too late, so the order must be ascending;
            // the stable sort keeps ties in the order they were added.
            std::stable_sort(_items.begin(), _items.end(),
                             [](const Item& a, const Item& b) { return a.start < b.start; });
            _sorted = true;
        }
        while (_loop < state.loopIndex) {
            // A long frame can pass several loops, and each is played to its end so that its
            // callbacks are not skipped. From 0.8 in loop 0 to 0.1 in loop 2 of a restarting
            // one-second sequence, the playhead goes to 1, rewinds, goes to 1, rewinds, then goes
            // to 0.1.
            MoveTo(IsBackward(_loop) ? 0 : _self.duration, state.fireCallbacks);
            // A callback run by the move may have killed the sequence, and then nothing more may
            // be played.
            if (_self.killed) {
                return;
            }
            ++_loop;
            // A yoyo needs no rewind: its next loop begins where this one ended.
            if (_self.loopType == LoopType::Restart) {
                Rewind();
            }
        }
        // Going back to an earlier loop does not replay the loops between; it starts again from 0
        // in the target loop.
        if (_loop > state.loopIndex) {
            Rewind();
            _loop = state.loopIndex;
        }
        // A backward loop mirrors the position: 0.25 into a one-second loop is timeline time 0.75.
        MoveTo(IsBackward(state.loopIndex) ? _self.duration - state.position : state.position,
               state.fireCallbacks);
    }

    void KillChildren() override {
        for (const Item& item : _items) {
            if (item.tween != nullptr) {
                KillCore(*item.tween);
            }
        }
    }

    void Add(Item item) { _items.push_back(std::move(item)); }

    void Shift(double seconds) {
        for (Item& item : _items) {
            item.start += seconds;
            item.end += seconds;
        }
        // Moves along with the items, so that a later Join still lines up with the item added
        // last.
        _lastStart += seconds;
    }

    double LastStart() const { return _lastStart; }

    void SetLastStart(double start) { _lastStart = start; }

private:
    bool IsBackward(std::int64_t loop) const {
        return _self.loopType == LoopType::Yoyo && (loop & 1) != 0;
    }

    // Plays the timeline from where it is to `time`, in either direction.
    void MoveTo(double time, bool fireCallbacks) {
        if (time >= _time) {
            for (Item& item : _items) {
                if (item.start > time) {
                    break;
                }
                // An item that ended exactly at the playhead has already run and must not run
                // twice. On a fresh timeline it has not, so a callback at 0 passes with 0 >= 0.
                const bool pending = _fresh ? item.end >= _time : item.end > _time;
                if (pending && !Play(item, std::min(time, item.end) - item.start, fireCallbacks)) {
                    return;
                }
            }
        } else {
            // Backwards, the latest items go first. The strict test on the start keeps a callback
            // at the playhead from running again, and an item that begins after `time` is taken to
            // its own start.
            for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
                if (it->end >= time && it->start < _time
                    && !Play(*it, std::max(time - it->start, 0.0), fireCallbacks)) {
                    return;
                }
            }
        }
        _time = time;
        // A silent move to the start is a rewind: what sits at 0 runs on the next pass.
        _fresh = !fireCallbacks && time == 0;
    }

    // Returns false once the sequence has been killed.
    bool Play(Item& item, double localTime, bool fireCallbacks) {
        if (item.tween != nullptr) {
            AdvanceTo(*item.tween, localTime, fireCallbacks);
        } else if (fireCallbacks && item.callback) {
            item.callback();
        }
        return !_self.killed;
    }

    // Back to the start for the next loop: every tween to its start value, the earliest last.
    void Rewind() {
        // When several tweens drive one value, the start value applied last is the one that stays.
        // After 1 to 5 and 5 to -3, this order leaves 1.
        for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
            if (it->tween != nullptr && it->tween->started) {
                AdvanceTo(*it->tween, 0, false);
            }
        }
        _time = 0;
        _fresh = true;
    }

    Core& _self;
    std::vector<Item> _items;
    double _lastStart = 0;
    std::int64_t _loop = 0;
    double _time = 0;
    // True while what sits at the playhead's time has yet to run.
    bool _fresh = true;
    bool _sorted = false;
};

// The cast is unchecked: the core must come from CreateSequence.
SequencePlugin& PluginOf(Core& core) {
    return static_cast<SequencePlugin&>(*core.plugin);
}

}  // namespace

Core& CreateSequence() {
    Core& core = Acquire(true);
    core.EmplacePlugin<SequencePlugin>(core);
    core.ease = Ease::Linear;
    return core;
}

}  // namespace TweenDetail

using TweenDetail::Core;

// All checks come before the first change, so a refused item leaves the sequence and the tween as
// they were. On a dead sequence the call does nothing.
Sequence& Sequence::Place(double start, const TweenHandle* tween, std::function<void()> callback) {
    Core* self = Live();
    if (self == nullptr) {
        return *this;
    }
    if (self->started || self->parent != nullptr) {
        throw Runtime::InvalidOperationException(
            "Items cannot be added to a sequence that has started or is inside another "
            "sequence.");
    }
    TweenDetail::SequencePlugin::Item item{start, start, nullptr, std::move(callback)};
    if (tween != nullptr) {
        Core* child = tween->Live();
        if (child == nullptr || child == self) {
            throw Runtime::InvalidOperationException(
                "Only a live tween other than the sequence itself can join a sequence.");
        }
        if (child->started || child->parent != nullptr) {
            throw Runtime::InvalidOperationException(
                "A tween can join one sequence only, before it has started.");
        }
        if (child->IsEndless()) {
            throw Runtime::InvalidOperationException(
                "A tween that loops without end cannot join a sequence.");
        }
        child->parent = self;
        item.tween = child;
        // A tween placed at 1 with delay 0.1, duration 0.5 and 2 loops ends at 2.1.
        item.end = start + child->delay + static_cast<double>(child->duration) * child->loops;
    }
    auto& plugin = TweenDetail::PluginOf(*self);
    plugin.SetLastStart(start);
    // An inserted item may end before the current end, which must not shorten the sequence.
    self->duration = std::max(self->duration, static_cast<float>(item.end));
    plugin.Add(std::move(item));
    return *this;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    return Place(Duration(), &tween, nullptr);
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    Core* self = Live();
    // Intervals do not count as the last item but callbacks do: after AppendCallback, Join starts
    // at the callback's time. With nothing placed yet the start is 0.
    return Place(self != nullptr ? TweenDetail::PluginOf(*self).LastStart() : 0, &tween, nullptr);
}

Sequence& Sequence::Insert(float atSeconds, const TweenHandle& tween) {
    return Place(std::max(atSeconds, 0.0f), &tween, nullptr);
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return Place(Duration(), nullptr, std::move(callback));
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    return Place(std::max(atSeconds, 0.0f), nullptr, std::move(callback));
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (Core* self = Live(); self != nullptr && seconds > 0) {
        TweenDetail::CheckTimingEditable(*self);
        // A pause is no item, just a longer duration, which the next Append then starts from. Zero
        // and negative lengths are ignored.
        self->duration += seconds;
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (Core* self = Live(); self != nullptr && seconds > 0) {
        TweenDetail::CheckTimingEditable(*self);
        TweenDetail::PluginOf(*self).Shift(seconds);
        self->duration += seconds;
    }
    return *this;
}

}  // namespace Engine

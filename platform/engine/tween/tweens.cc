/*
 * Runs tweens from one process-wide pool. Acquire takes a core off the free list and lists it as
 * running; Update steps the top-level cores and drops dead or nested ones from that list. A step
 * takes the short way through TryQuickStep when it can, and AdvanceTo for starts, loop ends and
 * callbacks. A kill makes handles dead at once, but the core is cleared for reuse only after
 * Update has unlisted it and the outermost DepthScope has closed, so code here that may run
 * callbacks opens such a scope. Nothing locks the pool, so calls must not overlap between threads.
 */
#include "platform/engine/tween/tweens.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "platform/engine/frame_loop.h"
#include "platform/engine/time.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/process_resets.h"

namespace Engine {

namespace TweenDetail {

namespace {

constexpr int kDefaultTweenCapacity = 200;
constexpr int kDefaultSequenceCapacity = 50;

constexpr std::size_t kCoresPerChunk = 256;

// The process-wide state of the engine.
struct Pool {
    // Chunks never move, so cores keep their addresses for life; neighbours stay close in memory.
    std::vector<std::unique_ptr<Core[]>> chunks;
    // Runs parallel to `chunks`: a core's cold record has the same chunk and slot numbers as the
    // core.
    std::vector<std::unique_ptr<ColdData[]>> coldChunks;
    std::size_t coreCount = 0;
    std::vector<Core*> free;
    // Top-level tweens in creation order; dead and nested ones leave at the next frame pass.
    std::vector<Core*> running;
    // Dead cores whose release waits until no engine call is on the stack.
    std::vector<Core*> deferred;
    // 0 means not set up yet: InitializedState then fills in the defaults.
    int tweenCapacity = 0;
    int sequenceCapacity = 0;
    // Goes up in Acquire and down in KillCore, nested tweens included, so it falls before the dead
    // core is back in `free`.
    int liveTweens = 0;
    int liveSequences = 0;
    // Engine calls on the stack that may run callbacks.
    int depth = 0;
    bool logging = true;
};

Pool& State() {
    static Pool pool;
    return pool;
}

Core& CoreAt(const Pool& pool, std::size_t index) {
    return pool.chunks[index / kCoresPerChunk][index % kCoresPerChunk];
}

Core& AddCore(Pool& pool) {
    const std::size_t index = pool.coreCount++;
    if (index % kCoresPerChunk == 0) {
        pool.chunks.push_back(std::make_unique<Core[]>(kCoresPerChunk));
        pool.coldChunks.push_back(std::make_unique<ColdData[]>(kCoresPerChunk));
    }
    Core& core = CoreAt(pool, index);
    core.cold = &pool.coldChunks[index / kCoresPerChunk][index % kCoresPerChunk];
    return core;
}

// Only ever adds cores: a lowered capacity frees nothing. The lists get their room here, ahead of
// the frames that fill them.
void Reserve(Pool& pool) {
    const std::size_t wanted = static_cast<std::size_t>(pool.tweenCapacity)
                               + static_cast<std::size_t>(pool.sequenceCapacity);
    pool.free.reserve(wanted);
    pool.running.reserve(wanted);
    pool.deferred.reserve(wanted);
    if (pool.coreCount >= wanted) {
        return;
    }
    // The free list hands out its last entry first: new cores go below the free ones, lowest
    // address last, so tweens created in a row sit in a row in memory.
    std::vector<Core*> added;
    while (pool.coreCount < wanted) {
        added.push_back(&AddCore(pool));
    }
    pool.free.insert(pool.free.begin(), added.rbegin(), added.rend());
}

Pool& InitializedState() {
    Pool& pool = State();
    if (pool.tweenCapacity == 0) {
        pool.tweenCapacity = kDefaultTweenCapacity;
        pool.sequenceCapacity = kDefaultSequenceCapacity;
        Reserve(pool);
    }
    return pool;
}

// Back to the state of a new core; the generation stays, so old handles stay dead.
void Clear(Core& core) {
    // The plugin is destroyed here and not at the kill, because the kill may come from a getter or
    // setter running inside it.
    core.DestroyPlugin();
    core.elapsed = 0;
    core.delay = 0;
    core.duration = 0;
    core.loops = 1;
    core.ease = Ease::Unset;
    core.loopType = LoopType::Restart;
    core.timeMode = TimeMode::Scaled;
    core.started = false;
    core.completed = false;
    core.paused = false;
    core.killed = false;
    core.isSequence = false;
    core.listed = false;
    core.hasGuard = false;
    core.hasUpdateCallback = false;
    core.autoKill = true;
    core.completedLoops = 0;
    core.parent = nullptr;
    *core.cold = ColdData{};
}

void Release(Core& core) {
    Clear(core);
    State().free.push_back(&core);
}

// A dead core goes back to the pool once the frame pass has unlisted it and no callback of
// it can still be running.
void Recycle(Core& core) {
    Pool& pool = State();
    // Update clears `listed` when it drops the core from `running` and then calls Recycle again,
    // so the core is queued just once.
    if (core.listed) {
        return;
    }
    if (pool.depth > 0) {
        pool.deferred.push_back(&core);
    } else {
        Release(core);
    }
}

// Nested scopes only count: a kill in a callback during Update leaves the depth above 0, and its
// core is released when Update's own scope ends.
class DepthScope {
public:
    DepthScope() { ++State().depth; }

    ~DepthScope() {
        Pool& pool = State();
        if (--pool.depth == 0) {
            for (Core* core : pool.deferred) {
                Release(*core);
            }
            pool.deferred.clear();
        }
    }

    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;
};

// `live` already includes the tween being created: with a capacity of 200, the 201st raises it to
// 400. `capacity` is a field of the pool and has to be written before Reserve reads it.
void GrowIfNeeded(int live, int& capacity, const char* kind) {
    if (live <= capacity) {
        return;
    }
    const int raised = capacity * 2;
    Tweens::LogWarning(std::string(kind) + " capacity of " + std::to_string(capacity)
                       + " exceeded: raised to " + std::to_string(raised) + ".");
    capacity = raised;
    Reserve(State());
}

// The eased progress at `t`, the fraction of the current loop played.
[[gnu::always_inline]] inline float Progress(const Core& core, float t, std::int64_t loopIndex) {
    // Time is flipped before easing, so the way back mirrors the way out: a quarter into loop 1
    // gives the value of three quarters into loop 0.
    if (core.loopType == LoopType::Yoyo && (loopIndex & 1) != 0) {
        t = 1 - t;
    }
    // Calling an empty std::function throws, so a custom ease without a curve goes to EvaluateEase
    // as well.
    if (core.ease == Ease::InternalCustom && core.cold->customEase) {
        return core.cold->customEase(t);
    }
    return EvaluateEase(core.ease, t);
}

bool OwnerGone(const Core& core) {
    return core.hasGuard
           && ((core.cold->owner.IsSet() && core.cold->owner.Get()->IsDestroyed())
               || (core.cold->link.IsSet() && core.cold->link.Get()->IsDestroyed()));
}

// Moves an unfinished tween to its end: an endless one to the end of its current loop.
void CompleteCore(Core& core) {
    if (core.completed || core.killed) {
        return;
    }
    // With 4 loops played, `loops` becomes 5 and the tween ends at loop index 4. It is no longer
    // endless after this; the cap keeps the count within int.
    if (core.IsEndless()) {
        const std::int64_t currentLoop = core.started ? core.completedLoops : 0;
        core.loops = static_cast<int>(std::min<std::int64_t>(currentLoop + 1, INT32_MAX));
    }
    AdvanceTo(core, core.delay + static_cast<double>(core.duration) * core.loops, true);
}

// The tween dies even when a callback of its completion throws; the exception then goes on to the
// caller. If a callback has killed it already, KillCore does nothing.
void KillTopLevel(Core& core, bool complete) {
    DepthScope scope;
    try {
        if (complete) {
            CompleteCore(core);
        }
    } catch (...) {
        KillCore(core);
        throw;
    }
    KillCore(core);
}

// Call it from a catch block, since it reads the exception in flight. OnKill may throw too, and
// that exception is logged as well.
void LogAndKill(Core& core) {
    Runtime::Console::LogException(std::current_exception());
    try {
        KillCore(core);
    } catch (...) {
        Runtime::Console::LogException(std::current_exception());
    }
}

// The common frame of a plain tween that stays within its current loop: no callback, guard or
// sequence to look after. Returns false, changing nothing, when the full step is needed.
inline bool TryQuickStep(Core& core, float deltaSeconds) {
    if (!core.started || core.isSequence || core.hasGuard || core.hasUpdateCallback
        || core.duration <= 0) {
        return false;
    }
    const double time = core.elapsed + deltaSeconds;
    const double loopsPlayed = (time - core.delay) / core.duration;
    // Must come before the cast, which cuts towards zero: 0.2 s into a 1 s delay with a duration
    // of 2 gives -0.4, which would pass for loop 0.
    if (loopsPlayed < 0) {
        return false;
    }
    const auto loopIndex = static_cast<std::int64_t>(loopsPlayed);
    // A changed index means a loop end was passed, where OnStepComplete, OnComplete or the exact
    // end value may be due.
    if (loopIndex != core.completedLoops || (!core.IsEndless() && loopIndex >= core.loops)) {
        return false;
    }
    core.elapsed = time;
    core.plugin->Apply(Progress(
        core, static_cast<float>(loopsPlayed - static_cast<double>(loopIndex)), loopIndex));
    return true;
}

void Step(Core& core, float deltaSeconds) {
    if (TryQuickStep(core, deltaSeconds)) {
        return;
    }
    // Comes before the completed test, so that a finished tween kept alive dies with its object
    // too, and before AdvanceTo, so that no setter runs on a destroyed one.
    if (OwnerGone(core)) {
        KillCore(core);
        return;
    }
    // A complete tween kept alive waits for a restart.
    if (core.completed) {
        return;
    }
    AdvanceTo(core, core.elapsed + deltaSeconds, true);
    // Read after the callbacks: an OnComplete that calls Restart clears `completed`, and the tween
    // lives on.
    if (core.completed && !core.killed && core.autoKill) {
        KillCore(core);
    }
}

// `started` stays set, so neither Startup nor OnStart runs a second time.
void MoveToStart(Core& core, bool includeDelay, bool paused) {
    DepthScope scope;
    core.completed = false;
    core.completedLoops = 0;
    core.paused = paused;
    if (!core.started) {
        core.elapsed = includeDelay ? 0 : core.delay;
        return;
    }
    // Into the delay first, so that the value shows its start whatever the delay.
    AdvanceTo(core, -1, false);
    core.elapsed = includeDelay ? 0 : core.delay;
}

// A kill leaves the entry in `running` until the next Update, so the indexes hold while callbacks
// run. The result counts a sequence as one, whatever it holds.
template <class Match>
int KillMatching(const Match& match, bool complete) {
    Pool& pool = InitializedState();
    DepthScope scope;
    int killed = 0;
    // By index: callbacks may create tweens, which the loop leaves alone.
    const std::size_t count = pool.running.size();
    for (std::size_t i = 0; i < count; ++i) {
        Core& core = *pool.running[i];
        if (!core.killed && core.parent == nullptr && match(core)) {
            KillTopLevel(core, complete);
            ++killed;
        }
    }
    return killed;
}

// Every tween gone without callbacks, old handles dead, the default capacity back.
void ResetPool() {
    auto& pool = State();
    pool.free.clear();
    for (std::size_t index = 0; index < pool.coreCount; ++index) {
        Core& core = CoreAt(pool, index);
        // A plugin marks a core that is in use or not yet released; free cores lost theirs in
        // Clear.
        if (core.plugin != nullptr) {
            ++core.generation;
        }
        Clear(core);
        pool.free.push_back(&core);
    }
    // Lowest address handed out first, as Reserve does.
    std::reverse(pool.free.begin(), pool.free.end());
    pool.running.clear();
    pool.deferred.clear();
    pool.liveTweens = 0;
    pool.liveSequences = 0;
    pool.depth = 0;
    pool.tweenCapacity = 0;
    pool.sequenceCapacity = 0;
    pool.logging = true;
}

RUNTIME_PROCESS_RESET(Engine, ResetPool);

}  // namespace

// The caller still has to give the core a plugin, since Update and KillCore use it without a null
// test.
Core& Acquire(bool isSequence) {
    Pool& pool = InitializedState();
    if (isSequence) {
        ++pool.liveSequences;
        GrowIfNeeded(pool.liveSequences, pool.sequenceCapacity, "Sequence");
    } else {
        ++pool.liveTweens;
        GrowIfNeeded(pool.liveTweens, pool.tweenCapacity, "Tween");
    }
    Core* core;
    // Can be empty within capacity: a killed tween stops counting at once, but its core comes back
    // only at its release.
    if (pool.free.empty()) {
        core = &AddCore(pool);
    } else {
        core = pool.free.back();
        pool.free.pop_back();
    }
    core->isSequence = isSequence;
    core->listed = true;
    pool.running.push_back(core);
    return *core;
}

// The callers in this file hold a DepthScope, so the core can still be read after a callback has
// killed it; `killed` is tested after each one for that reason.
void AdvanceTo(Core& core, double time, bool fireCallbacks) {
    core.elapsed = time;
    if (time < core.delay) {
        // Only a sequence moves a started tween back into its delay.
        if (core.started) {
            core.completed = false;
            core.completedLoops = 0;
            core.plugin->Render({Progress(core, 0, 0), 0, 0, fireCallbacks});
        }
        return;
    }
    if (!core.started) {
        core.started = true;
        core.plugin->Startup();
        if (fireCallbacks && core.cold->onStart) {
            core.cold->onStart();
            if (core.killed) {
                return;
            }
        }
    }

    const double loopTime = time - core.delay;
    const double duration = core.duration;
    std::int64_t loopIndex = 0;
    // The fraction of the current loop played, and the same in seconds.
    double fraction = 1;
    double position = 0;
    std::int64_t completedLoops = 0;
    bool done = false;
    if (duration <= 0) {
        if (core.IsEndless()) {
            // A loop without length ends on every advance.
            loopIndex = core.completedLoops;
            completedLoops = loopIndex + 1;
        } else {
            loopIndex = core.loops - 1;
            completedLoops = core.loops;
            done = true;
        }
    } else if (!core.IsEndless() && loopTime >= duration * core.loops) {
        // The last index, not `loops`, keeps a yoyo in the direction of its last loop: with 2
        // loops, index 1 and fraction 1 give time 0, the start value.
        loopIndex = core.loops - 1;
        position = duration;
        completedLoops = core.loops;
        done = true;
    } else if (core.loops == 1) {
        fraction = loopTime / duration;
        position = loopTime;
    } else {
        // With a duration of 2, 3 loops and a loop time of 5, 2.5 loops are played: index 2,
        // fraction 0.5, position 1. A time exactly on an inner loop end shows the start of the
        // next loop.
        const double loopsPlayed = loopTime / duration;
        loopIndex = static_cast<std::int64_t>(loopsPlayed);
        fraction = loopsPlayed - static_cast<double>(loopIndex);
        position = fraction * duration;
        completedLoops = loopIndex;
    }

    const std::int64_t previousLoops = core.completedLoops;
    const bool wasCompleted = core.completed;
    core.completedLoops = completedLoops;
    core.plugin->Render({Progress(core, static_cast<float>(fraction), loopIndex), loopIndex,
                         position, fireCallbacks});
    if (core.killed) {
        return;
    }
    // Set before the callbacks, so IsComplete is true for a handle used in OnComplete.
    core.completed = done;
    if (!fireCallbacks) {
        return;
    }
    if (core.hasUpdateCallback) {
        core.cold->onUpdate();
        if (core.killed) {
            return;
        }
    }
    // A jump from 1 to 4 played loops runs it three times; a move back does not run it.
    for (std::int64_t loop = previousLoops; loop < completedLoops && core.cold->onStepComplete;
         ++loop) {
        core.cold->onStepComplete();
        if (core.killed) {
            return;
        }
    }
    // `wasCompleted` keeps a second render at the end from reporting completion again.
    if (done && !wasCompleted && core.cold->onComplete) {
        core.cold->onComplete();
    }
}

// The mark, the generation and the counts change before any callback, so a nested kill of the same
// tween returns at once and OnKill finds its handle dead.
void KillCore(Core& core) {
    if (core.killed) {
        return;
    }
    Pool& pool = State();
    DepthScope scope;
    core.killed = true;
    ++core.generation;
    if (core.isSequence) {
        --pool.liveSequences;
    } else {
        --pool.liveTweens;
    }
    core.plugin->KillChildren();
    if (core.cold->onKill) {
        core.cold->onKill();
    }
    Recycle(core);
}

void CheckTimingEditable(const Core& core) {
    if (core.started || core.parent != nullptr) {
        throw Runtime::InvalidOperationException(
            "The delay and loops of a tween cannot change once it has started or joined a "
            "sequence.");
    }
}

}  // namespace TweenDetail

using TweenDetail::Core;

bool TweenHandle::IsPlaying() const {
    const Core* core = Live();
    return core != nullptr && !core->paused && !core->completed;
}

bool TweenHandle::IsComplete() const {
    const Core* core = Live();
    return core != nullptr && core->completed;
}

float TweenHandle::Duration() const {
    const Core* core = Live();
    return core != nullptr ? core->duration : 0;
}

float TweenHandle::Delay() const {
    const Core* core = Live();
    return core != nullptr ? core->delay : 0;
}

int TweenHandle::Loops() const {
    const Core* core = Live();
    return core != nullptr ? core->loops : 0;
}

double TweenHandle::Elapsed() const {
    const Core* core = Live();
    return core != nullptr ? core->elapsed : 0;
}

// For a live tween the reference points into the pool, and Clear empties that record at release:
// copy the id to keep it.
const TweenId& TweenHandle::Id() const {
    static const TweenId none;
    const Core* core = Live();
    return core != nullptr ? core->cold->id : none;
}

Core* TweenHandle::LiveTopLevel() const {
    Core* core = Live();
    return core != nullptr && core->parent == nullptr ? core : nullptr;
}

void TweenHandle::Kill(bool complete) {
    if (Core* core = LiveTopLevel()) {
        TweenDetail::KillTopLevel(*core, complete);
    }
}

void TweenHandle::Pause() {
    if (Core* core = LiveTopLevel()) {
        core->paused = true;
    }
}

void TweenHandle::Play() {
    if (Core* core = LiveTopLevel()) {
        core->paused = false;
    }
}

void TweenHandle::Goto(float seconds, bool andPlay) {
    constexpr float kLongest = 365.0f * 24 * 3600;
    Core* core = LiveTopLevel();
    if (core == nullptr) {
        return;
    }
    // Written so that NaN lands on 0.
    const float to = seconds > 0 ? std::min(seconds, kLongest) : 0;
    // Keeps the core from being released if a callback kills the tween, so the tests below still
    // read this tween's own record.
    TweenDetail::DepthScope scope;
    TweenDetail::AdvanceTo(*core, core->delay + static_cast<double>(to), true);
    if (core->killed) {
        return;
    }
    // Step leaves completed tweens alone, so the auto-kill has to happen here.
    if (core->completed && core->autoKill) {
        TweenDetail::KillCore(*core);
        return;
    }
    core->paused = !andPlay;
}

void TweenHandle::Restart(bool includeDelay) {
    if (Core* core = LiveTopLevel()) {
        TweenDetail::MoveToStart(*core, includeDelay, false);
    }
}

void TweenHandle::Rewind(bool includeDelay) {
    if (Core* core = LiveTopLevel()) {
        TweenDetail::MoveToStart(*core, includeDelay, true);
    }
}

std::int64_t TweenHandle::CompletedLoops() const {
    const Core* core = Live();
    return core != nullptr ? core->completedLoops : 0;
}

Engine::Sequence Tweens::Sequence() {
    return Engine::Sequence(TweenDetail::CreateSequence());
}

void Tweens::Own(Tween& tween, Ref<Object> owner) {
    if (Core* core = tween._core) {
        core->cold->owner = std::move(owner);
        // OwnerGone tests this flag first, so an owner set without it would go unnoticed.
        core->hasGuard = core->cold->owner.IsSet() || core->cold->link.IsSet();
    }
}

int Tweens::Kill(const TweenId& id, bool complete) {
    // An unset id equals that of every untagged tween and would kill them all.
    if (!id.IsSet()) {
        return 0;
    }
    return TweenDetail::KillMatching([&id](const Core& core) { return core.cold->id == id; },
                                     complete);
}

int Tweens::KillTarget(const void* target, bool complete) {
    // Null is the target of tweens that were never given one, so it would match all of those.
    if (target == nullptr) {
        return 0;
    }
    return TweenDetail::KillMatching(
        [target](const Core& core) { return core.cold->target == target; }, complete);
}

int Tweens::KillAll(bool complete) {
    return TweenDetail::KillMatching([](const Core&) { return true; }, complete);
}

bool Tweens::IsTweening(const TweenId& id, bool playingOnly) {
    if (!id.IsSet()) {
        return false;
    }
    const auto& running = TweenDetail::InitializedState().running;
    return std::any_of(running.begin(), running.end(), [&](const Core* core) {
        // Killed tweens stay listed until the next Update, so they must be ruled out here.
        return !core->killed && core->parent == nullptr && core->cold->id == id
               && !(playingOnly && core->paused);
    });
}

// Nested tweens count too: a sequence that holds three tweens adds 4.
int Tweens::ActiveCount() {
    const auto& pool = TweenDetail::InitializedState();
    return pool.liveTweens + pool.liveSequences;
}

void Tweens::SetCapacity(int tweens, int sequences) {
    auto& pool = TweenDetail::InitializedState();
    // At least 1, because a 0 would bring back the defaults at the next InitializedState.
    pool.tweenCapacity = std::max(tweens, 1);
    pool.sequenceCapacity = std::max(sequences, 1);
    TweenDetail::Reserve(pool);
}

int Tweens::TweenCapacity() {
    return TweenDetail::InitializedState().tweenCapacity;
}

int Tweens::SequenceCapacity() {
    return TweenDetail::InitializedState().sequenceCapacity;
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    auto& pool = TweenDetail::InitializedState();
    TweenDetail::DepthScope scope;
    auto& running = pool.running;
    // Tweens created by callbacks of this pass are appended past `count` and wait.
    const std::size_t count = running.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Core* core = running[i];
        if (!core->killed && core->parent == nullptr && !core->paused) {
            try {
                TweenDetail::Step(*core, core->timeMode == TimeMode::Unscaled ? unscaledDeltaTime
                                                                              : deltaTime);
            } catch (...) {
                TweenDetail::LogAndKill(*core);
            }
        }
        if (core->killed || core->parent != nullptr) {
            // Has to be cleared before Recycle, which ignores listed cores. A live tween that
            // joined a sequence is just dropped here, as its sequence drives it.
            core->listed = false;
            if (core->killed) {
                TweenDetail::Recycle(*core);
            }
            continue;
        }
        running[kept++] = core;
    }
    // With 5 entries, 3 kept and 1 added by a callback, entries 3 and 4 go and the added one moves
    // to index 3.
    running.erase(running.begin() + static_cast<std::ptrdiff_t>(kept),
                  running.begin() + static_cast<std::ptrdiff_t>(count));
}

void Tweens::Install() {
    // The deltas are read each time the phase runs, not at installation.
    FrameLoop::SetPhaseHandler(FramePhase::Tweens,
                               [] { Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
}

bool Tweens::IsLogging() {
    return TweenDetail::State().logging;
}

void Tweens::SetLogging(bool logging) {
    TweenDetail::State().logging = logging;
}

void Tweens::LogWarning(std::string_view message) {
    if (TweenDetail::State().logging) {
        Runtime::Console::LogWarning(message);
    }
}

}  // namespace Engine

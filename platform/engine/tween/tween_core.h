#pragma once

// The tween engine's own record of a tween or sequence. Game code reaches it only through the
// handles of tween.h and sequence.h; this header is here for the templates that create tweens.
//
// Cores live in a pool whose storage never moves and are reused after they die; a handle knows
// its core by address and generation, so a handle of a dead tween never reaches the next tween
// that reuses the core. The pool only grows (SetCapacity, or when more tweens run at once than
// its capacity), so a running frame allocates nothing.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/tween_id.h"

namespace Engine {

// How a tween with more than one loop repeats: from the start each time, or forward and back.
enum class LoopType : std::uint8_t {
    Restart = 0,
    Yoyo = 1,
};

// Scaled tweens follow the game's time scale; unscaled ones run on real frame time.
enum class TimeMode : std::uint8_t {
    Scaled = 0,
    Unscaled = 1,
};

namespace TweenDetail {

struct RenderState {
    // The eased progress of the current loop (0 at its start, 1 at its end).
    float eased;
    // The current loop, from 0.
    std::int64_t loopIndex;
    // Seconds into the current loop, 0 to the loop's duration.
    double position;
    // False while a sequence rewinds its tweens for the next loop: no callback runs then.
    bool fireCallbacks;
};

// What a tween animates: a value through a getter and a setter, a path, or a sequence's
// timeline. Values implement Apply; a sequence implements Render, which sees the loop and
// the time within it.
class Plugin {
public:
    virtual ~Plugin() = default;

    // Called once, when the tween first starts (after its delay): reads the start values.
    virtual void Startup() {}

    virtual void Render(const RenderState& state) { Apply(state.eased); }

    // Writes the value at eased progress `eased`.
    virtual void Apply(float eased) { (void)eased; }

    // A sequence kills the tweens it holds.
    virtual void KillChildren() {}
};

// Plugins up to this size live inside their core (a value tween of a vector, colour or rotation
// whose getter and setter capture a pointer each); larger ones are allocated. With it a core
// fills two cache lines exactly.
inline constexpr std::size_t kInlinePluginBytes = 56;
inline constexpr std::size_t kInlinePluginAlignment = alignof(double);

// What only settings, lookups and callbacks read: kept apart from the core, so that the frame
// pass streams through small records.
struct ColdData {
    // Killed (without completing) once destroyed: the object the tween animates, whose memory
    // the tween also keeps valid, and an object the tween's life was linked to.
    Ref<Object> owner;
    Ref<Object> link;
    TweenId id;
    const void* target = nullptr;
    EaseFunction customEase;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;
};

struct alignas(64) Core {
    Core() = default;
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    ~Core() { DestroyPlugin(); }

    template <class P, class... Args>
    P& EmplacePlugin(Args&&... args) {
        if constexpr (sizeof(P) <= kInlinePluginBytes && alignof(P) <= kInlinePluginAlignment) {
            auto* plugin = new (pluginStorage) P(std::forward<Args>(args)...);
            pluginInline = true;
            this->plugin = plugin;
            return *plugin;
        } else {
            auto* plugin = new P(std::forward<Args>(args)...);
            pluginInline = false;
            this->plugin = plugin;
            return *plugin;
        }
    }

    void DestroyPlugin() {
        if (plugin == nullptr) {
            return;
        }
        if (pluginInline) {
            plugin->~Plugin();
        } else {
            delete plugin;
        }
        plugin = nullptr;
    }

    bool IsEndless() const { return loops < 0; }

    double elapsed = 0;
    std::int64_t completedLoops = 0;
    Plugin* plugin = nullptr;
    // The sequence that holds this tween, if any.
    Core* parent = nullptr;
    ColdData* cold = nullptr;
    float delay = 0;
    float duration = 0;
    // -1: endless.
    int loops = 1;
    std::uint32_t generation = 1;
    Ease ease = Ease::Unset;
    LoopType loopType = LoopType::Restart;
    TimeMode timeMode = TimeMode::Scaled;
    bool started = false;
    bool completed = false;
    bool paused = false;
    bool killed = false;
    bool isSequence = false;
    // Listed in the engine's list of top-level tweens.
    bool listed = false;
    bool pluginInline = false;
    // An owner or a link is set; an OnUpdate callback is set.
    bool hasGuard = false;
    bool hasUpdateCallback = false;
    // Dies when it completes; otherwise it stays, complete, for Restart and Rewind.
    bool autoKill = true;
    alignas(kInlinePluginAlignment) std::byte pluginStorage[kInlinePluginBytes];
};

static_assert(sizeof(Core) == 128, "a core should fill two cache lines");

// A new core from the pool, listed for the frame pass.
Core& Acquire(bool isSequence);

// A new, empty sequence.
Core& CreateSequence();

// Moves the tween to `time` seconds since it began to count (its delay included), forward or
// back: starts it when it first gets past its delay, renders its value and, when
// `fireCallbacks`, runs the callbacks of what it passed. Sequences drive their tweens with it.
void AdvanceTo(Core& core, double time, bool fireCallbacks);

// Kills the tween (and what a sequence holds) without completing it, running OnKill.
void KillCore(Core& core);

}  // namespace TweenDetail
}  // namespace Engine

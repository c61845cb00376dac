/*
 * Drives behaviours through the phases of a frame: pending starts, updates, routines, then the
 * end-of-frame work. One process-wide state holds the registry in call order and the destroy
 * queue, plus two lists of raw pointers derived from the registry. Any change to the registry must
 * drop both lists, and the next pass rebuilds what it needs. A pass works on the list it began
 * with, so callbacks may register behaviours while it runs.
 */
#include "platform/engine/scene_loop.h"

#include <algorithm>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/end_of_frame_routines.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_manager.h"
#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"

namespace Engine {

namespace {

struct LoopCounters {
    // Registered behaviours in call order: execution order, then registration.
    std::vector<std::shared_ptr<Behaviour>> behaviours;
    // The same order as the passes walk it, made on the first pass after a change, so that a
    // frame walks its behaviours without copying or counting references.
    std::shared_ptr<const std::vector<Behaviour*>> walk;
    // Registered behaviours whose Start has not run, in call order; those of a disabled object
    // can wait there for the whole game. Made on the first start pass after a change (null until
    // then), so that passes with none pending cost nothing.
    std::shared_ptr<const std::vector<Behaviour*>> pendingStarts;
    // Running total of the changes reported through CountRoutines. At zero the two routine phases
    // return without walking anything.
    long long routines = 0;
    long long nextRegistrationIndex = 0;
    // Owns its objects, so a queued one stays alive until its teardown.
    std::vector<std::shared_ptr<Object>> destroyQueue;
};

LoopCounters& LoopState() {
    static LoopCounters state;
    return state;
}

}  // namespace

// Replaces the whole state at once, which releases the registry's references and starts
// registration indices at 0 again.
RUNTIME_PROCESS_RESET(Engine, [] { LoopState() = LoopCounters(); });

void SceneLoop::Install() {
    FrameLoop::SetPhaseHandler(FramePhase::FixedUpdate, RunFixedUpdate);
    FrameLoop::SetPhaseHandler(FramePhase::FixedStepRoutines, RunFixedStepRoutines);
    FrameLoop::SetPhaseHandler(FramePhase::Update, RunUpdate);
    FrameLoop::SetPhaseHandler(FramePhase::Routines, RunRoutines);
    FrameLoop::SetPhaseHandler(FramePhase::LateUpdate, RunLateUpdate);
    FrameLoop::SetPhaseHandler(FramePhase::EndOfFrame, RunEndOfFrame);
}

// Checks _running just before each call, so a behaviour that an earlier callback switched off is
// skipped in the same pass. An exception is logged and the pass goes on with the next behaviour.
template <class Callback>
void SceneLoop::ForEachRunning(const Callback& callback) {
    LoopCounters& state = LoopState();
    if (state.walk == nullptr) {
        auto walk = std::make_shared<std::vector<Behaviour*>>();
        walk->reserve(state.behaviours.size());
        for (const auto& behaviour : state.behaviours) {
            walk->push_back(behaviour.get());
        }
        state.walk = std::move(walk);
    }
    // Held for the pass: a behaviour registered meanwhile waits for the next one. Behaviours
    // leave the registry only in the end-of-frame destroys and at quit, never during a pass.
    const auto walk = state.walk;
    for (Behaviour* behaviour : *walk) {
        if (behaviour->_running) {
            try {
                callback(*behaviour);
            } catch (...) {
                Runtime::Console::LogException(std::current_exception());
            }
        }
    }
}

// With A and C running and B disabled, the first pass starts A and C. The next one rebuilds the
// list as just B, and later passes reuse it until something changes.
void SceneLoop::RunPendingStarts() {
    LoopCounters& state = LoopState();
    if (state.pendingStarts == nullptr) {
        auto pending = std::make_shared<std::vector<Behaviour*>>();
        for (const auto& behaviour : state.behaviours) {
            if (!behaviour->_started) {
                pending->push_back(behaviour.get());
            }
        }
        state.pendingStarts = std::move(pending);
    }
    // Held for the pass, as in ForEachRunning.
    const auto pending = state.pendingStarts;
    for (Behaviour* behaviour : *pending) {
        if (behaviour->_running && !behaviour->_started) {
            // Set before the call, so a Start that throws is not run again.
            behaviour->_started = true;
            state.pendingStarts.reset();
            try {
                behaviour->Start();
            } catch (...) {
                Runtime::Console::LogException(std::current_exception());
            }
        }
    }
}

// Starts run before fixed steps and before Update, so Start precedes whichever comes first. A
// behaviour registered by another's Start is already in the walk that follows, and the _started
// check holds it back until its own Start has run.
void SceneLoop::RunFixedUpdate() {
    RunPendingStarts();
    ForEachRunning([](Behaviour& behaviour) {
        if (behaviour._started) {
            behaviour.FixedUpdate();
        }
    });
}

void SceneLoop::RunUpdate() {
    RunPendingStarts();
    ForEachRunning([](Behaviour& behaviour) {
        if (behaviour._started) {
            behaviour.Update();
        }
    });
}

void SceneLoop::CountRoutines(int change) {
    LoopState().routines += change;
}

void SceneLoop::RunFixedStepRoutines() {
    if (LoopState().routines <= 0) {
        return;
    }
    ForEachRunning([](Behaviour& behaviour) { behaviour.ResumeRoutines(true); });
}

void SceneLoop::RunRoutines() {
    if (LoopState().routines <= 0) {
        return;
    }
    ForEachRunning([](Behaviour& behaviour) { behaviour.ResumeRoutines(false); });
}

// Has no start pass of its own: a behaviour registered during Update gets no LateUpdate until it
// has started.
void SceneLoop::RunLateUpdate() {
    ForEachRunning([](Behaviour& behaviour) {
        if (behaviour._started) {
            behaviour.LateUpdate();
        }
    });
}

// Destroys come after routines and loads, so whatever those queue is torn down in the same frame,
// and before unloads are completed.
void SceneLoop::RunEndOfFrame() {
    for (const auto& behaviour : EndOfFrameRoutines::BeginPass()) {
        if (behaviour->_running) {
            behaviour->ResumeRoutines(false);
        }
    }
    EndOfFrameRoutines::EndPass();
    SceneManager::AdvanceLoads();
    ProcessDestroys();
    SceneManager::CompleteUnloads();
}

void SceneLoop::Register(const std::shared_ptr<Behaviour>& behaviour) {
    LoopCounters& state = LoopState();
    behaviour->_registrationIndex = state.nextRegistrationIndex++;
    // upper_bound inserts behind equal orders, which keeps registration order among them: a new 0
    // added to orders 0, 0, 5 lands third, ahead of the 5.
    auto position = std::upper_bound(
        state.behaviours.begin(), state.behaviours.end(), behaviour->_executionOrder,
        [](int order, const auto& other) { return order < other->_executionOrder; });
    state.behaviours.insert(position, behaviour);
    state.walk.reset();
    state.pendingStarts.reset();
}

void SceneLoop::Unregister(const Behaviour* behaviour) {
    LoopCounters& state = LoopState();
    if (std::erase_if(state.behaviours,
                      [behaviour](const auto& each) { return each.get() == behaviour; })
        > 0) {
        // Both lists hold raw pointers, and a later pass would otherwise call into a behaviour
        // that may be gone.
        state.walk.reset();
        state.pendingStarts.reset();
    }
}

void SceneLoop::QueueDestroy(std::shared_ptr<Object> object) {
    LoopState().destroyQueue.push_back(std::move(object));
}

void SceneLoop::ProcessDestroys() {
    LoopCounters& state = LoopState();
    while (!state.destroyQueue.empty()) {
        // The batch is moved out because a teardown may queue more objects, which would disturb
        // the loop over it. The outer loop repeats until nothing is added.
        auto queue = std::move(state.destroyQueue);
        state.destroyQueue.clear();
        for (const auto& object : queue) {
            // An object may be queued twice, or already torn down by an earlier entry.
            if (!object->IsDestroyed()) {
                object->Teardown();
            }
        }
    }
}

// Reaches running behaviours whether or not they have started, as do the focus and quit
// broadcasts.
void SceneLoop::BroadcastPause(bool paused) {
    ForEachRunning([paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void SceneLoop::BroadcastFocus(bool focused) {
    ForEachRunning([focused](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

// Quit callbacks finish before any object is destroyed, so they can still use each other. The
// queue is then emptied here rather than at the end of a frame.
void SceneLoop::BroadcastQuit() {
    ForEachRunning([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
    SceneManager::DestroyAllObjects();
    ProcessDestroys();
}

}  // namespace Engine

#pragma once

// The animator stand-in: a store of named parameters (float, int, bool, read and written by the
// hash of their name) and the states of its controller, each with the state behaviours that
// hear when the animator enters it. Nothing is animated; whoever drives the state machine (a
// front end, a test) calls EnterState.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/scriptable_object.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class Animator;

// The state being entered.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    // Seconds of the state's clip.
    float length = 0;
};

// Behaviour of an animator state, a shared asset of the controller.
class StateMachineBehaviour : public ScriptableObject {
public:
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo,
                              int layerIndex) {
        (void)animator;
        (void)stateInfo;
        (void)layerIndex;
    }
};

class Animator final : public Behaviour {
public:
    // The stable hash by which parameters and states are named.
    static int StringToHash(std::string_view name);

    // A parameter that was never set reads 0 or false.
    float GetFloat(int hash) const;
    int GetInteger(int hash) const;
    bool GetBool(int hash) const;

    void SetFloat(int hash, float value) { _parameters[hash] = value; }

    void SetInteger(int hash, int value) { _parameters[hash] = value; }

    void SetBool(int hash, bool value) { _parameters[hash] = value; }

    // Adds a behaviour to the state `stateName` (made when missing).
    void AddStateBehaviour(std::string_view stateName,
                           std::shared_ptr<StateMachineBehaviour> behaviour);

    // Enters the state: each of its behaviours hears it, in the order they were added. A
    // failing behaviour is logged and the others still hear it. Ignored while the animator is
    // not running; an unknown state has no behaviours.
    void EnterState(std::string_view stateName, int layerIndex = 0);

private:
    struct State {
        std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
    };

    template <class T>
    T Get(int hash) const;

    std::unordered_map<int, std::variant<float, int, bool>> _parameters;
    std::unordered_map<int, State> _states;
};

RUNTIME_TYPE_NAME(Animator, "Engine.Animator")

}  // namespace Engine

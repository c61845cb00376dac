#pragma once

// The animator stand-in: a store of named parameters (float, int, bool and trigger, read and
// written by the hash of their name; the kind is the one last written) and the states of its
// controller, each with a length and the state
// behaviours that hear when the animator enters, runs (each update) and leaves it, or enters and
// leaves a sub-state machine of it. Whoever drives the state machine (a front end, a test) calls
// EnterState, ExitState and the sub-state-machine calls; a state may also be entered by a trigger
// that its data names, or as the animator's default state whenever it is enabled.
//
// A state's clip may carry timed events: once the state has run that long (its time starts at 0
// on each entry and runs with the animator's speed), the event's function reaches every component
// of the animator's object that takes animation events (IAnimationEventReceiver), once an entry.
// An event may carry a text argument, which only a function that takes one receives; an event
// nothing receives is warned about. A clip file's events are checked as it is read: each names a
// function and fires at a finite time from 0 on.
//
// Animation is a set of local poses for bone transforms (`SetAnimatedPose`): each update, every
// frame while the animator runs or by hand with Update(deltaTime) even while it is disabled,
// writes them to their transforms, as a clip would. A humanoid's bones are found by their
// role (`GetBoneTransform`).

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/scriptable_object.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class Animator;

class Transform;
class SceneObject;

// The state being entered, run or left.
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

    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo,
                               int layerIndex) {
        (void)animator;
        (void)stateInfo;
        (void)layerIndex;
    }

    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo,
                             int layerIndex) {
        (void)animator;
        (void)stateInfo;
        (void)layerIndex;
    }

    virtual void OnStateMachineEnter(Animator& animator, int stateMachinePathHash) {
        (void)animator;
        (void)stateMachinePathHash;
    }

    virtual void OnStateMachineExit(Animator& animator, int stateMachinePathHash) {
        (void)animator;
        (void)stateMachinePathHash;
    }
};

// A component that takes a clip's events by their function name.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;

    // Runs the function when the receiver has one of that name that takes no argument; false
    // when it has none.
    virtual bool ReceiveAnimationEvent(std::string_view function) {
        (void)function;
        return false;
    }

    // Runs the function with the event's argument when the receiver has one of that name that
    // takes a text; false when it has none.
    virtual bool ReceiveAnimationEventWithArgument(std::string_view function,
                                                   std::string_view argument) {
        (void)function;
        (void)argument;
        return false;
    }
};

// One timed event of a state's clip; an empty argument is none.
struct AnimatorClipEvent {
    float time = 0;
    std::string function;
    std::string argument;

    template <class Self = AnimatorClipEvent>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("time", &Self::time), Field("function", &Self::function),
                          Field("argument", &Self::argument)};
    }
};

// A state as scene data: its clip's length and events, and the trigger that enters it.
struct AnimatorStateData {
    std::string name;
    float length = 0;
    std::string trigger;
    std::vector<AnimatorClipEvent> events;

    template <class Self = AnimatorStateData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("name", &Self::name), Field("length", &Self::length),
                          Field("trigger", &Self::trigger), Field("events", &Self::events)};
    }
};

// The controller asset an animator plays.
class RuntimeAnimatorController : public ScriptableObject {};

RUNTIME_TYPE_NAME(RuntimeAnimatorController, "Engine.RuntimeAnimatorController")

// The roles of a humanoid's bones.
enum class HumanBodyBones {
    Hips = 0,
    LeftUpperLeg = 1,
    RightUpperLeg = 2,
    LeftLowerLeg = 3,
    RightLowerLeg = 4,
    LeftFoot = 5,
    RightFoot = 6,
    Spine = 7,
    Chest = 8,
    Neck = 9,
    Head = 10,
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

    // A trigger stays set until a transition (or ResetTrigger) uses it; it reads as a bool.
    // Every trigger set is kept in order (FiredTriggers), for tests.
    // A trigger that a state's data names enters that state on layer 0 at once, and is used.
    void SetTrigger(int hash);

    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }

    void ResetTrigger(int hash) { _parameters[hash] = Trigger{false}; }

    // Resets the parameters of trigger kind; the others keep their values.
    void ResetAllTriggers();

    const std::vector<int>& FiredTriggers() const { return _firedTriggers; }

    // The playback speed, 1 by default (0 stops the animation); the stand-in's clips hold still,
    // so it is kept for what reads it.
    float Speed() const { return _speed; }

    void SetSpeed(float speed) { _speed = speed; }

    // Jumps to the state (entering it as EnterState does); CurrentState reads it back, 0 for a
    // layer in no state.
    void Play(std::string_view stateName, int layerIndex = 0) { EnterState(stateName, layerIndex); }

    int CurrentState(int layerIndex = 0) const;

    const Ref<RuntimeAnimatorController>& Controller() const { return _controller; }

    void SetController(Ref<RuntimeAnimatorController> controller) {
        _controller = std::move(controller);
    }

    // Adds a behaviour to the state `stateName` (made when missing).
    void AddStateBehaviour(std::string_view stateName,
                           std::shared_ptr<StateMachineBehaviour> behaviour);

    // The seconds of the state's clip (made when missing).
    void SetStateLength(std::string_view stateName, float seconds);

    // A timed event of the state's clip (the state made when missing).
    void AddStateEvent(std::string_view stateName, float time, std::string function,
                       std::string argument = {});

    // How long the layer has been in its current state; 0 in none.
    float StateTime(int layerIndex = 0) const;

    // The layers in use: one past the highest layer that entered a state, at least 1.
    int LayerCount() const;

    // Named layers (Fields "layers"): the index of the layer of that name, or -1.
    int GetLayerIndex(std::string_view name) const;

    void SetLayerNames(std::vector<std::string> names) { _layerNames = std::move(names); }

    // How much a layer counts: 1 for the base layer and 0 for the others until set.
    float GetLayerWeight(int layerIndex) const;

    void SetLayerWeight(int layerIndex, float weight) { _layerWeights[layerIndex] = weight; }

    // Entered each time the animator is enabled; none when empty.
    void SetDefaultState(std::string name) { _defaultState = std::move(name); }

    // Run as a file's fields are read (component_types.h): throws an invalid-data error naming
    // the first state event without a function or with a time that is negative or not finite.
    void CheckFields() const;

    template <class Self = Animator>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("states", &Self::_stateData),
                          Runtime::Field("defaultState", &Self::_defaultState),
                          Runtime::Field("layers", &Self::_layerNames)};
    }

    // Leaves the current state of the layer, then enters this one: each of its behaviours hears
    // it, in the order they were added, and hears each update while the state runs. A failing
    // behaviour is logged and the others still hear it. Ignored while the animator is not
    // running; an unknown state has no behaviours.
    void EnterState(std::string_view stateName, int layerIndex = 0);
    // Leaves the current state of the layer; nothing when there is none.
    void ExitState(int layerIndex = 0);

    // The behaviours of the state hear that the animator enters or leaves a sub-state machine
    // of it (the machine's path hash is the state's).
    void EnterSubStateMachine(std::string_view stateName);
    void ExitSubStateMachine(std::string_view stateName);

    // Steps the animation by `deltaTime` (also while the animator is disabled): the animated
    // poses are written and the current states' behaviours hear an update.
    void Update(float deltaTime);

    // What the clips write to `bone` at every update.
    void SetAnimatedPose(Engine::Transform& bone, const Vector3& localPosition,
                         const Quaternion& localRotation);

    // The bone of a humanoid in that role; null when it has none.
    Engine::Transform* GetBoneTransform(HumanBodyBones bone) const;
    void SetBoneTransform(HumanBodyBones bone, Engine::Transform* transform);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    struct State {
        std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
        float length = 0;
        // In the order of their times.
        std::vector<AnimatorClipEvent> events;
    };

    // How far a layer is into its current state.
    struct Progress {
        float time = 0;
        std::size_t firedEvents = 0;
    };

    void EnterStateByHash(int hash, int layerIndex);
    void FireDueEvents(int layerIndex, int hash);
    void SendAnimationEvent(const AnimatorClipEvent& event);

    struct Pose {
        Engine::Transform* bone;
        Ref<Engine::SceneObject> owner;
        Vector3 localPosition;
        Quaternion localRotation;
    };

    // Calls `call(behaviour, info)` for each behaviour of the state, logging failures.
    template <class Call>
    void Notify(int stateHash, Call call);

    template <class T>
    T Get(int hash) const;

    struct Trigger {
        bool set = false;
    };

    std::unordered_map<int, std::variant<float, int, bool, Trigger>> _parameters;
    std::vector<int> _firedTriggers;
    float _speed = 1;
    std::unordered_map<int, State> _states;
    // The current state's hash of each layer that is in one.
    std::unordered_map<int, int> _currentStates;
    std::unordered_map<int, Progress> _progress;
    // The state each trigger enters, by their hashes.
    std::unordered_map<int, int> _triggerStates;
    std::vector<AnimatorStateData> _stateData;
    std::string _defaultState;
    std::vector<std::string> _layerNames;
    std::unordered_map<int, float> _layerWeights;
    Ref<RuntimeAnimatorController> _controller;
    std::vector<Pose> _poses;
    std::unordered_map<int, Engine::Transform*> _bones;
};

RUNTIME_TYPE_NAME(Animator, "Engine.Animator")
// Looked up by many units: its key is made once, in animator.cc.
RUNTIME_TYPE_KEY_ELSEWHERE(Animator);

// The conversions of the animator's data compile once, in animator.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AnimatorClipEvent);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AnimatorStateData);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Animator);

}  // namespace Engine

/*
 * Keeps an animator's parameters and the state of each layer, and turns entries, exits and elapsed
 * time into calls on state behaviours and event receivers. Awake copies the loaded state data into
 * tables keyed by name hash; enabling, Play and triggers then enter states through
 * EnterStateByHash, which leaves the layer's old state first. An update writes the poses, advances
 * each layer's time, fires the events that came due and then tells the behaviours. Callbacks may
 * call back into the animator, so its tables are brought up to date before a callback runs.
 */
#include "platform/engine/animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/exception.h"

namespace Engine {

int Animator::StringToHash(std::string_view name) {
    // 32-bit FNV-1a: the same name gives the same hash on every run and platform.
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        // Where char is signed, a byte above 127 would otherwise widen to a negative value and
        // flip the upper bits as well, so the hash would differ between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    // Hashes from 2^31 up come out negative: "a" hashes to 0xE40C292C, which is returned as
    // -468965076.
    return static_cast<int>(hash);
}

template <class T>
T Animator::Get(int hash) const {
    // A lookup that adds nothing, so reading an unset name leaves no entry. A stored value is
    // converted from the kind last written: after SetFloat with 1.5, GetInteger gives 1 and
    // GetBool gives true.
    auto found = _parameters.find(hash);
    if (found == _parameters.end()) {
        return T{};
    }
    return std::visit(
        [](auto value) {
            // Trigger is a struct with no conversion to T; the compile-time branch keeps the plain
            // cast below from being instantiated for it.
            if constexpr (std::is_same_v<decltype(value), Trigger>) {
                return static_cast<T>(value.set);
            } else {
                return static_cast<T>(value);
            }
        },
        found->second);
}

void Animator::ResetAllTriggers() {
    for (auto& [hash, value] : _parameters) {
        // The kind last written decides: a name set as a trigger and later with SetBool holds a
        // bool and is left alone.
        if (std::holds_alternative<Trigger>(value)) {
            value = Trigger{false};
        }
    }
}

int Animator::CurrentState(int layerIndex) const {
    const auto found = _currentStates.find(layerIndex);
    return found != _currentStates.end() ? found->second : 0;
}

float Animator::GetFloat(int hash) const {
    return Get<float>(hash);
}

int Animator::GetInteger(int hash) const {
    return Get<int>(hash);
}

bool Animator::GetBool(int hash) const {
    return Get<bool>(hash);
}

void Animator::AddStateBehaviour(std::string_view stateName,
                                 std::shared_ptr<StateMachineBehaviour> behaviour) {
    _states[StringToHash(stateName)].behaviours.push_back(std::move(behaviour));
}

void Animator::SetStateLength(std::string_view stateName, float seconds) {
    _states[StringToHash(stateName)].length = seconds;
}

template <class Call>
void Animator::Notify(int stateHash, Call call) {
    auto found = _states.find(stateHash);
    if (found == _states.end()) {
        return;
    }
    // Taken before the first call, so every behaviour gets the same length even if one of them
    // calls SetStateLength.
    const AnimatorStateInfo info{stateHash, found->second.length};
    // A copy: a behaviour may add others.
    const std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours = found->second.behaviours;
    for (const auto& behaviour : behaviours) {
        try {
            call(*behaviour, info);
        } catch (...) {
            Runtime::Console::LogException(std::current_exception());
        }
    }
}

void Animator::SetTrigger(int hash) {
    _parameters[hash] = Trigger{true};
    _firedTriggers.push_back(hash);
    if (const auto state = _triggerStates.find(hash); state != _triggerStates.end()) {
        // Used up before the entry, so OnStateEnter already reads the trigger as false.
        ResetTrigger(hash);
        EnterStateByHash(state->second, 0);
    }
}

void Animator::AddStateEvent(std::string_view stateName, float time, std::string function,
                             std::string argument) {
    auto& events = _states[StringToHash(stateName)].events;
    // Finds the first event later than `time`, so events with equal times keep the order they were
    // added in. FireDueEvents needs this sorting, because it stops at the first event that is not
    // yet due.
    const auto at = std::upper_bound(
        events.begin(), events.end(), time,
        [](float value, const AnimatorClipEvent& event) { return value < event.time; });
    events.insert(at, AnimatorClipEvent{time, std::move(function), std::move(argument)});
}

int Animator::LayerCount() const {
    int count = 1;
    for (const auto& [layer, state] : _currentStates) {
        (void)state;
        // ExitState removes a layer's entry, so the count can shrink: with layers 0 and 2 in
        // states it is 3, and once layer 2 is left it is 1.
        count = std::max(count, layer + 1);
    }
    return count;
}

float Animator::StateTime(int layerIndex) const {
    const auto found = _progress.find(layerIndex);
    return found != _progress.end() ? found->second.time : 0;
}

void Animator::Awake() {
    for (const AnimatorStateData& state : _stateData) {
        SetStateLength(state.name, state.length);
        for (const AnimatorClipEvent& event : state.events) {
            AddStateEvent(state.name, event.time, event.function, event.argument);
        }
        if (!state.trigger.empty()) {
            // When two states name the same trigger, the later one in the data wins.
            _triggerStates[StringToHash(state.trigger)] = StringToHash(state.name);
        }
    }
}

void Animator::OnEnable() {
    if (!_defaultState.empty()) {
        // Enabling again leaves whatever state layer 0 was in and starts the default one from time
        // 0.
        EnterState(_defaultState);
    }
}

void Animator::EnterState(std::string_view stateName, int layerIndex) {
    EnterStateByHash(StringToHash(stateName), layerIndex);
}

void Animator::EnterStateByHash(int hash, int layerIndex) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // Entering the state the layer is already in also counts as leaving it: the behaviours hear an
    // exit and an enter, and its events can fire again. The new state and its zeroed progress are
    // stored before Notify, so OnStateEnter sees them.
    ExitState(layerIndex);
    _currentStates[layerIndex] = hash;
    _progress[layerIndex] = {};
    Notify(hash, [&](StateMachineBehaviour& behaviour, const AnimatorStateInfo& info) {
        behaviour.OnStateEnter(*this, info, layerIndex);
    });
}

void Animator::ExitState(int layerIndex) {
    const auto current = _currentStates.find(layerIndex);
    if (current == _currentStates.end()) {
        return;
    }
    // Read before the erase, which invalidates `current`. By the time OnStateExit runs the layer
    // is in no state, so CurrentState gives 0 for it.
    const int hash = current->second;
    _currentStates.erase(current);
    _progress.erase(layerIndex);
    Notify(hash, [&](StateMachineBehaviour& behaviour, const AnimatorStateInfo& info) {
        behaviour.OnStateExit(*this, info, layerIndex);
    });
}

void Animator::EnterSubStateMachine(std::string_view stateName) {
    const int hash = StringToHash(stateName);
    // Only the behaviours are told; no layer's current state or time changes.
    Notify(hash, [&](StateMachineBehaviour& behaviour, const AnimatorStateInfo&) {
        behaviour.OnStateMachineEnter(*this, hash);
    });
}

void Animator::ExitSubStateMachine(std::string_view stateName) {
    const int hash = StringToHash(stateName);
    Notify(hash, [&](StateMachineBehaviour& behaviour, const AnimatorStateInfo&) {
        behaviour.OnStateMachineExit(*this, hash);
    });
}

void Animator::Update() {
    Update(Time::DeltaTime());
}

void Animator::Update(float deltaTime) {
    (void)deltaTime;  // the stand-in's clips hold still: every update writes the same poses
    // Poses go first, so receivers and behaviours find this update's pose in the transforms, and
    // what they write over it lasts until the next update.
    for (const Pose& pose : _poses) {
        if (pose.owner) {
            pose.bone->SetLocalPosition(pose.localPosition);
            pose.bone->SetLocalRotation(pose.localRotation);
        }
    }
    // A copy: a behaviour or an event may change the states.
    const auto states = _currentStates;
    for (const auto& [layerIndex, hash] : states) {
        // A callback of a layer handled earlier in this loop may have left this one, and then
        // there is no time to advance.
        if (const auto progress = _progress.find(layerIndex); progress != _progress.end()) {
            progress->second.time += deltaTime * _speed;
        }
        FireDueEvents(layerIndex, hash);
        Notify(hash, [&](StateMachineBehaviour& behaviour, const AnimatorStateInfo& info) {
            behaviour.OnStateUpdate(*this, info, layerIndex);
        });
    }
}

void Animator::FireDueEvents(int layerIndex, int hash) {
    const auto state = _states.find(hash);
    if (state == _states.end()) {
        return;
    }
    // Looked up again after each event, which may leave or enter a state.
    for (;;) {
        const auto progress = _progress.find(layerIndex);
        const auto current = _currentStates.find(layerIndex);
        // Stops once an event has moved the layer to another state, whose fired count does not
        // belong to this event list.
        if (progress == _progress.end() || current == _currentStates.end()
            || current->second != hash) {
            return;
        }
        const std::vector<AnimatorClipEvent>& events = state->second.events;
        const std::size_t next = progress->second.firedEvents;
        // Due once the state's time has reached the event's: one at 0.5 waits at 0.4 and fires at
        // 0.8. Several events passed in one update all fire, in order of time.
        if (next >= events.size() || events[next].time > progress->second.time) {
            return;
        }
        // Counted before sending, so a receiver that steps the animator does not get the event
        // twice, and the count of a state entered by the event is not touched.
        ++progress->second.firedEvents;
        // A copy: the event may change the states.
        const AnimatorClipEvent event = events[next];
        SendAnimationEvent(event);
    }
}

void Animator::SendAnimationEvent(const AnimatorClipEvent& event) {
    bool received = false;
    // A copy: a receiver may add or remove components.
    const std::vector<std::shared_ptr<Component>> components = SceneObject()->Components();
    for (const auto& component : components) {
        if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(component.get())) {
            try {
                const bool taken = event.argument.empty()
                                       ? receiver->ReceiveAnimationEvent(event.function)
                                       : receiver->ReceiveAnimationEventWithArgument(
                                           event.function, event.argument);
                // One taker is enough to prevent the warning, but the remaining receivers are
                // still offered the event.
                received = taken || received;
            } catch (const std::exception&) {
                Runtime::Console::LogException(std::current_exception());
                // A receiver that threw did respond to the event, so the exception is logged
                // without the no-receiver warning as well.
                received = true;
            }
        }
    }
    if (!received) {
        Runtime::Console::LogWarning(
            "'" + SceneObject()->Name() + "' AnimationEvent '" + event.function + "'"
            + (event.argument.empty() ? "" : " with argument '" + event.argument + "'")
            + " has no receiver!");
    }
}

void Animator::CheckFields() const {
    for (const AnimatorStateData& state : _stateData) {
        for (std::size_t i = 0; i < state.events.size(); ++i) {
            const AnimatorClipEvent& event = state.events[i];
            const std::string at =
                "states '" + state.name + "' events[" + std::to_string(i) + "]: ";
            if (event.function.empty()) {
                throw Runtime::InvalidDataException(at + "no function");
            }
            // The finite test is needed besides the sign test, since NaN compares false with 0 and
            // would pass; a NaN time would also upset the sorting in AddStateEvent.
            if (!std::isfinite(event.time) || event.time < 0) {
                throw Runtime::InvalidDataException(at + "time " + std::to_string(event.time)
                                                    + " is not a time from 0 on");
            }
        }
    }
}

void Animator::SetAnimatedPose(Engine::Transform& bone, const Vector3& localPosition,
                               const Quaternion& localRotation) {
    // Keeps one pose for each bone; otherwise the list would grow with every call and old poses
    // would still be written before the newest.
    std::erase_if(_poses, [&](const Pose& pose) { return pose.bone == &bone; });
    _poses.push_back({&bone, bone.SceneObject(), localPosition, localRotation});
}

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    const auto found = _bones.find(static_cast<int>(bone));
    // The pointer is not owned, and it is also null when SetBoneTransform stored null.
    return found != _bones.end() ? found->second : nullptr;
}

void Animator::SetBoneTransform(HumanBodyBones bone, Engine::Transform* transform) {
    _bones[static_cast<int>(bone)] = transform;
}

RUNTIME_RECORD_CONVERSIONS(AnimatorClipEvent)
RUNTIME_RECORD_CONVERSIONS(AnimatorStateData)
RUNTIME_RECORD_CONVERSIONS(Animator)

int Animator::GetLayerIndex(std::string_view name) const {
    // When names repeat, the first index is returned.
    for (std::size_t i = 0; i < _layerNames.size(); ++i) {
        if (_layerNames[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

float Animator::GetLayerWeight(int layerIndex) const {
    const auto found = _layerWeights.find(layerIndex);
    // A stored weight comes before the default, so layer 0 set to 0 reads 0, not 1.
    return found != _layerWeights.end() ? found->second : (layerIndex == 0 ? 1.0f : 0.0f);
}

RUNTIME_TYPE_KEY(Animator)

}  // namespace Engine

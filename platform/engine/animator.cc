#include "platform/engine/animator.h"

#include <cstdint>
#include <exception>
#include <type_traits>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"

namespace Engine {

int Animator::StringToHash(std::string_view name) {
    // 32-bit FNV-1a: the same name gives the same hash on every run and platform.
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

template <class T>
T Animator::Get(int hash) const {
    auto found = _parameters.find(hash);
    if (found == _parameters.end()) {
        return T{};
    }
    return std::visit(
        [](auto value) {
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

void Animator::EnterState(std::string_view stateName, int layerIndex) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    ExitState(layerIndex);
    const int hash = StringToHash(stateName);
    _currentStates[layerIndex] = hash;
    Notify(hash, [&](StateMachineBehaviour& behaviour, const AnimatorStateInfo& info) {
        behaviour.OnStateEnter(*this, info, layerIndex);
    });
}

void Animator::ExitState(int layerIndex) {
    const auto current = _currentStates.find(layerIndex);
    if (current == _currentStates.end()) {
        return;
    }
    const int hash = current->second;
    _currentStates.erase(current);
    Notify(hash, [&](StateMachineBehaviour& behaviour, const AnimatorStateInfo& info) {
        behaviour.OnStateExit(*this, info, layerIndex);
    });
}

void Animator::EnterSubStateMachine(std::string_view stateName) {
    const int hash = StringToHash(stateName);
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
    for (const Pose& pose : _poses) {
        if (pose.owner) {
            pose.bone->SetLocalPosition(pose.localPosition);
            pose.bone->SetLocalRotation(pose.localRotation);
        }
    }
    // A copy: a behaviour may change the states.
    const auto states = _currentStates;
    for (const auto& [layerIndex, hash] : states) {
        Notify(hash, [&](StateMachineBehaviour& behaviour, const AnimatorStateInfo& info) {
            behaviour.OnStateUpdate(*this, info, layerIndex);
        });
    }
}

void Animator::SetAnimatedPose(Engine::Transform& bone, const Vector3& localPosition,
                               const Quaternion& localRotation) {
    std::erase_if(_poses, [&](const Pose& pose) { return pose.bone == &bone; });
    _poses.push_back({&bone, bone.SceneObject(), localPosition, localRotation});
}

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    const auto found = _bones.find(static_cast<int>(bone));
    return found != _bones.end() ? found->second : nullptr;
}

void Animator::SetBoneTransform(HumanBodyBones bone, Engine::Transform* transform) {
    _bones[static_cast<int>(bone)] = transform;
}

}  // namespace Engine

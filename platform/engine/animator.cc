#include "platform/engine/animator.h"

#include <cstdint>
#include <exception>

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
    return std::visit([](auto value) { return static_cast<T>(value); }, found->second);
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

void Animator::EnterState(std::string_view stateName, int layerIndex) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    const int hash = StringToHash(stateName);
    auto found = _states.find(hash);
    if (found == _states.end()) {
        return;
    }
    const AnimatorStateInfo info{hash, 0};
    // A copy: a behaviour may add others.
    const std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours = found->second.behaviours;
    for (const auto& behaviour : behaviours) {
        try {
            behaviour->OnStateEnter(*this, info, layerIndex);
        } catch (...) {
            Runtime::Console::LogException(std::current_exception());
        }
    }
}

}  // namespace Engine

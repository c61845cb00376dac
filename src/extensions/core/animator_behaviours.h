#pragma once

// State behaviours of the animator that act when it enters their state: one resets a parameter,
// the other picks a random variant. Both cache the hashes of their parameter names on first use.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/animator.h"
#include "platform/runtime/type_info.h"

namespace Tarn::AnimatorStateMachine {

// Sets a parameter back to 0 or false.
class AnimatorParameterResetter final : public Engine::StateMachineBehaviour {
public:
    enum class ParameterType : std::int32_t {
        Bool = 0,
        Int = 1,
        Float = 2,
    };

    AnimatorParameterResetter() = default;

    AnimatorParameterResetter(ParameterType type, std::string parameter)
        : _type(type)
        , _parameter(std::move(parameter)) {}

    int ParameterHash();

    // A type outside the enumeration is an argument-out-of-range error.
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;

private:
    ParameterType _type = ParameterType::Bool;
    std::string _parameter;
    std::optional<int> _parameterHash;
};

RUNTIME_TYPE_NAME(AnimatorParameterResetter, "Tarn.AnimatorStateMachine.AnimatorParameterResetter")

// Sets an int selector to a random variant, by the first condition that holds.
class AnimatorRandomizer final : public Engine::StateMachineBehaviour {
public:
    class SwitchCondition {
    public:
        SwitchCondition() = default;

        // An empty condition always holds.
        SwitchCondition(std::string conditionParameter, std::string selectorParameter,
                        int totalVariants)
            : _conditionParameter(std::move(conditionParameter))
            , _selectorParameter(std::move(selectorParameter))
            , _totalVariants(totalVariants) {}

        int SelectorParameter();
        // None for an empty condition.
        std::optional<int> ConditionParameter();

        int TotalVariants() const { return _totalVariants; }

    private:
        std::string _conditionParameter;
        std::string _selectorParameter;
        int _totalVariants = 0;
        std::optional<int> _selectorParameterHash;
        std::optional<int> _conditionParameterHash;
    };

    AnimatorRandomizer() = default;

    explicit AnimatorRandomizer(std::vector<SwitchCondition> conditions)
        : _conditions(std::move(conditions)) {}

    // The first entry whose bool parameter is true (or that has none) sets its selector to a
    // draw from 0 up to its variant count (exclusive); nothing changes when none holds.
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;

private:
    // Leave the condition empty for an entry that always holds.
    std::vector<SwitchCondition> _conditions;
};

RUNTIME_TYPE_NAME(AnimatorRandomizer, "Tarn.AnimatorStateMachine.AnimatorRandomizer")

}  // namespace Tarn::AnimatorStateMachine

/*
 * Behaviours that write animator parameters on entry to a state: one writes zero or false, the
 * other a random number to an int selector. Parameters are addressed by hash, which each object
 * derives from its stored name once and then keeps. Both overrides finish with the base class's
 * OnStateEnter, which an exception on the way skips.
 */
#include "extensions/core/animator_behaviours.h"

#include "platform/engine/random.h"
#include "platform/runtime/exception.h"

namespace Tarn::AnimatorStateMachine {

namespace {

// Nothing resets the cache, so a cache must stay paired with one unchanging name.
int CachedHash(std::optional<int>& cache, const std::string& name) {
    if (!cache) {
        cache = Engine::Animator::StringToHash(name);
    }
    return *cache;
}

}  // namespace

int AnimatorParameterResetter::ParameterHash() {
    return CachedHash(_parameterHash, _parameter);
}

void AnimatorParameterResetter::OnStateEnter(Engine::Animator& animator,
                                             const Engine::AnimatorStateInfo& stateInfo,
                                             int layerIndex) {
    switch (_type) {
    case ParameterType::Float:
        animator.SetFloat(ParameterHash(), 0);
        break;
    case ParameterType::Int:
        animator.SetInteger(ParameterHash(), 0);
        break;
    case ParameterType::Bool:
        animator.SetBool(ParameterHash(), false);
        break;
    // Thrown before the name is hashed, so the animator is untouched.
    default:
        throw Runtime::ArgumentOutOfRangeException("_type");
    }
    StateMachineBehaviour::OnStateEnter(animator, stateInfo, layerIndex);
}

int AnimatorRandomizer::SwitchCondition::SelectorParameter() {
    return CachedHash(_selectorParameterHash, _selectorParameter);
}

std::optional<int> AnimatorRandomizer::SwitchCondition::ConditionParameter() {
    // An absent hash tells OnStateEnter to take the entry without asking the animator.
    if (_conditionParameter.empty()) {
        return std::nullopt;
    }
    return CachedHash(_conditionParameterHash, _conditionParameter);
}

void AnimatorRandomizer::OnStateEnter(Engine::Animator& animator,
                                      const Engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    // By reference, because the getters store hashes in the entry.
    for (SwitchCondition& condition : _conditions) {
        std::optional<int> conditionParameter = condition.ConditionParameter();
        if (conditionParameter && !animator.GetBool(*conditionParameter)) {
            continue;
        }
        animator.SetInteger(condition.SelectorParameter(),
                            Engine::Random::Range(0, condition.TotalVariants()));
        // Later entries neither draw nor write, so list order is priority.
        break;
    }
    StateMachineBehaviour::OnStateEnter(animator, stateInfo, layerIndex);
}

}  // namespace Tarn::AnimatorStateMachine

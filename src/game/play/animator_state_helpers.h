#pragma once

// Behaviours of animator states that set the animator's parameters: an integer on entering the
// state, a random integer on entering it, and a trigger once the state has run longer than a time.

#include <string>

#include "platform/engine/animator.h"
#include "platform/runtime/type_info.h"

namespace Game {

class AnimationSetInteger final : public Engine::StateMachineBehaviour {
public:
    AnimationSetInteger(std::string name, int value) : _name(std::move(name)), _value(value) {}

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;

private:
    std::string _name;
    int _value;
};

// Draws from 0 to `limit` - 1 with the engine's random generator.
class AnimationSetIntegerRandom final : public Engine::StateMachineBehaviour {
public:
    AnimationSetIntegerRandom(std::string name, int limit)
        : _name(std::move(name))
        , _limit(limit) {}

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;

private:
    std::string _name;
    int _limit;
};

// Fires `exitTrigger` once per entry, on the first update after more than `time` seconds of
// scaled time.
class AnimationTimeLoop final : public Engine::StateMachineBehaviour {
public:
    explicit AnimationTimeLoop(float time = 1, std::string exitTrigger = {})
        : _time(time)
        , _exitTrigger(std::move(exitTrigger)) {}

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;

private:
    float _time;
    std::string _exitTrigger;
    float _timer = 0;
    bool _finished = false;
};

RUNTIME_TYPE_NAME(AnimationSetInteger, "AnimationSetInteger")
RUNTIME_TYPE_NAME(AnimationSetIntegerRandom, "AnimationSetIntegerRandom")
RUNTIME_TYPE_NAME(AnimationTimeLoop, "AnimationTimeLoop")

}  // namespace Game

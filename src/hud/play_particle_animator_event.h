#pragma once

// Plays named groups of effects when an animation event asks for one by name: a clip's "Play"
// event whose argument is the group's name (an animated effect template's). A name no group has
// plays nothing. Played raises the group's name once its effects play.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/engine/animator.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {
class Vfx;
}  // namespace Loomwork

namespace Game {

struct ParticlesInfo {
    std::string name;
    std::vector<Engine::Ref<Loomwork::Vfx>> particles;

    template <class Self = ParticlesInfo>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("name", &Self::name), Field("particles", &Self::particles)};
    }
};

class PlayParticleAnimatorEvent final : public Engine::Behaviour,
                                        public Engine::IAnimationEventReceiver {
public:
    Runtime::Event<const std::string&> Played;

    void Play(std::string_view name);

    bool ReceiveAnimationEventWithArgument(std::string_view function,
                                           std::string_view argument) override;

    const std::vector<ParticlesInfo>& ParticlesInfos() const { return _particlesInfos; }

    // A debug aid: the animator (its own when none is set) from "Empty" into the debug state.
    void StartAnimation();

    [[nodiscard]] std::vector<std::string> GetAnimationsNames() const { return {}; }

    void SetParticlesInfos(std::vector<ParticlesInfo> infos) { _particlesInfos = std::move(infos); }

    template <class Self = PlayParticleAnimatorEvent>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("animator", &Self::_animator),
                          Field("particlesInfos", &Self::_particlesInfos),
                          Field("debugStartAnimation", &Self::_debugStartAnimation)};
    }

private:
    Engine::Ref<Engine::Animator> _animator;
    std::vector<ParticlesInfo> _particlesInfos;
    std::string _debugStartAnimation;
};

RUNTIME_TYPE_NAME(ParticlesInfo, "Game.ParticlesInfo")
RUNTIME_TYPE_NAME(PlayParticleAnimatorEvent, "Game.PlayParticleAnimatorEvent")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ParticlesInfo);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayParticleAnimatorEvent);
ENGINE_COMPONENT_TYPE_ELSEWHERE(PlayParticleAnimatorEvent);

}  // namespace Game

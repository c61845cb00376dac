#pragma once

// Effects that scene objects play: a list of particle systems that animation events start by
// index (stopped whenever the list is enabled), and an effect that plays while the hero stands
// in a trigger zone.

#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "world/behaviour_trigger.h"
#include "world/player_triggers.h"

namespace Game {

class VfxPlayer final : public Engine::Behaviour {
public:
    // An index outside the list plays nothing.
    void OnPlayVfx(int index);

    void SetVfxs(std::vector<Engine::Ref<Engine::ParticleSystem>> vfxs) { _vfxs = std::move(vfxs); }

    template <class Self = VfxPlayer>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_vfxs", &Self::_vfxs)};
    }

protected:
    void OnEnable() override;

private:
    std::vector<Engine::Ref<Engine::ParticleSystem>> _vfxs;
};

class VfxTrigger final : public BehaviourTrigger<PlayerCharacterTarget> {
public:
    void SetSystem(Engine::Ref<Engine::ParticleSystem> system) { _system = std::move(system); }

    template <class Self = VfxTrigger>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_system", &Self::_system)};
    }

protected:
    // Entering again while the effect still plays does not restart it.
    void OnBeginInteraction(PlayerCharacterTarget& target) override;
    void OnEndInteraction(PlayerCharacterTarget& target) override;

private:
    Engine::Ref<Engine::ParticleSystem> _system;
};

RUNTIME_TYPE_NAME(VfxPlayer, "Game.VfxPlayer");
RUNTIME_TYPE_NAME(VfxTrigger, "Game.VfxTrigger");

// The conversions of these components' fields compile once, in vfx_player.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(VfxPlayer);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(VfxTrigger);

}  // namespace Game

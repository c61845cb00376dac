#pragma once

// The last intro level: the hero follows the octopus to the pier, the pirate ship sails off, the
// hero takes the boat after it, and out at sea three tentacles rise beside the boat, the last one
// strikes, the boat breaks and sinks with the hero, and the first real island "Level" loads
// behind the start logo.

#include <tuple>
#include <vector>

#include "missions/guidance/hint_arrow.h"
#include "missions/scripts/base_intro_script.h"
#include "missions/scripts/intro_npc_groups.h"
#include "platform/engine/animator.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/event.h"
#include "world/player_triggers.h"

namespace Game {

class Intro5PirateShip final : public Engine::Behaviour {
public:
    void SetDestination(const Engine::SceneObject& target);

    template <class Self = Intro5PirateShip>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_navMeshAgent", &Self::_navMeshAgent)};
    }

private:
    Engine::Ref<Engine::NavMeshAgent> _navMeshAgent;
};

RUNTIME_TYPE_NAME(Intro5PirateShip, "Game.Intro5PirateShip")

class Intro5Tentacle final : public Engine::Behaviour {
public:
    void RiseUp();
    void RiseUp_Attack();

    template <class Self = Intro5Tentacle>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_animator", &Self::_animator)};
    }

private:
    Engine::Ref<Engine::Animator> _animator;
};

RUNTIME_TYPE_NAME(Intro5Tentacle, "Game.Intro5Tentacle")

// The wreck that replaces the boat: it takes the boat's place, the hero goes down with it (out of
// play, 6 units below, hidden), and it sinks by 1 unit over 2 s.
class IntroCrackedBoat final : public Engine::Behaviour {
public:
    static constexpr float kHeroDepth = 6;
    static constexpr float kSinkDepth = 1;
    static constexpr float kSinkSeconds = 2;

    void Move(const Engine::Vector3& position);
};

RUNTIME_TYPE_NAME(IntroCrackedBoat, "Game.IntroCrackedBoat")

class Intro5Script final : public BaseIntroScript {
public:
    static constexpr float kShipFocusSeconds = 2;
    // The finale's steps, in scaled seconds after the previous one.
    static constexpr float kTentacleIntervalSeconds = 1;
    static constexpr float kAttackDelaySeconds = 0.6f;
    static constexpr float kHitDelaySeconds = 0.2f;
    static constexpr float kSplashDelaySeconds = 0.1f;
    static constexpr float kWreckDelaySeconds = 0.35f;
    static constexpr float kLogoDelaySeconds = 1.4f;
    static constexpr float kDriftStopDelaySeconds = 0.3f;
    // After the start logo's scene starts to load.
    static constexpr float kRestartDelaySeconds = 0.8f;
    static constexpr float kTentacleSideDistance = 3;
    static constexpr float kTentacleRiseSeconds = 0.15f;
    static constexpr float kSplashDepth = 2;
    // The boat's drift: the speed factor falls by this much per second down to the floor.
    static constexpr float kDriftSlowdown = 0.125f;
    static constexpr float kDriftFloor = 0.15f;
    static constexpr const char* kHomeLevel = "Level";

    // The speed factor of the boat's drift.
    float DriftFactor() const { return _driftFactor; }

    template <class Self = Intro5Script>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            IntroFields<Self>(),
            std::tuple{Field("_pirateShip", &Self::_pirateShip),
                       Field("_pirateShipTarget", &Self::_pirateShipTarget),
                       Field("_intro5Tentacles", &Self::_intro5Tentacles),
                       Field("_octopulusWithPrincess", &Self::_octopulusWithPrincess),
                       Field("_playerActionTrigger", &Self::_playerActionTrigger),
                       Field("_playerToShipActionTrigger", &Self::_playerToShipActionTrigger),
                       Field("_playerBoatActionTrigger", &Self::_playerBoatActionTrigger),
                       Field("_crackedBoat", &Self::_crackedBoat), Field("_boat", &Self::_boat)});
    }

protected:
    // Shows no task card: hooks the zones and the boat instead.
    void Awake() override;
    void OnDestroy() override;
    Engine::Routine ScriptRoutine() override;

private:
    void OnPlayerEntered(PlayerCharacterTarget& player);
    void OnPlayerToShip(PlayerCharacterTarget& player);
    void OnPlayerGotOnBoat();
    void OnBoatEntered(PlayerBoatTarget& boat);

    Engine::Routine Finale(Engine::Ref<PlayerBoatTarget> boat);
    Engine::Routine Drift(Engine::Ref<PlayerBoatTarget> boat);
    // Beside the boat on `side` (1 right, -1 left), 1 unit down, facing away; it rises with a
    // camera shake and a splash.
    void ShowTentacle(const PlayerBoatTarget& boat, Intro5Tentacle& tentacle, float side);
    // The player's storage emptied while no story mission is completed, then the start logo;
    // as its scene starts to load, the restart into "Level".
    void LeaveIntro();

    Engine::Ref<Intro5PirateShip> _pirateShip;
    Engine::Ref<Engine::SceneObject> _pirateShipTarget;
    std::vector<Engine::Ref<Intro5Tentacle>> _intro5Tentacles;
    Engine::Ref<IntroNPCOctopulusWithPrincess> _octopulusWithPrincess;
    Engine::Ref<PlayerActionTrigger> _playerActionTrigger;
    Engine::Ref<PlayerActionTrigger> _playerToShipActionTrigger;
    Engine::Ref<PlayerBoatActionTrigger> _playerBoatActionTrigger;
    Engine::Ref<IntroCrackedBoat> _crackedBoat;
    Engine::Ref<PlayerBoatTarget> _boat;

    Engine::Ref<HintArrow> _hintArrow;
    float _driftFactor = 1;
    Runtime::ScopedSubscription _playerEntered;
    Runtime::ScopedSubscription _playerToShip;
    Runtime::ScopedSubscription _boatEntered;
    Runtime::ScopedSubscription _gotOnBoat;
};

RUNTIME_TYPE_NAME(Intro5Script, "Game.Intro5Script")

// The conversions of these components' fields compile once, in intro5_script.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Intro5Script);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Intro5PirateShip);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Intro5Tentacle);

}  // namespace Game

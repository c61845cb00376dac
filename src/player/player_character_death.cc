// The hero's death, fake deaths, knock-backs and freezing (declared in player_character.h).

#include <memory>
#include <optional>
#include <string>

#include "game/play/game_manager.h"
#include "game/play/game_session.h"
#include "platform/engine/animator.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "player/player_character_attack.h"
#include "player/player_character_spawn_point.h"
#include "player/player_services.h"
#include "save/current_save.h"
#include "save/location_area.h"
#include "settings/game_settings.h"
#include "world/helpers.h"
#include "world/location.h"

namespace Game {

namespace {

constexpr float kDeathScreenDelay = 1.5f;
constexpr float kRestartDelay = 2;
constexpr float kReviveRiseTime = 0.5f;
constexpr float kFakeDeathTime = 1;
constexpr float kFakeRiseTime = 2;
constexpr float kDeathLoopPeriod = 0.25f;
constexpr float kKnockBackTime = 0.5f;
constexpr float kKnockBackSpeed = 10;
constexpr float kFrozenFlash = 0.5f;

bool InArena() {
    const Engine::Ref<Location>& location = Location::Instance();
    return location && location->IsArena();
}

// Outside arenas every level is a dungeon; an arena is a hero raid when its session plays the
// special raid, else a raid (also without a session).
BattleAreaType CurrentBattleArea() {
    if (!InArena()) {
        return BattleAreaType::Dungeon;
    }
    const Engine::Ref<GameManager>& manager = GameManager::Instance();
    const bool specialRaid = manager && manager->CurrentSession()
                             && manager->CurrentSession()->SessionParameters().EnemyLevelMode
                                    == EnemyLevelMode::SpecialRaid;
    return specialRaid ? BattleAreaType::HeroRaid : BattleAreaType::Raid;
}

}  // namespace

void PlayerCharacter::SetDeathParts(Engine::Ref<Engine::SceneObject> attackTrigger,
                                    Engine::Ref<Engine::SceneObject> frozenVfx) {
    _attackTrigger = std::move(attackTrigger);
    _frozenVfx = std::move(frozenVfx);
}

void PlayerCharacter::SubscribeHealth() {
    if (!_characterHealth) {
        return;
    }
    _healthSubscriptions.push_back(
        _characterHealth->Attacked.Subscribe(this, &PlayerCharacter::OnHealthAttacked));
    _healthSubscriptions.push_back(
        _characterHealth->Killed.Subscribe(this, &PlayerCharacter::OnKilled));
    _healthSubscriptions.push_back(
        _characterHealth->DebufStarted.Subscribe(this, &PlayerCharacter::OnDebufStarted));
    _healthSubscriptions.push_back(
        _characterHealth->DebufCompleted.Subscribe(this, &PlayerCharacter::OnDebufCompleted));
}

void PlayerCharacter::OnKilled(const CharacterHealth::AttackerRef& attacker,
                               bool respawnAtNearestPoint) {
    if (_dead) {
        return;
    }
    _dead = true;
    // A null attacker, which is also how a destroyed one reads, is recorded under UnknownKiller.
    PlayerServices::Current().TrackPlayerKill(attacker ? std::string_view(attacker->AttackerId())
                                                       : DamageSource::UnknownKiller);
    // With both hold flags false this switches off agent, collider and health. _dead is already
    // set here, so from now on FakeRevive turns away every caller until a revive's rise clears the
    // flag.
    FakeDeath(false, false, false, CharacterAction::Death);
    _deathRoutine = StartRoutine(DeathRoutine(attacker, respawnAtNearestPoint));
    PlayerServices::Current().PlayDeathSound();
}

// The attacker is taken by value because the routine outlives the Killed event that started it.
// After 1.5 seconds there are two ways out: an accepted offer goes to Revive and ends here, while
// a refusal or a forbidden revive goes on to DieRoutine and the level restart.
Engine::Routine PlayerCharacter::DeathRoutine(CharacterHealth::AttackerRef attacker,
                                              bool respawnAtNearestPoint) {
    co_yield Engine::WaitForSeconds{kDeathScreenDelay};
    const BattleAreaType area = CurrentBattleArea();
    if (GameSettings::Get().IsReviveAllowed(area)) {
        // The screen may answer after the hero is gone: the answer lives in the shared flag.
        auto taken = std::make_shared<std::optional<bool>>();
        // The flag has three states: empty means no answer yet, false means declined, true means
        // taken. While it stays empty the wait below never ends, so the hero keeps lying and the
        // level is not restarted.
        PlayerServices::Current().ShowRevivePlayerScreen(area,
                                                         [taken](bool offer) { *taken = offer; });
        // Made in a statement of its own: g++ 12 mishandles lambdas inside a co_yield expression.
        Engine::WaitUntil answered{[taken] {
            return taken->has_value();
        }};
        co_yield std::move(answered);
        // The first star goes through the shared pointer, the second through the optional, which
        // is filled once the wait has ended.
        if (**taken) {
            Revive(respawnAtNearestPoint);
            co_return;
        }
    }
    co_yield DieRoutine(std::move(attacker));
}

// Moves, heals and thaws the hero at once, but leaves it lying: _dead and _fakeDeath are cleared
// only when the rise ends half a second later.
void PlayerCharacter::Revive(bool respawnAtNearestPoint) {
    if (respawnAtNearestPoint) {
        // Null when the level has no respawn point, and then the hero rises where it fell. With
        // points at x = -9 and x = 4 and the hero at 0, the one at 4 is taken.
        if (PlayerCharacterRespawnPoint* point =
                Helpers::GetNearest(Transform(), PlayerCharacterRespawnPoint::GetInstances())) {
            if (_rigidbody) {
                _rigidbody->SetIsKinematic(true);
            }
            Transform().SetPosition(point->Transform().Position());
            Warp(point->Transform().Position());
        }
    }
    if (_characterHealth) {
        _characterHealth->FullHeal();
    }
    // The health component's debuff records went with its disabling: no Ice completion will
    // come, so the revive thaws the hero itself.
    Freze(false);
    // The true makes this rise clear _dead; the rises after a hard blow or a fake death pass
    // false.
    _fakeAliveRoutine =
        StartRoutine(FakeAliveRoutine(CharacterAction::QuickRiseUp, kReviveRiseTime, true));
    if (InArena()) {
        PlayerServices::Current().TrackRaidRevive();
    }
    // Listeners hear this while the hero is still lying with its parts switched off, since the
    // rise has only begun.
    Revived.Raise();
}

// Runs when no revive was taken. The cave state is stored before Killed is raised, and the restart
// follows 2 seconds later, about 3.5 seconds after the fatal blow.
Engine::Routine PlayerCharacter::DieRoutine(CharacterHealth::AttackerRef attacker) {
    PlayerServices& services = PlayerServices::Current();
    if (InArena()) {
        services.TrackRaidFailed();
        // The attacker is tested again because it may have been destroyed during the wait; the
        // raid then counts as failed without a boss being named.
        if (attacker && services.IsBoss(*attacker->SceneObject())) {
            services.TrackBossFailed(attacker->AttackerId());
        }
    }
    services.StoreCaveEnemySet(*this, Transform().Position());
    services.StoreCaveResourceEmitters();
    Killed.Raise();
    co_yield Engine::WaitForSeconds{kRestartDelay};
    // Done before the restart is asked for; without a save area the level restarts all the same.
    if (const std::shared_ptr<LocationArea> save = CurrentSaveArea<LocationArea>()) {
        save->ResetCurrentIslandPosition();
    }
    const BattleAreaType area = CurrentBattleArea();
    PlayerServices::Current().RestartLevel(area == BattleAreaType::Raid
                                           || area == BattleAreaType::HeroRaid);
}

// With enabled true everything goes on and the hold flags change nothing. With enabled false they
// spare some parts: holdHealth keeps the collider and the health, holdAgent keeps the agent. A
// knock-back passes false, true, true, so the hero can still be hurt and pushed but cannot attack
// or collect.
void PlayerCharacter::SetStandingParts(bool enabled, bool holdHealth, bool holdAgent) {
    if (_agent) {
        _agent->SetEnabled(enabled || holdAgent);
    }
    if (_characterCollider) {
        _characterCollider->SetEnabled(enabled || holdHealth);
    }
    if (_characterHealth) {
        _characterHealth->SetEnabled(enabled || holdHealth);
    }
    if (_attackTrigger) {
        _attackTrigger->SetActive(enabled);
    }
    if (_attack) {
        // A disabled attack stops its routine and empties its target list.
        _attack->SetEnabled(enabled);
    }
    PlayerServices::Current().SetReadyToCollect(*this, enabled);
    UpdateWalkVfx(enabled);
}

// Lays the hero down without deciding whether it is really dead; that is _dead's part. While
// _fakeDeath is set a further call does nothing, so neither the action nor the hold flags of the
// second call take effect.
void PlayerCharacter::FakeDeath(bool holdHealth, bool holdAgent, bool feedbackLoop,
                                CharacterAction action) {
    if (_fakeDeath) {
        return;
    }
    _fakeDeath = true;
    SetStandingParts(false, holdHealth, holdAgent);
    DoAction(action);
    _moveDirection = {};
    if (feedbackLoop) {
        _deathFeedbackRoutine = StartRoutine(DeathFeedbackRoutine());
    }
}

// Does nothing for a hero that is up or really dead. Callers that need it to run prepare the flags
// first: FakeAliveRoutine clears _dead, BlockMovement sets _fakeDeath.
void PlayerCharacter::FakeRevive() {
    if (!_fakeDeath || _dead) {
        return;
    }
    _fakeDeath = false;
    SetStandingParts(true, true, true);
    if (_rigidbody) {
        _rigidbody->SetIsKinematic(true);
    }
    // Standing up also ends a movement block that was set before the hero lay down.
    _isMovementBlocked = false;
    // Riding pets play their mount action here once pets exist.
    if (_deathFeedbackRoutine.IsRunning()) {
        StopRoutine(_deathFeedbackRoutine);
    }
    _deathFeedbackRoutine = {};
}

Engine::Routine PlayerCharacter::FakeAliveRoutine(CharacterAction action, float time,
                                                  bool endsDeath) {
    DoAction(action);
    co_yield Engine::WaitForSeconds{time};
    // Only the revive's rise ends a death; other rises leave a dead hero lying.
    if (endsDeath) {
        // Must come before FakeRevive, which returns at once while _dead is set.
        _dead = false;
    }
    FakeRevive();
    _fakeAliveRoutine = {};
}

void PlayerCharacter::FakeDeathAndAlive() {
    if (_dead) {
        return;
    }
    StartRoutine(FakeDeathAndAliveRoutine());
}

// Lies for 1 second and rises for 2, so the hero stands again after about 3 seconds.
Engine::Routine PlayerCharacter::FakeDeathAndAliveRoutine() {
    FakeDeath(true, false, false, CharacterAction::Death);
    co_yield Engine::WaitForSeconds{kFakeDeathTime};
    // Health stays on during the fake death, so a real kill can land in the wait; DeathRoutine
    // then owns the hero and this one steps aside.
    if (_dead) {
        co_return;
    }
    co_yield FakeAliveRoutine(CharacterAction::RiseUp, kFakeRiseTime, false);
}

// Borrows the fake death to switch off attacking and collecting, with no animation and with agent
// and health left on. On a dead hero it only clears the block flag, so unblocking cannot raise it.
void PlayerCharacter::BlockMovement(bool isBlock) {
    if (_dead) {
        _isMovementBlocked = false;
        return;
    }
    if (isBlock) {
        FakeDeath(true, true, false, CharacterAction::None);
        // Cleared again so that a later real fake death still runs.
        _fakeDeath = false;
        _isMovementBlocked = true;
    } else {
        // The block left this flag cleared, and FakeRevive would return without it. Setting it
        // also means that unblocking raises a hero that was laid down during the block.
        _fakeDeath = true;
        FakeRevive();
        _isMovementBlocked = false;
    }
}

// Switches the parts off without touching _dead or _fakeDeath, so it plays no action and starts
// neither the revive offer nor the restart.
void PlayerCharacter::BoatDeath() {
    if (_agent) {
        _agent->SetEnabled(false);
    }
    if (_characterCollider) {
        _characterCollider->SetEnabled(false);
    }
    if (_characterHealth) {
        _characterHealth->SetEnabled(false);
    }
    if (_attackTrigger) {
        _attackTrigger->SetActive(false);
    }
    if (_attack) {
        _attack->SetEnabled(false);
    }
}

void PlayerCharacter::Freze(bool value) {
    // Repeated calls with the same value stop here, so a second Ice debuff does not start a second
    // flash routine and Revive can thaw a hero that was never frozen.
    if (value == _frozen) {
        return;
    }
    _frozen = value;
    if (_frozenVfx) {
        _frozenVfx->SetActive(value);
    }
    if (_animator && _animator->GetAnimator()) {
        _animator->GetAnimator()->SetSpeed(value ? 0.0f : 1.0f);
    }
    if (value) {
        _freezeRoutine = StartRoutine(FreezeRoutine());
        return;
    }
    if (_freezeRoutine.IsRunning()) {
        StopRoutine(_freezeRoutine);
    }
    _freezeRoutine = {};
    // FreezeRoutine only ever sends the Ice tint, so the thaw has to send the zero flash itself.
    if (_characterHealth) {
        _characterHealth->Flash(0, Engine::Color::White());
    }
}

// Renews the Ice flash once a frame until Freze(false) stops it or the health component is gone.
Engine::Routine PlayerCharacter::FreezeRoutine() {
    while (_characterHealth) {
        _characterHealth->Flash(kFrozenFlash, _characterHealth->GetHitColor(DamageType::Ice));
        co_yield nullptr;
    }
}

// Has no end of its own: FakeRevive or StopDeathRoutines must stop it. The first sound comes at
// once, so 0.6 seconds of lying gives three, at about 0, 0.25 and 0.5.
Engine::Routine PlayerCharacter::DeathFeedbackRoutine() {
    while (true) {
        PlayerServices::Current().PlayDeathLoop();
        co_yield Engine::WaitForSeconds{kDeathLoopPeriod};
    }
}

void PlayerCharacter::OnDebufStarted(const CharacterHealth::AttackerRef& source, DamageType type) {
    switch (type) {
    case DamageType::Ice:
        Freze(true);
        break;
    case DamageType::HardAttack:
    case DamageType::SideHardAttack: {
        // A source that is gone pushes from where the hero stands: no direction.
        const Engine::Vector3 from =
            source ? source->Transform().Position() : Transform().Position();
        // A newer blow replaces the push in progress, so two pushes never add up; the hero is then
        // pushed for a fresh half second from the new source.
        if (_knockBackRoutine.IsRunning()) {
            StopRoutine(_knockBackRoutine);
        }
        _knockBackRoutine = StartRoutine(KnockBackRoutine(from, type));
        break;
    }
    default:
        break;
    }
}

void PlayerCharacter::OnDebufCompleted(DamageType type) {
    switch (type) {
    case DamageType::Ice:
        Freze(false);
        break;
    case DamageType::HardAttack:
    case DamageType::SideHardAttack:
        // The rise starts when the debuff ends, not when the push does: a 1 second blow pushes for
        // 0.5 seconds and has the hero standing after about 1.5. A hero killed meanwhile is left
        // to DeathRoutine.
        if (_characterHealth && _characterHealth->Value() > 0 && !_dead) {
            _fakeAliveRoutine = StartRoutine(
                FakeAliveRoutine(CharacterAction::QuickRiseUp, kReviveRiseTime, false));
        }
        break;
    default:
        break;
    }
}

// Pushes through the agent, which is why the fake death holds it on. Speed 10 for 0.5 seconds
// gives about 5 units.
Engine::Routine PlayerCharacter::KnockBackRoutine(Engine::Vector3 source, DamageType type) {
    FakeDeath(true, true, false, CharacterAction::QuickDeath);
    Engine::Vector3 direction = Transform().Position() - source;
    // Height is dropped before normalizing, so a source above or below the hero does not shorten
    // the push along the ground.
    direction.y = 0;
    direction = direction.Normalized();
    if (type == DamageType::SideHardAttack) {
        // Turns the push a quarter turn to either side: a direction of (0, 0, 1) becomes (1, 0, 0)
        // or (-1, 0, 0).
        direction = Engine::Vector3::Cross(Engine::Vector3::Up(), direction)
                    * static_cast<float>(Helpers::RandomSign());
    }
    for (float spent = 0; spent < kKnockBackTime;) {
        const float deltaTime = Engine::Time::DeltaTime();
        if (_agent) {
            _agent->Move(direction * kKnockBackSpeed * deltaTime);
        }
        // Counted in frame time, so the distance hardly depends on the frame rate; the last frame
        // may overrun by its own length.
        spent += deltaTime;
        co_yield nullptr;
    }
    _knockBackRoutine = {};
}

// Goes over pointers so that the members themselves are emptied. The flags _dead and _fakeDeath
// are left as they are, and the freeze routine is not in the list because Freze stops it.
void PlayerCharacter::StopDeathRoutines() {
    for (Engine::RoutineHandle* routine :
         {&_deathRoutine, &_fakeAliveRoutine, &_knockBackRoutine, &_deathFeedbackRoutine}) {
        if (routine->IsRunning()) {
            StopRoutine(*routine);
        }
        *routine = {};
    }
}

}  // namespace Game

/*
 * Plays the intro's ending from four signals subscribed in Awake: two player triggers, the boat's
 * boarding and the boat's own trigger. The first three set off the ship and move the hint arrow;
 * the last starts Finale, which raises the tentacles, wrecks the boat and leaves the intro. Drift
 * runs beside Finale and keeps the boat sliding until Finale stops it through its handle.
 * LeaveIntro empties the player's storage for a fresh save, then shows the logo screen, whose
 * callback restarts at the home level.
 */
#include "missions/scripts/intro5_script.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/play/game_manager.h"
#include "hud/splash_view_style.h"
#include "missions/story/mission_component_types.h"
#include "missions/story/mission_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tween_id.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "player/player_character.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "world/camera_target.h"
#include "world/location.h"
#include "world/view/custom_vfx.h"
#include "world/view/gameplay_camera.h"

namespace Game {

namespace {

// Removing everything from the player's storage is the intro's own step, not a spend.
constexpr const char* kClearPlacement = "intro_5";

}  // namespace

// The target's position is read once, so a target that moves later is not followed.
void Intro5PirateShip::SetDestination(const Engine::SceneObject& target) {
    if (_navMeshAgent) {
        static_cast<void>(_navMeshAgent->SetDestination(target.Transform().Position()));
    }
}

void Intro5Tentacle::RiseUp() {
    if (_animator) {
        _animator->SetTrigger("RiseUp");
    }
}

void Intro5Tentacle::RiseUp_Attack() {
    if (_animator) {
        _animator->SetTrigger("RiseUp_Attack");
    }
}

void IntroCrackedBoat::Move(const Engine::Vector3& position) {
    Transform().SetPosition(position);
    const Engine::Ref<Location>& location = Location::Instance();
    if (auto* hero = location ? dynamic_cast<PlayerCharacter*>(location->PlayerCharacter().Get())
                              : nullptr) {
        // The hero gets its death call while its object is still active, and is then put below the
        // wreck and hidden.
        hero->BoatDeath();
        hero->Transform().SetPosition(position - Engine::Vector3::Up() * kHeroDepth);
        hero->SceneObject()->SetActive(false);
    }
    // The end height is taken from the local height after the move above; read earlier, it would
    // be measured from the wreck's old place.
    Engine::TransformTweens::LocalMoveY(Transform(), Transform().LocalPosition().y - kSinkDepth,
                                        kSinkSeconds);
}

void Intro5Script::Awake() {
    // Every part is optional: a trigger or boat that is not set only leaves its own step out.
    if (_playerActionTrigger) {
        _playerEntered =
            _playerActionTrigger->Triggered.Subscribe(this, &Intro5Script::OnPlayerEntered);
    }
    if (_playerToShipActionTrigger) {
        _playerToShip =
            _playerToShipActionTrigger->Triggered.Subscribe(this, &Intro5Script::OnPlayerToShip);
    }
    if (_playerBoatActionTrigger) {
        _boatEntered =
            _playerBoatActionTrigger->Triggered.Subscribe(this, &Intro5Script::OnBoatEntered);
    }
    if (_boat) {
        _gotOnBoat = _boat->PlayerGotOnBoat.Subscribe(this, &Intro5Script::OnPlayerGotOnBoat);
    }
}

void Intro5Script::OnDestroy() {
    _playerEntered.Reset();
    _playerToShip.Reset();
    _boatEntered.Reset();
    _gotOnBoat.Reset();
    BaseIntroScript::OnDestroy();
}

// The signals drive the steps, so the script's main routine just lets one frame pass and ends.
Engine::Routine Intro5Script::ScriptRoutine() {
    co_yield nullptr;
}

void Intro5Script::OnPlayerEntered(PlayerCharacterTarget&) {
    if (_octopulusWithPrincess) {
        _octopulusWithPrincess->Go();
    }
    if (_pirateShip) {
        StartRoutine(FocusTargetRoutine(_pirateShip->SceneObject(), kShipFocusSeconds));
    }
}

void Intro5Script::OnPlayerToShip(PlayerCharacterTarget&) {
    if (_pirateShip && _pirateShipTarget) {
        _pirateShip->SetDestination(*_pirateShipTarget);
    }
    if (_boat) {
        // The endless arrow has no time limit of its own; OnPlayerGotOnBoat takes it away.
        _hintArrow = HintArrow::Create(_boat->Transform(), Engine::Vector3::Zero(),
                                       HintArrowType::Default, HintArrow::kEndless);
    }
}

void Intro5Script::OnPlayerGotOnBoat() {
    if (_hintArrow) {
        _hintArrow->Destroy();
    }
    _hintArrow = nullptr;
    MissionServices::Current().TrackIntroBoatUse();
}

void Intro5Script::OnBoatEntered(PlayerBoatTarget& boat) {
    // Passed on as a Ref because the routine outlives this call and must test the boat again after
    // its waits.
    StartRoutine(Finale(Engine::Ref<PlayerBoatTarget>::From(&boat)));
}

Engine::Routine Intro5Script::Finale(Engine::Ref<PlayerBoatTarget> boat) {
    const Engine::RoutineHandle drift = StartRoutine(Drift(boat));
    float side = 1;
    Engine::Ref<Intro5Tentacle> last;
    // The side flips for every entry, even an empty one, so it follows the place in the list: with
    // the second of three entries empty, the first and third both rise on the right. Only a
    // tentacle really shown becomes `last`, the one that attacks.
    for (const Engine::Ref<Intro5Tentacle>& tentacle : _intro5Tentacles) {
        co_yield Engine::WaitForSeconds{kTentacleIntervalSeconds};
        if (tentacle && boat) {
            ShowTentacle(*boat, *tentacle, side);
            last = tentacle;
        }
        side = -side;
    }
    co_yield Engine::WaitForSeconds{kAttackDelaySeconds};
    // With no tentacle shown the attack is left out, but the hit feedback, the wreck and the logo
    // still follow at the same times.
    if (last) {
        last->RiseUp_Attack();
    }
    co_yield Engine::WaitForSeconds{kHitDelaySeconds};
    MissionServices::Current().PlayFeedback("octopusTentacleHit");
    co_yield Engine::WaitForSeconds{kSplashDelaySeconds};
    if (boat) {
        static_cast<void>(
            CustomVfx::Create(CustomVfxType::FxWaterSplash,
                              boat->Transform().Position() - Engine::Vector3::Up() * kSplashDepth));
    }
    co_yield Engine::WaitForSeconds{kWreckDelaySeconds};
    if (boat) {
        if (_crackedBoat) {
            // The wreck takes the boat's place while the boat is still shown; the boat is hidden
            // at the end of this block. Move also hides the hero, so the camera is then set on the
            // boat.
            _crackedBoat->Move(boat->Transform().Position());
        }
        const Engine::Ref<GameplayCamera> camera = GameplayCamera::Instance();
        if (auto* target = dynamic_cast<ICameraTarget*>(boat.Get()); camera && target) {
            camera->SetTarget(target);
        }
        boat->SceneObject()->SetActive(false);
    }
    co_yield Engine::WaitForSeconds{kLogoDelaySeconds};
    LeaveIntro();
    co_yield Engine::WaitForSeconds{kDriftStopDelaySeconds};
    // Hiding the boat does not end Drift, which tests only its reference, so it is stopped here by
    // its handle.
    StopRoutine(drift);
}

Engine::Routine Intro5Script::Drift(Engine::Ref<PlayerBoatTarget> boat) {
    if (boat) {
        boat->Stop();
    }
    _driftFactor = 1;
    while (boat) {
        const float deltaTime = Engine::Time::DeltaTime();
        // The factor starts at 1 and falls evenly with time, not with the number of frames, down
        // to kDriftFloor. It scales the boat's speed in the same frame: at speed 4, factor 0.5 and
        // a frame of 0.1 s the boat moves 0.2 forward.
        _driftFactor = std::max(kDriftFloor, _driftFactor - kDriftSlowdown * deltaTime);
        Engine::Transform& transform = boat->Transform();
        transform.SetPosition(transform.Position()
                              + transform.Forward() * (boat->Speed() * _driftFactor * deltaTime));
        co_yield nullptr;
    }
}

void Intro5Script::ShowTentacle(const PlayerBoatTarget& boat, Intro5Tentacle& tentacle,
                                float side) {
    const Engine::Transform& boatTransform = boat.Transform();
    // A side of 1 is the boat's right and -1 its left, one unit down. For a level boat at the
    // origin whose right is +X, side -1 gives (-kTentacleSideDistance, -1, 0).
    const Engine::Vector3 position = boatTransform.Position()
                                     + boatTransform.Right() * (kTentacleSideDistance * side)
                                     - Engine::Vector3::Up();
    tentacle.Transform().SetPosition(position);
    const Engine::Vector3 away = position - boatTransform.Position();
    // The tentacle faces away from the boat. An offset too short to give a direction is passed as
    // zero instead of being normalized.
    tentacle.Transform().SetRotation(Engine::Quaternion::LookRotation(
        away.Magnitude() < 0.00001f ? Engine::Vector3::Zero() : away.Normalized(),
        Engine::Vector3::Up()));
    tentacle.RiseUp();
    const auto self = Engine::Ref<Intro5Tentacle>::From(&tentacle);
    // The sequence runs on its own while Finale goes on: feedback and camera shake come after
    // kTentacleRiseSeconds, the splash after twice that. The splash needs the tentacle's position
    // at that later moment, so it holds a Ref and is skipped if the tentacle is gone.
    Engine::Tweens::Sequence()
        .AppendInterval(kTentacleRiseSeconds)
        .AppendCallback([] {
            MissionServices::Current().PlayFeedback("octopusTentacleRise");
            if (const Engine::Ref<GameplayCamera> camera = GameplayCamera::Instance()) {
                camera->DoShake(ShakeType::Default, 1, 0);
            }
        })
        .AppendInterval(kTentacleRiseSeconds)
        .AppendCallback([self] {
            if (self) {
                static_cast<void>(
                    CustomVfx::Create(CustomVfxType::FxWaterSplash, self->Transform().Position()));
            }
        })
        .SetId(Engine::TweenId(&tentacle));
}

void Intro5Script::LeaveIntro() {
    // A save that comes back to the intro after its story began keeps what it holds.
    const auto missions = CurrentSaveArea<MissionsArea>();
    const auto resources = CurrentSaveArea<ResourceStorageArea>();
    if (missions && missions->CompletedMissionsCount() == 0) {
        const std::string storage(PlayerStorage::kPlayerStorageId);
        // Read before the storage is cleared, since the notices below need the old amounts.
        const auto held = resources->GetResources(storage);
        resources->ClearStorage(storage);
        ResourceStorageContainer& container = resources->GetStorage(storage);
        for (const auto& [type, amount] : held) {
            // A resource held at 5 is raised with 0 and 5; one held at 0 did not change and raises
            // nothing.
            if (amount != 0) {
                container.ResourceUpdated.Raise(type, 0, amount, kClearPlacement);
            }
        }
    }
    // The restart waits for the logo screen's callback and then kRestartDelaySeconds more. Neither
    // lambda captures anything, so both can run after this script is destroyed.
    MissionServices::Current().ShowStartLogoScreen([] {
        Engine::Tweens::Sequence().AppendInterval(kRestartDelaySeconds).AppendCallback([] {
            if (const auto manager = GameManager::Instance()) {
                // Set before RestartLevel, whose parameters carry no level name. Without a manager
                // the level is left as it is and the restart still follows.
                manager->SetCurrentLevelName(kHomeLevel, TravelType::ForceTravel);
            }
            Runtime::Console::Log("<color=green>Start Level</color>");
            GameSessionParameters parameters;
            parameters.EnemyLevelMode = EnemyLevelMode::Default;
            parameters.TransitionStyle = SplashViewStyle::None;
            parameters.GoToLevelIfNotDownloaded = false;
            MissionServices::Current().RestartLevel(parameters);
        });
    });
}

RUNTIME_RECORD_CONVERSIONS(Intro5Script)
RUNTIME_RECORD_CONVERSIONS(Intro5PirateShip)
RUNTIME_RECORD_CONVERSIONS(Intro5Tentacle)

void RegisterIntro5ScriptComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<Intro5Script>();
    ComponentTypes::Register<Intro5PirateShip>();
    ComponentTypes::Register<Intro5Tentacle>();
    ComponentTypes::Register<IntroCrackedBoat>();
}

}  // namespace Game

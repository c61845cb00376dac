/*
 * Moves a fish along its course each frame and runs the timed catch that makes its pickup
 * collectable. InitializeRoutine stores the ready callback and then loops over Swim; BeginFishing
 * starts CollectionRoutine, which calls that callback once the time is up. Both share _collector:
 * while it is set, Swim flees from it and the catch animates its character. BeginFishing and
 * EndFishing do nothing until InitializeRoutine has started, and again after OnDisable.
 */
#include "level/objects/fish_resource_behaviour.h"

#include <cmath>
#include <utility>

#include "level/objects/resource.h"
#include "level/objects/world_object_component_types.h"
#include "level/objects/world_object_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/mathf.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/runtime/data_value.h"
#include "player/character_animator.h"
#include "settings/game_settings.h"
#include "world/object_layer.h"

namespace Game {

namespace {

constexpr float kFleeSpeed = 4;
constexpr float kWanderSpeed = 3;
constexpr float kProbeRadius = 0.2f;
constexpr float kProbeDistance = 4;

// The direction in the horizontal plane with length 1: (3, 5, 4) gives (0.6, 0, 0.8).
Engine::Vector3 Horizontal(Engine::Vector3 vector) {
    vector.y = 0;
    return vector.Normalized();
}

// Every layer but the zones' and the pickups' own.
int ObstacleMask() {
    return ~(ObjectLayerMask::PlayerTrigger() | ObjectLayerMask::ResourceTrigger()
             | ObjectLayerMask::SandTrigger() | ObjectLayerMask::Resource());
}

}  // namespace

// Clears what an earlier use of the same object may have left behind, and puts the silhouette at 0
// until InitializeRoutine raises it to 1.
void FishResourceBehaviour::OnEnable() {
    _fishCatchTime = GameSettings::Get().GetFishCatchTime(_fishType);
    DropHealthBar();
    _collector = {};
    _collectionRoutine = {};
    _catchLeft = 0;
    if (_useSilhouette) {
        SetSilhouette(0);
    }
    _collider = SceneObject()->GetComponent<Engine::SphereCollider>();
}

void FishResourceBehaviour::OnDisable() {
    _behaviourInitialized = false;
    DropHealthBar();
}

void FishResourceBehaviour::SetSilhouette(float value) {
    if (_resource) {
        _resource->SetLerpColorValue(value);
    }
}

void FishResourceBehaviour::DropHealthBar() {
    if (_healthBar) {
        _healthBar->Destroy();
    }
    _healthBar = {};
}

Engine::Routine FishResourceBehaviour::InitializeRoutine(Engine::Vector3,
                                                         ReadyCallback readyToCollect) {
    _behaviourInitialized = true;
    // The origin is read from the transform only after this frame; the position argument is not
    // used.
    co_yield nullptr;
    if (_useSilhouette) {
        SetSilhouette(1);
    }
    // Kept until the catch ends: the fish is not collectable before.
    _readyToCollect = std::move(readyToCollect);
    Engine::Vector3 originPosition = Transform().Position();
    originPosition.y = 0;
    const Engine::Quaternion originRotation = Transform().Rotation();
    // A random phase keeps fish that appear together from swimming in step.
    float t = Engine::Random::Value() * Engine::Mathf::PI;
    if (_isStationary) {
        if (Engine::Transform* mesh = Mesh()) {
            Engine::Vector3 local = mesh->LocalPosition();
            local.y = _height;
            mesh->SetLocalPosition(local);
        }
        co_yield nullptr;
        co_return;
    }
    while (true) {
        Swim(t, originPosition, originRotation);
        co_yield nullptr;
    }
}

// The target only gives a direction. The mesh turns towards it by a limited angle and the
// transform then moves along the mesh's forward axis, so the fish swims in curves. t belongs to
// InitializeRoutine and is advanced here.
void FishResourceBehaviour::Swim(float& t, const Engine::Vector3& originPosition,
                                 const Engine::Quaternion& originRotation) {
    Engine::Transform* mesh = Mesh();
    if (mesh == nullptr) {
        return;
    }
    const float delta = Engine::Time::DeltaTime();
    const Engine::Vector3 position = Transform().Position();
    Engine::Vector3 target;
    float speed = 0;
    if (_collector) {
        target = position
                 + Horizontal(position - _collector->Transform().Position()) * (delta * kFleeSpeed);
        speed = delta * kFleeSpeed;
    } else {
        // t stands still while the fish flees, so the course resumes where it was left. x repeats
        // every 2 PI and z every 4 PI, which draws the eight: with area (3, 0, 3) and factor 1, t
        // = 0 gives (0, 0, 3), PI gives the origin and 2 PI gives (0, 0, -3).
        t += delta;
        target = originPosition
                 + originRotation
                       * Engine::Vector3{std::sin(t) * _area.x * _areaFactor, 0,
                                         std::cos(t / 2) * _area.z * _areaFactor};
        speed = delta * kWanderSpeed;
    }
    Engine::Vector3 wanted = Horizontal(target - position);
    const float colliderRadius = _collider ? _collider->Radius() : 0;
    const Engine::Vector3 model = mesh->Position();
    if (_useFishingPlaceSettings) {
        Engine::Vector3 offset = _fishingPlacePosition - model;
        offset.y = 0;
        // The edge overrides both wandering and fleeing: with radius 5 and a collider of 0.5 the
        // fish turns back to the centre beyond 4.5.
        if (offset.Magnitude() > _fishingPlaceRadius - colliderRadius) {
            wanted = Horizontal(offset);
        }
    }
    if (const auto hit =
            Engine::Physics::SphereCast(model + wanted * (colliderRadius * 0.5f), kProbeRadius,
                                        wanted, kProbeDistance, ObstacleMask())) {
        wanted = Horizontal(Engine::Vector3::Reflect(wanted, hit->normal));
    }
    // Too short a direction gives nothing to look along, so the fish keeps its heading.
    if (wanted.SqrMagnitude() < 1e-10f) {
        wanted = mesh->Forward();
    }
    // At most half a turn per second, so 18 degrees in a frame of 0.1 s.
    const Engine::Quaternion towards = Engine::Quaternion::RotateTowards(
        mesh->Rotation(), Engine::Quaternion::LookRotation(wanted),
        delta * Engine::Mathf::PI * Engine::Mathf::Rad2Deg);
    mesh->SetRotation(towards);
    Engine::Vector3 swimming = position;
    swimming.y = _height;
    Transform().SetPosition(swimming + mesh->Forward() * speed);
}

void FishResourceBehaviour::BeginFishing(ResourceCollector& collector, float timeMultiply) {
    if (!_behaviourInitialized) {
        return;
    }
    if (!_collectionRoutine.IsRunning()) {
        if (_resource) {
            _resource->SetFlash(1, _underHuntColor);
        }
        // The routine runs at once up to its first yield, so a catch below TimeToShowHealthBar is
        // over before this call returns.
        _collectionRoutine = StartRoutine(CollectionRoutine(timeMultiply));
    }
    if (!_collector) {
        _collector = Engine::Ref<ResourceCollector>::From(&collector);
    }
}

// Stops the catch whichever collector calls. _readyToCollect is kept, so a later catch can still
// land the fish.
void FishResourceBehaviour::EndFishing(ResourceCollector& collector) {
    if (!_behaviourInitialized) {
        return;
    }
    if (_collectionRoutine.IsRunning()) {
        StopRoutine(_collectionRoutine);
    }
    _collectionRoutine = {};
    _catchLeft = 0;
    if (_collector.Get() == &collector) {
        _collector = {};
    }
    if (_resource) {
        _resource->SetFlash(0, _underHuntColor);
    }
    DropHealthBar();
}

void FishResourceBehaviour::DoCharacterAction(CharacterAction action) {
    if (_collector && _collector->Animator()) {
        _collector->Animator()->DoCharacterAction(action);
    }
}

Engine::Routine FishResourceBehaviour::CollectionRoutine(float timeMultiply) {
    DoCharacterAction(CharacterAction::StartFishing);
    const float catchTime = _fishCatchTime * timeMultiply;
    // The catch keeps its own progress, so it takes its time also where no bar can be shown.
    _catchLeft = 1;
    // Shorter catches skip the loop and its yields, which also keeps a time of 0 out of the
    // division below.
    if (catchTime >= TimeToShowHealthBar) {
        _healthBar = BaseHealthBar::Create(HealthBarType::Fish, SceneObject(),
                                           Engine::Vector3::Up(), SceneObject()->Name());
        if (_healthBar) {
            _healthBar->SetValue(1);
        }
        while (_catchLeft > 0) {
            co_yield nullptr;
            // For a catch of 1 s, a frame of 0.1 s takes 0.1 off. The last step may go below 0,
            // hence the Max for the bar.
            _catchLeft -= Engine::Time::DeltaTime() / catchTime;
            if (_healthBar) {
                _healthBar->SetValue(Engine::Mathf::Max(_catchLeft, 0.0f));
            }
        }
    }
    _catchLeft = 0;
    DoCharacterAction(CharacterAction::EndFishing);
    DropHealthBar();
    // Emptied before the call, so a stored callback runs at most once even if the fish is hooked
    // again.
    if (ReadyCallback ready = std::exchange(_readyToCollect, nullptr)) {
        ready(true);
    }
    WorldObjectServices::Current().OnStatisticUpdated(kCaughtStatistic, 1);
    _collectionRoutine = {};
}

RUNTIME_RECORD_CONVERSIONS(FishResourceBehaviour)

void RegisterFishResourceBehaviourComponentTypes() {
    Engine::ComponentTypes::Register<FishResourceBehaviour>();
}

}  // namespace Game

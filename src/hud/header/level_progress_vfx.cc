/*
 * Throws a burst of particles from a start point to a target and recycles them through a pool.
 * Spawn takes each particle from GetParticle and gives it three independent tweens: the flight, an
 * endless spin and a shrink. The flight's last callback calls Land, which stops whatever still
 * runs on the particle and puts it back in the pool. These tweens carry the particle as their id,
 * and that id is what lets Land find them; the sequence handed to the caller does not contain
 * them.
 */
#include "hud/header/level_progress_vfx.h"

#include <cmath>
#include <numbers>

#include "extensions/core/engine_classes_extensions.h"
#include "extensions/sound/haptic_service.h"
#include "host/app_host/app_host.h"
#include "platform/engine/camera.h"
#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/rect_transform_utility.h"
#include "platform/runtime/data_value.h"
#include "ui/tweening/tweening_extensions.h"
#include "world/view/gameplay_camera.h"

namespace Game {

namespace {

constexpr float kPuffSeconds = 0.2f;
constexpr float kFlySeconds = 0.7f;
constexpr float kHoldSeconds = 0.1f;

}  // namespace

Runtime::Event<const LevelProgressVFX&>& LevelProgressVFX::Landed() {
    static Runtime::Event<const LevelProgressVFX&> event;
    return event;
}

// Each call advances _random, so an added, removed or reordered draw changes the look of every
// particle after it.
float LevelProgressVFX::Draw(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(_random);
}

Engine::Ref<Engine::SceneObject> LevelProgressVFX::GetParticle(Engine::Transform& parent) {
    Engine::Ref<Engine::SceneObject> particle;
    // A pooled particle may have been destroyed meanwhile, which leaves an empty reference; such
    // entries are dropped until a live one turns up or the pool runs out.
    while (!_pool.empty() && !particle) {
        particle = std::move(_pool.back());
        _pool.pop_back();
    }
    if (particle) {
        particle->SetActive(true);
        particle->Transform().SetParent(&parent, false);
    } else if (_vfxParticleTemplate) {
        particle =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(*_vfxParticleTemplate, &parent);
        particle->SetActive(true);
    } else {
        return {};
    }
    // A reused particle comes back shrunk towards 0.5 and turned by its spin, so both are reset
    // here.
    particle->Transform().SetLocalScale(Engine::Vector3::One());
    particle->Transform().SetLocalRotation(Engine::Quaternion::Identity());
    return particle;
}

std::optional<Engine::Vector3> LevelProgressVFX::Project(const Engine::Vector3& world) const {
    const Engine::Ref<GameplayCamera>& rig = GameplayCamera::Instance();
    const auto rect = SceneObject()->GetComponent<Engine::UI::RectTransform>();
    if (!rig || !rig->Camera() || !rect) {
        return std::nullopt;
    }
    const Engine::Vector3 screen = rig->Camera()->WorldToScreenPoint(world);
    // Written as a negation so that a NaN depth is refused along with points at or behind the
    // camera.
    if (!(screen.z > 0)) {
        return std::nullopt;
    }
    const auto local = Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *rect, {screen.x, screen.y});
    if (!local) {
        return std::nullopt;
    }
    return Engine::Vector3(local->x, local->y, 0);
}

void LevelProgressVFX::Land(const Engine::Ref<Engine::SceneObject>& particle) {
    if (particle) {
        // The spin loops without end, so unless it is killed here it would go on turning the
        // pooled particle and a second spin would join it on reuse.
        Engine::Tweens::Kill(particle.Get());
        particle->SetActive(false);
        _pool.push_back(particle);
    }
    if (Halden::AppHost::Instance() != nullptr) {
        Loomwork::HapticService::Instance()->DoFeedback(
            Loomwork::HapticFeedbackType::SoftLightImpact);
    }
    // Raised even when the particle itself is gone, so listeners still count that landing.
    Landed().Raise(*this);
}

Engine::Sequence LevelProgressVFX::Spawn(int count, const Engine::Vector3& spawnPosition,
                                         const Engine::Vector3& targetPosition,
                                         Engine::Transform& parent,
                                         const Engine::TweenId& tweenOwner) {
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    sequence.SetId(tweenOwner);
    // An empty burst returns a sequence without the hold, so it adds no delay for the caller.
    if (count <= 0) {
        return sequence;
    }
    // Only the start is projected; the target is passed on as given and must already suit the
    // particles' parent.
    const Engine::Vector3 start = Project(spawnPosition).value_or(spawnPosition);
    for (int i = 0; i < count; ++i) {
        const Engine::Ref<Engine::SceneObject> particle = GetParticle(parent);
        if (!particle) {
            // Without a template no further particle can be had; the caller still gets the hold.
            break;
        }
        Engine::Transform& transform = particle->Transform();
        transform.SetLocalPosition(start);
        transform.SetLocalRotation(Engine::Quaternion::Euler({0, Draw(0.0f, 360.0f), 0}));
        if (transform.ChildCount() > 0) {
            transform.GetChild(0).SetLocalRotation(
                Engine::Quaternion::Euler({0, 0, Draw(-10.0f, 10.0f)}));
        }
        const float radius = Draw(200.0f, 300.0f);
        const float angle = Draw(0.0f, 2 * std::numbers::pi_v<float>);
        // Angle 0 points straight up and a quarter turn points right: radius 250 at pi/2 puffs to
        // 250 right of the start.
        const Engine::Vector3 puff =
            start + Engine::Vector3(radius * std::sin(angle), radius * std::cos(angle), 0);
        // All particles puff out together and then leave in turn. The fourth (i = 3) waits 0.18 s
        // and lands 0.2 + 0.18 + 0.7 = 1.08 s after the spawn.
        const float wait = static_cast<float>(i) * Delay;

        Engine::Sequence flight = Engine::Tweens::Sequence();
        flight
            .Append(Engine::TransformTweens::LocalMove(transform, puff, kPuffSeconds)
                        .SetEase(Engine::Ease::OutExpo))
            .AppendInterval(wait)
            .Append(Loomwork::TweeningExtensions::DOFlyTo(transform, targetPosition, kFlySeconds,
                                                          puff.x > start.x ? -1.0f : 1.0f,
                                                          Draw(0.03f, 0.3f))
                        .SetEase(Engine::Ease::InOutQuad))
            .AppendCallback([vfx = Engine::Ref<LevelProgressVFX>::From(this), particle] {
                // The component may be destroyed during the flight, so the callback holds a
                // reference it can test instead of a bare this.
                if (vfx) {
                    vfx->Land(particle);
                }
            });
        flight.SetId(particle.Get());
        // The spin: a full turn about the vertical axis a second, without end.
        const Engine::Quaternion facing = transform.LocalRotation();
        // Every step is computed from the captured facing, not added to the last one, so no error
        // builds up and 360 degrees meets 0 without a jump. The link matters because the setter
        // holds a plain reference to the particle's transform.
        Engine::Tweens::To(
            [] { return 0.0f; },
            [&transform, facing](float degrees) {
                transform.SetLocalRotation(facing * Engine::Quaternion::Euler({0, degrees, 0}));
            },
            360.0f, 1.0f)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1)
            .SetLink(particle)
            .SetId(particle.Get());
        const float scale = Draw(1.6f, 2.0f);
        transform.SetLocalScale(Engine::Vector3(scale, scale, scale));
        // The delay equals puff plus wait, so the shrink from 1.6-2.0 down to 0.5 covers exactly
        // the flight to the target.
        Engine::TransformTweens::Scale(transform, 0.5f, kFlySeconds)
            .SetEase(Engine::Ease::InSine)
            .SetDelay(wait + kPuffSeconds)
            .SetId(particle.Get());
    }
    sequence.AppendInterval(kHoldSeconds);
    return sequence;
}

RUNTIME_RECORD_CONVERSIONS(LevelProgressVFX)
ENGINE_COMPONENT_TYPE(LevelProgressVFX)

}  // namespace Game

/*
 * Hands a character over between its animator and a physical ragdoll. EnableRagdoll switches the
 * animator off before it frees the bodies and pushes them. There are two ways back: DisableRagdoll
 * snaps to the animated pose and leaves the animator off, while BlendToAnimator records where the
 * bones lie and mixes that pose into the animated one over the blend time, then switches the
 * animator on. Each RagdollBodyPart holds the recorded pose of one bone.
 */
#include "extensions/components/ragdoll.h"

#include "extensions/core/engine_classes_extensions.h"
#include "extensions/core/numeric_extensions.h"
#include "extensions/core/tarn_random.h"
#include "extensions/core/vector_extensions.h"
#include "platform/engine/physics/character_joint.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"

namespace Loomwork {

using Tarn::Extensions::EngineClassesExtensions;
using Tarn::Extensions::NumericExtensions;

// The bodies must be collected before SetActive runs, as it works on this list.
void Ragdoll::Awake() {
    _rigidbodies = SceneObject()->GetComponentsInChildren<Engine::Rigidbody>();
    _colliders = SceneObject()->GetComponentsInChildren<Engine::Collider>();
    for (const auto& collider : _colliders) {
        collider->SetSharedMaterial(_physicMaterial);
    }
    if (_disableOnAwake) {
        SetActive(false, 0);
    }
}

void Ragdoll::Start() {
    _baseLayer = SceneObject()->Layer();
    for (const auto& joint :
         SceneObject()->GetComponentsInChildren<Engine::CharacterJoint>(/*includeInactive=*/true)) {
        // The joints keep the connected anchors they have instead of having them worked out again.
        joint->SetAutoConfigureConnectedAnchor(false);
    }
}

// The bodies change over at once in both directions. The delay holds back only Activate, and is
// not used when switching off.
void Ragdoll::SetActive(bool isActive, float collisionsDelay) {
    for (const auto& body : _rigidbodies) {
        body->SetIsKinematic(!isActive);
    }
    if (!isActive) {
        Deactivate();
    } else {
        EngineClassesExtensions::Delayed(
            *this, [this] { Activate(); }, collisionsDelay);
    }
}

void Ragdoll::Activate() {
    EngineClassesExtensions::SetLayerRecursively(SceneObject().Get(), _baseLayer);
}

void Ragdoll::SetVelocity(const Engine::Vector3& velocity) {
    // A speed below 0.00001 counts as a stop and goes to the bodies unscattered, so they all come
    // to rest alike.
    if (velocity.SqrMagnitude() < 1e-10f) {
        for (const auto& body : _rigidbodies) {
            body->SetVelocity(velocity);
        }
        return;
    }
    // A velocity of (3, 0, 4) has the magnitude 5 and gives a spread of 0.5. Each body draws its
    // own random part, so the limbs do not fly as one block.
    const float spread = 0.1f * velocity.Magnitude();
    for (const auto& body : _rigidbodies) {
        body->SetVelocity(velocity + Tarn::Random::Vector3(0, spread));
    }
}

void RagdollBodyPart::Cache() {
    _cachedPosition = Transform().Position();
    _cachedRotation = Transform().Rotation();
}

// Mixes from the cached pose at 0 to the bone's present pose at 1. The animator must have posed
// the bone in this frame; otherwise the present pose is the result of the last mix.
void RagdollBodyPart::Blend(float t) {
    Engine::Transform& transform = Transform();
    transform.SetRotation(Engine::Quaternion::Lerp(_cachedRotation, transform.Rotation(), t));
    if (!_blendRotationOnly) {
        transform.SetPosition(Engine::Vector3::Lerp(_cachedPosition, transform.Position(), t));
    }
}

bool RagdollAnimator::InitAnimator(
    Engine::Ref<Engine::RuntimeAnimatorController> animatorController) {
    // Read before the move below, which may leave the reference empty.
    const bool given = animatorController.IsSet();
    _animator->SetEnabled(given);
    _animator->SetController(given ? std::move(animatorController) : _settings.defaultController);
    return given;
}

void RagdollAnimator::EnableRagdoll(const Engine::Vector3& startedVelocity) {
    // A second call while the ragdoll is active gives it no new push.
    if (_ragdoll->IsActive()) {
        return;
    }
    // An animator left on would go on writing the bones that physics now moves.
    _animator->SetEnabled(false);
    _ragdoll->SetActive(true, 0.5f);
    _ragdoll->SetVelocity(startedVelocity);
    _ragdoll->AddTorque(Tarn::Random::Vector3(60, 180), Engine::ForceMode::Impulse);
}

void RagdollAnimator::DisableRagdoll() {
    if (!_ragdoll->IsActive()) {
        return;
    }
    DisableInternal(true);
    _animator->SetEnabled(true);
    // One step by hand puts the bones into the animated pose, which then stays because the
    // animator is switched off again.
    _animator->Update(Engine::Time::DeltaTime());
    _animator->SetEnabled(false);
}

// The order matters: the pose is cached before the animator's first step overwrites it, and the
// parts are looked up after CacheBodyParts, which adds them on the first call. Head and feet must
// therefore be active and carry the body part tag by then.
void RagdollAnimator::BlendToAnimator() {
    DisableInternal(false);
    CacheBodyParts();
    auto part = [this](Engine::HumanBodyBones bone) {
        return _animator->GetBoneTransform(bone)->SceneObject()->GetComponent<RagdollBodyPart>();
    };
    const auto leftFoot = part(Engine::HumanBodyBones::LeftFoot);
    const auto rightFoot = part(Engine::HumanBodyBones::RightFoot);
    const auto head = part(Engine::HumanBodyBones::Head);
    StartRoutine(Blend(LyingDirection(head->CachedPosition(), leftFoot->CachedPosition(),
                                      rightFoot->CachedPosition())));
}

void RagdollAnimator::DisableInternal(bool resetRotation) {
    Engine::Transform& ragdoll = _ragdoll->Transform();
    ragdoll.SetLocalPosition({});
    if (resetRotation) {
        ragdoll.SetLocalRotation(Engine::Quaternion::Identity());
    }
    _ragdoll->SetActive(false, 0);
    _ragdoll->SetVelocity({});
}

void RagdollAnimator::CacheBodyParts() {
    // The parts are made once. Later calls only record the new pose, so a bone tagged or activated
    // afterwards is not picked up.
    if (!_bodyParts.empty()) {
        for (const auto& part : _bodyParts) {
            part->Cache();
        }
        return;
    }
    Engine::SceneObject& hips = *_ragdoll->Hips()->SceneObject();
    // Collected first: adding the parts changes the components being walked.
    std::vector<Engine::Ref<Engine::SceneObject>> bones;
    EngineClassesExtensions::DoRecursively(&hips, [&](Engine::SceneObject& object) {
        if (object.ActiveInHierarchy() && object.CompareTag(_settings.bodyPartTag)) {
            bones.push_back(Engine::Ref<Engine::SceneObject>::From(&object));
        }
    });
    for (const auto& bone : bones) {
        auto part = bone->AddComponent<RagdollBodyPart>();
        // True for every bone but the hips.
        part->Init(bone.Get() != &hips);
        part->Cache();
        _bodyParts.push_back(part);
    }
}

// The level direction from the midpoint of the feet to the head: a head at (0, 0.2, 2) and feet at
// (-0.2, 0, 0) and (0.2, 0, 0) give (0, 0, 2).
Engine::Vector3 RagdollAnimator::LyingDirection(const Engine::Vector3& head,
                                                const Engine::Vector3& leftFoot,
                                                const Engine::Vector3& rightFoot) const {
    return Tarn::Extensions::VectorExtensions::SetY(head - (leftFoot + rightFoot) / 2, 0);
}

Engine::Routine RagdollAnimator::Blend(Engine::Vector3 ragdollDirection) {
    Engine::Transform& head = *_animator->GetBoneTransform(Engine::HumanBodyBones::Head);
    Engine::Transform& leftFoot = *_animator->GetBoneTransform(Engine::HumanBodyBones::LeftFoot);
    Engine::Transform& rightFoot = *_animator->GetBoneTransform(Engine::HumanBodyBones::RightFoot);
    float progress = 0;
    while (true) {
        // With a blend time of 0.5 and frames of 0.25, the parts are mixed at 0.5 and 1, and the
        // third step switches the animator on. A blend time of 0 does so in the first step.
        if (progress >= _settings.blendTime) {
            _animator->SetEnabled(true);
            co_return;
        }
        const float deltaTime = Engine::Time::DeltaTime();
        progress += deltaTime;
        // Poses the bones afresh for this frame; the direction and the mix below both read that
        // pose.
        _animator->Update(deltaTime);
        if (_settings.keepCharacterLookToRagdoll) {
            const Engine::Vector3 current =
                LyingDirection(head.Position(), leftFoot.Position(), rightFoot.Position())
                    .Normalized();
            Engine::Transform& character = _animator->Transform();
            // Comes before the mix because turning the character moves its bones, while the cached
            // poses are in world space and stay put.
            character.SetRotation(character.Rotation()
                                  * Engine::Quaternion::FromToRotation(current, ragdollDirection));
        }
        const float t = NumericExtensions::Map(progress, 0, _settings.blendTime, 0, 1);
        for (const auto& part : _bodyParts) {
            part->Blend(t);
        }
        co_yield nullptr;
    }
}

}  // namespace Loomwork

#pragma once

// Switches a humanoid character between animation and physics and back.
//
// Ragdoll sits on the root of the character's physics skeleton and turns the simulation of its
// bodies on and off. RagdollAnimator ties the character's animator to it: it hands the
// character to physics with a push and a spin, snaps it back to the animated pose, or blends
// from the pose the ragdoll fell into back to the animated one. RagdollBodyPart, added at run
// time to each bone tagged as a body part, remembers the fallen pose and pulls the animated bone
// toward it.

#include <string>
#include <vector>

#include "platform/engine/animator.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/physic_material.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class Ragdoll : public Engine::Behaviour {
public:
    Ragdoll(Engine::Ref<Engine::Rigidbody> hips, Engine::Ref<Engine::PhysicMaterial> material,
            bool disableOnAwake)
        : _hips(std::move(hips))
        , _physicMaterial(std::move(material))
        , _disableOnAwake(disableOnAwake) {}

    const std::vector<Engine::Ref<Engine::Rigidbody>>& Rigidbodies() const { return _rigidbodies; }

    const Engine::Ref<Engine::Rigidbody>& Hips() const { return _hips; }

    Engine::Vector3 Velocity() const { return _hips->Velocity(); }

    // Physics is on: the pelvis body is not kinematic.
    bool IsActive() const { return !_hips->IsKinematic(); }

    // Every body simulated or kinematic. Off deactivates at once; on activates after
    // `collisionsDelay` seconds of game time (at once for 0 or less).
    void SetActive(bool isActive, float collisionsDelay);

    // Restores the layer the object had before its first frame, on it and all below it.
    virtual void Activate();

    virtual void Deactivate() {}

    // Zero: every body gets exactly that. Otherwise each body gets the velocity plus its own
    // spread of 0 to a tenth of its length on each axis, so the limbs part a little.
    void SetVelocity(const Engine::Vector3& velocity);

    void AddTorque(const Engine::Vector3& torque, Engine::ForceMode mode) {
        _hips->AddTorque(torque, mode);
    }

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<Engine::Rigidbody> _hips;
    Engine::Ref<Engine::PhysicMaterial> _physicMaterial;
    bool _disableOnAwake;
    std::vector<Engine::Ref<Engine::Rigidbody>> _rigidbodies;
    std::vector<Engine::Ref<Engine::Collider>> _colliders;
    int _baseLayer = 0;
};

RUNTIME_TYPE_NAME(Ragdoll, "Loomwork.Ragdoll")

class RagdollBodyPart final : public Engine::Behaviour {
public:
    void Init(bool blendRotationOnly) { _blendRotationOnly = blendRotationOnly; }

    // Remembers the bone's world pose.
    void Cache();

    // From the cached pose (0) to the bone's current one (1); the position only unless the
    // part blends its rotation alone.
    void Blend(float t);

    const Engine::Vector3& CachedPosition() const { return _cachedPosition; }

    const Engine::Quaternion& CachedRotation() const { return _cachedRotation; }

private:
    Engine::Vector3 _cachedPosition;
    Engine::Quaternion _cachedRotation;
    bool _blendRotationOnly = false;
};

RUNTIME_TYPE_NAME(RagdollBodyPart, "Loomwork.RagdollBodyPart")

struct RagdollAnimatorSettings {
    float blendTime = 0.5f;
    // "Used to separate bones from equipment": equipment on bones is left untagged.
    std::string bodyPartTag = "BodyPart";
    bool keepCharacterLookToRagdoll = true;
    Engine::Ref<Engine::RuntimeAnimatorController> defaultController;
};

class RagdollAnimator final : public Engine::Behaviour {
public:
    RagdollAnimator(Engine::Ref<Engine::Animator> animator, Engine::Ref<Ragdoll> ragdoll,
                    RagdollAnimatorSettings settings = {})
        : _animator(std::move(animator))
        , _ragdoll(std::move(ragdoll))
        , _settings(std::move(settings)) {}

    const Engine::Ref<Engine::Animator>& Animator() const { return _animator; }

    const Engine::Ref<Loomwork::Ragdoll>& Ragdoll() const { return _ragdoll; }

    // The animator plays `animatorController` and is enabled; without one it gets the default
    // controller and stays disabled. True when one was given.
    bool InitAnimator(Engine::Ref<Engine::RuntimeAnimatorController> animatorController);

    void SetBlendTime(float time) { _settings.blendTime = time; }

    // Physics with a push and a random spin; nothing when it is already on.
    void EnableRagdoll(const Engine::Vector3& startedVelocity);

    // Back to the animated pose of this frame at once, the animator left disabled; nothing
    // when physics is off.
    void DisableRagdoll();

    // From the fallen pose to the animated one over the blend time, then animated.
    void BlendToAnimator();

private:
    void DisableInternal(bool resetRotation);
    void CacheBodyParts();
    Engine::Routine Blend(Engine::Vector3 ragdollDirection);
    Engine::Vector3 LyingDirection(const Engine::Vector3& head, const Engine::Vector3& leftFoot,
                                   const Engine::Vector3& rightFoot) const;

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Loomwork::Ragdoll> _ragdoll;
    RagdollAnimatorSettings _settings;
    std::vector<Engine::Ref<RagdollBodyPart>> _bodyParts;
};

RUNTIME_TYPE_NAME(RagdollAnimator, "Loomwork.RagdollAnimator")

}  // namespace Loomwork

#pragma once

// How enemies and bosses make their attacks felt: the attack code calls BeginAttack when the
// wind-up starts and Attack at the moment of the hit. A boss feedback plays one random clip of
// each moment, spawns its effect at the attack point and shakes the camera; the stone golem's
// hit also pulses the phone's haptics (medium, then light after 0.1 s and again 0.2 s later).
// Feedbacks deal no damage.

#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/audio_clip.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "world/custom_vfx_type.h"
#include "world/shake_type.h"

namespace Game {

class CharacterAttackFeedback : public Engine::Behaviour {
public:
    virtual void BeginAttack() = 0;
    virtual void Attack() = 0;
};

class BossAttackFeedback : public CharacterAttackFeedback {
public:
    using Clips = std::vector<Engine::Ref<Engine::AudioClip>>;

    void BeginAttack() override { PlaySfx(_beginAttackSfxs); }

    void Attack() override;

    void SetSounds(Clips beginAttackSfxs, Clips attackSfxs) {
        _beginAttackSfxs = std::move(beginAttackSfxs);
        _attackSfxs = std::move(attackSfxs);
    }

    void SetAttackPoint(Engine::Ref<Engine::SceneObject> attackPoint) {
        _attackPoint = std::move(attackPoint);
    }

    void SetVfx(CustomVfxType vfx) { _vfx = vfx; }

    void SetShake(ShakeType shake) { _shake = shake; }

    template <class Self = BossAttackFeedback>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_beginAttackSfxs", &Self::_beginAttackSfxs),
                          Field("_attackSfxs", &Self::_attackSfxs),
                          Field("_attackPoint", &Self::_attackPoint), Field("_vfx", &Self::_vfx),
                          Field("_shake", &Self::_shake)};
    }

protected:
    // One clip of the list, chosen uniformly, through the sound manager without ducking.
    static void PlaySfx(const Clips& clips);

private:
    Clips _beginAttackSfxs;
    Clips _attackSfxs;
    Engine::Ref<Engine::SceneObject> _attackPoint;
    CustomVfxType _vfx = CustomVfxType::None;
    ShakeType _shake = ShakeType::None;
};

RUNTIME_TYPE_NAME(BossAttackFeedback, "Game.BossAttackFeedback");

class CthulhuAttackFeedback final : public BossAttackFeedback {};

RUNTIME_TYPE_NAME(CthulhuAttackFeedback, "Game.CthulhuAttackFeedback");

class StoneGolemAttackFeedback final : public BossAttackFeedback {
public:
    void Attack() override;

private:
    static Engine::Routine HapticRoutine();
};

RUNTIME_TYPE_NAME(StoneGolemAttackFeedback, "Game.StoneGolemAttackFeedback");

// The conversions of these components' fields compile once, in attack_feedbacks.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BossAttackFeedback);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CthulhuAttackFeedback);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StoneGolemAttackFeedback);

}  // namespace Game

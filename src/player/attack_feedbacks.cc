/*
 * Turns the two moments of a boss attack into calls on the shared player services for sound,
 * effect and camera shake, and skips each part that is not set up. The stone golem runs the common
 * hit first and then starts a routine, so its haptics go on over later frames while Attack returns
 * at once. Nothing here remembers an attack, so one can follow another without a reset.
 */
#include "player/attack_feedbacks.h"

#include "extensions/core/array_extensions.h"
#include "extensions/sound/haptic_service.h"
#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "player/player_component_types.h"
#include "player/player_services.h"

namespace Game {

void BossAttackFeedback::Attack() {
    PlaySfx(_attackSfxs);
    // The point's position is read at the moment of the hit, so the effect appears where the point
    // is then, and the identity rotation keeps it from turning with the boss.
    if (_attackPoint && _vfx != CustomVfxType::None) {
        PlayerServices::Current().CreateVfx(_vfx, _attackPoint->Transform().Position(),
                                            Engine::Quaternion::Identity());
    }
    if (_shake != ShakeType::None) {
        PlayerServices::Current().ShakeCamera(_shake, 3, 0);
    }
}

void BossAttackFeedback::PlaySfx(const Clips& clips) {
    if (!clips.empty()) {
        PlayerServices::Current().PlaySfx(Tarn::Extensions::ArrayExtensions::GetRandom(clips),
                                          PlayerServices::DuckType::None);
    }
}

void StoneGolemAttackFeedback::Attack() {
    BossAttackFeedback::Attack();
    StartRoutine(HapticRoutine());
}

Engine::Routine StoneGolemAttackFeedback::HapticRoutine() {
    auto haptics = Loomwork::HapticService::Instance();
    haptics->DoFeedback(Loomwork::HapticFeedbackType::MediumImpact);
    co_yield Engine::WaitForSeconds{0.1f};
    haptics->DoFeedback(Loomwork::HapticFeedbackType::LightImpact);
    // Each wait counts from the pulse before it, so this one ends about 0.3 s after the hit.
    co_yield Engine::WaitForSeconds{0.2f};
    haptics->DoFeedback(Loomwork::HapticFeedbackType::LightImpact);
}

RUNTIME_RECORD_CONVERSIONS(BossAttackFeedback)
RUNTIME_RECORD_CONVERSIONS(CthulhuAttackFeedback)
RUNTIME_RECORD_CONVERSIONS(StoneGolemAttackFeedback)

void RegisterAttackFeedbacksComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<BossAttackFeedback>();
    ComponentTypes::Register<CthulhuAttackFeedback>();
    ComponentTypes::Register<StoneGolemAttackFeedback>();
}

}  // namespace Game

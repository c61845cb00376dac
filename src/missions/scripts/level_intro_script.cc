/*
 * Settles on creation whether the intro stays, then plays it as two routines: one waits for the
 * camera's focus to end, the other, started from a focus callback, moves the figures. The focus's
 * other callback switches the object off, which is also what IsAvailable reports afterwards.
 */
#include "missions/scripts/level_intro_script.h"

#include <utility>

#include "missions/scripts/straight_walk.h"
#include "missions/story/mission_component_types.h"
#include "platform/engine/animator.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "save/missions_area.h"
#include "settings/game_settings.h"
#include "settings/travel_and_social_settings.h"
#include "world/view/gameplay_camera.h"

namespace Game {

bool LevelIntroScript::IsAvailable() const {
    return SceneObject()->ActiveSelf();
}

void LevelIntroScript::SetActive(bool value) {
    SceneObject()->SetActive(value);
}

void LevelIntroScript::Awake() {
    const auto missions = CurrentSaveArea<MissionsArea>();
    const auto home = CurrentSaveArea<HomeArea>();
    // Without a missions area this counts as no first play, and the intro is switched off.
    const bool firstPlay = missions && missions->CompletedMissionsCount() == 0;
    // The early return leaves the object active and the shown flag untouched.
    if (GameSettings::Get().GetIntroSettings().EnableStartCutscene() && firstPlay) {
        return;
    }
    if (home) {
        home->SetStartCutsceneWasShown(true);
    }
    SetActive(false);
}

Engine::Routine LevelIntroScript::Play() {
    const Engine::Ref<GameplayCamera> camera = GameplayCamera::Instance();
    if (!camera || !_kidnapperCameraTarget) {
        co_return;
    }
    // The callbacks run in later frames, so each checks that the script still exists, and the walk
    // also needs it enabled.
    const auto self = Engine::Ref<LevelIntroScript>::From(this);
    const Engine::RoutineHandle focus = camera->FocusTarget(
        _kidnapperCameraTarget, 0, kFocusSeconds,
        [self] {
            if (self && self->IsActiveAndEnabled()) {
                self->StartRoutine(self->Walk());
            }
        },
        [self] {
            if (self) {
                self->SetActive(false);
            }
        },
        nullptr, false);
    // Made in a statement of its own: g++ 12 mishandles lambdas inside a co_yield expression.
    Engine::WaitWhile wait{[focus] {
        return focus.IsRunning();
    }};
    co_yield std::move(wait);
}

// Each figure is optional, and a missing one is skipped. The triggers come before the walk because
// the routine is suspended until the walk ends.
Engine::Routine LevelIntroScript::Walk() {
    if (_accomplice1) {
        _accomplice1->SetTrigger("Hero");
    }
    if (_accomplice2) {
        _accomplice2->SetTrigger("Hero2");
    }
    if (_kidnapper) {
        _kidnapper->SetTrigger("WalkEmpty");
    }
    if (_kidnapperTransform && _kidnapperGoTarget) {
        // The goal is read once, at the start. A distance of 6 units takes 2 s, which fits into
        // the 3.5 s focus.
        co_yield WalkStraightTo(_kidnapperTransform, _kidnapperGoTarget->Transform().Position(),
                                kKidnapperSpeed);
    }
}

RUNTIME_RECORD_CONVERSIONS(LevelIntroScript)

void RegisterLevelIntroScriptComponentTypes() {
    Engine::ComponentTypes::Register<LevelIntroScript>();
}

}  // namespace Game

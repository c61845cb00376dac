#pragma once

// The first island's start cut scene: when the hero has risen after its first landing, the
// camera swings to a kidnapper and its two accomplices for 3.5 s; the accomplices react and the
// kidnapper walks away to its point (3 units/s). It plays only while the intro settings allow the
// start cut scene and no story mission is completed: otherwise, from its creation, the script
// records the start cut scene as shown and switches itself off, and the hero's rise skips it.
// After it played it switches itself off; a later visit decides afresh from the save.

#include <tuple>

#include "host/framework/singleton.h"
#include "platform/engine/animator.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class LevelIntroScript final : public Loomwork::Singleton<LevelIntroScript> {
public:
    static constexpr float kFocusSeconds = 3.5f;
    static constexpr float kKidnapperSpeed = 3;

    // The script's own object is active.
    bool IsAvailable() const;

    // The camera's visit to the kidnapper; ends when the camera is back.
    Engine::Routine Play();

    void SetActive(bool value);

    template <class Self = LevelIntroScript>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_accomplice1", &Self::_accomplice1),
                          Field("_accomplice2", &Self::_accomplice2),
                          Field("_kidnapper", &Self::_kidnapper),
                          Field("_kidnapperTransform", &Self::_kidnapperTransform),
                          Field("_kidnapperGoTarget", &Self::_kidnapperGoTarget),
                          Field("_kidnapperCameraTarget", &Self::_kidnapperCameraTarget)};
    }

protected:
    void Awake() override;

private:
    Engine::Routine Walk();

    Engine::Ref<Engine::Animator> _accomplice1;
    Engine::Ref<Engine::Animator> _accomplice2;
    Engine::Ref<Engine::Animator> _kidnapper;
    Engine::Ref<Engine::SceneObject> _kidnapperTransform;
    Engine::Ref<Engine::SceneObject> _kidnapperGoTarget;
    Engine::Ref<Engine::SceneObject> _kidnapperCameraTarget;
};

RUNTIME_TYPE_NAME(LevelIntroScript, "Game.LevelIntroScript")

// The conversions of LevelIntroScript's fields compile once, in level_intro_script.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LevelIntroScript);

}  // namespace Game

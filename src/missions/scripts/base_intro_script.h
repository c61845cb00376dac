#pragma once

// The scripts of the first play's intro levels. Each intro level holds one script (a scene
// singleton). From its first frame the script marks the intro as not passed in the save (the
// hero's rise marks it again), waits until the island's session runs, shows the HUD's intro task
// card when the level has one, then plays its own steps: camera moves, characters walking off,
// and on the last level the boat trip to the first real island.

#include <functional>
#include <tuple>

#include "host/framework/singleton.h"
#include "missions/story/task_card_data.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class BaseIntroScript : public Loomwork::Singleton<BaseIntroScript> {
public:
    static constexpr float kTutorialFocusSeconds = 1;

    // The task card's tip: the camera to the tutorial target.
    void FocusTutorialTarget();

    // A camera focus started by the script is under way.
    bool CameraInTransition() const { return _cameraInTransition; }

    template <class Self>
    static constexpr auto IntroFields() {
        using Runtime::Field;
        return std::tuple{Field("_taskCardIntroData", &Self::_taskCardIntroData),
                          Field("_taskCardIntroShowDelay", &Self::_taskCardIntroShowDelay),
                          Field("_tutorialTarget", &Self::_tutorialTarget)};
    }

protected:
    // Sets the HUD's intro task card up when the level shows one. The scripts that start from
    // the player's triggers hook those instead and set no card up.
    void Awake() override;
    void Start() override;

    // The script's own steps, once the session runs.
    virtual Engine::Routine ScriptRoutine() = 0;

    // The camera to `target` and back, holding `focusTime` seconds; `focused` on arrival. Ends
    // when the camera's focus ends; at once without a target or while another focus of the
    // script runs (that request is dropped).
    Engine::Routine FocusTargetRoutine(Engine::Ref<Engine::SceneObject> target, float focusTime,
                                       std::function<void()> focused = {});

    TaskCardIntroData _taskCardIntroData;
    float _taskCardIntroShowDelay = 0;
    Engine::Ref<Engine::SceneObject> _tutorialTarget;

private:
    Engine::Routine Frame();

    bool _cameraInTransition = false;
};

RUNTIME_TYPE_NAME(BaseIntroScript, "Game.BaseIntroScript")

}  // namespace Game

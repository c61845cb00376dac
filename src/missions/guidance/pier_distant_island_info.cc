/*
 * Waits for the completion that leaves no mission incomplete, then schedules one delayed hint: an
 * arrow over the ship and a camera focus on it. Start subscribes to the missions manager, the
 * completion handler starts a tween sequence, and the sequence calls ShowHint. Without a manager
 * at Start there is no subscription and so no hint.
 */
#include "missions/guidance/pier_distant_island_info.h"

#include <utility>

#include "missions/actions/focus_camera_info_action.h"
#include "missions/guidance/hint_arrow.h"
#include "missions/story/mission_component_types.h"
#include "missions/story/missions_manager.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

constexpr float kHintDelaySeconds = 0.5f;
const Engine::Vector3 kArrowOffset{0, 2, 0};

}  // namespace

void PierDistantIslandInfo::SetParts(Parts parts) {
    _focusCameraInfoAction = std::move(parts.focusCameraInfoAction);
    _ship = std::move(parts.ship);
}

void PierDistantIslandInfo::Start() {
    if (const Engine::Ref<MissionsManager>& missions = MissionsManager::Instance()) {
        _missionCompleted =
            missions->MissionCompleted.Subscribe(this, &PierDistantIslandInfo::OnMissionCompleted);
    }
}

void PierDistantIslandInfo::OnDestroy() {
    _missionCompleted.Reset();
    // The pending sequence holds a bare pointer to this component; killing it by id keeps ShowHint
    // from running on a destroyed one.
    Engine::Tweens::Kill(this);
}

void PierDistantIslandInfo::OnMissionCompleted(Mission&) {
    const Engine::Ref<MissionsManager>& missions = MissionsManager::Instance();
    if (_hintWasShown || !missions || missions->IncompleteMissionsCount() != 0) {
        return;
    }
    // Set when the hint is scheduled, not when it appears, so another completion during the delay
    // cannot start a second sequence.
    _hintWasShown = true;
    Engine::Tweens::Sequence()
        .AppendInterval(kHintDelaySeconds)
        .AppendCallback([this] { ShowHint(); })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void PierDistantIslandInfo::ShowHint() {
    if (_ship) {
        _hintArrow =
            HintArrow::Create(_ship->Transform(), kArrowOffset, HintArrowType::Default, -1);
    }
    if (_focusCameraInfoAction) {
        // The lambda keeps its own copy of the ship reference, so it does not depend on this
        // component, and it yields null when that reference is empty.
        _focusCameraInfoAction->SetTarget(
            [ship = _ship]() -> Engine::Transform* { return ship ? &ship->Transform() : nullptr; });
        _focusCameraInfoAction->Execute();
    }
}

RUNTIME_RECORD_CONVERSIONS(PierDistantIslandInfo)

void RegisterPierDistantIslandInfoComponentTypes() {
    Engine::ComponentTypes::Register<PierDistantIslandInfo>();
}

}  // namespace Game

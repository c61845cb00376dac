/*
 * Works out where a mission's camera should go, flies it there and keeps the hints that mark the
 * spot. The Execute overloads only queue session actions, while ExecuteExternal does the work: it
 * resolves the target, shows the arrow, then either starts the camera or ends at once. The camera
 * reports back twice, on arrival and when it is finished, and the active flag spans the time from
 * start to finish. Hints have a life of their own: they outlast the flight and go through
 * RemoveHints, which also runs when the component is destroyed.
 */
#include "missions/actions/focus_camera_mission_action.h"

#include <utility>

#include "buildings/unlockable_by_resource.h"
#include "missions/actions/mission_session_actions.h"
#include "missions/guidance/mission_target.h"
#include "missions/story/mission.h"
#include "missions/story/mission_component_types.h"
#include "missions/story/mission_services.h"
#include "missions/story/missions_manager.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "production/limited_resource_receiver_base.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "world/location.h"
#include "world/view/custom_vfx.h"
#include "world/view/fog_of_war.h"
#include "world/view/gameplay_camera.h"

namespace Game {

namespace {

// Within this squared distance of the visit-island tutorial's target, a new arrow is left to
// that tutorial and the camera stays.
constexpr float kVisitIslandTutorialSqrDistance = 10;

// Turns a null component into an empty reference, so callers need no test of their own.
Engine::Ref<Engine::SceneObject> ObjectOf(const Engine::Component* component) {
    return component != nullptr ? component->SceneObject() : Engine::Ref<Engine::SceneObject>();
}

}  // namespace

// Keeps scene objects by reference instead of the raw transforms, so later uses can test whether
// there is one. Both focuses may be null.
void FocusCameraMissionAction::SetTarget(Engine::Transform* cameraFocus,
                                         TargetFunction getCameraFocus,
                                         Engine::UI::RectTransform* cameraFocusUI) {
    _cameraFocus =
        cameraFocus != nullptr ? cameraFocus->SceneObject() : Engine::Ref<Engine::SceneObject>();
    _target = std::move(getCameraFocus);
    _cameraFocusUI = ObjectOf(cameraFocusUI);
}

// The target function has the first word; the fallback comes into play only when it gives none.
// The component's own switch blocks the fallback everywhere, the second switch only while the
// current location is a battle zone.
Engine::Transform* FocusCameraMissionAction::GetCameraTarget(bool useFallback) {
    Engine::Transform* target = nullptr;
    if (_target) {
        // Asked even when the mission has no focus; the function then receives null and may still
        // name a target.
        target = _target(_cameraFocus ? &_cameraFocus->Transform() : nullptr);
    }
    if (!useFallback || target != nullptr || _disableCameraFallback) {
        return target;
    }
    const auto location = Location::Instance();
    if (location && location->BattleZone() && _disableCameraFallbackInBattleZone) {
        return target;
    }
    // The cast also fails when there is no mission beside this component, so both cases end
    // without a target.
    if (dynamic_cast<Mission*>(OwnMission()) != nullptr) {
        const auto manager = MissionsManager::Instance();
        return MissionTarget::GetFallBackCameraTarget(manager ? manager->MissionLevel()
                                                              : std::string());
    }
    return nullptr;
}

// Queues without asking whether the queue accepts it, unlike the plain overload below.
void FocusCameraMissionAction::Execute(Callback focusCallback, Callback finishCallback,
                                       bool useFallback) {
    auto action = std::make_shared<FocusCameraMissionGameSessionAction>(
        Engine::Ref<FocusCameraMissionAction>::From(this), std::move(focusCallback),
        std::move(finishCallback), useFallback);
    MissionServices::Current().AddGameSessionAction(std::move(action));
}

void FocusCameraMissionAction::Execute(Callback callback) {
    // The callback is copied into the action, not moved, because the refusal branch below still
    // has to call it.
    auto action = std::make_shared<FocusCameraSimpleGameSessionAction>(
        Engine::Ref<FocusCameraMissionAction>::From(this), callback);
    MissionServices& services = MissionServices::Current();
    // The queue judges the action itself, which is why it is built before the question; a refused
    // one is simply dropped.
    if (services.CanAddGameSessionAction(*action)) {
        services.AddGameSessionAction(std::move(action));
    } else if (callback) {
        callback();
    }
}

void FocusCameraMissionAction::ExecuteExternal(Callback focusCallback, Callback finishCallback,
                                               bool useDelay, bool useFallback) {
    Engine::Transform* target = GetCameraTarget(useFallback);
    const auto camera = GameplayCamera::Instance();
    if (target == nullptr || !camera) {
        // With no target the UI arrow may still appear, since EndAtOnce shows it after the
        // callbacks.
        EndAtOnce(focusCallback, finishCallback);
        return;
    }
    Runtime::Console::Log("Mission camera focus: " + target->SceneObject()->Name());
    // On the home room's exit point only the arrow is left out; the camera still flies there.
    if (_showArrow && target != MissionServices::Current().HomeRoomSetExitPoint()) {
        ShowHints(*target);
    }
    // Has to follow ShowHints, because the distance is measured from the arrow's position. An
    // arrow at (10, 0, 0) and a tutorial target at (12, 2, 0) give 4 + 4 = 8, below 10, so the
    // camera stays; a target at (13, 2, 0) gives 9 + 4 = 13 and it flies. Without an arrow the
    // test is skipped.
    if (const auto tutorialTarget = MissionServices::Current().VisitEventIslandTutorialTarget();
        tutorialTarget && _hintArrow
        && (_hintArrow->Transform().Position() - *tutorialTarget).SqrMagnitude()
               < kVisitIslandTutorialSqrDistance) {
        EndAtOnce(focusCallback, finishCallback);
        return;
    }
    // Set before FocusTarget, since a busy camera runs both callbacks inside that call; setting it
    // afterwards would leave the action active for good.
    _isActive = true;
    const auto& settings = GameSettings::Get().MissionSettingsInternal();
    // The component's extra delay counts only along with the tutorial delay; without useDelay the
    // flight starts with no wait at all.
    const float delay = useDelay ? settings.TutorialCameraDelayTime() + _additionalDelayTime : 0;
    const float focusTime = settings.TutorialCameraFocusTime() + _additionalFocusTime;
    // The camera may call back after this component is gone; the callbacks then still run.
    const std::weak_ptr<FocusCameraMissionAction> weak =
        Engine::Ref<FocusCameraMissionAction>::From(this).Shared();
    const Engine::Ref<Engine::SceneObject> targetObject = target->SceneObject();
    static_cast<void>(camera->FocusTarget(
        targetObject, delay, focusTime,
        [weak, targetObject, focusCallback] {
            // Arrival draws fog and effects on behalf of the component, so it must not be
            // destroyed; the finish handler below only clears a flag and needs no more than the
            // lock.
            if (const auto self = weak.lock(); self && !self->IsDestroyed()) {
                self->OnArrived(targetObject);
            }
            if (focusCallback) {
                focusCallback();
            }
        },
        [weak, finishCallback] {
            if (const auto self = weak.lock()) {
                self->_isActive = false;
            }
            if (finishCallback) {
                finishCallback();
            }
        },
        nullptr, false));
}

void FocusCameraMissionAction::OnArrived(const Engine::Ref<Engine::SceneObject>& target) {
    // The target can be gone by the time the camera arrives.
    if (!target) {
        return;
    }
    if (const auto fog = FogOfWar::Instance()) {
        fog->DrawPoint(target->Transform());
    }
    if (_vfx != CustomVfxType::None) {
        static_cast<void>(CustomVfx::Create(_vfx, target->Transform().Position()));
    }
}

// Stands in for a flight that does not happen: the callbacks run in the same order as after a real
// one, with the action already idle when they are called.
void FocusCameraMissionAction::EndAtOnce(const Callback& focusCallback,
                                         const Callback& finishCallback) {
    _isActive = false;
    if (focusCallback) {
        focusCallback();
    }
    if (finishCallback) {
        finishCallback();
    }
    // Looked at after the callbacks, so a HUD focus they have just shown or hidden counts as it is
    // now. A UI arrow that is already up is not replaced.
    if (_showArrowUI && !_hintArrowUI && _cameraFocusUI && _cameraFocusUI->ActiveInHierarchy()) {
        if (const auto rect = _cameraFocusUI->GetComponent<Engine::UI::RectTransform>()) {
            ShowHintsUI(*rect);
        }
    }
}

void FocusCameraMissionAction::ShowHints(Engine::Transform& target) {
    // The settings choose the life time by mission id; a component without a mission asks with an
    // empty id.
    const float lifeTime = GameSettings::Get().GetMissionHintArrowLifeTime(
        OwnMission() != nullptr ? OwnMission()->Id() : std::string());
    _hintArrow = HintArrow::Create(target, _arrowOffset, HintArrowType::Default, lifeTime);
    // An unbought building on a floor site shows what will stand there.
    const auto inChildren = target.SceneObject()->GetComponentsInChildren<UnlockableByResource>();
    // The target may be the site itself or a point inside it, so the search goes down first and
    // then up through the parents.
    const Engine::Ref<UnlockableByResource> unlockable =
        !inChildren.empty() ? inChildren.front()
                            : target.SceneObject()->GetComponentInParent<UnlockableByResource>();
    // A building whose object is switched off counts as unbought. The silhouette also needs a
    // receiver that counts on the floor.
    if (unlockable && unlockable->Object() && !unlockable->Object()->ActiveSelf()
        && unlockable->Receiver()
        && unlockable->Receiver()->CounterType() == ResourceIndicatorType::Floor) {
        // The former silhouette goes first, or assigning the new one would leave it in the scene
        // with nobody to remove it.
        if (_silhouette) {
            _silhouette->Destroy();
        }
        _silhouette = ObjectSilhouette::Create(*unlockable);
    }
}

// Shows hints without moving the camera. An arrow that has gone back to its pool counts as
// missing, so it is made again.
void FocusCameraMissionAction::TryShowHints() {
    if (!_showArrow || HasHintArrow()) {
        return;
    }
    if (Engine::Transform* target = GetCameraTarget(true)) {
        ShowHints(*target);
    }
}

void FocusCameraMissionAction::RemoveHints() {
    // Only an arrow still shown is destroyed; one whose life time ran out is back in its pool, and
    // just the reference to it is dropped.
    if (HasHintArrow()) {
        _hintArrow->Destroy();
    }
    _hintArrow = {};
    if (_silhouette) {
        _silhouette->Destroy();
    }
    _silhouette = {};
    RemoveHintUI();
}

void FocusCameraMissionAction::RemoveHintUI() {
    if (_hintArrowUI) {
        _hintArrowUI->Destroy();
    }
    _hintArrowUI = {};
}

void FocusCameraMissionAction::ShowHintsUI(const Engine::UI::RectTransform& rect) {
    _hintArrowUI = HintArrowUI::Create(rect.Transform().Position() + _arrowOffsetUI);
    // The timer of an earlier UI arrow is stopped first, or it would take the new arrow away
    // before its two seconds are over.
    StopRoutine(_hintUIRoutine);
    _hintUIRoutine = StartRoutine(RemoveHintUIAfterDelay());
}

Engine::Routine FocusCameraMissionAction::RemoveHintUIAfterDelay() {
    co_yield Engine::WaitForSecondsRealtime{kHintUILifeSeconds};
    RemoveHintUI();
}

bool FocusCameraMissionAction::HasHintArrow() const {
    return _hintArrow && _hintArrow->SceneObject()->ActiveSelf();
}

// May return null, so callers test the result before they use the mission.
BaseMission* FocusCameraMissionAction::OwnMission() {
    return Detail::LiveSibling<BaseMission>(*this, _baseMission);
}

RUNTIME_RECORD_CONVERSIONS(FocusCameraMissionAction)

void RegisterFocusCameraMissionActionComponentTypes() {
    Engine::ComponentTypes::Register<FocusCameraMissionAction>();
}

}  // namespace Game

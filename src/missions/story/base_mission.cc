/*
 * Runs the visible life of a mission: showing it, keeping its task card, reacting when its
 * condition is performed, and completing it. ShowAction starts the condition and then either
 * treats it as performed or shows the target, through the camera action when there is one. The
 * condition and the island link may be gone at a call, so they are fetched through Condition and
 * Link each time and checked. The card is built once by TaskCardData and may outlive the mission,
 * so the callbacks given to the card and the camera action hold the mission weakly.
 */
#include "missions/story/base_mission.h"

#include "missions/actions/focus_camera_mission_action.h"
#include "missions/conditions/collect_resource_mission_condition.h"
#include "missions/conditions/receiver_purchase_mission_conditions.h"
#include "missions/conditions/upgrade_mission_conditions.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/mission_services.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/string_utils.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/islands_area.h"
#include "world/location.h"

namespace Game {

void BaseMission::DeInitialize() {
    if (MissionCondition* condition = Condition()) {
        condition->DeInitialize();
    }
    // The card may outlive the condition; the shown purchase follows only a live one.
    if (_taskCardData) {
        // The field is used directly, since TaskCardData() would build a card just to clear it.
        _taskCardData->PurchaseMissionCondition = nullptr;
    }
}

// For a mission that is not in the home, an exit point that is set wins over the condition's
// focus, and the condition is not asked.
Engine::Transform* BaseMission::GetCameraFocus(Engine::Transform* defaultTarget) {
    if (Engine::Transform* exit = MissionServices::Current().HomeRoomSetExitPoint();
        exit != nullptr && !_missionInHome) {
        return exit;
    }
    MissionCondition* condition = Condition();
    return condition != nullptr ? condition->GetCameraFocus(defaultTarget) : defaultTarget;
}

// A condition performed during its own start already told the mission, so the show does not
// tell it again; one performed before this show is told once here.
void BaseMission::ShowAction(bool showTarget, bool useCameraFallback) {
    ResetTaskCardTimeContainer();
    MissionCondition* condition = Condition();
    // Read before Initialize, which may itself perform the condition: true here leads to
    // OnConditionPerformed below, while false followed by true does not.
    const bool performedBefore = condition != nullptr && condition->WasPerformed();
    if (condition != nullptr) {
        condition->Initialize();
    }
    // DeInitialize may have cleared this field on a card that is kept, so each show sets it again;
    // it stays null for a condition that is no purchase.
    if (_taskCardData) {
        _taskCardData->PurchaseMissionCondition =
            dynamic_cast<const PurchaseMissionCondition*>(condition);
    }
    if (condition != nullptr && condition->WasPerformed()) {
        if (performedBefore) {
            OnConditionPerformed();
        }
    } else if (FocusCameraMissionAction* show = ShowActionComponent()) {
        // Only this branch records the hint resource, so a mission without a camera action leaves
        // the saved one as it was.
        TrySaveRequiredResource();
        const std::weak_ptr<BaseMission> weak =
            std::static_pointer_cast<BaseMission>(shared_from_this());
        IslandMissionLink* link = Link();
        // The action gets the link's focus, which may be null, and a function that asks the
        // mission later and returns the default if the mission is gone by then.
        show->SetTarget(
            link != nullptr ? link->CameraFocus() : nullptr,
            [weak](Engine::Transform* defaultTarget) {
                const auto self = weak.lock();
                return self && !self->IsDestroyed() ? self->GetCameraFocus(defaultTarget)
                                                    : defaultTarget;
            },
            GetCameraFocusUI());
        const bool inHomeRoom = MissionServices::Current().HomeRoomSetExitPoint() != nullptr;
        // In the home room a mission from outside skips the camera: with an exit point set and
        // _missionInHome false the test fails, and both steps run at once.
        if (showTarget && (!inHomeRoom || _missionInHome)) {
            // The show step waits for the camera to reach the target.
            auto live = [weak](void (BaseMission::*step)()) {
                return [weak, step] {
                    if (const auto self = weak.lock(); self && !self->IsDestroyed()) {
                        (self.get()->*step)();
                    }
                };
            };
            show->Execute(live(&BaseMission::ShowStep), live(&BaseMission::FinishShowAction),
                          useCameraFallback);
        } else {
            ShowStep();
            FinishShowAction();
        }
    } else {
        ShowStep();
        FinishShowAction();
    }
    MissionServices::Current().AddTaskCardData(TaskCardData(), showTarget);
}

void BaseMission::OnEnable() {
    if (!_showAction) {
        _showAction = SceneObject()->GetComponent<FocusCameraMissionAction>();
    }
}

FocusCameraMissionAction* BaseMission::ShowActionComponent() const {
    return _showAction ? _showAction.Get() : nullptr;
}

FocusCameraMissionAction* BaseMission::CompleteActionComponent() const {
    return _completeAction ? _completeAction.Get() : nullptr;
}

void BaseMission::OnShouldUpdateHintArrow() {
    if (FocusCameraMissionAction* show = ShowActionComponent()) {
        show->RemoveHints();
        show->TryShowHints();
    }
}

void BaseMission::OnShouldHideHintArrow() {
    if (FocusCameraMissionAction* show = ShowActionComponent()) {
        show->RemoveHints();
    }
}

void BaseMission::ShowStep() {
    ExecuteAll(_additionalShowActions);
    if (IslandMissionLink* link = Link()) {
        link->Show();
    }
}

void BaseMission::ExecuteAll(
    const std::vector<Engine::Ref<IslandAdditionalMissionAction>>& actions) {
    for (const auto& action : actions) {
        if (action) {
            action->Execute();
        }
    }
}

void BaseMission::Complete() {
    if (IslandMissionLink* link = Link()) {
        link->Complete();
    }
    // The card is withdrawn before Completed is raised, so listeners run after its removal, and
    // nothing here touches the mission after them.
    MissionServices::Current().RemoveTaskCardData(Type(), Id());
    Completed.Raise(*this);
}

MissionCondition* BaseMission::Condition() {
    return Detail::LiveSibling<MissionCondition>(*this, _condition);
}

IslandMissionLink* BaseMission::Link() const {
    // The strong reference ends with this call, so the returned pointer keeps nothing alive;
    // callers use it at once and fetch it anew the next time.
    const auto link = _link.lock();
    return link && !link->IsDestroyed() ? link.get() : nullptr;
}

const std::shared_ptr<TaskCardData>& BaseMission::TaskCardData() {
    if (_taskCardData != nullptr) {
        return _taskCardData;
    }
    // Inside the class the plain name means the method, so the type needs its namespace.
    auto data = std::make_shared<Game::TaskCardData>();
    MissionCondition* condition = Condition();
    data->Type = Type();
    data->MissionId = Id();
    data->TargetIcon = Icon();
    data->NPCTargetIcon = NpcTargetIcon();
    data->DescriptionKey = _descriptionKey;
    // These are the values at build time; later progress reaches the card through
    // UpdateTaskCardValue.
    data->CurrentValue = condition != nullptr ? condition->CurrentValue() : 0;
    data->TargetValue = condition != nullptr ? condition->TargetValue() : 0;
    data->DescriptionTargetValue = condition != nullptr ? condition->DescriptionTargetValue() : 0;
    data->PurchaseMissionCondition = dynamic_cast<const PurchaseMissionCondition*>(condition);
    // The card may outlive the mission, which owns it: its actions hold the mission weakly and
    // only call back once it is gone.
    const std::weak_ptr<BaseMission> weak =
        std::static_pointer_cast<BaseMission>(shared_from_this());
    // Turns a member function into a card action. When the mission is gone the given callback
    // still runs, so whoever waits for it can go on.
    auto action = [weak](void (BaseMission::*method)(Callback)) -> Game::TaskCardData::CardAction {
        return [weak, method](Callback callback) {
            if (const auto self = weak.lock(); self && !self->IsDestroyed()) {
                (self.get()->*method)(std::move(callback));
            } else if (callback) {
                callback();
            }
        };
    };
    data->TipAction = action(&BaseMission::OnTipAction);
    data->SkipTimeAction = action(&BaseMission::OnSkipTimeAction);
    data->GetRewardAction = action(&BaseMission::OnGetRewardAction);
    data->IsAutoGetReward = IsAutoGetReward();
    data->Owner = Owner();
    data->ColorSet = ColorSet();
    data->IsUpgradeMission = _upgradeMission;
    // Stored last, so a call to TaskCardData() from one of the getters above would find no card
    // and start another build.
    _taskCardData = std::move(data);
    return _taskCardData;
}

void BaseMission::StartMission(bool showTarget, bool useCameraFallback) {
    ShowAction(showTarget, useCameraFallback);
    if (_forcedChestMoneyXFactor) {
        if (auto save = CurrentSaveArea<EquipmentArea>()) {
            save->SetForcedChestMoneyXFactor(true);
        }
    }
}

void BaseMission::UpdateLink() {
    // Without a missions set the link is dropped and the condition shut down; with a set but no
    // link under the id or the fallback name, only the link becomes empty.
    const auto set = IslandMissionsSet::Instance();
    if (!set) {
        _link.reset();
        DeInitialize();
        return;
    }
    IslandMissionLink* link = set->GetLink(Id());
    if (link == nullptr) {
        link = set->GetLink(_fallbackLinkName);
    }
    _link = link != nullptr ? Engine::Ref<IslandMissionLink>::From(link).Shared()
                            : std::shared_ptr<IslandMissionLink>();
}

void BaseMission::Unlink() {
    _link.reset();
    DeInitialize();
}

Engine::UI::RectTransform* BaseMission::GetCameraFocusUI() {
    MissionCondition* condition = Condition();
    return condition != nullptr ? condition->GetCameraFocusUI() : nullptr;
}

// Marks the card and runs the completing camera action, but does not raise Completed, which is
// left to Complete.
void BaseMission::OnConditionPerformed() {
    if (IslandMissionLink* link = Link()) {
        link->SetPreviewObjectsVisibility(false);
    }
    TaskCardData()->SetState(0.4f, TaskCardStateType::Performed);
    if (FocusCameraMissionAction* show = ShowActionComponent()) {
        show->RemoveHints();
    }
    if (FocusCameraMissionAction* complete = CompleteActionComponent()) {
        complete->Execute();
    }
}

void BaseMission::ForceComplete() {
    if (MissionCondition* condition = Condition()) {
        condition->ForceComplete();
    }
}

void BaseMission::UpdateTaskCardValue(int value) {
    TaskCardData()->UpdateValue(value);
}

void BaseMission::SetTaskCardTimeContainer(
    std::shared_ptr<const Loomwork::Timer::ITimeContainer> container) {
    TaskCardData()->SetTimeContainer(std::move(container));
}

void BaseMission::ResetTaskCardTimeContainer() {
    TaskCardData()->SetTimeContainer(nullptr);
}

void BaseMission::OnTipAction(Callback callback) {
    const auto location = Location::Instance();
    // Opening the upgrade screen does not end the tip: the camera action below is still tried.
    if (location && location->IsHome() && Id().find("UpgradeHome") != std::string::npos) {
        MissionServices::Current().OpenHomeUpgradeScreen();
    }
    // An action already running is not started again; the callback is then called right away, as
    // it is without an action.
    if (FocusCameraMissionAction* show = ShowActionComponent(); show && !show->IsActive()) {
        show->Execute(std::move(callback));
    } else if (callback) {
        callback();
    }
}

void BaseMission::OnSkipTimeAction(Callback callback) {
    // A dedicated upgrade condition leads to its screen, and the callback is handed on with it;
    // for other conditions, or none, it runs at once.
    if (auto* upgrade = dynamic_cast<DedicatedUpgradeMissionCondition*>(Condition())) {
        MissionServices::Current().OpenUpgradeScreen(upgrade->Id(), upgrade->UpgradeType(),
                                                     [callback = std::move(callback)] {
                                                         if (callback) {
                                                             callback();
                                                         }
                                                     });
        return;
    }
    if (callback) {
        callback();
    }
}

void BaseMission::TrySaveRequiredResource() {
    auto save = CurrentSaveArea<IslandsArea>();
    if (save == nullptr) {
        return;
    }
    const auto* collect = dynamic_cast<const CollectResourceMissionCondition*>(Condition());
    // A mission that collects nothing writes None, which replaces a resource saved by an earlier
    // show.
    save->SaveLastIslandHintResource(collect != nullptr ? collect->ResourceType()
                                                        : ResourceType::None);
}

}  // namespace Game

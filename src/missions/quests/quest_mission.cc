/*
 * Builds the mission object for a quest and ties it to the quest area of the save. Create picks a
 * template by the name of the quest type, and Initialize then fills the mission's condition from
 * the descriptor, so id, owner and target are set before the caller gets the object. Progress, the
 * tracking mark and completion are kept in QuestsArea. Claiming goes two ways: an autocomplete
 * quest is finished in the save on the spot, while another one turns the camera to its giver and
 * has its reward marked as waiting.
 */
#include "missions/quests/quest_mission.h"

#include "missions/actions/focus_camera_mission_action.h"
#include "missions/conditions/collect_resource_mission_condition.h"
#include "missions/conditions/event_counter_mission_conditions.h"
#include "missions/conditions/state_mirror_mission_conditions.h"
#include "missions/guidance/mission_target.h"
#include "missions/quests/quest_mission_trigger.h"
#include "missions/story/mission.h"
#include "missions/story/mission_component_types.h"
#include "missions/story/mission_services.h"
#include "missions/story/mission_templates.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/location_area.h"
#include "save/quests_area.h"
#include "world/view/gameplay_camera.h"

namespace Game {

namespace {

constexpr float kRewardFocusSeconds = 1.0F;

}  // namespace

// The enum name doubles as the template name, so renaming a quest type without its template makes
// this fail. An instance that turns out to have no QuestMission is destroyed, so it does not stay
// behind under the parent.
Engine::Ref<QuestMission> QuestMission::Create(const Descriptor& descriptor,
                                               Engine::Transform* parent) {
    const std::string typeName(Runtime::EnumName(descriptor.Type()));
    const Engine::Ref<Engine::SceneObject> object =
        MissionTemplates::Instantiate("Quests", typeName, parent);
    Engine::Ref<QuestMission> mission =
        object ? object->GetComponent<QuestMission>() : Engine::Ref<QuestMission>();
    if (!mission) {
        Runtime::Console::LogError("Quest " + descriptor.Id() + " of type " + typeName
                                   + " has no quest mission template.");
        if (object) {
            Engine::Object::Destroy(object.Get());
        }
        return {};
    }
    mission->Initialize(descriptor);
    return mission;
}

void QuestMission::Initialize(const Descriptor& descriptor) {
    _descriptor = descriptor;
    // Cleared first because the lookup may not run: without a save, a second Initialize would
    // otherwise keep the previous quest's owner.
    _owner.clear();
    if (const auto save = CurrentSaveArea<QuestsArea>()) {
        static_cast<void>(save->TryGetQuestOwner(descriptor.Id(), _owner));
    }
    SetId(descriptor.Id());
    SetFallbackLinkName(descriptor.FallbackLink());
    MissionCondition* condition = Condition();
    // The cases with a dynamic_cast need one particular condition class for their extra setting;
    // if the template carries another, the condition keeps its own values while the description is
    // still set. BringResources and KillEnemies need only a target value, so any condition will
    // do. KillEnemies and Empty leave the description key alone.
    switch (descriptor.Type()) {
    case QuestMissionType::CollectResources:
        if (auto* collect = dynamic_cast<CollectResourceMissionCondition*>(condition)) {
            collect->SetResourceType(descriptor.ResourceType());
            collect->SetTargetValue(descriptor.ResourceCount());
        }
        SetDescriptionKey(
            CollectResourceMissionCondition::GetLocalizationKey(descriptor.ResourceType()));
        break;
    case QuestMissionType::BringResources:
        // The container at the NPC asks for exactly this; the condition counts what it holds.
        if (condition != nullptr) {
            condition->SetTargetValue(descriptor.ResourceCount());
        }
        SetDescriptionKey(
            CollectResourceMissionCondition::GetLocalizationKey(descriptor.ResourceType()));
        break;
    case QuestMissionType::UpgradeAnyDedicatedFactory:
        if (auto* upgrade = dynamic_cast<UpgradeAnyDedicatedFactoryMissionCondition*>(condition)) {
            upgrade->SetUpgradeType(descriptor.UpgradeType());
        }
        SetDescriptionKey(descriptor.QuestTaskKey());
        break;
    case QuestMissionType::KillEnemies:
        if (condition != nullptr) {
            condition->SetTargetValue(descriptor.ResourceCount());
        }
        break;
    case QuestMissionType::KillEnemyType:
        if (auto* kill = dynamic_cast<KillEnemyTypeMissionCondition*>(condition)) {
            kill->SetTargetValue(descriptor.ResourceCount());
            kill->SetEnemyType(descriptor.EnemyType());
        }
        SetDescriptionKey(descriptor.QuestTaskKey());
        break;
    case QuestMissionType::Empty:
        break;
    // Types without a case of their own take only their task text from the record; their condition
    // is left as the template made it.
    default:
        SetDescriptionKey(descriptor.QuestTaskKey());
        break;
    }
}

TaskCardColorSetType QuestMission::ColorSet() const {
    return _descriptor.IsKeeperQuest() ? TaskCardColorSetType::HubQuest
                                       : TaskCardColorSetType::Quest;
}

// A target of 5 is met at 5 and at anything above it. A mission without a condition never counts
// as completed.
bool QuestMission::WasCompleted() const {
    const MissionCondition* condition = const_cast<QuestMission*>(this)->Condition();
    return condition != nullptr && condition->CurrentValue() >= condition->TargetValue();
}

// With 4 completed quests the current one is number 5. The result 0 stands for a missing save,
// which is what ShowAction tests for.
int QuestMission::QuestNumber() const {
    const auto save = CurrentSaveArea<QuestsArea>();
    return save ? save->CompletedQuestsCount() + 1 : 0;
}

std::string QuestMission::TrackingId() const {
    const auto save = CurrentSaveArea<LocationArea>();
    return MissionTrackingId(save ? save->CurrentLocation() : std::string(), QuestNumber(), Id());
}

// The tracked mark is kept in the save under the quest id, so showing the mission again reports
// nothing. The base action runs whether or not a report was sent.
void QuestMission::ShowAction(bool showTarget, bool useCameraFallback) {
    if (const auto save = CurrentSaveArea<QuestsArea>();
        save && QuestNumber() > 0 && !save->IsQuestTracked(Id())) {
        MissionServices::Current().TrackQuestStartState(QuestNumber(), TrackingId());
        save->SetQuestTracked(Id());
    }
    BaseMission::ShowAction(showTarget, useCameraFallback);
}

void QuestMission::OnGetRewardAction(Callback callback) {
    const auto save = CurrentSaveArea<QuestsArea>();
    if (!save) {
        if (callback) {
            callback();
        }
        return;
    }
    // The current quest has to be completed before the next one of the same owner is activated.
    // This path returns before AddQuestReward, so nothing is left to collect at the giver.
    if (_descriptor.Autocomplete()) {
        save->CompleteCurrentQuest();
        static_cast<void>(save->TryActivateNextQuest(_owner));
        if (callback) {
            callback();
        }
        return;
    }
    Engine::Transform* target = nullptr;
    // A quest with no owner, or with a giver that is not enabled, uses the fallback target of its
    // location. If that is null too, or there is no camera, the callback runs at once.
    if (QuestMissionTrigger* trigger = QuestMissionTrigger::TryGetInstance(_owner)) {
        target = &trigger->Transform();
    } else {
        target = MissionTarget::GetFallBackCameraTarget(_descriptor.Location());
    }
    const auto camera = GameplayCamera::Instance();
    if (target != nullptr && camera) {
        static_cast<void>(camera->FocusTarget(target->SceneObject(), 0, kRewardFocusSeconds,
                                              nullptr, callback, nullptr, false));
    } else if (callback) {
        callback();
    }
    // Called as soon as the focus call returns, not from its callback. The giver's trigger listens
    // for the added reward and refreshes its icon then.
    save->AddQuestReward();
}

void QuestMission::SaveCachedState(int value) {
    if (const auto save = CurrentSaveArea<QuestsArea>()) {
        save->SetQuestState(value);
    }
}

int QuestMission::LoadCachedState() {
    const auto save = CurrentSaveArea<QuestsArea>();
    return save ? save->QuestState() : 0;
}

RUNTIME_RECORD_CONVERSIONS(QuestMission)

void RegisterQuestMissionComponentTypes() {
    Engine::ComponentTypes::Register<QuestMission>();
}

}  // namespace Game

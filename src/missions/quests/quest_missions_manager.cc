/*
 * Keeps one live quest object in step with the save. A change of the current quest, or a level
 * load, runs UpdateCurrentQuest, which keeps, replaces or creates the object and then links and
 * starts it. Replaced objects go into a queue that a single routine empties later, and Deinit
 * empties at once.
 */
#include "missions/quests/quest_missions_manager.h"

#include "missions/story/idle_destroy_routine.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/mission_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/json_codec.h"
#include "save/current_save.h"
#include "save/quests_area.h"

namespace Game {

namespace {

// Quest records compare as values, field by field.
bool SameQuest(const QuestMission::Descriptor& a, const QuestMission::Descriptor& b) {
    // Comparing the JSON text takes in whatever the record serializes, so a quest whose id stayed
    // the same but whose contents changed still counts as a different one.
    return Runtime::ToJsonText(a) == Runtime::ToJsonText(b);
}

}  // namespace

// Without a save it returns before setting the flag, so a later call can still succeed. Once
// subscribed, further calls do nothing, which keeps a change from being handled twice.
void QuestMissionsManager::Initialize() {
    const auto save = CurrentSaveArea<QuestsArea>();
    if (_inited || !save) {
        return;
    }
    _inited = true;
    _currentQuestChanged =
        save->CurrentQuestChanged.Subscribe([this] { UpdateCurrentQuest(true); });
}

void QuestMissionsManager::UpdateCurrentQuest(bool useCameraFallback) {
    const auto save = CurrentSaveArea<QuestsArea>();
    QuestMission::Descriptor descriptor;
    if (save) {
        // The result is dropped because the steps below judge the descriptor itself: with nothing
        // filled in, it keeps its default value.
        static_cast<void>(save->GetCurrentQuest(descriptor));
    }
    if (_currentQuest) {
        // The old link goes even when the quest stays the same, since UpdateLink below makes it
        // anew, possibly for another level.
        _currentQuest->Unlink();
        if (!SameQuest(_currentQuest->QuestDescriptor(), descriptor)) {
            DestroyCurrentQuest();
        }
    }
    if (!_currentQuest && descriptor.Type() != QuestMissionType::Empty) {
        _currentQuest = QuestMission::Create(descriptor, &Transform());
        if (!_currentQuest && save) {
            // A quest that cannot run would keep its owner from offering anything else.
            save->CancelCurrentQuest();
            return;
        }
    }
    if (!_currentQuest) {
        return;
    }
    // Three ways to earn focus, tried in order: the quest forces it, the game session is running
    // or absent, or this island has a link for the quest's id. StartMission still gets false
    // unless the save also has the additional card in focus.
    bool focus = _currentQuest->ShouldForceAutoFocusOnLevelStart()
                 || MissionServices::Current().IsGameSessionRunningOrAbsent();
    if (!focus) {
        const auto set = IslandMissionsSet::Instance();
        focus = set && set->GetLink(_currentQuest->Id()) != nullptr;
    }
    _currentQuest->UpdateLink();
    _currentQuest->StartMission(focus && save && save->IsAdditionalCardInFocus(),
                                useCameraFallback);
}

// Retires the quest without destroying it yet. If A is still queued when B is replaced, the
// routine waiting for A is stopped and a new one starts with both in the queue, so one routine at
// most is at work.
void QuestMissionsManager::DestroyCurrentQuest() {
    if (!_currentQuest) {
        return;
    }
    StopRoutine(_destroyOldQuestsRoutine);
    _questsToDestroy.push_back(_currentQuest);
    _currentQuest = {};
    _destroyOldQuestsRoutine = StartRoutine(DestroyWhenIdle(_questsToDestroy));
}

void QuestMissionsManager::Deinit() {
    if (!_inited) {
        return;
    }
    _currentQuest = {};
    _inited = false;
    _currentQuestChanged.Reset();
    // The routine stops before the queue is walked and cleared, so the two never work on it
    // together.
    StopRoutine(_destroyOldQuestsRoutine);
    for (const auto& quest : _questsToDestroy) {
        if (quest) {
            Engine::Object::Destroy(quest->SceneObject().Get());
        }
    }
    _questsToDestroy.clear();
}

void RegisterQuestMissionsManagerComponentTypes() {
    Engine::ComponentTypes::Register<QuestMissionsManager>();
}

}  // namespace Game

/*
 * Drives a quest giver from the state of the quest save. While enabled, a trigger listens for
 * quest, reward and tutorial changes and answers them through UpdateQuestState, which brings the
 * delivery container, the NPC's place and the icon into line with the save. A tap on the icon
 * leads to the quest screen and the start dialog or, when a reward waits, to the completion
 * dialog, after which the quest is completed and the owner's next one activated. Enabled triggers
 * share a registry keyed by owner, through which other code finds a giver.
 */
#include "missions/quests/quest_mission_trigger.h"

#include <memory>

#include "missions/quests/quest_mission_icon.h"
#include "missions/quests/quest_resource_container.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/mission_component_types.h"
#include "missions/story/mission_services.h"
#include "missions/story/quest_npc_point.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/missions_area.h"
#include "save/player_storage.h"
#include "save/purchases_area.h"
#include "save/quests_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

constexpr const char* kRewardPlacement = "quest";

QuestMissionTrigger::Registry& MutableInstances() {
    static QuestMissionTrigger::Registry instances;
    return instances;
}

// The dialog, then `then`; a dialog without lines is skipped.
void ShowDialog(std::vector<StartReverieMessage> lines, std::function<void()> then) {
    if (lines.empty()) {
        then();
        return;
    }
    MissionServices::Current().ShowDialog(std::move(lines), std::move(then));
}

// The whole reward in the save at once, so nothing of it depends on the pickups that show it.
void CreditReward(const GameSettings::QuestReward& reward) {
    const auto resources = CurrentSaveArea<ResourceStorageArea>();
    const auto equipment = CurrentSaveArea<EquipmentArea>();
    const auto purchases = CurrentSaveArea<PurchasesArea>();
    for (const ResourceSet& set : reward.Resources()) {
        static_cast<void>(
            resources->AddResourceForPlayer(set.Type(), set.Count(), kRewardPlacement, true));
    }
    for (const EquipmentItem& item : reward.EquipmentItems()) {
        equipment->CollectItem(std::make_shared<EquipmentItem>(item), kRewardPlacement, false);
    }
    if (!reward.Blueprint().empty()) {
        purchases->PurchaseBlueprintProduct(reward.Blueprint());
    }
}

}  // namespace

const QuestMissionTrigger::Registry& QuestMissionTrigger::Instances() {
    return MutableInstances();
}

QuestResourceContainer* QuestMissionTrigger::Container() const {
    return _container.Get();
}

// An empty owner, an owner with no enabled trigger and an entry whose object is gone all give
// null.
QuestMissionTrigger* QuestMissionTrigger::TryGetInstance(const std::string& owner) {
    if (owner.empty()) {
        return nullptr;
    }
    const auto found = Instances().find(owner);
    return found != Instances().end() && found->second ? found->second.Get() : nullptr;
}

QuestMissionTrigger*
QuestMissionTrigger::FirstAvailableForPlayer(std::optional<AINPCType> npcType) {
    for (const auto& [owner, trigger] : Instances()) {
        if (trigger && trigger->AvailableForPlayer()
            && (!npcType || trigger->NpcType() == *npcType)) {
            return trigger.Get();
        }
    }
    return nullptr;
}

// An owner without an NPC record counts as Princess, so FirstAvailableForPlayer can return such a
// giver when asked for that type.
AINPCType QuestMissionTrigger::NpcType() const {
    const auto* npc = GameSettings::Get().GetQuestSettings().GetQuestQuestNPCDescriptor(_owner);
    return npc != nullptr ? npc->NpcType() : AINPCType::Princess;
}

bool QuestMissionTrigger::InPriority() const {
    return MissionServices::Current().IsQuestOwnerInPriority(_owner);
}

// The giver is available when no quest runs at all, or when the running quest is its own. A
// running quest of another owner blocks it.
bool QuestMissionTrigger::Available() const {
    const auto save = CurrentSaveArea<QuestsArea>();
    return save && (save->CurrentQuest().empty() || save->HasActiveQuest(_owner));
}

bool QuestMissionTrigger::AvailableForPlayer() const {
    const auto save = CurrentSaveArea<QuestsArea>();
    return InPriority() && Available() && save && !save->HasActiveQuestTimeout(_owner);
}

void QuestMissionTrigger::OnEnable() {
    // This leaves before anything is subscribed or _registered is set, so an OnDisable that
    // follows has nothing to undo and stops at its first test.
    if (!_activeQuestTrigger || !GameSettings::Get().GetQuestSettings().QuestsEnabled()) {
        SceneObject()->SetActive(false);
        return;
    }
    if (const auto save = CurrentSave()) {
        const auto quests = CurrentSaveArea<QuestsArea>();
        const auto missions = CurrentSaveArea<MissionsArea>();
        _questChanged = quests->CurrentQuestChanged.Subscribe([this] { UpdateQuestState(); });
        _rewardAdded = quests->CurrentQuestRewardAdded.Subscribe([this] { UpdateQuestState(); });
        _tutorialCompleted = missions->TutorialCompleted.Subscribe(
            [this](const std::string&) { UpdateQuestState(); });
    }
    UpdateQuestState();
    MutableInstances().insert_or_assign(_owner, Engine::Ref<QuestMissionTrigger>::From(this));
    _registered = true;
}

void QuestMissionTrigger::OnDisable() {
    if (!_registered) {
        return;
    }
    // The subscriptions go first, so that activating the next quest below cannot call back into
    // UpdateQuestState and bring the icon up again on an NPC that is being disabled.
    _questChanged.Reset();
    _rewardAdded.Reset();
    _tutorialCompleted.Reset();
    // The reward is already credited; the owner's next quest must not wait for this NPC.
    if (_nextQuestPending) {
        TryActivateNextQuest();
    }
    HideIcon();
    Unregister();
}

void QuestMissionTrigger::Unregister() {
    _registered = false;
    auto& instances = MutableInstances();
    // A later trigger for the same owner replaces this one in the registry. Comparing the pointer
    // keeps the older trigger from erasing the newer one's entry when it is disabled.
    if (const auto found = instances.find(_owner);
        found != instances.end() && found->second.Get() == this) {
        instances.erase(_owner);
    }
}

// The container is updated whatever the priority, since a quest that has ended must release it
// even when its owner is no longer in priority. Only an owner in priority is moved to a quest
// point. The remembered _visible keeps a save event from showing an icon while the NPC is out of
// view.
void QuestMissionTrigger::UpdateQuestState() {
    UpdateContainer();
    if (InPriority()) {
        TakeQuestPoint();
    }
    if (_visible && AvailableForPlayer()) {
        ShowIcon();
    } else {
        HideIcon();
    }
}

void QuestMissionTrigger::UpdateContainer() {
    const auto save = CurrentSaveArea<QuestsArea>();
    Descriptor quest;
    const bool running = save && save->GetCurrentQuest(_owner, quest);
    if (running && quest.Type() == QuestMissionType::BringResources) {
        // The container is made on the first update that finds the delivery quest running. Later
        // updates keep it and only switch whether it is shown.
        if (!_container) {
            _container = QuestResourceContainer::Create(*this, quest);
        }
        _container->SetShown(InPriority());
        return;
    }
    if (!_container) {
        return;
    }
    // The quest is over: completed, its delivery was the price; cancelled, it goes back.
    if (save && save->IsQuestCompleted(_container->QuestId())) {
        _container->Clear();
    } else {
        _container->ReturnToPlayer();
    }
    Engine::Object::Destroy(_container->SceneObject().Get());
    _container = {};
}

void QuestMissionTrigger::OnVisibilityChanged(bool visible) {
    _visible = visible;
    // Only the owner "Princess" is held back by an active rescue mission; for other owners the
    // comparison fails first and the service is not asked.
    const bool rescueRunning =
        _owner == "Princess" && MissionServices::Current().HasActiveRescuePrincessMission();
    if (visible && !rescueRunning && AvailableForPlayer()) {
        ShowIcon();
    } else {
        HideIcon();
    }
}

// The search starts from the NPC's present position. Without a mission set or a point for this
// owner, the NPC stays where it stands and claims nothing.
void QuestMissionTrigger::TakeQuestPoint() {
    const auto set = IslandMissionsSet::Instance();
    QuestNPCPoint* point =
        set ? set->GetNearestQuestNPCPoint(_owner, Transform().Position()) : nullptr;
    if (!point) {
        return;
    }
    point->SetOwner(_owner);
    Transform().SetPosition(point->Transform().Position());
    Transform().SetForward({0, 0, -1});
}

QuestMissionIconState QuestMissionTrigger::CurrentIconState() const {
    const auto save = CurrentSaveArea<QuestsArea>();
    // The reward is tested first because a quest whose reward waits may still be the owner's
    // active one and would then show as Waiting. HasQuestReward takes no owner; ShowIcon is
    // reached only after AvailableForPlayer, which rules out a running quest of someone else.
    if (save && save->HasQuestReward()) {
        return QuestMissionIconState::Reward;
    }
    if (save && save->HasActiveQuest(_owner)) {
        return QuestMissionIconState::Waiting;
    }
    return QuestMissionIconState::AvailableQuest;
}

void QuestMissionTrigger::ShowIcon() {
    const QuestMissionIconState state = CurrentIconState();
    if (state != _iconState) {
        _iconState = state;
        Runtime::Console::Log("Quest giver " + _owner
                              + " icon: " + std::string(Runtime::EnumName(state)));
    }
    // The icon and its subscription are made once, and later calls only set the state. If no icon
    // could be created, the next call tries again.
    if (!_icon) {
        _icon = QuestMissionIcon::Create(SceneObject());
        if (_icon) {
            _iconClicked = _icon->Processed.Subscribe([this] { ShowScreen(); });
        }
    }
    if (_icon) {
        _icon->SetState(state);
    }
}

void QuestMissionTrigger::HideIcon() {
    // Going back to None makes the next ShowIcon log its state again, even if it is the same as
    // before.
    _iconState = QuestMissionIconState::None;
    if (_icon) {
        _iconClicked.Reset();
        _icon->HideAndDestroy();
        _icon = {};
    }
}

void QuestMissionTrigger::ShowScreen() {
    const auto save = CurrentSaveArea<QuestsArea>();
    Descriptor quest;
    if (!save || !save->GetQuest(_owner, quest)) {
        return;
    }
    // The dialogs and the quest screen can outlast this NPC, so their callbacks hold a weak
    // pointer. IsDestroyed is tested as well, because the lock still succeeds while something else
    // holds a destroyed object. The quest is captured by value, since the local one ends with this
    // method.
    const std::weak_ptr<QuestMissionTrigger> weak =
        Engine::Ref<QuestMissionTrigger>::From(this).Shared();
    if (save->HasQuestReward()) {
        ShowDialog(quest.GetCompleteMessages(_owner), [weak, quest] {
            if (const auto self = weak.lock(); self && !self->IsDestroyed()) {
                self->CompleteCurrentQuest(quest);
            }
        });
        return;
    }
    MissionServices& services = MissionServices::Current();
    if (services.IsQuestScreenOpen()) {
        return;
    }
    // The quest is accepted only after the player agrees and the start dialog has ended. If the
    // player declines, or the NPC is destroyed during the dialog, Accept is not called.
    services.ShowQuestScreen(quest, _owner, [weak, quest](bool accepted) {
        const auto self = weak.lock();
        if (!accepted || !self || self->IsDestroyed()) {
            return;
        }
        ShowDialog(quest.GetStartMessages(self->_owner), [weak, quest] {
            if (const auto live = weak.lock(); live && !live->IsDestroyed()) {
                live->Accept(quest);
            }
        });
    });
}

void QuestMissionTrigger::Accept(const Descriptor& quest) {
    if (const auto save = CurrentSaveArea<QuestsArea>()) {
        Runtime::Console::Log("Quest " + quest.Id() + " accepted from " + _owner);
        save->SetCurrentQuest(quest);
    }
}

void QuestMissionTrigger::CompleteCurrentQuest(const Descriptor& quest) {
    const auto save = CurrentSaveArea<QuestsArea>();
    if (!save) {
        return;
    }
    save->CompleteCurrentQuest();
    const GameSettings::QuestReward& reward = quest.Reward();
    MissionServices& services = MissionServices::Current();
    if (reward.IsValid(false)) {
        CreditReward(reward);
        Runtime::Console::Log("Quest " + quest.Id() + " completed, reward credited");
        services.ShowCreditedQuestReward(Transform().Position(), reward);
        // Set before the routine starts, so that OnDisable can activate the next quest itself if
        // the NPC is disabled during the wait. Without a valid reward there is no wait and the
        // next quest is tried at once.
        _nextQuestPending = true;
        StartRoutine(ActivateNextQuestAfterDelay());
        UpdateQuestState();
    } else {
        Runtime::Console::Log("Quest " + quest.Id() + " completed");
        TryActivateNextQuest();
    }
    if (quest.ShowOtherAfterGetReward()) {
        services.QueueShowAvailableQuestsAction();
    }
}

Engine::Routine QuestMissionTrigger::ActivateNextQuestAfterDelay() {
    co_yield Engine::WaitForSeconds{NextQuestDelaySeconds};
    // OnDisable may have done the work during the wait. TryActivateNextQuest clears the flag, so
    // this test keeps the owner's next quest from being activated twice.
    if (_nextQuestPending) {
        TryActivateNextQuest();
    }
}

// Clearing the flag first settles the pending activation whatever the outcome. When there is no
// save or no next quest to activate, the quest's task card is removed, since no new quest takes
// its place.
void QuestMissionTrigger::TryActivateNextQuest() {
    _nextQuestPending = false;
    const auto save = CurrentSaveArea<QuestsArea>();
    if (!save || !save->TryActivateNextQuest(_owner)) {
        MissionServices::Current().RemoveTaskCardData(TaskCardType::Quest, "");
    }
}

RUNTIME_ENUM_MEMBERS(QuestMissionIconState, None, AvailableQuest, Reward, Waiting)

RUNTIME_RECORD_CONVERSIONS(QuestMissionTrigger)

void RegisterQuestMissionTriggerComponentTypes() {
    Engine::ComponentTypes::Register<QuestMissionTrigger>();
    RegisterQuestMissionIconComponentTypes();
}

}  // namespace Game

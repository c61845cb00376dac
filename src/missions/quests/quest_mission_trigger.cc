#include "missions/quests/quest_mission_trigger.h"

#include "missions/story/mission_services.h"
#include "platform/engine/scene_object.h"
#include "save/game_save_data.h"
#include "settings/quest_settings.h"

namespace Game {

namespace {

QuestMissionTrigger::Registry& MutableInstances() {
    static QuestMissionTrigger::Registry instances;
    return instances;
}

}  // namespace

const QuestMissionTrigger::Registry& QuestMissionTrigger::Instances() {
    return MutableInstances();
}

QuestMissionTrigger* QuestMissionTrigger::TryGetInstance(const std::string& owner) {
    if (owner.empty()) {
        return nullptr;
    }
    const auto found = Instances().find(owner);
    return found != Instances().end() && found->second ? found->second.Get() : nullptr;
}

QuestMissionTrigger* QuestMissionTrigger::FirstAvailableForPlayer(
    std::optional<AINPCType> npcType) {
    for (const auto& [owner, trigger] : Instances()) {
        if (trigger && trigger->AvailableForPlayer()
            && (!npcType || trigger->NpcType() == *npcType)) {
            return trigger.Get();
        }
    }
    return nullptr;
}

AINPCType QuestMissionTrigger::NpcType() const {
    const auto* npc = GameSettings::Get().GetQuestSettings().GetQuestQuestNPCDescriptor(_owner);
    return npc != nullptr ? npc->NpcType() : AINPCType::Princess;
}

bool QuestMissionTrigger::InPriority() const {
    return MissionServices::Current().IsQuestOwnerInPriority(_owner);
}

bool QuestMissionTrigger::Available() const {
    const auto save = GameSaveData::Instance();
    return save && (save->CurrentQuest().empty() || save->HasActiveQuest(_owner));
}

bool QuestMissionTrigger::AvailableForPlayer() const {
    const auto save = GameSaveData::Instance();
    return InPriority() && Available() && save && !save->HasActiveQuestTimeout(_owner);
}

void QuestMissionTrigger::OnEnable() {
    if (!_activeQuestTrigger || !GameSettings::Get().GetQuestSettings().QuestsEnabled()) {
        SceneObject()->SetActive(false);
        return;
    }
    MutableInstances().insert_or_assign(_owner, Engine::Ref<QuestMissionTrigger>::From(this));
    _registered = true;
}

void QuestMissionTrigger::OnDisable() {
    Unregister();
}

void QuestMissionTrigger::Unregister() {
    if (!_registered) {
        return;
    }
    _registered = false;
    auto& instances = MutableInstances();
    if (const auto found = instances.find(_owner);
        found != instances.end() && found->second.Get() == this) {
        instances.erase(_owner);
    }
}

}  // namespace Game

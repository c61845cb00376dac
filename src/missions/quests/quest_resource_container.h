#pragma once

// The resources a bring-resources quest asks for, collected under its NPC: a storage of the save
// whose id is the NPC's entity id (the quest owner), shown in the world as a receiver asking for
// the quest's resources (the production area's receiver, through MissionServices).

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_set.h"
#include "settings/game_settings_fwd.h"
#include "settings/quest_settings.h"

namespace Game {

class QuestMissionTrigger;

class QuestResourceContainer final : public Engine::Behaviour {
public:
    // A container under the trigger for `quest`'s resources, shown.
    static Engine::Ref<QuestResourceContainer>
    Create(QuestMissionTrigger& trigger, const SettingsRecords::QuestMissionDescriptor& quest);

    const std::string& StorageId() const { return _storageId; }

    const std::string& QuestId() const { return _questId; }

    const ResourceSet& Required() const { return _required; }

    // What was delivered so far, of every type.
    int Delivered() const;

    void SetShown(bool shown);

    // The delivered resources dropped from the save.
    void Clear();
    // The delivered resources back in the player's storages, then cleared.
    void ReturnToPlayer();

private:
    std::string _storageId;
    std::string _questId;
    ResourceSet _required;
};

RUNTIME_TYPE_NAME(QuestResourceContainer, "Game.QuestResourceContainer")

}  // namespace Game

#pragma once

// The quest giver on an NPC: registered by its owner id (the NPC's entity id, the key of the
// save's sequence owners, quest points and timeouts) while enabled, so that hints, maps and the
// quest mission find the NPC that owns a quest. Whether it gives quests now follows the save's
// sequence rules and the level's priority of quest owners.

#include <optional>
#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/type_info.h"
#include "settings/ai_npc_type.h"

namespace Game {

class QuestMissionTrigger : public Engine::Behaviour {
public:
    using Registry = Runtime::OrderedMap<std::string, Engine::Ref<QuestMissionTrigger>>;

    // The enabled triggers by owner id, in the order they registered.
    static const Registry& Instances();

    // The live trigger of `owner`; none for an empty id.
    static QuestMissionTrigger* TryGetInstance(const std::string& owner);

    // The first registered trigger available for the player (of the NPC kind, when given).
    static QuestMissionTrigger* FirstAvailableForPlayer(std::optional<AINPCType> npcType);

    const std::string& Owner() const { return _owner; }

    void SetOwner(std::string owner) { _owner = std::move(owner); }

    // The NPC kind of the owner's quest descriptor (the princess without one).
    AINPCType NpcType() const;

    // The level gives this owner quests now.
    bool InPriority() const;
    // No quest is current, or the current quest is this owner's.
    bool Available() const;
    // In priority, available and not waiting out the owner's timeout.
    bool AvailableForPlayer() const;

    template <class Self = QuestMissionTrigger>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_owner", &Self::_owner),
                          Field("_activeQuestTrigger", &Self::_activeQuestTrigger)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Only the entry that is this trigger: a second trigger of the owner keeps its own.
    void Unregister();

    std::string _owner;
    bool _activeQuestTrigger = true;
    bool _registered = false;
};

RUNTIME_TYPE_NAME(QuestMissionTrigger, "Game.QuestMissionTrigger")

}  // namespace Game

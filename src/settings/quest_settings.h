#pragma once

// The quests section: every NPC quest (what to do, where, for which reward, with how many dialog
// lines), the ordered quest sequences and who may own them, the quest NPCs, the start conditions
// of ordinary and keeper sequences and the switches of the quest flow.
//
// Sequences are told apart by their id: "g_" marks a generated sequence, "k_" a keeper sequence
// (given by the island keeper), anything else an ordinary one.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "resources/equipment_item.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "settings/ai_enemy_type.h"
#include "settings/ai_npc_type.h"
#include "settings/game_settings_fwd.h"
#include "settings/island_map_type.h"
#include "settings/sprite_reference.h"
#include "settings/start_reverie_message.h"
#include "settings/upgrade_type.h"

namespace Game {

// What a quest asks for.
enum class QuestMissionType : std::int32_t {
    Empty = 0,
    CollectResources = 1,
    BringResources = 2,
    RescueNPC = 3,
    Purchase = 4,
    UpgradeTradePortProduction = 5,
    UpgradeAnyDedicatedFactory = 6,
    KillEnemies = 7,
    KillEnemyType = 8,
    TravelToLocation = 9,
};
RUNTIME_TYPE_NAME(QuestMissionType, "Game.QuestMissionType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(QuestMissionType);

// Who may own a quest sequence.
enum class QuestOwnerType : std::int32_t {
    Princess = 0,
    Adult = 1,
    Child = 2,
    Keeper = 3,
};
RUNTIME_TYPE_NAME(QuestOwnerType, "Game.GameSettings.QuestOwnerType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(QuestOwnerType);

class SettingsRecords::QuestReward {
public:
    const std::vector<ResourceSet>& Resources() const { return _resources; }

    const std::vector<EquipmentItem>& EquipmentItems() const { return _equipmentItems; }

    const std::string& Blueprint() const { return _blueprint; }

    // Resources or equipment; else, unless `skipBlueprint`, a blueprint.
    bool IsValid(bool skipBlueprint) const;

    template <class Self = QuestReward>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resources", &Self::_resources, kAuthored),
                          Field("_equipmentItems", &Self::_equipmentItems, kAuthored),
                          Field("_blueprint", &Self::_blueprint, kAuthored)};
    }

private:
    std::vector<ResourceSet> _resources;
    std::vector<EquipmentItem> _equipmentItems;
    std::string _blueprint;
};

// One quest, a value: lookups that find nothing give the default, whose id is empty.
class SettingsRecords::QuestMissionDescriptor {
public:
    const std::string& Id() const { return _id; }

    bool Autostart() const { return _autostart; }

    // Completes by itself once its task is done, without a reward pickup at the owner.
    bool Autocomplete() const { return _autocomplete; }

    QuestMissionType Type() const { return _type; }

    Game::ResourceType ResourceType() const { return _resourceType; }

    AIEnemyType EnemyType() const { return _enemyType; }

    // Resources or enemies.
    int ResourceCount() const { return _resourceCount; }

    const std::string& Location() const { return _location; }

    IslandMapType LocationOnMap() const { return _locationOnMap; }

    AINPCType NPCType() const { return _npcType; }

    Game::UpgradeType UpgradeType() const { return _upgradeType; }

    const std::string& FallbackLink() const { return _fallbackLink; }

    const QuestReward& Reward() const { return _reward; }

    // The blueprint product bought for the player when the quest starts.
    const std::string& Blueprint() const { return _blueprint; }

    bool ShowOtherAfterGetReward() const { return _showOtherAfterGetReward; }

    // The stem of the quest's localization keys.
    const std::string& QuestTask() const { return _questTask; }

    int StartMessageCount() const { return _startMessageCount; }

    int CompleteMessageCount() const { return _completeMessageCount; }

    bool IsValid() const { return !_id.empty(); }

    std::string QuestTaskKey() const { return _questTask + "_task_key"; }

    bool IsKeeperQuest() const { return _questTask.starts_with("k_"); }

    std::vector<StartReverieMessage> GetStartMessages(std::string_view owner) const;
    std::vector<StartReverieMessage> GetCompleteMessages(std::string_view owner) const;

    // `count` lines keyed "{template}_{i}_key", said by the owner's NPC (the princess for an
    // owner without a descriptor), shown on the right.
    static std::vector<StartReverieMessage> GetMessages(std::string_view owner,
                                                        std::string_view keyTemplate, int count);

    template <class Self = QuestMissionDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_id", &Self::_id, kAuthored),
            Field("_autostart", &Self::_autostart, kAuthored),
            Field("_autocomplete", &Self::_autocomplete, kAuthored),
            Field("_type", &Self::_type, kAuthored),
            Field("_resourceType", &Self::_resourceType, kAuthored),
            Field("_enemyType", &Self::_enemyType, kAuthored),
            Field("_resourceCount", &Self::_resourceCount, kAuthored),
            Field("_location", &Self::_location, kAuthored),
            Field("_locationOnMap", &Self::_locationOnMap, kAuthored),
            Field("_npcType", &Self::_npcType, kAuthored),
            Field("_upgradeType", &Self::_upgradeType, kAuthored),
            Field("_fallbackLink", &Self::_fallbackLink, kAuthored),
            Field("_reward", &Self::_reward, kAuthored),
            Field("_blueprint", &Self::_blueprint, kAuthored),
            Field("_showOtherAfterGetReward", &Self::_showOtherAfterGetReward, kAuthored),
            Field("_questTask", &Self::_questTask, kAuthored),
            Field("_startMessageCount", &Self::_startMessageCount, kAuthored),
            Field("_completeMessageCount", &Self::_completeMessageCount, kAuthored),
        };
    }

private:
    std::string _id;
    bool _autostart = false;
    bool _autocomplete = false;
    QuestMissionType _type = QuestMissionType::Empty;
    Game::ResourceType _resourceType = Game::ResourceType::None;
    AIEnemyType _enemyType = AIEnemyType::None;
    int _resourceCount = 0;
    std::string _location;
    IslandMapType _locationOnMap = IslandMapType::None;
    AINPCType _npcType = AINPCType::Princess;
    Game::UpgradeType _upgradeType = Game::UpgradeType::None;
    std::string _fallbackLink;
    QuestReward _reward;
    std::string _blueprint;
    bool _showOtherAfterGetReward = false;
    std::string _questTask;
    int _startMessageCount = 0;
    int _completeMessageCount = 0;
};

class SettingsRecords::QuestSequenceDescriptor {
public:
    const std::string& Id() const { return _id; }

    QuestOwnerType OwnerType() const { return _ownerType; }

    // In play order.
    const std::vector<std::string>& QuestsIds() const { return _quests; }

    const std::string& StartAfterMission() const { return _startAfterMission; }

    const std::string& StartAfterSequence() const { return _startAfterSequence; }

    bool IsKeeperQuest() const { return _id.starts_with("k_"); }

    bool IsGeneratedQuest() const { return _id.starts_with("g_"); }

    // Every keeper sequence shares the "keeper" keys.
    std::string SequenceNameKey() const { return GetSequenceNameKey(KeyStem()); }

    std::string SequenceDescriptionKey() const { return GetSequenceDescriptionKey(KeyStem()); }

    static std::string GetSequenceNameKey(std::string_view id) {
        return std::string(id) + "_quest_sequence_name_key";
    }

    static std::string GetSequenceDescriptionKey(std::string_view id) {
        return std::string(id) + "_quest_sequence_description_key";
    }

    // A quest that is not in the sequence counts as last only in an empty sequence.
    bool IsLastQuestInSequence(std::string_view questId) const;

    bool IsFirstQuestInSequence(std::string_view questId) const;

    bool HasStartConditions() const {
        return !_startAfterMission.empty() || !_startAfterSequence.empty();
    }

    template <class Self = QuestSequenceDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_id", &Self::_id, kAuthored),
                          Field("_ownerType", &Self::_ownerType, kAuthored),
                          Field("_quests", &Self::_quests, kAuthored),
                          Field("_startAfterMission", &Self::_startAfterMission, kAuthored),
                          Field("_startAfterSequence", &Self::_startAfterSequence, kAuthored)};
    }

private:
    std::string_view KeyStem() const {
        return IsKeeperQuest() ? std::string_view("keeper") : std::string_view(_id);
    }

    std::string _id;
    QuestOwnerType _ownerType = QuestOwnerType::Princess;
    std::vector<std::string> _quests;
    std::string _startAfterMission;
    std::string _startAfterSequence;
};

// The icon of one sequence.
class SettingsRecords::QuestSequenceContentDescriptor {
public:
    const std::string& Id() const { return _id; }

    const SpriteReference& Icon() const { return _icon; }

    template <class Self = QuestSequenceContentDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_id", &Self::_id, kAuthoredNotRemote),
                          Field("_icon", &Self::_icon, kAuthoredNotRemote)};
    }

private:
    std::string _id;
    SpriteReference _icon;
};

// One NPC that can own quest sequences; its id is the owner id.
class SettingsRecords::NPCQuestDescriptor {
public:
    const std::string& Id() const { return _id; }

    // "quest_reward_message_key" when none is authored.
    const std::string& QuestRewardMessageKey() const;

    AINPCType NpcType() const { return _npcType; }

    Game::QuestOwnerType QuestOwnerType() const { return _questOwnerType; }

    // The receiver that must be bought before the NPC takes a sequence; empty for none.
    const std::string& HouseReceiverId() const { return _houseReceiverId; }

    // Seconds between a completed sequence and the next.
    float Timeout() const { return _timeout; }

    // The level of the NPC, from its id's first part: "Level" for "Level" and "Princess",
    // "UndergroundLevel" for "UL", else empty.
    std::string_view Location() const;

    template <class Self = NPCQuestDescriptor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_id", &Self::_id, kAuthored),
                          Field("_questRewardMessageKey", &Self::_questRewardMessageKey, kAuthored),
                          Field("_npcType", &Self::_npcType, kAuthored),
                          Field("_questOwnerType", &Self::_questOwnerType, kAuthored),
                          Field("_houseReceiverId", &Self::_houseReceiverId, kAuthored),
                          Field("_timeout", &Self::_timeout, kAuthored)};
    }

private:
    std::string _id;
    std::string _questRewardMessageKey;
    AINPCType _npcType = AINPCType::Princess;
    Game::QuestOwnerType _questOwnerType = Game::QuestOwnerType::Princess;
    std::string _houseReceiverId;
    float _timeout = 0;
};

class SettingsRecords::QuestSettings {
public:
    // When off, no quest is found and no sequence is available.
    bool QuestsEnabled() const { return _questsEnabled; }

    // Kept and readable; nothing acts on it.
    bool IgnoreQuestsInfo() const { return _ignoreQuestsInfo; }

    // Required: while it names no completed mission (also when empty), no ordinary sequence
    // starts.
    const std::string& QuestStartAfterMission() const { return _questStartAfterMission; }

    // Its completion opens the trade port's daily missions.
    const std::string& TradePortStartingQuest() const { return _tradePortStartingQuest; }

    // Empty for no condition.
    const std::string& KeeperQuestStartAfterMission() const {
        return _keeperQuestStartAfterMission;
    }

    // Empty for no condition.
    const std::string& KeeperQuestStartAfterQuestSequence() const {
        return _keeperQuestStartAfterQuestSequence;
    }

    const std::vector<QuestMissionDescriptor>& Quests() const { return _quests; }

    // In priority order.
    const std::vector<QuestSequenceDescriptor>& QuestSequences() const { return _questSequences; }

    const std::vector<QuestSequenceContentDescriptor>& QuestSequenceContent() const {
        return _questSequenceContent;
    }

    const std::vector<std::string>& QuestNpcs() const { return _questNpcs; }

    const std::vector<NPCQuestDescriptor>& Npcs() const { return _npcs; }

    const std::vector<std::string>& LocationsWithQuestTaskCardPriority() const {
        return _locationsWithQuestTaskCardPriority;
    }

    // Most NPCs that carry a quest sequence at the same time.
    int MaxAwailableQuests() const { return _maxAwailableQuests; }

    bool EnableQuestValidation() const { return _enableQuestValidation; }

    bool QuestHintInAllLocations() const { return _questHintInAllLocations; }

    bool AllowGeneratedQuestRestart() const { return _allowGeneratedQuestRestart; }

    // The first quest of the id (the default when none or while quests are off); whether its id
    // is set.
    bool TryGetQuest(std::string_view id, QuestMissionDescriptor& descriptor) const;

    // The first quest that buys the blueprint, whether quests are on or not.
    bool TryGetQuestWithBlueprint(std::string_view blueprint,
                                  QuestMissionDescriptor& descriptor) const;

    // A new list of the quests whose id is listed, in settings order.
    std::vector<QuestMissionDescriptor> GetQuests(const std::vector<std::string>& questIds) const;

    const QuestSequenceDescriptor* GetQuestSequenceOfQuest(std::string_view questId) const;
    const QuestSequenceDescriptor* GetQuestSequence(std::string_view sequenceId) const;
    const SpriteReference* GetQuestSequenceIcon(std::string_view sequenceId) const;
    const NPCQuestDescriptor* GetQuestQuestNPCDescriptor(std::string_view owner) const;
    bool IsLocationWithQuestTaskCardPriority(std::string_view location) const;

    // A new list of the generated sequences, in settings order.
    std::vector<QuestSequenceDescriptor> GeneratedQuestSequences() const;

    template <class Self = QuestSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_questsEnabled", &Self::_questsEnabled, kAuthored),
            Field("_ignoreQuestsInfo", &Self::_ignoreQuestsInfo, kAuthored),
            Field("_questStartAfterMission", &Self::_questStartAfterMission, kAuthored),
            Field("_tradePortStartingQuest", &Self::_tradePortStartingQuest, kAuthored),
            Field("_keeperQuestStartAfterMission", &Self::_keeperQuestStartAfterMission, kAuthored),
            Field("_keeperQuestStartAfterQuestSequence", &Self::_keeperQuestStartAfterQuestSequence,
                  kAuthored),
            Field("_quests", &Self::_quests, kAuthored),
            Field("_questSequences", &Self::_questSequences, kAuthored),
            Field("_questSequenceContent", &Self::_questSequenceContent, kAuthoredNotRemote),
            Field("_questNpcs", &Self::_questNpcs, kAuthored),
            Field("_npcs", &Self::_npcs, kAuthored),
            Field("_locationsWithQuestTaskCardPriority", &Self::_locationsWithQuestTaskCardPriority,
                  kAuthored),
            Field("_maxAwailableQuests", &Self::_maxAwailableQuests, kAuthored),
            Field("_enableQuestValidation", &Self::_enableQuestValidation, kAuthored),
            Field("_questHintInAllLocations", &Self::_questHintInAllLocations, kAuthored),
            Field("_allowGeneratedQuestRestart", &Self::_allowGeneratedQuestRestart, kAuthored),
        };
    }

private:
    bool _questsEnabled = true;
    bool _ignoreQuestsInfo = true;
    std::string _questStartAfterMission;
    std::string _tradePortStartingQuest;
    std::string _keeperQuestStartAfterMission;
    std::string _keeperQuestStartAfterQuestSequence;
    std::vector<QuestMissionDescriptor> _quests;
    std::vector<QuestSequenceDescriptor> _questSequences;
    std::vector<QuestSequenceContentDescriptor> _questSequenceContent;
    std::vector<std::string> _questNpcs;
    std::vector<NPCQuestDescriptor> _npcs;
    std::vector<std::string> _locationsWithQuestTaskCardPriority;
    int _maxAwailableQuests = 2;
    bool _enableQuestValidation = true;
    bool _questHintInAllLocations = true;
    bool _allowGeneratedQuestRestart = true;
};

// The section's conversions compile once, in quest_settings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::QuestSettings);

}  // namespace Game

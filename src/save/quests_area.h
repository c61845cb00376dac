#pragma once

// The NPC quests of the save: which quests were started, completed and tracked, which quest
// sequences were completed and which NPC owns which sequence, the current quest's state and
// reward, the side-quest card's focus per mission level, each owner's last completed sequence,
// the NPCs standing at the quest points, and the operations that offer, start, complete, cancel
// and validate quests against the quest settings. Generated sequences ("g_") start over once none
// of them can be played any more.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/ordered_set.h"
#include "save/task_card_type.h"
#include "settings/game_settings_fwd.h"

namespace Game {

class QuestsArea {
public:
    using QuestMissionDescriptor = SettingsRecords::QuestMissionDescriptor;
    using QuestSequenceDescriptor = SettingsRecords::QuestSequenceDescriptor;

    Runtime::Event<> CurrentQuestChanged;
    Runtime::Event<> CurrentQuestStateChanged;
    Runtime::Event<> CurrentQuestRewardAdded;
    Runtime::Event<> SequenceCompleted;
    Runtime::Event<const std::string&> QuestCompleted;

    QuestsArea() = default;
    QuestsArea(const QuestsArea&) = delete;
    QuestsArea& operator=(const QuestsArea&) = delete;

    // The first started quest that is not completed ("" for none), kept until the started or
    // completed quests change.
    const std::string& CurrentQuest() const;
    // Never with quests switched off.
    bool HasCurrentQuest() const;
    [[nodiscard]] bool GetCurrentQuest(QuestMissionDescriptor& descriptor) const;
    bool IsQuestStarted(const std::string& questId) const;
    bool IsQuestCompleted(const std::string& questId) const;

    int CompletedQuestsCount() const { return static_cast<int>(_completedQuests.size()); }

    bool IsSequenceCompleted(const std::string& sequenceId) const {
        return _completedSequences.contains(sequenceId);
    }

    [[nodiscard]] bool TryGetSequenceOwner(const std::string& sequenceId, std::string& owner) const;

    const Runtime::OrderedMap<std::string, std::string>& GetOwnersBySequence() const {
        return _ownersBySequence;
    }

    // The owner's sequence while the settings still have it.
    [[nodiscard]] bool TryGetSequenceOfOwner(const std::string& owner,
                                             const QuestSequenceDescriptor*& sequence) const;
    // The owner of the sequence the quest is in.
    [[nodiscard]] bool TryGetQuestOwner(const std::string& questId, std::string& owner) const;
    bool HasActiveQuest(const std::string& owner) const;
    // The first quest of the owner's sequence that is not completed; the empty descriptor (and
    // false) without one.
    [[nodiscard]] bool GetQuest(const std::string& owner, QuestMissionDescriptor& quest) const;
    // As GetQuest, but only a started quest.
    [[nodiscard]] bool GetCurrentQuest(const std::string& owner,
                                       QuestMissionDescriptor& quest) const;
    // The mission (when named) is completed and the sequence (when named) too.
    bool AreStartConditionsValid(const std::string& startAfterMission,
                                 const std::string& startAfterSequence) const;
    bool AreStartConditionsValid(const QuestSequenceDescriptor& sequence) const;
    // The gate of the sequence's kind, then its own start conditions.
    bool CanSequenceStart(const QuestSequenceDescriptor& sequence) const;
    // Every sequence that is neither generated nor a keeper's is completed (cached until a new
    // sequence is completed).
    bool IsGeneratedQuestsAllowed() const;
    // The first sequence, in settings order, that the quest NPC may play now: not completed,
    // startable, and owned by this NPC or unowned and of its owner type.
    [[nodiscard]] bool TryGetAvailableSequenceFor(const std::string& owner,
                                                  const QuestSequenceDescriptor*& sequence) const;
    [[nodiscard]] bool TryGetAvailableQuestFor(const std::string& owner,
                                               QuestMissionDescriptor& quest,
                                               const QuestSequenceDescriptor*& sequence) const;
    // Fewer seconds than the NPC's timeout have passed since it last completed a sequence
    // (device clock).
    bool HasActiveQuestTimeout(const std::string& owner) const;

    // The reward flag while there is a current quest. The stored flag stays as it is, so quests
    // switched off for a while (remotely, say) find their pending reward again.
    bool HasQuestReward() const;

    int QuestState() const { return _questState; }

    // A different value is stored and announced.
    void SetQuestState(int value);

    bool QuestCameraTutorialShown() const { return _questCameraTutorialShown; }

    void SetQuestCameraTutorialShown(bool value) { _questCameraTutorialShown = value; }

    bool QuestButtonTutorialShown() const { return _questButtonTutorialShown; }

    void SetQuestButtonTutorialShown(bool value) { _questButtonTutorialShown = value; }

    TaskCardType AdditionalCardTypeInFocus() const { return _additionalCardTypeInFocus; }

    void SetAdditionalCardTypeInFocus(TaskCardType value) { _additionalCardTypeInFocus = value; }

    // The focus entry of the current mission level.
    bool IsSideQuestInFocusMap() const;
    bool IsAdditionalCardInFocus();
    // Stored under the current mission level; nothing without one.
    void SetIsAdditionalCardInFocus(bool value);
    bool HasActiveLeaderbordMission() const;

    std::optional<std::string> GetQuestPointOwner(const std::string& pointId) const;

    void SetQuestPointOwner(const std::string& pointId, std::string owner) {
        _ownersByQuestPoint.insert_or_assign(pointId, std::move(owner));
    }

    bool IsSideQuestCardTutorialCompleted() const { return _isSideQuestCardTutorialCompleted; }

    void CompleteSideQuestCardTutorial() { _isSideQuestCardTutorialCompleted = true; }

    bool IsQuestTracked(const std::string& id) const { return _trackedQuests.contains(id); }

    // Ignored for a blank id.
    void SetQuestTracked(const std::string& id);

    // `inGame`: the start is reported.
    void SetQuestStarted(const std::string& questId, bool inGame);
    void SetQuestCompleted(const std::string& questId);
    // Buys the quest's blueprint; a quest not started yet is reported, started and focused.
    void SetCurrentQuest(const QuestMissionDescriptor& quest);
    // Completes the current quest (and its sequence after its last quest), then restarts the
    // generated quests when due and resets the current quest's state.
    void CompleteCurrentQuest();
    void ResetCurrentQuest();
    // The current quest is offered again.
    void CancelCurrentQuest();
    // Starts the owner's available quest when it starts by itself.
    bool TryActivateNextQuest(const std::string& owner);
    // Gives the owner its available sequence.
    bool TryAssignQuestSequence(const std::string& owner);
    // Records both directions; the sequence's earlier owner loses its entry.
    void SetSequenceOwner(const std::string& sequenceId, const std::string& owner);
    void RemoveSequenceOwner(const std::string& sequenceId);
    // Reports it, stamps and frees its owner, and completes it once.
    void SetSequenceCompleted(const std::string& sequenceId);
    void UpdateActiveQuestTimeout(const std::string& owner);
    void AddQuestReward();
    // Announced only when the flag becomes set.
    void SetQuestRewardState(bool value);

    void RemoveQuestReward() { _hasQuestReward = false; }

    // When restarts are allowed and no generated sequence can be played, every generated
    // sequence and its quests are forgotten.
    void TryRestartGeneratedQuests();
    // Repairs the quest state against the current quest settings.
    void ValidateQuests();

    template <class Self = QuestsArea>
    static constexpr auto Fields() {
        using Runtime::Field, Runtime::Getter;
        return std::tuple{
            Field("_questState", &Self::_questState),
            Field("_hasQuestReward", &Self::_hasQuestReward),
            Getter("HasQuestReward", &Self::HasQuestReward),
            Field("_startedQuests", &Self::_startedQuests),
            Field("_completedQuests", &Self::_completedQuests),
            Field("_trackedQuests", &Self::_trackedQuests),
            Field("_ownersBySequence", &Self::_ownersBySequence),
            Field("_sequencesByOwner", &Self::_sequencesByOwner),
            Field("_completedSequences", &Self::_completedSequences),
            Field("_sideQuestInFocusMap", &Self::_sideQuestInFocusMap),
            Field("_additionalCardTypeInFocus", &Self::_additionalCardTypeInFocus),
            Field("_lastQuestNPCSequenceUpdate", &Self::_lastQuestNPCSequenceUpdate),
            Field("_questCameraTutorialShown", &Self::_questCameraTutorialShown),
            Field("_questButtonTutorialShown", &Self::_questButtonTutorialShown),
            Field("_ownersByQuestPoint", &Self::_ownersByQuestPoint),
            Field("_isSideQuestCardTutorialCompleted", &Self::_isSideQuestCardTutorialCompleted),
        };
    }

private:
    // Forgets that the quest was started and resets the current quest.
    void ResetStartedQuest(const std::string& questId);

    int _questState = 0;
    bool _hasQuestReward = false;
    Runtime::OrderedSet<std::string> _startedQuests;
    Runtime::OrderedSet<std::string> _completedQuests;
    Runtime::OrderedSet<std::string> _trackedQuests;
    Runtime::OrderedMap<std::string, std::string> _ownersBySequence;
    Runtime::OrderedMap<std::string, std::string> _sequencesByOwner;
    Runtime::OrderedSet<std::string> _completedSequences;
    Runtime::OrderedMap<std::string, bool> _sideQuestInFocusMap;
    TaskCardType _additionalCardTypeInFocus = TaskCardType::Mission;
    Runtime::OrderedMap<std::string, Runtime::DateTime> _lastQuestNPCSequenceUpdate;
    bool _questCameraTutorialShown = false;
    bool _questButtonTutorialShown = false;
    Runtime::OrderedMap<std::string, std::string> _ownersByQuestPoint;
    bool _isSideQuestCardTutorialCompleted = false;
    mutable std::optional<bool> _isGeneratedQuestsAlowed;
    mutable std::optional<std::string> _currentQuest;
};

// Compiled in quests_area.cc; GameSaveData joins it.
RUNTIME_RECORD_PART_ELSEWHERE(QuestsArea);

}  // namespace Game

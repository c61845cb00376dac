/*
 * Holds the player's quest progress: which quests are started and completed, which NPC owns which
 * sequence, and the reward and focus state of the quest card. Sequences and quests are defined in
 * the settings; this area stores ids and looks the definitions up when needed. A sequence is
 * offered to an owner, its quests are started and completed in order, and finishing the last one
 * completes the sequence and frees its owner. The current quest is not stored but derived from the
 * started and completed sets and cached, so code that changes those sets must drop the cache.
 * ValidateQuests brings saved progress back in line with changed settings.
 */
#include "save/quests_area.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/string_utils.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/location_area.h"
#include "save/missions_area.h"
#include "save/purchases_area.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"
#include "settings/quest_settings.h"

namespace Game {

RUNTIME_RECORD_PART(QuestsArea)

namespace {

// The quest's place in the sequence counted from 1, as analytics report it.
int StageOf(const GameSettings::QuestSequenceDescriptor& sequence, const std::string& questId) {
    const std::vector<std::string>& quests = sequence.QuestsIds();
    // In a sequence a, b, c quest b gives 2. An id that is not in the list gives the size plus
    // one, here 4.
    return static_cast<int>(std::find(quests.begin(), quests.end(), questId) - quests.begin()) + 1;
}

}  // namespace

// The current quest is the first started one that is not completed. An empty string is a cached
// answer meaning none, while an unset optional means not worked out yet. The returned reference
// points into the cache, so callers that go on to change quests copy it first.
const std::string& QuestsArea::CurrentQuest() const {
    if (!_currentQuest) {
        auto found = std::find_if(_startedQuests.begin(), _startedQuests.end(),
                                  [&](const std::string& id) { return !IsQuestCompleted(id); });
        _currentQuest = found == _startedQuests.end() ? std::string() : *found;
    }
    return *_currentQuest;
}

// With quests switched off in the settings this answers no, although a started quest may still be
// saved.
bool QuestsArea::HasCurrentQuest() const {
    return GameSettings::Get().QuestsEnabled() && !CurrentQuest().empty();
}

bool QuestsArea::GetCurrentQuest(QuestMissionDescriptor& descriptor) const {
    return GameSettings::Get().TryGetQuest(CurrentQuest(), descriptor);
}

bool QuestsArea::IsQuestStarted(const std::string& questId) const {
    return !questId.empty() && _startedQuests.contains(questId);
}

bool QuestsArea::IsQuestCompleted(const std::string& questId) const {
    return !questId.empty() && _completedQuests.contains(questId);
}

// On a miss `owner` is emptied, so no earlier value is left in it.
bool QuestsArea::TryGetSequenceOwner(const std::string& sequenceId, std::string& owner) const {
    auto found = _ownersBySequence.find(sequenceId);
    owner = found == _ownersBySequence.end() ? std::string() : found->second;
    return found != _ownersBySequence.end();
}

// Fails both when the owner has no sequence and when its saved sequence id is no longer known to
// the settings; `sequence` is null in both cases.
bool QuestsArea::TryGetSequenceOfOwner(const std::string& owner,
                                       const QuestSequenceDescriptor*& sequence) const {
    auto found = _sequencesByOwner.find(owner);
    sequence = found == _sequencesByOwner.end()
                   ? nullptr
                   : GameSettings::Get().GetQuestSequence(found->second);
    return sequence != nullptr;
}

bool QuestsArea::TryGetQuestOwner(const std::string& questId, std::string& owner) const {
    const QuestSequenceDescriptor* sequence = GameSettings::Get().GetQuestSequenceOfQuest(questId);
    if (sequence == nullptr) {
        owner.clear();
        return false;
    }
    return TryGetSequenceOwner(sequence->Id(), owner);
}

bool QuestsArea::HasActiveQuest(const std::string& owner) const {
    std::string questOwner;
    return HasCurrentQuest() && TryGetQuestOwner(CurrentQuest(), questOwner) && questOwner == owner;
}

// Gives the owner's first quest that is not completed, started or not. If the settings lack that
// quest the result is false; later quests are not tried.
bool QuestsArea::GetQuest(const std::string& owner, QuestMissionDescriptor& quest) const {
    quest = {};
    const QuestSequenceDescriptor* sequence = nullptr;
    if (!TryGetSequenceOfOwner(owner, sequence)) {
        return false;
    }
    for (const std::string& id : sequence->QuestsIds()) {
        if (!IsQuestCompleted(id)) {
            return GameSettings::Get().TryGetQuest(id, quest);
        }
    }
    return false;
}

// Unlike GetQuest, this also demands that the quest was started, and it clears `quest` again when
// it was not.
bool QuestsArea::GetCurrentQuest(const std::string& owner, QuestMissionDescriptor& quest) const {
    if (GetQuest(owner, quest) && IsQuestStarted(quest.Id())) {
        return true;
    }
    quest = {};
    return false;
}

// An empty condition counts as met, so a sequence that names neither a mission nor a sequence may
// start at once.
bool QuestsArea::AreStartConditionsValid(const std::string& startAfterMission,
                                         const std::string& startAfterSequence) const {
    return (startAfterMission.empty()
            || AreaOf<MissionsArea>(OwningSave(*this)).IsMissionCompleted(startAfterMission))
           && (startAfterSequence.empty() || IsSequenceCompleted(startAfterSequence));
}

bool QuestsArea::AreStartConditionsValid(const QuestSequenceDescriptor& sequence) const {
    return AreStartConditionsValid(sequence.StartAfterMission(), sequence.StartAfterSequence());
}

// Two checks must pass: a gate shared by all sequences of the same kind (generated, keeper or
// ordinary) and then the sequence's own start conditions.
bool QuestsArea::CanSequenceStart(const QuestSequenceDescriptor& sequence) const {
    const GameSettings& settings = GameSettings::Get();
    bool gate = false;
    if (sequence.IsGeneratedQuest()) {
        gate = IsGeneratedQuestsAllowed();
    } else if (sequence.IsKeeperQuest()) {
        gate = AreStartConditionsValid(settings.KeeperQuestStartAfterMission(),
                                       settings.KeeperQuestStartAfterQuestSequence());
    } else {
        // Unlike the keeper's, this condition is required: an empty setting keeps it closed.
        gate = AreaOf<MissionsArea>(OwningSave(*this))
                   .IsMissionCompleted(settings.QuestStartAfterMission());
    }
    return gate && AreStartConditionsValid(sequence);
}

// Generated quests open once each sequence that is neither generated nor a keeper's is completed;
// with no such sequence they are open from the start. The answer is cached, and
// SetSequenceCompleted drops it.
bool QuestsArea::IsGeneratedQuestsAllowed() const {
    if (!_isGeneratedQuestsAlowed) {
        const std::vector<QuestSequenceDescriptor>& sequences =
            GameSettings::Get().QuestSequences();
        _isGeneratedQuestsAlowed =
            std::all_of(sequences.begin(), sequences.end(), [&](const auto& sequence) {
                return sequence.IsGeneratedQuest() || sequence.IsKeeperQuest()
                       || IsSequenceCompleted(sequence.Id());
            });
    }
    return *_isGeneratedQuestsAlowed;
}

// Picks the first sequence, in settings order, that is not completed, may start and suits this
// NPC. Owners that are not listed as quest NPCs get none.
bool QuestsArea::TryGetAvailableSequenceFor(const std::string& owner,
                                            const QuestSequenceDescriptor*& sequence) const {
    sequence = nullptr;
    const GameSettings& settings = GameSettings::Get();
    if (!settings.QuestsEnabled() || !ListContains(settings.QuestNpcs(), owner)) {
        return false;
    }
    const GameSettings::NPCQuestDescriptor* npc = settings.GetQuestQuestNPCDescriptor(owner);
    if (npc == nullptr) {
        Runtime::Console::LogWarning("Quest NPC " + owner
                                     + " has no NPC descriptor; it gets no quest sequence.");
        return false;
    }
    for (const QuestSequenceDescriptor& candidate : settings.QuestSequences()) {
        if (IsSequenceCompleted(candidate.Id()) || !CanSequenceStart(candidate)) {
            continue;
        }
        std::string sequenceOwner;
        // A sequence that already has an owner goes to that owner alone. One without an owner goes
        // to an NPC whose owner type matches, so two NPCs of one type may both be offered it until
        // it is assigned.
        bool allowed = TryGetSequenceOwner(candidate.Id(), sequenceOwner)
                           ? sequenceOwner == owner
                           : candidate.OwnerType() == npc->QuestOwnerType();
        if (allowed) {
            sequence = &candidate;
            return true;
        }
    }
    return false;
}

// `sequence` may be set although the result is false, for instance when all quests of the found
// sequence are completed, so check the result first.
bool QuestsArea::TryGetAvailableQuestFor(const std::string& owner, QuestMissionDescriptor& quest,
                                         const QuestSequenceDescriptor*& sequence) const {
    quest = {};
    if (!TryGetAvailableSequenceFor(owner, sequence)) {
        return false;
    }
    for (const std::string& id : sequence->QuestsIds()) {
        if (!IsQuestCompleted(id)) {
            return GameSettings::Get().TryGetQuest(id, quest);
        }
    }
    return false;
}

// The wait runs from the owner's last completed sequence. With a timeout of 60, 59 seconds passed
// means still waiting and 60 means over. An owner without a recorded time, or a timeout of zero or
// less, means no wait.
bool QuestsArea::HasActiveQuestTimeout(const std::string& owner) const {
    const GameSettings::NPCQuestDescriptor* npc =
        GameSettings::Get().GetQuestQuestNPCDescriptor(owner);
    auto lastUpdate = _lastQuestNPCSequenceUpdate.find(owner);
    if (npc == nullptr || npc->Timeout() <= 0 || lastUpdate == _lastQuestNPCSequenceUpdate.end()) {
        return false;
    }
    Runtime::TimeSpan passed = GameSaveServices::Current().DeviceUtcNow() - lastUpdate->second;
    return passed.TotalSeconds() < npc->Timeout();
}

// The stored flag counts just while there is a current quest.
bool QuestsArea::HasQuestReward() const {
    return _hasQuestReward && HasCurrentQuest();
}

// The event is raised on a real change. Starting or resetting a quest sets the state to 0 directly
// and raises CurrentQuestChanged instead.
void QuestsArea::SetQuestState(int value) {
    if (value == _questState) {
        return;
    }
    _questState = value;
    CurrentQuestStateChanged.Raise();
}

// The choice is remembered per mission level; without a level, or with none stored for it, the
// answer is no.
bool QuestsArea::IsSideQuestInFocusMap() const {
    std::string level = GameSaveServices::Current().MissionLevel();
    auto found = _sideQuestInFocusMap.find(level);
    return !level.empty() && found != _sideQuestInFocusMap.end() && found->second;
}

// With a current quest the extra card is in focus when the player's level has it so, when the
// location gives quest cards priority, or when the main mission is missing or already completed.
// Failing that, a leaderboard mission can take the focus, but just through the stored choice.
bool QuestsArea::IsAdditionalCardInFocus() {
    if (HasCurrentQuest()) {
        GameSaveData& save = OwningSave(*this);
        const std::string& mission = AreaOf<MissionsArea>(save).CurrentMission();
        if (IsSideQuestInFocusMap()
            || GameSettings::Get().IsLocationWithQuestTaskCardPriority(
                AreaOf<LocationArea>(save).CurrentLocation())
            || Runtime::IsNullOrWhiteSpace(mission)
            || AreaOf<MissionsArea>(save).IsMissionCompleted(mission)) {
            return true;
        }
    }
    return HasActiveLeaderbordMission() && IsSideQuestInFocusMap();
}

// Without a mission level there is no key to store the choice under, so it is dropped.
void QuestsArea::SetIsAdditionalCardInFocus(bool value) {
    std::string level = GameSaveServices::Current().MissionLevel();
    if (!level.empty()) {
        _sideQuestInFocusMap.insert_or_assign(level, value);
    }
}

bool QuestsArea::HasActiveLeaderbordMission() const {
    return GameSaveServices::Current().HasActiveLeaderboardMission();
}

std::optional<std::string> QuestsArea::GetQuestPointOwner(const std::string& pointId) const {
    auto found = _ownersByQuestPoint.find(pointId);
    if (found == _ownersByQuestPoint.end()) {
        return std::nullopt;
    }
    return found->second;
}

void QuestsArea::SetQuestTracked(const std::string& id) {
    if (!Runtime::IsNullOrWhiteSpace(id)) {
        _trackedQuests.insert(id);
    }
}

// `inGame` is false when the validation repairs a save, so that no analytics step is sent for
// progress the player did not make.
void QuestsArea::SetQuestStarted(const std::string& questId, bool inGame) {
    _startedQuests.insert(questId);
    _currentQuest.reset();
    if (inGame) {
        GameSaveServices::Current().TrackIslandQuestStepEvent();
    }
}

// The event comes last, so its listeners find the quest completed and the cache already dropped.
void QuestsArea::SetQuestCompleted(const std::string& questId) {
    GameSaveServices::Current().TrackIslandQuestStepEvent();
    _completedQuests.insert(questId);
    _currentQuest.reset();
    QuestCompleted.Raise(questId);
}

// Starts a quest: sends the stage and, for the first quest, the sequence to analytics, then
// records it, turns the card to it and raises the event. A quest that is already started is left
// as it is.
void QuestsArea::SetCurrentQuest(const QuestMissionDescriptor& quest) {
    if (!quest.Blueprint().empty()) {
        // Comes before the check for a started quest, so a repeated call still makes sure that the
        // player has the blueprint.
        AreaOf<PurchasesArea>(OwningSave(*this)).PurchaseBlueprintProduct(quest.Blueprint());
    }
    if (IsQuestStarted(quest.Id())) {
        return;
    }
    GameSaveServices& services = GameSaveServices::Current();
    const QuestSequenceDescriptor* sequence =
        GameSettings::Get().GetQuestSequenceOfQuest(quest.Id());
    if (sequence != nullptr) {
        services.TrackSpecialQuestStageStarted(sequence->Id(), quest.Id(),
                                               StageOf(*sequence, quest.Id()));
        if (sequence->IsFirstQuestInSequence(quest.Id())) {
            services.TrackSpecialQuestStarted(sequence->Id());
        }
    } else {
        // A quest outside the known sequences is reported with an empty sequence id and stage 0.
        services.TrackSpecialQuestStageStarted("", quest.Id(), 0);
    }
    SetQuestStarted(quest.Id(), true);
    _questState = 0;
    SetIsAdditionalCardInFocus(true);
    _additionalCardTypeInFocus = TaskCardType::Quest;
    CurrentQuestChanged.Raise();
}

// Does nothing when the settings do not know the current quest. Completing the last quest closes
// its sequence first, so SequenceCompleted is raised while the quest itself still counts as open.
void QuestsArea::CompleteCurrentQuest() {
    QuestMissionDescriptor quest;
    if (!GetCurrentQuest(quest)) {
        return;
    }
    // Copied because SetQuestCompleted clears the cache that the reference points into.
    std::string questId = CurrentQuest();
    const QuestSequenceDescriptor* sequence =
        GameSettings::Get().GetQuestSequenceOfQuest(quest.Id());
    if (sequence != nullptr) {
        if (sequence->IsLastQuestInSequence(quest.Id())) {
            SetSequenceCompleted(sequence->Id());
        }
        GameSaveServices::Current().TrackSpecialQuestStageCompleted(sequence->Id(), quest.Id(),
                                                                    StageOf(*sequence, quest.Id()));
    }
    SetQuestCompleted(questId);
    // Must follow both completions: it looks at the completed sequences to decide whether
    // generated quests are left to play.
    TryRestartGeneratedQuests();
    ResetCurrentQuest();
}

// Clears the state, reward and focus around the quest but not the started or completed sets;
// ResetStartedQuest takes the quest itself back.
void QuestsArea::ResetCurrentQuest() {
    _questState = 0;
    RemoveQuestReward();
    SetIsAdditionalCardInFocus(false);
    CurrentQuestChanged.Raise();
}

void QuestsArea::ResetStartedQuest(const std::string& questId) {
    _startedQuests.erase(questId);
    // Dropped before the event is raised, so listeners that ask for the current quest get the new
    // answer.
    _currentQuest.reset();
    ResetCurrentQuest();
}

void QuestsArea::CancelCurrentQuest() {
    std::string quest = CurrentQuest();
    if (!quest.empty()) {
        ResetStartedQuest(quest);
    }
}

// Returns false when nothing is available and also when the next quest is not marked to start by
// itself.
bool QuestsArea::TryActivateNextQuest(const std::string& owner) {
    QuestMissionDescriptor quest;
    const QuestSequenceDescriptor* sequence = nullptr;
    if (!TryGetAvailableQuestFor(owner, quest, sequence) || !quest.Autostart()) {
        return false;
    }
    SetCurrentQuest(quest);
    return true;
}

// Gives the owner a sequence without starting any of its quests.
bool QuestsArea::TryAssignQuestSequence(const std::string& owner) {
    const QuestSequenceDescriptor* sequence = nullptr;
    if (!TryGetAvailableSequenceFor(owner, sequence)) {
        return false;
    }
    SetSequenceOwner(sequence->Id(), owner);
    return true;
}

void QuestsArea::SetSequenceOwner(const std::string& sequenceId, const std::string& owner) {
    // A sequence given to another owner leaves no entry pointing back from the former owner.
    auto previous = _ownersBySequence.find(sequenceId);
    if (previous != _ownersBySequence.end() && previous->second != owner) {
        auto stale = _sequencesByOwner.find(previous->second);
        // The former owner may have been given another sequence since; its entry is erased just
        // when it still names this one.
        if (stale != _sequencesByOwner.end() && stale->second == sequenceId) {
            _sequencesByOwner.erase(stale);
        }
    }
    _ownersBySequence.insert_or_assign(sequenceId, owner);
    _sequencesByOwner.insert_or_assign(owner, sequenceId);
}

void QuestsArea::RemoveSequenceOwner(const std::string& sequenceId) {
    auto found = _ownersBySequence.find(sequenceId);
    if (found == _ownersBySequence.end()) {
        return;
    }
    // Copied before the erase, which destroys the string that `found` points to.
    std::string owner = found->second;
    _ownersBySequence.erase(found);
    _sequencesByOwner.erase(owner);
}

// Analytics, the owner's wait and the release of the owner also run for a sequence completed
// earlier; the set and the event change once.
void QuestsArea::SetSequenceCompleted(const std::string& sequenceId) {
    GameSaveServices::Current().TrackSpecialQuestCompleted(sequenceId);
    std::string owner;
    if (TryGetSequenceOwner(sequenceId, owner)) {
        // Needs the owner's name, so it stands before the link is removed.
        UpdateActiveQuestTimeout(owner);
        RemoveSequenceOwner(sequenceId);
    }
    if (IsSequenceCompleted(sequenceId)) {
        return;
    }
    // This may have been the last sequence that generated quests were waiting for, so the cached
    // answer is worked out anew.
    _isGeneratedQuestsAlowed.reset();
    _completedSequences.insert(sequenceId);
    SequenceCompleted.Raise();
}

void QuestsArea::UpdateActiveQuestTimeout(const std::string& owner) {
    _lastQuestNPCSequenceUpdate.insert_or_assign(owner, GameSaveServices::Current().DeviceUtcNow());
}

void QuestsArea::AddQuestReward() {
    if (!_hasQuestReward) {
        _hasQuestReward = true;
        CurrentQuestRewardAdded.Raise();
    }
}

// Both directions are stored, but the event announces just a reward that appears; taking one away
// is silent.
void QuestsArea::SetQuestRewardState(bool value) {
    if (value == _hasQuestReward) {
        return;
    }
    _hasQuestReward = value;
    if (value) {
        CurrentQuestRewardAdded.Raise();
    }
}

// When no generated sequence is both uncompleted and allowed by its own start conditions, the
// progress of all of them is erased so that they can be played again. One playable sequence is
// enough to leave everything as it is.
void QuestsArea::TryRestartGeneratedQuests() {
    const GameSettings& settings = GameSettings::Get();
    if (!settings.AllowGeneratedQuestRestart()) {
        return;
    }
    std::vector<QuestSequenceDescriptor> generated = settings.GeneratedQuestSequences();
    bool playable = std::any_of(generated.begin(), generated.end(), [&](const auto& sequence) {
        return !IsSequenceCompleted(sequence.Id()) && AreStartConditionsValid(sequence);
    });
    if (playable) {
        return;
    }
    for (const QuestSequenceDescriptor& sequence : generated) {
        for (const std::string& quest : sequence.QuestsIds()) {
            _startedQuests.erase(quest);
            _completedQuests.erase(quest);
        }
        _completedSequences.erase(sequence.Id());
    }
}

// Repairs saved progress against the settings, in order: owners of vanished sequences, a current
// quest that vanished, owned sequences that may no longer start or have gaps, a current quest
// without an owner, and at last the generated quests.
void QuestsArea::ValidateQuests() {
    if (!GameSettings::IsReady() || !GameSettings::Get().EnableQuestValidation()) {
        return;
    }
    const GameSettings& settings = GameSettings::Get();
    // Copied at the start because the repairs below change what the current quest is.
    std::string remembered = CurrentQuest();
    Runtime::OrderedSet<std::string> sequenceIds;
    Runtime::OrderedSet<std::string> questIds;
    for (const QuestSequenceDescriptor& sequence : settings.QuestSequences()) {
        sequenceIds.insert(sequence.Id());
        for (const std::string& quest : sequence.QuestsIds()) {
            questIds.insert(quest);
        }
    }
    // Iterates over a copy, since RemoveSequenceOwner erases from the original map.
    Runtime::OrderedMap<std::string, std::string> owners = _ownersBySequence;
    for (const auto& [sequenceId, owner] : owners) {
        if (!sequenceIds.contains(sequenceId)) {
            RemoveSequenceOwner(sequenceId);
        }
    }
    if (!remembered.empty() && !questIds.contains(remembered)) {
        ResetStartedQuest(remembered);
    }
    for (const QuestSequenceDescriptor& sequence : settings.QuestSequences()) {
        std::string owner;
        if (!TryGetSequenceOwner(sequence.Id(), owner) || IsSequenceCompleted(sequence.Id())) {
            continue;
        }
        const std::vector<std::string>& quests = sequence.QuestsIds();
        // An owned sequence whose conditions no longer hold loses its open quests and its owner;
        // its completed quests stay completed.
        if (!CanSequenceStart(sequence)) {
            for (const std::string& quest : quests) {
                if (IsQuestStarted(quest) && !IsQuestCompleted(quest)) {
                    ResetStartedQuest(quest);
                }
            }
            RemoveSequenceOwner(sequence.Id());
            continue;
        }
        std::optional<std::size_t> lastStarted;
        std::optional<std::size_t> lastCompleted;
        for (std::size_t i = 0; i < quests.size(); ++i) {
            if (IsQuestCompleted(quests[i])) {
                lastCompleted = i;
            } else if (IsQuestStarted(quests[i])) {
                lastStarted = i;
            }
        }
        // A started quest may stand at most one place after the last completed one. With q0
        // completed and q3 started, 3 > 0 + 1, so q3 is taken back and q1 started instead; with q1
        // started, 1 > 1 fails and nothing changes.
        if (lastStarted && lastCompleted && *lastStarted > *lastCompleted + 1) {
            ResetStartedQuest(quests[*lastStarted]);
            SetQuestStarted(quests[*lastCompleted + 1], false);
        }
    }
    std::string owner;
    // The remembered quest is also dropped when its sequence has no owner, which includes one
    // released in the loop above.
    if (!remembered.empty() && !TryGetQuestOwner(remembered, owner)) {
        ResetStartedQuest(remembered);
    }
    TryRestartGeneratedQuests();
}

}  // namespace Game

/*
 * Holds the state behind one opening of the quest screen. The constructor looks up the quest's
 * sequence and works out the road once, so later changes in the save do not move it. Accepting,
 * declining and a confirmed cancel all end in Close, which reports to the opener at most once.
 */
#include "missions/quests/quest_screen.h"

#include "missions/quests/quest_cancel_screen.h"
#include "missions/story/mission_services.h"
#include "platform/runtime/console.h"
#include "save/current_save.h"
#include "save/quests_area.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

int StagesOf(const GameSettings::QuestMissionDescriptor& quest) {
    return quest.Autocomplete() ? 1 : 2;
}

}  // namespace

// Walks the sequence with a running stage count. Take A (autocomplete), B and C: A has stage 0, B
// has 1 and 2, C has 3 and 4, so StageCount is 5. With B current the index is 1 while its task
// runs and 2 once its reward waits.
QuestScreen::Road QuestScreen::BuildRoad(const std::vector<Descriptor>& sequence,
                                         const std::string& currentQuest,
                                         bool ownerRunsCurrentQuest, bool hasQuestReward) {
    Road road;
    int sum = 0;
    bool currentFound = false;
    int index = 0;
    for (const Descriptor& quest : sequence) {
        if (quest.Reward().IsValid(false)) {
            // The reward sits on the quest's last stage: 0 for A in the example above, 2 for B and
            // 4 for C.
            road.Rewards[quest.Autocomplete() ? sum : sum + 1] = quest.Reward();
        }
        if (!currentFound && quest.Id() == currentQuest) {
            currentFound = true;
            index = sum + (hasQuestReward ? 1 : 0);
        }
        sum += StagesOf(quest);
    }
    road.StageCount = sum;
    // When the owner runs a quest that this sequence does not list, the index equals StageCount,
    // which hides the current marker.
    road.StageIndex = !ownerRunsCurrentQuest ? 0 : currentFound ? index : sum;
    return road;
}

QuestScreen::QuestScreen(Descriptor quest, std::string owner, Closed closed)
    : _quest(std::move(quest))
    , _owner(std::move(owner))
    , _closed(std::move(closed)) {
    _cancelClosed = QuestCancelScreen::OnCloseResult().Subscribe(
        [this](const QuestScreen* screen, bool isCanceled) {
            OnCancelScreenClosed(screen, isCanceled);
        });
    // An invalid quest calls the callback before the constructor returns, so the callback must not
    // count on its caller holding the finished screen. The road then stays empty and there is no
    // sequence.
    if (!_quest.IsValid()) {
        CloseQuestDoingNothing();
        return;
    }
    Runtime::Console::Log(" Quest Id : " + _quest.Id());
    const auto save = CurrentSaveArea<QuestsArea>();
    const GameSettings::QuestSettings& settings = GameSettings::Get().GetQuestSettings();
    // Points into the settings and is not owned; it is null for a quest outside every sequence,
    // which gives a road of no stages.
    _sequence = settings.GetQuestSequenceOfQuest(_quest.Id());
    _ownerRunsCurrentQuest = save && save->HasActiveQuest(_owner);
    const std::vector<Descriptor> quests = _sequence != nullptr
                                               ? settings.GetQuests(_sequence->QuestsIds())
                                               : std::vector<Descriptor>{};
    _road = BuildRoad(quests, save ? save->CurrentQuest() : std::string(), _ownerRunsCurrentQuest,
                      save && save->HasQuestReward());
}

QuestScreen::~QuestScreen() = default;

bool QuestScreen::ShowsCancelButton() const {
    return _ownerRunsCurrentQuest && _sequence != nullptr
           && (_sequence->IsGeneratedQuest() || _sequence->IsKeeperQuest());
}

// The popup gets this screen's address, which comes back with the answer and tells whose answer it
// is.
void QuestScreen::DisplayCancellationPopup() const {
    QuestCancelScreen::Show(QuestCancelScreen::SceneName, QuestCancelScreenInput{this});
}

// The event is static, so an answer meant for another screen arrives here too and is ignored. The
// save drops the quest before the screen closes, so the callback already finds it cancelled.
void QuestScreen::OnCancelScreenClosed(const QuestScreen* owner, bool isCanceled) {
    if (!isCanceled || owner != this) {
        return;
    }
    if (_quest.IsValid()) {
        MissionServices::Current().TrackCancelQuest(_quest.Id());
    }
    if (const auto save = CurrentSaveArea<QuestsArea>()) {
        save->CancelCurrentQuest();
    }
    CloseQuestDoingNothing();
}

// The callback is moved out before it is called, so IsClosed is already true while it runs, and a
// second Close, even from inside it, does nothing. The subscription goes first, so a closed screen
// no longer hears cancel answers.
void QuestScreen::Close(bool accepted) {
    _cancelClosed.Reset();
    if (Closed closed = std::exchange(_closed, nullptr)) {
        closed(accepted);
    }
}

}  // namespace Game

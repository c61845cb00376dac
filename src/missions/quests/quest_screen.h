#pragma once

// What the quest screen shows and does, apart from its widgets: the road of stages of the quest's
// sequence (one per autocomplete quest, two otherwise: the task, then handing it in), where the
// player stands on it, which stages carry rewards, which buttons show, and the cancel popup's
// answer, which reaches the screen only through QuestCancelScreen's static event.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/runtime/event.h"
#include "settings/game_settings_fwd.h"
#include "settings/quest_settings.h"

namespace Game {

class QuestScreen {
public:
    using Descriptor = SettingsRecords::QuestMissionDescriptor;
    using Closed = std::function<void(bool questAccepted)>;

    struct Road {
        int StageCount = 0;
        int StageIndex = 0;
        // Stage index -> the reward handed out there.
        std::map<int, SettingsRecords::QuestReward> Rewards;

        bool ShowsCurrentMarker() const { return StageIndex < StageCount; }
    };

    // The road of `sequence` for `owner` as the save stands: the index counts the stages before
    // the current quest (plus its task once its reward waits), 0 while the owner runs none.
    static Road BuildRoad(const std::vector<Descriptor>& sequence, const std::string& currentQuest,
                          bool ownerRunsCurrentQuest, bool hasQuestReward);

    // Opens on `quest` of `owner`; an invalid quest closes at once without accepting.
    QuestScreen(Descriptor quest, std::string owner, Closed closed);
    ~QuestScreen();
    QuestScreen(const QuestScreen&) = delete;
    QuestScreen& operator=(const QuestScreen&) = delete;

    const Road& StageRoad() const { return _road; }

    // The sequence that lists the quest; none for a quest of no sequence.
    const SettingsRecords::QuestSequenceDescriptor* Sequence() const { return _sequence; }

    bool IsClosed() const { return _closed == nullptr; }

    // The owner's running quest shows "continue" (and "cancel" for generated and keeper
    // sequences) instead of "no" and "get".
    bool ShowsContinueButton() const { return _ownerRunsCurrentQuest; }

    bool ShowsCancelButton() const;

    void AcceptQuest() { Close(true); }

    void CloseQuestDoingNothing() { Close(false); }

    // Opens the cancel popup for this screen, without a callback: its answer comes through
    // QuestCancelScreen::OnCloseResult.
    void DisplayCancellationPopup() const;

private:
    void OnCancelScreenClosed(const QuestScreen* owner, bool isCanceled);
    void Close(bool accepted);

    Descriptor _quest;
    std::string _owner;
    const SettingsRecords::QuestSequenceDescriptor* _sequence = nullptr;
    bool _ownerRunsCurrentQuest = false;
    Road _road;
    Closed _closed;
    Runtime::ScopedSubscription _cancelClosed;
};

}  // namespace Game

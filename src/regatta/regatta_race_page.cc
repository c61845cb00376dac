/*
 * Loads the race board and plays it onto the scroll adapter's rows. A showing and a pull to
 * refresh run the same coroutine with different request options: it fetches through the manager,
 * connects the records, scrolls to the own row and sets the tracks' common scroll. If the own ship
 * has unseen points, a tween moves that scroll and its end marks the records seen; otherwise the
 * closing step runs at once. The page can go away during the fetch or the tween, so both check its
 * liveness before going on.
 */
#include "regatta/regatta_race_page.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "host/app_host/task_extensions.h"
#include "liveops/mail/mail_service.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "regatta/regatta_cache.h"
#include "regatta/regatta_manager.h"
#include "regatta/regatta_race_scroll_adapter.h"
#include "social/leaderboards/leaderboard_records_list.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game::Regatta {

namespace {

using Record = Leaderboards::LeaderboardRecordsList::Record;

// Without points the list shows the division's places, 10 without a division size.
int EmptyRowsCount(const RegattaCache* cache) {
    const int size =
        RegattaManager::LeaderboardSizeOf(cache ? cache->GetCurrentLeagueConfig() : nullptr);
    // A size of 0 or less gives the default. This also keeps a negative size from becoming a huge
    // row count in the caller's cast to size_t.
    return size > 0 ? size : RegattaManager::DefaultLeaderboardSize;
}

// Every track moves with one ease, the ships' and the scroll's.
constexpr Engine::Ease kTrackEase = Engine::Ease::InOutSine;
// The rows' score animation lasts this long when the own row has no holder or no unseen change;
// the track scroll then stays where it is.
constexpr float kOffscreenAnimationDuration = 1;

}  // namespace

RegattaRacePage::RegattaRacePage() = default;

// Defined here, where the adapter's type is complete; the header only forward declares it.
RegattaRacePage::~RegattaRacePage() = default;

// A missing manager, cache or board gives false here, so a first load rests on the base's answer
// alone.
bool RegattaRacePage::ShouldTryToLoadData() const {
    if (RegattaTabPageWithEmptyStates::ShouldTryToLoadData()) {
        return true;
    }
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    const RegattaCache* cache = manager ? manager->Cache() : nullptr;
    return cache && cache->LeaderboardRecords && cache->LeaderboardRecords->IsExpired();
}

void RegattaRacePage::OnEnable() {
    // Subscribed before the base's part, so a refresh or scroll raised from there is already
    // heard.
    if (_adapter) {
        _refreshRequested =
            _adapter->RefreshRequested.Subscribe(this, &RegattaRacePage::OnRefreshRequested);
        _scrollRequested = _adapter->RequestHorizontalScrollToPosition.Subscribe(
            [this](float position) { _trackScroll = position; });
    }
    RegattaTabPageWithEmptyStates::OnEnable();
}

void RegattaRacePage::OnDisable() {
    // The handlers point at this page, so they must not outlast its enabled time.
    _refreshRequested.Reset();
    _scrollRequested.Reset();
    RegattaTabPageWithEmptyStates::OnDisable();
}

void RegattaRacePage::LoadData() {
    Halden::Threading::TaskExtensions::Forget(RefreshLeaderboard(ShowingLoadOptions()));
}

void RegattaRacePage::OnRefreshRequested() {
    Halden::Threading::TaskExtensions::Forget(RefreshLeaderboard(PullRefreshOptions()));
}

// `config` is taken by value: the callers forget the task and pass a temporary, which a reference
// would outlive once the coroutine suspends.
Runtime::Task<> RegattaRacePage::RefreshLeaderboard(RequestOptions config) {
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    if (!manager) {
        co_return;
    }
    const std::weak_ptr<bool> alive = Liveness();
    std::shared_ptr<Leaderboards::LeaderboardRecordsList> board;
    {
        // The inner block ends the loading scope once the board has arrived, before the rows are
        // filled and animated.
        const LoadingScope loading(*this);
        board = co_await manager->GetLeaderboard(config, true, Token());
        if (!Exists(alive)) {
            co_return;
        }
    }
    if (!_adapter) {
        co_return;
    }
    // No board at all is shown like one without points: a size of 10 gives ten empty rows.
    if (!board || board->IsEmptyOrAllZero()) {
        _adapter->ConnectData(
            std::vector<Record>(static_cast<std::size_t>(EmptyRowsCount(manager->Cache())),
                                Leaderboards::LeaderboardRecord::Empty()));
        manager->TryShowCompletedTaskScreen(true, true);
        co_return;
    }
    const std::vector<Record>& records = board->RecordsTyped();
    _adapter->ConnectData(records);
    const Record own = board->GetOwnerRecord(RegattaManager::OwnClanId());
    // An own clan missing from the board ends it here: the rows stay, but nothing scrolls and no
    // score is stored as seen.
    if (!own) {
        co_return;
    }
    // A clan without points yet is asked to finish a mission, whatever its reward.
    const bool ownScoreIsZero = own->ScoreNum() == 0;
    RegattaRaceRecordList& list = _adapter->List();
    const auto found = std::ranges::find(records, own);
    const int index = static_cast<int>(found - records.begin());
    list.ScrollTo(index, 0.5f, 0.5f);
    if (found == records.end()) {
        co_return;
    }
    const std::vector<Engine::UI::ViewsHolder*> visible = list.VisibleHolders();
    if (!visible.empty()) {
        // The front row only converts; the score is the own clan's, since the tracks share one
        // scroll. With no row in sight the scroll keeps its value.
        _trackScroll = static_cast<RegattaRaceRecordView*>(visible.front())
                           ->NormalizedShipPositionForScroll(own->InitialScore());
    }
    // A reward the board shows reached whose letter the mail does not hold yet: it is on its
    // way, so the mail asks for it now.
    if (!manager->HasUnacknowledgedOngoingRewardMails() && manager->Cache()
        && manager->Cache()->HasUnseenOngoingReward(-1, RegattaManager::OwnClanId())) {
        Loomwork::Mail::MailService& mail = Loomwork::Mail::MailService::Instance();
        if (mail.IsEnabled()) {
            mail.SyncLetters();
        }
    }
    const RegattaRaceRecordView* ownRow = list.GetHolder(index);
    float duration = kOffscreenAnimationDuration;
    if (ownRow && own->HasUnseenScoreChanges()) {
        duration = _shipsAnimationMinimalDuration;
        // Delay, duration and ease match those given to the rows below, so scroll and ships move
        // in step. With the default fields both start after 0.6 seconds and end at 1.2. The id is
        // the one IsAnimating asks for.
        Engine::Tweens::To(
            Engine::Ref<Engine::Object>::From(this), [this] { return _trackScroll; },
            [this](float value) { _trackScroll = value; },
            ownRow->NormalizedShipPositionForScroll(), duration)
            .SetDelay(_shipsAnimationDelay)
            .SetEase(kTrackEase)
            .SetId(Engine::TweenId(this))
            .OnComplete([this, alive, board] {
                // The page may be gone by the tween's end; the captured `board` keeps the records
                // alive until then.
                if (Exists(alive)) {
                    OnShipsAnimationCompleted(board);
                }
            });
    } else {
        // There is no scroll to wait for, so the closing step runs now, without marking the single
        // records.
        OnLeaderboardShown();
    }
    for (Engine::UI::ViewsHolder* holder : visible) {
        auto* row = static_cast<RegattaRaceRecordView*>(holder);
        // Other clans' ships sail even when the own one does not, then over 1 second.
        if (row->Record() && row->Record()->HasUnseenScoreChanges()) {
            row->AnimateScoresChange(duration, _shipsAnimationDelay, kTrackEase);
        }
    }
    // With 0 points the popup comes even while a reward is being received; with 50 such a reward
    // holds it back.
    manager->TryShowCompletedTaskScreen(ownScoreIsZero, false);
}

bool RegattaRacePage::IsAnimating() const {
    if (Engine::Tweens::IsTweening(Engine::TweenId(this))) {
        return true;
    }
    // Rows can animate while the page has no tween of its own, so they are asked too.
    return _adapter && std::ranges::any_of(_adapter->List().VisibleHolders(), [](auto* holder) {
               return static_cast<const RegattaRaceRecordView*>(holder)->IsAnimating();
           });
}

void RegattaRacePage::OnShipsAnimationCompleted(
    const std::shared_ptr<Leaderboards::LeaderboardRecordsList>& board) {
    for (const Record& record : board->RecordsTyped()) {
        if (record && !record->IsEmpty()) {
            // A score past 32 bits is stored at the limit instead of wrapping: 3000000000 becomes
            // 2147483647.
            record->SetScoreSeen(Runtime::SaturateToInt32(record->ScoreNum()));
        }
    }
    OnLeaderboardShown();
}

void RegattaRacePage::OnLeaderboardShown() {
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    if (manager) {
        // Comes first, while the letters are still unacknowledged and the scores not yet saved as
        // seen; keep this order.
        manager->ShowMilestoneScreenIfNeeded();
        manager->Notifications().MarkPostLettersAsAcknowledged();
    }
    if (RegattaCache* cache = manager ? manager->Cache() : nullptr) {
        cache->SaveCurrentScoresAsSeen();
    }
}

RUNTIME_RECORD_CONVERSIONS(RegattaRacePage)
ENGINE_COMPONENT_TYPE(RegattaRacePage)

}  // namespace Game::Regatta

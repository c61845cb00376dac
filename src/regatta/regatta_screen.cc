/*
 * Runs the race screen on what the race manager has cached. Awake sorts the scene's pages into
 * typed references and subscribes to tabs, pages and manager; OnLoaded then applies the cached
 * status and counters, picks the first tab and animates in. Afterwards events drive everything: a
 * status covers or opens pages, loads raise and lower a lock count, and a completed mission sends
 * its points flying to the race tab. Opening and closing tweens share the screen as their id, so
 * starting one kills the other, and callbacks that outlast a call hold a reference they test
 * first.
 */
#include "regatta/regatta_screen.h"

#include <algorithm>

#include "host/app_host/task_extensions.h"
#include "host/framework/dev_only_debug.h"
#include "hud/effects/flying_resources_vfx.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "regatta/regatta_analytics.h"
#include "regatta/regatta_cache.h"
#include "regatta/regatta_footer.h"
#include "regatta/regatta_manager.h"
#include "regatta/regatta_mission.h"
#include "regatta/regatta_mission_header.h"
#include "regatta/regatta_missions_page.h"
#include "regatta/regatta_popup_tweens.h"
#include "regatta/regatta_race_page.h"
#include "regatta/regatta_records.h"
#include "regatta/regatta_screens.h"
#include "regatta/regatta_store_page.h"
#include "regatta/regatta_tab_page.h"
#include "regatta/regatta_visuals_pack.h"
#include "store/rewards/product_view.h"
#include "store/rewards/products.h"
#include "ui/widgets/loom_button.h"

namespace Game::Regatta {

namespace {

constexpr const char* kInterseasonKey = "regatta_interseason_key";
constexpr const char* kCantCompeteKey = "regatta_cant_compete_key";
constexpr const char* kHowToStartKey = "regatta_howtostart_key";
// The race's points are no resource of the storage: their effect flies a product of no type.
constexpr ResourceType kScoreResource = ResourceType::None;
constexpr int kMaxScoreEffectUnits = 10;
constexpr float kScoreEffectItemScale = 0.9f;

}  // namespace

// The scene's lists go to the base class before its own Awake runs, since the base has no tabs
// until SetTabs is called. The missions tab is found by its page's type rather than by a fixed
// position.
void RegattaTabController::Awake() {
    SetTabs(_tabButtons, _tabPages);
    TabsControl::Awake();
    const auto missions = std::ranges::find_if(_tabPages, [](const auto& page) {
        return static_cast<bool>(page.template As<RegattaMissionsPage>());
    });
    const auto store = std::ranges::find_if(_tabPages, [](const auto& page) {
        return static_cast<bool>(page.template As<RegattaStorePage>());
    });
    // Without either page there is nothing to link, and the tabs work on without the shortcut from
    // the store.
    if (missions == _tabPages.end() || store == _tabPages.end()) {
        return;
    }
    const int missionsIdx = static_cast<int>(missions - _tabPages.begin());
    // The handler captures this controller, so the subscription is kept in a member and ends with
    // it. It also keeps the index found here: the pages must not change places after Awake.
    _storeNotEnough = store->As<RegattaStorePage>()->OnNotEnoughResources.Subscribe(
        [this, missionsIdx](NotEnoughBehaviour behaviour) {
            if (behaviour == NotEnoughBehaviour::Missions) {
                SetSelectedIdx(missionsIdx);
            }
        });
}

RUNTIME_RECORD_CONVERSIONS(RegattaTabController)
ENGINE_COMPONENT_TYPE(RegattaTabController)

RegattaScreen::RegattaScreen() = default;

RegattaScreen::~RegattaScreen() = default;

// An unknown number of missions left does not count as none: (true, nullopt, false) opens the
// missions, while 0 or a negative count opens the race. Unseen rewards win even with three
// missions left.
RegattaScreen::Tab RegattaScreen::GetInitialTab(bool available, std::optional<int> missionsLeft,
                                                bool rewardsUnseen) {
    return !available || (missionsLeft && *missionsLeft <= 0) || rewardsUnseen ? Tab::Race
                                                                               : Tab::Missions;
}

RegattaScreen::MissionsCount RegattaScreen::CountMissions(int limit, int missionsLeft) {
    // Widened before subtracting, because a limit of 2147483647 with -2147483647 left gives
    // 4294967294, which an int cannot hold.
    const std::int64_t taken = static_cast<std::int64_t>(limit) - missionsLeft;
    MissionsCount count;
    count.Limit = limit;
    // A negative limit can never pass, as no count is both at least 0 and at most -1. With 15
    // allowed, 4 left gives 11 and agrees; 20 left gives -5 and -3 left gives 18, and both are
    // reported as inconsistent while the shown count is clamped to 0 and 15.
    count.Consistent = taken >= 0 && taken <= limit;
    // The lower bound first: an unknown limit (-1) shows 0.
    count.Taken = taken < 0 ? 0 : static_cast<int>(std::min<std::int64_t>(taken, limit));
    return count;
}

// Tells a league without a reward list, (-1, -1), from one whose list is empty, (0, 0). The
// rewards need no order since each one is tested. A target equal to the score is reached: targets
// 10, 50 and 100 at a score of 50 give (2, 3).
std::pair<int, int> RegattaScreen::CountRewards(const std::vector<RegattaReward>* rewards,
                                                std::int64_t score) {
    if (!rewards) {
        return {-1, -1};
    }
    const auto reached = std::ranges::count_if(
        *rewards, [score](const RegattaReward& reward) { return reward.Target <= score; });
    return {static_cast<int>(reached), static_cast<int>(rewards->size())};
}

Engine::Ref<RegattaScreen> RegattaScreen::Find() {
    const auto screens = Engine::FindObjectsByType<RegattaScreen>();
    return screens.empty() ? Engine::Ref<RegattaScreen>() : screens.front();
}

// The cast holds only while the scene lists its tabs in the order of the Tab values. A negative
// index means that nothing is selected yet.
std::optional<RegattaScreen::Tab> RegattaScreen::SelectedTab() const {
    if (!_tabs || _tabs->SelectedIdx() < 0) {
        return std::nullopt;
    }
    return static_cast<Tab>(_tabs->SelectedIdx());
}

// Pages are gathered before anything subscribes, because the later blocks walk the lists filled
// here. Each handle goes into _subscriptions, which OnDestroy empties, so no handler runs on a
// destroyed screen.
void RegattaScreen::Awake() {
    if (_tabs) {
        // The scene's lists: the controller hands them to its base only when it wakes.
        _tabsList = _tabs->TabButtons();
        const std::vector<Engine::Ref<Loomwork::UI::TabPage>>& pages = _tabs->TabPages();
        for (const Engine::Ref<Loomwork::UI::TabPage>& page : pages) {
            if (auto remote = page.As<RegattaTabPage>()) {
                _remoteDataPages.push_back(std::move(remote));
            }
            if (auto covered = page.As<RegattaTabPageWithEmptyStates>()) {
                _emptyStatesPages.push_back(std::move(covered));
            }
        }
        if (!pages.empty()) {
            // Positions 0 and 1 are Tab::Missions and Tab::Race. A page of another type leaves the
            // reference null, and the code that uses it checks for that.
            _missionsPage = pages[0].As<RegattaMissionsPage>();
        }
        if (pages.size() > 1) {
            _racePage = pages[1].As<RegattaRacePage>();
        }
        _subscriptions.push_back(
            _tabs->SelectionChanged.Subscribe(this, &RegattaScreen::OnTabSelected));
    }
    if (_closeButton) {
        _subscriptions.push_back(_closeButton->OnClick.Subscribe([this] { Close(); }));
    }
    for (const Engine::Ref<RegattaTabPage>& page : _remoteDataPages) {
        // All remote pages share one token, so the single Cancel in OnDestroy reaches every load
        // still under way.
        page->SetCancellationToken(_cancellation.Token());
        _subscriptions.push_back(
            page->LoadingStateChanged.Subscribe(this, &RegattaScreen::OnPageLoadingStateChanged));
    }
    if (_missionsPage) {
        _subscriptions.push_back(
            _missionsPage->MissionCompleted.Subscribe(this, &RegattaScreen::OnMissionCompleted));
        if (const Engine::Ref<RegattaMissionHeader>& header = _missionsPage->Header()) {
            // A hint that moves the camera shows the world: the screen steps aside meanwhile.
            _subscriptions.push_back(header->BeforeHintShow.Subscribe([this](bool isCameraFocus) {
                if (isCameraFocus) {
                    AnimateOut([] {});
                }
            }));
            _subscriptions.push_back(header->AfterHintShow.Subscribe([this](bool isCameraFocus) {
                // A hint can end while the screen is closing. AnimateIn would then kill the
                // screen's running tweens and bring it back into view, so a closing screen is left
                // alone.
                if (isCameraFocus && !IsClosing()) {
                    AnimateIn();
                }
            }));
        }
    }
    if (const Engine::Ref<RegattaManager> manager = RegattaManager::Instance()) {
        _subscriptions.push_back(manager->MissionsCounterShouldUpdate.Subscribe(
            this, &RegattaScreen::TryUpdateMissionsCounter));
        _subscriptions.push_back(manager->OngoingRewardsCounterShouldUpdate.Subscribe(
            this, &RegattaScreen::TryUpdateOngoingRewardsCounter));
        _subscriptions.push_back(
            manager->RegattaStatusUpdated.Subscribe(this, &RegattaScreen::OnRegattaStatusUpdated));
    }
    if (_shade) {
        // AnimateIn puts the shade back to this alpha, so the scene's own value is read once,
        // before any animation has changed it.
        _shadeAlpha = _shade->Color().a;
    }
}

// Loads are cancelled and handlers dropped before the base class tears the screen down. Killing
// the tweens by this id keeps them from writing to parts that are going away.
void RegattaScreen::OnDestroy() {
    _cancellation.Cancel();
    _subscriptions.clear();
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

void RegattaScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    UIScreen::OnLoaded(parameters);
    RegattaAnalytics::TrackRegattaScreenOpened();
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    const RegattaCache* cache = manager ? manager->Cache() : nullptr;
    // The manager announces later changes only, so a status that was cached before the screen
    // opened is applied by hand here.
    if (cache && cache->Status) {
        OnRegattaStatusUpdated(cache->Status->Value);
    }
    TryUpdateMissionsCounter();
    TryUpdateOngoingRewardsCounter();
    const bool available = manager && manager->IsRegattaAvailable();
    const std::optional<int> missionsLeft =
        cache && cache->MissionsStatus
            ? std::optional<int>(cache->MissionsStatus->Value.MissionsLeft)
            : std::nullopt;
    // The manager needs no check of its own: a cache that is not null was read from it.
    const bool rewardsUnseen = cache && cache->Status && cache->Status->Value.IsReceivingReward
                               && manager->HasUnseenRewards(-1);
    SelectTab(GetInitialTab(available, missionsLeft, rewardsUnseen));
    // The tab is chosen before the screen comes in, the other screens open only after. The
    // callback looks the manager up again because it runs up to OpenSeconds later, and it carries
    // the availability found at opening.
    AnimateIn([available] {
        if (const Engine::Ref<RegattaManager> manager = RegattaManager::Instance()) {
            manager->ShowInfoScreenIfNotSeen();
        }
        if (!available) {
            RegattaCantParticipateScreen::Show(RegattaCantParticipateScreen::SceneName);
        }
    });
}

void RegattaScreen::SelectTab(Tab tab) {
    if (_tabs) {
        _tabs->SetSelectedIdx(static_cast<int>(tab));
    }
}

// The index is cast straight to the footer's type, so the footer's values must follow the tab
// order too. SelectTab reaches this through the controller's SelectionChanged.
void RegattaScreen::OnTabSelected(int index) {
    RegattaAnalytics::TrackRegattaTabSelected(index);
    if (_footer) {
        _footer->SetFooterType(static_cast<RegattaFooter::FooterType>(index));
    }
}

// Each cover has three meanings: a key covers the page, an empty string opens it, and no value
// leaves it as it is. Outside a season the status is not consulted at all.
RegattaScreen::Covers RegattaScreen::CoversOf(bool activeSeason, const RegattaStatus& status) {
    if (!activeSeason) {
        return {kInterseasonKey, kInterseasonKey};
    }
    Covers covers;
    if (!status.CanUserCompete) {
        covers.Missions = kCantCompeteKey;
        covers.Race = std::string();
    }
    // A clan not racing yet races by its missions: they stay open whatever came before.
    if (!status.IsGroupCompeting) {
        covers.Missions = std::string();
        covers.Race = kHowToStartKey;
    }
    return covers;
}

void RegattaScreen::OnRegattaStatusUpdated(const std::optional<RegattaStatus>& status) {
    if (!status) {
        return;
    }
    if (_footer && _visualsPack) {
        _footer->SetStatus(_visualsPack->GetLeagueData(status->OwnerLeague));
    }
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    const RegattaCache* cache = manager ? manager->Cache() : nullptr;
    // A missing manager or cache counts as no active season, which covers both pages.
    const Covers covers =
        CoversOf(cache && cache->RunningState == RegattaRunningState::ActiveSeason, *status);
    const auto apply = [](RegattaTabPageWithEmptyStates* page,
                          const std::optional<std::string>& cover) {
        if (!page || !cover) {
            return;
        }
        // The empty string must be told apart before it is used as a message, since it is the
        // order to open the page.
        if (cover->empty()) {
            page->EnableLive();
        } else {
            page->DisableWithMessage(*cover);
        }
    };
    apply(_missionsPage.Get(), covers.Missions);
    apply(_racePage.Get(), covers.Race);
}

void RegattaScreen::TryUpdateMissionsCounter() {
    if (!_footer) {
        return;
    }
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    const RegattaCache* cache = manager ? manager->Cache() : nullptr;
    // The limit depends on the league in the status, so the counter needs all three cached values
    // and shows as unknown when one is absent.
    if (!cache || !cache->MissionsProfile || !cache->Status || !cache->MissionsStatus) {
        _footer->SetMissionsCounter(-1, -1);
        return;
    }
    // Stays -1 when the profile has no settings or does not list the league. CountMissions then
    // finds the values inconsistent, which leads to the refresh below.
    int limit = -1;
    const std::optional<RegattaMissionsProfileSettings>& settings =
        cache->MissionsProfile->Value.Settings;
    if (settings) {
        const auto found = settings->QuestsRestrictions.find(cache->Status->Value.OwnerLeague);
        if (found != settings->QuestsRestrictions.end()) {
            limit = found->second;
        }
    }
    const int left = cache->MissionsStatus->Value.MissionsLeft;
    const MissionsCount count = CountMissions(limit, left);
    if (!count.Consistent) {
        Loomwork::DevOnlyDebug::LogError(Runtime::Format(
            "<color=red>{0}</color>: Wrong missions counter values: {1}/{2} (left: {3})",
            "TryUpdateMissionsCounter", static_cast<std::int64_t>(limit) - left, limit, left));
        // A refreshed profile that still disagrees must not ask again and again.
        if (!_profileRefreshAsked) {
            _profileRefreshAsked = true;
            // The manager is passed as a parameter, not captured. A coroutine copies its
            // parameters into its own frame, while captures live in the lambda, a temporary gone
            // at the end of this statement. Forget lets the refresh run on without holding up the
            // counter.
            Halden::Threading::TaskExtensions::Forget(
                [](Engine::Ref<RegattaManager> owner) -> Runtime::Task<> {
                    static_cast<void>(co_await owner->UpdateMissionsProfile(true));
                }(manager));
        }
    }
    // Inconsistent values are still shown, clamped: a limit of 15 with 20 left reads 0 of 15.
    _footer->SetMissionsCounter(count.Taken, count.Limit);
}

void RegattaScreen::TryUpdateOngoingRewardsCounter() {
    if (!_footer) {
        return;
    }
    const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
    RegattaCache* cache = manager ? manager->Cache() : nullptr;
    if (!cache || !cache->LeaderboardRecords || !cache->Status || !cache->RaceMetadata) {
        _footer->SetRewardsCounter(-1, -1);
        return;
    }
    const std::string clanId = RegattaManager::OwnClanId();
    const auto own =
        clanId.empty() ? nullptr : cache->LeaderboardRecords->Value.GetRecordByOwnerId(clanId);
    // A clan that is not on the board scores -1, below a reward at 0, so a target of zero does not
    // count as reached for it.
    const std::int64_t score = own ? own->ScoreNum() : -1;
    const RegattaLeagueConfig* league = cache->GetCurrentLeagueConfig();
    const auto [reached, total] =
        CountRewards(league && league->OngoingRewards ? &*league->OngoingRewards : nullptr, score);
    // The seen count only rises: 2 seen with 3 reached becomes 3, while 1 reached, or -1 without
    // rewards, leaves it at 2.
    if (cache->ProgressData && cache->ProgressData->Value.OngoingRewardsSeen < reached) {
        cache->ProgressData->Value.OngoingRewardsSeen = reached;
    }
    _footer->SetRewardsCounter(reached, total);
}

void RegattaScreen::OnPageLoadingStateChanged(bool isLoading) {
    // Overlapping loads keep the lock until the last one ends.
    _loadingPages = isLoading ? _loadingPages + 1 : std::max(_loadingPages - 1, 0);
    SetScreenLock(_loadingPages > 0);
}

// Called on each change of the loading count, with the whole lock state and not a difference, so
// repeating it does no harm. Every remote page gets the state, including those that load nothing.
void RegattaScreen::SetScreenLock(bool isLocked) {
    for (const Engine::Ref<Loomwork::UI::TabButton>& tab : _tabsList) {
        tab->SetInteractable(!isLocked);
    }
    for (const Engine::Ref<RegattaTabPage>& page : _remoteDataPages) {
        page->SetLoadingState(isLocked);
    }
    if (_footer) {
        _footer->SetLocked(isLocked);
    }
    if (_mainUI) {
        _mainUI->SetInteractable(!isLocked);
    }
}

void RegattaScreen::OnMissionCompleted(const std::shared_ptr<RegattaMission>& mission) {
    if (_racePage) {
        // The points just earned make the race page's standings out of date, so it is told to load
        // again.
        _racePage->SetShouldTryToLoadData(true);
    }
    // The conditional yields a temporary pointer, whose life the reference extends to the end of
    // the method. It also keeps the record alive while the score is read.
    const std::shared_ptr<RegattaMissionRecord>& record = mission ? mission->Record() : nullptr;
    const int score = record && record->Reward ? record->Reward->Scores : 0;
    // The unseen rewards are asked for only once the points have landed, and the screen may be
    // gone by then; hence the reference to itself and the second look-up of the manager.
    PlayScoreEffect(score, [self = Engine::Ref<RegattaScreen>::From(this), score] {
        const Engine::Ref<RegattaManager> manager = RegattaManager::Instance();
        if (self && manager && manager->HasUnseenRewards(score)) {
            self->SelectTab(Tab::Race);
        }
    });
}

void RegattaScreen::PlayScoreEffect(int score, std::function<void()> then) {
    const RegattaMissionHeader* header = _missionsPage ? _missionsPage->Header().Get() : nullptr;
    if (!header || !_raceIcon) {
        then();
        return;
    }
    auto view = std::make_shared<ProductView>();
    view->Resource = kScoreResource;
    view->Amount = score;
    if (_visualsPack) {
        view->Icon = _visualsPack->ScoreIcon();
    }
    // The flight ends wherever the icon is when asked, and a destroyed icon gives null instead of
    // a stale address. The number of flying units is the score held between 1 and 10: 0 sends one,
    // 5 sends five and 25 sends ten, while the product keeps the full score.
    FlyingResourcesVfx::CreateOneShot(
        header->ScoresRewardCounterPosition(),
        [icon = _raceIcon](ResourceType) -> Engine::Transform* {
            return icon ? &icon->Transform() : nullptr;
        },
        std::string(), std::make_shared<ResourceProduct>(kScoreResource, score, std::move(view)),
        false, std::clamp(score, 1, kMaxScoreEffectUnits), true, kScoreEffectItemScale, 1.0f, false,
        std::move(then));
}

// Without a group to animate, the callback runs at once. Otherwise the group starts invisible, at
// zero size and deaf to input, and fade and scale run side by side for the same time.
void RegattaScreen::AnimateIn(std::function<void()> then) {
    if (!_animationGroup) {
        if (then) {
            then();
        }
        return;
    }
    // An unfinished closing or opening tween would go on writing to the same alpha and scale.
    Engine::Tweens::Kill(this);
    _animationGroup->SetAlpha(0);
    _animationGroup->SetInteractable(false);
    _animationGroup->Transform().SetLocalScale({0, 0, 0});
    if (_shade) {
        Engine::Color color = _shade->Color();
        color.a = _shadeAlpha;
        _shade->SetColor(color);
    }
    Engine::UI::UiTweens::Fade(*_animationGroup, 1, OpenSeconds)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
    // Only the scale carries the completion step; the fade has the same length and needs none.
    // Unscaled time lets the screen open even while the game's time stands still.
    Engine::TransformTweens::Scale(_animationGroup->Transform(), 1.0f, OpenSeconds)
        .SetEase(Engine::Ease::OutSine)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete([self = Engine::Ref<RegattaScreen>::From(this), then = std::move(then)] {
            if (self && self->_animationGroup) {
                self->_animationGroup->SetInteractable(true);
            }
            if (self && then) {
                then();
            }
        });
}

void RegattaScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& /*args*/) {
    Close();
}

void RegattaScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // BeginClosing is asked last because it changes state. A second close, or one before the
    // screen is active, ends here and cannot start the animation again.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    ClosingStarted();
    // The result is copied, as the caller's reference may be gone when the animation ends. The
    // qualified call reaches the base class directly; a plain Close would come back to this
    // override and be refused by the check above.
    AnimateOut([self = Engine::Ref<RegattaScreen>::From(this), result] {
        if (self) {
            self->UIScreen::Close(result);
        }
    });
}

// The callback must not be empty, for it is called without a test when there is no group.
void RegattaScreen::AnimateOut(std::function<void()> then) {
    Engine::Tweens::Kill(this);
    if (!_animationGroup) {
        then();
        return;
    }
    PlayRegattaWayOut(*_animationGroup, _shade.Get(), CloseSeconds, this, std::move(then));
}

RUNTIME_RECORD_CONVERSIONS(RegattaScreen)
ENGINE_COMPONENT_TYPE(RegattaScreen)

}  // namespace Game::Regatta

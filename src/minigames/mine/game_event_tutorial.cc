/*
 * Guides the player through the mine event with routines that show a shade and a pointer, wait for
 * a flag or a screen, and then move on. GameEventTutorial owns the three guides, creates them in
 * Initialize, and gives them access to the screen's pages, the save and the overlays. The forced
 * walk goes first; its Completed event leads to TryContextTutorial, which starts the mine pass
 * walk once the player holds enough ore. The hint finger is driven from Update and keeps still
 * until the forced walk is saved as done and while the mine pass walk runs. Progress lives in
 * LiveFeaturesArea, so each start picks its steps from the saved state.
 */
#include "minigames/mine/game_event_tutorial.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "events_ui/game_event_mine_pass_reward_screen.h"
#include "events_ui/game_event_screen_base.h"
#include "events_ui/game_event_screen_middle_sized.h"
#include "events_ui/game_event_screen_mine_pass_page.h"
#include "events_ui/game_event_screen_missions_page.h"
#include "events_ui/game_event_screen_tabs.h"
#include "events_ui/game_event_super_premium_screen.h"
#include "events_ui/mine_pass_premium_purchased_screen.h"
#include "game/play/game_input_actions.h"
#include "game/play/game_manager.h"
#include "hud/tutorial_controller.h"
#include "hud/tutorial_overlays.h"
#include "minigames/mine/mine_mini_game_base.h"
#include "minigames/mine/mine_mini_game_field.h"
#include "minigames/mine/mine_mini_game_info_screen.h"
#include "missions/passes/mine_pass_track.h"
#include "platform/engine/component_types.h"
#include "platform/engine/input/input_action.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/game_event_active_mission.h"
#include "save/live_features_area.h"
#include "save/mine_mini_game_records.h"
#include "save/mine_pass_container.h"
#include "save/mine_tournament_tutorial_state.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/game_event_settings.h"
#include "settings/mine_pass_settings.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

using Loomwork::UI::UIScreenLayout;
using Sunmeadow::GameEvents::MineTournamentContextTutorialState;
using Sunmeadow::GameEvents::MineTournamentHardTutorialState;

// Null when there is no controller or no active event, so callers check the result before reading
// settings.
const GameEventSettings* RunningEventSettings() {
    const std::shared_ptr<GameEventsController> events = CurrentGameEventsController();
    return events != nullptr ? events->GetActiveGameEventSettings() : nullptr;
}

// Without a save area the state reads as TaskStep, that is, as a walk not yet begun, and
// SetHardState then stores nothing.
MineTournamentHardTutorialState HardState() {
    const auto features = CurrentSaveArea<LiveFeaturesArea>();
    return features ? features->GetMineTournamentHardTutorialState()
                    : MineTournamentHardTutorialState::TaskStep;
}

void SetHardState(MineTournamentHardTutorialState state) {
    if (const auto features = CurrentSaveArea<LiveFeaturesArea>()) {
        features->SetMineTournamentHardTutorialState(state);
    }
}

// A missing save area reads as NotCompleted, the same fallback as for the forced walk.
MineTournamentContextTutorialState ContextState() {
    const auto features = CurrentSaveArea<LiveFeaturesArea>();
    return features ? features->GetMineTournamentContextTutorialState()
                    : MineTournamentContextTutorialState::NotCompleted;
}

void SetContextState(MineTournamentContextTutorialState state) {
    if (const auto features = CurrentSaveArea<LiveFeaturesArea>()) {
        features->SetMineTournamentContextTutorialState(state);
    }
}

// Without a storage area the player counts as holding 0, so a check for at least one pickaxe
// simply fails.
int PlayerHolds(ResourceType type) {
    const auto storage = CurrentSaveArea<ResourceStorageArea>();
    return storage ? storage->GetResourceForPlayer(type) : 0;
}

// The first `T` under `root`, hidden pages included.
template <class T>
Engine::Ref<T> FindUnder(const Engine::SceneObject& root) {
    // The argument true is what brings in inactive objects. Pages of tabs that are not open must
    // be found too, since the walks look them up before or while switching to them.
    const std::vector<Engine::Ref<T>> found = root.GetComponentsInChildren<T>(true);
    return found.empty() ? nullptr : found.front();
}

// The first view of a finished quest whose reward waits.
Engine::Ref<GameEventMissionView> FinishedQuest(const GameEventScreenMissionsPage& page) {
    // Null when no quest qualifies, which callers take as nothing to point at. Views without a
    // mission are passed over, and a completed quest whose reward was already taken does not
    // count.
    for (const Engine::Ref<GameEventMissionView>& view : page.MissionViews()) {
        if (view && view->Mission() && view->Mission()->IsCompleted()
            && !view->Mission()->RewardWasTaken()) {
            return view;
        }
    }
    return nullptr;
}

// The view must not be null. When it has no reward button, the pointer goes to the whole quest
// view instead.
Engine::Ref<Engine::SceneObject> ClickTarget(const Engine::Ref<GameEventMissionView>& view) {
    return view->TakeRewardButton() ? view->TakeRewardButton()->SceneObject() : view->SceneObject();
}

// A flag a routine waits on, set by a handler that may outlive neither.
using Flag = std::shared_ptr<bool>;

Flag NewFlag() {
    return std::make_shared<bool>(false);
}

// The condition holds its own copy of the shared pointer, so the bool stays alive as long as
// either the wait or the handler that sets it still exists.
Engine::WaitUntil Until(const Flag& flag) {
    return Engine::WaitUntil{[flag] {
        return *flag;
    }};
}

}  // namespace

// The forced walk.

bool HardMineEventTutorial::IsCompleted() const {
    return HardState() == MineTournamentHardTutorialState::Completed;
}

void HardMineEventTutorial::StartTutorial() {
    if (!IsCompleted()) {
        _owner.RestartWalk(_routine, _isRunning, Steps());
    }
}

Engine::Routine HardMineEventTutorial::Steps() {
    GameEventScreenTabsController* tabs = _owner.Tabs();
    // MineStep is saved as soon as the mine's info is due, so a walk started again after that
    // point skips the quest steps and goes straight to ReadMineInfo.
    if (HardState() == MineTournamentHardTutorialState::TaskStep) {
        if (tabs != nullptr) {
            // The Quests tab is chosen before switching is blocked. The blocker then keeps the
            // player on this tab until FocusMineTab releases it.
            static_cast<void>(tabs->SelectTab(GameEventScreenSectionType::Quests));
            tabs->AddSwitchSectionBlocker(_owner.SceneObject().Get());
        }
        co_yield FocusFinishedQuest();
        co_yield FocusOreQuest();
        co_yield FocusMineTab();
    }
    co_yield ReadMineInfo();
    co_yield DigResourceCell();
    // Lifts the blocker that DigResourceCell put on, including when that step returned early for
    // want of a mine.
    if (tabs != nullptr) {
        tabs->RemoveSwitchSectionBlocker(_owner.SceneObject().Get());
    }
    // The order matters here. Completed is saved first because the event's handler calls
    // TryContextTutorial, which returns unless IsCompleted is true. CleanUp comes before the event
    // because it hides all overlays and would wipe those of a mine pass walk started by the
    // handler.
    SetHardState(MineTournamentHardTutorialState::Completed);
    CleanUp();
    Completed.Raise();
}

// Ends at once when no finished quest waits for its reward, so the walk goes on to the ore quest
// without showing anything.
Engine::Routine HardMineEventTutorial::FocusFinishedQuest() {
    const Engine::Ref<GameEventScreenMissionsPage> page = _owner.MissionsPage();
    const Engine::Ref<GameEventMissionView> view = page ? FinishedQuest(*page) : nullptr;
    if (!view) {
        co_return;
    }
    // Scrolling is locked so that the quest stays where the shade and the pointer show it; the
    // lock is lifted once the reward is taken.
    page->AddScrollLocker(_owner.SceneObject());
    _owner.HideAll();
    // The subscription is made before the half-second pause, so a reward taken during the pause is
    // noticed too and the wait below ends at once.
    const Flag taken = NewFlag();
    Runtime::ScopedSubscription rewardTaken =
        view->RewardTaken.Subscribe([taken] { *taken = true; });
    co_yield Engine::WaitForSeconds{0.5f};
    _owner.ShowShadeAt(view->SceneObject(), GameEventTutorial::kShadeAlpha);
    _owner.ShowPointerAt(ClickTarget(view));
    co_yield Until(taken);
    rewardTaken.Reset();
    page->RemoveScrollLocker(_owner.SceneObject());
    _owner.HideAll();
}

Engine::Routine HardMineEventTutorial::FocusOreQuest() {
    const Engine::Ref<GameEventScreenMissionsPage> page = _owner.MissionsPage();
    if (!page) {
        co_return;
    }
    const auto& views = page->MissionViews();
    // Looks for a quest still in progress that pays in ore. Completed quests are left out, since
    // this step shows where ore will come from and asks for no tap.
    const auto ore = std::ranges::find_if(views, [](const Engine::Ref<GameEventMissionView>& view) {
        return view && view->Mission() && !view->Mission()->IsCompleted()
               && view->RewardResourceType() == ResourceType::MineTournamentOreEvent;
    });
    if (ore == views.end()) {
        co_return;
    }
    // The lock stays until the pointer moves on to the Mine tab.
    page->AddScrollLocker(_owner.SceneObject());
    // A shade without a pointer, because there is nothing to press; the step passes by itself
    // after two seconds.
    _owner.ShowShadeAt((*ore)->SceneObject(), GameEventTutorial::kShadeAlpha);
    co_yield Engine::WaitForSeconds{2};
}

Engine::Routine HardMineEventTutorial::FocusMineTab() {
    GameEventScreenTabsController* tabs = _owner.Tabs();
    const Engine::Ref<GameEventScreenTab> tab =
        tabs != nullptr ? tabs->GetTab(GameEventScreenSectionType::Mine) : nullptr;
    // With no page or tab to point at, the scroll lock from FocusOreQuest and the tab blocker from
    // Steps must still be lifted here, or the player would stay held on the quests. No analytics
    // step is sent in this case.
    if (!_owner.MissionsPage() || !tab) {
        ReleaseBlockers();
        co_return;
    }
    const Flag selected = NewFlag();
    Runtime::ScopedSubscription sectionSelected =
        tabs->SectionSelected.Subscribe([selected](GameEventScreenSectionType section) {
            // Other sections may be selected once the blocker is gone; the walk waits on until the
            // Mine section is the one chosen.
            if (section == GameEventScreenSectionType::Mine) {
                *selected = true;
            }
        });
    _owner.ShowShadeAt(tab->SceneObject(), GameEventTutorial::kShadeAlpha);
    co_yield Engine::WaitForSeconds{0.5f};
    _owner.ShowPointerAt(tab->SceneObject());
    // Switching is allowed only now that the pointer is up. The selection handler is already
    // subscribed by this time, so a quick switch is not missed.
    ReleaseBlockers();
    co_yield Until(selected);
    sectionSelected.Reset();
    // Sent after the tab has really been selected, not when the pointer appears.
    AnalyticsHelper::TrackGameEventTutorialStep(GameEventTutorialAnalytics::kTutorialStep1);
    _owner.HideAll();
}

Engine::Routine HardMineEventTutorial::ReadMineInfo() {
    // Saved before the info screen opens, so a player who leaves while reading it returns to the
    // info and not to the quests.
    SetHardState(MineTournamentHardTutorialState::MineStep);
    const Flag closed = NewFlag();
    // The callback owns a share of the flag and touches nothing else, so it stays valid even if
    // this routine has been stopped before the info screen reports back.
    MineMiniGameInfoScreen::Show(
        [closed](const Loomwork::UI::UntypedScreenValue&) { *closed = true; });
    co_yield Until(closed);
}

Engine::Routine HardMineEventTutorial::DigResourceCell() {
    // Holds the player on the current tab until a resource cell is dug. The blocker is taken off
    // in Steps, not here, which also covers the early return below.
    if (GameEventScreenTabsController* tabs = _owner.Tabs()) {
        tabs->AddSwitchSectionBlocker(_owner.SceneObject().Get());
    }
    const Engine::Ref<MineMiniGameBase> mine = _owner.MineMiniGame();
    if (!mine) {
        co_return;
    }
    mine->ShowFinger();
    const Flag dug = NewFlag();
    // The cell and depth events are static, shared by all mine mini games, so both handlers
    // compare this id and ignore events of another mine.
    const std::string mineId = mine->MinigameId();
    Runtime::ScopedSubscription cellDestroyed =
        MineMiniGameBase::OnCellDestroy().Subscribe([dug, mineId](const MineCellDestroyData& data) {
            // Digging out a cell with other content leaves the flag unset; the walk waits for a
            // Resource cell.
            if (data.MinigameId == mineId
                && data.Cell.ContentType == MineMiniGame::CellContentType::Resource) {
                *dug = true;
            }
        });
    // The hand follows the field to its best cell in sight.
    Runtime::ScopedSubscription depthChanged =
        MineMiniGameBase::DepthChanged().Subscribe([mine, mineId](const std::string& id, int, int) {
            // The handler holds a reference to the mine and tests it before each use, since the
            // event is not tied to that object's lifetime.
            if (id == mineId && mine) {
                mine->ShowFinger();
            }
        });
    co_yield Until(dug);
    cellDestroyed.Reset();
    depthChanged.Reset();
    mine->HideFinger();
    AnalyticsHelper::TrackGameEventTutorialStep(GameEventTutorialAnalytics::kTutorialStep2);
}

// Looks up the page and the tabs afresh and handles each on its own, so it can be called when
// either of them is absent.
void HardMineEventTutorial::ReleaseBlockers() {
    if (const Engine::Ref<GameEventScreenMissionsPage> page = _owner.MissionsPage()) {
        page->RemoveScrollLocker(_owner.SceneObject());
    }
    if (GameEventScreenTabsController* tabs = _owner.Tabs()) {
        tabs->RemoveSwitchSectionBlocker(_owner.SceneObject().Get());
    }
}

void HardMineEventTutorial::CleanUp() {
    _owner.EndWalk(_routine, _isRunning);
}

// The mine pass's walk.

MinePassContextTutorial::MinePassContextTutorial(GameEventTutorial& owner) : _owner(owner) {
    // The premium pointer is offered in one visit only.
    if (ContextState() == MineTournamentContextTutorialState::CompletedNoPremium) {
        SetContextState(MineTournamentContextTutorialState::Completed);
    }
}

// CompletedNoPremium does not count as completed here. It means the cart part is done but the
// premium button has not led anywhere yet; the constructor turns it into Completed the next time
// the guides are created.
bool MinePassContextTutorial::IsCompleted() const {
    return ContextState() == MineTournamentContextTutorialState::Completed;
}

void MinePassContextTutorial::StartTutorial() {
    if (!IsCompleted()) {
        _owner.RestartWalk(_routine, _isRunning, Steps());
    }
}

// InProgress stays true from the start through the pauses between steps until CleanUp, which keeps
// the hint finger and the tap handler from disturbing the overlays. If the page is missing, the
// walk ends with its state unsaved and remains due.
Engine::Routine MinePassContextTutorial::Steps() {
    co_yield FocusMinePassTab();
    co_yield Engine::WaitForSeconds{0.3f};
    co_yield FocusMinePassPage();
    CleanUp();
}

Engine::Routine MinePassContextTutorial::FocusMinePassTab() {
    GameEventScreenTabsController* tabs = _owner.Tabs();
    const Engine::Ref<GameEventScreenTab> tab =
        tabs != nullptr ? tabs->GetTab(GameEventScreenSectionType::MinePass) : nullptr;
    // An already open Mine Pass tab needs no pointer, and waiting for it to be selected could
    // leave the walk stuck on an event that has no reason to come.
    if (!tab || tabs->Selected() == GameEventScreenSectionType::MinePass) {
        co_return;
    }
    const Flag selected = NewFlag();
    Runtime::ScopedSubscription sectionSelected =
        tabs->SectionSelected.Subscribe([selected](GameEventScreenSectionType section) {
            if (section == GameEventScreenSectionType::MinePass) {
                *selected = true;
            }
        });
    _owner.ShowShadeAt(tab->SceneObject(), GameEventTutorial::kShadeAlpha);
    co_yield Engine::WaitForSeconds{0.5f};
    _owner.ShowPointerAt(tab->SceneObject());
    co_yield Until(selected);
    _owner.HideAll();
}

Engine::Routine MinePassContextTutorial::FocusMinePassPage() {
    const Engine::Ref<GameEventScreenMinePassPage> page = _owner.MinePassPage();
    if (!page) {
        co_return;
    }
    // Input stays blocked until the pointer is up, so the cart cannot be loaded before the click
    // handler is in place. Each early return after this line has to unblock it.
    page->SetInputBlocked(true);
    MinePassViewAdapter* carts = page->CartList();
    const Engine::Ref<Loomwork::UI::LoomButton> loadCart = page->LoadCartButton();
    if (carts == nullptr || !loadCart) {
        page->SetInputBlocked(false);
        co_return;
    }
    // Taken before the click, because the list may move its focus afterwards and the animation to
    // wait for is that of the cart being loaded.
    MinePassView* focused = carts->GetFocusedView();
    // An alpha of 0.01 leaves the page practically undimmed, so the cart and its contents stay in
    // view, unlike the 0.85 used for the other targets.
    _owner.ShowShadeAt(loadCart->SceneObject(), GameEventTutorial::kClearShadeAlpha);
    co_yield Engine::WaitForSeconds{0.5f};

    _owner.ShowPointerAt(loadCart->SceneObject());
    page->SetInputBlocked(false);
    const Flag clicked = NewFlag();
    Runtime::ScopedSubscription click = loadCart->OnClick.Subscribe([this, clicked] {
        // Hidden in the handler itself, so the overlays go with the click and do not linger until
        // the routine next resumes.
        _owner.HideAll();
        *clicked = true;
    });
    co_yield Until(clicked);
    click.Reset();

    // For the length of the loading animation the page, the button and the tabs are all held, so
    // the player can neither load again nor leave halfway. All three are released together below.
    page->SetInputBlocked(true);
    loadCart->SetInteractable(false);
    GameEventScreenTabsController* tabs = _owner.Tabs();
    if (tabs != nullptr) {
        tabs->AddSwitchSectionBlocker(_owner.SceneObject().Get());
    }
    // With no focused view there is no animation to wait for, and the walk goes straight on to
    // releasing the page.
    if (focused != nullptr) {
        const Flag loaded = NewFlag();
        Runtime::ScopedSubscription animation =
            focused->LoadAnimationCompleted.Subscribe([loaded] { *loaded = true; });
        co_yield Until(loaded);
    }

    page->SetInputBlocked(false);
    loadCart->SetInteractable(true);
    if (tabs != nullptr) {
        tabs->RemoveSwitchSectionBlocker(_owner.SceneObject().Get());
    }
    // Two waits are needed: the first for the reward screen to open, the second for it to close.
    // The second alone would pass at once if the screen had not appeared yet.
    co_yield Engine::WaitUntil{[] {
        return static_cast<bool>(UIScreenLayout::FindScreen<GameEventMinePassRewardScreen>());
    }};
    co_yield Engine::WaitWhile{[] {
        return static_cast<bool>(UIScreenLayout::FindScreen<GameEventMinePassRewardScreen>());
    }};
    // Subscribed only after the reward screen has closed, so focus changes during the loading or
    // behind that screen do not end this wait.
    const Flag itemFocused = NewFlag();
    Runtime::ScopedSubscription focus =
        carts->OnItemFocused.Subscribe([itemFocused] { *itemFocused = true; });
    co_yield Until(itemFocused);
    focus.Reset();

    // Saved before the premium part begins. If the player leaves from here on, the next visit does
    // not repeat the cart steps.
    SetContextState(MineTournamentContextTutorialState::CompletedNoPremium);
    const std::shared_ptr<GameEventsController> events = CurrentGameEventsController();
    // A player who already owns premium has nothing to be shown, so the last step is counted and
    // the walk is completed without a pointer.
    if (events != nullptr && events->IsActiveEventPremiumPurchased()) {
        AnalyticsHelper::TrackGameEventTutorialStep(GameEventTutorialAnalytics::kTutorialStep3);
        SetContextState(MineTournamentContextTutorialState::Completed);
        co_return;
    }
    const Engine::Ref<Loomwork::UI::LoomButton> premium = page->UnlockPremiumButton();
    // Without the button the state stays at CompletedNoPremium, and no third step is sent.
    if (!premium) {
        co_return;
    }
    _owner.ShowShadeAt(premium->SceneObject(), GameEventTutorial::kShadeAlpha);
    co_yield Engine::WaitForSeconds{0.5f};
    _owner.ShowPointerAt(premium->SceneObject());
    // The sign of success is the premium screen being open, whichever way the player got there,
    // not a click on the button.
    co_yield Engine::WaitUntil{[] {
        return static_cast<bool>(UIScreenLayout::FindScreen<GameEventSuperPremiumScreen>());
    }};
    _owner.HideAll();
    AnalyticsHelper::TrackGameEventTutorialStep(GameEventTutorialAnalytics::kTutorialStep3);
    SetContextState(MineTournamentContextTutorialState::Completed);
}

// Unblocks the page's input whatever the steps left behind; EndWalk then frees the tabs and hides
// the overlays.
void MinePassContextTutorial::CleanUp() {
    if (const Engine::Ref<GameEventScreenMinePassPage> page = _owner.MinePassPage()) {
        page->SetInputBlocked(false);
    }
    _owner.EndWalk(_routine, _isRunning);
}

// The hint finger.

bool MineEventNavigationTutorial::IsBlockingScreenOpen() {
    return UIScreenLayout::FindScreen<GameEventSuperPremiumScreen>()
           || UIScreenLayout::FindScreen<MinePassPremiumPurchasedScreen>()
           || UIScreenLayout::FindScreen<GameEventMinePassRewardScreen>();
}

// One timer serves three phases: the first delay, the time shown and the delay between showings.
// With the default 5, 5 and 10 seconds and no taps, the finger comes at about 5 s, goes at 10 s,
// returns at 20 s and goes at 25 s. Each change happens on the first frame at or past its limit.
void MineEventNavigationTutorial::Tick(float deltaTime) {
    _timer += deltaTime;
    if (!_hasShownOnce) {
        if (_timer >= _owner.FirstFingerShowDelay()) {
            TryShowNavigationTutorial();
            // Set even if no hint fitted. An empty attempt counts as a showing, so the next try
            // comes after the show duration plus the delay, not on the next frame.
            _hasShownOnce = true;
            _isFingerVisible = true;
            _timer = 0;
        }
        return;
    }
    if (!_isFingerVisible) {
        // The timer runs on while a blocking screen is open, so an overdue finger appears on the
        // first frame after that screen closes.
        if (_timer >= _owner.FingerShowDelay() && !IsBlockingScreenOpen()) {
            Show();
            _timer = 0;
        }
        return;
    }
    if (_timer >= _owner.FingerShowDuration()) {
        Hide();
    }
}

void MineEventNavigationTutorial::Show() {
    TryShowNavigationTutorial();
    _isFingerVisible = true;
}

void MineEventNavigationTutorial::Hide() {
    // Clearing the state lets the same hint be sent again at the next showing; otherwise the
    // comparisons with _state would hold it back.
    _state = TutorialState::None;
    if (const Engine::Ref<MineMiniGameBase> mine = _owner.MineMiniGame()) {
        mine->HideFinger();
    }
    ResetTimer();
}

// Does not touch _hasShownOnce. A reset before the first showing therefore restarts the first
// delay, and a later one restarts the longer repeat delay.
void MineEventNavigationTutorial::ResetTimer() {
    _timer = 0;
    _isFingerVisible = false;
}

// Tries the hints from the most to the least urgent: load the cart, take a quest's reward, open
// the Mine tab, dig a cell. Nothing is shown while the reward screen is open, before a tab is
// selected, or without a record of the mine pass.
void MineEventNavigationTutorial::TryShowNavigationTutorial() {
    GameEventScreenTabsController* tabs = _owner.Tabs();
    if (UIScreenLayout::FindScreen<GameEventMinePassRewardScreen>() || tabs == nullptr
        || tabs->Selected() == GameEventScreenSectionType::None || !_owner.MinePassRecord()) {
        return;
    }
    const GameEventScreenSectionType selected = tabs->Selected();
    const Engine::Ref<GameEventScreenMinePassPage> passPage = _owner.MinePassPage();
    if (_owner.HasEnoughToLoadCart() && selected == GameEventScreenSectionType::MinePass && passPage
        && passPage->LoadCartButton()
        && passPage->LoadCartButton()->SceneObject()->ActiveInHierarchy()) {
        // When this hint is already up, the method still returns, so a less urgent one does not
        // replace it and analytics are not sent twice.
        if (_state != TutorialState::LoadCart) {
            _owner.ShowPointerAt(passPage->LoadCartButton()->SceneObject());
            AnalyticsHelper::TrackGameEventNavigationTutorial(
                GameEventTutorialAnalytics::kNavigationLoadCart);
            _state = TutorialState::LoadCart;
        }
        return;
    }
    if (selected == GameEventScreenSectionType::Quests) {
        const Engine::Ref<GameEventScreenMissionsPage> missions = _owner.MissionsPage();
        if (!missions) {
            return;
        }
        const Engine::Ref<GameEventMissionView> view = FinishedQuest(*missions);
        if (view && _state != TutorialState::Quests) {
            _owner.ShowPointerAt(ClickTarget(view));
            AnalyticsHelper::TrackGameEventNavigationTutorial(
                GameEventTutorialAnalytics::kNavigationQuests);
            _state = TutorialState::Quests;
            return;
        }
    }
    const Engine::Ref<GameEventScreenTab> mineTab = tabs->GetTab(GameEventScreenSectionType::Mine);
    // Reached from any tab other than Mine when nothing more urgent fitted, for example on Quests
    // with no reward waiting.
    if (selected != GameEventScreenSectionType::Mine && mineTab) {
        if (_state != TutorialState::MineTab) {
            _owner.ShowPointerAt(mineTab->SceneObject());
            AnalyticsHelper::TrackGameEventNavigationTutorial(
                GameEventTutorialAnalytics::kNavigationMineTab);
            _state = TutorialState::MineTab;
        }
        return;
    }
    // A cell is suggested only if the player holds at least one pickaxe; with 0 the finger stays
    // away, as there would be nothing to dig with.
    if (PlayerHolds(ResourceType::MinePickaxeEvent) >= 1
        && selected == GameEventScreenSectionType::Mine) {
        const Engine::Ref<MineMiniGameBase> mine = _owner.MineMiniGame();
        if (mine && mine->Field() && _state != TutorialState::MineCell) {
            mine->ShowFinger();
            AnalyticsHelper::TrackGameEventNavigationTutorial(
                GameEventTutorialAnalytics::kNavigationMineCell);
            _state = TutorialState::MineCell;
        }
    }
}

// The component.

GameEventTutorial::GameEventTutorial() = default;

GameEventTutorial::~GameEventTutorial() = default;

void GameEventTutorial::Awake() {
    _screen = SceneObject()->GetComponentInParent<GameEventScreenBase>();
    if (const auto middleSized =
            SceneObject()->GetComponentInParent<GameEventScreenMiddleSized>()) {
        // Guides are not created here but when the screen asks for them, so until then _hard,
        // _context and _navigation are null.
        _asked = middleSized->MineTutorialAsked.Subscribe([this] { Initialize(); });
    }
}

void GameEventTutorial::Start() {
    // The screen may have asked before this component woke.
    const auto middleSized = SceneObject()->GetComponentInParent<GameEventScreenMiddleSized>();
    // A null _hard shows that Initialize has not run yet. Without this test, a request that
    // reached the handler from Awake would be carried out a second time here.
    if (middleSized && middleSized->IsMineTutorialAsked() && !_hard) {
        Initialize();
    }
}

void GameEventTutorial::Initialize() {
    // All three guides are made before anything is launched, since TryContextTutorial uses
    // _navigation and _context without checking them.
    _hard = std::make_unique<HardMineEventTutorial>(*this);
    _context = std::make_unique<MinePassContextTutorial>(*this);
    _navigation = std::make_unique<MineEventNavigationTutorial>(*this);
    LaunchTutorialIfNeeded();
    // Clears earlier subscriptions before new ones are made, so that a repeated Initialize does
    // not leave an old tap or resource handler in place when the storage or input is now absent.
    Unsubscribe();
    if (const auto storage = CurrentSaveArea<ResourceStorageArea>()) {
        _resources = storage->SubscribeResourceUpdates(std::string(PlayerStorage::kPlayerStorageId),
                                                       this, &GameEventTutorial::OnResourceUpdated);
    }
    const Engine::Ref<GameManager>& manager = GameManager::Instance();
    if (manager && manager->InputActions()) {
        _anyClick = manager->InputActions()->General().AnyClick();
        _anyClickStarted = _anyClick->Started.Subscribe(
            [this](Engine::Input::InputAction& action) { OnAnyClick(action); });
    }
}

// Also stands for the guides having been created: it is false while _hard is null. Update and
// OnAnyClick rely on this when they use _context and _navigation unchecked.
bool GameEventTutorial::HardTutorialsCompleted() const {
    return _hard != nullptr && _hard->IsCompleted();
}

// Does nothing unless the running event requires the mine tutorial. With the forced walk already
// saved as done it goes directly to the mine pass walk; otherwise that walk is tried when
// Completed is raised.
void GameEventTutorial::LaunchTutorialIfNeeded() {
    const GameEventSettings* settings = RunningEventSettings();
    if (settings == nullptr || !settings->IsMineEventTutorialRequired() || !_hard) {
        return;
    }
    if (_hard->IsCompleted()) {
        TryContextTutorial();
        return;
    }
    _hard->StartTutorial();
    _hardCompleted = _hard->Completed.Subscribe([this] {
        _hardCompleted.Reset();
        TryContextTutorial();
    });
}

void GameEventTutorial::TryContextTutorial() {
    // The finger is withdrawn first, so it does not compete with a walk that may start below; if
    // none starts, its timer simply begins again.
    _navigation->Hide();
    if (!_hard->IsCompleted() || _context->InProgress() || _context->IsCompleted()) {
        return;
    }
    const std::shared_ptr<MinePassContainer> record = MinePassRecord();
    // A pass above level 1 shows that the player has moved on without this walk, so it is not
    // started. At level 1 or below it waits until the ore is enough.
    if (record && HasEnoughToLoadCart() && record->Level() <= 1) {
        _context->StartTutorial();
    }
}

// Ore arriving is what can make the mine pass walk due. If the level needs 50 and the player holds
// 40, the attempt fails quietly, and the update that brings 50 starts the walk. Once the walk is
// completed, updates are ignored.
void GameEventTutorial::OnResourceUpdated(ResourceType type, int, int, const std::string&) {
    if (type == ResourceType::MineTournamentOreEvent && _context && !_context->IsCompleted()) {
        LaunchTutorialIfNeeded();
    }
}

// A tap hides the hint and restarts its timer, so with the defaults the finger returns 10 s after
// the last tap. During a walk taps are ignored here, because the walk's own steps decide when its
// overlays go.
void GameEventTutorial::OnAnyClick(Engine::Input::InputAction&) {
    if (HardTutorialsCompleted() && !_context->InProgress()) {
        HideAll();
        _navigation->Hide();
    }
}

void GameEventTutorial::Update() {
    if (HardTutorialsCompleted() && !_context->InProgress()) {
        _navigation->Tick(Engine::Time::DeltaTime());
    }
}

// The subscription is dropped before the reference to the action it belongs to. The overlays are
// cleared as well, because they belong to the shared TutorialController and not to this component.
void GameEventTutorial::Unsubscribe() {
    _anyClickStarted.Reset();
    _anyClick.reset();
    _resources.clear();
    HideAll();
}

void GameEventTutorial::OnDestroy() {
    _asked.Reset();
    _hardCompleted.Reset();
    Unsubscribe();
}

GameEventScreenTabsController* GameEventTutorial::Tabs() const {
    return _screen ? _screen->TabsController().Get() : nullptr;
}

Engine::Ref<GameEventScreenMissionsPage> GameEventTutorial::MissionsPage() const {
    return _screen ? FindUnder<GameEventScreenMissionsPage>(*_screen->SceneObject()) : nullptr;
}

Engine::Ref<GameEventScreenMinePassPage> GameEventTutorial::MinePassPage() const {
    return _screen ? FindUnder<GameEventScreenMinePassPage>(*_screen->SceneObject()) : nullptr;
}

Engine::Ref<MineMiniGameBase> GameEventTutorial::MineMiniGame() const {
    return _screen ? FindUnder<MineMiniGameBase>(*_screen->SceneObject()) : nullptr;
}

const MinePassConfig* GameEventTutorial::MinePass() const {
    const GameEventSettings* settings = RunningEventSettings();
    return settings != nullptr ? settings->GetMinePassConfig() : nullptr;
}

// Null unless there is a running event with a mine pass and a save area to look in; callers read
// the level only after checking it.
std::shared_ptr<MinePassContainer> GameEventTutorial::MinePassRecord() const {
    const MinePassConfig* pass = MinePass();
    const auto features = CurrentSaveArea<LiveFeaturesArea>();
    return pass != nullptr && features ? features->GetMinePassContainer(pass->Id()) : nullptr;
}

// The target is that of the record's current level, so the same amount of ore can suffice at one
// level and fall short at the next. False without a pass or a record.
bool GameEventTutorial::HasEnoughToLoadCart() const {
    const MinePassConfig* pass = MinePass();
    const std::shared_ptr<MinePassContainer> record = MinePassRecord();
    return pass != nullptr && record
           && PlayerHolds(pass->PassPointsLoadResources())
                  >= pass->GetPointsAmountTarget(record->Level());
}

void GameEventTutorial::ShowShadeAt(const Engine::Ref<Engine::SceneObject>& target,
                                    float alpha) const {
    const Engine::Ref<TutorialController>& tutorials = TutorialController::Instance();
    if (!tutorials || !tutorials->Shade() || !target) {
        return;
    }
    // Clears whatever is up, a pointer included. That is why each step calls ShowShadeAt first and
    // ShowPointerAt after it; the other way round the pointer would vanish. The checks above come
    // earlier, so a missing target leaves the present overlays alone.
    HideAll();
    auto parameters = std::make_shared<TutorialShadeParams::BindToRectTransform>();
    parameters->Target = target->GetComponent<Engine::UI::RectTransform>();
    parameters->TrackingEnabled = true;
    parameters->Animate = true;
    parameters->Delay = kShadeDelaySeconds;
    parameters->Alpha = alpha;
    if (const auto canvas =
            _screen ? _screen->SceneObject()->GetComponent<Engine::UI::Canvas>() : nullptr) {
        // Takes the sorting order of the screen's own canvas, so the shade is layered in relation
        // to this screen. Without a canvas the parameter keeps its default.
        parameters->OverrideCanvasSorting = canvas->SortingOrder();
    }
    tutorials->Shade()->Show(std::move(parameters));
}

// Hides nothing, so the pointer joins a shade already shown. It is shifted by kPointerOffsetY,
// -30, on the y axis from the target.
void GameEventTutorial::ShowPointerAt(const Engine::Ref<Engine::SceneObject>& target) const {
    const Engine::Ref<TutorialController>& tutorials = TutorialController::Instance();
    if (!tutorials || !target) {
        return;
    }
    if (const Engine::Ref<ClickTutorial> finger = tutorials->GetClick(this)) {
        ClickTutorialExtensions::ShowBindedToUiObject(*finger, target, {0, kPointerOffsetY, 0});
    }
}

// Takes the guide's own handle and flag by reference, so both walks share this code while each
// keeps its own state.
void GameEventTutorial::RestartWalk(Engine::RoutineHandle& routine, bool& running,
                                    Engine::Routine steps) {
    HideAll();
    if (running) {
        StopRoutine(routine);
    }
    // Set before the start, so that steps which ran to their end within StartRoutine would leave
    // the flag false, as EndWalk sets it, and not be marked as running afterwards.
    running = true;
    routine = StartRoutine(std::move(steps));
}

// Called from within the routine that is ending, so it forgets the handle and does not stop it.
// The tab blocker is removed here as well, whichever step the walk finished on.
void GameEventTutorial::EndWalk(Engine::RoutineHandle& routine, bool& running) {
    running = false;
    routine = {};
    if (GameEventScreenTabsController* tabs = Tabs()) {
        tabs->RemoveSwitchSectionBlocker(SceneObject().Get());
    }
    HideAll();
}

void GameEventTutorial::HideAll() const {
    if (const Engine::Ref<TutorialController>& tutorials = TutorialController::Instance()) {
        tutorials->HideAll();
    }
}

RUNTIME_RECORD_CONVERSIONS(GameEventTutorial)
ENGINE_COMPONENT_TYPE(GameEventTutorial)

}  // namespace Game

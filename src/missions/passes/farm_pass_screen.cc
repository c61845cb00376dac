/*
 * Runs the farm pass screen: the track of stage rewards, the mission cards, the tabs with their
 * badges, the footer that sells the premium, and two short tutorials. OnLoaded builds everything
 * from the season and the set; after that, events from the missions manager, the notifications
 * handler, the progress bar and the purchase cell drive the updates. Mission cards are thrown away
 * and rebuilt on change, while reward rows live as long as the screen and are updated in place.
 * Tweens are grouped by an id, the address of the field they animate or the screen itself, so that
 * a new animation or the closing can stop the old one.
 */
#include "missions/passes/farm_pass_screen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "game/play/farm_pass_notifications_handler.h"
#include "missions/passes/pass_mission_holder.h"
#include "missions/passes/pass_mission_view.h"
#include "missions/passes/pass_missions_manager.h"
#include "missions/passes/pass_screen_services.h"
#include "platform/engine/random.h"
#include "platform/engine/sprite.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/format.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/pass_seasons.h"
#include "save/pass_seasons_area.h"
#include "settings/game_settings.h"
#include "store/purchases/iap_content.h"
#include "store/purchases/purchase_service.h"
#include "ui/screens/back_button_handler.h"

namespace Game {
namespace {

// A claim button of a mission card, named for the player who taps it.
Engine::Ref<Engine::UI::Button> ClaimButton(const std::string& name, Engine::SceneObject& card) {
    return Engine::SceneObject::Create(name, card.Transform())->AddComponent<Engine::UI::Button>();
}

constexpr float kFarmScrollSeconds = 0.25f;
constexpr float kFarmBandSeconds = 0.5f;
constexpr float kPremiumUnlockStep = 0.2f;
constexpr float kPremiumUnlockSeconds = 0.5f;
constexpr float kRewardEffectSeconds = 5;

}  // namespace

// The text is written only when shown: 12.5 becomes "12.5%", while 0 or -3 just switches the
// object off. NaN already fails the comparison with zero; infinity passes it and is caught by the
// second test.
void ShowFarmPassBenefit(Engine::UI::UIText& text, float size) {
    // Hostile settings (NaN, infinity) hide it too.
    const bool shown = size > 0 && std::isfinite(size);
    text.SceneObject()->SetActive(shown);
    if (shown) {
        text.SetText(Runtime::Format("{0}%", size));
    }
}

// The purchase cell.

void FarmPassStatusCell::Initialize(IFarmPassStatusCellHandler* handler, std::string productId,
                                    Engine::Ref<Engine::UI::Button> buyButton) {
    _handler = handler;
    _productId = std::move(productId);
    // Old subscriptions go before the control they listen to, so initializing the cell again
    // leaves no earlier callback behind.
    _wiring.clear();
    _control.reset();
    _purchasing = false;
    // With no product or no handler the cell stays without a control; PriceText then gives nothing
    // and Buy returns at once.
    if (_productId.empty() || _handler == nullptr) {
        return;
    }
    _buttonShown = !_handler->Season().IsPremiumPurchased();
    _control = std::make_shared<IapPurchaseControl>();
    // The product is set without a record here, so the control knows what it sells before any
    // purchase; Buy sets it again together with the record.
    _control->SetProduct(_productId, nullptr);
    _wiring.push_back(_control->PurchaseCompleted.Subscribe(
        [this](IapPurchaseControl&, const PurchaseResult& result) {
            // The flag is cleared for a failed or cancelled purchase too, so the player can try
            // again.
            _purchasing = false;
            OnPurchaseCompleted(result.IsPaid());
            // The season holds the premium before the store forgets the order.
            if (result.IsPaid()) {
                result.Acknowledge();
            }
        }));
    if (buyButton) {
        _wiring.push_back(buyButton->OnClick.Subscribe([this] { Buy(); }));
    }
}

std::optional<std::string> FarmPassStatusCell::PriceText() const {
    return _control ? _control->PriceText() : std::nullopt;
}

void FarmPassStatusCell::Buy() {
    // A premium bought meanwhile through another cell is not sold twice.
    if (!_control || _purchasing || !_buttonShown || _handler->Season().IsPremiumPurchased()) {
        return;
    }
    // The record names the season and where it was bought, so that an order whose screen is
    // gone still reaches the season.
    FarmPassPremiumIapContent content;
    content.ProductId = _productId;
    content.PassId = _handler->SeasonID();
    content.PassVersion = _handler->Season().Version();
    content.PassPlacement = _handler->Placement();
    _control->SetProduct(_productId, &content);
    _purchasing = true;
    _control->Buy();
}

void FarmPassStatusCell::OnPurchaseCompleted(bool paid) {
    if (!paid) {
        return;
    }
    _buttonShown = false;
    if (_handler == nullptr) {
        return;
    }
    // The season is marked before the handler hears of it, because the farm pass screen reads the
    // season again to rebuild its cards and footer.
    _handler->Season().PremiumPurchased(_handler->SeasonID(), _productId, _handler->Placement());
    _handler->PremiumStatusWasPurchased();
}

// The screen.

FarmPassScreen::MissionOrder FarmPassScreen::GetMissionOrder(const PassMissionHolder& mission,
                                                             bool premiumOwned) {
    // The lock is tested first, so a premium mission without the premium sorts as locked whatever
    // its progress or reward state. The other states are tested from the most finished down, since
    // a completed mission also has progress.
    if (mission.IsPremium() && !premiumOwned) {
        return mission.IsCompleted() ? MissionOrder::LockedCompleted : MissionOrder::Locked;
    }
    if (mission.RewardWasTaken()) {
        return MissionOrder::RewardTaken;
    }
    if (mission.IsCompleted()) {
        return MissionOrder::Completed;
    }
    if (mission.Progress() > 0) {
        return MissionOrder::InProgress;
    }
    return mission.IsPremium() ? MissionOrder::NotStartedPremium : MissionOrder::NotStartedBasic;
}

// Each view is optional, so a layout without one of them just goes without that control.
void FarmPassScreen::Awake() {
    if (_views.backButton) {
        _clicks.push_back(_views.backButton->OnClick.Subscribe([this] { Close(nullptr); }));
    }
    if (_views.showPremiumPass) {
        _clicks.push_back(
            _views.showPremiumPass->OnClick.Subscribe([this] { OnPremiumRequested(); }));
    }
    if (_views.progressBar) {
        _topFillCompleted = _views.progressBar->TopFillCompleted.Subscribe(
            [this](float value) { OnTopFillCompleted(value); });
    }
}

int FarmPassScreen::StagesUnlocked() const {
    return _parameters.Season->StagesUnlocked(_set->PointsForReward());
}

int FarmPassScreen::ReachedStages() const {
    // The stages are capped at the number of rows: 32 unlocked on a pass of 30 counts as 30 here.
    // Code that asks about the bonus row uses the uncapped number.
    return std::min(StagesUnlocked(), _set->Days());
}

bool FarmPassScreen::HasUnclaimedRewards() const {
    return FarmPassSeason::IsContainsUnclaimedRewards(*_parameters.Season, *_set);
}

bool FarmPassScreen::HasInterestingMissions() const {
    return _parameters.Manager && _parameters.Manager->HaveInterestingMissions();
}

void FarmPassScreen::OnLoaded(const Parameters& parameters) {
    UIScreen::OnLoaded(parameters);
    _parameters = parameters;
    // Without a season or a set there is nothing to show, and the screen closes before any row,
    // tab or subscription is set up.
    if (!_parameters.Season || _parameters.Set == nullptr) {
        Close(nullptr);
        return;
    }
    _set = *_parameters.Set;
    FarmPassSeason& season = *_parameters.Season;
    // The result is kept so that Close resets the tracking data only when this screen was the one
    // to set it.
    _ownTrackingData =
        PassScreenServices::Current().TrySetPurchaseTrackingData("FarmPass", ActionInitiator::User);
    ApplyColors();

    _passLevel = StagesUnlocked();
    SetStageText(_passLevel + 1);
    _passPoints = season.PassPoints();
    const int points = _set->PointsForReward();
    if (_views.progressBar) {
        // The bar shows the points within the current stage: at 100 points a stage, 250 points
        // show as 50 of 100. Testing the stage price above zero avoids a division by zero in the
        // remainder.
        _views.progressBar->Set(_passLevel > 0 && points > 0 ? _passPoints % points : _passPoints,
                                points);
    }

    // The cell gets this screen as its handler, so a paid purchase comes back through
    // PremiumStatusWasPurchased.
    _statusCell.Initialize(this, _set->PassPremiumIapID(), _views.buyPremium);

    // The rows, and the last stage holding the reward to focus with its first such reward.
    int focusEntry = -1;
    int focusReward = -1;
    for (int i = 0; i < _set->Days(); ++i) {
        auto slot = std::make_unique<FarmPassScreenSlot>();
        // Rows below the current level start as reached, without the badge bounce that
        // SetAsReached gives later. They keep a pointer to the season.
        slot->Initialize(i, *_set, season, i < _passLevel);
        _passSlots.push_back(std::move(slot));
        if (_parameters.FocusRewardId.empty()) {
            continue;
        }
        const std::vector<RewardSettings>& rewards = _set->Entries()[i].Rewards();
        const auto found = std::ranges::find_if(rewards, [&](const RewardSettings& reward) {
            return reward.Id() == _parameters.FocusRewardId;
        });
        if (found != rewards.end()) {
            focusEntry = i;
            // The position among the stage's rewards is also the number of the cell to bounce, 0
            // for free and 1 for premium.
            focusReward = static_cast<int>(found - rewards.begin());
        }
    }
    if (_set->IsBonusRewardsEnabled()) {
        _bonusSlot = std::make_shared<FarmPassScreenBonusSlot>();
        _bonusSlot->Initialize(*_set, season, _parameters.Manager);
    }

    _fillBackY = _views.fillBackY + PassSlotsProgressOffset;
    // The band's start has to be set first, because the offset is measured from it. The bonus row
    // is included at once, as nothing is animated on opening.
    _fillBackHeight = GetStagesProgressOffset(true);

    if (_views.timerView) {
        _views.timerView->Attach(_timer);
    }
    // The time left is worked out anew from the current UTC time at each call; only the end of the
    // pass is fixed here.
    _timer->Start([end = season.StartTime() + Runtime::TimeSpan::FromDays(_set->Days())] {
        return end - GameSaveServices::Current().UtcNow();
    });

    // The cards have to exist before a tab opens, because the missions tutorial ends at once when
    // its card is missing.
    CreateMissionCards();

    // The rewards tab opens unless only a mission is worth a look.
    const bool unclaimed = HasUnclaimedRewards();
    const bool interesting = HasInterestingMissions();
    SetTabActive(unclaimed || !interesting);
    SetBadges(unclaimed, interesting);
    if (_views.rewardsTab.button) {
        _clicks.push_back(
            _views.rewardsTab.button->OnClick.Subscribe([this] { OnTabSelected(true); }));
    }
    if (_views.missionsTab.button) {
        _clicks.push_back(
            _views.missionsTab.button->OnClick.Subscribe([this] { OnTabSelected(false); }));
    }

    if (_parameters.Manager) {
        // The subscription is kept in a member so that Unsubscribe can drop it before the screen
        // is torn down.
        _passProgressChanged = _parameters.Manager->PassProgressChanged.Subscribe(
            [this](int earned) { OnPassProgressChanged(earned); });
    }
    _notificationsHandler = FarmPassNotificationsHandler::Instance();
    if (_notificationsHandler) {
        _farmPassStateChanged = _notificationsHandler->FarmPassStateChanged.Subscribe(
            [this](FarmPassNotificationsHandler& handler, FarmPassState state) {
                OnFarmPassStateChanged(handler, state);
            });
    }

    // Without a reward to focus both numbers are -1, and the current stage is scrolled to instead.
    UpdateContentPosition(true, focusEntry, focusReward);

    // The content fades in and takes input once it is there.
    SetInteractableContent(false);
    if (_views.rootContent) {
        _views.rootContent->SetAlpha(0);
        Engine::Tweens::To([this] { return _views.rootContent->Alpha(); },
                           [this](float alpha) { _views.rootContent->SetAlpha(alpha); }, 1.0f, 0.2f)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this)
            .OnComplete([this] { SetInteractableContent(true); });
    } else {
        SetInteractableContent(true);
    }
    RefreshFooter();
    SetUpBenefit();
    StartRoutine(RewardEffects());
}

void FarmPassScreen::ApplyColors() {
    const GameSettings::FarmPassScreenData* colors =
        GameSettings::Get().GetFarmPassSettings().GetFarmPassScreenData(_set->ColorScheme());
    // A colour scheme without data leaves the headers and the icon as the layout has them.
    if (colors == nullptr) {
        return;
    }
    for (const Header& header : _views.headers) {
        if (header.header) {
            // Exactly the headers of the chosen scheme are active; the others are switched off,
            // not just left alone.
            header.header->SetActive(header.colorScheme == colors->ColorScheme());
        }
    }
    if (_views.resourceIcon && colors->ResourceIcon().Asset()) {
        _views.resourceIcon->SetSprite(Engine::Ref<Engine::Sprite>(colors->ResourceIcon().Asset()));
    }
}

void FarmPassScreen::SetUpBenefit() {
    if (_views.benefit) {
        ShowFarmPassBenefit(*_views.benefit, _set->BenefitSize());
    }
}

void FarmPassScreen::SetStageText(int stage) {
    _stageText = std::to_string(stage);
    if (_views.passStageText) {
        _views.passStageText->SetText(_stageText);
    }
}

void FarmPassScreen::CreateMissionCards() {
    // The old cards are removed first, so this can be called at any change of progress, premium or
    // mission state without leaving duplicates.
    DestroyMissionCards();
    if (!_parameters.Manager) {
        return;
    }
    const bool premium = _parameters.Season->IsPremiumPurchased();
    std::vector<std::shared_ptr<PassMissionHolder>> missions =
        _parameters.Manager->ActiveMissions();
    const auto progress = [](const PassMissionHolder& mission) {
        // A mission with no target counts as full, which avoids a division by zero.
        return mission.Target() > 0 ? static_cast<float>(mission.Progress()) / mission.Target()
                                    : 1.0f;
    };
    // Cards are sorted by state in the order of the enumerators, then by share done: 1 of 2 comes
    // before 3 of 10. The stable sort keeps the manager's order for ties, so equal cards do not
    // swap places at a rebuild.
    std::ranges::stable_sort(missions, [&](const auto& a, const auto& b) {
        const MissionOrder orderA = GetMissionOrder(*a, premium);
        const MissionOrder orderB = GetMissionOrder(*b, premium);
        if (orderA != orderB) {
            return orderA < orderB;
        }
        return progress(*a) > progress(*b);
    });
    const GameSettings::FarmPassScreenData* colors =
        GameSettings::Get().GetFarmPassSettings().GetFarmPassScreenData(_set->ColorScheme());
    // Without a missions page the cards hang directly under the screen's own object.
    Engine::Transform& parent = _views.missionsTab.content ? _views.missionsTab.content->Transform()
                                                           : SceneObject()->Transform();
    for (const std::shared_ptr<PassMissionHolder>& mission : missions) {
        // Filled while inactive, so that the card starts following its mission filled.
        auto object = Engine::SceneObject::Create(MissionCardTargetPrefix + mission->Id(), parent);
        object->SetActive(false);
        auto card = object->AddComponent<PassMissionView>();
        PassMissionView::Setup setup;
        setup.mission = mission;
        setup.season = _parameters.Season;
        // A premium mission earns the set's pass points, a basic one its base points.
        setup.reward = mission->IsPremium() ? _set->PassPoints() : _set->BasePoints();
        if (colors != nullptr) {
            setup.rewardIcon = colors->ResourceIcon().Name();
        }
        setup.hasResourceContainer = static_cast<bool>(_views.resourceIcon);
        // The cards share the screen's timer instead of running one each.
        setup.farmPassTimer = _timer;
        setup.takeRewardButton = ClaimButton("TakeReward", *object);
        setup.takeRewardPremiumButton = ClaimButton("TakeRewardPremium", *object);
        card->Initialize(std::move(setup));
        object->SetActive(true);
        _missionCards.push_back(std::move(card));
    }
}

void FarmPassScreen::DestroyMissionCards() {
    for (const Engine::Ref<PassMissionView>& card : _missionCards) {
        // A card whose object is already gone reads as empty and is skipped.
        if (card) {
            Engine::Object::Destroy(card->SceneObject().Get());
        }
    }
    _missionCards.clear();
}

bool FarmPassScreen::HasMissionCard(const std::string& missionId) const {
    return std::ranges::any_of(_missionCards, [&](const Engine::Ref<PassMissionView>& card) {
        return card && card->Mission() && card->Mission()->Id() == missionId;
    });
}

// The band ends at the middle of the last reached row. With rows 100 high and a top offset of 20,
// three stages give 20 + 100 * 2.5 = 270 past the band's start. The bonus row adds one more row
// height, but only when asked for and once all stages are unlocked.
float FarmPassScreen::GetStagesProgressOffset(bool bonusSlotIncluded) const {
    float offset = _fillBackY + _views.rowsTopOffset
                   + _views.slotHeight * (static_cast<float>(ReachedStages()) - 0.5f);
    if (_set->IsBonusRewardsEnabled() && bonusSlotIncluded && StagesUnlocked() >= _set->Days()) {
        offset += _views.slotHeight;
    }
    return offset;
}

float FarmPassScreen::ContentHeight() const {
    const int rows = static_cast<int>(_passSlots.size()) + (_bonusSlot ? 1 : 0);
    return _views.rowsTopOffset + _views.slotHeight * static_cast<float>(rows);
}

void FarmPassScreen::SetTabActive(bool rewardsTab) {
    _rewardsTabActive = rewardsTab;
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_views.rewardsTab.content,
                                                                  rewardsTab);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_views.missionsTab.content,
                                                                  !rewardsTab);
    // This runs even when the same tab is chosen again, so the opening is tracked again; the page
    // handler also decides whether a tutorial starts.
    OnTabPageOpened(rewardsTab);
}

void FarmPassScreen::SetBadges(bool rewards, bool missions) {
    // Both values are remembered so that a tab change can recompute one badge and leave the other
    // as it is.
    _rewardsBadge = rewards;
    _missionsBadge = missions;
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_views.rewardsTab.notification,
                                                                  rewards);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_views.missionsTab.notification,
                                                                  missions);
}

void FarmPassScreen::OnTabSelected(bool rewardsTab) {
    if (rewardsTab) {
        SetTabActive(true);
        // A tab change refreshes the badge of the tab being left and keeps that of the tab being
        // opened.
        SetBadges(_rewardsBadge, HasInterestingMissions());
        return;
    }
    SetBadges(HasUnclaimedRewards(), _missionsBadge);
    SetTabActive(false);
    // Only a tap on the tab counts as viewing the missions, not opening on it.
    if (const auto save = CurrentSaveArea<PassSeasonsArea>()) {
        save->SetActiveFarmPassHasNotViewedMissions(false);
    }
    // The handler is asked last, after the viewed mark is in the save, so it works from the new
    // state.
    UpdateFarmPassNotifications();
}

void FarmPassScreen::OnTabPageOpened(bool rewardsTab) {
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_views.passInfoGroup, rewardsTab);
    const auto save = CurrentSaveArea<PassSeasonsArea>();
    if (rewardsTab) {
        GameSaveServices::Current().TrackFarmPassOpen(_set->PassID());
        // The chest tutorial needs a save where it is not yet passed, a chest ready to take and no
        // other tutorial running, so the two tutorials never overlap.
        if (save && !save->IsFarmPassBonusChestTutorPassed() && _bonusSlot
            && _bonusSlot->IsRewardAvailable() && !_tutorialRoutine.IsRunning()) {
            _tutorialRoutine = StartRoutine(BonusChestTutorial());
        }
        return;
    }
    GameSaveServices::Current().TrackFarmPassMissionOpen(_set->PassID());
    if (save && !save->IsFarmPassRewardClaimTutorialPassed() && _parameters.Manager
        && !_tutorialRoutine.IsRunning()) {
        // The tutorial points at a completed mission; without one it waits for a later opening of
        // the tab.
        if (const PassMissionHolder* mission = _parameters.Manager->GetFirstCompletedMission()) {
            _tutorialRoutine = StartRoutine(MissionsTutorial(mission->Id()));
        }
    }
}

void FarmPassScreen::OnFarmPassStateChanged(FarmPassNotificationsHandler& /*handler*/,
                                            FarmPassState state) {
    SetBadges(state.rewards, state.mission);
}

void FarmPassScreen::OnPassProgressChanged(int points) {
    // The old level is kept because UpdateReachedArea compares it with the new one to decide
    // whether the band grows.
    const int previous = _passLevel;
    _passLevel = StagesUnlocked();
    _passPoints = _parameters.Season->PassPoints();
    const bool rose = _passLevel > previous;
    // A new stage shows when the bar tops.
    if (!rose) {
        SetStageText(_passLevel + 1);
    }
    if (_views.progressBar) {
        _views.progressBar->SetMaxValue(_set->PointsForReward());
        // The earned points are added to the number on the bar, not to the season's total, so the
        // bar runs past its top and reports that it filled.
        _views.progressBar->SetNumberedValue(_views.progressBar->NumberedValue() + points);
    }
    // A new stage brings the player to the rewards, unless a mission is still worth a look on the
    // other tab.
    if (rose && !HasInterestingMissions()) {
        OnTabSelected(true);
    }
    CreateMissionCards();
    UpdateReachedArea(previous);
    UpdateContentPosition(true, -1, -1);
}

void FarmPassScreen::OnTopFillCompleted(float value) {
    // Only a fill that ended at the top counts, within 0.001; a stop at 0.6, for example, is
    // ignored.
    if (std::abs(value - 1) >= 0.001f) {
        return;
    }
    // The counter swells, shows the new stage and settles back.
    Engine::Tweens::Kill(&_stageText);
    Engine::Tweens::Sequence()
        .AppendInterval(0.05f)
        .AppendCallback([this] { SetStageText(_passLevel + 1); })
        .AppendInterval(0.3f)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(&_stageText);
    // A bar still standing at its top is emptied for the next stage; one that has already moved on
    // keeps its value.
    if (_views.progressBar && std::abs(_views.progressBar->Value() - 1) < 1e-5f) {
        _views.progressBar->Set(0);
    }
}

// Plays the stage change in steps. The band starts at 0.15 seconds and takes 0.5, the rows are
// marked at 0.4, and a growth to the bonus row starts at 0.65, just as the first one ends.
void FarmPassScreen::UpdateReachedArea(int previous) {
    // Going from 2 to 3 stages grows the band. Once all rows are reached the capped count no
    // longer rises, so further points leave the band still.
    const bool grows = previous < ReachedStages();
    Engine::Tweens::Kill(&_fillBackHeight);
    // The band grows under the same id as the sequence, so a later update stops both.
    auto grow = [this](bool bonusIncluded) {
        Engine::Tweens::To([this] { return _fillBackHeight; },
                           [this](float height) { _fillBackHeight = height; },
                           GetStagesProgressOffset(bonusIncluded), kFarmBandSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(&_fillBackHeight);
    };
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    sequence.AppendInterval(0.15f).AppendCallback([grows, grow] {
        if (grows) {
            grow(false);
        }
    });
    sequence.AppendInterval(0.25f).AppendCallback([this] {
        if (StagesUnlocked() < 1) {
            return;
        }
        for (const auto& slot : _passSlots) {
            // Only unlocked rows are marked, but all rows line up their bounce, so newly unlocked
            // cells move in time with the older ones.
            if (slot->Index() < StagesUnlocked()) {
                slot->SetAsReached();
            }
            slot->SyncBounceAnimations();
        }
    });
    if (grows && _set->IsBonusRewardsEnabled() && StagesUnlocked() >= _set->Days()) {
        sequence.AppendInterval(0.25f).AppendCallback([grow] { grow(true); });
    }
    sequence.SetTimeMode(Engine::TimeMode::Unscaled).SetId(&_fillBackHeight);
}

void FarmPassScreen::UpdateContentPosition(bool animated, int entryToFocusIndex,
                                           int rewardToFocusIndex) {
    if (entryToFocusIndex >= 0 && entryToFocusIndex < static_cast<int>(_passSlots.size())) {
        const float y = _views.slotHeight * static_cast<float>(entryToFocusIndex)
                        + _views.slotHeight * 0.5f - _views.viewportHeight * 0.5f;
        FarmPassScreenSlot* slot = _passSlots[entryToFocusIndex].get();
        // The callback holds a plain pointer to the row. This works because closing and
        // destruction both stop the scroll tween before the rows are cleared.
        SetScrollPosition(y, animated, [slot, rewardToFocusIndex] {
            slot->PlayButtonBounceAnimation(rewardToFocusIndex);
        });
        return;
    }
    // The current stage at the middle of the viewport.
    const float y = _views.slotHeight * (static_cast<float>(ReachedStages()) - 0.5f)
                    + _views.rowsTopOffset - _views.viewportHeight * 0.5f;
    SetScrollPosition(y, animated, {});
}

void FarmPassScreen::SetScrollPosition(float y, bool animate, std::function<void()> onComplete) {
    // The upper limit is never below zero, since clamping needs ordered bounds. Content of 320 in
    // a viewport of 400 therefore stays at 0.
    y = std::clamp(y, 0.0f, std::max(0.0f, ContentHeight() - _views.viewportHeight));
    // An earlier scroll is stopped first, so two tweens do not pull the position to different
    // places.
    Engine::Tweens::Kill(&_scrollY);
    if (!animate) {
        _scrollY = y;
        if (onComplete) {
            onComplete();
        }
        return;
    }
    Engine::Tweens::To([this] { return _scrollY; }, [this](float value) { _scrollY = value; }, y,
                       kFarmScrollSeconds)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(&_scrollY)
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) {
                onComplete();
            }
        });
}

void FarmPassScreen::PremiumStatusWasPurchased() {
    // The rows in sight unlock one after another, the others at once.
    int visible = 0;
    for (const auto& slot : _passSlots) {
        // The centre is measured from the viewport's top and is negative below it. Scrolled to 70,
        // with rows 100 high, a top offset of 20 and a viewport of 400, rows 1, 2 and 3 lie at
        // -100, -200 and -300 and unlock after 0.2, 0.4 and 0.6 seconds. Rows 0 and 4 fall on the
        // edges, 0 and -400, and unlock at once.
        const float centre =
            _scrollY - (_views.rowsTopOffset + _views.slotHeight * (slot->Index() + 0.5f));
        if (centre > -_views.viewportHeight && centre < 0) {
            ++visible;
            slot->UnlockPremiumButtons(kPremiumUnlockStep * static_cast<float>(visible),
                                       kPremiumUnlockSeconds);
        } else {
            slot->UnlockPremiumButtonsImmediate();
        }
    }
    // The locked missions become playable and sort differently now, so the cards are rebuilt.
    CreateMissionCards();
    RefreshFooter();
    PassScreenServices& services = PassScreenServices::Current();
    if (services.IsFarmPassPremiumScreenOpen()) {
        services.CloseFarmPassPremiumScreen();
    }
}

void FarmPassScreen::OnPremiumRequested() {
    // The set is empty until OnLoaded fills it, while the button that leads here is wired in
    // Awake.
    if (_set) {
        PassScreenServices::Current().ShowFarmPassPremiumScreen(*this, *_set);
    }
}

void FarmPassScreen::ForceUpdateMissionView(const std::string& missionId) {
    if (HasMissionCard(missionId)) {
        CreateMissionCards();
    }
}

bool FarmPassScreen::ShowPremiumPassShown() const {
    return _views.showPremiumPass && _views.showPremiumPass->SceneObject()->ActiveSelf();
}

bool FarmPassScreen::StatusCellShown() const {
    return _views.statusCell && _views.statusCell->ActiveSelf();
}

bool FarmPassScreen::ActivePremiumShown() const {
    return _views.activePremium && _views.activePremium->ActiveSelf();
}

// Exactly one of the three footer parts is wanted at a time: the owned mark once the premium is
// bought, otherwise the button to the premium screen or the purchase cell, as the settings choose.
void FarmPassScreen::RefreshFooter() {
    const bool owned = _parameters.Season->IsPremiumPurchased();
    const bool premiumScreen = GameSettings::Get().UseFarmPassPremiumScreen();
    if (_views.showPremiumPass) {
        _views.showPremiumPass->SceneObject()->SetActive(premiumScreen && !owned);
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_views.statusCell,
                                                                  !premiumScreen && !owned);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_views.activePremium, owned);
}

void FarmPassScreen::SetInteractableContent(bool value) {
    if (_views.rootContent) {
        _views.rootContent->SetInteractable(value);
        _views.rootContent->SetBlocksRaycasts(value);
    }
    // The screen's own flag changes along with the content, because the back button handler looks
    // at that flag.
    SetInteractable(value);
}

Engine::Routine FarmPassScreen::RewardEffects() {
    while (true) {
        co_yield Engine::WaitForSecondsRealtime{kRewardEffectSeconds};
        // A shuffled copy: the cards keep their card order.
        std::vector<Engine::Ref<PassMissionView>> cards = _missionCards;
        // Each place from the end swaps with a random one at or before it. The search below takes
        // the first card with an unclaimed reward, so the shuffle decides which of several waiting
        // cards plays.
        for (int i = static_cast<int>(cards.size()) - 1; i > 0; --i) {
            std::swap(cards[i], cards[Engine::Random::Range(0, i + 1)]);
        }
        const auto waiting =
            std::ranges::find_if(cards, [](const Engine::Ref<PassMissionView>& card) {
                return card && card->Mission() && card->Mission()->IsCompleted()
                       && !card->Mission()->RewardWasTaken();
            });
        // With nothing to play the next round looks again.
        if (waiting != cards.end()) {
            (*waiting)->PlayGetRewardFx();
        }
    }
}

Engine::Routine FarmPassScreen::BonusChestTutorial() {
    PassScreenServices& services = PassScreenServices::Current();
    co_yield Engine::WaitForSecondsRealtime{0.5f};
    // Input is off while the shade comes up and returns together with the hand, so the player
    // cannot tap before the pointer is shown.
    SetInteractableContent(false);
    services.HideAllTutorials();
    services.ShowTutorialShade(BonusSlotTarget);
    co_yield Engine::WaitForSecondsRealtime{0.5f};
    services.ShowTutorialHand(BonusSlotTarget);
    SetInteractableContent(true);
    // The wait ends when the chest is taken, since TryTakeReward clears the flag, or when the
    // bonus row is gone.
    co_yield Engine::WaitWhile{[this] {
        return _bonusSlot && _bonusSlot->IsRewardAvailable();
    }};
    services.HideAllTutorials();
    if (const auto save = CurrentSaveArea<PassSeasonsArea>()) {
        // The mark is saved only after the wait, so a screen closed before the chest was taken
        // shows the tutorial again next time.
        save->SetIsFarmPassBonusChestTutorPassed(true);
    }
}

// The id is taken by value because the routine goes on after the caller has returned; a reference
// could point at a string that no longer exists.
Engine::Routine FarmPassScreen::MissionsTutorial(std::string missionId) {
    if (!HasMissionCard(missionId)) {
        co_return;
    }
    PassScreenServices& services = PassScreenServices::Current();
    const std::string target = MissionCardTargetPrefix + missionId;
    SetInteractableContent(false);
    services.HideAllTutorials();
    services.ShowTutorialShade(target);
    co_yield Engine::WaitForSecondsRealtime{0.5f};
    services.ShowTutorialHand(target);
    SetInteractableContent(true);
    // The wait watches the save for the passed mark instead of setting it, and ends as well when
    // there is no save to watch.
    co_yield Engine::WaitUntil{[] {
        const auto save = CurrentSaveArea<PassSeasonsArea>();
        return !save || save->IsFarmPassRewardClaimTutorialPassed();
    }};
    services.HideAllTutorials();
}

void FarmPassScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // A second call during closing stops here, so the tracking data and the base class see one
    // close only.
    if (!BeginClosing()) {
        return;
    }
    SetInteractableContent(false);
    // The premium screen reports to this one, so it does not outlive it.
    PassScreenServices& services = PassScreenServices::Current();
    if (services.IsFarmPassPremiumScreenOpen()) {
        services.CloseFarmPassPremiumScreen();
    }
    if (_ownTrackingData) {
        _ownTrackingData = false;
        services.ResetPurchaseTrackingData();
    }
    // The row sequence, the scroll and the fade are stopped here so that nothing moves, or turns
    // input back on, while the screen goes away.
    Engine::Tweens::Kill(&_fillBackHeight);
    Engine::Tweens::Kill(&_scrollY);
    Engine::Tweens::Kill(this);
    for (const auto& slot : _passSlots) {
        slot->KillTweens();
    }
    UIScreen::Close(result);
}

void FarmPassScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // During the fade-in, a tutorial's locked moments and the closing itself the press is
    // suppressed instead of closing the screen.
    if (Interactable() && !IsClosing()) {
        Close(nullptr);
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void FarmPassScreen::Unsubscribe() {
    _passProgressChanged.Reset();
    _farmPassStateChanged.Reset();
    _topFillCompleted.Reset();
}

void FarmPassScreen::OnDestroy() {
    // Events are cut off first, so none reaches the screen while its parts are taken down.
    Unsubscribe();
    _timer->Dispose();
    // The tweens are stopped here again because the screen can be destroyed without Close, and
    // their callbacks use this screen and its rows. That is why the rows are cleared only
    // afterwards.
    Engine::Tweens::Kill(&_stageText);
    Engine::Tweens::Kill(&_fillBackHeight);
    Engine::Tweens::Kill(&_scrollY);
    Engine::Tweens::Kill(this);
    _bonusSlot.reset();
    _passSlots.clear();
    UIScreen::OnDestroy();
}

}  // namespace Game

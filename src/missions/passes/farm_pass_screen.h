#pragma once

// The farm pass screen: the season's stage, the bar of points within it and the time left; the
// rewards tab with the stage rows and the bonus chest row (farm_pass_reward_rows.h); the
// missions tab with the day's pass missions as cards (PassMissionView, under the tab's content)
// in their card order; the premium offer (its purchase
// cell, or the premium screen when the settings use one). It follows the pass missions manager's
// points (the stage number turns when the bar tops), keeps the tab badges in step with the pass
// notifications, unlocks the premium cells when the premium is bought while it is open, and runs
// the bonus chest and mission claim tutorials once per installation; every few seconds a finished
// mission's card plays its reward effect.
//
//     FarmPassScreen::Show("", FarmPassScreen::Parameters{season, &set, "", manager});

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/passes/farm_pass_reward_rows.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/pass_settings.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/progress_bar_numbered.h"
#include "ui/widgets/timer_view.h"
#include "ui/widgets/tween_timer_controller.h"

namespace Game {

class FarmPassNotificationsHandler;
class FarmPassSeason;
class IapPurchaseControl;
class PassMissionHolder;
class PassMissionView;
class PassMissionsManager;
struct FarmPassState;

// The screen a farm pass purchase cell reports to.
class IFarmPassStatusCellHandler {
public:
    virtual ~IFarmPassStatusCellHandler() = default;

    // The premium has just been bought for this season.
    virtual void PremiumStatusWasPurchased() = 0;
    virtual FarmPassSeason& Season() = 0;
    virtual const std::string& SeasonID() const = 0;
    // Where the purchase was made: 1 on the rewards tab, 2 otherwise.
    virtual int Placement() const = 0;
};

// The premium purchase cell: its button shows while the season's premium is not bought and buys
// the product from the store; a paid purchase marks the premium bought once, tells the handler
// and then ends the order.
class FarmPassStatusCell {
public:
    FarmPassStatusCell() = default;
    // Its store answers and button taps are bound to this cell where it stands.
    FarmPassStatusCell(const FarmPassStatusCell&) = delete;
    FarmPassStatusCell& operator=(const FarmPassStatusCell&) = delete;

    // `buyButton` may be missing: purchases then come only through OnPurchaseCompleted.
    void Initialize(IFarmPassStatusCellHandler* handler, std::string productId,
                    Engine::Ref<Engine::UI::Button> buyButton = {});

    const std::string& ProductId() const { return _productId; }

    bool ButtonShown() const { return _buttonShown; }

    // The store's price of the product; none when the store does not sell it.
    [[nodiscard]] std::optional<std::string> PriceText() const;

    // The store's purchase button finished a purchase of the product.
    void OnPurchaseCompleted(bool paid);

private:
    void Buy();

    IFarmPassStatusCellHandler* _handler = nullptr;
    std::string _productId;
    bool _buttonShown = false;
    bool _purchasing = false;
    std::shared_ptr<IapPurchaseControl> _control;
    std::vector<Runtime::ScopedSubscription> _wiring;
};

// Shows `size` as "{0}%" in `text` (12.5 reads "12.5%"), or hides the text when it is not above
// 0.
void ShowFarmPassBenefit(Engine::UI::UIText& text, float size);

struct FarmPassScreenParameters {
    std::shared_ptr<FarmPassSeason> Season;
    const FarmPassSet* Set = nullptr;
    // The id of a reward to scroll to; empty for the current stage.
    std::string FocusRewardId;
    // The pass missions: their points and claimable missions.
    std::shared_ptr<PassMissionsManager> Manager;
};

class FarmPassScreen final
    : public Loomwork::UI::UIScreen<FarmPassScreen, FarmPassScreenParameters>,
      public IFarmPassStatusCellHandler {
public:
    using Parameters = FarmPassScreenParameters;

    // The card order of the missions tab.
    enum class MissionOrder : int {
        Completed = 0,
        InProgress = 1,
        NotStartedPremium = 2,
        NotStartedBasic = 3,
        LockedCompleted = 4,
        Locked = 5,
        RewardTaken = 6,
    };

    static constexpr float PassSlotsProgressOffset = 500;
    static constexpr float TutorialHandOffsetY = -30;
    // The targets of the tutorial overlays.
    static constexpr const char* BonusSlotTarget = "FarmPassScreen.BonusSlot";
    static constexpr const char* MissionCardTargetPrefix = "FarmPassScreen.MissionCard.";

    struct Tab {
        Engine::Ref<Engine::UI::Button> button;
        Engine::Ref<Engine::SceneObject> content;
        Engine::Ref<Engine::SceneObject> notification;
    };

    // A header drawn for one colour scheme of the pass.
    struct Header {
        FarmPassColorScheme colorScheme = FarmPassColorScheme::Farm;
        Engine::Ref<Engine::SceneObject> header;
    };

    // The views of the screen's scene, each may be missing, and its layout's measures.
    struct Views {
        std::vector<Header> headers;
        // The pass point's icon.
        Engine::Ref<Engine::UI::Image> resourceIcon;
        // Shows the time left in the season.
        Engine::Ref<Loomwork::Timer::TimerView> timerView;
        // The premium's benefit, "{0}%" of the pass's benefit size.
        Engine::Ref<Engine::UI::UIText> benefit;
        Engine::Ref<Engine::UI::CanvasGroup> rootContent;
        Engine::Ref<Engine::UI::Button> backButton;
        Engine::Ref<Loomwork::UI::ProgressBarNumbered> progressBar;
        Engine::Ref<Engine::UI::UIText> passStageText;
        Tab rewardsTab;
        Tab missionsTab;
        Engine::Ref<Engine::SceneObject> passInfoGroup;
        Engine::Ref<Engine::UI::Button> showPremiumPass;
        Engine::Ref<Engine::SceneObject> activePremium;
        // The purchase cell's object and its buy button.
        Engine::Ref<Engine::SceneObject> statusCell;
        Engine::Ref<Engine::UI::Button> buyPremium;
        float slotHeight = 160;
        // The rows' layout group's top padding.
        float rowsTopOffset = 40;
        float viewportHeight = 1200;
        // The reached band's authored anchored Y.
        float fillBackY = 0;
    };

    void SetViews(Views views) { _views = std::move(views); }

    static MissionOrder GetMissionOrder(const PassMissionHolder& mission, bool premiumOwned);

    // IFarmPassStatusCellHandler.
    void PremiumStatusWasPurchased() override;

    FarmPassSeason& Season() override { return *_parameters.Season; }

    const std::string& SeasonID() const override { return _set->PassID(); }

    // The pass shown; none before the screen opened.
    const FarmPassSet* Set() const { return _set ? &*_set : nullptr; }

    int Placement() const override { return _rewardsTabActive ? 1 : 2; }

    // Opens the premium screen bound to this screen (the missions' and cells' premium buttons).
    void OnPremiumRequested();

    const std::vector<std::unique_ptr<FarmPassScreenSlot>>& Slots() const { return _passSlots; }

    FarmPassScreenSlot& Slot(int index) { return *_passSlots.at(index); }

    // The bonus chest row; none when the pass gives no bonus chests.
    FarmPassScreenBonusSlot* BonusSlot() const { return _bonusSlot.get(); }

    FarmPassStatusCell& StatusCell() { return _statusCell; }

    // The mission cards, in card order; each card's object is named MissionCardTargetPrefix
    // followed by its mission's id.
    const std::vector<Engine::Ref<PassMissionView>>& MissionCards() const { return _missionCards; }

    int PassLevel() const { return _passLevel; }

    int PassPoints() const { return _passPoints; }

    const std::string& StageText() const { return _stageText; }

    bool RewardsTabActive() const { return _rewardsTabActive; }

    bool RewardsBadgeShown() const { return _rewardsBadge; }

    bool MissionsBadgeShown() const { return _missionsBadge; }

    // The footer: the premium screen's button, the purchase cell, the owned mark.
    bool ShowPremiumPassShown() const;
    bool StatusCellShown() const;
    bool ActivePremiumShown() const;

    // The rows' scroll position and the reached band's height.
    float ScrollY() const { return _scrollY; }

    float FillBackHeight() const { return _fillBackHeight; }

    // The countdown to the season's end, on the game clock.
    const Loomwork::Timer::TimerController& Timer() const { return *_timer; }

    // The band's height over the reached stages, with one more row for the bonus chest once
    // every stage is reached when `bonusSlotIncluded`.
    float GetStagesProgressOffset(bool bonusSlotIncluded) const;

    // A tab button's tap.
    void OnTabSelected(bool rewardsTab);

    // The developer console's refresh of one mission's card.
    void ForceUpdateMissionView(const std::string& missionId);

    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    // Closes while the content is interactable; otherwise the press ends here.
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

protected:
    void Awake() override;
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;

private:
    int StagesUnlocked() const;
    int ReachedStages() const;
    bool HasUnclaimedRewards() const;
    bool HasInterestingMissions() const;
    float ContentHeight() const;
    void SetStageText(int stage);
    void CreateMissionCards();
    void DestroyMissionCards();
    bool HasMissionCard(const std::string& missionId) const;
    void SetTabActive(bool rewardsTab);
    void OnTabPageOpened(bool rewardsTab);
    void SetBadges(bool rewards, bool missions);
    void OnPassProgressChanged(int points);
    void OnTopFillCompleted(float value);
    void OnFarmPassStateChanged(FarmPassNotificationsHandler& handler, FarmPassState state);
    void UpdateReachedArea(int previous);
    void UpdateContentPosition(bool animated, int entryToFocusIndex, int rewardToFocusIndex);
    void SetScrollPosition(float y, bool animate, std::function<void()> onComplete);
    void RefreshFooter();
    void ApplyColors();
    void SetUpBenefit();
    void SetInteractableContent(bool value);
    // Every 5 s a random completed, unclaimed mission's card plays its reward effect.
    Engine::Routine RewardEffects();
    Engine::Routine BonusChestTutorial();
    Engine::Routine MissionsTutorial(std::string missionId);
    void Unsubscribe();

    Views _views;
    Parameters _parameters;
    std::optional<FarmPassSet> _set;
    std::vector<std::unique_ptr<FarmPassScreenSlot>> _passSlots;
    std::shared_ptr<FarmPassScreenBonusSlot> _bonusSlot;
    FarmPassStatusCell _statusCell;
    std::vector<Engine::Ref<PassMissionView>> _missionCards;
    int _passLevel = 0;
    int _passPoints = 0;
    std::string _stageText;
    bool _rewardsTabActive = false;
    bool _rewardsBadge = false;
    bool _missionsBadge = false;
    float _scrollY = 0;
    float _fillBackY = 0;
    float _fillBackHeight = 0;
    Engine::RoutineHandle _tutorialRoutine;
    Runtime::ScopedSubscription _passProgressChanged;
    Runtime::ScopedSubscription _farmPassStateChanged;
    Runtime::ScopedSubscription _topFillCompleted;
    Engine::Ref<FarmPassNotificationsHandler> _notificationsHandler;
    // The screen took the purchase tracking context and gives it back when it closes.
    bool _ownTrackingData = false;
    std::shared_ptr<Loomwork::Timer::TweenTimerController> _timer =
        std::make_shared<Loomwork::Timer::TweenTimerController>();
    std::vector<Runtime::ScopedSubscription> _clicks;
};

RUNTIME_TYPE_NAME(FarmPassScreen, "Game.FarmPassScreen");

}  // namespace Game

#pragma once

// The quests page of the main event screen: the event's missions of the day, one view each,
// claimable ones first. A view shows what to do, its progress and reward, and one button by the
// mission's state: a locked placeholder while it runs, the take button once completed (or the
// purchase button of a tier it needs and the player has not bought, which the main screen's
// footer offers), and after the take the next-time
// layout counting down to the daily reset. The page rebuilds at the reset and whenever it shows
// again; each view looks at its mission's progress every two seconds.

#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Engine {
class SceneObject;

namespace UI {
class ScrollRect;
class UIText;
}  // namespace UI
}  // namespace Engine

namespace Loomwork {
namespace Timer {
class TweenTimerController;
class LegacyTextTimerView;
}  // namespace Timer

namespace UI {
class LoomButton;
}
}  // namespace Loomwork

namespace Game {

class GameEventActiveMission;
class GameEventsController;

class GameEventMissionView final : public Engine::Behaviour {
public:
    // The sort key of a view, ascending.
    enum class Order : std::int32_t {
        Completed = 0,
        InProgress = 1,
        NotStartedBasic = 2,
        NotStartedPremium = 3,
        NotStartedMegaPremium = 4,
        NotStartedSuperPremium = 5,
        Locked = 6,
        LockedCompleted = 7,
        RewardTaken = 8,
    };

    // What the view's button row shows.
    enum class Button : std::int32_t {
        Locked,
        Take,
        PurchasePremium,
        PurchaseMegaPremium,
        PurchaseSuperPremium,
        NextTime
    };

    // The event's tiers the player owns, or a mission's own tier flags.
    struct Tiers {
        bool premium = false;
        bool megaPremium = false;
        bool superPremium = false;
    };

    // A purchase button's tap: the mission's own tier flags.
    using PurchaseCallback = std::function<void(const Tiers&)>;

    static constexpr float kSyncSeconds = 2;
    static constexpr float kAlertSeconds = 0.8f;
    static constexpr float kUnlockStepSeconds = 0.2f;
    static constexpr const char* kNotReadyKey = "ev_quest_not_ready_key";
    static constexpr const char* kNotCompletedKey = "ev_quest_not_completed_key";

    GameEventMissionView();
    ~GameEventMissionView() override;

    // `rewardType` is the resource the reward gives, which flies from the view once taken; a
    // purchase button's tap calls `purchase` with the mission's tiers.
    void Initialize(std::shared_ptr<GameEventActiveMission> mission, Tiers bought, int rewardAmount,
                    ResourceType rewardType = ResourceType::None, PurchaseCallback purchase = {});
    // The progress and the button row from the mission as it is now.
    void SyncProgress();
    // The take button's tap: only a completed mission of an owned tier whose reward is not
    // taken yet gives it.
    void OnTakeRewardClick();

    // The mission's tier bought while the view offered it: the take button replaces the
    // purchase button and the view's unlock plays `index` × 0.2 s later, so that the list
    // unlocks view after view.
    void SyncState(Tiers bought, int index);

    [[nodiscard]] Button ShownButton() const;

    // Unlocks played (a tier bought while the view offered it).
    int UnlockPlays() const { return _unlockPlays; }

    const std::shared_ptr<GameEventActiveMission>& Mission() const { return _mission; }

    int RewardAmount() const { return _rewardAmount; }

    ResourceType RewardResourceType() const { return _rewardResourceType; }

    const Engine::Ref<Engine::UI::UIText>& Progress() const { return _progress; }

    const Engine::Ref<Loomwork::UI::LoomButton>& TakeRewardButton() const {
        return _takeRewardButton;
    }

    // Raised once per take.
    Runtime::Event<> RewardTaken;

    template <class Self = GameEventMissionView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_description", &Self::_description),
                          Field("_progress", &Self::_progress),
                          Field("_rewardCount", &Self::_rewardCount),
                          Field("_lockTakeRewardButton", &Self::_lockTakeRewardButton),
                          Field("_lockButton", &Self::_lockButton),
                          Field("_lockTimerButton", &Self::_lockTimerButton),
                          Field("_takeRewardButton", &Self::_takeRewardButton),
                          Field("_purchasePremiumButton", &Self::_purchasePremiumButton),
                          Field("_purchaseMegaPremiumButton", &Self::_purchaseMegaPremiumButton),
                          Field("_purchaseSuperPremiumButton", &Self::_purchaseSuperPremiumButton),
                          Field("_nextTimeLayout", &Self::_nextTimeLayout),
                          Field("_timerView", &Self::_timerView)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The purchase button of the tier the mission needs and the player lacks (premium, then mega,
    // then super premium: the last that applies), Take when it needs none.
    [[nodiscard]] Button MissingTierButton() const;
    // The mission's own tier is owned.
    [[nodiscard]] bool OwnsTier() const;
    void UpdateTakeButton();
    void SetCompletedView(bool wasRewardTaken);
    Engine::Routine SyncEvery();

    Engine::Ref<Engine::UI::UIText> _description;
    Engine::Ref<Engine::UI::UIText> _progress;
    Engine::Ref<Engine::UI::UIText> _rewardCount;
    Engine::Ref<Engine::SceneObject> _lockTakeRewardButton;
    Engine::Ref<Loomwork::UI::LoomButton> _lockButton;
    Engine::Ref<Loomwork::UI::LoomButton> _lockTimerButton;
    Engine::Ref<Loomwork::UI::LoomButton> _takeRewardButton;
    Engine::Ref<Loomwork::UI::LoomButton> _purchasePremiumButton;
    Engine::Ref<Loomwork::UI::LoomButton> _purchaseMegaPremiumButton;
    Engine::Ref<Loomwork::UI::LoomButton> _purchaseSuperPremiumButton;
    Engine::Ref<Engine::SceneObject> _nextTimeLayout;
    Engine::Ref<Loomwork::Timer::LegacyTextTimerView> _timerView;

    std::shared_ptr<GameEventActiveMission> _mission;
    Tiers _bought;
    PurchaseCallback _purchase;
    int _rewardAmount = 0;
    ResourceType _rewardResourceType = ResourceType::None;
    int _unlockPlays = 0;
    // One countdown per view, made with it and disposed with it.
    std::shared_ptr<Loomwork::Timer::TweenTimerController> _timer;
    Runtime::ScopedSubscription _takeTap;
    std::vector<Runtime::ScopedSubscription> _purchaseTaps;
    Runtime::ScopedSubscription _lockTap;
    Runtime::ScopedSubscription _lockTimerTap;
    Engine::RoutineHandle _sync;
};

class GameEventScreenMissionsPage final : public Engine::Behaviour {
public:
    using Order = GameEventMissionView::Order;

    static Order GetMissionOrder(const GameEventActiveMission& mission, bool isPremiumPurchased);
    static Order GetMegaPassMissionOrder(const GameEventActiveMission& mission,
                                         bool isMegaPremiumPurchased, bool isSuperPremiumPurchased);
    // The missions by their key, then by higher normalized progress; equal ones keep their
    // order.
    static void SortMissions(std::vector<std::shared_ptr<GameEventActiveMission>>& missions,
                             bool isTriplePass, bool isPremiumPurchased,
                             bool isMegaPremiumPurchased, bool isSuperPremiumPurchased);

    // Rebuilds the list from the running event's missions, reusing the views by position.
    void UpdateMissionViews();

    // A view's purchase button: the owner screen offers the tier the flags name (its footer's);
    // false when nothing opened.
    bool OnPurchasePremiumClicked(bool isPremium, bool isMegaPremium, bool isSuperPremium);

    const std::vector<Engine::Ref<GameEventMissionView>>& MissionViews() const {
        return _missionViews;
    }

    // A walk-through holds the list still while it points into it: the list scrolls again once
    // every object that locked it has let go (one lock per object, however often it asks).
    void AddScrollLocker(const Engine::Ref<Engine::SceneObject>& locker);
    void RemoveScrollLocker(const Engine::Ref<Engine::SceneObject>& locker);

    template <class Self = GameEventScreenMissionsPage>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_missionsRoot", &Self::_missionsRoot),
                          Field("_missionViewSource", &Self::_missionViewSource),
                          Field("_missionScroll", &Self::_missionScroll),
                          Field("_commonResourcesTarget", &Self::_commonResourcesTarget)};
    }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    static constexpr const char* kRewardFlightPlacement = "mission_view";

    // A tier bought: the views that offered it unlock one after another.
    void UnlockPurchasedViews();
    // The running event's tiers the player owns; none without a running event.
    static GameEventMissionView::Tiers BoughtTiers();
    // The taken reward's icons fly from the view to the screen's counter of an event resource,
    // other resources to the page's common target; the mission gave it.
    void FlyReward(const GameEventMissionView& view) const;

    Engine::Ref<Engine::SceneObject> _missionsRoot;
    Engine::Ref<GameEventMissionView> _missionViewSource;
    Engine::Ref<Engine::UI::ScrollRect> _missionScroll;
    Engine::Ref<Engine::SceneObject> _commonResourcesTarget;
    std::vector<Engine::Ref<Engine::SceneObject>> _scrollLockers;
    std::vector<Engine::Ref<GameEventMissionView>> _missionViews;
    // One per view, in the same order.
    std::vector<Runtime::ScopedSubscription> _rewardFlights;
    bool _pageWasInitialized = false;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(GameEventMissionView, "Game.GameEventMissionView");
RUNTIME_TYPE_NAME(GameEventScreenMissionsPage, "Game.GameEventScreenMissionsPage");

// The conversions of the page's and the view's fields compile once, in their .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventMissionView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventMissionView);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventScreenMissionsPage);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventScreenMissionsPage);

}  // namespace Game

#pragma once

// One card of the farm pass screen's mission list: one active pass mission with its
// description, resource icons, progress, reward and claim buttons and, once the mission is done
// and claimed, the countdown to the next pass day. A tap on the claim button of the card's track
// claims the reward (the premium one only with premium bought; without it the open farm pass
// screen offers premium). The card keeps what its widgets show as state; while enabled it
// refreshes its progress every second and follows its mission's completion.
//
// The pass timer counts down to the season's end and pass days count from the season's start,
// so the remaining time's hours, minutes and seconds are the time left until the next pass day;
// a day that rolls over while the card shows reads "00:00:00" with the refresh label.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Engine::UI {
class Button;
}

namespace Loomwork::Timer {
class TimerController;
}

namespace Game {

class FarmPassSeason;
class PassMissionHolder;

class PassMissionView final : public Engine::Behaviour {
public:
    static constexpr const char* LockedKey = "farm_pass_mission_locked_key";
    static constexpr const char* WaitKey = "wait_please_key";
    static constexpr float MessageSeconds = 0.8f;
    static constexpr const char* UnknownTime = "??:??:??";
    static constexpr const char* DayOverTime = "00:00:00";
    static constexpr int RewardParticles = 10;
    static constexpr float RefreshSeconds = 1;

    struct Setup {
        std::shared_ptr<PassMissionHolder> mission;
        std::shared_ptr<FarmPassSeason> season;
        // The points the mission pays (the pass's premium or basic points, as the screen gives).
        int reward = 0;
        // The sprite every reward image shows; empty keeps theirs.
        std::string rewardIcon;
        // Where the flying reward goes; none plays no flight.
        bool hasResourceContainer = false;
        // The screen's countdown to the season's end; none reads "??:??:??".
        std::weak_ptr<Loomwork::Timer::TimerController> farmPassTimer;
        // The claim buttons of the two tracks: a click taps them, and each shows only while its
        // claim is offered. None leaves the taps to the caller.
        Engine::Ref<Engine::UI::Button> takeRewardButton;
        Engine::Ref<Engine::UI::Button> takeRewardPremiumButton;
    };

    // Fills the card, then SyncState with the season's premium flag.
    void Initialize(Setup setup);

    // Refreshes the progress, keeps the flag (it decides what the premium button does) and
    // shows the buttons of the mission's state.
    void SyncState(bool isPremiumBought);

    // A completed, unclaimed mission plays the take-reward flare of its track.
    void PlayGetRewardFx();

    // The player's taps.
    void TapTakeReward();
    void TapTakeRewardPremium();
    void TapLocked();
    void TapCard();

    const std::shared_ptr<PassMissionHolder>& Mission() const { return _mission; }

    // What the widgets show.
    const std::string& DescriptionKey() const { return _descriptionKey; }

    int ProgressShown() const { return _progressShown; }

    int TargetShown() const { return _targetShown; }

    const std::string& RewardText() const { return _rewardText; }

    const std::string& RewardIcon() const { return _rewardIcon; }

    // One icon per active resource, showing that resource.
    const std::vector<ResourceType>& ResourceIcons() const { return _resourceIcons; }

    bool TakeRewardShown() const { return _takeReward; }

    bool TakeRewardPremiumShown() const { return _takeRewardPremium; }

    bool ShineShown() const { return _shine; }

    bool LockedShown() const { return _locked; }

    bool CompletedLockShown() const { return _completedLock; }

    const std::string& TimeTillUnlock() const { return _timeTillUnlock; }

    bool TimerContainerShown() const { return _timerContainer; }

    bool RefreshLabelShown() const { return _refreshLabel; }

    bool PremiumColors() const { return _premiumColors; }

    // The completed flare's start delay, drawn in [4, 8] s when the card is made.
    float CompletedFlareDelay() const { return _completedFlareDelay; }

    int BasicFlaresPlayed() const { return _basicFlares; }

    int PremiumFlaresPlayed() const { return _premiumFlares; }

    // Flying rewards played, RewardParticles particles each.
    int RewardFlightsPlayed() const { return _rewardFlights; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Follows the mission's completion while enabled.
    void Listen();
    void RefreshProgress();
    void RefreshCountdown();
    void OnTakeRewardClick();
    // Each claim button shows while its claim is offered.
    void ShowClaimButtons();
    void OnMissionCompleted(PassMissionHolder& mission);
    void StopListening();
    Engine::Routine ProgressionRoutine();

    std::shared_ptr<PassMissionHolder> _mission;
    std::shared_ptr<FarmPassSeason> _season;
    std::weak_ptr<Loomwork::Timer::TimerController> _farmPassTimer;
    bool _hasResourceContainer = false;
    bool _isPremiumBought = false;
    double _viewInitPassDay = 0;
    Engine::RoutineHandle _progressionRoutine;
    bool _enabled = false;
    std::shared_ptr<PassMissionHolder> _listened;
    Runtime::ScopedSubscription _completed;
    Engine::Ref<Engine::UI::Button> _takeRewardButton;
    Engine::Ref<Engine::UI::Button> _takeRewardPremiumButton;
    std::vector<Runtime::ScopedSubscription> _clicks;

    std::string _descriptionKey;
    int _progressShown = 0;
    int _targetShown = 0;
    std::string _rewardText;
    std::string _rewardIcon;
    std::vector<ResourceType> _resourceIcons;
    bool _takeReward = false;
    bool _takeRewardPremium = false;
    bool _shine = false;
    bool _locked = false;
    bool _completedLock = false;
    std::string _timeTillUnlock;
    bool _timerContainer = false;
    bool _refreshLabel = false;
    bool _premiumColors = false;
    float _completedFlareDelay = 0;
    int _basicFlares = 0;
    int _premiumFlares = 0;
    int _rewardFlights = 0;
};

RUNTIME_TYPE_NAME(PassMissionView, "Game.PassMissionView");

}  // namespace Game

/*
 * Follows the running event's challenge by mixing subscriptions with polling. Each frame Look
 * checks whether the events controller is still the same one; when it changes, the old
 * subscriptions are dropped and new ones made. From then on mission changes, rewards, locks and
 * the premium purchase arrive through callbacks, while the premium screen and the first missions
 * in the slots are found by polling. Callbacks and polling both depend on the stored controller
 * pointer, so it is renewed before anything else.
 */
#include <memory>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "events/game_event_challenge.h"
#include "events/game_event_challenge_slots.h"
#include "events/game_events_controller.h"
#include "events_ui/game_event_premium_popups.h"
#include "events_ui/game_event_super_premium_screen.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/enum_traits.h"
#include "save/game_event_active_mission.h"
#include "save/game_event_leaderboard_challenge_data.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

// "2027-09-02T10:30:00Z".
std::string ChallengeUtcText(Runtime::DateTime time) {
    // The round-trip format begins with ten characters of date, a T and eight of time, so 19
    // characters keep whole seconds and cut the fraction. The Z is appended without any
    // conversion, so the time passed in has to be UTC already.
    return time.ToString("o").substr(0, 19) + "Z";
}

// "collect_wood_event 3/20, started, ends 2027-09-02T10:15:00Z": the state only when there.
std::string ChallengeMissionText(const GameEventActiveChallengeMission& mission) {
    std::string text = mission.Id() + " " + std::to_string(mission.Progress()) + "/"
                       + std::to_string(mission.Target());
    // The first state that applies wins, so the order ranks them: a mission that is completed and
    // also paid reads "rewarded", and one that was started and then failed reads "failed". What
    // passes all four tests is an offer not yet taken.
    if (mission.RewardWasTaken()) {
        return text + ", rewarded";
    }
    if (mission.IsFailed()) {
        return text + ", failed";
    }
    if (mission.IsCompleted()) {
        return text + ", done";
    }
    if (mission.IsStarted()) {
        return text + ", started, ends " + ChallengeUtcText(mission.ExpirationTime());
    }
    // Whole minutes, with the rest cut off: a duration of 600 gives 10 min and one of 90 gives 1
    // min.
    return text + ", offered for " + std::to_string(static_cast<int>(mission.Duration() / 60))
           + " min, " + std::to_string(mission.MedalPointsReward()) + " medals "
           + std::to_string(mission.LavrPointsReward()) + " laurels";
}

// The running event's challenge slots: what each offers as it changes, the rewards paid, and
// each lock with its unlock time.
class ChallengeWatch {
public:
    explicit ChallengeWatch(FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        const auto controller = GameEventsController::Current();
        if (controller.get() != _controller) {
            // Set before subscribing, because the callbacks read the event's id through this
            // pointer. The old subscriptions go in the same step, as their callbacks hold
            // references into the previous controller's challenge.
            _controller = controller.get();
            _subscriptions.clear();
            _shown.clear();
            if (controller == nullptr) {
                return;
            }
            _subscriptions.push_back(controller->PremiumPurchased.Subscribe([this] {
                _frontEnd.Show("live event " + _controller->ActiveEventId(), "premium owned");
            }));
            GameEventChallenge& challenge = controller->Challenge();
            // The challenge is captured by reference and belongs to the controller, so this
            // subscription must not outlive it.
            _subscriptions.push_back(challenge.MissionStateChanged.Subscribe(
                [this, &challenge](GameEventActiveChallengeMission& mission) {
                    Show(challenge, mission.ParentSlotIndex(), ChallengeMissionText(mission));
                }));
            _subscriptions.push_back(challenge.RewardPaid.Subscribe(
                [this, &challenge](GameEventLeaderboardChallengeMissionSlotData& slot,
                                   std::int32_t medals, std::int32_t laurels) {
                    Show(challenge, slot.SlotIndex(),
                         "reward " + std::to_string(medals) + " medals, " + std::to_string(laurels)
                             + " laurels");
                }));
            _subscriptions.push_back(challenge.SlotLockStateChanged.Subscribe(
                [this, &challenge](GameEventLeaderboardChallengeMissionSlotData& slot) {
                    // The lock line gives two times: when the slot was locked, taken from its time
                    // container, and when it opens again, worked out by ChallengeSlots.
                    Show(challenge, slot.SlotIndex(),
                         slot.IsLocked()
                             ? "locked at "
                                   + ChallengeUtcText(
                                       slot.LockedSlotTimeContainer().LastIterationTime())
                                   + ", unlocks "
                                   + ChallengeUtcText(ChallengeSlots::UnlockTime(slot))
                             : std::string("unlocked"));
                }));
        }
        // Not a repeat of the check above, which runs only in the frame where the controller
        // changes. This one covers the following frames without a controller.
        if (_controller == nullptr) {
            return;
        }
        // Comes before the record check, so the premium screen is reported even while the
        // challenge has no record.
        LookAtPremiumScreen();
        // The slots as they are first armed.
        const auto record = _controller->Challenge().Record();
        if (record == nullptr) {
            return;
        }
        for (const auto& slot : record->CurrentActiveMissions()) {
            // The number of entries, not their values, tells which slots were announced. When
            // slots 0, 1 and 2 fill in that order, the size is 0, 1 and 2 as each is reached, so
            // each passes once; in the next frame the size is 3 and none does.
            if (slot != nullptr && slot->ActiveSlotMission() != nullptr
                && _shown.size() <= static_cast<std::size_t>(slot->SlotIndex())) {
                _shown.push_back(true);
                Show(_controller->Challenge(), slot->SlotIndex(),
                     ChallengeMissionText(*slot->ActiveSlotMission()));
            }
        }
    }

private:
    // "Super-premium screen: PremiumColumnPopup offers autumn_challenge_premium (SinglePass)".
    void LookAtPremiumScreen() {
        const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<GameEventSuperPremiumScreen>();
        // A screen without its popup counts as absent, so the line waits until there is an offer
        // to describe. Forgetting the pointer lets a later opening be reported again.
        if (!screen || !screen->Popup()) {
            _premiumScreen = nullptr;
            return;
        }
        if (_premiumScreen == screen.Get()) {
            return;
        }
        _premiumScreen = screen.Get();
        const auto& parameters = screen->ScreenParameters();
        _frontEnd.Show("Super-premium screen", screen->PopupTemplateName() + " offers "
                                                   + parameters.ProductId + " ("
                                                   + Runtime::EnumName(parameters.PremiumType) + ")"
                                                   + RewardTilesText(*screen->Popup()));
    }

    // ", rewards [Icons/Resources/Gold]": the icons of a rewards popup's tiles; empty for the
    // other popups.
    static std::string RewardTilesText(const GameEventSuperPremiumPopupBase& popup) {
        const auto rewards = popup.SceneObject()->GetComponent<GameEventSuperPremiumPopup>();
        // Returns an empty text, so the caller's line simply ends after the premium type.
        if (!rewards) {
            return {};
        }
        std::string text;
        for (const auto& view : rewards->RewardViews()) {
            // A missing view and a view without an icon name both become "no icon", which keeps
            // the number of tiles readable: one gold tile and one blank give "[Gold, no icon]".
            const std::string icon = view ? view->IconName() : std::string();
            text += (text.empty() ? "" : ", ") + (icon.empty() ? std::string("no icon") : icon);
        }
        return ", rewards [" + text + "]";
    }

    void Show(GameEventChallenge&, std::int32_t slot, const std::string& text) {
        // Needs a controller: the polling code calls it after the null check, and the callbacks
        // exist only while a controller is set.
        _frontEnd.Show("live event " + _controller->ActiveEventId(),
                       "challenge slot " + std::to_string(slot) + ": " + text);
    }

    FrontEnd& _frontEnd;
    // Not owned; Look compares it with the current controller each frame before using it.
    GameEventsController* _controller = nullptr;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
    std::vector<bool> _shown;
    // Kept only for comparison, so that a screen is described once per opening.
    const GameEventSuperPremiumScreen* _premiumScreen = nullptr;
};

}  // namespace

void WatchLiveEventChallenge(FrontEnd& frontEnd) {
    // The callbacks inside capture the watch's own address, so it has to stay in one place; on the
    // heap it does, however often the lambda is moved or copied.
    auto watch = std::make_shared<ChallengeWatch>(frontEnd);
    frontEnd.EachFrame([watch] { watch->Look(); });
}

}  // namespace Game

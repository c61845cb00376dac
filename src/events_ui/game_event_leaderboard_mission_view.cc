/*
 * Drives one mission card, drawing the state of its slot and turning taps into calls on the
 * challenge or the screen. Binding hands over the slot, a selection callback and the controller;
 * from then on the challenge's events redraw the card, and what is shown is recomputed each time
 * from the slot and its current mission. The controller is held weakly and locked anew at each
 * use, so the parts that need it do nothing or show blank text once it is gone. One countdown
 * object, made on waking, feeds both timer views. Each kind of animation has its own tween id, so
 * one can be stopped without the others.
 */
#include "events_ui/game_event_leaderboard_mission_view.h"

#include <utility>

#include "buildings/skip_time_parameters.h"
#include "buildings/skip_time_screen_opening.h"
#include "events/game_event_challenge.h"
#include "events/game_event_challenge_slots.h"
#include "events/game_events_controller.h"
#include "events_ui/challenge_event_golden_ticket_screen.h"
#include "events_ui/game_event_leaderboard_screen.h"
#include "extensions/core/engine_classes_extensions.h"
#include "game/clock/time_manager.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "save/game_event_active_mission.h"
#include "save/game_event_leaderboard_challenge_data.h"
#include "settings/sprite_reference.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/tweening/tweening_extensions.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/timer_view.h"
#include "ui/widgets/tween_timer_controller.h"

namespace Game {
namespace {

using Tarn::Extensions::EngineClassesExtensions;

constexpr const char* kSkipTimePlacement = "challenge_missions_lock_timer";

std::string TextOf(const Engine::Ref<Engine::UI::UIText>& label) {
    return label ? label->Text() : std::string();
}

// Reads the part's own active flag, not its parents', so a part can count as shown while the whole
// card is hidden. A missing part counts as not shown.
bool IsShown(const Engine::Ref<Engine::SceneObject>& part) {
    return part && part->ActiveSelf();
}

void ShowTimer(const Engine::Ref<Loomwork::Timer::TimerView>& view, bool shown) {
    if (view) {
        view->SceneObject()->SetActive(shown);
    }
}

bool IsShown(const Engine::Ref<Loomwork::Timer::TimerView>& view) {
    return view && view->SceneObject()->ActiveSelf();
}

}  // namespace

// Each card tags its animations with ids of its own (the addresses of the ids themselves).
GameEventLeaderboardMissionView::GameEventLeaderboardMissionView()
    : _idleTweenId(&_idleTweenId)
    , _completeTweenId(&_completeTweenId)
    , _replaceTweenId(&_replaceTweenId) {}

GameEventLeaderboardMissionView::~GameEventLeaderboardMissionView() = default;

// Can be called again to bind the card to another slot: the old tap handlers go first, so one tap
// never runs two sets. Subscribing comes before the drawing, and is skipped while the card is
// inactive; OnEnable then makes up for it.
void GameEventLeaderboardMissionView::Initialize(
    std::shared_ptr<Slot> slot, std::function<void(GameEventLeaderboardMissionView&)> onSelected,
    std::weak_ptr<GameEventsController> controller) {
    _slot = std::move(slot);
    _onSelected = std::move(onSelected);
    _controller = std::move(controller);
    _taps.clear();
    if (_selectButton) {
        _taps.push_back(_selectButton->OnClick.Subscribe([this] {
            // The order matters: listeners of Tapped hear of the tap before the selection runs,
            // and the completed pulse ends before the callback, since that pulse and the bounce of
            // SetSelected both scale the card's own transform.
            Tapped.Raise();
            StopCompleteAnimation();
            if (_onSelected) {
                _onSelected(*this);
            }
        }));
    }
    if (_replaceButton) {
        _taps.push_back(_replaceButton->OnClick.Subscribe([this] { OnReplace(); }));
    }
    if (_skipTimeButton) {
        _taps.push_back(_skipTimeButton->OnClick.Subscribe([this] { OnSkipTime(); }));
    }
    Subscribe();
    Refresh();
}

// The card as first drawn for its slot: not selected, without its replace button.
void GameEventLeaderboardMissionView::Refresh() {
    if (_missionTargetIcon) {
        const auto mission = CurrentMission();
        const SpriteReference* icon =
            mission ? GameEventChallenge::GetChallengeMissionIcon(*mission) : nullptr;
        // Without a mission or an icon both the name and the sprite are cleared, so nothing of the
        // previous mission stays behind.
        _iconName = icon != nullptr ? icon->Name() : std::string();
        _missionTargetIcon->SetSprite(icon != nullptr ? Engine::Ref<Engine::Sprite>(icon->Asset())
                                                      : nullptr);
        _missionTargetIcon->SetPreserveAspect(true);
    }
    // A redraw drops the selection marks even on the selected card. The frame returns with the
    // next SlotSelected for this slot or with SetSelected; the replace button returns only with
    // the former.
    EngineClassesExtensions::SetActiveIfPresent(_selectionFrame, false);
    UpdateChangeButtonVisibility(false);
    UpdateState();
}

std::shared_ptr<GameEventLeaderboardMissionView::Mission>
GameEventLeaderboardMissionView::CurrentMission() const {
    // Looked up afresh at each call, never kept in a field, because the slot can take another
    // mission while the card stays bound to it.
    return _slot ? _slot->ActiveSlotMission() : nullptr;
}

// A bounce still running is killed and the scale put back to 1 first; otherwise the new bounce
// would start from whatever size the old one had reached.
void GameEventLeaderboardMissionView::SetSelected() {
    EngineClassesExtensions::SetActiveIfPresent(_selectionFrame, true);
    KillTweens();
    Transform().SetLocalScale(Engine::Vector3::One());
    Loomwork::TweeningExtensions::DOBounce(Transform(), 1, 1.2f, 0.4f, 0.5f);
}

// Recomputes texts, state layers and countdown from scratch, and leaves the icon, the selection
// frame and the replace button as they are. The failed and completed layers are set apart from the
// active and locked pair, so a completed mission in an unlocked slot shows both the active and the
// completed layer.
void GameEventLeaderboardMissionView::UpdateState() {
    KillTweens();
    const auto controller = _controller.lock();
    const auto mission = CurrentMission();
    const bool completed = mission != nullptr && mission->IsCompleted();
    const bool failed = mission != nullptr && mission->IsFailed();
    if (_progressText) {
        // A mission at 3 of 10 reads "3/10"; without a mission the label is emptied, not set to
        // "0/0".
        _progressText->SetText(mission ? std::to_string(mission->Progress()) + "/"
                                             + std::to_string(mission->Target())
                                       : std::string());
    }
    if (_medalText) {
        // The amount comes from the challenge rather than the mission, so this text also needs a
        // live controller and is blank without one.
        _medalText->SetText(mission && controller ? std::to_string(
                                controller->Challenge().GetMedalPointsRewardAmount(*mission))
                                                  : std::string());
    }
    if (_lavrText) {
        // A negative reward is shown as 0: -5 points read "0".
        _lavrText->SetText(mission ? std::to_string(std::max(0, mission->LavrPointsReward()))
                                   : std::string());
    }
    EngineClassesExtensions::SetActiveIfPresent(_failedState, failed);
    EngineClassesExtensions::SetActiveIfPresent(_completedState, completed);
    // Only a mission that is started and not yet completed, failed or canceled counts down; one
    // still waiting to be started shows no timer.
    const bool counting = mission != nullptr && mission->IsStarted() && !completed && !failed
                          && !mission->WasCanceled();
    ShowTimer(_timerView, counting);
    if (counting && _timer) {
        // The lambda holds the mission itself and reads the game clock at each call, so the time
        // left is worked out anew each time instead of being counted down from a stored value.
        _timer->Start([mission] { return mission->GetTimeLeft(TimeManager::UTCNow()); });
    }
    const bool locked = _slot && _slot->IsLocked();
    EngineClassesExtensions::SetActiveIfPresent(_activeState, !locked);
    EngineClassesExtensions::SetActiveIfPresent(_lockedState, locked);
    ShowTimer(_lockedSlotTimerView, locked);
    // Uses the same countdown object as the mission's timer. It is started second, so for a locked
    // slot the time to the unlock is the last source given.
    if (locked && _timer) {
        _timer->Start([slot = _slot] {
            return ChallengeSlots::TimeLeftToUnlock(*slot, TimeManager::UTCNow());
        });
    }
    // Stopped only when neither case applies; stopping without this check would end the countdown
    // just started above.
    if (!counting && !locked && _timer) {
        _timer->Stop(true);
    }
}

// The frame's visibility is itself the selection state; no separate flag has to be kept in step
// with it.
bool GameEventLeaderboardMissionView::IsSelected() const {
    return IsShown(_selectionFrame);
}

bool GameEventLeaderboardMissionView::IsReplaceShown() const {
    return _replaceButton && _replaceButton->SceneObject()->ActiveSelf();
}

// Clearing first lets Initialize and OnEnable both call this without any handler being registered
// twice. An inactive card ends up with no subscriptions, matching what OnDisable leaves.
void GameEventLeaderboardMissionView::Subscribe() {
    _subscriptions.clear();
    const auto controller = _controller.lock();
    if (controller == nullptr || !SceneObject()->ActiveInHierarchy()) {
        return;
    }
    GameEventChallenge& challenge = controller->Challenge();
    _subscriptions.push_back(
        challenge.SlotSelected.Subscribe([this](Slot& slot) { OnSlotSelected(slot); }));
    _subscriptions.push_back(challenge.SlotLockStateChanged.Subscribe([this](Slot& slot) {
        // The challenge raises its events for all its slots, so each card compares indices and
        // ignores the others. With the card on slot 2, an event for slot 1 changes nothing here.
        if (_slot && slot.SlotIndex() == _slot->SlotIndex()) {
            Refresh();
        }
    }));
    _subscriptions.push_back(challenge.MissionStateChanged.Subscribe([this](Mission& mission) {
        if (_slot && mission.ParentSlotIndex() == _slot->SlotIndex()) {
            Refresh();
        }
    }));
    _subscriptions.push_back(
        controller->PremiumPurchased.Subscribe([this] { OnPremiumPurchased(); }));
}

// Runs on every subscribed card, whichever slot was chosen: the card whose index matches shows its
// frame and the rest hide theirs, which keeps the selection to one slot without the cards knowing
// each other.
void GameEventLeaderboardMissionView::OnSlotSelected(Slot& slot) {
    const bool isMine = _slot && slot.SlotIndex() == _slot->SlotIndex();
    EngineClassesExtensions::SetActiveIfPresent(_selectionFrame, isMine);
    KillTweens();
    UpdateChangeButtonVisibility(isMine);
}

// Both conditions must hold: the selected card with a waiting mission offers the replacement,
// while a started mission or an empty slot hides the button even when selected.
void GameEventLeaderboardMissionView::UpdateChangeButtonVisibility(bool isMine) {
    const auto mission = CurrentMission();
    EngineClassesExtensions::SetActiveIfPresent(
        _replaceButton ? _replaceButton->SceneObject() : Engine::Ref<Engine::SceneObject>(),
        isMine && mission != nullptr && !mission->IsStarted());
}

// The premium ends every cool-down, and the medal points follow its multiplier; only its first
// purchase counts.
void GameEventLeaderboardMissionView::OnPremiumPurchased() {
    const auto controller = _controller.lock();
    // Leaving here for want of a controller or slot does not set the flag, so a later purchase
    // event still counts.
    if (_premiumHandled || controller == nullptr || _slot == nullptr) {
        return;
    }
    _premiumHandled = true;
    // A copy of the pointer keeps the slot alive through the call, even if the card is bound to
    // another one meanwhile.
    const auto slot = _slot;
    controller->Challenge().ForceUnlockSlot(*slot);
    UpdateState();
}

// Without the premium the replace offers it; with it the slot takes another mission at once and
// stays selected.
void GameEventLeaderboardMissionView::OnReplace() {
    const auto controller = _controller.lock();
    if (controller == nullptr || _slot == nullptr) {
        return;
    }
    if (!controller->IsActiveEventPremiumPurchased()) {
        ChallengeEventGoldenTicketScreen::Show();
        return;
    }
    // The swap runs in the middle of the effect, while the card is scaled to 0, so the change of
    // mission is not seen. The slot is captured at the tap. The selection callback comes after
    // StopMission, so that it acts on the slot as the replacement left it. OnDestroy kills the
    // sequence by its id, as these handlers point at the card.
    PlayReplaceEffect([this, slot = _slot, weak = _controller] {
        if (const auto owner = weak.lock()) {
            owner->Challenge().StopMission(*slot, true, false);
        }
        if (_onSelected) {
            _onSelected(*this);
        }
    });
}

// The slot's cool-down on the skip-time screen: skipped in full the slot unlocks; otherwise the
// card is drawn again and the premium is offered once its popup is due.
void GameEventLeaderboardMissionView::OnSkipTime() {
    if (_slot == nullptr) {
        return;
    }
    const auto slot = _slot;
    // The answer arrives later, so the callback holds the slot strongly and the controller weakly.
    // A full skip needs only those two and goes through even if the card is gone; only the partial
    // skip has to touch the card.
    ShowSkipTimeScreen(std::make_shared<TimeContainerSkipTimeParameters>(
        slot->LockedSlotTimeContainer(), kSkipTimePlacement,
        [card = Engine::Ref<GameEventLeaderboardMissionView>::From(this), slot,
         weak = _controller](bool fullySkipped) {
            const auto controller = weak.lock();
            if (controller == nullptr) {
                return;
            }
            if (fullySkipped) {
                controller->Challenge().ForceUnlockSlot(*slot);
                return;
            }
            // The card may have gone with its screen meanwhile.
            if (card && card->_slot == slot) {
                card->Refresh();
                card->TryShowPremiumScreen();
            }
        }));
}

// The lookup of an open premium screen comes last and keeps a second copy from being stacked on
// the first. Without a controller or a challenge record nothing is offered.
void GameEventLeaderboardMissionView::TryShowPremiumScreen() {
    const auto controller = _controller.lock();
    const auto record = controller ? controller->Challenge().Record() : nullptr;
    if (record != nullptr
        && ChallengeSlots::IsCanAutoShowPremiumPopup(*record, TimeManager::UTCNow())
        && !Loomwork::UI::UIScreenLayout::FindScreen<ChallengeEventGoldenTicketScreen>()) {
        ChallengeEventGoldenTicketScreen::Show();
    }
}

void GameEventLeaderboardMissionView::PlayReplaceEffect(std::function<void()> onMiddle) {
    const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<GameEventLeaderboardScreen>();
    if (!screen) {
        return;
    }
    // Must come before input is turned off, because stopping an earlier effect turns the screen's
    // input on again. In the opposite order the new effect would run with the screen still taking
    // taps.
    StopReplaceAnimation();
    screen->SetInteractable(false);
    Engine::Transform& card = Transform();
    // The callback falls at 0.05 + 0.15 = 0.2 s, with the card at scale 0; at 0.4 s the card is
    // back at full size, and the last 0.5 s only hold the input off. Unscaled time keeps the
    // sequence going while the game's time scale is 0, so the input does not stay off through a
    // pause.
    Engine::Tweens::Sequence()
        .Append(Engine::TransformTweens::Scale(card, 1.05f, 0.05f))
        .Append(Engine::TransformTweens::Scale(card, 0, 0.15f))
        .AppendCallback(std::move(onMiddle))
        .Append(Engine::TransformTweens::Scale(card, 1.05f, 0.15f))
        .Append(Engine::TransformTweens::Scale(card, 1, 0.05f))
        .AppendInterval(0.5f)
        .OnComplete([screen] {
            if (screen) {
                screen->SetInteractable(true);
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(_replaceTweenId);
}

void GameEventLeaderboardMissionView::StopReplaceAnimation() {
    Engine::Tweens::Kill(_replaceTweenId);
    if (_infoRoot) {
        _infoRoot->Transform().SetLocalScale(Engine::Vector3::One());
    }
    // The sequence gives input back only in its completion handler, so stopping it early has to do
    // so here.
    if (const auto screen =
            Loomwork::UI::UIScreenLayout::FindScreen<GameEventLeaderboardScreen>()) {
        screen->SetInteractable(true);
    }
}

bool GameEventLeaderboardMissionView::IsReplacePlaying() const {
    return Engine::Tweens::IsTweening(_replaceTweenId);
}

// Each call starts the pulse over from scale 1. Without the reset, a call in mid-pulse would take
// the enlarged size as the low end of the new one. The pulse goes from 1 to 1.04 in one second and
// back in the next, without end until it is killed.
void GameEventLeaderboardMissionView::PlayIdle() {
    if (!_infoRoot) {
        return;
    }
    Engine::Tweens::Kill(_idleTweenId);
    Engine::Transform& root = _infoRoot->Transform();
    root.SetLocalScale(Engine::Vector3::One());
    Engine::TransformTweens::Scale(root, kPulseScale, kPulseSeconds)
        .SetEase(Engine::Ease::InOutSine)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(_idleTweenId);
}

void GameEventLeaderboardMissionView::StopIdleAnimation() {
    // Has to be asked before the kill, after which the tween no longer counts as playing and the
    // enlarged scale would stay. When no idle pulse runs, the scale is left alone.
    if (IsIdlePlaying() && _infoRoot) {
        _infoRoot->Transform().SetLocalScale(Engine::Vector3::One());
    }
    Engine::Tweens::Kill(_idleTweenId);
}

bool GameEventLeaderboardMissionView::IsIdlePlaying() const {
    return Engine::Tweens::IsTweening(_idleTweenId);
}

// Asks for the button to be active through all its parents, but for the active layer only by its
// own flag. A locked slot fails the second test, since UpdateState hides that layer.
bool GameEventLeaderboardMissionView::CanPlayIdleAnimation() const {
    return _selectButton && _selectButton->SceneObject()->ActiveInHierarchy()
           && IsShown(_activeState);
}

void GameEventLeaderboardMissionView::PlayCompleteAnimation() {
    // Unlike the idle pulse, a running one is left as it is, so repeated calls do not make the
    // card jump back to scale 1.
    if (IsCompletePlaying()) {
        return;
    }
    Transform().SetLocalScale(Engine::Vector3::One());
    Engine::TransformTweens::Scale(Transform(), kPulseScale, kPulseSeconds)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(_completeTweenId);
}

// The scale is reset after the kill, so no further step of the pulse can overwrite it. It is reset
// even when no pulse was running.
void GameEventLeaderboardMissionView::StopCompleteAnimation() {
    Engine::Tweens::Kill(_completeTweenId);
    Transform().SetLocalScale(Engine::Vector3::One());
}

bool GameEventLeaderboardMissionView::IsCompletePlaying() const {
    return Engine::Tweens::IsTweening(_completeTweenId);
}

std::string GameEventLeaderboardMissionView::ProgressText() const {
    return TextOf(_progressText);
}

std::string GameEventLeaderboardMissionView::MedalText() const {
    return TextOf(_medalText);
}

std::string GameEventLeaderboardMissionView::LaurelText() const {
    return TextOf(_lavrText);
}

bool GameEventLeaderboardMissionView::IsLockedShown() const {
    return IsShown(_lockedState);
}

bool GameEventLeaderboardMissionView::IsFailedShown() const {
    return IsShown(_failedState);
}

bool GameEventLeaderboardMissionView::IsCompletedShown() const {
    return IsShown(_completedState);
}

bool GameEventLeaderboardMissionView::IsMissionTimerShown() const {
    return IsShown(_timerView);
}

bool GameEventLeaderboardMissionView::IsUnlockTimerShown() const {
    return IsShown(_lockedSlotTimerView);
}

// Before the card wakes there is no countdown object, and a default time span is returned.
Runtime::TimeSpan GameEventLeaderboardMissionView::CountdownLeft() const {
    return _timer ? _timer->TimeSpan() : Runtime::TimeSpan();
}

// The bounce is tagged with the card's transform.
void GameEventLeaderboardMissionView::KillTweens() {
    Engine::Tweens::Kill(Engine::TweenId(&Transform()));
}

// Both views attach to a single countdown, which is enough because UpdateState picks the one
// source and shows or hides each view by itself. Until this has run, UpdateState still shows the
// views but starts no countdown.
void GameEventLeaderboardMissionView::Awake() {
    _timer = std::make_shared<Loomwork::Timer::TweenTimerController>();
    for (const auto& view : {_timerView, _lockedSlotTimerView}) {
        if (view) {
            view->Attach(_timer);
        }
    }
}

void GameEventLeaderboardMissionView::OnEnable() {
    // A card enabled before Initialize has no slot to follow yet; Initialize subscribes it later.
    if (_slot != nullptr) {
        Subscribe();
    }
}

// The challenge's events are dropped while the card is hidden and taken up again by OnEnable. The
// tap handlers stay, as they are only bound in Initialize.
void GameEventLeaderboardMissionView::OnDisable() {
    _subscriptions.clear();
    StopIdleAnimation();
}

// The handlers and the tweens refer to this card or its transforms, so all of them are released
// here, and the countdown is disposed along with them.
void GameEventLeaderboardMissionView::OnDestroy() {
    _subscriptions.clear();
    _taps.clear();
    Engine::Tweens::Kill(_idleTweenId);
    Engine::Tweens::Kill(_completeTweenId);
    Engine::Tweens::Kill(_replaceTweenId);
    KillTweens();
    if (_timer) {
        _timer->Dispose();
    }
}

// These need the complete types of the fields, which the header only declares and the includes
// above supply.
RUNTIME_RECORD_CONVERSIONS(GameEventLeaderboardMissionView)
ENGINE_COMPONENT_TYPE(GameEventLeaderboardMissionView)

}  // namespace Game

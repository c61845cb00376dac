/*
 * Runs the result screen from its opening to its close. Loading resets the widgets and picks a
 * gift controller, then the opening animation leads through the announcer or the gift meter to the
 * reward panel. Presses of close, next or back and a watched panel ad all end in GiveReward
 * followed by CloseWithDelay, and Close then plays the exit and hands the output to the base
 * class. Three things hold the flow together: `_given` stops a second payment, the root's
 * interactable flag blocks input during waits, and tweens carry an id so that they can be killed
 * as a group. The close button's delayed fade has its own id, so it can restart alone.
 */
#include "meta_screens/result/result_screen.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <utility>

#include "game/play/game_hud_manager.h"
#include "game/play/service_configuration_helpers.h"
#include "game/play/session_screen_services.h"
#include "host/framework/loom_game_save_data.h"
#include "hud/announcer.h"
#include "hud/currency_reward_control.h"
#include "hud/effects/feedbacks_library.h"
#include "hud/effects/gift_controllers.h"
#include "hud/hud_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "platform/runtime/saturating_math.h"
#include "resources/resource_type.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/rewarded_video_button_module.h"

namespace Game {

namespace {

// Reads the object's own active flag, so a part that is still shrinking in AnimateHide counts as
// shown. A null part counts as hidden.
bool IsShown(const Engine::Component* part) {
    return part != nullptr && part->SceneObject()->ActiveSelf();
}

// Scales the transform in from 0 after `delay`, on real time, the screen as the tween's id.
void AnimateShow(Engine::Transform& transform, float duration, float delay, const void* id) {
    transform.SceneObject()->SetActive(true);
    transform.SetLocalScale(Engine::Vector3::Zero());
    Engine::TransformTweens::Scale(transform, 1, duration)
        .SetEase(ResultScreen::ShowEase)
        .SetDelay(delay)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(id);
}

// The object is switched off only when the tween completes; if the tween is killed first, the
// object stays active at whatever scale it had reached.
void AnimateHide(Engine::Transform& transform, float duration, float delay, const void* id) {
    Engine::TransformTweens::Scale(transform, 0, duration)
        .SetEase(ResultScreen::HideEase)
        .SetDelay(delay)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(id)
        .OnComplete([object = transform.SceneObject()] {
            if (object) {
                object->SetActive(false);
            }
        });
}

void HideAt(Engine::Component* part) {
    if (part != nullptr) {
        part->SceneObject()->SetActive(false);
    }
}

// Both lambdas hold a Ref and check it, so a button destroyed during the fade is skipped. The
// tween comes back without an id or time mode, and the caller has to set them for Kill to find it
// and for it to run on real time.
Engine::Tween FadeButton(Loomwork::UI::LoomButton& button, float to, float duration) {
    return Engine::Tweens::To(
        [target = Engine::Ref<Loomwork::UI::LoomButton>::From(&button)] {
            return target ? target->Alpha() : 0.0f;
        },
        [target = Engine::Ref<Loomwork::UI::LoomButton>::From(&button)](float alpha) {
            if (target) {
                target->SetAlpha(alpha);
            }
        },
        to, duration);
}

}  // namespace

void ResultScreen::Awake() {
    if (_closeButton) {
        _subscriptions.push_back(_closeButton->OnClick.Subscribe([this] { OnClosePressed(); }));
    }
    if (_nextButton) {
        _subscriptions.push_back(_nextButton->OnClick.Subscribe([this] { OnClosePressed(); }));
    }
    // The handlers capture `this` directly, so their subscriptions are kept in `_subscriptions`
    // and dropped in OnDestroy.
    if (_rewardControl && _rewardControl->Button()) {
        _rewardControl->Button()->SetAdsPlacement(RewardAdPlacement);
        _subscriptions.push_back(_rewardControl->Button()->AdImpressionComplete.Subscribe(
            [this](Loomwork::UI::RewardedVideoButtonModule&, bool watched) {
                OnRewardAdWatched(watched);
            }));
    }
    if (_giftAdButton) {
        _giftAdButton->SetAdsPlacement(GiftAdPlacement);
        _subscriptions.push_back(_giftAdButton->AdImpressionComplete.Subscribe(
            [this](Loomwork::UI::RewardedVideoButtonModule&, bool watched) {
                // An ad that was not watched counts as declining the gift, just like a press of
                // close during the offer: the reward panel comes next.
                if (!IsClosing()) {
                    SetGiftOfferResult(watched, 0);
                }
            }));
    }
}

void ResultScreen::OnLoaded(const ResultScreenInput& input) {
    _input = input;
    _output = {};
    // Cleared on each load, because a value left from an earlier opening would make OnClosePressed
    // and OnRewardAdWatched ignore the player.
    _given = false;
    if (_rewardControl) {
        _rewardControl->Hide(false, 0, 0);
        if (const Engine::Ref<GameHudManager> hud = GameHudManager::Instance()) {
            _rewardControl->SetCurrency(
                hud->CurrencyDefinitionAt(static_cast<int>(_input.Currency)));
        }
        _rewardControl->SetRewardMultiplier(_input.RewardMultiplier);
        _rewardControl->SetReward(_input.Reward);
        // Set after SetReward so that the custom line is the one that remains.
        if (_input.RewardText && !_input.RewardText->empty() && _rewardControl->RewardText()) {
            _rewardControl->RewardText()->SetText(*_input.RewardText);
        }
    }
    // The view type is checked even when no gift progress is to be shown, so an unknown value
    // fails the opening in either case, before any animation starts or any reward is given.
    switch (_input.GiftViewType) {
    case GiftViewType::GiftItem:
        _giftController = _giftItemController;
        break;
    case GiftViewType::GiftBox:
        _giftController = _giftBoxController;
        break;
    default:
        throw std::invalid_argument(Runtime::Format("Gift type '{0}' is not implemented.",
                                                    static_cast<int>(_input.GiftViewType)));
    }
    HideAt(_giftPercentText.Get());
    HideAt(_giftAdButton.Get());
    HideAt(_giftController.Get());
    if (_input.ShowGiftProgress && _giftController) {
        _giftController->SetGift(_input.GiftType);
        _giftController->SetProgress(_input.GiftProgress);
    }
    HideAt(_announcer.Get());
    HideAt(_nextButton.Get());
    HideAt(_closeButton.Get());
    if (_closeButton) {
        // OnBackButtonPressed reads this flag too, so the back button is also held off until
        // ShowRewardPanel or the delayed start in StartCloseButton turns it on.
        _closeButton->SetInteractable(false);
    }
    UIScreen::OnLoaded(input);
    if (const auto layout =
            _root ? _root->SceneObject()->GetComponent<Engine::UI::RectTransform>() : nullptr) {
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
    }
    AnimateIn();
}

void ResultScreen::AnimateIn() {
    if (_shade) {
        _shade->SetAlpha(0);
        Engine::UI::UiTweens::Fade(*_shade, 1, Duration)
            .SetEase(FadeInEase)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    // Staggers the parts: with a caption it starts at 0.1 s and the next part at 0.2 s; without
    // one the next part takes the 0.1 s slot.
    float delay = 0.1f;
    if (_caption) {
        AnimateShow(_caption->Transform(), Duration, 0.1f, this);
        delay = 0.2f;
    }
    if (_input.ShowGiftProgress) {
        ShowGiftProgress(delay);
    } else {
        ShowAnnouncer(delay);
    }
}

void ResultScreen::ShowAnnouncer(float delay) {
    if (_announcer) {
        _announcer->SceneObject()->SetActive(true);
        // With a caption the cheer starts at 0.2 + 0.1 = 0.3 s. The reward panel does not wait for
        // it.
        After(delay + 0.1f, [this] {
            if (_announcer) {
                _announcer->ShowGoodInfinite();
            }
        });
    }
    ShowRewardPanel(delay);
}

// Starting at 0.25 with a difference of 0.5 gives a target of 0.75, and the reward panel appears
// while the meter fills. A difference of 0.75 gives 1, and the panel waits until the gift is
// settled. Without a controller the gift is skipped and the panel shown at once.
void ResultScreen::ShowGiftProgress(float delay) {
    const float target = _input.GiftProgress + _input.GiftProgressDiff;
    if (!_giftController) {
        ShowRewardPanel(delay);
        return;
    }
    if (!_giftController->IsProgressViewEmbedded() && _giftPercentText) {
        AnimateShow(_giftPercentText->Transform(), Duration, delay, this);
    }
    AnimateShow(_giftController->Transform(), 0.4f, 0.1f, this);
    // A full meter holds the screen until its fill ends, then offers the gift.
    const bool full = target >= 1;
    if (full) {
        SetRootInteractable(false);
    }
    _giftController->SetProgressWithAnimation(target, delay + 0.7f, Duration, [this, full] {
        // The closing check keeps a late fill callback from unlocking the root and raising an
        // offer during the exit. For a meter that is not full the callback does nothing.
        if (full && !IsClosing()) {
            SetRootInteractable(true);
            ShowGiftOffer();
        }
    });
    if (!full) {
        ShowRewardPanel(delay);
    }
}

void ResultScreen::ShowGiftOffer() {
    // A free gift takes the same path as a watched ad, so it opens without any press.
    if (!_input.GiftForRewardedVideo) {
        SetGiftOfferResult(true, 0);
        return;
    }
    if (_giftAdButton) {
        AnimateShow(_giftAdButton->Transform(), Duration, 0, this);
        HudServices::ReportRewardedVideoOffer(_giftAdButton->AdsPlacement());
    }
    // Lets the player decline: once the button takes taps, OnClosePressed sees the offer and turns
    // it down instead of closing.
    StartCloseButton();
}

// The ad button's active flag is the only record of the offer. That is why the button is hidden at
// once with HideAt: during a shrinking tween the offer would still seem to stand.
bool ResultScreen::IsGiftOfferShown() const {
    return IsShown(_giftAdButton.Get());
}

void ResultScreen::SetGiftOfferResult(bool unlocked, float delay) {
    _output.IsGiftUnlocked = unlocked;
    if (!unlocked) {
        ShowRewardPanel(delay);
        return;
    }
    // Taps and the back button stay blocked while the gift opens; each path from here must unlock
    // the root again before showing the panel.
    SetRootInteractable(false);
    HideAt(_giftAdButton.Get());
    if (!_giftController) {
        SetRootInteractable(true);
        ShowRewardPanel(delay);
        return;
    }
    _giftController->OpenGiftBoxWithAnimation([this, delay] {
        if (!IsClosing()) {
            SetRootInteractable(true);
            ShowRewardPanel(delay);
        }
    });
}

// The last stage before closing, reached with or without a gift. A reward of zero or less gets the
// next button instead of the panel and its ad.
void ResultScreen::ShowRewardPanel(float delay) {
    HideAt(_giftAdButton.Get());
    if (_input.Reward > 0) {
        if (_rewardControl) {
            _rewardControl->Show(true, Duration, delay);
            if (_rewardControl->Button()) {
                HudServices::ReportRewardedVideoOffer(_rewardControl->Button()->AdsPlacement());
            }
        }
        StartCloseButton();
        return;
    }
    // Nothing to multiply: the next button closes, the close button stays hidden.
    if (_closeButton) {
        // The flag matters even for a hidden button: OnBackButtonPressed suppresses the back press
        // while it is false.
        _closeButton->SetInteractable(true);
    }
    if (_nextButton) {
        AnimateShow(_nextButton->Transform(), Duration, delay, this);
    }
}

// Can run twice in one opening, first for the gift offer and again for the reward panel, and each
// run starts the wait afresh. If the offer is declined 4 s after it appeared, the button takes
// taps again at 7 s.
void ResultScreen::StartCloseButton() {
    if (!_closeButton) {
        return;
    }
    // Kills only the fade under the button's own id; the screen's other tweens keep running.
    Engine::Tweens::Kill(_closeButton.Get());
    _closeButton->SceneObject()->SetActive(true);
    _closeButton->SetInteractable(false);
    _closeButton->SetAlpha(0);
    FadeButton(*_closeButton, 1, Duration)
        .SetEase(FadeInEase)
        .SetDelay(CloseButtonDelay)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(_closeButton.Get())
        .OnStart([button = _closeButton] {
            if (button) {
                button->SetInteractable(true);
            }
        });
}

// Shared by the close button, the next button and the back button. During a gift offer a press
// only declines the gift, and another press is needed to close.
void ResultScreen::OnClosePressed() {
    if (IsClosing()) {
        return;
    }
    if (IsGiftOfferShown()) {
        SetGiftOfferResult(false, 0);
        return;
    }
    // IsClosing does not cover the wait in CloseWithDelay, since closing begins only in Close.
    // This check makes a second tap in that time give nothing.
    if (_given) {
        return;
    }
    _output.Reward = _input.Reward;
    GiveReward(_output.Reward);
    CloseWithDelay();
}

void ResultScreen::OnRewardAdWatched(bool watched) {
    if (!watched || IsClosing() || _given) {
        return;
    }
    // Multiplies in 64 bits and then clamps: 50 x 3 gives 150, while 1,000,000,000 x 3 exceeds the
    // 32-bit range and becomes 2,147,483,647.
    _output.Reward = Runtime::SaturateToInt32(std::int64_t{_input.Reward}
                                              * std::int64_t{_input.RewardMultiplier});
    GiveReward(_output.Reward);
    CloseWithDelay();
}

void ResultScreen::GiveReward(int value) {
    _given = true;
    const int currency = static_cast<int>(_input.Currency);
    const std::shared_ptr<Loomwork::LoomGameSaveData> save = Loomwork::LoomGameSaveData::Instance();
    if (save) {
        // The save changes before the HUD effect starts, so the balance read by the callback below
        // already includes the reward.
        save->ChangeCurrency(currency, value, CurrencyPlacement);
    }
    if (const Engine::Ref<GameHudManager> hud = GameHudManager::Instance()) {
        // The effect flies from the reward number, or from the screen's own position when there is
        // no such text.
        const Engine::Vector3 from = _rewardControl && _rewardControl->RewardValueText()
                                         ? _rewardControl->RewardValueText()->Transform().Position()
                                         : SceneObject()->Transform().Position();
        hud->SetCurrencyWithFx(
            currency, value,
            [currency] {
                const auto current = Loomwork::LoomGameSaveData::Instance();
                return current ? current->GetCurrency(currency) : 0;
            },
            from, GameHudManager::CurrencyFxDuration);
    }
    if (_input.Currency == Currency::Money) {
        if (const Engine::Ref<FeedbacksLibrary>& library = FeedbacksLibrary::Instance()) {
            library->PlayResourceSpend(ResourceType::Money);
        }
    }
}

void ResultScreen::CloseWithDelay() {
    SetRootInteractable(false);
    After(Duration, [this] {
        // At most one of the two is shown, and the review prompt goes first. If it is allowed by
        // the input but not by the helper, the interstitial gets its turn.
        if (_input.AllowToShowRateApp && AppReviewServiceHelper::IsReviewRequestAllowed()) {
            AppReviewServiceHelper::TryRequestReview();
            Close(_output);
        } else if (_input.ShowInterstitial) {
            SessionScreenServices::Current().ShowInterstitial(
                InterstitialPlacement, [self = Engine::Ref<ResultScreen>::From(this)] {
                    if (self) {
                        self->Close(self->_output);
                    }
                });
        } else {
            Close(_output);
        }
    });
}

// Plays the exit and calls the base Close only at its end. Calls made while the screen is not
// active or is already closing are ignored.
void ResultScreen::Close(const ResultScreenOutput& result) {
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    ClosingStarted();
    SetRootInteractable(false);
    // Has to come before the hide tweens below, which use the same id and would be killed with the
    // rest. It also drops pending After actions, such as a cheer that has not started.
    Engine::Tweens::Kill(this);
    // The close button's delayed fade runs under the button's own id, so the kill above misses it;
    // left alive, it would make the button interactable during the exit.
    for (const Engine::Component* part :
         std::initializer_list<const Engine::Component*>{_shade.Get(), _closeButton.Get()}) {
        if (part != nullptr) {
            Engine::Tweens::Kill(part);
        }
    }
    if (IsShown(_announcer.Get())) {
        _announcer->Hide();
    }
    if (IsShown(_closeButton.Get())) {
        FadeButton(*_closeButton, 0, Duration)
            .SetEase(FadeOutEase)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    if (IsShown(_nextButton.Get())) {
        AnimateHide(_nextButton->Transform(), Duration, 0, this);
    }
    // Grows with the parts on show: 0.1 s with the reward panel, 0.2 s with the percent text as
    // well. The shade then fades from 0.2 to 0.7 s, so it does not finish before the other hide
    // tweens here.
    float delay = 0;
    if (_rewardControl && _rewardControl->IsVisible()) {
        _rewardControl->Hide(true, Duration, 0.1f);
        delay = 0.1f;
    }
    if (IsShown(_caption.Get())) {
        AnimateHide(_caption->Transform(), Duration, delay, this);
    }
    if (IsShown(_giftPercentText.Get())) {
        delay += 0.1f;
        AnimateHide(_giftPercentText->Transform(), Duration, delay, this);
    }
    if (IsShown(_giftController.Get())) {
        AnimateHide(_giftController->Transform(), 0.4f, 0.1f, this);
    }
    // Copies the result, since the caller's reference may be to `_output` and the callback runs
    // later.
    const auto close = [self = Engine::Ref<ResultScreen>::From(this), result] {
        if (self) {
            self->UIScreen::Close(result);
        }
    };
    if (!_shade) {
        // Without a shade, a timer of the same length ends the exit.
        After(delay + Duration, close);
        return;
    }
    Engine::UI::UiTweens::Fade(*_shade, 0, Duration)
        .SetEase(FadeOutEase)
        .SetDelay(delay)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete(close);
}

void ResultScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // A missing root or close button counts as taking taps, so its absence does not block the back
    // button.
    const bool rootTakesTaps = !_root || _root->Interactable();
    const bool closeTakesTaps = !_closeButton || _closeButton->Interactable();
    if (!rootTakesTaps || !closeTakesTaps || IsClosing()) {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
        return;
    }
    if (IsGiftOfferShown()) {
        // The press is used up by declining the gift, so it must not go on to act as a back press
        // as well.
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
    OnClosePressed();
}

void ResultScreen::SetRootInteractable(bool interactable) {
    if (_root) {
        _root->SetInteractable(interactable);
    }
}

// Actions may capture `this` directly because OnDestroy kills the tweens under this id. Close
// kills them too, so an action still waiting then never runs.
void ResultScreen::After(float delay, std::function<void()> action) {
    Engine::Tweens::Sequence()
        .AppendInterval(delay)
        .AppendCallback(std::move(action))
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void ResultScreen::OnDestroy() {
    // Both ids are killed and the subscriptions dropped before the base teardown, so no callback
    // that captured `this` can fire afterwards.
    Engine::Tweens::Kill(this);
    if (_closeButton) {
        Engine::Tweens::Kill(_closeButton.Get());
    }
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

void RegisterResultScreenComponentTypes() {
    Engine::ComponentTypes::Register<ResultScreen>();
}

// The header declares these conversions as defined elsewhere; this is that place.
RUNTIME_RECORD_CONVERSIONS(ResultScreen)

}  // namespace Game

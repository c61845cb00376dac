#pragma once

// The screen that closes a stage of play with a currency reward: a caption, then the announcer's
// cheer or a gift meter that fills, then the reward panel with its rewarded ad that multiplies the
// reward, and a plain close button that fades in 3 s later. A gift meter that reaches full offers
// the gift, free or for a rewarded ad, before the panel. Closing gives the reward to the save's
// currency with the HUD's flying count-up, then shows the review prompt or an interstitial ad
// before the screen goes. Everything runs on real time.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/tween/ease.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "save/currency.h"
#include "save/gift_utils.h"
#include "ui/screens/ui_screen.h"

namespace Engine {
class Transform;
}

namespace Engine::UI {
class CanvasGroup;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
class RewardedVideoButtonModule;
}  // namespace Loomwork::UI

namespace Game {

class Announcer;
class BaseGiftController;
class CurrencyRewardControl;
class GiftBoxController;
class GiftItemController;

struct ResultScreenInput {
    Game::Currency Currency = Game::Currency::Money;
    // Replaces the reward panel's line when not empty.
    std::optional<std::string> RewardText{};
    int Reward = 0;
    int RewardMultiplier = 3;
    bool AllowToShowRateApp = true;
    bool ShowInterstitial = true;
    bool ShowGiftProgress = false;
    Game::GiftViewType GiftViewType = Game::GiftViewType::GiftItem;
    Game::GiftType GiftType = Game::GiftType::TempGift1;
    // 0 to 1; the meter fills from it by the difference.
    float GiftProgress = 0;
    float GiftProgressDiff = 0;
    bool GiftForRewardedVideo = false;
};

struct ResultScreenOutput {
    // What was given.
    int Reward = 0;
    bool IsGiftUnlocked = false;
};

class ResultScreen final
    : public Loomwork::UI::UIScreen<ResultScreen, ResultScreenInput, ResultScreenOutput> {
public:
    static constexpr const char* SceneName = "ResultScreen";
    static constexpr float CloseButtonDelay = 3.0f;
    static constexpr float Duration = 0.5f;
    static constexpr const char* CurrencyPlacement = "result_x3";
    static constexpr const char* RewardAdPlacement = "ad_rewarded_result_xmoney";
    static constexpr const char* GiftAdPlacement = "ad_rewarded_result_gift";
    static constexpr const char* InterstitialPlacement = "ad_interstitial_result";
    static constexpr Engine::Ease ShowEase = Engine::Ease::OutBack;
    static constexpr Engine::Ease FadeInEase = Engine::Ease::OutQuad;
    static constexpr Engine::Ease HideEase = Engine::Ease::InBack;
    static constexpr Engine::Ease FadeOutEase = Engine::Ease::InQuad;

    const ResultScreenInput& Input() const { return _input; }

    const ResultScreenOutput& Output() const { return _output; }

    // The gift meter the input chose; none before the opening.
    const Engine::Ref<BaseGiftController>& GiftController() const { return _giftController; }

    const Engine::Ref<CurrencyRewardControl>& RewardControl() const { return _rewardControl; }

    const Engine::Ref<Announcer>& ScreenAnnouncer() const { return _announcer; }

    const Engine::Ref<Loomwork::UI::LoomButton>& CloseButton() const { return _closeButton; }

    const Engine::Ref<Loomwork::UI::LoomButton>& NextButton() const { return _nextButton; }

    const Engine::Ref<Loomwork::UI::RewardedVideoButtonModule>& GiftAdButton() const {
        return _giftAdButton;
    }

    // Whether the gift's ad offer stands, so that a close declines it.
    bool IsGiftOfferShown() const;

    void Close(const ResultScreenOutput& result) override;
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    // The gift's answer: opened (free or after a watched ad) or declined; then the reward panel
    // after `delay`.
    void SetGiftOfferResult(bool unlocked, float delay);

    template <class Self = ResultScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_root", &Self::_root),
                          Field("_shade", &Self::_shade),
                          Field("_caption", &Self::_caption),
                          Field("_giftPercentText", &Self::_giftPercentText),
                          Field("_giftItemController", &Self::_giftItemController),
                          Field("_giftBoxController", &Self::_giftBoxController),
                          Field("_announcer", &Self::_announcer),
                          Field("_rewardControl", &Self::_rewardControl),
                          Field("_giftAdButton", &Self::_giftAdButton),
                          Field("_nextButton", &Self::_nextButton),
                          Field("_closeButton", &Self::_closeButton)};
    }

protected:
    void Awake() override;
    void OnLoaded(const ResultScreenInput& input) override;
    void OnDestroy() override;

private:
    void AnimateIn();
    void ShowAnnouncer(float delay);
    void ShowGiftProgress(float delay);
    void ShowGiftOffer();
    void ShowRewardPanel(float delay);
    void StartCloseButton();
    void OnClosePressed();
    void OnRewardAdWatched(bool watched);
    void GiveReward(int value);
    void CloseWithDelay();
    void SetRootInteractable(bool interactable);
    // Runs `action` after `delay` real seconds, with the screen as the tween's id.
    void After(float delay, std::function<void()> action);

    Engine::Ref<Engine::UI::CanvasGroup> _root;
    Engine::Ref<Engine::UI::CanvasGroup> _shade;
    Engine::Ref<Engine::UI::UIText> _caption;
    Engine::Ref<Engine::UI::UIText> _giftPercentText;
    Engine::Ref<GiftItemController> _giftItemController;
    Engine::Ref<GiftBoxController> _giftBoxController;
    Engine::Ref<Announcer> _announcer;
    Engine::Ref<CurrencyRewardControl> _rewardControl;
    Engine::Ref<Loomwork::UI::RewardedVideoButtonModule> _giftAdButton;
    Engine::Ref<Loomwork::UI::LoomButton> _nextButton;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;

    ResultScreenInput _input;
    ResultScreenOutput _output;
    Engine::Ref<BaseGiftController> _giftController;
    // Set once a close, a watched ad or the next button has given the reward.
    bool _given = false;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(ResultScreen, "Game.ResultScreen");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResultScreen);

// The scene components of the result screen's scene.
void RegisterResultScreenComponentTypes();

}  // namespace Game

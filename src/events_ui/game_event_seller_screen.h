#pragma once

// The screen of a resource seller standing in the world: the seller's fixed reward for its price
// (the price button) or for a rewarded ad or a ticket. A reward is given at the hero, the screen
// stays open and the seller cools down for its settings' seconds, kept in the save, showing the
// countdown in place of the buttons until it has run out; a seller met for the first time is
// ready at once. Without the price the not-enough hint opens ("resource_seller") and nothing
// changes; an ad not watched to the end gives nothing and starts no cooldown. The close button and
// the shade close it; the back button too once the panel has opened. A seller without settings
// logs it and closes at once. Every tween runs on unscaled time with the screen as its id.
//
//     GameEventSellerScreen::Show({.SellerId = "event_seller"});

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/game_settings_fwd.h"
#include "ui/screens/ui_screen.h"

namespace Engine {
class SceneObject;

namespace UI {
class Button;
class CanvasGroup;
class UIText;
}  // namespace UI
}  // namespace Engine

namespace Loomwork::UI {
class LoomButton;
}

namespace Loomwork::Timer {
class LegacyTextTimerView;
class TweenTimerController;
}  // namespace Loomwork::Timer

namespace Sunmeadow::UI {
class ResourceButtonModuleLegacy;
}

namespace Game {

class TicketRewardedVideoButtonModule;
class TimeContainer;

struct GameEventSellerScreenParameters {
    // The seller's entity id, which names its settings and its saved cooldown.
    std::string SellerId;
};

class GameEventSellerScreen final
    : public Loomwork::UI::UIScreen<GameEventSellerScreen, GameEventSellerScreenParameters> {
public:
    using Parameters = GameEventSellerScreenParameters;

    static constexpr const char* Placement = "GetResourceSeller";
    static constexpr const char* AdPlacement = "ad_rewarded_resource_seller";
    static constexpr const char* NotEnoughSource = "resource_seller";
    static constexpr float kShowSeconds = 0.3f;
    static constexpr float kHideSeconds = 0.2f;

    // While the seller's last reward is younger than its cooldown.
    [[nodiscard]] bool IsCooling() const;

    [[nodiscard]] const SettingsRecords::ResourceSeller* Settings() const { return _settings; }

    const Engine::Ref<Engine::UI::UIText>& PricePrizeText() const { return _pricePrizeText; }

    const Engine::Ref<Engine::UI::UIText>& RewardedPrizeText() const { return _rewardedPrizeText; }

    const Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy>& PriceButton() const {
        return _priceButtonModule;
    }

    // The countdown's text while cooling.
    [[nodiscard]] std::string CountdownText() const;

    [[nodiscard]] bool IsPanelInteractable() const;

    // The close button's and the shade's tap.
    void CloseScreen();

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = GameEventSellerScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_canvasGroup", &Self::_canvasGroup),
            Field("_ticketRewardedVideoButtonModule", &Self::_ticketRewardedVideoButtonModule),
            Field("_priceButtonModule", &Self::_priceButtonModule),
            Field("_closeButton", &Self::_closeButton),
            Field("_touchBlocker", &Self::_touchBlocker),
            Field("_rewardedPrizeText", &Self::_rewardedPrizeText),
            Field("_pricePrizeText", &Self::_pricePrizeText),
            Field("_skipTimerMode", &Self::_skipTimerMode),
            Field("_normalMode", &Self::_normalMode),
            Field("_timerView", &Self::_timerView)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;

private:
    // The seller's saved cooldown; null without a save or settings.
    [[nodiscard]] TimeContainer* Cooldown() const;
    void Present();
    void RefreshButtons();
    void StartCooldownView();
    void StopCooldownView();
    void GiveReward(const SettingsRecords::SellerReward& reward, bool paid);

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<TicketRewardedVideoButtonModule> _ticketRewardedVideoButtonModule;
    Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> _priceButtonModule;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Engine::UI::UIText> _rewardedPrizeText;
    Engine::Ref<Engine::UI::UIText> _pricePrizeText;
    Engine::Ref<Engine::SceneObject> _skipTimerMode;
    Engine::Ref<Engine::SceneObject> _normalMode;
    Engine::Ref<Loomwork::Timer::LegacyTextTimerView> _timerView;

    std::string _sellerId;
    const SettingsRecords::ResourceSeller* _settings = nullptr;
    std::shared_ptr<Loomwork::Timer::TweenTimerController> _timer;
    Runtime::ScopedSubscription _timerEnded;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(GameEventSellerScreen, "Game.GameEventSellerScreen");

// The conversions of the screen's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventSellerScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventSellerScreen);

}  // namespace Game

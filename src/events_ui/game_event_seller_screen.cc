/*
 * Runs a seller's panel from opening to closing. Awake wires the buttons, and OnLoaded looks up
 * the settings, fills in the price and prize texts and starts the pop-in. Both ways of earning a
 * reward meet in GiveReward, which restarts the saved cooldown and rebuilds the countdown view.
 * The buttons and the timer hold no cooldown state of their own: they reread the saved container
 * through Cooldown. Closing and destruction both drop the timer, the subscriptions and the tweens
 * keyed to the screen.
 */
#include "events_ui/game_event_seller_screen.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "buildings/buildings_services.h"
#include "buildings/popup_animation.h"
#include "hud/resource_button_module.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "missions/guidance/not_enough.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/format.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/current_save.h"
#include "save/live_features_area.h"
#include "save/time_container.h"
#include "settings/game_resource_seller_settings.h"
#include "settings/game_settings.h"
#include "store/rewards/product.h"
#include "store/rewards/products_helper.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/text_timer_view.h"
#include "ui/widgets/tween_timer_controller.h"
#include "world/location.h"

namespace Game {

using Engine::TimeMode;

namespace {

// "x10": the amount of a reward's first entry; nothing without one.
std::string PrizeText(const GameSettings::SellerReward& reward) {
    // Only the first entry is shown, although GiveReward hands out all of them.
    if (reward.Rewards().empty()) {
        return {};
    }
    // A failed format leaves the label blank instead of letting the exception stop the loading of
    // the screen.
    try {
        return Runtime::Format("x{0}", reward.Rewards().front().Amount());
    } catch (const Runtime::FormatException&) {
        return {};
    }
}

}  // namespace

bool GameEventSellerScreen::IsCooling() const {
    const TimeContainer* cooldown = Cooldown();
    // Without a container the seller counts as ready, so RefreshButtons shows the normal mode.
    return cooldown != nullptr && cooldown->IsActive();
}

bool GameEventSellerScreen::IsPanelInteractable() const {
    // False during the pop-in, after closing has begun and when there is no canvas group.
    return !IsClosing() && _canvasGroup && _canvasGroup->Interactable();
}

std::string GameEventSellerScreen::CountdownText() const {
    // Tests the whole hierarchy, so a text left over in a hidden countdown is not returned.
    if (!_timerView || !_skipTimerMode || !_skipTimerMode->ActiveInHierarchy()) {
        return {};
    }
    const auto text = _timerView->SceneObject()->GetComponent<Engine::UI::UIText>();
    return text ? text->Text() : std::string();
}

TimeContainer* GameEventSellerScreen::Cooldown() const {
    const std::shared_ptr<LiveFeaturesArea> area = CurrentSaveArea<LiveFeaturesArea>();
    if (area == nullptr || _settings == nullptr) {
        return nullptr;
    }
    // A negative setting is clamped, so -5 seconds becomes 0. The pointer leads into the save
    // area; callers use it at once and fetch it again next time instead of storing it.
    return &area->GetResourceSellerTimerContainer(_sellerId,
                                                  std::max(0, _settings->CoolDownSeconds()));
}

void GameEventSellerScreen::Awake() {
    if (_ticketRewardedVideoButtonModule) {
        _ticketRewardedVideoButtonModule->Initialize(AdPlacement, Placement);
        _subscriptions.push_back(_ticketRewardedVideoButtonModule->TicketAdUseCompleted.Subscribe(
            [this](bool, bool success) {
                // The subscription is made before OnLoaded sets the settings, hence the null test.
                // The closing test keeps a late ad result from paying out on a screen that is
                // going away.
                if (success && _settings != nullptr && !IsClosing()) {
                    GiveReward(_settings->Adsrewards(), false);
                }
            }));
    }
    if (_priceButtonModule) {
        _subscriptions.push_back(_priceButtonModule->SuccessPurchase.Subscribe([this] {
            if (_settings != nullptr && !IsClosing()) {
                GiveReward(_settings->CurrencyRewards(), true);
            }
        }));
        _subscriptions.push_back(
            _priceButtonModule->NotEnough.Subscribe([](ResourceType type, int missing) {
                NotEnough::Something(type, missing, NotEnoughSource, false);
            }));
    }
    if (_closeButton) {
        _subscriptions.push_back(_closeButton->OnClick.Subscribe([this] { CloseScreen(); }));
    }
    if (_touchBlocker) {
        _subscriptions.push_back(_touchBlocker->OnClick.Subscribe([this] {
            // Done before CloseScreen, which clears the subscription this callback belongs to;
            // keep anything that needs the captured screen ahead of that call.
            _touchBlocker->SetInteractable(false);
            CloseScreen();
        }));
    }
}

void GameEventSellerScreen::OnLoaded(const Parameters& parameters) {
    UIScreen::OnLoaded(parameters);
    _sellerId = parameters.SellerId;
    _settings = GameSettings::Get().ResourceSellers().GetSellerSettings(_sellerId);
    if (_settings == nullptr) {
        Runtime::Console::LogError("Seller screen: the seller '" + _sellerId
                                   + "' has no seller settings.");
        CloseScreen();
        // Everything below dereferences the settings, so loading must stop here.
        return;
    }
    const ResourceSet& price = _settings->CurrencyRewards().Price();
    if (_priceButtonModule) {
        _priceButtonModule->Initialize(price.Type(), price.Count(), Placement);
    }
    if (_ticketRewardedVideoButtonModule) {
        _ticketRewardedVideoButtonModule->Initialize("", "");
    }
    if (_pricePrizeText) {
        _pricePrizeText->SetText(PrizeText(_settings->CurrencyRewards()));
    }
    if (_rewardedPrizeText) {
        _rewardedPrizeText->SetText(PrizeText(_settings->Adsrewards()));
    }
    StartCooldownView();
    Present();
    AnalyticsHelper::TrackWaterWorkerScreenOpened();
}

void GameEventSellerScreen::Present() {
    // No shade: the panel alone pops in.
    HidePopup({}, _canvasGroup);
    if (_canvasGroup) {
        // Taps stay off until the pop-in's completion callback turns them on; until then
        // OnBackButtonPressed suppresses the back button as well.
        _canvasGroup->SetInteractable(false);
    }
    AnimatePopup(
        {}, _canvasGroup, this, 0, 1, kShowSeconds, Engine::Ease::Unset, Engine::Ease::OutBack,
        InteractableWhenPopped(Engine::Ref<GameEventSellerScreen>::From(this), _canvasGroup, {}));
}

void GameEventSellerScreen::RefreshButtons() {
    const bool cooling = IsCooling();
    if (_normalMode) {
        _normalMode->SetActive(!cooling);
    }
    if (_skipTimerMode) {
        _skipTimerMode->SetActive(cooling);
    }
}

void GameEventSellerScreen::StartCooldownView() {
    StopCooldownView();
    // Runs before the early return, so a ready seller gets its buttons even though no timer is
    // made.
    RefreshButtons();
    if (!IsCooling()) {
        return;
    }
    _timer = std::make_shared<Loomwork::Timer::TweenTimerController>();
    _timer->ChangeUpdatePeriod(1);
    if (_timerView) {
        _timerView->Attach(_timer);
    }
    // The timer is the screen's own: its callbacks hold the screen weakly, so that a screen torn
    // down without its destroy (a dropped scene) is still freed.
    const std::weak_ptr<GameEventSellerScreen> weak =
        Engine::Ref<GameEventSellerScreen>::From(this).Shared();
    // The end handler and the view are attached before Start, so anything the timer raises on
    // starting finds them in place. The handler only swaps the modes; the timer object stays until
    // the next StopCooldownView.
    _timerEnded = _timer->Ended().Subscribe([weak] {
        if (const Engine::Ref<GameEventSellerScreen> self{weak.lock()}) {
            self->RefreshButtons();
        }
    });
    // The timer asks for the remaining time through this callback, so a changed cooldown in the
    // save shows up by itself. If the screen or the container is gone, it gets a default time
    // span.
    _timer->Start([weak] {
        const Engine::Ref<GameEventSellerScreen> self{weak.lock()};
        const TimeContainer* cooldown = self ? self->Cooldown() : nullptr;
        return cooldown != nullptr ? cooldown->GetCurrentTimeSpan() : Runtime::TimeSpan();
    });
}

void GameEventSellerScreen::StopCooldownView() {
    // Unsubscribes before disposing, so disposal cannot call back into RefreshButtons. Calling
    // this with no timer running does nothing more.
    _timerEnded = {};
    if (_timer) {
        _timer->Dispose();
        _timer.reset();
    }
}

void GameEventSellerScreen::GiveReward(const GameSettings::SellerReward& reward, bool paid) {
    const Engine::Ref<Location>& location = Location::Instance();
    // Stays null when there is no location or no player character; the products are still given,
    // with a null transform.
    Engine::Transform* hero = location && location->PlayerCharacter()
                                  ? &location->PlayerCharacter()->Transform()
                                  : nullptr;
    for (const RewardSettings& entry : reward.Rewards()) {
        if (const std::shared_ptr<IProduct> product = ProductsHelper::GetProduct(entry)) {
            product->Give(hero, Placement, true);
        }
    }
    // Plays the spending feedback only; no price is deducted here. An ad reward passes false and
    // skips it.
    if (paid) {
        BuildingsServices::Current().PlayResourceSpendFeedback(reward.Price().Type());
    }
    // The cooldown must restart before StartCooldownView, which checks IsCooling to choose between
    // the buttons and the countdown.
    if (TimeContainer* cooldown = Cooldown()) {
        cooldown->UpdateLastIterationTime(0);
    }
    StartCooldownView();
}

void GameEventSellerScreen::CloseScreen() {
    // Lets only the first request through, so a second tap during the hide animation does not
    // start it again.
    if (!BeginClosing()) {
        return;
    }
    StopCooldownView();
    _subscriptions.clear();
    ClosingStarted();
    // Stops a pop-in still under way, which would otherwise work against the hide tweens. It must
    // come before them, since they take the same id and would be killed too.
    Engine::Tweens::Kill(this);
    const auto self = Engine::Ref<GameEventSellerScreen>::From(this);
    if (!_canvasGroup) {
        Close({});
        return;
    }
    // The fade and the shrink both last 0.2 seconds, and only the shrink carries the completion
    // callback, so Close is called once.
    _canvasGroup->SetInteractable(false);
    Engine::UI::UiTweens::Fade(*_canvasGroup, 0, kHideSeconds)
        .SetEase(Engine::Ease::OutExpo)
        .SetTimeMode(TimeMode::Unscaled)
        .SetId(this);
    Engine::TransformTweens::Scale(_canvasGroup->Transform(), {0, 0, 1}, kHideSeconds)
        .SetTimeMode(TimeMode::Unscaled)
        .SetId(this)
        .OnComplete([self] {
            if (self) {
                self->Close({});
            }
        });
}

void GameEventSellerScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // A press during the pop-in or the hide animation is suppressed instead of closing the screen.
    if (IsPanelInteractable()) {
        CloseScreen();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void GameEventSellerScreen::OnDestroy() {
    // The screen can be destroyed without CloseScreen having run, so the same cleanup is repeated
    // here; after a normal close it finds little left to do.
    StopCooldownView();
    _subscriptions.clear();
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(GameEventSellerScreen)
ENGINE_COMPONENT_TYPE(GameEventSellerScreen)

}  // namespace Game

/*
 * Runs the mine pass page from first show to the prizes landing in the strip. Enabling the page
 * fetches the events controller and, until one attempt succeeds, tries to bind the event's config
 * and its saved container; nearly everything else relies on that binding. A tap on the load button
 * spends ore, gives rewards and advances the container at once, while the visuals follow as a
 * chain: cart fill, reward screen, row moving on, prizes flying. Button state is recomputed from
 * the save whenever ore, focus or level changes. Tweens carry the page as their id, so disabling
 * or destroying it stops them together.
 */
#include "events_ui/game_event_screen_mine_pass_page.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "events_ui/game_event_mine_pass_reward_screen.h"
#include "events_ui/game_event_screen_base.h"
#include "events_ui/mine_pass_premium_purchased_screen.h"
#include "events_ui/product_view_item.h"
#include "extensions/core/engine_classes_extensions.h"
#include "extensions/core/tarn_date_time_utils.h"
#include "game/clock/time_manager.h"
#include "game/play/session_screen_services.h"
#include "island_screens/base_exchange_resource_item.h"
#include "missions/passes/mine_pass_track.h"
#include "platform/engine/component_types.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/format.h"
#include "platform/runtime/saturating_math.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/current_save.h"
#include "save/game_events_data.h"
#include "save/live_features_area.h"
#include "save/mine_pass_container.h"
#include "save/resource_storage_area.h"
#include "save/timers_and_offers_area.h"
#include "settings/game_event_settings.h"
#include "settings/game_event_types.h"
#include "settings/mine_pass_settings.h"
#include "store/rewards/product.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

constexpr const char* kPassPlayerStorage = "PlayerStorage";

// Accepts an unset reference, so a page without one of its buttons still works.
void ShowPassButton(const Engine::Ref<Loomwork::UI::LoomButton>& button, bool shown) {
    if (button) {
        button->SceneObject()->SetActive(shown);
    }
}

}  // namespace

// With target 100, points 30 and stock 120 the price is 70; with points 130 the difference is -30
// and the price 0; with points 30 and stock 50 it is 50. The inner max keeps the upper bound from
// dropping below 0, since std::clamp needs its low bound not to exceed its high one.
int MinePassLoadPrice(int target, int points, int stock) {
    return std::clamp(Runtime::SafeMinus(target, points), 0, std::max(0, stock));
}

GameEventScreenMinePassPage::GameEventScreenMinePassPage()
    : _previewScroll(std::make_unique<MinePassViewAdapter>()) {}

// Defined here because the header only forward-declares MinePassViewAdapter, and destroying the
// unique_ptr to it needs the complete type.
GameEventScreenMinePassPage::~GameEventScreenMinePassPage() = default;

// Taps are wired once for the page's whole life and dropped in OnDestroy. They can arrive before
// the page has its config or controller, so each handler checks for what it needs.
void GameEventScreenMinePassPage::Awake() {
    if (_loadCartButton) {
        _taps.push_back(_loadCartButton->OnClick.Subscribe([this] { LoadCart(); }));
    }
    if (_getMoreOreButton) {
        // The owner screen's way to the ore: its hint's tab, exchange or not-enough screen.
        _taps.push_back(_getMoreOreButton->OnClick.Subscribe([this] {
            const auto screen = SceneObject()->GetComponentInParent<GameEventScreenBase>();
            // The config stays null until TryInitializePage finds one, and without it there is no
            // resource type to ask for.
            if (screen && _minePassConfig != nullptr) {
                screen->ShowNotEnoughScreen(_minePassConfig->PassPointsLoadResources(),
                                            GameEventScreenBase::kNotEnoughPlacement);
            }
        }));
    }
    if (_bntUnlockPremiumRewards) {
        _taps.push_back(_bntUnlockPremiumRewards->OnClick.Subscribe([this] {
            if (const auto controller = _gameEventsController.lock()) {
                MinePassRewardsUtils::OpenPremiumPopup(*controller);
            }
        }));
    }
}

void GameEventScreenMinePassPage::OnEnable() {
    const auto controller = CurrentGameEventsController();
    if (controller == nullptr) {
        return;
    }
    // Held weakly, so the page does not keep the controller alive; later uses lock it and cope
    // with null.
    _gameEventsController = controller;
    // Refreshes a page that was bound on an earlier show. It stands before TryInitializePage
    // because a first initialization does this same work itself and would otherwise be followed by
    // a second pass. The premium subscription is renewed because OnDisable drops it.
    if (_isInitialized) {
        _premiumPurchased = controller->PremiumPurchased.Subscribe(
            [this] { ShowPassButton(_bntUnlockPremiumRewards, false); });
        _previewScroll->ReCenter();
        CreatePrizePreview(false);
        UpdateButtons();
        _minePassRewardsController->CreateRewards(_minePassContainer->GetRewardsHistory(), false);
    }
    TryInitializePage(*controller);
}

// Runs on each enable, not only the first: the part above the initialized check repeats every
// time, the part below it runs until one attempt succeeds.
void GameEventScreenMinePassPage::TryInitializePage(GameEventsController& controller) {
    const std::string eventId = controller.ActiveEventId();
    if (!eventId.empty()) {
        AnalyticsHelper::TrackGameEventPassOpen(
            eventId, controller.IsActiveEventNotificationActiveForSection(
                         GameEventScreenSectionType::MinePass));
    }
    // Read afresh on each show, since a purchase made while the page was disabled raises no call
    // here.
    ShowPassButton(_bntUnlockPremiumRewards, !controller.IsActiveEventPremiumPurchased());
    if (_isInitialized) {
        return;
    }
    const GameEventSettings* settings = controller.GetActiveGameEventSettings();
    _minePassConfig = settings != nullptr ? settings->GetMinePassConfig() : nullptr;
    const auto features = CurrentSaveArea<LiveFeaturesArea>();
    // The container is looked up by the config's id, so a missing config also means no container,
    // and the single null check below covers both.
    _minePassContainer = _minePassConfig != nullptr && features != nullptr
                             ? features->GetMinePassContainer(_minePassConfig->Id())
                             : nullptr;
    // The initialized flag stays false here, so the next enable tries the binding again.
    if (_minePassContainer == nullptr) {
        Runtime::Console::LogWarning("The mine pass page has no mine pass record of event '"
                                     + eventId + "'");
        return;
    }
    // Must be set before the UpdateButtons call below, which returns at once while the flag is
    // false.
    _isInitialized = true;
    _previewScroll->SetOrientation(Engine::UI::RecyclingListBase::Orientation::Horizontal);
    _previewScroll->SetLayout({_cartViewportSize, _cartSize, _cartSpacing});
    _previewScroll->Create(*_minePassConfig, *_minePassContainer);
    // Subscribed after Create, so a focus event raised during the build does not reach the page;
    // the explicit preview and button calls below do the first fill.
    _subscriptions.push_back(_previewScroll->OnItemFocused.Subscribe([this] { OnItemFocused(); }));
    if (const auto storage = CurrentSaveArea<ResourceStorageArea>()) {
        // The storage hands back several subscriptions; they are moved into the page's list, which
        // keeps them alive until OnDestroy.
        for (auto& subscription : storage->SubscribeResourceUpdates(
                 kPassPlayerStorage, this, &GameEventScreenMinePassPage::OnResourceUpdated)) {
            _subscriptions.push_back(std::move(subscription));
        }
    }
    CreatePrizePreview(false);
    UpdateButtons();
    _premiumPurchased = controller.PremiumPurchased.Subscribe(
        [this] { ShowPassButton(_bntUnlockPremiumRewards, false); });
    if (_minePassRewardsView) {
        _minePassRewardsController = std::make_unique<MinePassRewardsController>(
            controller.weak_from_this(), *_minePassRewardsView, _animationConfig);
        _minePassRewardsController->CreateRewards(_minePassContainer->GetRewardsHistory(), false);
    }
    // The premium's unlock plays in the strip once its screen of unlocked rewards goes.
    _subscriptions.push_back(
        Loomwork::UI::UIScreenLayout::ScreenClosing().Subscribe([this](Runtime::TypeKey screen) {
            // The event reports every closing screen, so the type is compared first. This
            // subscription outlives OnDisable, hence the check that the page is really on show.
            if (screen == Runtime::TypeOf<MinePassPremiumPurchasedScreen>()
                && SceneObject()->ActiveInHierarchy() && _minePassRewardsController) {
                _minePassRewardsController->UnlockPremiumRewards();
            }
        }));
}

// Acts on the canvas group of the page's own scene object, whereas UpdateButtons switches the one
// in _buttonsRoot. Without such a group the call does nothing.
void GameEventScreenMinePassPage::SetInputBlocked(bool blocked) {
    if (const auto group = SceneObject()->GetComponent<Engine::UI::CanvasGroup>()) {
        group->SetInteractable(!blocked);
    }
}

// Reads the save on each call, so the value is current right after a spend; 0 without storage or
// config.
int GameEventScreenMinePassPage::Stock() const {
    const auto storage = CurrentSaveArea<ResourceStorageArea>();
    return storage != nullptr && _minePassConfig != nullptr
               ? storage->GetResourceForPlayer(_minePassConfig->PassPointsLoadResources())
               : 0;
}

// Follows the container's present level: once UpdatePassContainer has levelled up, the same call
// gives the next level's target.
int GameEventScreenMinePassPage::Target() const {
    return _minePassConfig != nullptr && _minePassContainer != nullptr
               ? _minePassConfig->GetPointsAmountTarget(_minePassContainer->Level())
               : 0;
}

// The storage reports all resource types; only the ore that loads the carts affects this page.
void GameEventScreenMinePassPage::OnResourceUpdated(ResourceType type, int, int,
                                                    const std::string&) {
    if (_minePassConfig != nullptr && type == _minePassConfig->PassPointsLoadResources()) {
        UpdateButtons();
    }
}

// Can be called at any time and as often as needed, as it derives everything from the save and the
// focused cart.
void GameEventScreenMinePassPage::UpdateButtons() {
    if (!_isInitialized) {
        return;
    }
    const int stock = Stock();
    const int target = Target();
    // The first number is capped at the target: stock 250 against target 100 reads "100 / 100",
    // stock 40 reads "40 / 100".
    const std::string amount = Runtime::Format("{0} / {1}", std::min(target, stock), target);
    for (const auto* label : {&_loadCartAmountIndicator, &_getMoreOreAmountIndicator}) {
        if (*label) {
            (*label)->SetText(amount);
        }
    }
    // Locked first and unlocked only when the focused cart is the current one. Scrolling to
    // another cart therefore leaves the buttons visible but without effect.
    if (_buttonsRoot) {
        _buttonsRoot->SetInteractable(false);
    }
    // The two conditions are exact opposites, so one button replaces the other; a stock equal to
    // the target counts as enough.
    ShowPassButton(_loadCartButton, stock >= target);
    ShowPassButton(_getMoreOreButton, stock < target);
    MinePassView* focused = _previewScroll->GetFocusedView();
    if (_buttonsRoot && focused != nullptr && focused->IsCurrent()) {
        _buttonsRoot->SetInteractable(true);
    }
    SetupRewardButton();
}

// Shown while the rewarded rate of the ore's hint has free uses left or its cooldown has run out.
// Set once per call: the row tells its cooldown's end again each time it is enabled.
void GameEventScreenMinePassPage::SetupRewardButton() {
    if (!_getMineOreRewardButton) {
        return;
    }
    const ResourceItemExchangeRate* rate = RewardedOreRate();
    // Visibility is settled before the initialized check, so later calls still show or hide the
    // row even though its setup is done only once.
    _getMineOreRewardButton->SceneObject()->SetActive(rate != nullptr
                                                      && IsRewardedOreOffered(*rate));
    if (rate == nullptr || _isRewardedButtonInitialized
        || !_getMineOreRewardButton->SceneObject()->ActiveSelf()) {
        return;
    }
    // Raised before Initialize and the subscriptions, so the calls those events make only update
    // visibility and never subscribe again.
    _isRewardedButtonInitialized = true;
    _getMineOreRewardButton->Initialize(_minePassConfig->PassPointsLoadResources(), *rate,
                                        kRewardedPlacement, "game_event_screen", kOrePlacement);
    _subscriptions.push_back(
        _getMineOreRewardButton->SuccessPurchase.Subscribe([this] { SetupRewardButton(); }));
    _subscriptions.push_back(
        _getMineOreRewardButton->OnCooldownTimerEnd.Subscribe([this] { SetupRewardButton(); }));
}

// Needs a non-null _minePassConfig. Gives the first rate marked as by reward in the ore's hint
// section, as a pointer the caller does not own, or null when the controller, settings, section or
// such a rate is absent.
const ResourceItemExchangeRate* GameEventScreenMinePassPage::RewardedOreRate() const {
    const auto controller = _gameEventsController.lock();
    const GameEventSettings* settings =
        controller != nullptr ? controller->GetActiveGameEventSettings() : nullptr;
    const GameEventResourceSection* hint =
        settings != nullptr
            ? settings->GetResourceHintSections(_minePassConfig->PassPointsLoadResources())
            : nullptr;
    if (hint == nullptr) {
        return nullptr;
    }
    const auto rate = std::ranges::find_if(
        hint->ExhangeRates(), [](const ResourceItemExchangeRate& r) { return r.IsByReward(); });
    return rate != hint->ExhangeRates().end() ? &*rate : nullptr;
}

bool GameEventScreenMinePassPage::IsRewardedOreOffered(const ResourceItemExchangeRate& rate) const {
    const auto timers = CurrentSaveArea<TimersAndOffersArea>();
    if (timers == nullptr) {
        return false;
    }
    // Usage count and first-use date are kept under the placement name joined to the resource's
    // enum name, so each resource has its own allowance.
    const std::string key = std::string(kRewardedPlacement) + "_"
                            + Runtime::EnumName(_minePassConfig->PassPointsLoadResources());
    const int uses = timers->GetPlacementUsageAmount(key);
    const Runtime::DateTime cooldownEnd = Tarn::DateTimeUtils::SaturatingAddMinutes(
        timers->GetRewardedPlacementFirstUsedDate(key), rate.RewardedCoolDown());
    const Runtime::DateTime now = TimeManager::UTCNow();
    // With 3 free uses, a 60 minute cooldown and a first use at 10:00, a second use at 10:30 is
    // offered, a fourth is not, and from just after 11:00 it is offered again. With no free uses
    // only the cooldown counts: the row returns at exactly 11:00, or is always offered when the
    // cooldown is 0 or less.
    return rate.FreeAmountBeforeCooldown() < 1
               ? rate.RewardedCoolDown() <= 0 || now >= cooldownEnd
               : now > cooldownEnd || uses < rate.FreeAmountBeforeCooldown();
}

// Rebuilds the slots from the container's present rewards, so it must run again after the level
// changes. The old slots are destroyed even when there is nothing to put in their place.
void GameEventScreenMinePassPage::CreatePrizePreview(bool isVisible) {
    for (const Engine::Ref<ProductViewItem>& slot : _currentProductViewPrizes) {
        if (slot) {
            Engine::Object::Destroy(slot->SceneObject().Get());
        }
    }
    _currentProductViewPrizes.clear();
    if (!_productViewItemTemplate || _minePassContainer == nullptr
        || !_minePassContainer->Rewards()) {
        return;
    }
    // Rewards take the hidden states only if the caller does not ask for visible ones and the
    // config hides empty carts.
    const bool hidden = !isVisible && _minePassConfig->IsEmptyCartHiddenByDefault();
    const auto add = [this](const std::vector<RewardSettings>& rewards, MinePassRewardState state) {
        for (const RewardSettings& reward : rewards) {
            const MinePassRewardModel model = MinePassRewardModel::Of(reward, state);
            // A reward without a product gets no slot, so there can be fewer slots than rewards.
            if (model.Product() == nullptr) {
                continue;
            }
            Engine::Ref<ProductViewItem> slot =
                Tarn::Extensions::EngineClassesExtensions::Instantiate(
                    *_productViewItemTemplate,
                    _carriagesPrizeRoot ? &_carriagesPrizeRoot->Transform() : nullptr);
            slot->SceneObject()->SetActive(true);
            slot->Init(model.Product(), MinePassRewardsUtils::ToProductViewState(state));
            slot->PlayAppearAnimation(_animationConfig.RewardBounceTime);
            _currentProductViewPrizes.push_back(slot);
        }
    };
    const MinePassRewards& current = *_minePassContainer->Rewards();
    add(current.Rewards(),
        hidden ? MinePassRewardState::HiddenCommon : MinePassRewardState::Common);
    add(current.PremiumRewards(),
        hidden ? MinePassRewardState::HiddenPremium : MinePassRewardState::Premium);
}

// All changes to the save happen here, before any animation, so closing the page midway through
// the visuals loses no reward or level. The steps are ordered: price, spend, points, rewards, then
// the level change.
void GameEventScreenMinePassPage::LoadCart() {
    const auto controller = _gameEventsController.lock();
    const auto storage = CurrentSaveArea<ResourceStorageArea>();
    if (!_isInitialized || controller == nullptr || storage == nullptr) {
        return;
    }
    const ResourceType resource = _minePassConfig->PassPointsLoadResources();
    const int stock = Stock();
    const int target = Target();
    // Shown only with the whole target in stock, so a load always completes the level.
    if (stock < target) {
        return;
    }
    // Taken before the spend, while points and stock are still the old ones. With target 100,
    // points 30 and stock 100 it is 70, which leaves 30 ore and brings the points to 100.
    const int price = MinePassLoadPrice(target, _minePassContainer->Points(), stock);
    Runtime::Console::Log(Runtime::Format("Loading resources {0} current amount : {1}",
                                          Runtime::EnumName(resource), stock));
    storage->RemoveResourceFromPlayer(resource, price, kPlacement);
    UpdateButtons();
    static_cast<void>(_minePassContainer->AddPoints(price, target));
    Runtime::Console::Log(Runtime::Format("Loading resources {0} amount left : {1}",
                                          Runtime::EnumName(resource), Stock()));
    // Rewards must be given before UpdatePassContainer, which replaces the container's rewards
    // with those of the next level.
    if (const auto& rewards = _minePassContainer->Rewards()) {
        MinePassRewardsUtils::GiveRewards(rewards->Rewards(), kPlacement);
        if (controller->IsActiveEventPremiumPurchased()) {
            MinePassRewardsUtils::GiveRewards(rewards->PremiumRewards(), kPlacement);
        }
    }
    UpdatePassContainer();
    if (MinePassView* focused = _previewScroll->GetFocusedView()) {
        // The reward screen waits for the cart's update to finish. The callback holds a checked
        // reference because the page may be gone by then; with no focused cart the next step is
        // taken directly.
        focused->UpdateView(true, [self = Engine::Ref<GameEventScreenMinePassPage>::From(this)] {
            if (self) {
                self->NextMineCart();
            }
        });
    } else {
        NextMineCart();
    }
    // Called a second time because the level has changed since the first: the labels and buttons
    // now compare the remaining stock with the new target.
    UpdateButtons();
    for (const Engine::Ref<ProductViewItem>& slot : _currentProductViewPrizes) {
        slot->SetShineActive(true);
    }
    // Delays the filled effect by the wagon's fill time. The focused cart is looked up when the
    // delay ends, not captured now, and capturing the bare page is sound because OnDisable and
    // OnDestroy kill tweens with its id.
    Engine::Tweens::Sequence()
        .AppendInterval(MinePassPageAnimationConfig::WagonFillTime)
        .AppendCallback([this] {
            if (MinePassView* focused = _previewScroll->GetFocusedView()) {
                focused->PlayFilledFx();
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

// The order matters: the finished level's rewards enter the history while the container still
// holds them, then the level rises, and only then is the new level read to load its target and
// rewards. A level with no configured reward gets an empty set.
void GameEventScreenMinePassPage::UpdatePassContainer() {
    const auto& current = _minePassContainer->Rewards();
    _minePassContainer->AddRewardsToHistory(current ? *current : MinePassRewards());
    _minePassContainer->LevelUp();
    const int level = _minePassContainer->Level();
    const MinePassRewards* next = _minePassConfig->GetReward(level);
    _minePassContainer->InitPassData(_minePassConfig->Id(), level,
                                     _minePassConfig->GetPointsAmountTarget(level),
                                     next != nullptr ? *next : MinePassRewards());
}

void GameEventScreenMinePassPage::NextMineCart() {
    const auto self = Engine::Ref<GameEventScreenMinePassPage>::From(this);
    GameEventMinePassRewardScreen::Show("GameEventMinePassRewardScreen", {_minePassContainer},
                                        [self](const auto&) {
                                            if (self) {
                                                self->OnRewardScreenClosed();
                                            }
                                        });
    // The buttons stay locked until a later UpdateButtons finds the current cart in focus.
    if (_buttonsRoot) {
        _buttonsRoot->SetInteractable(false);
    }
    if (const auto controller = _gameEventsController.lock()) {
        controller->ForceRefreshNotifications();
    }
}

void GameEventScreenMinePassPage::OnRewardScreenClosed() {
    const auto controller = _gameEventsController.lock();
    const std::shared_ptr<GameEvent> record =
        controller ? controller->GetActiveGameEvent() : nullptr;
    if (_minePassConfig != nullptr && _minePassConfig->HasInterstitial() && record != nullptr) {
        // A countdown still running goes on; a new one starts only once the last ran out.
        if (record->MinePassLevelsToInterstitial() < 1) {
            record->TryInitMinePassInterstitialContainer(_minePassConfig->LevelsToInterstitial());
        }
        if (record->UpdateMinePassInterstitialCounter()) {
            // The ad's callback is empty: the row and the prizes below do not wait for the ad to
            // end.
            SessionScreenServices::Current().ShowInterstitial(kInterstitialPlacement, [] {});
        }
    }
    _previewScroll->ToNextElement();
    if (_minePassRewardsController) {
        // The strip is rebuilt from the history before DoItemsFly, because the flights look up
        // their landing cells among the strip's last ones.
        _minePassRewardsController->CreateRewards(_minePassContainer->GetRewardsHistory(), true);
    }
    DoItemsFly();
}

void GameEventScreenMinePassPage::OnItemFocused() {
    CreatePrizePreview(false);
    if (MinePassView* focused = _previewScroll->GetFocusedView()) {
        // The empty callback keeps a mere change of focus from opening the reward screen, which
        // the same call does after a load.
        focused->UpdateView(true, {});
    }
    UpdateButtons();
}

// Also called at the start of a new flight, so copies left from an earlier one never mix with the
// new.
void GameEventScreenMinePassPage::ClearFlyingPrizes() {
    for (const Engine::Ref<Engine::SceneObject>& copy : _flyingProductViews) {
        if (copy) {
            Engine::Object::Destroy(copy.Get());
        }
    }
    _flyingProductViews.clear();
}

void GameEventScreenMinePassPage::DoItemsFly() {
    ClearFlyingPrizes();
    std::vector<Engine::Ref<ProductViewItem>> copies;
    for (const Engine::Ref<ProductViewItem>& slot : _currentProductViewPrizes) {
        if (!slot || !_productViewItemTemplate) {
            continue;
        }
        // The slot is hidden and a copy parented to the page takes over its position, scale,
        // product and state, so the flight does not depend on the slot's own parent.
        slot->SceneObject()->SetActive(false);
        Engine::Ref<ProductViewItem> copy = Tarn::Extensions::EngineClassesExtensions::Instantiate(
            *_productViewItemTemplate, &Transform());
        copy->SceneObject()->SetActive(true);
        copy->Transform().SetPosition(slot->Transform().Position());
        copy->Transform().SetLocalScale(slot->Transform().LocalScale());
        copy->Init(slot->Product(), slot->ProductState());
        _flyingProductViews.push_back(copy->SceneObject());
        copies.push_back(copy);
    }
    if (copies.empty() || !_minePassRewardsController) {
        return;
    }
    Engine::Sequence flights = Engine::Tweens::Sequence();
    flights.AppendInterval(_animationConfig.PrizeFlyDelay);
    flights.AppendCallback([this, copies] {
        // The cells are fetched after the delay rather than before it, and as many are asked for
        // as there are copies. Pairing stops at the shorter of the two lists.
        const std::vector<MinePassRewardView*> targets =
            _minePassRewardsController->GetRewardViewsFromEnd(static_cast<int>(copies.size()));
        for (std::size_t i = 0; i < copies.size() && i < targets.size(); ++i) {
            MinePassRewardView* target = targets[i];
            Engine::Tweens::Sequence()
                .AppendInterval(static_cast<float>(i)
                                * MinePassPageAnimationConfig::DelayBetweenPrizeFly)
                .AppendCallback([this, copy = copies[i], target] {
                    if (copy) {
                        FlyPrize(copy, *target);
                    }
                })
                .SetTimeMode(Engine::TimeMode::Unscaled)
                .SetId(this);
        }
    });
    flights.SetTimeMode(Engine::TimeMode::Unscaled).SetId(this);
}

// Along a sideways arc towards the strip, growing to 1.2 times its size at mid-flight; on
// landing the copy goes and its cell plays its new-reward animation.
void GameEventScreenMinePassPage::FlyPrize(Engine::Ref<ProductViewItem> copy,
                                           MinePassRewardView& target) {
    const Engine::Vector3 start = copy->Transform().Position();
    // Every prize heads for the strip's own position, not its cell's. Without a strip the end
    // equals the start, which leaves only the sideways arc.
    const Engine::Vector3 end =
        _minePassRewardsView ? _minePassRewardsView->Transform().Position() : start;
    const Engine::Vector3 scale = copy->Transform().LocalScale();
    // The tween's getter and setter both need the progress after this method has returned, so they
    // share it on the heap.
    auto factor = std::make_shared<float>(0.0f);
    Engine::Tweens::To([factor] { return *factor; },
                       [copy, factor, start, end, scale](float f) {
                           *factor = f;
                           if (!copy) {
                               return;
                           }
                           const float t = std::clamp(f, 0.0f, 1.0f);
                           Engine::Vector3 position = start + (end - start) * t;
                           // The sine is 0 at both ends and -1 at halfway, so the copy swings by
                           // the full ArcSize towards negative x and still lands on the end point.
                           position.x += MinePassPageAnimationConfig::ArcSize
                                         * std::sin(-std::numbers::pi_v<float> * f);
                           copy->Transform().SetPosition(position);
                           // At progress 0.25 a factor of 1.2 gives 1.1; from 0.5 on it stays at
                           // 1.2 until landing. It multiplies the scale saved at the start, so
                           // frames do not compound.
                           const float grow =
                               f <= 0.5f
                                   ? 1
                                         + (MinePassPageAnimationConfig::PrizeFlyScaleFactor - 1)
                                               * std::clamp(2 * f, 0.0f, 1.0f)
                                   : MinePassPageAnimationConfig::PrizeFlyScaleFactor;
                           copy->Transform().SetLocalScale(scale * grow);
                       },
                       1.0f, _animationConfig.RewardFlyTime)
        .SetEase(Engine::Ease::InOutCubic)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete([this, copy, &target] {
            if (copy) {
                // Taken off the list before it is destroyed, so FlyingPrizes counts only copies
                // still on their way.
                std::erase(_flyingProductViews, copy->SceneObject());
                Engine::Object::Destroy(copy->SceneObject().Get());
            }
            target.PlayNewAnimation();
        });
}

// Tweens are killed before the copies are cleared, so no pending callback starts a flight
// afterwards. The other subscriptions stay, which lets a hidden page keep its buttons up to date.
void GameEventScreenMinePassPage::OnDisable() {
    _premiumPurchased = {};
    Engine::Tweens::Kill(this);
    ClearFlyingPrizes();
}

// Tween and event callbacks capture the bare page pointer, so all of them are cut off first; the
// strip's controller and view are cleaned up after that.
void GameEventScreenMinePassPage::OnDestroy() {
    Engine::Tweens::Kill(this);
    _taps.clear();
    _subscriptions.clear();
    _premiumPurchased = {};
    if (_minePassRewardsController) {
        _minePassRewardsController->CleanUp();
    }
    if (_minePassRewardsView) {
        _minePassRewardsView->CleanUp();
    }
}

RUNTIME_RECORD_CONVERSIONS(GameEventScreenMinePassPage)
ENGINE_COMPONENT_TYPE(GameEventScreenMinePassPage)

}  // namespace Game

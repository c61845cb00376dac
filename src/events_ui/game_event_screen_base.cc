/*
 * Runs the common life of an event screen: loading, fading in, switching sections, leading the
 * player to missing resources and closing. OnLoaded finds the events controller, sets the parts up
 * for the opening section and fades the root in; later tab choices pass through SelectSection,
 * which keeps progress, footer, controller and page on the same section. Nearly every part is
 * optional and tested before use. The controller's events are held in _subscriptions until Close,
 * and the tweens share one id made from `this`, so that Close and OnDestroy can end them together.
 */
#include "events_ui/game_event_screen_base.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "events/game_event_reward_screens.h"
#include "events/game_event_view_content.h"
#include "events/game_events_controller.h"
#include "events_ui/event_countdown.h"
#include "events_ui/game_event_hint_target.h"
#include "events_ui/game_event_lottery_info_screen.h"
#include "events_ui/game_event_not_enough_screen.h"
#include "events_ui/game_event_resource_counters.h"
#include "events_ui/game_event_screen_footer.h"
#include "events_ui/game_event_screen_iap_premium_state_button.h"
#include "events_ui/game_event_screen_pages.h"
#include "events_ui/game_event_screen_progress.h"
#include "events_ui/game_event_screen_tabs.h"
#include "events_ui/game_event_super_premium_screen.h"
#include "events_ui/game_event_vfx_spawn_place_override.h"
#include "extensions/core/engine_classes_extensions.h"
#include "extensions/core/transform_ex.h"
#include "game/play/game_manager.h"
#include "game/play/session_offer_services.h"
#include "missions/guidance/not_enough.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "publisher/analytics/analytics_helper.h"
#include "resources/resource_price.h"
#include "save/game_save_services.h"
#include "settings/game_event_settings.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/text_timer_view.h"
#include "ui/widgets/tween_timer_controller.h"
#include "world/location.h"
#include "world/view/gameplay_camera.h"

namespace Game {

GameEventScreenBase::GameEventScreenBase() = default;

GameEventScreenBase::~GameEventScreenBase() = default;

// The controller's decision comes first; the flag in the parameters counts only when there is no
// controller.
bool GameEventScreenBase::ShowInfoOnStart() const {
    const auto controller = Controller();
    return controller != nullptr ? controller->IsInfoScreenDueOnStart(_screenParameters)
                                 : _screenParameters.shouldShowInfoPopup;
}

// A missing root counts as not interactable, so the back button does not close such a screen.
bool GameEventScreenBase::IsRootInteractable() const {
    return _root && _root->Interactable();
}

// The buttons are bound once the screen's scene has made its parts.
void GameEventScreenBase::Start() {
    if (_closeButton) {
        _closeTap = _closeButton->OnClick.Subscribe([this] { InternalClose(); });
    }
    if (_infoButton) {
        _infoTap = _infoButton->OnClick.Subscribe([this] { ShowInfo(); });
    }
    if (_eventHintButton) {
        _hintTap = _eventHintButton->OnClick.Subscribe([this] { TryShowEventHint(); });
    }
}

// The order matters: the controller must be found before InitializeElements uses it, and the root
// is made transparent and inert before ShowElements fades it in.
void GameEventScreenBase::OnLoaded(const GameEventScreenParameters& parameters) {
    _screenParameters = parameters;
    const auto manager = GameManager::Instance();
    // The cast gives null when the manager holds another kind of controller. The screen then still
    // loads, but InitializeElements returns without filling it.
    _gameEventsController =
        manager ? std::dynamic_pointer_cast<GameEventsController>(manager->GameEventsController())
                : nullptr;
    // Remembers whether this screen set the tracking data, because only then may Close or
    // OnDestroy reset it.
    _ownTrackingData =
        AnalyticsHelper::TrySetPurchaseTrackingData("GameEventStore", ActionInitiator::Game);
    InitializeElements();
    PrepareElementsBeforeShow();
    UIScreen::OnLoaded(parameters);
    ShowElements();
}

void GameEventScreenBase::InitializeElements() {
    const auto controller = Controller();
    if (controller == nullptr) {
        return;
    }
    // Dropping the old subscriptions first keeps a repeated setup from handling an event twice.
    _subscriptions.clear();
    _subscriptions.push_back(controller->EventCompleted.Subscribe(
        [this](IGameEventsController&, const std::string&) { OnEventCompleted(); }));
    _subscriptions.push_back(
        controller->EventNotificationsStateChanged.Subscribe([this](IGameEventsController&) {
            if (_tabsController) {
                _tabsController->OnNotificationsChanged();
            }
        }));
    const GameEventSettings* settings = controller->GetActiveGameEventSettings();
    const std::vector<GameEventScreenSectionConfig> configs =
        settings != nullptr ? settings->SectionConfigs()
                            : std::vector<GameEventScreenSectionConfig>();
    // The page asked for wins, then the first configured section, then None. With sections Quests
    // and Pass and no target page, the screen opens on Quests.
    _section = _screenParameters.targetPage.value_or(
        configs.empty() ? GameEventScreenSectionType::None : configs.front().sectionType);
    // The opening section is reported to the controller just as a later tab choice is in
    // SelectSection.
    controller->HandleEventScreenSectionSelection(_section, _screenParameters);
    UpdateElementsVisibility(_section);
    // The countdown is kept in _timer, which OnDestroy disposes.
    if (_timerView) {
        _timer = StartEventCountdown(_timerView, _gameEventsController);
    }
    if (_resourcesController) {
        // False asks for the event's indicator resources, not its exchange targets, and lets the
        // event's settings decide on plus buttons.
        _resourcesController->Initialize(*controller, false);
        _subscriptions.push_back(_resourcesController->OnNotEnoughButtonClicked.Subscribe(
            [this](ResourceType resource) { ShowNotEnoughScreen(resource, kNotEnoughPlacement); }));
    }
    // An event without sections leaves tabs and pages uninitialized, while progress and footer are
    // still set up below with the section None.
    if (!configs.empty()) {
        if (_tabsController) {
            _tabsController->Initialize(configs, _section, *controller);
            _subscriptions.push_back(_tabsController->SectionSelected.Subscribe(
                [this](GameEventScreenSectionType section) { SelectSection(section); }));
        }
        if (_pagesController) {
            _pagesController->Initialize(configs, _section, _screenParameters.itemId);
        }
    }
    // The progress replays from the points shown last; from here on the pages show them all.
    if (_progress) {
        _progress->Initialize(controller);
        _progress->HandleSelectedSection(_section);
    }
    if (_screenFooter) {
        _screenFooter->Initialize(controller);
        _screenFooter->HandleSelectedSection(_section);
    }
    InitializeExtendedElements(_section);
    controller->SyncActiveEventUIData();
    // Raised last, so listeners find the parts already set up for the section.
    SectionShown.Raise(_section);
}

// Without settings for the section both the date info and the resource panel are hidden, since
// each needs a config that asks for it.
void GameEventScreenBase::UpdateElementsVisibility(GameEventScreenSectionType section) {
    const auto controller = Controller();
    const GameEventSettings* settings =
        controller ? controller->GetActiveGameEventSettings() : nullptr;
    const GameEventScreenSectionConfig* config =
        settings != nullptr ? settings->SectionConfig(section) : nullptr;
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(
        _dateInfoTransform, config != nullptr && config->hasEventTimerVisible);
    if (_resourcesController) {
        _resourcesController->SceneObject()->SetActive(config != nullptr
                                                       && config->hasResourcePanelVisible);
    }
}

void GameEventScreenBase::PrepareElementsBeforeShow() {
    EnableInteraction(false);
    if (_root) {
        _root->SetAlpha(0);
    }
}

// The close button is switched along with the root's group, as it carries an enabled state of its
// own. OnBackButtonPressed reads the root's state, so the back button follows this as well.
void GameEventScreenBase::EnableInteraction(bool enable) {
    if (_root) {
        _root->SetInteractable(enable);
    }
    if (_closeButton) {
        _closeButton->SetEnabled(enable);
    }
}

void GameEventScreenBase::ShowElements() {
    const Engine::TweenId id(this);
    // Asked once and captured, so the fade and the info sequence act on the same answer.
    const bool infoFollows = ShowInfoOnStart();
    if (_root) {
        // Unscaled time lets the fade run even while the game's time scale is 0.
        Engine::UI::UiTweens::Fade(*_root, 1, kRootFadeSeconds)
            .SetId(id)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .OnComplete([this, infoFollows] {
                // When the info screen is to follow, the end of the fade leaves the screen inert;
                // the sequence below enables it instead.
                if (!infoFollows) {
                    EnableInteraction(true);
                }
            });
    }
    if (!infoFollows) {
        return;
    }
    // The page's elements stagger from here; the info screen follows a second after the last.
    const float delay = kFirstElementDelaySeconds;
    Engine::Tweens::Sequence()
        .AppendInterval(delay + kInfoDelaySeconds)
        .AppendCallback([this] {
            // Enabled before the info screen opens, so the event screen already responds once the
            // player returns to it.
            EnableInteraction(true);
            if (const auto controller = Controller()) {
                controller->OpenEventInfoScreen();
            }
        })
        .SetId(id)
        .SetTimeMode(Engine::TimeMode::Unscaled);
}

// Meant for one call per holder, since each call adds a copy of the logo without clearing the
// holder. When the event has no logo the holder keeps the state it had.
void GameEventScreenBase::ShowLogo(const Engine::Ref<Engine::SceneObject>& holder) const {
    const auto controller = Controller();
    const Engine::Ref<GameEventViewContent> looks =
        controller ? controller->ActiveEventViewContent() : nullptr;
    if (!holder || !looks || !looks->LogoObject()) {
        return;
    }
    Tarn::Extensions::EngineClassesExtensions::Instantiate(*looks->LogoObject(),
                                                           &holder->Transform());
    // The event's look may bring a logo and still not want it here, in which case the holder with
    // its copy is hidden.
    holder->SetActive(looks->UseLogoInScreen());
}

void GameEventScreenBase::ShowHeaderDecorations(const HeaderDecorHolders& holders) const {
    const auto controller = Controller();
    const Engine::Ref<GameEventViewContent> looks =
        controller ? controller->ActiveEventViewContent() : nullptr;
    if (!looks) {
        return;
    }
    using Tarn::Extensions::EngineClassesExtensions;
    const Engine::Ref<Engine::SceneObject>& premiumDecor = looks->IapPremiumButtonDecorObject();
    for (const Engine::Ref<Engine::SceneObject>& holder : holders.premiumDecor) {
        if (!holder) {
            continue;
        }
        // The holder is switched both ways, so an event without this decoration hides it instead
        // of leaving an empty frame.
        holder->SetActive(static_cast<bool>(premiumDecor));
        if (premiumDecor) {
            EngineClassesExtensions::Instantiate(*premiumDecor, &holder->Transform());
        }
    }
    if (holders.headerBack && looks->HeaderBack()) {
        EngineClassesExtensions::Instantiate(*looks->HeaderBack(),
                                             &holders.headerBack->Transform());
    }
    if (holders.sectionDecorRoot && looks->StoreSectionDecor()) {
        // The root is cleared first, so a new section decoration replaces the old one. The other
        // holders are not cleared and gain a copy on each call.
        EngineClassesExtensions::Instantiate(
            *looks->StoreSectionDecor(),
            &TransformEx::Clear(holders.sectionDecorRoot->Transform()));
    }
}

void GameEventScreenBase::ApplySectionGradients(
    GameEventScreenSectionType section, const Engine::Ref<Engine::UI::Graphic>& top,
    const Engine::Ref<Engine::UI::Graphic>& bottom) const {
    const auto controller = Controller();
    const Engine::Ref<GameEventViewContent> looks =
        controller ? controller->ActiveEventViewContent() : nullptr;
    const GameEventScreenSectionViewConfig* config =
        looks ? looks->GetSectionConfig(section) : nullptr;
    // A section the event's look does not describe leaves both gradients as they were.
    if (config == nullptr) {
        return;
    }
    for (const auto& [gradient, color] : {std::pair{top, config->topGradientColorAlpha},
                                          std::pair{bottom, config->bottomGradientColorAlpha}}) {
        if (gradient) {
            // The section's flag decides whether the gradients show; the colour is set even on a
            // hidden one.
            gradient->SceneObject()->SetActive(config->useSectionGradients);
            gradient->SetColor(color);
        }
    }
}

void GameEventScreenBase::SetInfoActive(bool active) {
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_infoButton, active);
}

// Goes through the tabs controller and not straight to SelectSection, which is bound to that
// controller's SectionSelected. Without tabs the request is dropped.
void GameEventScreenBase::SelectTab(GameEventScreenSectionType section) {
    if (_tabsController) {
        static_cast<void>(_tabsController->SelectTab(section));
    }
}

// Takes the first way to the resource that applies: the tab of the hint's section, then the hint's
// offer, then the exchange for the first product's price, and last the general not-enough screen.
// Without active settings nothing opens.
void GameEventScreenBase::ShowNotEnoughScreen(ResourceType tool, const std::string& placement) {
    const auto controller = Controller();
    const GameEventSettings* settings =
        controller ? controller->GetActiveGameEventSettings() : nullptr;
    if (settings == nullptr) {
        return;
    }
    const GameEventResourceSection* hint = settings->GetResourceHintSections(tool);
    const bool offer = hint != nullptr && !hint->OfferId().empty();
    // Over an open not-enough screen only the hint's offer may still open.
    if (Loomwork::UI::UIScreenLayout::FindScreen<GameEventNotEnoughScreen>()
        && (!offer || hint->NotEnoghSection() != GameEventScreenSectionType::None)) {
        // While that screen is open, a hint naming both a section and an offer stops here, and a
        // hint with only an offer goes on.
        return;
    }
    if (hint != nullptr && hint->NotEnoghSection() != GameEventScreenSectionType::None) {
        SelectTab(hint->NotEnoghSection());
        return;
    }
    if (offer) {
        SessionOfferServices::Current().ShowResourceOfferScreen(
            hint->OfferId(), kNotEnoughOfferSource, ActionInitiator::User, [](bool) {});
        return;
    }
    // Without a first price the exchange has nothing to stand on: the screen below explains.
    if (hint != nullptr && hint->ShouldOpenExchangeScreen() && !settings->EventProducts().empty()
        && !settings->EventProducts().front().Prices().empty()) {
        // Only the first price of the first product is passed on, so the controller receives that
        // price's resource and amount and not `tool`. The conditions above guarantee that neither
        // list is empty.
        const ResourcePrice& price = settings->EventProducts().front().Prices().front();
        controller->ProcessNotEnoughResources(price.Type(), price.Amount());
        return;
    }
    // Without a hint the screen shows no rows (the event names no way to the resource).
    GameEventNotEnoughScreen::Show(GameEventNotEnoughScreen::Parameters{
        .Placement = placement,
        .ToolType = tool,
        .ExchangeViewTemplate = {},
        .ExchangeRates =
            hint != nullptr ? hint->ExhangeRates() : std::vector<ResourceItemExchangeRate>(),
        .RewardedVideoPlacement = kNotEnoughAdPlacement,
        .TicketPlacement = placement,
        .OnScreenLoaded =
            [](ResourceType resource) { AnalyticsHelper::NotEnoughScreenResource(resource); },
        .OnClose =
            [self = Engine::Ref<GameEventScreenBase>::From(this)](
                Engine::Vector3 position, const std::vector<ResourceSet>& sets,
                const std::string& granted) {
                // The reference is tested when the callback runs, because the event screen may be
                // gone before the not-enough screen closes.
                if (self) {
                    self->GrantReward(position, sets, granted);
                }
            },
        .HeaderKeyOverride = {},
        .DescriptionOverride = {},
        .ShouldUseDifferentSaveIdForEachExchange = false,
        .ParentScreen = Engine::Ref<GameEventScreenBase>::From(this)});
}

// Fades the screen away, shows the player a place in the world and fades back. The start and done
// callbacks carry this out, whichever of the two ways below finds the place.
void GameEventScreenBase::TryShowEventHint() {
    const auto controller = Controller();
    const GameEventSettings* settings =
        controller ? controller->GetActiveGameEventSettings() : nullptr;
    if (settings == nullptr
        || settings->ProgressBarClickHintType() == ProgressClickBarBehavior::None) {
        return;
    }
    const auto self = Engine::Ref<GameEventScreenBase>::From(this);
    // Both callbacks hold a reference and test it when called, as the screen may close while the
    // camera is still moving.
    NotEnough::Callback start = [self](bool started) {
        if (self) {
            self->OnFocusStart(started);
        }
    };
    NotEnough::Callback done = [self](bool finished) {
        if (self) {
            self->OnFocusDone(finished);
        }
    };
    const auto location = Location::Instance();
    Engine::Transform* target =
        GameEventHintTarget(*settings, location ? location->LevelName() : std::string());
    const auto camera = GameplayCamera::Instance();
    if (target == nullptr || !camera) {
        // Without a target in this location, or without a camera, the general ship hint is used
        // and reports start and end through the same callbacks.
        NotEnough::FocusOn(NotEnough::HintType::Ship, ResourceType::None, 0, std::move(start),
                           std::move(done), "");
        return;
    }
    // The camera gets only the done callback, so the start is reported by hand before the move.
    // `start` is still valid here, because the branch that moves it away has returned.
    start(true);
    static_cast<void>(camera->FocusTarget(
        target->SceneObject(), 0,
        GameSettings::Get().MissionSettingsInternal().TutorialCameraFocusTime(), nullptr,
        [done = std::move(done)] { done(true); }, nullptr, false));
}

// A focus that did not start leaves the screen visible and the button usable.
void GameEventScreenBase::OnFocusStart(bool started) {
    if (!started) {
        return;
    }
    if (_eventHintButton) {
        // Keeps a second tap from starting another hint while this one runs; OnFocusDone gives the
        // button back.
        _eventHintButton->SetInteractable(false);
    }
    if (_root) {
        // The fade uses the screen's own tween id, so closing or destroying the screen ends it
        // too.
        Engine::UI::UiTweens::Fade(*_root, 0, kHintFadeSeconds)
            .SetId(Engine::TweenId(this))
            .SetTimeMode(Engine::TimeMode::Unscaled);
    }
}

// Undoes OnFocusStart step by step. It acts only when told true, so a false report changes neither
// button nor root.
void GameEventScreenBase::OnFocusDone(bool done) {
    if (!done) {
        return;
    }
    if (_eventHintButton) {
        _eventHintButton->SetInteractable(true);
    }
    if (_root) {
        Engine::UI::UiTweens::Fade(*_root, 1, kHintFadeSeconds)
            .SetId(Engine::TweenId(this))
            .SetTimeMode(Engine::TimeMode::Unscaled);
    }
}

// The sets are already in the storage: only their icons fly to the counters, from the screen's
// spawn marker when it has one.
void GameEventScreenBase::GrantReward(Engine::Vector3 position,
                                      const std::vector<ResourceSet>& sets,
                                      const std::string& placement,
                                      const Engine::Transform* target) const {
    if (sets.empty()) {
        return;
    }
    // The position is copied now, so the later flight does not depend on the target's transform
    // still existing.
    const std::optional<Engine::Vector3> elsewhere =
        target != nullptr ? std::optional(target->Position()) : std::nullopt;
    const Engine::Ref<GameEventStoreResourcesController> counters = _resourcesController;
    const auto markers = SceneObject()->GetComponentsInChildren<GameEventVfxSpawnPlaceOverride>();
    // The first marker found changes only where the icons start. The fallback destination below is
    // still the position passed in.
    const Engine::Vector3 start = markers.empty() ? position : markers.front()->GetSpawnPosition();
    GameEventRewardScreens::Current().FlyGivenResources(
        start,
        [counters, position, elsewhere](ResourceType type) {
            // The destination is chosen per resource: the given target, else that resource's
            // counter, else `position`. With no target and no counter for a type, its icons fly to
            // `position`.
            if (elsewhere) {
                return *elsewhere;
            }
            const auto counter = counters ? counters->GetCounter(type) : nullptr;
            return counter ? counter->Transform().Position() : position;
        },
        sets, placement, kGrantedUnitsPerSet);
}

// Moves the whole screen to one section. _section and visibility change first, the page is
// switched after progress, footer and controller have heard of it, and SectionShown comes last, so
// its listeners see the finished state.
void GameEventScreenBase::SelectSection(GameEventScreenSectionType section) {
    _section = section;
    UpdateElementsVisibility(section);
    if (_progress) {
        _progress->HandleSelectedSection(section);
    }
    if (_screenFooter) {
        _screenFooter->HandleSelectedSection(section);
    }
    if (const auto controller = Controller()) {
        // The parameters are those the screen was opened with, even for sections chosen later.
        controller->HandleEventScreenSectionSelection(section, _screenParameters);
    }
    if (_pagesController) {
        _pagesController->SelectPage(section);
    }
    UpdateSectionSettings(section);
    SectionShown.Raise(section);
}

// On the lottery page the lottery's own rules stand in for the event's info.
void GameEventScreenBase::ShowInfo() {
    const auto controller = Controller();
    if (!controller || !_pagesController) {
        return;
    }
    // No page may be selected yet; the event's info is then opened as on an ordinary page.
    const auto& page = _pagesController->SelectedPage();
    if (page && page->SectionType() == GameEventScreenSectionType::Lottery) {
        GameEventLotteryInfoScreen::Show();
    } else {
        controller->OpenEventInfoScreen();
    }
}

// Swaps the date info for the ended notice before closing, so the notice is in place while the
// screen goes away.
void GameEventScreenBase::OnEventCompleted() {
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_dateInfoTransform, false);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_eventEndedTransform, true);
    InternalClose();
}

// The common way out for the close button, the back button, the event's end and ForceClose. It
// closes with an empty result and does nothing on a screen already closed.
void GameEventScreenBase::InternalClose() {
    if (!_isClosed) {
        Close({});
    }
}

void GameEventScreenBase::ShowSuperPremiumPopup() {
    StartRoutine(ShowSuperPremiumPopupLater());
}

// Runs as a routine because of the wait. The check for an open popup comes after it, so a popup
// opened in the meantime is noticed.
Engine::Routine GameEventScreenBase::ShowSuperPremiumPopupLater() {
    co_yield Engine::WaitForSeconds{kSuperPremiumPopupDelaySeconds};
    if (Loomwork::UI::UIScreenLayout::FindScreen<GameEventSuperPremiumScreen>()) {
        co_return;
    }
    std::vector<Engine::Ref<GameEventScreenIAPPremiumStateButton>> inSight;
    for (const auto& button :
         SceneObject()->GetComponentsInChildren<GameEventScreenIAPPremiumStateButton>(true)) {
        // The search takes in inactive buttons as well, so those not visible in the hierarchy are
        // left out here.
        if (button->SceneObject()->ActiveInHierarchy()) {
            inSight.push_back(button);
        }
    }
    // Exactly one button must be in sight, as it is the one asked to open the popup. With none
    // there is nothing to ask, and with two the choice would be unclear, so both cases log the
    // error and stop.
    if (inSight.size() != 1) {
        Runtime::Console::LogError(kSuperPremiumButtonError);
        co_return;
    }
    (void)inSight.front()->ShowSuperPremiumPopup();
}

// Empty without a tabs controller or without a tab for the section, so callers must test the
// result, as the quests tutorial does before pointing at it.
Engine::Ref<Engine::SceneObject>
GameEventScreenBase::GetTabObject(GameEventScreenSectionType section) const {
    const Engine::Ref<GameEventScreenTab> tab =
        _tabsController ? _tabsController->GetTab(section) : nullptr;
    return tab ? tab->SceneObject() : nullptr;
}

bool GameEventScreenBase::OnPurchasePremiumClicked(bool isPremium, bool isMegaPremium,
                                                   bool isSuperPremium) {
    // False also when there is no footer to take the purchase.
    return _screenFooter
           && _screenFooter->OnPurchasePremiumClicked(isPremium, isMegaPremium, isSuperPremium);
}

void GameEventScreenBase::ForceClose(std::function<void()> onClosed) {
    if (onClosed) {
        // Added before the close below, so a close that finishes at once still reaches the
        // callback.
        ScreenClosed().Add([onClosed = std::move(onClosed)](const auto&) { onClosed(); });
    }
    InternalClose();
}

void GameEventScreenBase::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // Both the screen and its root must be interactable. During the opening fade the root is not,
    // so the press is suppressed instead of closing a half-shown screen.
    if (Interactable() && IsRootInteractable()) {
        InternalClose();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

// Once per opening, whatever asks for it.
void GameEventScreenBase::Close(const Loomwork::UI::UntypedScreenValue& result) {
    if (_isClosed) {
        return;
    }
    // Set before the steps below, so a second request to close made while they run returns at
    // once.
    _isClosed = true;
    if (_ownTrackingData) {
        AnalyticsHelper::ResetPurchaseTrackingData();
        // Cleared after the reset so that OnDestroy does not reset the data again, when it may
        // belong to someone else.
        _ownTrackingData = false;
    }
    // From here the controller's events no longer reach the screen. The button taps stay bound
    // until OnDestroy, but a further close request ends at the flag.
    _subscriptions.clear();
    Engine::Tweens::Complete(Engine::TweenId(this));
    UIScreen::Close(result);
}

// Repeats part of Close, because a screen can be destroyed without having been closed. After a
// normal close the subscriptions are already empty and the tracking flag is false, so those steps
// do nothing.
void GameEventScreenBase::OnDestroy() {
    _subscriptions.clear();
    _closeTap.Reset();
    _infoTap.Reset();
    _hintTap.Reset();
    if (_ownTrackingData) {
        AnalyticsHelper::ResetPurchaseTrackingData();
        _ownTrackingData = false;
    }
    // The countdown is stopped here and not in Close, so it goes on while the screen is closing.
    if (_timer) {
        _timer->Dispose();
        _timer.reset();
    }
    // The tweens' callbacks capture `this`, so those still running are killed before the object
    // goes. Close completes them instead.
    Engine::Tweens::Kill(Engine::TweenId(this));
    UIScreen::OnDestroy();
}

}  // namespace Game

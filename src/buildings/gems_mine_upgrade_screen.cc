/*
 * Drives a screen that upgrades special resource mines, shows the selected mine's countdown and
 * lets the player skip it. OnLoaded indexes the mines by resource, plays the opening and ends in
 * TabButton, which fills the page and starts a one-second tick. The tick reads the mine's
 * container, paints the countdown and picks the buttons to show from the ring's fill. A skip stops
 * the tick, animates the count and then starts the tick again. The screen's own fades and
 * sequences carry the screen as their id, which is how Close and OnDestroy stop them.
 */
#include "buildings/gems_mine_upgrade_screen.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <utility>

#include "buildings/building_screens.h"
#include "buildings/buildings_component_types.h"
#include "buildings/offer_trader_services.h"
#include "buildings/popup_animation.h"
#include "buildings/skip_time_parameters.h"
#include "buildings/skip_time_screen_opening.h"
#include "extensions/core/engine_classes_extensions.h"
#include "extensions/core/time_span_extensions.h"
#include "hud/ui_animation_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tween_id.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/format.h"
#include "production/resource_icons.h"
#include "production/widget_helpers.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/resource_mine_container.h"
#include "settings/game_settings.h"
#include "settings/resource_factory_and_mine_settings.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/localization/localized_text_module_base.h"
#include "ui/widgets/timer_formatter.h"

namespace Game {

namespace {

using Loomwork::Timer::TimerFormatter;

constexpr float kGemsMineShadeAlpha = 0.5f;
constexpr float kGemsMineOpenSeconds = 0.2f;
// Close waits this long before it ends the screen. That covers the fades of the shade and the
// caption, which last as long, and the panel's shorter 0.2 seconds.
constexpr float kGemsMineCloseSeconds = 0.3f;
constexpr float kPanelSeconds = 0.2f;
constexpr float kTickSeconds = 1;
constexpr float kSkipAnimationSeconds = 1;
constexpr float kSearchFadeSeconds = 0.1f;
constexpr float kButtonShowSeconds = 0.4f;
constexpr float kButtonHideSeconds = 0.1f;
constexpr float kButtonFadeSeconds = 0.1f;
// Used where a button should vanish almost at once but still go through DoHide and its final
// switch-off.
constexpr float kLayoutHideSeconds = 0.01f;
constexpr float kElementStepSeconds = 0.05f;
constexpr float kElementShowSeconds = 0.25f;
constexpr float kProgressBounceMinScale = 0.85f;
constexpr float kProgressBounceSeconds = 0.3f;
constexpr float kFullSkipGlowSeconds = 0.33f;

// The store bundle of the first open mission window that the store has.
std::optional<IAPStoreBundleSettings> GemsPackOffer() {
    const std::shared_ptr<MissionsArea> save = CurrentSaveArea<MissionsArea>();
    if (!save) {
        return std::nullopt;
    }
    const GameSettings& settings = GameSettings::Get();

    const struct {
        const std::string& after;
        const std::string& until;
        IAPStoreBundleType bundle;
    } windows[] = {
        {settings.GemsStoreBundleAfterMissionStart(), settings.GemsStoreBundleToMissionStart(),
         IAPStoreBundleType::GemsPack},
        {settings.GemsStoreBundleAfterMissionStart2(), settings.GemsStoreBundleToMissionStart2(),
         IAPStoreBundleType::GemsPack2},
        {settings.GemsStoreBundleAfterMissionStart3(), settings.GemsStoreBundleToMissionStart3(),
         IAPStoreBundleType::GemsPack3},
    };

    for (const auto& window : windows) {
        // A window is open from the start of its first mission until the start of its second.
        if (!save->IsMissionStarted(window.after) || save->IsMissionStarted(window.until)) {
            continue;
        }
        // An open window whose bundle the store lacks does not end the search. With the first two
        // windows open and no GemsPack in the store, the result is GemsPack2.
        if (std::optional<IAPStoreBundleSettings> offer =
                OfferTraderServices::Current().GetBundleSettings(window.bundle)) {
            return offer;
        }
    }
    return std::nullopt;
}

void FadeButton(Engine::UI::Button& button, float from, float to, Engine::Ease ease,
                Engine::Sequence& sequence) {
    // A button without a canvas group only scales. The fade is inserted at time 0, so it runs
    // alongside the first scale step and not after the pop.
    if (auto group = button.SceneObject()->GetComponent<Engine::UI::CanvasGroup>()) {
        group->SetAlpha(from);
        sequence.Insert(0,
                        Engine::UI::UiTweens::Fade(*group, to, kButtonFadeSeconds).SetEase(ease));
    }
}

// A running pop of the button jumps to its end first, so a show right after a hide is not
// switched off by the hide's end.
void DoShow(Engine::UI::Button& button, float seconds) {
    Engine::Tweens::Complete(&button);
    Engine::Transform& transform = button.Transform();
    transform.SetLocalScale({0, 0, 0});
    button.SceneObject()->SetActive(true);
    // Each of the three scale steps lasts half the given time, so 0.4 seconds makes steps of 0.2
    // and a pop of 0.6 seconds in all.
    const float step = seconds / 2;
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    sequence
        .Append(Engine::TransformTweens::Scale(transform, 1.1f, step).SetEase(Engine::Ease::InQuad))
        .Append(
            Engine::TransformTweens::Scale(transform, 0.85f, step).SetEase(Engine::Ease::OutBack))
        .Append(
            Engine::TransformTweens::Scale(transform, 1.0f, step).SetEase(Engine::Ease::OutBack));
    FadeButton(button, 0, 1, Engine::Ease::InQuad, sequence);
    // The button is the id, so the next DoShow or DoHide can complete this pop, and Close or
    // HideButtonAtOnce can kill it.
    sequence.SetTimeMode(Engine::TimeMode::Unscaled).SetId(&button);
}

// The button takes no taps while it shrinks away, and is switched off at the end.
void DoHide(Engine::UI::Button& button, float seconds) {
    Engine::Tweens::Complete(&button);
    button.SetInteractable(false);
    Engine::Transform& transform = button.Transform();
    transform.SetLocalScale({1, 1, 1});
    const float step = seconds / 2;
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    sequence
        .Append(
            Engine::TransformTweens::Scale(transform, 1.05f, step).SetEase(Engine::Ease::InQuad))
        .Append(
            Engine::TransformTweens::Scale(transform, 0.0f, step).SetEase(Engine::Ease::OutBack))
        .AppendCallback([hidden = Engine::Ref<Engine::UI::Button>::From(&button)] {
            // The button may be gone by the time the sequence ends, hence the Ref. Taps are
            // allowed again here because DoShow does not turn them back on: without this the
            // button would return dead.
            if (hidden) {
                hidden->SetInteractable(true);
                hidden->SceneObject()->SetActive(false);
            }
        });
    FadeButton(button, 1, 0, Engine::Ease::OutQuad, sequence);
    sequence.SetTimeMode(Engine::TimeMode::Unscaled).SetId(&button);
}

}  // namespace

void GemsMineUpgradeTab::SetParts(Engine::Ref<Engine::UI::Button> button,
                                  Engine::Ref<Engine::UI::Image> icon) {
    // Bind does nothing while a click subscription exists, so the old one must go before the new
    // button can be bound.
    _click.Reset();
    _button = std::move(button);
    _icon = std::move(icon);
    Bind();
}

void GemsMineUpgradeTab::SetLook(Look look) {
    _back = std::move(look.back);
    _lightBack = std::move(look.lightBack);
    _backColor = look.backColor;
    _lightBackColor = look.lightBackColor;
    _activeBackColor = look.activeBackColor;
    _activeLightBackColor = look.activeLightBackColor;
    _parentActive = std::move(look.parentActive);
}

void GemsMineUpgradeTab::Awake() {
    // Remembers where the tab belongs, so that ActiveState can put it back after it has been moved
    // under the active parent.
    if (Engine::Transform* parent = Transform().Parent()) {
        _startParent = parent->SceneObject();
    }
    Bind();
}

void GemsMineUpgradeTab::Bind() {
    // Both SetParts and Awake call this, in either order. The check on the subscription keeps one
    // click from being handled twice.
    if (!_button || _click.IsValid()) {
        return;
    }
    _click = _button->OnClick.Subscribe([this] {
        // Listeners hear of the press first. The screen answers in TabButton, which in library
        // mode sets the state of all its tabs, and this tab is then marked active in any case.
        TabWasPressed.Raise(_type);
        ActiveState(true);
    });
    // A locked mine keeps its tab in view, but the button takes no taps and the icon is half
    // transparent.
    if (!GameSettings::Get().IsResourceMineUnlocked(_type)) {
        _button->SetInteractable(false);
        if (_icon) {
            Engine::Color color = _icon->Color();
            color.a = 0.5f;
            _icon->SetColor(color);
        }
    }
}

void GemsMineUpgradeTab::OnEnable() {
    if (_icon) {
        SetResourceIcon(*_icon, _type);
    }
}

void GemsMineUpgradeTab::ActiveState(bool active) {
    _isActive = active;
    if (_back) {
        _back->SetColor(active ? _activeBackColor : _backColor);
    }
    if (_lightBack) {
        _lightBack->SetColor(active ? _activeLightBackColor : _lightBackColor);
    }
    // The move keeps the tab where it is on screen; the height is then its parent's own.
    if (_startParent && _parentActive) {
        Transform().SetParent(active ? &_parentActive->Transform() : &_startParent->Transform());
    }
    // The local position is read after the change of parent, because the move alters it. Only the
    // height is replaced: 0 for the active tab, the start height otherwise.
    Engine::Vector3 position = Transform().LocalPosition();
    position.y = active ? 0 : _startHeight;
    Transform().SetLocalPosition(position);
}

std::string GemsMineUpgradeScreen::SkipPlacement(ResourceType type) {
    // The resource name goes in lower case into the placement, so Crystal gives
    // rare_gems_skip_crystal_timer. The lambda takes an unsigned char because std::tolower is
    // undefined for negative values.
    std::string name = Runtime::EnumName(type);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "rare_gems_skip_" + name + "_timer";
}

void GemsMineUpgradeScreen::Awake() {
    if (_views.closeButton) {
        _subscriptions.push_back(_views.closeButton->OnClick.Subscribe([this] { Close(); }));
    }
    if (_views.touchBlocker) {
        _subscriptions.push_back(_views.touchBlocker->OnClick.Subscribe([this] {
            // Switched off before Close, so a second tap on the background does not ask to close
            // again.
            _views.touchBlocker->SetInteractable(false);
            Close();
        }));
    }
    for (const Engine::Ref<GemsMineUpgradeTab>& tab : _views.tabs) {
        if (tab) {
            _subscriptions.push_back(
                tab->TabWasPressed.Subscribe([this](ResourceType type) { TabButton(type); }));
        }
    }
    if (_views.skipButton) {
        _subscriptions.push_back(
            _views.skipButton->OnClick.Subscribe([this] { OnSkipButtonClicked(); }));
    }
    if (_views.chestOfferButton) {
        // The product id is read at the time of the tap. InitChestOffer fills it in and shows this
        // button only when there is an offer.
        _subscriptions.push_back(_views.chestOfferButton->OnClick.Subscribe([this] {
            BuildingScreens::Current().ShowSpecialStore(_placement, _gemsPackProductId);
        }));
    }
    if (_views.searchButton) {
        // The two callbacks run later, when the view moves to the mine and back, and the screen
        // may have been destroyed by then. Each one therefore holds a Ref and tests it.
        _subscriptions.push_back(_views.searchButton->OnClick.Subscribe([this] {
            BuildingScreens::Current().FocusOnMine(
                _selected,
                [self = Engine::Ref<GemsMineUpgradeScreen>::From(this)](bool shown) {
                    if (self) {
                        self->OnStartSearch(shown);
                    }
                },
                [self = Engine::Ref<GemsMineUpgradeScreen>::From(this)](bool shown) {
                    if (self) {
                        self->OnFinishSearch(shown);
                    }
                });
        }));
    }
}

void GemsMineUpgradeScreen::OnLoaded(const Input& input) {
    UIScreen::OnLoaded(input);
    _input = input;
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    for (const Engine::Ref<SpecialResourceMine>& mine :
         BuildingScreens::Current().SpecialResourceMines()) {
        if (mine) {
            // One mine is kept for each resource: if two share a type, the later one in the list
            // replaces the earlier.
            _mines.insert_or_assign(mine->GetResourceType(), mine);
        }
    }
    for (const Engine::Ref<GemsMineUpgradeView>& line : _views.lines) {
        if (line) {
            _subscriptions.push_back(
                line->HintStarted.Subscribe([this](bool shown) { OnStartSearch(shown); }));
            _subscriptions.push_back(
                line->HintCompleted.Subscribe([this](bool shown) { OnFinishSearch(shown); }));
        }
    }
    InitChestOffer();
    // The opening: the shade and the panel come in, then the panel takes input and the caption
    // fades in.
    EnableInteraction(false);
    HidePopup(_views.shade, _views.canvasGroup);
    if (_views.caption) {
        _views.caption->SetAlpha(0);
    }
    if (_views.shade) {
        Engine::UI::UiTweens::Fade(*_views.shade, kGemsMineShadeAlpha, kGemsMineOpenSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    if (_views.canvasGroup) {
        UIAnimationExtensions::ShowCanvasGroup(*_views.canvasGroup, 0, kPanelSeconds, true, false);
    }
    Engine::Tweens::Sequence()
        .AppendInterval(kGemsMineOpenSeconds)
        .AppendCallback([self = Engine::Ref<GemsMineUpgradeScreen>::From(this)] {
            // The screen may have begun to close during the wait, and turning input on again would
            // undo what Close has switched off.
            if (!self || self->IsClosing()) {
                return;
            }
            self->EnableInteraction(true);
            if (self->_views.caption) {
                Engine::UI::UiTweens::Fade(*self->_views.caption, 1, kGemsMineOpenSeconds)
                    .SetTimeMode(Engine::TimeMode::Unscaled)
                    .SetId(self.Get());
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);

    // No resource in the input means the library with its tabs, opened on crystals. A given
    // resource means the page of that single mine.
    if (_input.Resource == ResourceType::None) {
        TabButton(ResourceType::Crystal);
    } else {
        // The placement and the mode must be set before TabButton, which hands the placement to
        // the upgrade lines and reads the mode to decide whether to touch the tabs.
        _placement = SingleMinePlacement;
        _inLibrary = false;
        Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_views.tabButtonsRoot, false);
        TabButton(_input.Resource);
    }
}

void GemsMineUpgradeScreen::TabButton(ResourceType type) {
    if (IsClosing()) {
        return;
    }
    // Pressing the tab that is already selected does not rebuild the page, but the header, the tab
    // states and the appearing of the elements are still refreshed.
    if (type != _selected) {
        _selected = type;
        UpdatePage();
        // UpdatePage closes the screen when the mine has no settings, and the rest must not start
        // animations or a tick on a closing screen.
        if (IsClosing()) {
            return;
        }
    }
    if (_views.progressIcon) {
        SetResourceIcon(*_views.progressIcon, type);
    }
    ShowSkipHeader();
    if (_inLibrary) {
        for (const Engine::Ref<GemsMineUpgradeTab>& tab : _views.tabs) {
            if (tab) {
                tab->ActiveState(tab->Type() == type);
            }
        }
    }
    AnimateElements();
}

void GemsMineUpgradeScreen::InitChestOffer() {
    std::optional<IAPStoreBundleSettings> offer = GemsPackOffer();
    if (_views.chestOfferButton) {
        // The button is hidden when there is no offer, so a tap cannot open the store with an
        // empty product id.
        _views.chestOfferButton->SceneObject()->SetActive(offer.has_value());
    }
    if (!offer) {
        return;
    }
    _gemsPackProductId = offer->productId;
    const Engine::Ref<ResourceIndicator>& original = _views.resourceIndicatorTemplate;
    if (!original) {
        return;
    }
    // The copies go under the given parent, or next to the template if none is set.
    Engine::Transform* parent = _views.resourceIndicatorsParent
                                    ? &_views.resourceIndicatorsParent->Transform()
                                    : original->Transform().Parent();
    for (const StoreScreenRewardSettings& reward : offer->rewards) {
        Tarn::Extensions::EngineClassesExtensions::Instantiate(*original, parent)
            ->Init(reward.ResourceType, reward.Amount);
    }
    // The template is switched off only after the copies have been made from it, which leaves just
    // the rewards in view.
    original->SceneObject()->SetActive(false);
}

void GemsMineUpgradeScreen::EnableInteraction(bool enabled) {
    SetInteractable(enabled);
    if (_views.canvasGroup) {
        _views.canvasGroup->SetInteractable(enabled);
    }
    if (_views.closeButton) {
        _views.closeButton->SetInteractable(enabled);
    }
    if (_views.touchBlocker) {
        _views.touchBlocker->SetInteractable(enabled);
    }
}

void GemsMineUpgradeScreen::AnimateElements() {
    (void)PaintSelectedCountdown();
    ForceUpdateLayouts();
    for (const Engine::Ref<Engine::UI::CanvasGroup>& element : _views.animatedElements) {
        if (element) {
            // A quick change of tab can come while the last fade-in still runs. It is stopped
            // first so that it does not work against the new one.
            Engine::Tweens::Kill(element.Get());
            element->SetAlpha(0);
        }
    }
    const std::size_t count = _views.animatedElements.size();
    // The elements appear one after another. With four of them the delays are 0.10, 0.15, 0.20 and
    // 0.25 seconds, and the tick starts at 0.25 together with the last.
    for (std::size_t k = 1; k <= count; ++k) {
        if (const Engine::Ref<Engine::UI::CanvasGroup>& element = _views.animatedElements[k - 1]) {
            UIAnimationExtensions::ShowCanvasGroup(*element,
                                                   kElementStepSeconds * static_cast<float>(k + 1),
                                                   kElementShowSeconds, true, true);
        }
    }
    StartTimerTick(kElementStepSeconds * static_cast<float>(count + 1));
}

void GemsMineUpgradeScreen::ForceUpdateLayouts() {
    for (auto [button, visible] : {std::pair{&_views.skipButton, &_skipButtonVisible},
                                   std::pair{&_views.searchButton, &_searchButtonVisible}}) {
        *visible = false;
        if (*button) {
            DoHide(**button, kLayoutHideSeconds);
        }
    }
}

void GemsMineUpgradeScreen::UpdatePage() {
    for (const MineModel& model : _views.models) {
        Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(model.model,
                                                                      model.type == _selected);
    }
    const GameSettings::SpecialMineSettings* settings =
        GameSettings::Get().GetSpecialMineSettings(_selected);
    if (settings == nullptr) {
        Close();
        return;
    }
    // The position in this array is also cast to UpgradeMineType below, so the order of the tracks
    // has to agree with that enum and with the order of the lines.
    const std::vector<GameSettings::SpecialMineUpgradeSettings>* tracks[] = {
        &settings->ProductionLevels(), &settings->SpeedLevels(), &settings->CapacityLevels()};
    for (std::size_t i = 0; i < 3 && i < _views.lines.size(); ++i) {
        const Engine::Ref<GemsMineUpgradeView>& line = _views.lines[i];
        if (!line) {
            continue;
        }
        line->Initialize(*tracks[i], _selected, static_cast<UpgradeMineType>(i), _placement);
        // Stored by line index and not appended to the general list, so a change of page replaces
        // the subscription instead of adding another.
        _linesPurchased[i] =
            line->Purchased.Subscribe(this, &GemsMineUpgradeScreen::OnSomethingPurchased);
    }
}

void GemsMineUpgradeScreen::OnSomethingPurchased(GemsMineUpgradeView& source) {
    for (const Engine::Ref<GemsMineUpgradeView>& line : _views.lines) {
        // The line that made the purchase is left out; the others are told to bring their buttons
        // up to date.
        if (line && line.Get() != &source) {
            line->UpdateButtonState();
        }
    }
}

void GemsMineUpgradeScreen::ShowSkipHeader() {
    if (!_views.skipTimeHeader) {
        return;
    }
    const GameSettings::MineTimeSkipPreset* preset =
        GameSettings::Get().GetMinesTimeSkipSettings().GetPresetFor(_selected);
    const int minutes = preset != nullptr ? preset->SkipMinutes() : 0;
    const std::string value = minutes % 60 != 0 ? TimerFormatter::GetMinutesString(minutes % 60)
                                                : TimerFormatter::GetHoursString(minutes / 60);
    _views.skipTimeHeader->SetFormatter(Loomwork::Localization::MakeTextFormatter(
        [value](const Runtime::CulturePtr&, const std::string& format) {
            return Runtime::Format(format, value);
        }));
    _views.skipTimeHeader->UpdateView(true);
}

ResourceMineContainer* GemsMineUpgradeScreen::SelectedContainer() const {
    // The timer the mine itself counts on, saved under its storage's id.
    SpecialResourceMine* mine = SelectedMine();
    return mine != nullptr && mine->Mine() ? mine->Mine()->Container() : nullptr;
}

SpecialResourceMine* GemsMineUpgradeScreen::SelectedMine() const {
    // Looked up again on each call instead of being kept, so a mine that has gone since loading
    // gives null and the callers stop there.
    auto found = _mines.find(_selected);
    return found != _mines.end() && found->second ? found->second.Get() : nullptr;
}

void GemsMineUpgradeScreen::PaintCountdown(double elapsed, double interval) {
    // The elapsed time is held between 0 and the interval, and a negative interval counts as 0.
    // The time left can therefore be neither negative nor longer than the interval.
    const double clamped = std::clamp(elapsed, 0.0, std::max(interval, 0.0));
    const double left = std::max(interval, 0.0) - clamped;
    const Runtime::TimeSpan span = Runtime::TimeSpan::FromSeconds(left);
    // The ring fills as time passes: 900 of 3600 seconds leaves 2700, so the fill is 1 - 0.75 =
    // 0.25. With no interval the ring is full, which also keeps the division away from zero.
    _ringFill = interval > 0 ? 1 - std::clamp(static_cast<float>(left / interval), 0.0f, 1.0f) : 1;
    if (_views.timerFillImage) {
        _views.timerFillImage->SetFillAmount(_ringFill);
    }
    _timerText = Tarn::Extensions::TimeSpanExtensions::ToHHMM(span);
    // Each character of the text has its own label. The loop ends with the shorter of the two, so
    // spare labels keep what they showed.
    for (std::size_t i = 0; i < _timerText.size() && i < _views.timerSymbols.size(); ++i) {
        if (_views.timerSymbols[i]) {
            _views.timerSymbols[i]->SetText(std::string(1, _timerText[i]));
        }
    }
    const auto hours = static_cast<long long>(span.TotalHours());
    if (_views.hoursText) {
        _views.hoursText->SetText(TimerFormatter::GetHoursString(hours, false));
    }
    if (_views.minutesText) {
        _views.minutesText->SetText(TimerFormatter::GetMinutesString(span.Minutes(), false));
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_views.timerTitle, left > 0);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_views.timerReadyTitle,
                                                                  left <= 0);
}

bool GemsMineUpgradeScreen::PaintSelectedCountdown() {
    ResourceMineContainer* container = SelectedContainer();
    SpecialResourceMine* mine = SelectedMine();
    if (container == nullptr || mine == nullptr) {
        return false;
    }
    // A mine that is locked or not working is painted as 0 of 0, which gives a full ring and the
    // ready title. The result is still true, so the tick goes on to update the buttons. It is
    // false only when there is no mine or container to read.
    if (mine->IsWorking() && mine->IsUnlocked()) {
        PaintCountdown(container->Timer(), container->Interval());
    } else {
        PaintCountdown(0, 0);
    }
    return true;
}

void GemsMineUpgradeScreen::UpdateButtonsState(bool timeLeft) {
    // A single mine's page has no search. In the library, search is offered when no time is left
    // and the skip while time remains, so the two take turns.
    if (!_inLibrary) {
        HideButtonAtOnce(_views.searchButton, _searchButtonVisible);
    } else if (!_searchButtonVisible && !timeLeft) {
        SetButtonShown(_views.searchButton, _searchButtonVisible, true, kButtonShowSeconds);
    } else if (_searchButtonVisible && timeLeft) {
        SetButtonShown(_views.searchButton, _searchButtonVisible, false, kButtonHideSeconds);
    }
    if (!GameSettings::Get().GetResourceFactoryAndMineSettings().CanSkipGemsMineTime()) {
        HideButtonAtOnce(_views.skipButton, _skipButtonVisible);
    } else {
        SetButtonShown(_views.skipButton, _skipButtonVisible, timeLeft,
                       timeLeft ? kButtonShowSeconds : kButtonHideSeconds);
    }
}

void GemsMineUpgradeScreen::SetButtonShown(const Engine::Ref<Engine::UI::Button>& button,
                                           bool& visible, bool shown, float seconds) {
    // The tick calls this every second. Without this check each call would start the pop or the
    // hide over again.
    if (visible == shown) {
        return;
    }
    visible = shown;
    if (!button) {
        return;
    }
    if (shown) {
        DoShow(*button, seconds);
    } else {
        DoHide(*button, seconds);
    }
}

void GemsMineUpgradeScreen::HideButtonAtOnce(const Engine::Ref<Engine::UI::Button>& button,
                                             bool& visible) {
    // Needs no check of the flag: repeating this on a hidden button changes nothing, and no
    // animation is started.
    visible = false;
    if (!button) {
        return;
    }
    Engine::Tweens::Kill(button.Get());
    button->Transform().SetLocalScale({0, 0, 0});
    button->SceneObject()->SetActive(false);
}

void GemsMineUpgradeScreen::StartTimerTick(float delay) {
    // Any running tick is stopped first, so there is at most one however many paths ask for it.
    // None is started on a closing or inactive screen.
    StopTimerTick();
    if (!IsClosing() && SceneObject()->ActiveInHierarchy()) {
        _timerRoutine = StartRoutine(UpdateTimer(delay));
    }
}

void GemsMineUpgradeScreen::StopTimerTick() {
    if (_timerRoutine.IsRunning()) {
        StopRoutine(_timerRoutine);
    }
    _timerRoutine = {};
}

Engine::Routine GemsMineUpgradeScreen::UpdateTimer(float delay) {
    if (delay > 0) {
        co_yield Engine::WaitForSecondsRealtime{delay};
    }
    // The closing state is checked again after each wait. The ring's fill, just set by the paint,
    // tells whether time is left: anything below 1 means yes.
    while (!IsClosing()) {
        if (PaintSelectedCountdown()) {
            UpdateButtonsState(_ringFill < 1);
        }
        co_yield Engine::WaitForSeconds{kTickSeconds};
    }
}

void GemsMineUpgradeScreen::OnStartSearch(bool shown) {
    if (!shown) {
        return;
    }
    if (const Engine::Ref<Engine::UI::CanvasGroup>& root = _views.canvasGroup) {
        // The screen fades out and takes no input while the mine is being shown, but it stays
        // open. OnFinishSearch brings both back and starts the tick again.
        root->SetInteractable(false);
        Engine::UI::UiTweens::Fade(*root, 0, kSearchFadeSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
}

void GemsMineUpgradeScreen::OnFinishSearch(bool shown) {
    if (!shown) {
        return;
    }
    if (const Engine::Ref<Engine::UI::CanvasGroup>& root = _views.canvasGroup) {
        root->SetInteractable(true);
        Engine::UI::UiTweens::Fade(*root, 1, kSearchFadeSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    StartTimerTick();
}

void GemsMineUpgradeScreen::OnSkipButtonClicked() {
    ResourceMineContainer* container = SelectedContainer();
    // The timer is noted before the skip screen can change it, because the animation afterwards
    // starts from this value.
    _oldTimer = container != nullptr ? container->Timer() : 0;
    ForceUpdateLayouts();
    if (container == nullptr) {
        return;
    }
    // With the tick stopped, it can neither paint the skipped time early nor pop the skip button
    // back in behind the skip screen.
    StopTimerTick();
    ShowSkipTimeScreen(std::make_shared<TimeContainerSkipTimeParameters>(
        *container, SkipPlacement(_selected),
        [self = Engine::Ref<GemsMineUpgradeScreen>::From(this)](bool fullySkipped) {
            if (self) {
                self->OnSkipScreenClosed(fullySkipped);
            }
        }));
}

void GemsMineUpgradeScreen::OnSkipScreenClosed(bool fullySkipped) {
    _fullTimeSkipped = fullySkipped;
    ResourceMineContainer* container = SelectedContainer();
    if (container == nullptr || IsClosing()) {
        return;
    }
    // This also runs when the timer has not moved. The animation then stands still for its second,
    // and its end starts the tick that was stopped for the skip screen.
    DoProcessTimeSkip(_oldTimer, container->Timer(), container->Interval());
}

void GemsMineUpgradeScreen::DoProcessTimeSkip(double from, double to, double interval) {
    StopTimerTick();
    PaintCountdown(from, interval);
    int amount = 0;
    if (SpecialResourceMine* mine = SelectedMine()) {
        // Production is brought up to date before the amount is read. Only a full skip on a single
        // mine's page collects the output here; otherwise the amount stays 0.
        mine->ForceUpdateProduction();
        if (!_inLibrary && _fullTimeSkipped) {
            amount = mine->GiveResource(mine->ResourceAmount(), _placement);
        }
    }
    const bool full = _fullTimeSkipped;
    _animatedElapsed = static_cast<float>(from);
    Engine::Ref<Engine::Object> owner = Engine::Ref<Engine::Object>::From(this);
    // The getter and the setter below use the screen directly. With the screen as its id, the
    // tween is stopped by the kill in Close or OnDestroy.
    const Engine::TweenId id(this);
    Engine::Tweens::To(
        owner, [this] { return _animatedElapsed; },
        [this, interval](float elapsed) {
            _animatedElapsed = elapsed;
            PaintCountdown(elapsed, interval);
        },
        static_cast<float>(full ? interval : to), kSkipAnimationSeconds)
        .SetEase(Engine::Ease::Linear)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(id)
        .OnComplete([self = Engine::Ref<GemsMineUpgradeScreen>::From(this), full, amount] {
            if (!self || self->IsClosing()) {
                return;
            }
            if (full) {
                if (self->_views.progressAnimationRoot) {
                    Bounce(self->_views.progressAnimationRoot->Transform(), kProgressBounceMinScale,
                           kProgressBounceSeconds);
                }
                // Without the glow image the loot step follows at once. It must be reached either
                // way, because it is what starts the tick again after a full skip.
                if (!self->_views.baidEffectImage) {
                    self->TryGiveLoot(amount);
                    return;
                }
                self->_views.baidEffectImage->DoPlay(kFullSkipGlowSeconds, [self, amount] {
                    if (self && !self->IsClosing()) {
                        self->TryGiveLoot(amount);
                    }
                });
            } else {
                self->StartTimerTick();
            }
        });
}

void GemsMineUpgradeScreen::TryGiveLoot(int amount) {
    // The library gives no loot, so the countdown just goes on. On a single mine's page the tick
    // waits until the loot display has finished.
    if (_inLibrary) {
        StartTimerTick();
        return;
    }
    Engine::Vector2 iconPosition;
    if (_views.progressIcon) {
        const Engine::Vector3 at = _views.progressIcon->Transform().Position();
        iconPosition = {at.x, at.y};
    }
    BuildingScreens::Current().ShowGemsMineLoot(
        _selected, amount, iconPosition, [self = Engine::Ref<GemsMineUpgradeScreen>::From(this)] {
            if (self) {
                self->StartTimerTick();
            }
        });
}

void GemsMineUpgradeScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // Only an active screen can begin to close, and BeginClosing lets one call through, so a
    // second tap cannot run the closing twice.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    EnableInteraction(false);
    StopTimerTick();
    // The old tweens have to be killed before the closing ones are made: both carry the screen as
    // their id, and a later kill would stop the closing as well.
    Engine::Tweens::Kill(this);
    Engine::Tweens::Kill(&Transform());
    for (const Engine::Ref<Engine::UI::Button>* button :
         {&_views.skipButton, &_views.searchButton}) {
        if (*button) {
            Engine::Tweens::Kill(button->Get());
        }
    }
    ClosingStarted();
    if (_views.shade) {
        Engine::UI::UiTweens::Fade(*_views.shade, 0, kGemsMineCloseSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    if (_views.caption) {
        Engine::UI::UiTweens::Fade(*_views.caption, 0, kGemsMineCloseSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    if (_views.canvasGroup) {
        UIAnimationExtensions::HideCanvasGroup(*_views.canvasGroup, 0, kPanelSeconds, true, false);
    }
    Engine::Tweens::Sequence()
        .AppendInterval(kGemsMineCloseSeconds)
        .AppendCallback([self = Engine::Ref<GemsMineUpgradeScreen>::From(this), result] {
            if (!self) {
                return;
            }
            // The caller learns whether the time was fully skipped before the base class ends the
            // screen. The base Close is named outright, because a plain call would come back to
            // this override and stop at its first check.
            if (self->_input.OnClosed) {
                self->_input.OnClosed(self->_fullTimeSkipped);
            }
            self->UIScreen::Close(result);
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void GemsMineUpgradeScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // Back closes the screen only while the panel takes input. During the opening, a search or the
    // closing, the press is suppressed instead.
    if (!_views.canvasGroup || _views.canvasGroup->Interactable()) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void GemsMineUpgradeScreen::OnDestroy() {
    // Covers a screen destroyed without Close: tweens that still use it are stopped before the
    // base class cleans up.
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(GemsMineUpgradeTab)
RUNTIME_RECORD_CONVERSIONS(GemsMineUpgradeScreen)

void RegisterGemsMineUpgradeScreenComponentTypes() {
    Engine::ComponentTypes::Register<GemsMineUpgradeTab>();
    Engine::ComponentTypes::Register<GemsMineUpgradeScreen>();
}

// The closed callback may be empty and is not given the screen's result. A caller that needs to
// know about a full skip sets OnClosed in the input.
void ShowGemsMineUpgradeScreen(GemsMineUpgradeScreenInput input, std::function<void()> closed) {
    GemsMineUpgradeScreen::Show(std::move(input), [closed = std::move(closed)](const auto&) {
        if (closed) {
            closed();
        }
    });
}

}  // namespace Game

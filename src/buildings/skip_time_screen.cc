/*
 * Lets the player shorten a timer with a chosen number of skip items, with a quick choice across
 * all kinds, or by paying to finish it. Item counts come from the save and lead to a current
 * selector, whose count and worth set the slider's limits and the selected number. Update keeps
 * price, buttons and limits in step with the running timer and closes the screen at its end. Items
 * are always removed from the save before the timer is advanced. Every way out passes through
 * Close, which tells the owner whether the timer was fully skipped.
 */
#include "buildings/skip_time_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "buildings/buildings_services.h"
#include "buildings/skip_screen_animation.h"
#include "buildings/skip_time_helper.h"
#include "buildings/skip_time_quick_screen.h"
#include "extensions/core/numeric_extensions.h"
#include "extensions/core/time_span_extensions.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_tweens.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/skip_time_settings.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/timer_formatter.h"

namespace Game {

namespace {

using Numbers = Tarn::Extensions::NumericExtensions;

constexpr float kTimeAnimationSeconds = 1;
constexpr float kTutorialDelaySeconds = 0.2f;
const std::string kTutorialPlacement = "time_skip_tutorial";

std::string SkipTimeStorageId() {
    return std::string(PlayerStorage::kPlayerStorageId);
}

// Keeps fractions of a minute, which the rounding of item counts depends on.
float MinutesLeft(const ISkipParameters& parameters) {
    return static_cast<float>(parameters.GetTimeLeft().TotalMinutes());
}

std::string TimerText(Runtime::TimeSpan timeLeft) {
    float period = 0;
    return Loomwork::Timer::TimerFormatter::ToTimerFullFormat(timeLeft, period);
}

}  // namespace

// Without a save the screen still opens, but every count reads 0 and Apply does nothing.
void SkipTimeScreen::Awake() {
    _save = CurrentSave();
    if (_save) {
        _resourceUpdates = AreaOf<ResourceStorageArea>(*_save).SubscribeResourceUpdates(
            SkipTimeStorageId(), this, &SkipTimeScreen::OnResourceUpdated);
    }
}

void SkipTimeScreen::OnDestroy() {
    UIScreen::OnDestroy();
    _resourceUpdates.clear();
}

// Wires the views, builds one selector per offered kind, picks the starting one and then plays the
// opening. Input and the tutorial wait until that animation has ended.
void SkipTimeScreen::OnLoaded(const std::shared_ptr<ISkipParameters>& parameters) {
    _parameters = parameters;
    const GameSettings::SkipTimeSettings& settings = GameSettings::Get().GetSkipTimeSettings();
    // Points into the settings, so they must stay loaded while the screen is open. Update does
    // nothing while this is null.
    _skipTimePrice = &settings.GetSkipTimePrice();
    _quickSkipWithoutOverflow = settings.QuickSkipWithoutOverflow();

    for (const auto& button : {_views.closeButton, _views.touchBlocker}) {
        if (button) {
            _viewHandlers.push_back(button->OnClick.Subscribe([this] { Close(nullptr); }));
        }
    }
    if (_views.completeButton) {
        _viewHandlers.push_back(
            _views.completeButton->SuccessPurchase.Subscribe([this] { OnCompletePurchased(); }));
        _viewHandlers.push_back(_views.completeButton->NotEnough.Subscribe(
            [this](ResourceType type, int missing) { OnCompleteNotEnough(type, missing); }));
    }
    if (_views.applyButton) {
        _viewHandlers.push_back(_views.applyButton->OnClick.Subscribe([this] { Apply(); }));
    }
    if (_views.quickButton) {
        _viewHandlers.push_back(_views.quickButton->OnClick.Subscribe([this] { QuickSkip(); }));
    }
    // The plus and minus handlers need no limit checks, because SetSelectedResourceCount clamps
    // what it is given.
    if (_views.addResourceButton) {
        _viewHandlers.push_back(_views.addResourceButton->OnClick.Subscribe(
            [this] { SetSelectedResourceCount(_selectedCount + 1); }));
    }
    if (_views.removeResourceButton) {
        _viewHandlers.push_back(_views.removeResourceButton->OnClick.Subscribe(
            [this] { SetSelectedResourceCount(_selectedCount - 1); }));
    }
    // The slider reports a float, which is cut to whole items before it is clamped.
    if (_views.resourceSlider) {
        _viewHandlers.push_back(_views.resourceSlider->OnValueChanged.Subscribe(
            [this](float value) { SetSelectedResourceCount(static_cast<int>(value)); }));
    }

    if (_parameters) {
        const auto offered = _parameters->GetSkipTimeResources();
        // A copy of the offered types, used later to tell which storage updates concern this
        // screen.
        _resources.assign(offered.begin(), offered.end());
    }
    for (ResourceType type : _resources) {
        Engine::Ref<SkipTimeScreenResourceSelector> selector =
            SkipTimeScreenResourceSelector::Create(type);
        if (!selector) {
            continue;
        }
        _selectorsPressed.push_back(
            selector->Selected.Subscribe(this, &SkipTimeScreen::OnSelectorPressed));
        _selectors.push_back(selector);
    }
    // Counts must be filled in first, since the choice looks at them. The recount chooses by
    // itself only when the number of held kinds changes; the explicit call also covers the case
    // where nothing is held.
    RecountAvailableMinutes();
    ChooseCurrentSelector();

    SkipScreenAnimation::Prepare(_views.canvasGroup, _views.shade);
    if (_parameters) {
        BuildingsServices::Current().TrackSkipTimeScreen(
            static_cast<int>(_parameters->GetTimeLeft().TotalMinutes()),
            _parameters->GetPlacement());
    }
    if (_save) {
        AreaOf<ExperienceArea>(*_save).SetSkipTimeScreenShown();
    }
    UIScreen::OnLoaded(parameters);
    SetInteractable(false);
    SkipScreenAnimation::Open(_views.canvasGroup, _views.shade, this,
                              [self = Engine::Ref<SkipTimeScreen>::From(this)] {
                                  if (self && !self->IsClosing()) {
                                      self->SetInteractable(true);
                                      self->StartTutorial();
                                  }
                              });
}

// Reads all holdings again and sums their worth in minutes: two 60s and one 15 make 135. The sum
// decides whether Update offers the quick skip.
void SkipTimeScreen::RecountAvailableMinutes() {
    _availableMinutesToSkip = 0;
    // Taken before the loop hands out new counts, so that the two numbers compare the state before
    // and after.
    const int heldBefore = static_cast<int>(std::count_if(
        _selectors.begin(), _selectors.end(), [](const auto& each) { return each->IsActive(); }));
    int held = 0;
    for (const auto& selector : _selectors) {
        selector->SetCount(_save ? AreaOf<ResourceStorageArea>(*_save).GetResource(
                               SkipTimeStorageId(), selector->ResourceType())
                                 : 0);
        if (selector->Count() >= 1) {
            // Both steps saturate, so a huge holding stays a large positive number instead of
            // wrapping and hiding the quick button.
            _availableMinutesToSkip = Numbers::SafePlus(
                _availableMinutesToSkip,
                Numbers::SafeMultiply(selector->Count(), selector->MinutesToSkip()));
            ++held;
        }
    }
    // The selection is chosen anew only when the number of held kinds changes. Going from 3 to 2
    // items of the selected kind keeps the player's choice; using up its last one moves it on.
    if (held != heldBefore) {
        ChooseCurrentSelector();
    }
}

void SkipTimeScreen::OnResourceUpdated(ResourceType type, int, int, const std::string&) {
    if (std::find(_resources.begin(), _resources.end(), type) != _resources.end()) {
        RecountAvailableMinutes();
    }
}

// Takes the last held kind, in display order, whose worth is strictly below the time left. With
// kinds listed from small to large this is the biggest that fits: with 15s and 60s held, 100
// minutes select the 60. With 10 minutes left none fits, and the first held kind, the 15, is
// taken. With nothing held the selection is cleared.
void SkipTimeScreen::ChooseCurrentSelector() {
    const float minutesLeft = _parameters ? MinutesLeft(*_parameters) : 0;
    Engine::Ref<SkipTimeScreenResourceSelector> chosen;
    for (const auto& selector : _selectors) {
        if (selector->Count() > 0 && static_cast<float>(selector->MinutesToSkip()) < minutesLeft) {
            chosen = selector;
        }
    }
    if (!chosen) {
        const auto held = std::find_if(_selectors.begin(), _selectors.end(),
                                       [](const auto& each) { return each->Count() > 0; });
        if (held != _selectors.end()) {
            chosen = *held;
        }
    }
    SetCurrentSelector(std::move(chosen));
}

namespace {

// The items of the current kind that cover the time left, in single precision.
float ItemsToSkip(const SkipTimeScreenResourceSelector* current, const ISkipParameters* request) {
    // No selection, no request or a worth of 0 or less all count as no items needed, which also
    // keeps the division valid.
    if (current == nullptr || request == nullptr || current->MinutesToSkip() <= 0) {
        return 0;
    }
    return MinutesLeft(*request) / static_cast<float>(current->MinutesToSkip());
}

}  // namespace

// Makes a kind current, or none when given an empty reference, and resets the selected number for
// it.
void SkipTimeScreen::SetCurrentSelector(Engine::Ref<SkipTimeScreenResourceSelector> selector) {
    _currentSelector = std::move(selector);
    for (const auto& each : _selectors) {
        each->SetSelected(each == _currentSelector);
    }
    // The limits must be renewed first, because SetSelectedResourceCount clamps against the
    // maximum set here.
    UpdateSliderLimits();
    // Starts at the number that fits without overshoot, at least 1 if possible. For 100 minutes
    // and 60s the quotient is 1.67, so 1 is preselected while the slider may go up to 2.
    SetSelectedResourceCount(
        Numbers::TruncateToInt(std::floor(ItemsToSkip(_currentSelector.Get(), _parameters.get()))));
    const bool current = _currentSelector.IsSet();
    if (_views.resourceSlider && _views.resourceSlider->HandleRect()) {
        _views.resourceSlider->HandleRect()->SceneObject()->SetActive(current);
    }
    if (_views.applyButton) {
        _views.applyButton->SceneObject()->SetActive(current);
    }
}

void SkipTimeScreen::UpdateSliderLimits() {
    const int count = _currentSelector ? _currentSelector->Count() : 0;
    const float toSkip = ItemsToSkip(_currentSelector.Get(), _parameters.get());
    // A timer that has run out needs no items (the screen closes on that frame).
    _sliderMax = std::max(0, std::min(count, Numbers::TruncateToInt(std::ceil(toSkip))));
    if (_views.resourceSlider) {
        // The track starts at 0 for any count that is not negative, though the selected number
        // does not go below 1 while the maximum allows 1.
        _views.resourceSlider->SetMinValue(static_cast<float>(std::min(0, count)));
        _views.resourceSlider->SetMaxValue(static_cast<float>(_sliderMax));
    }
}

void SkipTimeScreen::SetSelectedResourceCount(int value) {
    // The lower bound follows the maximum down to 0, because std::clamp requires that low does not
    // exceed high.
    _selectedCount = std::clamp(value, std::min(1, _sliderMax), _sliderMax);
    if (_views.resourceSlider) {
        // Set without notification; otherwise the slider's change handler would call this method
        // again.
        _views.resourceSlider->SetValueWithoutNotify(static_cast<float>(_selectedCount));
    }
    if (_views.selectedResourceCounter) {
        _views.selectedResourceCounter->SetText(std::to_string(_selectedCount));
    }
    if (_views.timeToSkip) {
        const int minutes =
            _currentSelector ? _selectedCount * _currentSelector->MinutesToSkip() : 0;
        _views.timeToSkip->SetText(Tarn::Extensions::TimeSpanExtensions::ToHHMMSS(
            Runtime::TimeSpan::FromMinutes(minutes)));
    }
}

// The panel's height follows the button's visibility, while its width is kept.
void SkipTimeScreen::ShowQuickButton(bool shown) {
    if (_views.quickButton) {
        _views.quickButton->SceneObject()->SetActive(shown);
    }
    if (_views.canvasGroup) {
        if (auto panel =
                _views.canvasGroup->SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
            panel->SetSizeDelta(
                {panel->SizeDelta().x, shown ? _views.maxHeight : _views.minHeight});
        }
    }
}

// Runs each frame. Price and quick button change with the whole seconds, limits and display with
// every frame.
void SkipTimeScreen::Update() {
    if (!_parameters || _skipTimePrice == nullptr || IsClosing()) {
        return;
    }
    const Runtime::TimeSpan timeLeft = _parameters->GetTimeLeft();
    const int seconds = static_cast<int>(timeLeft.TotalSeconds());
    // The price is set again only when the whole seconds change. In the last second (0 whole
    // seconds left, progress still below 1) the button is never priced, so completing is free.
    if (seconds != _previousSecondsLeft) {
        if (_views.completeButton) {
            _views.completeButton->Initialize(
                _skipTimePrice->ResourceType(),
                _skipTimePrice->CalculatePrice(static_cast<float>(seconds)),
                _parameters->GetPlacement());
        }
        // Offered when the held minutes cover the time left, or with any holding if the settings
        // allow spending everything. For example, 6000 seconds are 100 minutes, which 135 held
        // minutes cover. A changed holding shows here at the next change of the whole seconds.
        ShowQuickButton(_availableMinutesToSkip >= 1
                        && (_quickSkipWithoutOverflow
                            || static_cast<float>(seconds) / 60.0f
                                   <= static_cast<float>(_availableMinutesToSkip)));
        _previousSecondsLeft = seconds;
    }
    UpdateSliderLimits();
    // The maximum shrinks as time passes: at 61 minutes two 60s are allowed, at 60 only one. The
    // selection is lowered with it but is not raised here.
    if (_selectedCount > _sliderMax) {
        SetSelectedResourceCount(_sliderMax);
    }
    const float progress = _parameters->GetProgress();
    // During the animation after Apply the tweens own the bar and the text; writing the real
    // values each frame would fight them.
    if (!_isAnimating) {
        ShowTimer(progress, timeLeft);
    }
    if (progress >= 1) {
        _isFullSkipDone = true;
        Close(nullptr);
    }
}

void SkipTimeScreen::ShowTimer(float progress, Runtime::TimeSpan timeLeft) {
    if (_views.progressBar) {
        _views.progressBar->SetFillAmount(progress);
    }
    if (_views.progressBarTimer) {
        _views.progressBarTimer->SetText(TimerText(timeLeft));
    }
}

// A press on a kind that is not held leads to the store and leaves the current selection as it is.
void SkipTimeScreen::OnSelectorPressed(SkipTimeScreenResourceSelector& selector) {
    if (selector.Count() >= 1) {
        SetCurrentSelector(Engine::Ref<SkipTimeScreenResourceSelector>::From(&selector));
        return;
    }
    BuildingsServices& services = BuildingsServices::Current();
    services.HideTutorial();
    services.ShowSkipTimeStore(_parameters ? _parameters->GetPlacement() : std::string());
}

// Spends the selected items: it checks the real holding, removes the items, gives change for
// surplus minutes, advances the timer and animates the difference.
void SkipTimeScreen::Apply() {
    if (_selectedCount < 1 || !_currentSelector || !_parameters || !_save) {
        return;
    }
    // Placement, type, count and minutes are copied before the removal. Removing items can trigger
    // OnResourceUpdated, which may choose another selector and reset the selected number.
    const std::string placement = _parameters->GetPlacement();
    const ResourceType type = _currentSelector->ResourceType();
    const int count = _selectedCount;
    int minutes = Numbers::SafeMultiply(count, _currentSelector->MinutesToSkip());
    const std::string storage = SkipTimeStorageId();
    // Counts on the screen follow events; the holding is what decides.
    if (AreaOf<ResourceStorageArea>(*_save).GetResource(storage, type) < count) {
        RecountAvailableMinutes();
        return;
    }
    AreaOf<ResourceStorageArea>(*_save).RemoveResource(storage, type, count, placement);
    // A timer that a hostile save sets centuries ahead holds more minutes than an int.
    const int minutesLeft = Numbers::TruncateToInt(std::ceil(MinutesLeft(*_parameters)));
    if (minutes > minutesLeft) {
        int surplus = minutes - minutesLeft;
        std::map<ResourceType, int> change;
        // On return `surplus` holds only what no change item covers. Five 15s against 71 minutes
        // leave 4, too little for a 5, so all 4 stay.
        if (SkipTimeHelper::GetChange(type, surplus, change)) {
            for (const auto& [changeType, changeCount] : change) {
                (void)AreaOf<ResourceStorageArea>(*_save).AddResource(storage, changeType,
                                                                      changeCount, placement, true);
            }
        }
        // At most the original surplus is taken off, so the skip never falls below the minutes
        // left and still ends the timer: 75 becomes 71 in that example.
        minutes -= surplus;
    }
    // Set before the timer jumps, so that Update does not show the new time ahead of the
    // animation.
    _isAnimating = true;
    // The time left is read on both sides of the skip to give the animation its start and end.
    const Runtime::TimeSpan before = _parameters->GetTimeLeft();
    _parameters->SkipMinutes(minutes);
    const Runtime::TimeSpan after = _parameters->GetTimeLeft();
    AnimateTime(before, after);
    // The tutorial routine waits for this flag and takes its pointer away once it is set.
    AreaOf<ExperienceArea>(*_save).SetSkipTimeTutorialCompleted();
    BuildingsServices::Current().TrackSkipTimeUse(
        type, count, "default", static_cast<int>(after.TotalMinutes()), placement);
    (void)SaveCurrentSafely();
}

// Called after the skip, so the progress read here is already the target. Both tweens carry this
// screen as their id, which lets Close stop them.
void SkipTimeScreen::AnimateTime(Runtime::TimeSpan from, Runtime::TimeSpan to) {
    Engine::Ref<Engine::Object> owner = Engine::Ref<Engine::Object>::From(this);
    const float progress = _parameters->GetProgress();
    if (_views.progressBar) {
        Engine::UI::UiTweens::FillAmount(*_views.progressBar, progress, kTimeAnimationSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    // A skip usually runs slightly past the end: 71 minutes on 70:20 leave -40 seconds. The
    // countdown stops at 0 instead.
    const float end = std::max(0.0f, static_cast<float>(to.TotalSeconds()));
    // A member rather than a local, because the tween reads and writes it long after this method
    // has returned.
    _animatedSeconds = static_cast<float>(from.TotalSeconds());
    Engine::Tweens::To(
        owner, [this] { return _animatedSeconds; },
        [this](float seconds) {
            _animatedSeconds = seconds;
            if (_views.progressBarTimer) {
                _views.progressBarTimer->SetText(
                    TimerText(Runtime::TimeSpan::FromSeconds(seconds)));
            }
        },
        end, kTimeAnimationSeconds)
        .SetEase(Engine::Ease::Linear)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete([this] {
            // Hands the bar and the text back to Update.
            _isAnimating = false;
            if (_parameters->GetProgress() >= 1) {
                Close(nullptr);
            }
        });
}

// Computes a choice over all kinds, asks for confirmation on a second screen and charges only
// after a yes.
void SkipTimeScreen::QuickSkip() {
    if (!_parameters) {
        return;
    }
    std::vector<SkipTimeScreenModuleData> data;
    for (const auto& selector : _selectors) {
        data.push_back(selector->GetData());
    }
    QuickSkipResources choice;
    if (!SkipTimeHelper::GetResourcesForQuickSkip(*_parameters, data, _quickSkipWithoutOverflow,
                                                  choice)) {
        return;
    }
    BuildingsServices::Current().HideTutorial();
    // The callback keeps its own copy of the choice, so exactly the items shown are charged even
    // though the timer runs on meanwhile.
    SkipTimeQuickScreen::Show(
        SkipTimeQuickScreen::Parameters{_parameters, choice.ToSpend},
        [self = Engine::Ref<SkipTimeScreen>::From(this), choice](const bool& confirmed) {
            // This screen may have closed or been destroyed while the confirmation was open, for
            // instance because the timer ended; nothing is spent then.
            if (!confirmed || !self || self->IsClosing()) {
                return;
            }
            const ISkipParameters& request = *self->_parameters;
            // Charging comes before the skip. If the items are no longer all held, nothing has
            // moved, the counts are refreshed and the timer stays untouched.
            if (!SkipTimeHelper::ChargeResources(
                    choice, static_cast<int>(request.GetTimeLeft().TotalMinutes()),
                    request.GetPlacement())) {
                self->RecountAvailableMinutes();
                return;
            }
            self->_parameters->SkipMinutes(choice.MinutesToSkip);
            if (self->_save) {
                AreaOf<ExperienceArea>(*self->_save).SetSkipTimeTutorialCompleted();
            }
            (void)SaveCurrentSafely();
            // Closes even if spending everything did not finish the timer; Close then judges by
            // the progress whether it was a full skip.
            self->Close(nullptr);
        });
}

// Runs after the button reports a successful purchase, so only the timer and the report remain to
// be done. The 0 is the minutes left after completion.
void SkipTimeScreen::OnCompletePurchased() {
    if (!_parameters || IsClosing()) {
        return;
    }
    _isFullSkipDone = true;
    _parameters->Complete();
    BuildingsServices::Current().TrackSkipTimeUse(_views.completeButton->ResourceType(),
                                                  _views.completeButton->Amount(), "all", 0,
                                                  _parameters->GetPlacement());
    Close(nullptr);
}

// The screen stays open here, so the player can return to it once the shortage has been dealt
// with.
void SkipTimeScreen::OnCompleteNotEnough(ResourceType type, int missing) {
    BuildingsServices& services = BuildingsServices::Current();
    services.NotEnoughSomething(type, missing,
                                _parameters ? _parameters->GetPlacement() : std::string(), {}, {});
    services.HideTutorial();
}

void SkipTimeScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // The owner's callback below must run once, and BeginClosing turns away a repeated close from
    // a button, Update or a finished animation.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    // Tweens and routines stop first, as their callbacks use this screen. The tutorial is hidden
    // after its routine has stopped, so the routine cannot show it again.
    Engine::Tweens::Kill(this);
    StopAllRoutines();
    BuildingsServices::Current().HideTutorial();
    // A timer that ended by any way (apply, quick skip, complete, or simply running out) counts
    // as fully skipped, so the owner hears the same whichever button ended it.
    if (_parameters && _parameters->GetProgress() >= 1) {
        _isFullSkipDone = true;
    }
    // The owner is told when closing starts, not when the panel has disappeared. An empty callback
    // is skipped.
    if (_parameters && _parameters->OnClosed()) {
        _parameters->OnClosed()(_isFullSkipDone);
    }
    ClosingStarted();
    SkipScreenAnimation::Close(_views.canvasGroup, _views.shade, this,
                               [self = Engine::Ref<SkipTimeScreen>::From(this), result] {
                                   if (self) {
                                       self->UIScreen::Close(result);
                                   }
                               });
}

// While the opening or closing animation keeps input off, the press is swallowed so that it does
// not reach anything behind this screen.
void SkipTimeScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (Interactable()) {
        Close(nullptr);
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

// Two saved flags steer this: completed ends the tutorial for good, started only prevents a second
// gift. A player who left halfway sees the pointer again without getting more items.
void SkipTimeScreen::StartTutorial() {
    if (!_save || !_parameters || AreaOf<ExperienceArea>(*_save).IsSkipTimeTutorialCompleted()) {
        return;
    }
    const auto& tutorial = GameSettings::Get().GetSkipTimeSettings().GetTuturialSettings();
    // The time left must be strictly greater than the configured minutes; an equal time starts
    // nothing.
    if (!(MinutesLeft(*_parameters) > tutorial.TutorialMinutesToSkip())) {
        return;
    }
    if (!AreaOf<ExperienceArea>(*_save).IsSkipTimeTutorialStarted()) {
        // A one-time gift: forced, so that a full storage keeps all of it.
        for (const ResourceSet& set : tutorial.TutorialResourceSets()) {
            (void)AreaOf<ResourceStorageArea>(*_save).AddResource(
                SkipTimeStorageId(), set.Type(), set.Count(), kTutorialPlacement, true);
        }
        // Set after all gift sets have been added. The new items reach the selectors through
        // OnResourceUpdated.
        AreaOf<ExperienceArea>(*_save).SetSkipTimeTutorialStarted();
    }
    StartRoutine(SkipTimeTutorialRoutine());
}

// Relies on StartTutorial having checked the save, which is used here without another test.
Engine::Routine SkipTimeScreen::SkipTimeTutorialRoutine() {
    co_yield Engine::WaitForSecondsRealtime{kTutorialDelaySeconds};
    BuildingsServices& services = BuildingsServices::Current();
    // Asked again after the delay, as the player may have applied a skip in the meantime.
    if (!AreaOf<ExperienceArea>(*_save).IsSkipTimeTutorialCompleted()) {
        services.HideTutorial();
        if (_views.applyButton) {
            if (auto target =
                    _views.applyButton->SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
                services.ShowClickTutorial(*target);
            }
        }
    }
    // Resumes frame by frame until Apply or a confirmed quick skip sets the flag. If the screen
    // closes first, StopAllRoutines ends the wait.
    while (!AreaOf<ExperienceArea>(*_save).IsSkipTimeTutorialCompleted()) {
        co_yield nullptr;
    }
    BuildingsServices::Current().HideTutorial();
}

void ShowSkipTimeScreen(std::shared_ptr<ISkipParameters> parameters) {
    SkipTimeScreen::Show(std::move(parameters));
}

}  // namespace Game

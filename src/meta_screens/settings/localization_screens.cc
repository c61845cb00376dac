/*
 * Runs the language list and the notice shown after a change. Both screens share
 * LanguageWindowScreen, which animates them in and delays the base close until the window has
 * animated out. The list builds a row per supported culture, marks the current one and scrolls to
 * it; pressing a row only moves the selection. Confirm applies the selected culture, closes with
 * it as the result and opens the notice, while a null result means nothing was chosen.
 */
#include "meta_screens/settings/localization_screens.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "game/play/service_configuration_helpers.h"
#include "meta_screens/settings/localization_list_item.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tween_id.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/layout_utility.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "publisher/analytics/analytics_helper.h"
#include "settings/localization_settings.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

constexpr float kAnimationSeconds = LocalizationSelectScreen::AnimationSeconds;
constexpr float kWindowOpeningScale = 0.3f;
constexpr float kWindowClosingScale = 0.5f;

using Loomwork::Localization::LocalizationService;

// The opening both language screens share: the shade back to its scene alpha, the window in
// and up from a third of its size, on real time.
void AnimateWindowIn(const Engine::TweenId& id, const Engine::Ref<Engine::UI::Image>& shade,
                     const Engine::Ref<Engine::UI::CanvasGroup>& window) {
    if (shade) {
        // Read before the shade is cleared, because this alpha is what the fade returns to.
        const float alpha = shade->Color().a;
        Engine::Color color = shade->Color();
        color.a = 0;
        shade->SetColor(color);
        Engine::UI::UiTweens::Fade(*shade, alpha, kAnimationSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(id);
    }
    if (window) {
        window->SetAlpha(0);
        Engine::UI::UiTweens::Fade(*window, 1, kAnimationSeconds)
            .SetEase(Engine::Ease::OutExpo)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(id);
        window->Transform().SetLocalScale(
            {kWindowOpeningScale, kWindowOpeningScale, kWindowOpeningScale});
        Engine::TransformTweens::Scale(window->Transform(), 1.0f, kAnimationSeconds)
            .SetEase(Engine::Ease::OutBack)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(id);
    }
}

// Their closing: the shade and the window out, then `done` once the window has shrunk (at once
// without a window).
void AnimateWindowOut(const Engine::TweenId& id, const Engine::Ref<Engine::UI::Image>& shade,
                      const Engine::Ref<Engine::UI::CanvasGroup>& window,
                      std::function<void()> done) {
    // Ends an opening still in progress, so the closing tweens start from the values reached so
    // far without competition.
    Engine::Tweens::Kill(id);
    if (shade) {
        Engine::UI::UiTweens::Fade(*shade, 0, kAnimationSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(id);
    }
    if (!window) {
        done();
        return;
    }
    Engine::UI::UiTweens::Fade(*window, 0, kAnimationSeconds)
        .SetEase(Engine::Ease::OutExpo)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(id);
    // Only this tween carries `done`. The fades last equally long, so the window is transparent by
    // the time the callback runs.
    Engine::TransformTweens::Scale(window->Transform(), kWindowClosingScale, kAnimationSeconds)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(id)
        .OnComplete(std::move(done));
}

// Used for analytics only. Unlike CreateRows it does not ask whether the service is ready, and it
// gives nullopt without a service or culture.
std::optional<std::string> CurrentCultureName() {
    const auto& service = LocalizationService::SharedInstance();
    const Runtime::CulturePtr culture = service ? service->CurrentCulture() : nullptr;
    return culture ? std::optional<std::string>(culture->Name()) : std::nullopt;
}

}  // namespace

template <class TScreen, class TResult>
void LanguageWindowScreen<TScreen, TResult>::AnimateIn() {
    // Passing `this` as the tween id is what lets Close and OnDestroy stop these tweens later.
    AnimateWindowIn(this, Shade(), Window());
}

template <class TScreen, class TResult>
void LanguageWindowScreen<TScreen, TResult>::Close(const TResult& result) {
    // Lets one close through; a later call, for example from the back button during the animation,
    // returns without replacing the first result.
    if (this->State() != Loomwork::UI::ScreenState::Active || !this->BeginClosing()) {
        return;
    }
    // Input goes off at once, since the window stays visible for the length of the animation.
    this->SetInteractable(false);
    this->ClosingStarted();
    // The result is copied into the callback, which can outlive the caller's reference.
    // Base::Close is named explicitly because a virtual call would return to this override and
    // stop at its guard.
    AnimateWindowOut(this, Shade(), Window(),
                     [self = Engine::Ref<LanguageWindowScreen>::From(this), result] {
                         if (self) {
                             self->Base::Close(result);
                         }
                     });
}

template <class TScreen, class TResult>
void LanguageWindowScreen<TScreen, TResult>::OnDestroy() {
    // Comes before the base teardown, so no tween goes on working on a screen being destroyed.
    Engine::Tweens::Kill(this);
    Base::OnDestroy();
}

// The template's members are defined in this source file, so both uses are instantiated here.
// Another screen built on LanguageWindowScreen needs its own line, or linking fails.
template class LanguageWindowScreen<LocalizationSelectScreen, Runtime::CulturePtr>;
template class LanguageWindowScreen<LocalizationAlertScreen, Loomwork::UI::UntypedScreenValue>;

// Gives the content offset that centres a row, held within the scrollable range. Rows lie at
// negative y below the content's top. With a viewport of 400 and content of 1000, a row at -500
// gives 500 - 200 = 300; one at -50 is held to 200 and gives 0; one at -950 is held to 800 and
// gives 600.
float LocalizationSelectScreen::SnapOffset(float row, float viewport, float content) {
    // Written as negated comparisons so that NaN sizes also end here. Past this point content
    // exceeds viewport, which keeps the clamp's bounds in order.
    if (!(content > viewport) || !(viewport >= 0)) {
        return 0;
    }
    const float half = viewport / 2;
    return std::clamp(-row, half, content - half) - half;
}

void LocalizationSelectScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& input) {
    if (_closeButton) {
        _subscriptions.push_back(_closeButton->OnClick.Subscribe([this] { Close(nullptr); }));
    }
    if (_confirmButton) {
        _subscriptions.push_back(_confirmButton->OnClick.Subscribe([this] { Confirm(); }));
    }
    // Rows are built, and the list scrolled to the current one, before the window starts to
    // animate in.
    CreateRows();
    UIScreen::OnLoaded(input);
    AnimateIn();
}

void LocalizationSelectScreen::CreateRows() {
    const auto& service = LocalizationService::SharedInstance();
    const Runtime::CulturePtr current =
        service && service->IsReady() ? service->CurrentCulture() : nullptr;
    const Engine::Ref<Engine::UI::RectTransform> content =
        _scrollView ? _scrollView->Content() : Engine::Ref<Engine::UI::RectTransform>();
    // Holds the first row that shares the current culture's two-letter language, in case no exact
    // match turns up. With en-GB current and only en-US and en-AU listed in that order, this
    // becomes the en-US row.
    Engine::Ref<LocalizationListItem> fallback;
    if (_itemTemplate && content && service && service->IsReady()) {
        for (const Runtime::CulturePtr& culture : service->SupportedCultures()) {
            const Engine::Ref<LocalizationListItem> row =
                Tarn::Extensions::EngineClassesExtensions::Instantiate(*_itemTemplate,
                                                                       &content->Transform());
            row->SceneObject()->SetName("Language_" + culture->Name());
            row->SceneObject()->SetActive(true);
            row->Initialize(culture, LocalizationSettings::GetCultureSprite(culture),
                            LocalizationServiceHelper::GetLanguageName(*culture));
            _subscriptions.push_back(row->Click.Subscribe(
                [this](LocalizationListItem& pressed) { OnRowPressed(pressed); }));
            // Once the exact row is found, later rows skip the comparison. A fallback found
            // earlier is then simply not used.
            if (!_currentItem && current) {
                if (culture == current) {
                    _currentItem = row;
                } else if (!fallback
                           && culture->TwoLetterISOLanguageName()
                                  == current->TwoLetterISOLanguageName()) {
                    fallback = row;
                }
            }
            _rows.push_back(row);
        }
    }
    if (_itemTemplate) {
        // Hidden after the loop, as the template is a model for the rows and not a language
        // itself.
        _itemTemplate->SceneObject()->SetActive(false);
    }
    if (!_currentItem && fallback) {
        _currentItem = fallback;
        AnalyticsHelper::TrackLocalizationIssue("used fallback language",
                                                fallback->Culture()->Name(), CurrentCultureName());
    } else if (!_currentItem) {
        // Also reached when no rows could be built, for instance without a template or a ready
        // service.
        AnalyticsHelper::TrackLocalizationIssue("language not supported", std::nullopt,
                                                CurrentCultureName());
    }
    // With no matching row nothing is preselected, and Confirm closes without a change until the
    // player presses one.
    if (!_currentItem) {
        return;
    }
    _currentItem->SetIsCurrent(true);
    // The row starts out both current and selected, so it keeps its current look when another row
    // takes the selection.
    _currentItem->SetIsSelected(true);
    _selectedItem = _currentItem;
    SnapTo(*_currentItem);
}

// Needs a scroll view with content. The caller guarantees both, since a row exists only if
// CreateRows found them.
void LocalizationSelectScreen::SnapTo(const LocalizationListItem& row) {
    const Engine::Ref<Engine::UI::RectTransform> content = _scrollView->Content();
    const Engine::Ref<Engine::UI::RectTransform> viewport = _scrollView->Viewport();
    const auto rowRect = row.SceneObject()->GetComponent<Engine::UI::RectTransform>();
    if (!viewport || !rowRect) {
        return;
    }
    // The content grows with its rows, which the layout then places from its top.
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    // The preferred height is known only after the first rebuild has taken in the new rows.
    content->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Vertical,
                                       Engine::UI::LayoutUtility::GetPreferredSize(*content, 1));
    // The height has just changed, so the rows are laid out again before their positions are read
    // below.
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    const Engine::Vector2 at = content->AnchoredPosition();
    // Only y is replaced; the content keeps its horizontal position.
    content->SetAnchoredPosition(
        {at.x, SnapOffset(rowRect->AnchoredPosition().y, viewport->Rect().height,
                          content->Rect().height)});
}

void LocalizationSelectScreen::OnRowPressed(LocalizationListItem& row) {
    // Pressing the selected row again keeps it selected, so a press cannot leave the list without
    // a selection.
    if (_selectedItem.Get() == &row) {
        return;
    }
    // Clearing the old row first keeps at most one row highlighted. The language itself does not
    // change until Confirm.
    if (_selectedItem) {
        _selectedItem->SetIsSelected(false);
    }
    row.SetIsSelected(true);
    _selectedItem = Engine::Ref<LocalizationListItem>::From(&row);
}

void LocalizationSelectScreen::Confirm() {
    if (IsClosing()) {
        return;
    }
    // Nothing selected, or the row marked current still selected: close with null so the opener
    // sees no change and no notice appears.
    if (!_selectedItem || _selectedItem == _currentItem) {
        Close(nullptr);
        return;
    }
    const Runtime::CulturePtr culture = _selectedItem->Culture();
    const auto& service = LocalizationService::SharedInstance();
    // The checks run left to right, so the culture is set only on a ready service. A refusal is
    // logged and then ends like a cancel.
    if (!service || !service->IsReady() || !service->SetCurrentCulture(culture)) {
        Runtime::Console::LogWarning("The language " + culture->Name() + " could not be set.");
        Close(nullptr);
        return;
    }
    // With a window present this only starts the closing animation, so the notice is requested
    // while the list is still on its way out.
    Close(culture);
    LocalizationAlertScreen::Show();
}

void LocalizationSelectScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // A press during the opening or closing is swallowed here, so it neither closes the list nor
    // travels further.
    if (!Interactable() || IsClosing()) {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
        return;
    }
    Close(nullptr);
}

void LocalizationSelectScreen::OnDestroy() {
    // The handlers capture `this`, so they are released before the base class tears the screen
    // down.
    _subscriptions.clear();
    LanguageWindowScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(LocalizationSelectScreen)
ENGINE_COMPONENT_TYPE(LocalizationSelectScreen)

void LocalizationAlertScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& input) {
    if (_okButton) {
        _ok = _okButton->OnClick.Subscribe([this] { Close(nullptr); });
    }
    UIScreen::OnLoaded(input);
    AnimateIn();
}

void LocalizationAlertScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // The press is consumed without closing, which leaves the OK button as the way to dismiss the
    // notice.
    Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
}

void LocalizationAlertScreen::OnDestroy() {
    // Released before the base teardown, because its handler calls Close on this screen.
    _ok.Reset();
    LanguageWindowScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(LocalizationAlertScreen)
ENGINE_COMPONENT_TYPE(LocalizationAlertScreen)

}  // namespace Game

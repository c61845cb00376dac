/*
 * Fills the info card's icon lines and texts, moves the player from the card to a section of the
 * main screen, and pages through the card's pages. The widgets take their parts from the scene and
 * skip those that are not set. Both the focus button and the tutorial end by closing the popup,
 * passing true for a focus press and false for the got-it. In the tutorial the current step drives
 * the rest: SetStep changes it, ShowPages turns it into page alphas and ColorPoints into point
 * colours. Click subscriptions are held by the widget and released in OnDestroy.
 */
#include "events_ui/game_event_info_widgets.h"

#include <algorithm>
#include <cstddef>

#include "events_ui/game_event_popup.h"
#include "events_ui/game_event_screen_base.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/outline.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

void SetWidgetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

// With no key in the scene the text is left alone until someone calls Initialize.
void GameEventInfoElementText::Awake() {
    if (!_descriptionKey.empty()) {
        Initialize(_descriptionKey);
    }
}

// Keeps the key even when there is no text module to show it.
void GameEventInfoElementText::Initialize(const std::string& descriptionKey) {
    _descriptionKey = descriptionKey;
    if (_description) {
        _description->SetKey(descriptionKey, false);
    }
}

void GameEventInfoElement::Initialize(const GameEventInfoElementViewSettings& viewSettings) {
    if (_icon) {
        _icon->SetSprite(viewSettings.Icon);
    }
    if (_description) {
        _description->SetKey(viewSettings.DescriptionKey, false);
    }
}

void GameEventSectionFocusButton::Awake() {
    if (_focusButton) {
        // The button is this widget's alone.
        _focusButton->OnClick.Clear();
        _tap = _focusButton->OnClick.Subscribe([this] { Focus(); });
    }
}

// The open screen is looked up on each press, so none is held between presses. Without one the
// popup stays open too; otherwise the section is selected before the popup closes.
void GameEventSectionFocusButton::Focus() {
    const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<GameEventScreenBase>();
    if (!screen) {
        return;
    }
    screen->SelectTab(_targetSection);
    if (_popup) {
        _popup->Close(true);
    }
}

// The click callback captures this widget, so it must not outlive it.
void GameEventSectionFocusButton::OnDestroy() {
    _tap = {};
}

// Turns off the popup's own close button and hides the got-it, which Next brings up on the last
// page. The starting page is shown without a fade.
void PagingTutorial::Start() {
    if (_infoPopup) {
        _infoPopup->DisableCloseButton();
    }
    if (_gotItButton) {
        SetWidgetShown(_gotItButton->SceneObject(), false);
        _taps.push_back(_gotItButton->OnClick.Subscribe([this] {
            if (_infoPopup) {
                _infoPopup->Close(false);
            }
        }));
    }
    SetWidgetShown(_controllsRoot, true);
    if (_nextButton) {
        _taps.push_back(_nextButton->OnClick.Subscribe([this] { Next(); }));
    }
    if (_prevButton) {
        _taps.push_back(_prevButton->OnClick.Subscribe([this] { Previous(); }));
    }
    ShowPages(false, _step);
    ColorPoints();
}

void PagingTutorial::SetStep(int step) {
    // With three pages, step 5 becomes 2 and step -1 becomes 0. With no pages the max keeps the
    // upper bound at 0, since std::clamp needs a range that is not reversed.
    const int last = std::max(0, static_cast<int>(_pages.size()) - 1);
    const int clamped = std::clamp(step, 0, last);
    // An unchanged step returns here, so pressing past either end does not restart a fade.
    if (clamped == _step) {
        return;
    }
    const int previous = _step;
    _step = clamped;
    ShowPages(true, previous);
}

// Got-it and paging controls swap on the last page: with three pages, step 2 equals 3 - 1. With a
// single page the step stays 0, yet the got-it still appears, because this test runs whether or
// not the step moved.
void PagingTutorial::Next() {
    SetStep(_step + 1);
    ColorPoints();
    const bool last = _step == static_cast<int>(_pages.size()) - 1;
    if (_gotItButton) {
        SetWidgetShown(_gotItButton->SceneObject(), last);
    }
    SetWidgetShown(_controllsRoot, !last);
}

// Only the page and the points follow; the got-it and the controls root are switched by Start and
// Next alone.
void PagingTutorial::Previous() {
    SetStep(_step - 1);
    ColorPoints();
}

// The first page, and every page without animation, switches at once; any other fades in over
// the one it replaces.
void PagingTutorial::ShowPages(bool animated, int previous) {
    if (!animated || _step == 0) {
        for (std::size_t i = 0; i < _pages.size(); ++i) {
            if (_pages[i]) {
                _pages[i]->SetAlpha(static_cast<int>(i) == _step ? 1.0f : 0.0f);
            }
        }
        return;
    }
    // Fades carry their page's pointer as id, so this stops those still running from a quick
    // earlier press before new ones drive the same alpha.
    for (const auto& page : _pages) {
        if (page) {
            Engine::Tweens::Kill(page.Get());
        }
    }
    const auto fade = [](const Engine::Ref<Engine::UI::CanvasGroup>& page, float alpha) {
        // Unscaled time keeps the fade running while game time is slowed or paused.
        Engine::UI::UiTweens::Fade(*page, alpha, kPageFadeSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(page.Get());
    };
    if (previous >= 0 && previous < static_cast<int>(_pages.size()) && _pages[previous]) {
        const auto& old = _pages[previous];
        for (const auto& outline :
             old->SceneObject()->GetComponentsInChildren<Engine::UI::Outline>(true)) {
            outline->SetEnabled(false);
        }
        fade(old, 0);
    }
    if (_pages[_step]) {
        fade(_pages[_step], 1);
    }
}

// Points are matched to pages by index; any beyond the current step's index, even past the last
// page, get the inactive colour.
void PagingTutorial::ColorPoints() {
    for (std::size_t i = 0; i < _points.size(); ++i) {
        if (_points[i]) {
            _points[i]->SetColor(static_cast<int>(i) == _step ? _activePointColor
                                                              : _inactivePointColor);
        }
    }
}

// Stops fades by the same page ids, so none keeps running for a tutorial that is gone.
void PagingTutorial::OnDestroy() {
    _taps.clear();
    for (const auto& page : _pages) {
        if (page) {
            Engine::Tweens::Kill(page.Get());
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(GameEventInfoElement)
ENGINE_COMPONENT_TYPE(GameEventInfoElement)
RUNTIME_RECORD_CONVERSIONS(GameEventInfoElementText)
ENGINE_COMPONENT_TYPE(GameEventInfoElementText)
RUNTIME_RECORD_CONVERSIONS(GameEventSectionFocusButton)
ENGINE_COMPONENT_TYPE(GameEventSectionFocusButton)
RUNTIME_RECORD_CONVERSIONS(PagingTutorial)
ENGINE_COMPONENT_TYPE(PagingTutorial)

}  // namespace Game

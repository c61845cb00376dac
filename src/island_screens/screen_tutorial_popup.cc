/*
 * Runs a first-visit card: Start fills in the text and hides the card, Show brings it in after a
 * delay, and Hide takes it out and then calls back. Show and Hide each queue one sequence under
 * the popup's own id, so the later call replaces the one still waiting.
 */
#include "island_screens/screen_tutorial_popup.h"

#include <cctype>
#include <utility>

#include "hud/tutorial_controller.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

namespace {

// Show waits for both, 0.30 s in all; Hide waits for the step alone, 0.15 s.
constexpr float kShowDelay = 0.15f;
constexpr float kStepSeconds = 0.15f;

// True for an empty text too. The cast matters because isspace is undefined for negative char
// values, which bytes outside ASCII can be.
bool IsBlank(const std::string& text) {
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
    }
    return true;
}

std::string Localized(const std::string& key) {
    if (IsBlank(key)) {
        return {};
    }
    return Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(key);
}

// One value drives both alpha and scale: 0 hides the card, 1 shows it at full size.
void SetCard(const Engine::Ref<Engine::UI::CanvasGroup>& card, float value) {
    if (card) {
        card->SetAlpha(value);
        card->Transform().SetLocalScale({value, value, value});
    }
}

}  // namespace

const std::string& ScreenTutorialPopupBase::Description() const {
    // Static, so the returned reference stays valid when there is no text object.
    static const std::string none;
    return _description ? _description->Text() : none;
}

void ScreenTutorialPopupBase::Start() {
    const std::string title = Localized(_titleKey);
    const std::string description = Localized(_descriptionKey);
    // The line break appears only when both keys are set; a title alone gets no empty line after
    // it.
    const std::string separator = !IsBlank(_titleKey) && !IsBlank(_descriptionKey) ? "\n" : "";
    if (_description) {
        _description->SetText(title + separator + "<b>" + description + "</b>");
    }
    if (_button) {
        _click = _button->OnClick.Subscribe([this] { ButtonClick(); });
    }
    SetButtonEnabled(false);
    SetCard(_canvasGroup, 0);
    if (_shade) {
        // Kept before the alpha is cleared, because Show restores the shade from this colour.
        _shadeColor = _shade->Color();
        _shade->SetColor({_shadeColor.r, _shadeColor.g, _shadeColor.b, 0});
    }
    if (IsTutorialActive() && _autoShowOnStart) {
        Show();
    } else {
        DisableTutorialElements();
    }
}

void ScreenTutorialPopupBase::Show() {
    Engine::Tweens::Kill(this);
    if (_shade) {
        _shade->SceneObject()->SetActive(true);
    }
    if (_canvasGroup) {
        _canvasGroup->SceneObject()->SetActive(true);
    }
    // Set before the wait, so IsShown is already true while the card is still invisible.
    _shown = true;
    const Engine::Ref<ScreenTutorialPopupBase> self =
        Engine::Ref<ScreenTutorialPopupBase>::From(this);
    Engine::Tweens::Sequence()
        .AppendInterval(kShowDelay + kStepSeconds)
        .AppendCallback([self] {
            if (!self) {
                return;
            }
            SetCard(self->_canvasGroup, 1);
            if (self->_shade) {
                self->_shade->SetColor(self->_shadeColor);
            }
            self->SetButtonEnabled(true);
        })
        .SetId(this);
}

void ScreenTutorialPopupBase::ShowIfFirstTime() {
    if (IsTutorialActive()) {
        Show();
    }
}

void ScreenTutorialPopupBase::Hide(std::function<void()> callback) {
    if (const Engine::Ref<TutorialController> tutorials = TutorialController::Instance()) {
        tutorials->HideAll();
    }
    SetButtonEnabled(false);
    Engine::Tweens::Kill(this);
    const Engine::Ref<ScreenTutorialPopupBase> self =
        Engine::Ref<ScreenTutorialPopupBase>::From(this);
    Engine::Tweens::Sequence()
        .AppendInterval(kStepSeconds)
        .AppendCallback([self, callback = std::move(callback)] {
            // The elements go off before the callback, which therefore sees IsShown as false. An
            // empty callback is skipped, since calling an empty std::function throws.
            if (self) {
                self->DisableTutorialElements();
            }
            if (callback) {
                callback();
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void ScreenTutorialPopupBase::DisableTutorialElements() {
    if (_shade) {
        _shade->SceneObject()->SetActive(false);
    }
    if (_canvasGroup) {
        SetCard(_canvasGroup, 0);
        _canvasGroup->SceneObject()->SetActive(false);
    }
    _shown = false;
}

void ScreenTutorialPopupBase::ButtonClick() {
    // The flag is cleared first, so ShowIfFirstTime no longer opens the card, even during the
    // exit.
    SetIsTutorialActive(false);
    Hide({});
}

void ScreenTutorialPopupBase::SetButtonEnabled(bool enabled) {
    if (_button) {
        _button->SetInteractable(enabled);
    }
}

void ScreenTutorialPopupBase::OnDestroy() {
    // The click handler holds a bare pointer to this popup, so its subscription ends here along
    // with any waiting sequence.
    Engine::Tweens::Kill(this);
    _click.Reset();
}

}  // namespace Game

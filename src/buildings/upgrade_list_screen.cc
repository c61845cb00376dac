/*
 * Fills a popup with upgrade rows grouped under labels and keeps both current while it is open.
 * OnLoaded clones labels and rows from templates, the main group first; after that any upgrade
 * change refreshes all rows, and a level change of one row renews its group's label. While a row's
 * not-enough notice is up, the list fades out without closing and comes back afterwards. Both
 * Close and OnDestroy detach everything through RemoveSubscriptions.
 */
#include "buildings/upgrade_list_screen.h"

#include <memory>
#include <utility>

#include "buildings/buildings_component_types.h"
#include "buildings/popup_animation.h"
#include "buildings/upgrade_controller.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "save/time_container.h"
#include "ui/screens/back_button_handler.h"

namespace Game {

namespace {

constexpr float kListAnimationSeconds = 0.3f;
constexpr float kListShadeAlpha = 0.5f;

}  // namespace

// Keeps the getter rather than a text, so that each UpdateText asks for the current wording, for
// example after a level change.
void UpgradePopupSimpleName::Initialize(TextGetter getText) {
    _getText = std::move(getText);
    UpdateText();
}

void UpgradePopupSimpleName::UpdateText() {
    // Without a getter the label keeps the text of its template.
    if (_name && _getText) {
        _name->SetText(_getText());
    }
}

void UpgradeListScreen::Awake() {
    // Either button may be missing from the layout; a click on the touch blocker closes the list
    // just as the close button does.
    for (const auto& button : {_views.closeButton, _views.touchBlocker}) {
        if (button) {
            _closeClicks.push_back(button->OnClick.Subscribe([this] { Close(); }));
        }
    }
}

void UpgradeListScreen::OnLoaded(const Parameters& parameters) {
    UIScreen::OnLoaded(parameters);
    const UpgradeInfo& main = parameters.MainUpgradeInfo;
    // The main group is always named, whatever its flag.
    const Engine::Ref<UpgradePopupSimpleName> mainLabel = MakeLabel(main, _views.mainContent);
    if (_views.mainUpgradeElementTemplate) {
        for (UpgradeType type : main.UpgradeTypes) {
            const Engine::Ref<UpgradeElement> element =
                MakeElement(*_views.mainUpgradeElementTemplate, _views.mainContent, main.Id, type);
            // Main rows only; the additional rows below keep their own names.
            element->SetNameKey(parameters.BonusUpgradeTextKey);
            if (mainLabel) {
                // Keyed by the row's address. Several rows of a group share one label, so a level
                // change of any of them updates the same text.
                _elementToNames[element.Get()] = mainLabel;
            }
        }
    }
    for (const UpgradeInfo& info : parameters.AdditionalUpgradeInfo) {
        Engine::Ref<UpgradePopupSimpleName> label;
        // An additional group needs both a text getter and its flag to be named. Otherwise its
        // rows are still made, but have no entry in _elementToNames.
        if (info.GetLocalizedText && info.ShouldShowName) {
            label = MakeLabel(info, {});
        }
        if (!_views.additionalUpgradeElementTemplate) {
            continue;
        }
        for (UpgradeType type : info.UpgradeTypes) {
            const Engine::Ref<UpgradeElement> element =
                MakeElement(*_views.additionalUpgradeElementTemplate, {}, info.Id, type);
            if (label) {
                _elementToNames[element.Get()] = label;
            }
        }
    }
    // Later changes arrive through the subscription; the direct call after it brings the new rows
    // up to date at once.
    _upgradeChanges.Subscribe([this] { RefreshElements(); });
    RefreshElements();
}

Engine::Ref<UpgradePopupSimpleName>
UpgradeListScreen::MakeLabel(const UpgradeInfo& info, Engine::Ref<Engine::SceneObject> parent) {
    if (!_views.nameTemplate) {
        return {};
    }
    // Additional groups pass no parent and land in the scroll's content. If that is missing too,
    // the clone is made without a parent.
    if (!parent && _views.scroll && _views.scroll->Content()) {
        parent = _views.scroll->Content()->SceneObject();
    }
    Engine::Ref<UpgradePopupSimpleName> label =
        Tarn::Extensions::EngineClassesExtensions::Instantiate(
            *_views.nameTemplate, parent ? &parent->Transform() : nullptr);
    // A clone of an inactive template would otherwise stay hidden.
    label->SceneObject()->SetActive(true);
    label->Initialize(info.GetLocalizedText);
    _labels.push_back(label);
    return label;
}

Engine::Ref<UpgradeElement> UpgradeListScreen::MakeElement(const UpgradeElement& element,
                                                           Engine::Ref<Engine::SceneObject> parent,
                                                           const std::string& id,
                                                           UpgradeType type) {
    if (!parent && _views.scroll && _views.scroll->Content()) {
        parent = _views.scroll->Content()->SceneObject();
    }
    Engine::Ref<UpgradeElement> made = Tarn::Extensions::EngineClassesExtensions::Instantiate(
        element, parent ? &parent->Transform() : nullptr);
    made->SceneObject()->SetActive(true);
    // The element keeps these, so they hold the screen weakly.
    const std::weak_ptr<UpgradeListScreen> weak =
        Engine::Ref<UpgradeListScreen>::From(this).Shared();
    made->Initialize(
        id, type,
        [weak](bool shown) {
            // The lock yields nothing once the screen is gone, and the notice is then ignored.
            if (Engine::Ref screen{weak.lock()}) {
                screen->OnNotEnoughShown(shown);
            }
        },
        [weak](bool hid) {
            if (Engine::Ref screen{weak.lock()}) {
                screen->OnNotEnoughHid(hid);
            }
        },
        {});
    // _levelChanged and _elements grow together, so the subscription of row i sits at index i.
    // RemoveSubscriptions relies on this; add to both or to neither.
    _levelChanged.push_back(
        made->OnUpgradeLevelChanged.Subscribe([this](UpgradeElement& changed, int) {
            if (const Engine::Ref<UpgradePopupSimpleName> label = LabelOf(changed)) {
                label->UpdateText();
            }
        }));
    _elements.push_back(made);
    return made;
}

// Empty for a row whose group has no label.
Engine::Ref<UpgradePopupSimpleName>
UpgradeListScreen::LabelOf(const UpgradeElement& element) const {
    const auto found = _elementToNames.find(&element);
    return found != _elementToNames.end() ? found->second : Engine::Ref<UpgradePopupSimpleName>();
}

void UpgradeListScreen::RefreshElements() {
    for (const Engine::Ref<UpgradeElement>& element : _elements) {
        if (element) {
            element->UpdateShade();
            element->UpdateButtons();
        }
    }
}

// Makes room for the notice. Scroll and touch blocker are switched off before the fade, so a touch
// on the blocker cannot close the list while the notice is up. A false argument means that no
// notice appeared, and the list stays.
void UpgradeListScreen::OnNotEnoughShown(bool shown) {
    if (!shown) {
        return;
    }
    if (_views.touchBlocker) {
        _views.touchBlocker->SetInteractable(false);
    }
    if (_views.scroll) {
        _views.scroll->SetEnabled(false);
    }
    PlayClose({});
}

// The counterpart of OnNotEnoughShown. Scrolling and the touch blocker come back in the callback,
// after the opening animation, not at its start.
void UpgradeListScreen::OnNotEnoughHid(bool hid) {
    if (!hid) {
        return;
    }
    PlayOpen([this] {
        if (_views.scroll) {
            _views.scroll->SetEnabled(true);
        }
        if (_views.touchBlocker) {
            _views.touchBlocker->SetInteractable(true);
        }
    });
}

// PlayClose makes the canvas group non-interactable, so the opening has to restore it;
// InteractableWhenPopped gets the group for that, together with the follow-up step.
void UpgradeListScreen::PlayOpen(std::function<void()> then) {
    AnimatePopup(_views.shade, _views.canvasGroup, this, kListShadeAlpha, 1, kListAnimationSeconds,
                 Engine::Ease::Unset, Engine::Ease::OutBack,
                 InteractableWhenPopped(Engine::Ref<UpgradeListScreen>::From(this),
                                        _views.canvasGroup, std::move(then)));
}

void UpgradeListScreen::PlayClose(std::function<void()> then) {
    // Ends a running animation first, so that an opening cannot pull against the fade. After
    // AnimatePopup this call would stop the new tweens instead.
    Engine::Tweens::Kill(this);
    if (_views.canvasGroup) {
        _views.canvasGroup->SetInteractable(false);
    }
    AnimatePopup(_views.shade, _views.canvasGroup, this, 0, 0, kListAnimationSeconds,
                 Engine::Ease::OutExpo, Engine::Ease::Unset, std::move(then));
}

// Runs on Close and again on OnDestroy; the second time the lists are empty and the loop has
// nothing to do.
void UpgradeListScreen::RemoveSubscriptions() {
    for (std::size_t i = 0; i < _elements.size(); ++i) {
        if (const Engine::Ref<UpgradeElement>& element = _elements[i]) {
            // Dropped before Deinitialize, so that nothing the row raises while shutting down
            // reaches its label.
            _levelChanged[i].Reset();
            element->Deinitialize();
        }
    }
    // Also drops the subscriptions of rows that were already gone and so were skipped above.
    _levelChanged.clear();
    _elements.clear();
    _upgradeChanges.Unsubscribe();
}

void UpgradeListScreen::Close() {
    Close(nullptr);
}

void UpgradeListScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // Detached before the base class closes, so the rows no longer react to upgrade changes on the
    // way out.
    RemoveSubscriptions();
    UIScreen::Close(result);
}

void UpgradeListScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // The canvas group decides where there is one: PlayClose turns it off, so a back press while
    // the list is faded out for a notice is suppressed instead of closing the list.
    if (_views.canvasGroup ? _views.canvasGroup->Interactable() : Interactable()) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void UpgradeListScreen::OnDestroy() {
    // Covers a screen that is destroyed without Close having been called.
    RemoveSubscriptions();
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(UpgradePopupSimpleName)

void RegisterUpgradeListScreenComponentTypes() {
    Engine::ComponentTypes::Register<UpgradePopupSimpleName>();
}

}  // namespace Game

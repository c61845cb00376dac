/*
 * Grows a popup's card and elements into view, shrinks the card on closing and reports the close
 * through events. GameEventPopupHost fades the screen's shade alongside and lets input through
 * once the popup's show callback has run. Closing raises CloseStarted at once and Closed after the
 * card's animation. The card's tweens run under the popup's id and the shade's under the screen's,
 * so each can be killed without the other. MakeEventPopup instantiates an event's own popup and
 * returns an empty reference if the expected component is missing.
 */
#include "events_ui/game_event_popup.h"

#include <utility>

#include "buildings/popup_animation.h"
#include "events/game_event_view_content.h"
#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "ui/widgets/localization/localized_rich_text_ui_module.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

using Engine::TimeMode;

// Must run before ShowGameEventPopupCard, whose element tweens grow from the scale they find: an
// element already at 1 would show no growth. Empty references are skipped.
void PrepareGameEventPopupCard(
    const Engine::Ref<Engine::UI::CanvasGroup>& card,
    const std::vector<Engine::Ref<Engine::UI::RectTransform>>& elements) {
    if (card) {
        card->Transform().SetLocalScale({0, 0, 0});
    }
    for (const auto& element : elements) {
        if (element) {
            element->Transform().SetLocalScale({0, 0, 0});
        }
    }
}

// Elements start one interval apart, counted from the end of the card's time. With an interval of
// 0.1 s and three elements they start 0.1, 0.2 and 0.3 s after it. The callback comes with the
// last start, not after that element has finished growing.
void ShowGameEventPopupCard(const Engine::Ref<Engine::UI::CanvasGroup>& card,
                            const std::vector<Engine::Ref<Engine::UI::RectTransform>>& elements,
                            float interval, float duration, const Engine::TweenId& id,
                            std::function<void()> callback) {
    AnimatePopup({}, card, id, 0, 1, GameEventPopup::kCardSeconds, Engine::Ease::Unset,
                 Engine::Ease::OutBack, {});
    float delay = GameEventPopup::kCardSeconds;
    for (const auto& element : elements) {
        // Added for an empty entry too, so the total agrees with ShowSeconds, which counts the
        // whole list.
        delay += interval;
        if (element) {
            Engine::TransformTweens::Scale(element->Transform(), 1, duration)
                .SetEase(Engine::Ease::OutBack)
                .SetDelay(delay)
                .SetTimeMode(TimeMode::Unscaled)
                .SetId(id);
        }
    }
    // This sequence serves only as a timer for the callback. It shares the id, so killing the
    // popup's tweens stops it as well.
    Engine::Tweens::Sequence()
        .AppendInterval(delay)
        .AppendCallback([callback = std::move(callback)] {
            if (callback) {
                callback();
            }
        })
        .SetTimeMode(TimeMode::Unscaled)
        .SetId(id);
}

// Only the card is animated here; the elements' own scales are left alone. The shade argument is
// empty because the host fades the shade.
void CloseGameEventPopupCard(const Engine::Ref<Engine::UI::CanvasGroup>& card,
                             const Engine::TweenId& id, std::function<void()> closed) {
    AnimatePopup({}, card, id, 0, 0, GameEventPopup::kCardSeconds, Engine::Ease::OutExpo,
                 Engine::Ease::Unset, std::move(closed));
}

void GameEventPopup::PrepareElementsBeforeShow() {
    PrepareGameEventPopupCard(_canvasGroup, _animatedElements);
}

// The time until Show's callback: five elements 0.1 s apart give kCardSeconds + 0.5. The last
// element's own growth is not included.
float GameEventPopup::ShowSeconds() const {
    return kCardSeconds + _animateElementsInterval * static_cast<float>(_animatedElements.size());
}

void GameEventPopup::Show(std::function<void()> callback) {
    ShowGameEventPopupCard(_canvasGroup, _animatedElements, _animateElementsInterval,
                           _animateElementDuration, this, std::move(callback));
}

void GameEventPopup::PlayClose(std::function<void()> closed) {
    CloseGameEventPopupCard(_canvasGroup, this, std::move(closed));
}

// An absent button is skipped, so a popup may lack either one. The subscription is kept until
// OnDestroy, which lets handlers capture the popup by plain pointer.
void GameEventPopup::OnTap(const Engine::Ref<Loomwork::UI::LoomButton>& button,
                           std::function<void()> tap) {
    if (button) {
        _taps.push_back(button->OnClick.Subscribe(std::move(tap)));
    }
}

// Tap handlers and running tweens both refer to this popup, so both end with it.
void GameEventPopup::OnDestroy() {
    _taps.clear();
    Engine::Tweens::Kill(this);
}

// Show does not clear _closing, so a host that has closed needs this before it is used again;
// otherwise input would stay off and BeginClose would keep returning false.
void GameEventPopupHost::Reset(const Engine::Ref<Engine::UI::Image>& shade) {
    _interactable = false;
    _closing = false;
    HidePopup(shade, {});
}

// The shade fades under the screen's id while the popup animates under its own. Input is left to
// the callback, so taps during the opening can be ignored.
void GameEventPopupHost::Show(GameEventPopup& popup, const Engine::Ref<Engine::UI::Image>& shade,
                              float shadeAlpha, Engine::Ref<Engine::Object> screen) {
    AnimatePopup(shade, {}, screen.Get(), shadeAlpha, 0, kShadeSeconds, Engine::Ease::Unset,
                 Engine::Ease::Unset, {});
    // The host lives as long as its screen.
    popup.Show([this, screen = std::move(screen)] {
        // The screen is tested first because the host's members may be read only while it lives. A
        // close begun during the opening has set _closing, and this late callback must not turn
        // input back on.
        if (screen && !_closing) {
            _interactable = true;
        }
    });
}

// Returns true for the first call only, so a caller can start its closing once even when a button
// is tapped twice.
bool GameEventPopupHost::BeginClose(const Engine::Ref<Engine::UI::Image>& shade,
                                    const Engine::TweenId& screen) {
    if (_closing) {
        return false;
    }
    _closing = true;
    _interactable = false;
    // Ends a shade fade still running from Show. It has to come before the new fade, which uses
    // the same id and would be killed too.
    Engine::Tweens::Kill(screen);
    AnimatePopup(shade, {}, screen, 0, 0, kShadeSeconds, Engine::Ease::Unset, Engine::Ease::Unset,
                 {});
    return true;
}

// An event can replace the description but not the title. With runAsEndScreen set and an empty
// noExchangeResourcesKey, both defaults for no exchange are returned and forceCloseKey is ignored.
ForcedCompletionTexts ChooseForcedCompletionTexts(std::string_view noExchangeResourcesKey,
                                                  std::string_view forceCloseKey,
                                                  bool runAsEndScreen) {
    using Popup = ForcedCompletionPopup;
    const std::string_view key = runAsEndScreen ? noExchangeResourcesKey : forceCloseKey;
    const char* fallback =
        runAsEndScreen ? Popup::DefaultNoExchangeDescriptionKey : Popup::DefaultDescriptionKey;
    return {runAsEndScreen ? Popup::DefaultNoExchangeTitleKey : Popup::DefaultTitleKey,
            key.empty() ? std::string(fallback) : std::string(key)};
}

void ForcedCompletionPopup::Awake() {
    const auto close = [this] {
        Close();
    };
    OnTap(GotItButton(), close);
    OnTap(_closeButton, close);
}

// The event's looks name their own texts; an event without looks has the defaults.
void ForcedCompletionPopup::Initialize(bool runAsEndScreen) {
    const auto controller = CurrentGameEventsController();
    const Engine::Ref<GameEventViewContent> content =
        controller ? controller->ShownEventViewContent() : Engine::Ref<GameEventViewContent>();
    // With no controller or no looks both keys are empty, which selects the defaults. The result
    // owns its strings, so it does not depend on the looks afterwards.
    const ForcedCompletionTexts texts = ChooseForcedCompletionTexts(
        content ? std::string_view(content->ForcedCompleteNoExchangeResourcesKey())
                : std::string_view(),
        content ? std::string_view(content->ForcedCompleteForceCloseKey()) : std::string_view(),
        runAsEndScreen);
    // The description can sit in either of two text components; each one present gets the same
    // key.
    if (_description) {
        _description->SetKey(texts.descriptionKey, false);
    }
    if (_descriptionTmp) {
        _descriptionTmp->SetKey(texts.descriptionKey, false);
    }
    if (_title) {
        _title->SetKey(texts.titleKey, false);
    }
}

// CloseStarted comes before the animation, so listeners can act along with it. The callback holds
// a reference instead of `this` and checks it, since the popup may be destroyed before the card
// has closed.
void ForcedCompletionPopup::Close() {
    CloseStarted.Raise();
    PlayClose([self = Engine::Ref<ForcedCompletionPopup>::From(this)] {
        if (self) {
            self->Closed.Raise();
        }
    });
}

void GameEventMessagePopup::Awake() {
    const auto close = [this] {
        Close();
    };
    OnTap(GotItButton(), close);
    OnTap(_closeButton, close);
}

// The keys are used as given, with no fallback to defaults; a missing text component is skipped.
void GameEventMessagePopup::Initialize(const std::string& headerKey,
                                       const std::string& descriptionKey) {
    if (_header) {
        _header->SetKey(headerKey, false);
    }
    if (_description) {
        _description->SetKey(descriptionKey, false);
    }
}

void GameEventMessagePopup::Close() {
    CloseStarted.Raise();
    PlayClose([self = Engine::Ref<GameEventMessagePopup>::From(this)] {
        if (self) {
            self->Closed.Raise();
        }
    });
}

// Both buttons close with false; a close with true has to come from another caller of Close.
void GameEventInfoPopup::Awake() {
    const auto close = [this] {
        Close(false);
    };
    OnTap(GotItButton(), close);
    OnTap(_closeButton, close);
}

// Carries focusPressed through the animation, so listeners to Closed learn how the popup was
// closed without the popup storing it.
void GameEventInfoPopup::Close(bool focusPressed) {
    CloseStarted.Raise();
    PlayClose([self = Engine::Ref<GameEventInfoPopup>::From(this), focusPressed] {
        if (self) {
            self->Closed.Raise(focusPressed);
        }
    });
}

// Acts on the got-it button alone; _closeButton keeps its state.
void GameEventInfoPopup::DisableCloseButton() {
    if (GotItButton()) {
        GotItButton()->SetInteractable(false);
    }
}

// An empty `root` makes the copy without a parent. The caller must check the result, which is
// empty when the copy has no `TPopup`.
template <class TPopup>
Engine::Ref<TPopup> MakeEventPopup(const Engine::SceneObject& original,
                                   const Engine::Ref<Engine::SceneObject>& root,
                                   std::string_view screen) {
    const Engine::Ref<Engine::SceneObject> made =
        Tarn::Extensions::EngineClassesExtensions::Instantiate(original,
                                                               root ? &root->Transform() : nullptr);
    // Set explicitly, so an original kept inactive still gives an active popup.
    made->SetActive(true);
    const auto popup = made->GetComponent<TPopup>();
    if (!popup) {
        Runtime::Console::LogError(std::string(screen) + ": the event's popup '" + made->Name()
                                   + "' has no " + std::string(Runtime::TypeOf<TPopup>()->Name())
                                   + "; the screen shows its own.");
        // The copy is already in the scene, so without this a popup that nothing controls would
        // remain there.
        Engine::Object::Destroy(made.Get());
    }
    return popup;
}

// The body is in this source file, so another popup type needs its own instantiation here to link.
template Engine::Ref<ForcedCompletionPopup>
MakeEventPopup<ForcedCompletionPopup>(const Engine::SceneObject&,
                                      const Engine::Ref<Engine::SceneObject>&, std::string_view);
template Engine::Ref<GameEventInfoPopup>
MakeEventPopup<GameEventInfoPopup>(const Engine::SceneObject&,
                                   const Engine::Ref<Engine::SceneObject>&, std::string_view);
template Engine::Ref<GameEventMessagePopup>
MakeEventPopup<GameEventMessagePopup>(const Engine::SceneObject&,
                                      const Engine::Ref<Engine::SceneObject>&, std::string_view);

RUNTIME_RECORD_CONVERSIONS(ForcedCompletionPopup)
ENGINE_COMPONENT_TYPE(ForcedCompletionPopup)
RUNTIME_RECORD_CONVERSIONS(GameEventInfoPopup)
ENGINE_COMPONENT_TYPE(GameEventInfoPopup)
RUNTIME_RECORD_CONVERSIONS(GameEventMessagePopup)
ENGINE_COMPONENT_TYPE(GameEventMessagePopup)

}  // namespace Game

#pragma once

// The popups of the live events' secondary screens, one look and one motion: the card scales in
// with a bounce while its inner elements pop in one after another, and fades and shrinks away
// when closed. The hosting screen prepares the popup, shows it, listens to its close events and
// closes itself once the popup has gone.
//
// - `ForcedCompletionPopup`: the message of an event ended early, or, as end screen, of an event
//   that left nothing to convert.
// - `GameEventInfoPopup`: the event's info card; its close tells whether it went through a
//   section focus button.
// - `GameEventMessagePopup`: a header and a description in the event's style, for the event
//   message screen.
//
//     popup->PrepareElementsBeforeShow();
//     popup->Show([this] { _interactable = true; });

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/tween_id.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Object;
class SceneObject;

namespace UI {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace UI
}  // namespace Engine

namespace Loomwork {
namespace Localization {
class LocalizedRichTextUIModule;
class LocalizedTextModule;
}  // namespace Localization

namespace UI {
class LoomButton;
}
}  // namespace Loomwork

namespace Game {

// The family's motion over a card and its animated elements, for the popups that derive from
// another base; `id` tags the tweens.
void PrepareGameEventPopupCard(const Engine::Ref<Engine::UI::CanvasGroup>& card,
                               const std::vector<Engine::Ref<Engine::UI::RectTransform>>& elements);
void ShowGameEventPopupCard(const Engine::Ref<Engine::UI::CanvasGroup>& card,
                            const std::vector<Engine::Ref<Engine::UI::RectTransform>>& elements,
                            float interval, float duration, const Engine::TweenId& id,
                            std::function<void()> callback);
void CloseGameEventPopupCard(const Engine::Ref<Engine::UI::CanvasGroup>& card,
                             const Engine::TweenId& id, std::function<void()> closed);

class GameEventPopup : public Engine::Behaviour {
public:
    static constexpr float kCardSeconds = 0.2f;

    // The card and every animated element shrink to nothing, ready for Show.
    void PrepareElementsBeforeShow();

    // The card comes in, the elements follow one interval apart; `callback` runs once the last
    // element has started (0.2 s plus one interval per element).
    void Show(std::function<void()> callback);

    [[nodiscard]] float ShowSeconds() const;

    template <class Self = GameEventPopup>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_gotItButton", &Self::_gotItButton),
                          Field("_animateElementsInterval", &Self::_animateElementsInterval),
                          Field("_animateElementDuration", &Self::_animateElementDuration),
                          Field("_animatedElements", &Self::_animatedElements)};
    }

protected:
    void OnDestroy() override;

    // The card fades and shrinks away; `closed` runs when it has.
    void PlayClose(std::function<void()> closed);

    // Binds a tap of `button` to `tap`, for as long as the popup lives.
    void OnTap(const Engine::Ref<Loomwork::UI::LoomButton>& button, std::function<void()> tap);

    const Engine::Ref<Loomwork::UI::LoomButton>& GotItButton() const { return _gotItButton; }

private:
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Loomwork::UI::LoomButton> _gotItButton;
    float _animateElementsInterval = 0.05f;
    float _animateElementDuration = 0.2f;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> _animatedElements;

    std::vector<Runtime::ScopedSubscription> _taps;
};

RUNTIME_TYPE_NAME(GameEventPopup, "Game.GameEventPopup");

// A hosting screen's hold on its popup, over its shade: the screen takes input only between the
// end of the popup's show and the start of its close.
class GameEventPopupHost {
public:
    static constexpr float kShadeSeconds = 0.2f;

    [[nodiscard]] bool IsInteractable() const { return _interactable; }

    // Input off and the shade transparent, for a new opening.
    void Reset(const Engine::Ref<Engine::UI::Image>& shade);

    // The shade fades to `shadeAlpha` while the popup shows; input comes once it stands, while
    // `screen` (the tweens' id) lives and no close has started.
    void Show(GameEventPopup& popup, const Engine::Ref<Engine::UI::Image>& shade, float shadeAlpha,
              Engine::Ref<Engine::Object> screen);

    // The popup's close has started: input goes, the screen's tweens stop and the shade fades.
    // False, changing nothing, when a close had started already.
    [[nodiscard]] bool BeginClose(const Engine::Ref<Engine::UI::Image>& shade,
                                  const Engine::TweenId& screen);

private:
    bool _interactable = false;
    bool _closing = false;
};

// The title and description keys of the forced-completion message: as end screen the "no
// exchange" texts, otherwise the force-close ones; an empty key of the event's looks takes the
// default.
struct ForcedCompletionTexts {
    std::string titleKey;
    std::string descriptionKey;
};

[[nodiscard]] ForcedCompletionTexts
ChooseForcedCompletionTexts(std::string_view noExchangeResourcesKey, std::string_view forceCloseKey,
                            bool runAsEndScreen);

class ForcedCompletionPopup final : public GameEventPopup {
public:
    static constexpr const char* DefaultTitleKey = "ev_forcecomplete_title_key";
    static constexpr const char* DefaultNoExchangeTitleKey = "ev_forcecomplete_no_exchange_key";
    static constexpr const char* DefaultDescriptionKey = "ev_forcecomplete_description_key";
    static constexpr const char* DefaultNoExchangeDescriptionKey =
        "ev_forcecomplete_no_exchange_description_key";

    Runtime::Event<> CloseStarted;
    Runtime::Event<> Closed;

    void Initialize(bool runAsEndScreen);

    // Each close plays the exit again and raises both events again.
    void Close();

    const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& Title() const { return _title; }

    const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& Description() const {
        return _description;
    }

    template <class Self = ForcedCompletionPopup>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(GameEventPopup::Fields<Self>(),
                              std::tuple{Field("_closeButton", &Self::_closeButton),
                                         Field("_title", &Self::_title),
                                         Field("_description", &Self::_description),
                                         Field("_descriptionTmp", &Self::_descriptionTmp)});
    }

protected:
    void Awake() override;

private:
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _title;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _description;
    Engine::Ref<Loomwork::Localization::LocalizedRichTextUIModule> _descriptionTmp;
};

RUNTIME_TYPE_NAME(ForcedCompletionPopup, "Game.ForcedCompletionPopup");

// A message in the event's looks: its header and description are localization keys its screen
// names; the got-it and close buttons close it.
class GameEventMessagePopup final : public GameEventPopup {
public:
    Runtime::Event<> CloseStarted;
    Runtime::Event<> Closed;

    void Initialize(const std::string& headerKey, const std::string& descriptionKey);

    // Each close plays the exit again and raises both events again.
    void Close();

    const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& Header() const {
        return _header;
    }

    const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& Description() const {
        return _description;
    }

    template <class Self = GameEventMessagePopup>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(GameEventPopup::Fields<Self>(),
                              std::tuple{Field("_closeButton", &Self::_closeButton),
                                         Field("_header", &Self::_header),
                                         Field("_description", &Self::_description)});
    }

protected:
    void Awake() override;

private:
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _header;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _description;
};

RUNTIME_TYPE_NAME(GameEventMessagePopup, "Game.GameEventMessagePopup");

class GameEventInfoPopup final : public GameEventPopup {
public:
    Runtime::Event<> CloseStarted;
    // Whether the close came through a section focus button.
    Runtime::Event<bool> Closed;

    void Close(bool focusPressed = false);

    // A paging tutorial takes the got-it over: the popup's own stops taking taps.
    void DisableCloseButton();

    template <class Self = GameEventInfoPopup>
    static constexpr auto Fields() {
        return std::tuple_cat(GameEventPopup::Fields<Self>(),
                              std::tuple{Runtime::Field("_closeButton", &Self::_closeButton)});
    }

protected:
    void Awake() override;

private:
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
};

RUNTIME_TYPE_NAME(GameEventInfoPopup, "Game.GameEventInfoPopup");

// A copy of the event's looks' popup under `root`, shown; none, the copy gone and an error logged
// for `screen`, when the copy has no `TPopup`. Compiled for the two popups above.
template <class TPopup>
[[nodiscard]] Engine::Ref<TPopup> MakeEventPopup(const Engine::SceneObject& original,
                                                 const Engine::Ref<Engine::SceneObject>& root,
                                                 std::string_view screen);

// The conversions of the popups' fields compile once, in their .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ForcedCompletionPopup);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ForcedCompletionPopup);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventInfoPopup);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventInfoPopup);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventMessagePopup);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventMessagePopup);

}  // namespace Game

#pragma once

// The widgets inside the event's info popup:
// - `GameEventInfoElement` shows one line of the card, an icon beside its text, from the settings
//   of whoever builds the card's content;
// - `GameEventInfoElementText` shows a text of the card by its key;
// - `GameEventSectionFocusButton` takes the player from the info card to one section of the open
//   main event screen, closing the popup "through focus";
// - `PagingTutorial` pages through the card's pages with next and previous, its own got-it
//   appearing on the last page in place of the popup's.

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/game_event_types.h"

namespace Engine {
class SceneObject;

namespace UI {
class CanvasGroup;
class Image;
}  // namespace UI
}  // namespace Engine

namespace Loomwork {
namespace Localization {
class LocalizedTextModule;
}

namespace UI {
class LoomButton;
}
}  // namespace Loomwork

namespace Game {

class GameEventInfoPopup;

// What one icon line of the info card shows.
struct GameEventInfoElementViewSettings {
    Engine::Ref<Engine::Sprite> Icon;
    std::string DescriptionKey;
};

class GameEventInfoElement final : public Engine::Behaviour {
public:
    void SetParts(Engine::Ref<Engine::UI::Image> icon,
                  Engine::Ref<Loomwork::Localization::LocalizedTextModule> description) {
        _icon = std::move(icon);
        _description = std::move(description);
    }

    void Initialize(const GameEventInfoElementViewSettings& viewSettings);

    template <class Self = GameEventInfoElement>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_icon", &Self::_icon), Field("_description", &Self::_description)};
    }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _description;
};

RUNTIME_TYPE_NAME(GameEventInfoElement, "Game.GameEventInfoElement");

class GameEventInfoElementText final : public Engine::Behaviour {
public:
    void Initialize(const std::string& descriptionKey);

    template <class Self = GameEventInfoElementText>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_description", &Self::_description),
                          Field("_descriptionKey", &Self::_descriptionKey)};
    }

protected:
    // The scene's key, when it names one.
    void Awake() override;

private:
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _description;
    std::string _descriptionKey;
};

RUNTIME_TYPE_NAME(GameEventInfoElementText, "Game.GameEventInfoElementText");

class GameEventSectionFocusButton final : public Engine::Behaviour {
public:
    // Selects the section on the open main screen and closes the popup; nothing without one.
    void Focus();

    template <class Self = GameEventSectionFocusButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_focusButton", &Self::_focusButton),
                          Field("_popup", &Self::_popup),
                          Field("_targetSection", &Self::_targetSection)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Loomwork::UI::LoomButton> _focusButton;
    Engine::Ref<GameEventInfoPopup> _popup;
    GameEventScreenSectionType _targetSection = GameEventScreenSectionType::None;

    Runtime::ScopedSubscription _tap;
};

RUNTIME_TYPE_NAME(GameEventSectionFocusButton, "Game.GameEventSectionFocusButton");

class PagingTutorial final : public Engine::Behaviour {
public:
    static constexpr float kPageFadeSeconds = 0.1f;

    int Step() const { return _step; }

    const std::vector<Engine::Ref<Engine::UI::CanvasGroup>>& Pages() const { return _pages; }

    const Engine::Ref<Loomwork::UI::LoomButton>& GotItButton() const { return _gotItButton; }

    // Clamped to the pages; a change shows the new page, fading from the old one unless the new
    // one is the first.
    void SetStep(int step);

    void Next();
    void Previous();

    template <class Self = PagingTutorial>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_pages", &Self::_pages),
                          Field("_points", &Self::_points),
                          Field("_activePointColor", &Self::_activePointColor),
                          Field("_inactivePointColor", &Self::_inactivePointColor),
                          Field("_nextButton", &Self::_nextButton),
                          Field("_prevButton", &Self::_prevButton),
                          Field("_gotItButton", &Self::_gotItButton),
                          Field("_controllsRoot", &Self::_controllsRoot),
                          Field("_infoPopup", &Self::_infoPopup)};
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowPages(bool animated, int previous);
    void ColorPoints();

    std::vector<Engine::Ref<Engine::UI::CanvasGroup>> _pages;
    std::vector<Engine::Ref<Engine::UI::Image>> _points;
    Engine::Color _activePointColor = Engine::Color::White();
    Engine::Color _inactivePointColor = Engine::Color::White();
    Engine::Ref<Loomwork::UI::LoomButton> _nextButton;
    Engine::Ref<Loomwork::UI::LoomButton> _prevButton;
    Engine::Ref<Loomwork::UI::LoomButton> _gotItButton;
    Engine::Ref<Engine::SceneObject> _controllsRoot;
    Engine::Ref<GameEventInfoPopup> _infoPopup;

    int _step = 0;
    std::vector<Runtime::ScopedSubscription> _taps;
};

RUNTIME_TYPE_NAME(PagingTutorial, "Game.PagingTutorial");

// The widgets' conversions compile once, in their .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventInfoElement);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventInfoElement);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventInfoElementText);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventInfoElementText);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventSectionFocusButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventSectionFocusButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PagingTutorial);
ENGINE_COMPONENT_TYPE_ELSEWHERE(PagingTutorial);

}  // namespace Game

#pragma once

// The section tabs of the main event screen: one tab per configured section, in the event's
// order, each with its name and its section's badge. A tap (or SelectTab) selects a tab and raises
// SectionSelected, also for the tab already selected; a section the event does not configure is
// ignored. Every badge change first clears the badge of a visited store, offers or missions tab.
// The selected section's header background and the background behind the pass's progress bar
// stand exactly where the section asks for them, showing the pictures of its looks.

#include <memory>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/game_event_types.h"

namespace Engine {
class SceneObject;

namespace UI {
class UIText;
}
}  // namespace Engine

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class GameEventsController;
class GameEventSectionBackgroundView;
class NotificationBadge;
struct GameEventScreenSectionConfig;

class GameEventScreenTab final : public Engine::Behaviour {
public:
    GameEventScreenSectionType SectionType() const { return _sectionType; }

    const Engine::Ref<Loomwork::UI::LoomButton>& Button() const { return _button; }

    const Engine::Ref<Engine::UI::UIText>& Title() const { return _title; }

    bool IsSelected() const { return _isSelected; }

    bool IsBadgeOn() const { return _isBadgeOn; }

    void SetSelected(bool selected);
    void SetBadge(bool on);

    struct Parts {
        GameEventScreenSectionType sectionType = GameEventScreenSectionType::None;
        Engine::Ref<Loomwork::UI::LoomButton> button;
        Engine::Ref<Engine::UI::UIText> title;
        Engine::Ref<NotificationBadge> badge;
        Engine::Ref<Engine::SceneObject> selectedState;
    };

    void SetParts(Parts parts);

    template <class Self = GameEventScreenTab>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_sectionType", &Self::_sectionType),
                          Field("_button", &Self::_button), Field("_title", &Self::_title),
                          Field("_badge", &Self::_badge),
                          Field("_selectedState", &Self::_selectedState)};
    }

private:
    GameEventScreenSectionType _sectionType = GameEventScreenSectionType::None;
    Engine::Ref<Loomwork::UI::LoomButton> _button;
    Engine::Ref<Engine::UI::UIText> _title;
    Engine::Ref<NotificationBadge> _badge;
    Engine::Ref<Engine::SceneObject> _selectedState;
    bool _isSelected = false;
    bool _isBadgeOn = false;
};

class GameEventScreenTabsController final : public Engine::Behaviour {
public:
    Runtime::Event<GameEventScreenSectionType> SectionSelected;

    // Shows the tabs of `configs` (named by their tab keys) and hides the others; the opening
    // section's tab is selected without raising SectionSelected.
    void Initialize(const std::vector<GameEventScreenSectionConfig>& configs,
                    GameEventScreenSectionType openingSection, GameEventsController& controller);
    // Selects the section's tab and raises SectionSelected; false for a section without a tab
    // and while a switch-section blocker holds the current section.
    bool SelectTab(GameEventScreenSectionType section);
    // The tab of the section among the shown ones; none without it.
    Engine::Ref<GameEventScreenTab> GetTab(GameEventScreenSectionType section) const;

    // While any blocker is held, neither a tap on a tab nor SelectTab switches the section (a
    // guide keeps the player on its page); each blocker counts once.
    void AddSwitchSectionBlocker(const Engine::SceneObject* blocker);
    void RemoveSwitchSectionBlocker(const Engine::SceneObject* blocker);

    bool IsSwitchSectionBlocked() const { return !_switchSectionBlockers.empty(); }

    void OnNotificationsChanged();

    GameEventScreenSectionType Selected() const { return _selected; }

    // The shown tabs, in the event's order.
    const std::vector<Engine::Ref<GameEventScreenTab>>& ShownTabs() const { return _shown; }

    void SetTabs(std::vector<Engine::Ref<GameEventScreenTab>> tabs) { _tabs = std::move(tabs); }

    const Engine::Ref<GameEventSectionBackgroundView>& SectionBackgroundView() const {
        return _sectionBackgroundView;
    }

    const Engine::Ref<GameEventSectionBackgroundView>& ProgressBarOffsetView() const {
        return _sectionProgressBarOffetView;
    }

    // The holder of the section's three-dimensional header icon, under the header background.
    const Engine::Ref<Engine::SceneObject>& HeaderIconContainer() const {
        return _bigHeader3DIconContainer;
    }

    template <class Self = GameEventScreenTabsController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_tabs", &Self::_tabs),
            Field("_sectionBackgroundView", &Self::_sectionBackgroundView),
            Field("_sectionProgressBarOffetView", &Self::_sectionProgressBarOffetView),
            Field("_bigHeader3DIconContainer", &Self::_bigHeader3DIconContainer)};
    }

protected:
    void OnDestroy() override;

private:
    void UpdateBadges();
    void UpdateSectionBackgrounds(GameEventScreenSectionType section);
    void ShowHeaderIcon(const Engine::Ref<Engine::SceneObject>& icon);

    std::vector<Engine::Ref<GameEventScreenTab>> _tabs;
    Engine::Ref<GameEventSectionBackgroundView> _sectionBackgroundView;
    Engine::Ref<GameEventSectionBackgroundView> _sectionProgressBarOffetView;
    Engine::Ref<Engine::SceneObject> _bigHeader3DIconContainer;

    // Which backgrounds each configured section asks for.
    struct SectionBackgrounds {
        GameEventScreenSectionType section = GameEventScreenSectionType::None;
        bool header = false;
        bool progressBarOffset = false;
    };

    std::vector<SectionBackgrounds> _backgrounds;
    std::vector<Engine::Ref<GameEventScreenTab>> _shown;
    std::vector<Runtime::ScopedSubscription> _taps;
    std::vector<const Engine::SceneObject*> _switchSectionBlockers;
    // The manager owns the controller; the tabs only look at it.
    std::weak_ptr<GameEventsController> _controller;
    GameEventScreenSectionType _selected = GameEventScreenSectionType::None;
    bool _inNotificationsChange = false;
};

RUNTIME_TYPE_NAME(GameEventScreenTab, "Game.GameEventScreenTab");
RUNTIME_TYPE_NAME(GameEventScreenTabsController, "Game.GameEventScreenTabsController");

// The conversions of the tabs' fields compile once, in game_event_screen_tabs.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventScreenTab);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventScreenTab);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventScreenTabsController);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventScreenTabsController);

}  // namespace Game

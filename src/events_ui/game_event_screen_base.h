#pragma once

// What the main event screens share: the countdown or the event-ended block, the tab bar of the
// event's sections and the page of the selected one, an info button and a close button. It opens
// on the asked section (else the first configured), reports each selected section to the
// controller, and takes no tap until its content has faded in (and, when it opened by itself,
// until the info screen follows a second after its page). Its counters' plus buttons and its
// pages ask it where to get an event resource. It closes once, by its close button, the back
// button, the event's completion or a close from outside.
//
// Each variant is a scene of its own named after it, opened through this base:
//
//     GameEventScreenBase::Show("GameEventScreenMiddleSized", parameters, closed, false, {},
//     shown);

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "events/game_event_screens.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "settings/game_event_types.h"
#include "ui/screens/ui_screen.h"

namespace Engine {
class SceneObject;
class Transform;

namespace UI {
class CanvasGroup;
class Graphic;
}  // namespace UI
}  // namespace Engine

namespace Loomwork {
class IBackButtonPressedEventArgs;

namespace Timer {
class TweenTimerController;
class LegacyTextTimerView;
}  // namespace Timer

namespace UI {
class LoomButton;
}
}  // namespace Loomwork

namespace Game {

class GameEventsController;
class GameEventScreenPagesController;
class GameEventScreenFooter;
class GameEventScreenProgress;
class GameEventStoreResourcesController;
class GameEventScreenTabsController;

class GameEventScreenBase
    : public Loomwork::UI::UIScreen<GameEventScreenBase, GameEventScreenParameters> {
public:
    static constexpr float kRootFadeSeconds = 0.2f;
    static constexpr float kFirstElementDelaySeconds = 0.3f;
    static constexpr float kInfoDelaySeconds = 1;
    ~GameEventScreenBase() override;

    bool IsOpenedByGame() const { return _screenParameters.isOpenedByGame; }

    // Opened by itself on an event that does not forbid the info screen at its start.
    bool ShowInfoOnStart() const;

    // The section the screen shows now.
    GameEventScreenSectionType Section() const { return _section; }

    const Engine::Ref<GameEventScreenTabsController>& TabsController() const {
        return _tabsController;
    }

    const Engine::Ref<GameEventScreenPagesController>& PagesController() const {
        return _pagesController;
    }

    // The event resources' bar; none when the scene has none.
    const Engine::Ref<GameEventStoreResourcesController>& ResourcesController() const {
        return _resourcesController;
    }

    bool IsRootInteractable() const;

    const Engine::Ref<Loomwork::Timer::LegacyTextTimerView>& TimerView() const {
        return _timerView;
    }

    // The pass's progress over the pages and the footer below them; none when the scene has
    // none (the full and middle-sized scenes have both).
    const Engine::Ref<GameEventScreenProgress>& Progress() const { return _progress; }

    const Engine::Ref<GameEventScreenFooter>& Footer() const { return _screenFooter; }

    void SelectTab(GameEventScreenSectionType section);
    // The tab of the section, none when the screen shows no tab of it (guides point at it).
    Engine::Ref<Engine::SceneObject> GetTabObject(GameEventScreenSectionType section) const;

    // Shows or hides the info button (when the scene has one).
    void SetInfoActive(bool active);

    const Engine::Ref<Loomwork::UI::LoomButton>& InfoButton() const { return _infoButton; }

    static constexpr float kHintFadeSeconds = 0.15f;

    // The hint button's tap: unless the event's hint behaviour is None, the camera flies to the
    // event's character or building on this level, or the way to the event, while the screen
    // fades out; with none of them the ship hint. The full and middle-sized scenes have it.
    void TryShowEventHint();

    const Engine::Ref<Loomwork::UI::LoomButton>& EventHintButton() const {
        return _eventHintButton;
    }

    static constexpr const char* kNotEnoughPlacement = "game_event_screen";
    static constexpr const char* kNotEnoughAdPlacement = "ad_rewarded_notenough_event_resource";
    static constexpr const char* kNotEnoughOfferSource = "not_enough";
    static constexpr int kGrantedUnitsPerSet = 5;

    // Where to get the event resource: the tab its hint names, the offer it names (also over an
    // open not-enough screen), the event's exchange when the hint asks for it, else the
    // not-enough screen with the hint's rates, whose granted sets fly to the counters.
    void ShowNotEnoughScreen(ResourceType tool, const std::string& placement);

    // Sets already in the storage: only their icons fly from `position` to the counters, or to
    // `target` when one is given.
    void GrantReward(Engine::Vector3 position, const std::vector<ResourceSet>& sets,
                     const std::string& placement, const Engine::Transform* target = nullptr) const;

    // Closes from outside; `onClosed` runs once it has closed.
    virtual void ForceClose(std::function<void()> onClosed);

    // A mission's purchase button for its tiers: the footer offers the matching tier; a screen
    // without a footer offers nothing. False when nothing opened.
    bool OnPurchasePremiumClicked(bool isPremium, bool isMegaPremium, bool isSuperPremium);

    static constexpr float kSuperPremiumPopupDelaySeconds = 0.1f;
    static constexpr const char* kSuperPremiumButtonError =
        "At least one(and only one) button is expected to be active";
    // A moment later, unless the super-premium screen is open already: the popup of the one
    // premium state button in sight; with none or several in sight only the error is logged.
    void ShowSuperPremiumPopup();
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    // Raised on every section the screen shows, the opening one included.
    Runtime::Event<GameEventScreenSectionType> SectionShown;

    template <class Self = GameEventScreenBase>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_root", &Self::_root),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_infoButton", &Self::_infoButton),
                          Field("_eventHintButton", &Self::_eventHintButton),
                          Field("_dateInfoTransform", &Self::_dateInfoTransform),
                          Field("_eventEndedTransform", &Self::_eventEndedTransform),
                          Field("_timerView", &Self::_timerView),
                          Field("_resourcesController", &Self::_resourcesController),
                          Field("_pagesController", &Self::_pagesController),
                          Field("_tabsController", &Self::_tabsController),
                          Field("_progress", &Self::_progress),
                          Field("_screenFooter", &Self::_screenFooter)};
    }

protected:
    GameEventScreenBase();

    // The variant's own elements, once the tabs, pages and progress stand on the opening
    // section; and its part of every later section's selection.
    virtual void InitializeExtendedElements(GameEventScreenSectionType section) = 0;
    virtual void UpdateSectionSettings(GameEventScreenSectionType section) = 0;

    std::shared_ptr<GameEventsController> Controller() const {
        return _gameEventsController.lock();
    }

    // The looks the full and middle-sized screens share; a look the event's looks leave out is
    // skipped. The event's logo copied under `holder`, which shows when the looks use it.
    void ShowLogo(const Engine::Ref<Engine::SceneObject>& holder) const;

    // Where the header's decorations go; a missing holder is skipped.
    struct HeaderDecorHolders {
        Engine::Ref<Engine::SceneObject> headerBack;
        // Each shows a copy of the premium buttons' decoration, or hides without one.
        std::vector<Engine::Ref<Engine::SceneObject>> premiumDecor;
        // Emptied for the sections' decoration when the looks bring one.
        Engine::Ref<Engine::SceneObject> sectionDecorRoot;
    };

    void ShowHeaderDecorations(const HeaderDecorHolders& holders) const;
    // The section's gradients, shown and coloured exactly when its looks use them.
    void ApplySectionGradients(GameEventScreenSectionType section,
                               const Engine::Ref<Engine::UI::Graphic>& top,
                               const Engine::Ref<Engine::UI::Graphic>& bottom) const;

    void Start() override;
    void OnLoaded(const GameEventScreenParameters& parameters) override;
    void Close(const Loomwork::UI::UntypedScreenValue& result) override;
    void OnDestroy() override;

    // The show: not interactable and transparent before it, faded in over kRootFadeSeconds;
    // a variant adds its own parts to each step. The close button and every close from inside
    // or outside go through InternalClose.
    virtual void PrepareElementsBeforeShow();
    virtual void ShowElements();
    virtual void EnableInteraction(bool enable);
    virtual void InternalClose();

private:
    void InitializeElements();
    Engine::Routine ShowSuperPremiumPopupLater();
    void SelectSection(GameEventScreenSectionType section);
    void UpdateElementsVisibility(GameEventScreenSectionType section);
    void ShowInfo();
    void OnEventCompleted();
    // The hint's focus: the hint button and the screen's alpha while the camera is away.
    void OnFocusStart(bool started);
    void OnFocusDone(bool done);
    Engine::Ref<Engine::UI::CanvasGroup> _root;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _infoButton;
    Engine::Ref<Loomwork::UI::LoomButton> _eventHintButton;
    Engine::Ref<Engine::SceneObject> _dateInfoTransform;
    Engine::Ref<Engine::SceneObject> _eventEndedTransform;
    Engine::Ref<Loomwork::Timer::LegacyTextTimerView> _timerView;
    Engine::Ref<GameEventStoreResourcesController> _resourcesController;
    Engine::Ref<GameEventScreenPagesController> _pagesController;
    Engine::Ref<GameEventScreenTabsController> _tabsController;
    Engine::Ref<GameEventScreenProgress> _progress;
    Engine::Ref<GameEventScreenFooter> _screenFooter;

    GameEventScreenParameters _screenParameters;
    GameEventScreenSectionType _section = GameEventScreenSectionType::None;
    // The manager owns the controller; the screen only looks at it.
    std::weak_ptr<GameEventsController> _gameEventsController;
    std::shared_ptr<Loomwork::Timer::TweenTimerController> _timer;
    bool _ownTrackingData = false;
    bool _isClosed = false;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
    Runtime::ScopedSubscription _closeTap;
    Runtime::ScopedSubscription _infoTap;
    Runtime::ScopedSubscription _hintTap;
};

RUNTIME_TYPE_NAME(GameEventScreenBase, "Game.GameEventScreenBase");

}  // namespace Game

#pragma once

// The screen of the island's four gem mines (Sapphire, Emerald, Ruby, Crystal). For the chosen
// mine it shows its three upgrade lines, the countdown to its next yield with a ring, a button
// that opens the skip-time screen over that countdown and, in the overview, a search button that
// points the camera at the mine.
// - Overview (no input, or Resource None; placement "library"): one tab per mine, Crystal first;
//   the search button shows while the mine's countdown is over. A full skip gives nothing here.
// - Single mine (the mine's type; placement "rare_gems_upgrade_screen"): no tabs, no search; a
//   full skip moves the mine's stored yield to the player and shows the loot screen.
// The countdown is painted once a second of game time; a mine that is not working (its storage
// is full or it is switched off) or not unlocked reads "00:00". Input's OnClosed hears, when the
// screen closes, whether the last skip made there ended the countdown.
// On opening and on every tab change the page's elements fade in one after another and the
// countdown starts after the last; the skip and search buttons pop in (0.4 s) and shrink away
// (0.1 s) as the countdown runs or ends, on unscaled time with the button as the tween id.
// The gems pack of the store shows while one of the settings' three mission windows is open
// (its start mission started, its end mission not) and the store has that window's bundle; its
// button opens the store's special section at the bundle.
//
//     GemsMineUpgradeScreen::Show(GemsMineUpgradeScreen::Input{.Resource = ResourceType::Ruby});

#include <array>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "buildings/gems_mine_upgrade_screen_opening.h"
#include "buildings/gems_mine_upgrade_view.h"
#include "hud/ui_baid.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/time_span.h"
#include "platform/runtime/type_info.h"
#include "production/resource_indicator.h"
#include "production/special_resource_mine.h"
#include "resources/resource_type.h"
#include "ui/screens/ui_screen.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

class ResourceMineContainer;

// A mine's tab in the overview; a tab whose mine upgrade is not unlocked takes no presses. The
// active tab takes its active colours and rises under its active parent.
class GemsMineUpgradeTab final : public Engine::Behaviour {
public:
    Runtime::Event<Game::ResourceType> TabWasPressed;

    Game::ResourceType Type() const { return _type; }

    void SetType(Game::ResourceType type) { _type = type; }

    void SetParts(Engine::Ref<Engine::UI::Button> button, Engine::Ref<Engine::UI::Image> icon);

    // The two back layers with their normal and active colours, and the parent the active tab
    // moves under (none: it stays where it is).
    struct Look {
        Engine::Ref<Engine::UI::Image> back{};
        Engine::Ref<Engine::UI::Image> lightBack{};
        Engine::Color backColor = Engine::Color::White();
        Engine::Color lightBackColor = Engine::Color::White();
        Engine::Color activeBackColor = Engine::Color::White();
        Engine::Color activeLightBackColor = Engine::Color::White();
        Engine::Ref<Engine::SceneObject> parentActive{};
    };

    void SetLook(Look look);

    const Engine::Ref<Engine::UI::Button>& Button() const { return _button; }

    bool IsActive() const { return _isActive; }

    // Raised up to the row's line while active, down at the start height otherwise; active, it
    // moves under its active parent keeping its place on screen, and back under the parent it
    // had when it woke.
    void ActiveState(bool active);

    template <class Self = GemsMineUpgradeTab>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type),
                          Field("_button", &Self::_button),
                          Field("_icon", &Self::_icon),
                          Field("_back", &Self::_back),
                          Field("_lightBack", &Self::_lightBack),
                          Field("_backColor", &Self::_backColor),
                          Field("_lightBackColor", &Self::_lightBackColor),
                          Field("_activeBackColor", &Self::_activeBackColor),
                          Field("_activeLightBackColor", &Self::_activeLightBackColor),
                          Field("_parentActive", &Self::_parentActive),
                          Field("_startHeight", &Self::_startHeight)};
    }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Bind();

    Game::ResourceType _type = Game::ResourceType::None;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::Image> _back;
    Engine::Ref<Engine::UI::Image> _lightBack;
    Engine::Color _backColor = Engine::Color::White();
    Engine::Color _lightBackColor = Engine::Color::White();
    Engine::Color _activeBackColor = Engine::Color::White();
    Engine::Color _activeLightBackColor = Engine::Color::White();
    Engine::Ref<Engine::SceneObject> _parentActive;
    // The parent the tab woke under.
    Engine::Ref<Engine::SceneObject> _startParent;
    float _startHeight = -12;
    bool _isActive = false;
    Runtime::ScopedSubscription _click;
};

class GemsMineUpgradeScreen final
    : public Loomwork::UI::UIScreen<GemsMineUpgradeScreen, GemsMineUpgradeScreenInput> {
public:
    using Input = GemsMineUpgradeScreenInput;

    static constexpr const char* LibraryPlacement = "library";
    static constexpr const char* SingleMinePlacement = "rare_gems_upgrade_screen";

    // A mine type's model on the screen.
    struct MineModel {
        ResourceType type = ResourceType::None;
        Engine::Ref<Engine::SceneObject> model;
    };

    // The views of the screen's scene; each may be missing. The first three lines are the
    // production, speed and capacity lines.
    struct Views {
        Engine::Ref<Engine::UI::Image> shade;
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::UI::CanvasGroup> caption;
        Engine::Ref<Engine::SceneObject> timerTitle;
        Engine::Ref<Engine::SceneObject> timerReadyTitle;
        std::vector<Engine::Ref<GemsMineUpgradeTab>> tabs;
        std::vector<Engine::Ref<GemsMineUpgradeView>> lines;
        std::vector<MineModel> models;
        Engine::Ref<Engine::SceneObject> tabButtonsRoot;
        Engine::Ref<Engine::UI::Button> closeButton;
        Engine::Ref<Engine::UI::Button> touchBlocker;
        Engine::Ref<Engine::UI::Button> skipButton;
        Engine::Ref<Engine::UI::Button> searchButton;
        Engine::Ref<Engine::UI::Image> timerFillImage;
        std::vector<Engine::Ref<Engine::UI::UIText>> timerSymbols;
        Engine::Ref<Engine::UI::UIText> hoursText;
        Engine::Ref<Engine::UI::UIText> minutesText;
        Engine::Ref<Engine::UI::Image> progressIcon;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> skipTimeHeader;
        // Bounces when a skip ended the countdown, as the glow flashes before the loot.
        Engine::Ref<Engine::SceneObject> progressAnimationRoot;
        Engine::Ref<UIBaid> baidEffectImage;
        // Fade in one after another on opening and on every tab change.
        std::vector<Engine::Ref<Engine::UI::CanvasGroup>> animatedElements;
        // The gems pack offer: its button, and the template and parent of its reward icons.
        Engine::Ref<Engine::UI::Button> chestOfferButton;
        Engine::Ref<ResourceIndicator> resourceIndicatorTemplate;
        Engine::Ref<Engine::SceneObject> resourceIndicatorsParent;

        // What a screen's scene file sets: the frame a headless screen needs, with the skip
        // button and the icon the loot leaps from (the other views are given by code).
        template <class Self = Views>
        static constexpr auto Fields() {
            using Runtime::Field;
            return std::tuple{Field("_shade", &Self::shade),
                              Field("_canvasGroup", &Self::canvasGroup),
                              Field("_closeButton", &Self::closeButton),
                              Field("_touchBlocker", &Self::touchBlocker),
                              Field("_skipButton", &Self::skipButton),
                              Field("_progressIcon", &Self::progressIcon)};
        }
    };

    void SetViews(Views views) { _views = std::move(views); }

    template <class Self = GemsMineUpgradeScreen>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_views", &Self::_views)};
    }

    ResourceType GemsMineUpgradeType() const { return _selected; }

    // Selects a mine type (also what the tabs do).
    void TabButton(ResourceType type);

    const std::string& Placement() const { return _placement; }

    bool IsInLibrary() const { return _inLibrary; }

    // The flag OnClosed will hear: whether the last skip ended the countdown.
    bool FullTimeSkipped() const { return _fullTimeSkipped; }

    bool IsSkipButtonVisible() const { return _skipButtonVisible; }

    bool IsSearchButtonVisible() const { return _searchButtonVisible; }

    // The countdown as painted: its text, ring and whether it reads ready.
    const std::string& TimerText() const { return _timerText; }

    float RingFill() const { return _ringFill; }

    // Opens the skip-time screen over the selected mine's countdown.
    void OnSkipButtonClicked();

    // The skip placement of a mine type: "rare_gems_skip_ruby_timer" for Ruby.
    static std::string SkipPlacement(ResourceType type);

    // The animated close; OnClosed runs just before the framework closes the screen.
    void Close(const Loomwork::UI::UntypedScreenValue& result) override;

    void Close() { Close(nullptr); }

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

protected:
    void Awake() override;
    void OnLoaded(const Input& input) override;
    void OnDestroy() override;

private:
    void UpdatePage();
    void OnSomethingPurchased(GemsMineUpgradeView& source);
    void ShowSkipHeader();
    // Shows the gems pack offer of the open mission window, or hides its button.
    void InitChestOffer();
    // The panel, its close button and the touch blocker take input, or not.
    void EnableInteraction(bool enabled);
    // Paints the countdown, hides both buttons, fades the elements in one after another and
    // starts the countdown's routine after the last.
    void AnimateElements();
    // Both buttons hidden, shrinking away at once.
    void ForceUpdateLayouts();
    // The selected mine's container and mine while both are known.
    ResourceMineContainer* SelectedContainer() const;
    SpecialResourceMine* SelectedMine() const;
    // Time left of (elapsed, interval): the interval less the clamped elapsed time.
    void PaintCountdown(double elapsed, double interval);
    // Paints the selected mine's countdown while its timer and mine are known; whether they are.
    bool PaintSelectedCountdown();
    void UpdateButtonsState(bool timeLeft);
    // Pops the button in over `seconds` or shrinks it away, unless it already is so.
    static void SetButtonShown(const Engine::Ref<Engine::UI::Button>& button, bool& visible,
                               bool shown, float seconds);
    static void HideButtonAtOnce(const Engine::Ref<Engine::UI::Button>& button, bool& visible);
    // Ticks the countdown once a second of game time, after `delay` seconds of real time.
    void StartTimerTick(float delay = 0);
    void StopTimerTick();
    Engine::Routine UpdateTimer(float delay);
    void OnStartSearch(bool shown);
    void OnFinishSearch(bool shown);
    void OnSkipScreenClosed(bool fullySkipped);
    void DoProcessTimeSkip(double from, double to, double interval);
    void TryGiveLoot(int amount);

    Views _views;
    Input _input;
    ResourceType _selected = ResourceType::None;
    std::string _placement = LibraryPlacement;
    bool _inLibrary = true;
    // The island's gem mines by type (a later one of a type wins); their timers are looked up
    // in the save when used.
    std::map<ResourceType, Engine::Ref<SpecialResourceMine>> _mines;
    bool _searchButtonVisible = false;
    bool _skipButtonVisible = false;
    bool _fullTimeSkipped = false;
    // The store product of the gems pack on offer.
    std::string _gemsPackProductId;
    double _oldTimer = 0;
    float _animatedElapsed = 0;
    std::string _timerText;
    float _ringFill = 0;
    Engine::RoutineHandle _timerRoutine;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
    // One per line, for the line at the same index.
    std::array<Runtime::ScopedSubscription, 3> _linesPurchased;
};

RUNTIME_TYPE_NAME(GemsMineUpgradeTab, "Game.GemsMineUpgradeTab");
RUNTIME_TYPE_NAME(GemsMineUpgradeScreen, "Game.GemsMineUpgradeScreen");

// The conversions of these components' fields compile once, in gems_mine_upgrade_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GemsMineUpgradeTab);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GemsMineUpgradeScreen);

}  // namespace Game

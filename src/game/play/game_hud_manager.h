#pragma once

// The game's HUD: the one persistent HUD canvas above every island, over the framework HUD
// (canvas, currency counters, transit shadow). It adds the settings, pause, mail and menu
// buttons, a fadeable group of gameplay controls, the transition splash that covers island
// changes, the announcer, and the root of the world timer icons. The header, the level bar and
// the pop-up menu come with the HUD widgets. The shipped HUD is the prefab "GameHud" in "Main".

#include <functional>
#include <tuple>

#include "game/play/game_manager_services.h"
#include "hud/announcer.h"
#include "hud/splash_transition.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/hud_manager.h"
#include "ui/widgets/loom_button.h"

namespace Game {

class HudHeaderOnTop;

class GameHudManager : public Loomwork::UI::HudManager {
public:
    // The counter time callers give SetCurrencyWithFx.
    static constexpr float CurrencyFxDuration = 1.5f;

    // The framework HUD when it is a game HUD; none otherwise or without one.
    static Engine::Ref<GameHudManager> Instance();

    const Engine::Ref<SplashTransition>& LoadingSplash() const { return _loadingSplash; }

    // The transform that timer icons join, or null without one.
    Engine::Transform* TimerIconsRoot() const;

    const Engine::Ref<Game::Announcer>& Announcer() const { return _announcer; }

    bool TransitionSplashVisible() const { return _loadingSplash && _loadingSplash->Visible(); }

    // Pre-delay `delay`, post-delay 0.2 s; `callback` at the end, at once when visible already.
    void ShowTransitionSplash(SplashTransition::ViewStyle style, std::function<void()> callback,
                              float delay = 0);
    // Pre-delay `delay`, post-delay 0; at once when hidden already.
    void HideTransitionSplash(std::function<void()> callback, float delay = 0);
    // Pre-delay `delay`, post-delay 0.2 s; the global token when none is given.
    Runtime::Task<> ShowTransitionSplashAsync(SplashTransition::ViewStyle style, float delay,
                                              Runtime::CancellationToken cancellation = {});

    Runtime::Task<> ShowTransitionSplashAsync(SplashTransition::ViewStyle style,
                                              Runtime::CancellationToken cancellation = {}) {
        return ShowTransitionSplashAsync(style, 0, cancellation);
    }

    Runtime::Task<> HideTransitionSplashAsync(float delay,
                                              Runtime::CancellationToken cancellation = {});

    Runtime::Task<> HideTransitionSplashAsync(Runtime::CancellationToken cancellation = {}) {
        return HideTransitionSplashAsync(0, cancellation);
    }

    // The gameplay group's opacity: 1 or 0, or `value`; faded over `time` seconds when above 0.
    void ShowGameGroup(bool show, float time) { ShowGameGroup(show ? 1.0f : 0.0f, time); }

    void ShowGameGroup(float value, float time);

    // The control of that currency index counts to `value`; nothing without one.
    void SetCurrency(int currency, int value, float duration);
    // Flies the currency's icons for `increaseAmount` from `sourcePosition` (at the icon's depth)
    // to the control's icon; when the first lands, the counter counts to the value `valueGetter`
    // gives then (at once when there is nothing to fly), and each landing bounces it. Nothing
    // without a control.
    void SetCurrencyWithFx(int currency, int increaseAmount,
                           const std::function<int()>& valueGetter,
                           const Engine::Vector3& sourcePosition, float counterIncreaseDuration);

    // Which of the settings and pause buttons shows, and whether either may.
    bool IsSettingsButtonVisible() const { return _isSettingsButtonVisible; }

    void SetIsSettingsButtonVisible(bool visible);

    SettingsScreenMode SettingsButtonMode() const { return _settingsButtonMode; }

    void SetSettingsButtonMode(SettingsScreenMode mode);

    // The header's on-top order, 0 without a header.
    [[nodiscard]] int GetHeaderOnTopSorting() const;
    // `locker` (as a rule a screen) wants the header above the open screens, or no longer.
    void SetHeaderOnTop(bool onTop, const Engine::Ref<Engine::Object>& locker);

    // What the scene sets, before the HUD wakes.
    struct GameParts {
        Engine::Ref<Loomwork::UI::LoomButton> mailButton;
        Engine::Ref<Loomwork::UI::LoomButton> menuPopupButton;
        Engine::Ref<Loomwork::UI::LoomButton> settingButton;
        Engine::Ref<Loomwork::UI::LoomButton> pauseButton;
        Engine::Ref<Engine::UI::CanvasGroup> gameGroup;
        Engine::Ref<SplashTransition> loadingSplash;
        Engine::Ref<Engine::SceneObject> timerIconsRoot;
        Engine::Ref<Game::Announcer> announcer;
    };

    void SetGameParts(GameParts parts);

    template <class Self = GameHudManager>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<HudManager, Self>(),
                              std::tuple{Field("_mailButton", &Self::_mailButton),
                                         Field("_menuPopupButton", &Self::_menuPopupButton),
                                         Field("_settingButton", &Self::_settingButton),
                                         Field("_pauseButton", &Self::_pauseButton),
                                         Field("_gameGroup", &Self::_gameGroup),
                                         Field("_loadingSplash", &Self::_loadingSplash),
                                         Field("_timerIconsRoot", &Self::_timerIconsRoot),
                                         Field("_announcer", &Self::_announcer)});
    }

protected:
    // The base's set-up, then the buttons: menu, settings, pause and mail open their screens.
    void Awake() override;
    // Kills the tweens whose id is the HUD.
    void OnDestroy() override;

private:
    void RefreshSettingsButtons();
    // The header among the HUD's children, inactive ones included; null without one.
    HudHeaderOnTop* FindHeader() const;

    Engine::Ref<Loomwork::UI::LoomButton> _mailButton;
    Engine::Ref<Loomwork::UI::LoomButton> _menuPopupButton;
    Engine::Ref<Loomwork::UI::LoomButton> _settingButton;
    Engine::Ref<Loomwork::UI::LoomButton> _pauseButton;
    Engine::Ref<Engine::UI::CanvasGroup> _gameGroup;
    Engine::Ref<SplashTransition> _loadingSplash;
    Engine::Ref<Engine::SceneObject> _timerIconsRoot;
    Engine::Ref<Game::Announcer> _announcer;
    bool _isSettingsButtonVisible = true;
    SettingsScreenMode _settingsButtonMode = SettingsScreenMode::Settings;
};

RUNTIME_TYPE_NAME(GameHudManager, "GameHudManager")

// The conversions of the HUD's fields compile once, in game_hud_manager.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameHudManager);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameHudManager);

}  // namespace Game

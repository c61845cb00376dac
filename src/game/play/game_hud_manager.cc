/*
 * Adds the game's own parts to the shared HudManager: menu buttons, the transition splash, the
 * fading game group and the currency counters. SetGameParts has to come before Awake, which wires
 * the clicks of the buttons held at that time. Clicks go on to GameManagerServices, and calls
 * about the header go to a component looked up among the HUD's children. A currency gain takes the
 * longest path: SetCurrencyWithFx sends icons flying and moves the counter when the first one
 * lands.
 */
#include "game/play/game_hud_manager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/play/game_manager_services.h"
#include "game/play/hud_header_counters.h"
#include "game/play/hud_header_on_top.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "hud/flying_currency_fx.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/saturating_math.h"
#include "save/currency.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"
#include "ui/tweening/tweening_extensions.h"
#include "ui/widgets/currency_control.h"

namespace Game {

namespace {

// Passed as the post-delay when the splash is shown and by the awaitable hide; the callback form
// of hiding passes 0 instead.
constexpr float kShowPostDelay = 0.2f;

// A currency of the game: its name and the settings' icon of its resource, if it has one (the
// header draws tickets and scrolls without).
class GameCurrencyDefinition final : public Loomwork::CurrencyDefinition {
public:
    explicit GameCurrencyDefinition(Currency currency) {
        _name = Runtime::EnumName(currency);
        // Icons are listed by resource, hence the conversion from the currency's number.
        const SpriteReference* icon =
            GameSettings::Get().FindResourceIcon(ToResource(static_cast<int>(currency)));
        // The settings may have no entry for the resource, or an entry without an asset; in both
        // cases _icon stays unset.
        if (icon != nullptr && icon->Asset()) {
            _icon = Engine::Ref<Engine::Sprite>(icon->Asset());
        }
    }
};

// The HUD's currency list, indexed by Currency.
std::vector<std::shared_ptr<const Loomwork::CurrencyDefinition>> GameCurrencyDefinitions() {
    std::vector<std::shared_ptr<const Loomwork::CurrencyDefinition>> definitions;
    // The position in this list is the index by which a currency is found, so it has to follow the
    // enum's values: Gold, third here, gets index 2. A currency put in the wrong place would shift
    // those after it.
    for (const Currency currency :
         {Currency::Money, Currency::Ticket, Currency::Gold, Currency::Scroll}) {
        definitions.push_back(std::make_shared<GameCurrencyDefinition>(currency));
    }
    return definitions;
}

// The first component of the HUD's children, inactive ones included, that is a T; null
// without one.
template <class T>
T* FindInHud(const Engine::SceneObject& hud) {
    // The result is a plain pointer that does not keep the component alive, so callers use it at
    // once and search again next time.
    for (const auto& component : hud.GetComponentsInChildren<Engine::Component>(true)) {
        if (auto* found = dynamic_cast<T*>(component.Get())) {
            return found;
        }
    }
    return nullptr;
}

Runtime::CancellationToken OrGlobal(Runtime::CancellationToken cancellation) {
    // A token that cannot be cancelled, such as a default one, gives way to the engine's global
    // token. A caller's own token is used as it is, not joined with the global one.
    return cancellation.CanBeCanceled()
               ? cancellation
               : Halden::Threading::EngineCancellationTokenSource::GlobalToken();
}

}  // namespace

Engine::Ref<GameHudManager> GameHudManager::Instance() {
    const auto hud = HudManager::GetInstanceOnScene(true);
    // The cast gives null when the scene has no HUD or one of another class, so callers test the
    // result, as SetHudHeaderOnTop does.
    return Engine::Ref<GameHudManager>::From(dynamic_cast<GameHudManager*>(hud.Get()));
}

Engine::Transform* GameHudManager::TimerIconsRoot() const {
    return _timerIconsRoot.IsSet() ? &_timerIconsRoot->Transform() : nullptr;
}

// Replaces all the parts at once: one left empty in `parts` clears what was held before. Buttons
// handed over after Awake get no click handlers.
void GameHudManager::SetGameParts(GameParts parts) {
    _mailButton = std::move(parts.mailButton);
    _menuPopupButton = std::move(parts.menuPopupButton);
    _settingButton = std::move(parts.settingButton);
    _pauseButton = std::move(parts.pauseButton);
    _gameGroup = std::move(parts.gameGroup);
    _loadingSplash = std::move(parts.loadingSplash);
    _timerIconsRoot = std::move(parts.timerIconsRoot);
    _announcer = std::move(parts.announcer);
}

void GameHudManager::Awake() {
    // Comes before the base Awake, so that the definitions are in place when it runs. A HUD that
    // already has its own keeps them.
    if (NeedsCurrencyDefinitions()) {
        SetCurrencyDefinitions(GameCurrencyDefinitions());
    }
    HudManager::Awake();
    const auto connect = [](const Engine::Ref<Loomwork::UI::LoomButton>& button,
                            std::function<void()> open) {
        // A HUD may lack some of these buttons; a missing one is passed over.
        if (button) {
            button->OnClick.Add(std::move(open));
        }
    };
    // The services are looked up at the click, not here, so a click reaches whichever are current
    // by then.
    connect(_menuPopupButton, [] { GameManagerServices::Current().ShowPopupMenu(); });
    connect(_settingButton, [] {
        GameManagerServices::Current().OpenSettingsScreen(SettingsScreenMode::Settings);
    });
    connect(_pauseButton,
            [] { GameManagerServices::Current().OpenSettingsScreen(SettingsScreenMode::Pause); });
    connect(_mailButton, [] { GameManagerServices::Current().OpenMailScreen(); });
    // Brings the buttons in line with the visibility and mode held by now, which may have been set
    // before Awake.
    RefreshSettingsButtons();
}

HudHeaderOnTop* GameHudManager::FindHeader() const {
    // Searched anew on each call rather than kept, so no stale pointer is left when the header
    // changes. The search covers the HUD's child components, which makes it a poor fit for a call
    // per frame.
    return FindInHud<HudHeaderOnTop>(*SceneObject());
}

int GameHudManager::GetHeaderOnTopSorting() const {
    const HudHeaderOnTop* header = FindHeader();
    // 0 also stands for "no header", so a caller cannot tell that from a header whose sorting is
    // 0.
    return header != nullptr ? header->OnTopSorting() : 0;
}

void GameHudManager::SetHeaderOnTop(bool onTop, const Engine::Ref<Engine::Object>& locker) {
    if (HudHeaderOnTop* header = FindHeader()) {
        header->SetOnTop(onTop, locker);
    }
}

void SetHudHeaderOnTop(bool onTop, const Engine::Ref<Engine::Object>& locker) {
    if (const Engine::Ref<GameHudManager> hud = GameHudManager::Instance()) {
        hud->SetHeaderOnTop(onTop, locker);
    }
}

void GameHudManager::OnDestroy() {
    Engine::Tweens::Kill(this);
}

void GameHudManager::ShowTransitionSplash(SplashTransition::ViewStyle style,
                                          std::function<void()> callback, float delay) {
    // Needs the splash from SetGameParts, as do the other three splash methods.
    _loadingSplash->Show(style, std::move(callback), delay, kShowPostDelay);
}

void GameHudManager::HideTransitionSplash(std::function<void()> callback, float delay) {
    // The post-delay of 0 adds no wait at the end, unlike HideTransitionSplashAsync.
    _loadingSplash->Hide(std::move(callback), delay, 0);
}

Runtime::Task<> GameHudManager::ShowTransitionSplashAsync(SplashTransition::ViewStyle style,
                                                          float delay,
                                                          Runtime::CancellationToken cancellation) {
    return _loadingSplash->ShowAsync(style, delay, kShowPostDelay, OrGlobal(cancellation));
}

Runtime::Task<> GameHudManager::HideTransitionSplashAsync(float delay,
                                                          Runtime::CancellationToken cancellation) {
    return _loadingSplash->HideAsync(delay, kShowPostDelay, OrGlobal(cancellation));
}

void GameHudManager::ShowGameGroup(float value, float time) {
    if (!_gameGroup) {
        return;
    }
    // Stops a fade still under way, which would otherwise go on writing the alpha against the new
    // one or over a value set at once. The group is the tween's id, so other tweens of the HUD are
    // left alone.
    Engine::Tweens::Kill(_gameGroup.Get());
    // A time of zero or less sets the alpha without a tween.
    if (time > 0) {
        Engine::UI::UiTweens::Fade(*_gameGroup, value, time).SetId(_gameGroup.Get());
    } else {
        _gameGroup->SetAlpha(value);
    }
}

void GameHudManager::SetCurrency(int currency, int value, float duration) {
    if (const auto control = GetCurrencyControl(currency)) {
        control->SetValueTo(value, duration);
    }
}

// Expects the gain to be in the total already: valueGetter returns the number after it, and
// increaseAmount is subtracted to get the one before. The getter is called again when the counter
// moves, so a change made while the icons fly is counted as well.
void GameHudManager::SetCurrencyWithFx(int currency, int increaseAmount,
                                       const std::function<int()>& valueGetter,
                                       const Engine::Vector3& sourcePosition,
                                       float counterIncreaseDuration) {
    const Engine::Ref<Loomwork::UI::CurrencyControl> control = GetCurrencyControl(currency);
    // Without a control there is no place to fly to, so neither icons nor the header's counter are
    // touched.
    if (!control) {
        return;
    }
    FlyingCurrencyFx::ShowOptions options;
    options.SetCurrency(static_cast<Currency>(currency));
    options.SetCurrencyAmount(increaseAmount);
    // Aims at the control's icon, or at the control itself when it has none.
    const Engine::Vector3 target = control->Image() ? control->Image()->Transform().Position()
                                                    : control->Transform().Position();
    // Takes the target's z, so that the icons fly in the counter's plane whatever the depth of the
    // source.
    options.sourcePosition = {sourcePosition.x, sourcePosition.y, target.z};
    options.SetTargetPosition(target);
    options.setCurrencyControlOnTop = true;
    // A control without its own number leaves it to the header's counter, which keeps the
    // number from before the gain while the icons fly.
    if (!control->ShowsValue()) {
        if (HudHeaderCounters* counters = FindInHud<HudHeaderCounters>(*SceneObject())) {
            // With a new total of 120 and a gain of 20 the header holds 100. The floor of 0 covers
            // a total smaller than the gain: 10 with a gain of 20 holds 0, not -10. The hold lasts
            // until ReleaseCurrency below.
            counters->HoldCurrency(currency,
                                   std::max(0, Runtime::SafeMinus(valueGetter(), increaseAmount)));
        }
    }
    // The counter moves once: as the first icon lands, or when there is nothing to fly.
    const auto moved = std::make_shared<bool>(false);
    // Runs after this method has returned, so it captures Refs and tests them: the HUD or the
    // control may be gone by then.
    options.firstHitCallback = [hud = Engine::Ref<GameHudManager>::From(this), currency, control,
                                valueGetter, counterIncreaseDuration, moved] {
        *moved = true;
        if (control && control->ShowsValue()) {
            control->SetValueTo(valueGetter(), counterIncreaseDuration);
        } else if (HudHeaderCounters* counters =
                       hud ? FindInHud<HudHeaderCounters>(*hud->SceneObject()) : nullptr) {
            counters->ReleaseCurrency(currency);
        }
    };
    // Holds its own copy of the first callback, since `options` is moved away below. If no icon
    // has landed by the end, it makes the move itself; otherwise a held header counter would stay
    // at the old number.
    options.callback = [firstHit = options.firstHitCallback, moved] {
        if (!*moved) {
            firstHit();
        }
    };
    if (control->Root()) {
        options.flyEndRepeatFx = [root = control->Root()] {
            // Tested again at each landing, as the control may have been destroyed during the
            // flight.
            if (root) {
                Loomwork::TweeningExtensions::DOBounceSimple(root->Transform(), 0.9f, 0.15f);
            }
        };
    }
    FlyingCurrencyFx::Show(std::move(options));
}

void GameHudManager::SetIsSettingsButtonVisible(bool visible) {
    // Visibility and mode are stored apart and combined in RefreshSettingsButtons, so the two
    // setters can be called in either order with the same result.
    _isSettingsButtonVisible = visible;
    RefreshSettingsButtons();
}

void GameHudManager::SetSettingsButtonMode(SettingsScreenMode mode) {
    _settingsButtonMode = mode;
    RefreshSettingsButtons();
}

void GameHudManager::RefreshSettingsButtons() {
    if (_settingButton) {
        // The two buttons share one place in the logic: when visible, the mode picks which is
        // active, so they are not both on. Visible with mode Pause turns this one off and the
        // pause button on; not visible turns both off.
        _settingButton->SceneObject()->SetActive(
            _isSettingsButtonVisible && _settingsButtonMode == SettingsScreenMode::Settings);
    }
    if (_pauseButton) {
        _pauseButton->SceneObject()->SetActive(_isSettingsButtonVisible
                                               && _settingsButtonMode == SettingsScreenMode::Pause);
    }
}

RUNTIME_RECORD_CONVERSIONS(GameHudManager)
ENGINE_COMPONENT_TYPE(GameHudManager)

}  // namespace Game

/*
 * Runs the load, entry animation, input and closing of two screens whose views may each be
 * missing. On load a screen wires its buttons and writes its texts, then hides its groups and
 * brings them back with staggered tweens. Closing passes a one-time gate, stops the running
 * tweens, plays an exit and hands the result to the base class from the last callback. The tweens
 * started here carry the screen's pointer as their id, so one Kill(this) stops them, and they run
 * on unscaled time, so a changed time scale does not hold them up.
 */
#include "hero_screens/raid_hub/hero_raid_screens.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <utility>

#include "hero_screens/localized_format.h"
#include "hero_screens/popup_motion.h"
#include "hud/ui_animation_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "settings/arena_settings.h"
#include "settings/game_settings.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/graphic_alpha.h"

namespace Game {

namespace {

constexpr float FirstElementDelay = 0.18f;
constexpr float ElementStep = 0.08f;
// Counted from the load like the group delays, so the close button begins to fade in 0.2 s after
// the eighth group starts. Adding groups or widening the step calls for moving this too.
constexpr float CloseButtonDelay = 0.94f;
constexpr float InfoElementStep = 0.1f;

// Read from the settings at each call, so a screen shows the value in force when it loads.
std::string RecommendedLevelString() {
    return std::to_string(GameSettings::Get().GetArenaSettings().RecommendedLevel());
}

// Transparent, and at scale zero unless `keepScale`.
void Prepare(const Engine::Ref<Engine::UI::CanvasGroup>& group, bool keepScale = false) {
    if (!group) {
        return;
    }
    group->SetAlpha(0);
    // A group scaled to zero stays invisible even at full alpha, so zero scale suits only groups
    // whose entry tween also scales them up.
    if (!keepScale) {
        group->Transform().SetLocalScale(Engine::Vector3::Zero());
    }
}

}  // namespace

// Position decides the delay: the token counter, at index 4, starts at 0.18 + 4 * 0.08 = 0.5 s.
// SetViews fills the same members by position, so the two orders must change together.
std::vector<Engine::Ref<Engine::UI::CanvasGroup>> HeroRaidStartScreen::ElementGroups() const {
    return {_iconCrown,
            _captionCanvas,
            _levelCanvas,
            _levelNumberCanvas,
            _tokenCounter,
            _infoButtonCanvas,
            _recomendationLevelCanvas,
            _startButtonCanvas};
}

void HeroRaidStartScreen::OnLoaded(const std::optional<Input>& input) {
    // Without an input there is nothing to show. The base load still runs first, then the base
    // Close answers not entered directly, skipping the exit animation and the gate in this class's
    // Close.
    if (!input) {
        UIScreen::OnLoaded(input);
        UIScreen::Close(Result{});
        return;
    }
    // Dropping the old subscriptions first keeps a repeated load from making one click run its
    // handler twice.
    _subscriptions.clear();
    if (_startButton) {
        _subscriptions.push_back(
            _startButton->OnClick.Subscribe([this] { Close(Result{.IsEntered = true}); }));
    }
    if (_infoButton) {
        _subscriptions.push_back(
            _infoButton->OnClick.Subscribe([] { HeroRaidInfoScreen::Show(); }));
    }
    // Both buttons give the default result, IsEntered false; a missing one is skipped.
    for (const Engine::Ref<Loomwork::UI::LoomButton>& button : {_closeButton, _touchBlocker}) {
        if (button) {
            _subscriptions.push_back(button->OnClick.Subscribe([this] { Close(); }));
        }
    }
    if (_levelNumber) {
        _levelNumber->SetText(std::to_string(input->Level));
    }
    if (_level) {
        // The formatter can run after this method has returned, so it holds the level and key by
        // value instead of referring to the input.
        _level->SetFormatter(Loomwork::Localization::MakeTextFormatter(
            [level = input->Level, key = _level->Key()](const Runtime::CulturePtr& culture,
                                                        const std::string& text) {
                return FormatLocalized(key, culture, text, level);
            }));
    }
    if (_recomendationLevel) {
        _recomendationLevel->SetText(RecommendedLevelString());
    }
    UIScreen::OnLoaded(input);

    const std::vector<Engine::Ref<Engine::UI::CanvasGroup>> elements = ElementGroups();
    // The groups are all hidden before the first tween is started, so none shows at full size
    // while it waits for its delay.
    for (const auto& group : elements) {
        Prepare(group);
    }
    // The close button keeps its scale because its sequence below animates alpha alone; at scale
    // zero it would never appear.
    Prepare(_closeButtonCanvas, true);
    float delay = FirstElementDelay;
    for (const auto& group : elements) {
        if (group) {
            UIAnimationExtensions::ShowCanvasGroup(*group, delay)
                .SetTimeMode(Engine::TimeMode::Unscaled)
                .SetId(this);
        }
        // Advances for a missing group too, so the others keep their times and the missing one
        // leaves a gap.
        delay += ElementStep;
    }
    if (_closeButtonCanvas) {
        Engine::Tweens::Sequence()
            .AppendInterval(CloseButtonDelay)
            .Append(Engine::UI::UiTweens::Fade(*_closeButtonCanvas, 1, PopSeconds))
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    PopIn(Engine::Ref<Engine::Object>::From(this), this, _shade, _canvasGroup, ShadeAlpha,
          PopSeconds);
}

void HeroRaidStartScreen::SetViews(Views views) {
    _canvasGroup = std::move(views.canvasGroup);
    _shade = std::move(views.shade);
    _level = std::move(views.level);
    _levelNumber = std::move(views.levelNumber);
    _recomendationLevel = std::move(views.recomendationLevel);
    _startButton = std::move(views.startButton);
    _infoButton = std::move(views.infoButton);
    _closeButton = std::move(views.closeButton);
    _touchBlocker = std::move(views.touchBlocker);
    // Same order as ElementGroups, so an index in views.elementGroups is also the group's place in
    // the entry.
    Engine::Ref<Engine::UI::CanvasGroup>* groups[] = {&_iconCrown,
                                                      &_captionCanvas,
                                                      &_levelCanvas,
                                                      &_levelNumberCanvas,
                                                      &_tokenCounter,
                                                      &_infoButtonCanvas,
                                                      &_recomendationLevelCanvas,
                                                      &_startButtonCanvas};
    // A shorter list empties the remaining members: with three groups given, the crown, caption
    // and level are set and the other five become null, which OnLoaded skips.
    for (std::size_t index = 0; index < std::size(groups); ++index) {
        *groups[index] = index < views.elementGroups.size()
                             ? views.elementGroups[index]
                             : Engine::Ref<Engine::UI::CanvasGroup>();
    }
    _closeButtonCanvas = std::move(views.closeButtonCanvas);
}

std::string HeroRaidStartScreen::LevelNumberText() const {
    return _levelNumber ? _levelNumber->Text() : std::string();
}

std::string HeroRaidStartScreen::RecommendedLevelText() const {
    return _recomendationLevel ? _recomendationLevel->Text() : std::string();
}

void HeroRaidStartScreen::Close(const Result& result) {
    // The state is tested first, so BeginClosing is not reached before the screen is active. Once
    // it has let one call through, later presses during the exit return here and cannot replace
    // the result.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    ClosingStarted();
    // Must come before the exit tweens are made. They use the same id, so a later Kill would stop
    // them as well, and the callback that finishes the close would not run.
    Engine::Tweens::Kill(this);
    // The result is copied because the caller's may be a temporary, as in Close(). The reference
    // is tested again when the callback runs, and the qualified call reaches the base Close
    // instead of this override, whose gate would turn it away.
    auto close = [self = Engine::Ref<HeroRaidStartScreen>::From(this), result] {
        if (self) {
            self->UIScreen::Close(result);
        }
    };
    // With no body there is nothing to animate, so the screen closes within this call.
    if (!_canvasGroup) {
        close();
        return;
    }
    // Also makes OnBackButtonPressed suppress presses during the exit.
    _canvasGroup->SetInteractable(false);
    // Kept out of the sequence below so that it starts alongside the sequence's first step.
    Engine::UI::UiTweens::Fade(*_canvasGroup, 0, PopSeconds)
        .SetEase(Engine::Ease::OutExpo)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
    // Appended steps run one after another: with a shade, 0.2 s of fading and 0.2 s of scaling put
    // the final close at about 0.4 s; without one it comes at about 0.2 s.
    Engine::Sequence exit = Engine::Tweens::Sequence();
    if (_shade) {
        exit.Append(Engine::UI::UiTweens::Fade(*_shade, 0, PopSeconds));
    }
    exit.Append(Engine::TransformTweens::Scale(_canvasGroup->Transform(), 0, PopSeconds))
        .AppendCallback(std::move(close))
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void HeroRaidStartScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // A missing body counts as not ready, so the press is suppressed then too.
    if (_canvasGroup && _canvasGroup->Interactable() && !IsClosing()) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void HeroRaidStartScreen::OnDestroy() {
    // The click handlers hold a plain pointer to this screen, so they are dropped before it goes
    // away.
    _subscriptions.clear();
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

void HeroRaidInfoScreen::SetViews(Views views) {
    _rootContent = std::move(views.rootContent);
    _shade = std::move(views.shade);
    _touchBlocker = std::move(views.touchBlocker);
    _recomendationLevel = std::move(views.recomendationLevel);
    _tapToSkipText = std::move(views.tapToSkipText);
}

std::vector<Engine::Ref<Engine::UI::CanvasGroup>> HeroRaidInfoScreen::ElementGroups() const {
    return {_icon, _caption, _info1, _info2, _recomendation};
}

void HeroRaidInfoScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    if (_touchBlocker) {
        _tapped = _touchBlocker->OnClick.Subscribe([this] { Close(); });
    }
    if (_recomendationLevel) {
        _recomendationLevel->SetText(RecommendedLevelString());
    }
    UIScreen::OnLoaded(parameters);
    // The blocker is off from the start; the opening sequence below turns it on.
    EnableInteraction(false);
    if (_shade) {
        Loomwork::UI::SetGraphicAlpha(*_shade, 0);
    }
    if (_tapToSkipText) {
        Loomwork::UI::SetGraphicAlpha(*_tapToSkipText, 0);
    }
    float delay = InfoElementStep;
    for (const auto& group : ElementGroups()) {
        Prepare(group);
        if (group) {
            UIAnimationExtensions::ShowCanvasGroup(*group, delay)
                .SetTimeMode(Engine::TimeMode::Unscaled)
                .SetId(this);
        }
        delay += InfoElementStep;
    }
    Engine::Sequence opening = Engine::Tweens::Sequence();
    if (_shade) {
        opening.Append(Engine::UI::UiTweens::Fade(*_shade, ShadeAlpha, 0.2f));
    } else {
        // Stands in for the missing shade's fade, so taps are accepted at the same moment either
        // way.
        opening.AppendInterval(0.2f);
    }
    // Taps start to count 0.2 + 1 = 1.2 s after the load. The callback uses a plain this, which
    // holds because Close and OnDestroy kill the sequence.
    opening.AppendInterval(TapWaitSeconds).AppendCallback([this] { EnableInteraction(true); });
    // Placed after the callback, so the hint begins to appear when a tap already works. It stops
    // at the shade's alpha, 0.8.
    if (_tapToSkipText) {
        opening.Append(Engine::UI::UiTweens::Fade(*_tapToSkipText, ShadeAlpha, 0.2f));
    }
    opening.SetTimeMode(Engine::TimeMode::Unscaled).SetId(this);
}

void HeroRaidInfoScreen::EnableInteraction(bool enable) {
    if (_touchBlocker) {
        _touchBlocker->SetEnabled(enable);
    }
}

void HeroRaidInfoScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    ClosingStarted();
    if (_rootContent) {
        _rootContent->SetInteractable(false);
    }
    EnableInteraction(false);
    // Also stops an opening still in progress, whose callback would otherwise turn the blocker
    // back on during the exit.
    Engine::Tweens::Kill(this);
    Engine::Sequence exit = Engine::Tweens::Sequence();
    // This group is looked up on the screen's own object and is not _rootContent. Either fade may
    // be left out; with neither, the sequence holds just the callback.
    if (const Engine::Ref<Engine::UI::CanvasGroup> root =
            SceneObject()->GetComponent<Engine::UI::CanvasGroup>()) {
        exit.Append(Engine::UI::UiTweens::Fade(*root, 0, 0.2f));
    }
    if (_shade) {
        exit.Append(Engine::UI::UiTweens::Fade(*_shade, 0, 0.2f));
    }
    exit.AppendCallback([self = Engine::Ref<HeroRaidInfoScreen>::From(this), result] {
            if (self) {
                self->UIScreen::Close(result);
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void HeroRaidInfoScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // Looks at the content group and not at the touch blocker, so the 1.2 s tap wait does not
    // govern the back button here.
    if (_rootContent && _rootContent->Interactable() && !IsClosing()) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void HeroRaidInfoScreen::OnDestroy() {
    _tapped.Reset();
    // The opening callback holds a plain this, so it must not outlive the screen.
    Engine::Tweens::Kill(this);
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(HeroRaidStartScreen)
ENGINE_COMPONENT_TYPE(HeroRaidStartScreen)
RUNTIME_RECORD_CONVERSIONS(HeroRaidInfoScreen)
ENGINE_COMPONENT_TYPE(HeroRaidInfoScreen)

}  // namespace Game

/*
 * Shows a popup over a shade with staggered tweens and closes it from either of two buttons.
 * OnLoaded hides the parts and starts AnimateIn, which turns input on once the popup has scaled
 * up. Close stops the staggered tweens, plays the closing ones, and only then runs the input's
 * OnClose and the base class's Close. Scene references are checked before use, so a scene may
 * leave them empty.
 */
#include "meta_screens/settings/no_internet_connection_screen.h"

#include <utility>

#include "hud/ui_animation_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "ui/tweening/tweening_extensions.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

constexpr float kShadeAlpha = 0.6f;
constexpr float kItemMaxScale = 1.1f;

}  // namespace

void NoInternetConnectionScreen::Awake() {
    if (_closeButton) {
        // The handler captures a bare `this`, so the subscription is kept in a field and reset in
        // OnDestroy.
        _close = _closeButton->OnClick.Subscribe([this] { Close(nullptr); });
    }
    if (_touchButton) {
        _touch = _touchButton->OnClick.Subscribe([this] { Close(nullptr); });
    }
}

// Skips empty references and groups whose own object is switched off. The list is rebuilt on each
// call and its pointers own nothing, so use it at once and do not store it.
std::vector<Engine::UI::CanvasGroup*> NoInternetConnectionScreen::ActiveGroups() const {
    std::vector<Engine::UI::CanvasGroup*> groups;
    for (const Engine::Ref<Engine::UI::CanvasGroup>& group : _animatedGroups) {
        if (group && group->SceneObject()->ActiveSelf()) {
            groups.push_back(group.Get());
        }
    }
    return groups;
}

void NoInternetConnectionScreen::OnLoaded(const NoInternetConnectionScreenInput& input) {
    // The input is copied because its OnClose is needed long after this call, when the closing
    // sequence ends.
    _input = input;
    UIScreen::OnLoaded(input);
    // Input stays off while the popup grows; AnimateIn turns it back on.
    SetInteractable(false);
    if (_shade) {
        _shade->SetColor(_shade->Color().WithAlpha(0));
    }
    if (_popup) {
        _popup->Transform().SetLocalScale({0, 0, 0});
    }
    for (Engine::UI::CanvasGroup* group : ActiveGroups()) {
        group->SetAlpha(0);
    }
    AnimateIn();
}

void NoInternetConnectionScreen::AnimateIn() {
    // Groups and items share one running delay, and a skipped entry takes no step. With two active
    // groups and one item, they start one, two and three steps after FirstDelaySeconds.
    float delay = FirstDelaySeconds;
    for (Engine::UI::CanvasGroup* group : ActiveGroups()) {
        delay += DelayStepSeconds;
        UIAnimationExtensions::ShowCanvasGroup(*group, delay, TweenSeconds);
    }
    for (const Engine::Ref<Engine::UI::RectTransform>& item : _items) {
        if (item) {
            delay += DelayStepSeconds;
            Loomwork::TweeningExtensions::DOBounce(item->Transform(), 0, kItemMaxScale,
                                                   TweenSeconds, 0.5f, delay);
        }
    }
    if (_shade) {
        Engine::UI::UiTweens::Fade(*_shade, kShadeAlpha, TweenSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    // Without a popup there is no scale tween whose completion could enable input, so it is
    // enabled here.
    if (!_popup) {
        SetInteractable(true);
        return;
    }
    Engine::UI::UiTweens::Fade(*_popup, 1, TweenSeconds)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
    // OutBack overshoots full size before settling. Unscaled time keeps the tween running when
    // game time is stopped, and the id lets OnDestroy kill it.
    Engine::TransformTweens::Scale(_popup->Transform(), 1.0f, TweenSeconds)
        .SetEase(Engine::Ease::OutBack)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete([self = Engine::Ref<NoInternetConnectionScreen>::From(this)] {
            if (self) {
                self->SetInteractable(true);
            }
        });
}

void NoInternetConnectionScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // BeginClosing is reached only in the Active state; when it refuses, a repeated press ends
    // here and starts no second sequence.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    SetInteractable(false);
    // The staggered tweens were not given this screen's id in AnimateIn, so they are stopped
    // through their groups and transforms; a delayed one could otherwise start during the closing.
    for (Engine::UI::CanvasGroup* group : ActiveGroups()) {
        Engine::Tweens::Kill(group);
    }
    for (const Engine::Ref<Engine::UI::RectTransform>& item : _items) {
        if (item) {
            Engine::Tweens::Kill(&item->Transform());
        }
    }
    ClosingStarted();
    if (_popup) {
        Engine::UI::UiTweens::Fade(*_popup, 0, TweenSeconds)
            .SetEase(Engine::Ease::OutExpo)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    // Appended steps run one after another: the shade's fade, then the popup's shrink, so the
    // callback comes after two TweenSeconds, or sooner if either is absent. The popup's own fade
    // above runs alongside.
    Engine::Sequence sequence =
        Engine::Tweens::Sequence().SetTimeMode(Engine::TimeMode::Unscaled).SetId(this);
    if (_shade) {
        sequence.Append(Engine::UI::UiTweens::Fade(*_shade, 0, TweenSeconds));
    }
    if (_popup) {
        sequence.Append(Engine::TransformTweens::Scale(_popup->Transform(), 0.0f, TweenSeconds));
    }
    sequence.AppendCallback([self = Engine::Ref<NoInternetConnectionScreen>::From(this), result] {
        if (!self) {
            return;
        }
        // OnClose is moved out of the input before it is called, so it can run only once.
        if (std::function<void()> onClose = std::exchange(self->_input.OnClose, {})) {
            onClose();
        }
        // The qualified call goes to the base class; this class's own Close would return early,
        // since the closing has already begun.
        self->UIScreen::Close(result);
    });
}

void NoInternetConnectionScreen::OnDestroy() {
    Engine::Tweens::Kill(this);
    _close.Reset();
    _touch.Reset();
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(NoInternetConnectionScreen)
ENGINE_COMPONENT_TYPE(NoInternetConnectionScreen)

}  // namespace Game

#include "buildings/skip_button.h"

#include <memory>

#include "buildings/skip_time_parameters.h"
#include "buildings/skip_time_screen.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_tweens.h"
#include "player/player_services.h"
#include "world/custom_vfx_type.h"

namespace Game {

Engine::Ref<SkipButton> SkipButton::Create(Engine::Ref<Engine::SceneObject> anchor) {
    const Engine::Ref<SkipButtonFactory>& factory = SkipButtonFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<SkipButton> button = factory->Create();
    button->Initialize(std::move(anchor));
    return button;
}

void SkipButton::Awake() {
    if (_button) {
        _button->OnClick.Add([this] { Clicked.Raise(); });
    }
}

void SkipButton::Initialize(Engine::Ref<Engine::SceneObject> anchor) {
    _anchor = std::move(anchor);
    Show();
}

void SkipButton::Place() {
    if (!_anchor || !_canvasGroup) {
        return;
    }
    if (auto rect = _canvasGroup->SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
        PlayerServices::Current().PlaceWorldToRectPoint(*rect, _anchor->Transform().Position());
    }
}

void SkipButton::LateUpdate() {
    Place();
}

void SkipButton::Show() {
    Engine::Tweens::Kill(this);
    Place();
    if (!_canvasGroup) {
        return;
    }
    Engine::UI::CanvasGroup& root = *_canvasGroup;
    root.Transform().SetLocalScale({0, 0, 0});
    root.SetAlpha(0);
    Hide();
    // Tagged with the button, so that a hide or a new show stops the pop-in; on game time, so
    // it waits while the game is paused.
    Engine::Tweens::Sequence()
        .AppendInterval(ShowTime)
        .Append(Engine::TransformTweens::Scale(root.Transform(), 1.0f, ShowTime)
                    .SetEase(Engine::Ease::OutBack))
        .Join(Engine::UI::UiTweens::Fade(root, 1, ShowTime).SetEase(Engine::Ease::OutBack))
        .SetId(this);
}

void SkipButton::Hide(std::function<void()> callback) {
    if (!_canvasGroup) {
        if (callback) {
            callback();
        }
        return;
    }
    Engine::UI::CanvasGroup& root = *_canvasGroup;
    auto sequence =
        Engine::Tweens::Sequence()
            .Append(Engine::TransformTweens::Scale(root.Transform(), 0.0f, ShowTime)
                        .SetEase(Engine::Ease::InBack))
            .Join(Engine::UI::UiTweens::Fade(root, 0, ShowTime).SetEase(Engine::Ease::InBack))
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    if (callback) {
        sequence.AppendCallback(std::move(callback));
    }
}

void SkipButton::HideAndDestroy() {
    Hide([self = Engine::Ref<SkipButton>::From(this)] {
        if (self) {
            self->Destroy();
        }
    });
}

Engine::Transform& SkipButtonHandler::Anchor() {
    return _anchor ? _anchor->Transform() : Transform();
}

void SkipButtonHandler::Initialize(TimeContainer& container) {
    _container = &container;
    if (!Targets().empty()) {
        ShowButton();
    }
    _isInitialized = true;
}

void SkipButtonHandler::Deinitialize() {
    HideButton();
    _isInitialized = false;
}

void SkipButtonHandler::OnBeginInteraction(ResourceCollector&) {
    if (_isInitialized) {
        ShowButton();
    }
}

void SkipButtonHandler::OnEndInteraction(ResourceCollector&) {
    if (_isInitialized) {
        HideButton();
    }
}

void SkipButtonHandler::ShowButton() {
    if (_skipButton) {
        return;
    }
    _skipButton = SkipButton::Create(_anchor ? _anchor : SceneObject());
    if (_skipButton) {
        _clicked = _skipButton->Clicked.Add([this] { OnButtonClicked(); });
    }
}

void SkipButtonHandler::HideButton() {
    if (!_skipButton) {
        return;
    }
    Engine::Tweens::Kill(this);
    Engine::Tweens::Kill(_skipButton.Get());
    _skipButton->Clicked.Remove(_clicked);
    _skipButton->HideAndDestroy();
    _skipButton = {};
}

void SkipButtonHandler::OnButtonClicked() {
    if (_container == nullptr) {
        return;
    }
    SkipTimeScreen::Show(std::make_shared<TimeContainerSkipTimeParameters>(
        *_container, _placement,
        [self = Engine::Ref<SkipButtonHandler>::From(this)](bool fullySkipped) {
            if (self) {
                self->OnScreenClosed(fullySkipped);
            }
        }));
    if (OnShowSkipScreen) {
        OnShowSkipScreen();
    }
}

void SkipButtonHandler::OnScreenClosed(bool fullySkipped) {
    if (fullySkipped) {
        const Engine::Transform& root = _vfxRoot ? _vfxRoot->Transform() : Transform();
        PlayerServices::Current().CreateVfx(CustomVfxType::FxTimeSkipped, root.Position(),
                                            Engine::Quaternion::Identity());
    }
    if (OnCloseSkipScreen) {
        OnCloseSkipScreen(fullySkipped);
    }
}

}  // namespace Game

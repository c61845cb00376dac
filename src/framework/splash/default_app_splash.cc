/*
 * Covers the display from Show until the fade begun by HideAndDestroy ends. Show lays out the
 * background and takes over the camera; HideAndDestroy gives the camera back first and destroys
 * the object last. Both fades carry the splash as their id, so the single kill in OnDestroy stops
 * whichever is still running.
 */
#include "framework/splash/default_app_splash.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "ui/tweening/tweening_extensions.h"

namespace Loomwork {

Engine::Ref<Engine::Sprite> DefaultAppSplash::BackgroundSprite() const {
    return _backgroundImage ? _backgroundImage->Sprite() : Engine::Ref<Engine::Sprite>();
}

void DefaultAppSplash::SetBackgroundSprite(Engine::Ref<Engine::Sprite> sprite) {
    if (_backgroundImage) {
        _backgroundImage->SetSprite(std::move(sprite));
    }
    // The fitter's ratio comes from the sprite, so a new picture needs a new ratio.
    UpdateBackgroundLayout();
}

Engine::Color DefaultAppSplash::BackgroundColor() const {
    return _backgroundImage ? _backgroundImage->Color() : Engine::Color();
}

void DefaultAppSplash::SetBackgroundColor(const Engine::Color& color) {
    if (_backgroundImage) {
        _backgroundImage->SetColor(color);
    }
}

void DefaultAppSplash::Awake() {
    if (_supportButton) {
        _supportButton->SceneObject()->SetActive(false);
    }
}

void DefaultAppSplash::OnDestroy() {
    Engine::Tweens::Kill(this);
}

void DefaultAppSplash::Show() {
    UpdateBackgroundLayout();
    ApplyCameraSettings();
}

void DefaultAppSplash::UpdateBackgroundLayout() {
    if (!_backgroundImage) {
        return;
    }
    _backgroundImage->SetRaycastTarget(true);
    _backgroundImage->SetPreserveAspect(false);
    const auto sprite = _backgroundImage->Sprite();
    if (!_backgroundFitter || !sprite) {
        return;
    }
    const Engine::Rect& size = sprite->Rect();
    _backgroundFitter->SetMode(Engine::UI::AspectRatioFitter::AspectMode::EnvelopeParent);
    // A sprite of 1920 by 1080 gives about 1.778; a zero height gives 0 instead of a division by
    // zero.
    _backgroundFitter->SetAspectRatio(size.height != 0 ? size.width / size.height : 0);
}

void DefaultAppSplash::HideAndDestroy() {
    RestoreCameraSettings();
    // The completion callback below captures this handle by value, so it does not reach through
    // the splash to find its object.
    Engine::Ref<Engine::SceneObject> object = SceneObject();
    if (!_rootCanvasGroup) {
        Engine::Object::Destroy(object.Get());
        return;
    }
    Engine::UI::UiTweens::Fade(*_rootCanvasGroup, 0, 0.6f)
        .SetEase(Engine::Ease::InExpo)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete([object] { Engine::Object::Destroy(object.Get()); });
}

void DefaultAppSplash::ShowSupportButton() {
    if (!_supportButton) {
        return;
    }
    _supportButton->SceneObject()->SetActive(true);
    // Alpha drops to 0 before the fade is set up, so the button does not appear at full strength
    // first.
    _supportButton->SetAlpha(0);
    TweeningExtensions::DOFade(*_supportButton, 1, 0.3f)
        .SetEase(Engine::Ease::OutSine)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

RUNTIME_RECORD_CONVERSIONS(DefaultAppSplash)

}  // namespace Loomwork

#pragma once

// The framework's splash: a full-screen background picture that covers the display (cropped,
// never letterboxed), a support button that appears when the game offers support, and a fade-out
// at the end. A game's own splash derives it; one that overrides Awake or OnDestroy calls these.

#include <utility>

#include "framework/splash/loom_app_splash.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/aspect_ratio_fitter.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/loom_button.h"

namespace Loomwork {

class DefaultAppSplash : public LoomAppSplash {
public:
    // The background picture; setting it lays the background out again.
    Engine::Ref<Engine::Sprite> BackgroundSprite() const;
    void SetBackgroundSprite(Engine::Ref<Engine::Sprite> sprite);

    Engine::Color BackgroundColor() const;
    void SetBackgroundColor(const Engine::Color& color);

    // Lays the background out, then switches the UI camera to clear to a solid colour.
    void Show() override;

    // Puts the camera back and fades the whole splash out in 0.6 s (InExpo, real time, the splash
    // as id), then destroys its object.
    void HideAndDestroy() override;

    // Activates the support button and fades it in from 0 in 0.3 s (OutSine, real time, the
    // splash as id); nothing without a button.
    void ShowSupportButton();

    // Scene configuration.
    void SetRootCanvasGroup(Engine::Ref<Engine::UI::CanvasGroup> group) {
        _rootCanvasGroup = std::move(group);
    }

    void SetBackgroundImage(Engine::Ref<Engine::UI::Image> image) {
        _backgroundImage = std::move(image);
    }

    void SetBackgroundFitter(Engine::Ref<Engine::UI::AspectRatioFitter> fitter) {
        _backgroundFitter = std::move(fitter);
    }

    void SetSupportButton(Engine::Ref<UI::LoomButton> button) {
        _supportButton = std::move(button);
    }

    // What a splash template sets.
    template <class Self = DefaultAppSplash>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_rootCanvasGroup", &Self::_rootCanvasGroup),
                          Runtime::Field("_backgroundImage", &Self::_backgroundImage),
                          Runtime::Field("_backgroundFitter", &Self::_backgroundFitter),
                          Runtime::Field("_supportButton", &Self::_supportButton)};
    }

protected:
    // Hides the support button.
    void Awake() override;

    // Kills the splash's tweens without completing them.
    void OnDestroy() override;

private:
    // The background catches touches and envelops its parent at the sprite's ratio.
    void UpdateBackgroundLayout();

    Engine::Ref<Engine::UI::CanvasGroup> _rootCanvasGroup;
    Engine::Ref<Engine::UI::Image> _backgroundImage;
    Engine::Ref<Engine::UI::AspectRatioFitter> _backgroundFitter;
    Engine::Ref<UI::LoomButton> _supportButton;
};

RUNTIME_TYPE_NAME(DefaultAppSplash, "Loomwork.DefaultAppSplash")

// The conversions of DefaultAppSplash's fields compile once, in default_app_splash.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(DefaultAppSplash);

}  // namespace Loomwork

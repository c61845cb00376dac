#pragma once

// The framework's switch: a knob that slides between two local positions and a background that
// fades between two colours, both over SwitchingTime with an exponential ease-out on unscaled
// time, each change killing the running animation so that the knob turns back from where it
// is. Every change after the first (InitWith's included) plays the click sound (the custom one,
// else the framework's default toggle click) and the haptic selection feedback. InitWith sets
// the value and shows it at once, without animation.

#include <string>

#include "platform/engine/audio_clip.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/toggle.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/i_loom_ui.h"

namespace Loomwork::UI {

class LoomToggle : public Engine::UI::Toggle, public ILoomUi {
public:
    static constexpr float SwitchingTime = 0.4f;

    // Scene configuration, given before the toggle loads.
    struct Setup {
        Engine::Ref<Engine::UI::CanvasGroup> group = {};
        Engine::Ref<Engine::UI::Graphic> knob = {};
        Engine::Ref<Engine::UI::Graphic> back = {};
        Engine::Ref<Engine::UI::UIText> text = {};
        Engine::Ref<Engine::AudioClip> customSfx = {};
        Engine::Color onColor{0, 1, 0, 1};
        Engine::Vector3 onPosition;
        Engine::Color offColor{1, 0, 0, 1};
        Engine::Vector3 offPosition;
    };

    void Configure(Setup setup) { _setup = std::move(setup); }

    // 0 without a group, which a set then leaves alone.
    float Alpha() const override;
    void SetAlpha(float alpha) override;

    Engine::Transform& Transform() const override { return Component::Transform(); }

    // Empty without a label, which a set then leaves alone.
    std::string Text() const;
    void SetText(std::string text);

    // Takes the object's canvas group, adding one when missing.
    virtual void Reset();

    void InitWith(bool value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnToggled(bool isOn);

    Runtime::ScopedSubscription _toggled;

    Setup _setup;
    bool _isInited = false;
    Engine::Tween _switchTweener;
    Engine::Tween _colorTweener;
};

RUNTIME_TYPE_NAME(LoomToggle, "Loomwork.UI.LoomToggle")

}  // namespace Loomwork::UI

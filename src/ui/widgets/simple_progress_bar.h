#pragma once

// A plain bar: a filled image and a "{0}%" text of the value times 100 cut to a whole number
// (0.999 shows "99%"), without animation. Every set of Value raises OnValueChanged, changed or
// not.

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/i_loom_ui.h"

namespace Loomwork::UI {

class SimpleProgressBar : public Engine::Behaviour, public ILoomUi {
public:
    Runtime::Event<float> OnValueChanged;

    // Scene configuration.
    struct Setup {
        Engine::Ref<Engine::UI::CanvasGroup> group = {};
        Engine::Ref<Engine::UI::Image> fill = {};
        Engine::Ref<Engine::UI::UIText> text = {};
    };

    void Configure(Setup setup) { _setup = std::move(setup); }

    // 1 without a canvas group, which a set then leaves alone.
    float Alpha() const override { return _setup.group ? _setup.group->Alpha() : 1; }

    void SetAlpha(float alpha) override {
        if (_setup.group) {
            _setup.group->SetAlpha(alpha);
        }
    }

    Engine::Transform& Transform() const override { return Component::Transform(); }

    Engine::Ref<Engine::UI::RectTransform> RectTransform() const;

    virtual float Value() const { return _value; }

    // Clamped to 0..1.
    virtual void SetValue(float value);

    virtual void UpdateComponents();

private:
    Setup _setup;
    float _value = 0;
};

RUNTIME_TYPE_NAME(SimpleProgressBar, "Loomwork.UI.SimpleProgressBar")

}  // namespace Loomwork::UI

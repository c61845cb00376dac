#pragma once

// A label that shows a value, usually a percentage, in outlined text that fades through its
// canvas group.

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/i_loom_ui.h"

namespace Game {

class ValueLabel final : public Engine::Behaviour, public Loomwork::UI::ILoomUi {
public:
    struct Parts {
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::UI::UIText> percentText;
        // Its outlines and those of its active children take the outline colour.
        Engine::Ref<Engine::SceneObject> outlinesBase;
    };

    void SetParts(Parts parts) { _parts = std::move(parts); }

    // 1 without a canvas group, which a set then leaves alone.
    float Alpha() const override;
    void SetAlpha(float alpha) override;

    Engine::Transform& Transform() const override { return Component::Transform(); }

    void Initialize(const std::string& value, const Engine::Color& outlineColor);
    // The value followed by a percent sign.
    void Initialize(int value, const Engine::Color& outlineColor);

private:
    Parts _parts;
};

RUNTIME_TYPE_NAME(ValueLabel, "Game.ValueLabel")

}  // namespace Game

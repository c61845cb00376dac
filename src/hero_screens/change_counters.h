#pragma once

// The small counters several hero screens share:
// - ChangeFlyingCounter: a pooled label ("+1.5", "-2", "Lv 3") that rises 100 units over a
//   second from 50 units above a point and fades out over its last 0.18 s, then goes back to the
//   scene's ChangeFlyingCounterFactory. Positive values (and 0) are green, negative ones red.
// - VisibleCounterView: a text counter that hides itself at zero and can show a range ("x2-5").
//
//     ChangeFlyingCounter::Create(1.5f, textPosition, parent);

#include <optional>
#include <string>
#include <tuple>

#include "content/factories/base_factory_product.h"
#include "content/factories/factory.h"
#include "extensions/core/min_max.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/outline.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/i_loom_ui.h"

namespace Game {

class ChangeFlyingCounter final : public FactoryProduct {
public:
    static constexpr float RiseUnits = 50;
    static constexpr float FlightUnits = 100;
    static constexpr float FlightSeconds = 1;
    static constexpr float FadeDelaySeconds = 0.8f;
    static constexpr float FadeSeconds = 0.18f;

    // A counter from the scene's factory under `parent` (the factory's own transform without
    // one), started at once; none without a factory.
    static Engine::Ref<ChangeFlyingCounter> Create(float value, const Engine::Vector3& position,
                                                   Engine::Transform* parent = nullptr,
                                                   std::optional<std::string> customFormat = {},
                                                   bool outline = false);

    void Initialize(float value, const Engine::Vector3& position,
                    std::optional<std::string> customFormat = {}, bool outline = false);

    // The label of `value`: the custom format with "{0}" replaced by the number, else "+" and the
    // number for 0 and above, the number with its minus below.
    static std::string Label(float value, const std::optional<std::string>& customFormat);

    const Engine::Ref<Engine::UI::UIText>& Text() const { return _text; }

    const Engine::Ref<Engine::UI::CanvasGroup>& Canvas() const { return _canvas; }

    struct Parts {
        Engine::Ref<Engine::UI::UIText> text;
        Engine::Ref<Engine::UI::CanvasGroup> canvas;
        Engine::Ref<Engine::UI::Outline> outline;
    };

    void SetParts(Parts parts);

    template <class Self = ChangeFlyingCounter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_text", &Self::_text), Field("_canvas", &Self::_canvas),
                          Field("_positiveColor", &Self::_positiveColor),
                          Field("_negativeColor", &Self::_negativeColor),
                          Field("_outline", &Self::_outline)};
    }

protected:
    // A counter taken back mid-flight leaves no tween running.
    void OnDisable() override;

private:
    void KillTweens();

    Engine::Ref<Engine::UI::UIText> _text;
    Engine::Ref<Engine::UI::CanvasGroup> _canvas;
    Engine::Color _positiveColor{0, 1, 0, 1};
    Engine::Color _negativeColor{1, 0, 0, 1};
    Engine::Ref<Engine::UI::Outline> _outline;
};

class ChangeFlyingCounterFactory final
    : public Factory<ChangeFlyingCounterFactory, ChangeFlyingCounter> {
public:
    template <class Self = ChangeFlyingCounterFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Setter("_template", &Self::SetTemplate)};
    }
};

class VisibleCounterView final : public Engine::Behaviour, public Loomwork::UI::ILoomUi {
public:
    float Alpha() const override;
    void SetAlpha(float alpha) override;

    Engine::Transform& Transform() const override { return Behaviour::Transform(); }

    // Shown exactly while `value` is above 0, as the prefix and the value.
    void SetCounter(int value, const std::string& prefix = "");

    // A range shows "prefix min-max" and keeps the view's visibility; equal ends read as one
    // value.
    void SetCounter(const Tarn::MinMaxInt& value, const std::string& prefix = "");

    // Shows the view with `text`.
    void SetCustomText(const std::string& text);

    std::string Text() const { return _counter ? _counter->Text() : std::string(); }

    void SetParts(Engine::Ref<Engine::UI::CanvasGroup> canvasGroup,
                  Engine::Ref<Engine::UI::UIText> counter) {
        _canvasGroup = std::move(canvasGroup);
        _counter = std::move(counter);
    }

    template <class Self = VisibleCounterView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_counter", &Self::_counter)};
    }

private:
    void SetText(const std::string& text);

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::UIText> _counter;
};

RUNTIME_TYPE_NAME(ChangeFlyingCounter, "Game.ChangeFlyingCounter");
RUNTIME_TYPE_NAME(ChangeFlyingCounterFactory, "Game.ChangeFlyingCounterFactory");
RUNTIME_TYPE_NAME(VisibleCounterView, "Game.VisibleCounterView");

// The conversions of these components' fields compile once, in change_counters.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ChangeFlyingCounter);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ChangeFlyingCounterFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(VisibleCounterView);

}  // namespace Game

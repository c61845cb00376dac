/*
 * Spawns, labels and animates the flying change counter, and shows or hides the plain text
 * counter. Create takes a counter from the scene's factory and Initialize resets all its visible
 * state before starting two independent unscaled sequences, one for the fade and one for the
 * flight. The end of the flight returns the counter through Destroy, while OnDisable stops both
 * sequences when it is switched off earlier. Text, canvas and outline are optional parts, so each
 * use checks them first.
 */
#include "hero_screens/change_counters.h"

#include <cmath>
#include <utility>

#include "hero_screens/hero_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "resources/equipment_types.h"
#include "settings/boost.h"
#include "settings/game_settings_fwd.h"

namespace Game {

namespace {

constexpr std::string_view kPlaceholder = "{0}";

}  // namespace

Engine::Ref<ChangeFlyingCounter>
ChangeFlyingCounter::Create(float value, const Engine::Vector3& position, Engine::Transform* parent,
                            std::optional<std::string> customFormat, bool outline) {
    const Engine::Ref<ChangeFlyingCounterFactory>& factory = ChangeFlyingCounterFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<ChangeFlyingCounter> counter = factory->Create(parent);
    if (counter) {
        counter->Initialize(value, position, std::move(customFormat), outline);
    }
    return counter;
}

std::string ChangeFlyingCounter::Label(float value,
                                       const std::optional<std::string>& customFormat) {
    // A value that is not a number reads as none.
    const float magnitude = std::isnan(value) ? 0.0f : std::fabs(value);
    const bool negative = value < 0;
    std::string number = SettingsRecords::Boost::FormatAdditionalValue(magnitude, StatType::None);
    if (negative) {
        number = "-" + number;
    }
    // Only the first placeholder is replaced, and a custom format gets no plus sign: 3 in "Lv {0}"
    // gives "Lv 3", while -2 would give "Lv -2". A format without the placeholder is returned
    // unchanged.
    if (customFormat) {
        std::string label = *customFormat;
        if (const std::size_t at = label.find(kPlaceholder); at != std::string::npos) {
            label.replace(at, kPlaceholder.size(), number);
        }
        return label;
    }
    return negative ? number : "+" + number;
}

void ChangeFlyingCounter::SetParts(Parts parts) {
    _text = std::move(parts.text);
    _canvas = std::move(parts.canvas);
    _outline = std::move(parts.outline);
}

void ChangeFlyingCounter::Initialize(float value, const Engine::Vector3& position,
                                     std::optional<std::string> customFormat, bool outline) {
    Engine::Transform& transform = Transform();
    transform.SetPosition(position + Engine::Vector3{0, RiseUnits, 0});
    if (_text) {
        _text->SetText(Label(value, customFormat));
        _text->SetColor(value < 0 ? _negativeColor : _positiveColor);
    }
    if (_canvas) {
        _canvas->SetAlpha(1);
    }
    if (_outline) {
        _outline->SetEnabled(outline);
    }

    // A pooled counter can be started again, so tweens of an earlier run must end before new ones
    // take the same ids.
    KillTweens();
    // The fade covers 0.8 s to 0.98 s, so the label is invisible just before the flight ends at 1
    // s and the counter is given back.
    if (_canvas) {
        Engine::Tweens::Sequence()
            .AppendInterval(FadeDelaySeconds)
            .Append(Engine::UI::UiTweens::Fade(*_canvas, 0, FadeSeconds))
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(_canvas.Get());
    }
    // Read after SetPosition above, so the flight starts from the raised point: 50 units up at the
    // start, 100 more in local space at the end.
    const float top = transform.LocalPosition().y + FlightUnits;
    Engine::Tweens::Sequence()
        .Append(Engine::TransformTweens::LocalMoveY(transform, top, FlightSeconds))
        .AppendCallback([self = Engine::Ref<ChangeFlyingCounter>::From(this)] {
            if (self) {
                self->Destroy();
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(_text ? static_cast<const void*>(_text.Get()) : static_cast<const void*>(this));
}

// The flight runs under the text's id, or under the counter itself without a text, and the fade
// under the canvas's id, so all three ids are cleared.
void ChangeFlyingCounter::KillTweens() {
    Engine::Tweens::Kill(this);
    if (_text) {
        Engine::Tweens::Kill(_text.Get());
    }
    if (_canvas) {
        Engine::Tweens::Kill(_canvas.Get());
    }
}

void ChangeFlyingCounter::OnDisable() {
    KillTweens();
    FactoryProduct::OnDisable();
}

float VisibleCounterView::Alpha() const {
    return _canvasGroup ? _canvasGroup->Alpha() : 1.0f;
}

void VisibleCounterView::SetAlpha(float alpha) {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(alpha);
    }
}

void VisibleCounterView::SetCounter(int value, const std::string& prefix) {
    // The text is written even when the view hides, so 0 with prefix "x" leaves "x0" on a hidden
    // view.
    SceneObject()->SetActive(value > 0);
    SetText(prefix + std::to_string(value));
}

void VisibleCounterView::SetCounter(const Tarn::MinMaxInt& value, const std::string& prefix) {
    // Equal ends go through the single-value overload and so also decide visibility: 0-0 hides the
    // view, 3-3 shows it as one number.
    if (value.Min == value.Max) {
        SetCounter(value.Min, prefix);
        return;
    }
    SetText(prefix + std::to_string(value.Min) + "-" + std::to_string(value.Max));
}

void VisibleCounterView::SetCustomText(const std::string& text) {
    SceneObject()->SetActive(true);
    SetText(text);
}

void VisibleCounterView::SetText(const std::string& text) {
    if (_counter) {
        _counter->SetText(text);
    }
}

RUNTIME_RECORD_CONVERSIONS(ChangeFlyingCounter)
RUNTIME_RECORD_CONVERSIONS(ChangeFlyingCounterFactory)
RUNTIME_RECORD_CONVERSIONS(VisibleCounterView)

void RegisterChangeCountersComponentTypes() {
    Engine::ComponentTypes::Register<ChangeFlyingCounter>();
    Engine::ComponentTypes::Register<ChangeFlyingCounterFactory>();
    Engine::ComponentTypes::Register<VisibleCounterView>();
}

}  // namespace Game

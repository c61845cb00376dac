#pragma once

// A trigger zone that serves one visitor at a time and fades its marker in while somebody stands
// in it and out once it is empty, over a second either way: the marker material's "_Color" is
// the blend from the transparent colour to the designer's colour by the fade level.

#include <algorithm>

#include "platform/engine/color.h"
#include "platform/engine/material.h"
#include "platform/engine/mathf.h"
#include "platform/engine/ref.h"
#include "platform/engine/renderer.h"
#include "platform/engine/shader.h"
#include "platform/engine/time.h"
#include "world/behaviour_trigger.h"

namespace Game {

template <TriggerTrackable T>
class BaseTriggerView : public BehaviourTrigger<T> {
public:
    virtual bool Active() const { return _active; }

    void SetActive(bool active) { _active = active; }

    void SetMarker(Engine::Ref<Engine::Renderer> renderer, const Engine::Color& color) {
        _renderer = std::move(renderer);
        _color = color;
    }

    // The fade level, 0 to 1.
    float Timer() const { return _timer; }

protected:
    void OnEnable() override {
        BehaviourTrigger<T>::OnEnable();
        _transparentColor = _color;
        _transparentColor.a = 0;
    }

    // Nobody while inactive; anybody while empty; else only those inside.
    bool IsValid(T& visitor) override {
        if (!Active()) {
            return false;
        }
        const auto& inside = this->Targets();
        return inside.empty() || std::any_of(inside.begin(), inside.end(), [&](const auto& each) {
                   return each.Get() == &visitor;
               });
    }

    void Update() override {
        if (!_renderer) {
            return;
        }
        const float step = Engine::Time::DeltaTime();
        _timer = Engine::Mathf::Clamp01(this->Targets().empty() ? _timer - step : _timer + step);
        UpdateColor();
    }

    virtual void UpdateColor() {
        static const int colorId = Engine::Shader::PropertyToID("_Color");
        const auto& materials = _renderer->Materials();
        if (!materials.empty() && materials.front()) {
            materials.front()->SetColor(
                colorId, Engine::Color::Lerp(_transparentColor, _color, ShownLevel()));
        }
    }

    // How far the marker shows: the fade level, unless a kind keeps it shown.
    virtual float ShownLevel() const { return _timer; }

private:
    Engine::Ref<Engine::Renderer> _renderer;
    Engine::Color _color = Engine::Color::White();
    Engine::Color _transparentColor;
    bool _active = true;
    float _timer = 0;
};

}  // namespace Game

#pragma once

// A scroll view's bar: its direction tells which end a value of 0 stands for, and its value runs
// from 0 at that end to 1 at the other. The stand-in keeps the value as it is set (a front end
// clamps what it draws) and tells OnValueChanged of each change.

#include <cstdint>

#include "platform/engine/ui/selectable.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

class Scrollbar final : public Selectable {
public:
    enum class Direction : std::int32_t {
        LeftToRight = 0,
        RightToLeft = 1,
        BottomToTop = 2,
        TopToBottom = 3,
    };

    Runtime::Event<float> OnValueChanged;

    enum Direction GetDirection() const { return _direction; }

    void SetDirection(enum Direction direction) { _direction = direction; }

    float Value() const { return _value; }

    void SetValue(float value) {
        if (value == _value) {
            return;
        }
        _value = value;
        OnValueChanged.Raise(value);
    }

private:
    enum Direction _direction = Direction::LeftToRight;
    float _value = 0;
};

RUNTIME_TYPE_NAME(Scrollbar, "Engine.UI.Scrollbar")

}  // namespace Engine::UI

/*
 * Stores a shadow's colour and distance and lists both as named properties. Reads and writes
 * through Fields go through the same accessors that code calls, and the setters only store what
 * they are given.
 */
#pragma once

// A drop shadow under a UI graphic, in its own colour, offset by its distance.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

class Shadow : public Behaviour {
public:
    const Color& EffectColor() const { return _effectColor; }

    void SetEffectColor(const Color& color) { _effectColor = color; }

    const Vector2& EffectDistance() const { return _effectDistance; }

    void SetEffectDistance(const Vector2& distance) { _effectDistance = distance; }

    // Pairs each name with its getter and setter, so the private members stay out of the list.
    template <class Self = Shadow>
    static constexpr auto Fields() {
        using Runtime::Property;
        return std::tuple{
            Property("effectColor", &Self::EffectColor, &Self::SetEffectColor),
            Property("effectDistance", &Self::EffectDistance, &Self::SetEffectDistance)};
    }

private:
    // Black at half opacity.
    Color _effectColor{0, 0, 0, 0.5f};
    // One unit right and one down, since y points up.
    Vector2 _effectDistance{1, -1};
};

RUNTIME_TYPE_NAME(Shadow, "Engine.UI.Shadow")

}  // namespace Engine::UI

#pragma once

// The colours of one look of a framework button: frame (stroke), side, face (top), texts and
// icons.

#include "platform/engine/color.h"

namespace Loomwork::UI {

class ButtonSkin {
public:
    ButtonSkin() = default;

    ButtonSkin(Engine::Color stroke, Engine::Color side, Engine::Color top, Engine::Color text,
               Engine::Color icon)
        : _stroke(stroke)
        , _side(side)
        , _top(top)
        , _text(text)
        , _icon(icon) {}

    const Engine::Color& Stroke() const { return _stroke; }

    const Engine::Color& Side() const { return _side; }

    const Engine::Color& Top() const { return _top; }

    const Engine::Color& Text() const { return _text; }

    const Engine::Color& Icon() const { return _icon; }

private:
    Engine::Color _stroke;
    Engine::Color _side;
    Engine::Color _top;
    Engine::Color _text;
    Engine::Color _icon;
};

}  // namespace Loomwork::UI

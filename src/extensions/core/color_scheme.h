#pragma once

// An ordered list of colours that screens pick from by index; an index outside the list reads
// as opaque white and is not written. A new scheme holds one colour, opaque white; a stored
// scheme replaces it with its own list.

#include <cstddef>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/color.h"
#include "platform/runtime/data_record.h"

namespace Tarn {

class ColorScheme {
public:
    ColorScheme() : _colors(1, Engine::Color::White()) {}

    explicit ColorScheme(std::vector<Engine::Color> colors) : _colors(std::move(colors)) {}

    const std::vector<Engine::Color>& Colors() const { return _colors; }

    int Length() const { return static_cast<int>(_colors.size()); }

    Engine::Color operator[](int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < _colors.size()
                   ? _colors[static_cast<std::size_t>(index)]
                   : Engine::Color::White();
    }

    void SetColor(int index, const Engine::Color& color) {
        if (index >= 0 && index < Length()) {
            _colors[static_cast<std::size_t>(index)] = color;
        }
    }

    template <class Self = ColorScheme>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_colors", &Self::_colors, Runtime::kReplace)};
    }

private:
    std::vector<Engine::Color> _colors;
};

}  // namespace Tarn

#pragma once

// An ordered list of colours that screens pick from by index; an index outside the list reads
// as opaque white.

#include <cstddef>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/color.h"
#include "platform/runtime/data_record.h"

namespace Tarn {

class ColorScheme {
public:
    ColorScheme() = default;

    explicit ColorScheme(std::vector<Engine::Color> colors) : _colors(std::move(colors)) {}

    const std::vector<Engine::Color>& Colors() const { return _colors; }

    Engine::Color operator[](int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < _colors.size()
                   ? _colors[static_cast<std::size_t>(index)]
                   : Engine::Color::White();
    }

    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_colors", &ColorScheme::_colors)};
    }

private:
    std::vector<Engine::Color> _colors;
};

}  // namespace Tarn

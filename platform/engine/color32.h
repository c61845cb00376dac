#pragma once

// Colours as data stores them: four bytes {"r", "g", "b", "a"}, and the floating-point colour
// (each channel 0 to 1) that drawing code takes.

#include <cstdint>
#include <tuple>

#include "platform/runtime/data_record.h"

namespace Engine {

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    bool operator==(const Color&) const = default;
};

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Color32&) const = default;

    // Each byte divided by 255.
    Color ToColor() const {
        return {static_cast<float>(r) / 255, static_cast<float>(g) / 255,
                static_cast<float>(b) / 255, static_cast<float>(a) / 255};
    }

    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("r", &Color32::r), Field("g", &Color32::g), Field("b", &Color32::b),
                          Field("a", &Color32::a)};
    }
};

}  // namespace Engine

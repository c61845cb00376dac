#pragma once

// The colours of a rarity's colour scheme: base, accent, light and dark are its first four
// entries (opaque white where the scheme has none).

#include "extensions/core/color_scheme.h"

namespace Game::RarityPalette {

inline Engine::Color Base(const Tarn::ColorScheme& scheme) {
    return scheme[0];
}

inline Engine::Color Accent(const Tarn::ColorScheme& scheme) {
    return scheme[1];
}

inline Engine::Color Light(const Tarn::ColorScheme& scheme) {
    return scheme[2];
}

inline Engine::Color Dark(const Tarn::ColorScheme& scheme) {
    return scheme[3];
}

}  // namespace Game::RarityPalette

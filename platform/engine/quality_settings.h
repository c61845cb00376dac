#pragma once

// The renderer's quality choices that the game sets. Headless, nothing is drawn; the values are
// kept for a front end and for tests.

#include <cstdint>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"

namespace Engine {

enum class ShadowResolution : std::int32_t {
    Low = 0,
    Medium = 1,
    High = 2,
    VeryHigh = 3,
};

RUNTIME_TYPE_NAME(ShadowResolution, "Engine.ShadowResolution")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(ShadowResolution);

// Which shadows the renderer casts.
enum class ShadowQuality : std::int32_t {
    Disable = 0,
    HardOnly = 1,
    All = 2,
};

RUNTIME_TYPE_NAME(ShadowQuality, "Engine.ShadowQuality")
RUNTIME_ENUM_MEMBERS_ELSEWHERE(ShadowQuality);

class QualitySettings {
public:
    QualitySettings() = delete;

    // High at start-up.
    static ShadowResolution GetShadowResolution();
    static void SetShadowResolution(ShadowResolution resolution);

    // All at start-up.
    static ShadowQuality Shadows();
    static void SetShadows(ShadowQuality shadows);

    // Samples per pixel of multisample anti-aliasing: 0 (off, the start-up value), 2, 4 or 8;
    // the renderer takes what it is given.
    static int AntiAliasing();
    static void SetAntiAliasing(int samples);

    // Vertical blanks waited for between frames: 0 (off), 1 (the start-up value) or 2.
    static int VSyncCount();
    static void SetVSyncCount(int count);
};

}  // namespace Engine

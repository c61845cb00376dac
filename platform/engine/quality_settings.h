#pragma once

// The renderer's quality choices that the game sets. Headless, nothing is drawn; the values are
// kept for a front end and for tests.

namespace Engine {

enum class ShadowResolution {
    Low = 0,
    Medium = 1,
    High = 2,
    VeryHigh = 3,
};

class QualitySettings {
public:
    QualitySettings() = delete;

    // High at start-up.
    static ShadowResolution GetShadowResolution();
    static void SetShadowResolution(ShadowResolution resolution);
};

}  // namespace Engine

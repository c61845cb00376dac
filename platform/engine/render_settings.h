#pragma once

// Scene-wide rendering switches. Headless, nothing is drawn; cameras record what was on when
// they rendered.

namespace Engine {

class RenderSettings {
public:
    RenderSettings() = delete;

    // The global fog switch (off at start-up).
    static bool Fog();
    static void SetFog(bool fog);
};

}  // namespace Engine

#pragma once

// The player's music, sound-effect and vibration switches, shared by every screen that shows
// them: a switch reads the host's audio or haptic service (on without one) and a flip writes the
// framework's save and the service at once, so the choice holds for this run and the next.

namespace Loomwork {

class SoundSwitches {
public:
    SoundSwitches() = delete;

    [[nodiscard]] static bool IsMusicOn();
    static void SetMusicOn(bool on);

    [[nodiscard]] static bool IsSfxOn();
    static void SetSfxOn(bool on);

    [[nodiscard]] static bool IsHapticOn();
    static void SetHapticOn(bool on);
};

}  // namespace Loomwork

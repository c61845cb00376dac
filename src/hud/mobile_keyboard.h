#pragma once

// The on-screen keyboard's height in pixels, asked of the platform's Java side: the screen's
// height minus what stays visible of the window, with the text input dialog above the keyboard
// when asked. Any failure of the bridge (no Java side on this machine) reads as 0.

namespace Sunmeadow::Utils {

class MobileKeyboard {
public:
    MobileKeyboard() = delete;

    // The Java class and its static method that answer the height.
    static constexpr const char* JavaClassName = "com.brightwell.loomwork.keyboard.KeyboardUtils";
    static constexpr const char* HeightMethod = "getKeyboardHeight";

    [[nodiscard]] static int GetHeight(bool includeInput);
};

}  // namespace Sunmeadow::Utils

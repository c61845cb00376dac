/*
 * Asks a static Java method for the keyboard's height and turns a negative answer or a
 * std::exception into 0.
 */
#include "hud/mobile_keyboard.h"

#include <algorithm>
#include <exception>

#include "platform/engine/android_java.h"

namespace Sunmeadow::Utils {

int MobileKeyboard::GetHeight(bool includeInput) {
    try {
        return std::max(
            0,
            Engine::AndroidJavaClass(JavaClassName).CallStatic<int>(HeightMethod, {includeInput}));
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace Sunmeadow::Utils

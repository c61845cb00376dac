/*
 * Start takes the pixel-to-canvas factor and the padding baseline; Update polls the keyboard's
 * height and writes to the layout only when it moved; OnDisable clears the height that Update
 * compares with.
 */
#include "hud/keyboard_placement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "hud/mobile_keyboard.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/screen.h"
#include "platform/runtime/data_value.h"

namespace Sunmeadow {

namespace {

constexpr float kUnchanged = 0.0001f;

}  // namespace

void KeyboardPlacement::Start() {
    const int screenHeight = Engine::Screen::Height();
    // A screen of no height scales nothing.
    _screenRate = _canvasScaler && screenHeight > 0
                      ? _canvasScaler->ReferenceResolution().y / static_cast<float>(screenHeight)
                      : 0;
    if (!std::isfinite(_screenRate)) {
        _screenRate = 0;
    }
    if (_layoutGroup) {
        _layoutGroupTopPadding = _layoutGroup->Padding().top;
    }
}

void KeyboardPlacement::Update() {
    const auto height = static_cast<float>(Utils::MobileKeyboard::GetHeight(false));
    if (std::abs(height - _keyboardHeight) < kUnchanged) {
        return;
    }
    _keyboardHeight = height;
    // A reference height of 1920 on a screen 960 pixels high gives a rate of 2, so a keyboard of
    // 300 pixels takes 600 canvas units.
    const float scaled = _screenRate * height;
    if (_layoutElement) {
        _layoutElement->SetPreferredHeight(scaled);
    }
    if (_layoutGroup) {
        // Worked out in double and clamped, because converting a value outside int's range is
        // undefined. The keyboard's part loses its fraction first: a start padding of 40 and a
        // height of 600.7 give -560.
        const double top =
            static_cast<double>(_layoutGroupTopPadding) - std::trunc(static_cast<double>(scaled));
        _layoutGroup->EditPadding().top =
            static_cast<int>(std::clamp(top, static_cast<double>(std::numeric_limits<int>::min()),
                                        static_cast<double>(std::numeric_limits<int>::max())));
    }
}

void KeyboardPlacement::OnDisable() {
    if (_layoutElement) {
        _layoutElement->SetPreferredHeight(0);
    }
    _keyboardHeight = 0;
}

RUNTIME_RECORD_CONVERSIONS(KeyboardPlacement)
ENGINE_COMPONENT_TYPE(KeyboardPlacement)

}  // namespace Sunmeadow

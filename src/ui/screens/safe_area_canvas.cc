/*
 * Turns the screen's safe area into anchors for a rectangle, by dividing pixel edges by the
 * canvas's pixel size. Awake and Start both look at _callInStart, so that one of them leads to
 * ApplySafeArea, which needs the canvas and the rectangle set by then.
 */
#include "ui/screens/safe_area_canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"

namespace Loomwork {

void SafeAreaCanvas::Reset() {
    _safeZoneRectTransform = SceneObject()->GetComponent<Engine::UI::RectTransform>();
}

void SafeAreaCanvas::Awake() {
    if (!_callInStart) {
        ApplySafeArea();
    }
}

void SafeAreaCanvas::Start() {
    if (_callInStart) {
        Tarn::Extensions::EngineClassesExtensions::DelayedFrames(
            *this, [this] { ApplySafeArea(); }, 1);
    }
}

void SafeAreaCanvas::ApplySafeArea() {
    Engine::Rect area = Engine::Screen::SafeArea();
    const auto screenWidth = static_cast<float>(Engine::Screen::Width());
    const auto screenHeight = static_cast<float>(Engine::Screen::Height());
    constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
    // The epsilon is the smallest positive float, so in effect this is an exact comparison: one
    // pixel's difference in width or height lets the margins in.
    if (std::abs(area.width - screenWidth) > kEpsilon
        || std::abs(area.height - screenHeight) > kEpsilon) {
        const Engine::Vector4& n = _negateSafeZoneBy;
        // Rect y grows upwards, so n.w lowers the bottom edge and n.y raises the top: an area from
        // 100 to 1820 with n.w 30 and n.y 50 becomes 70 to 1870.
        area = Engine::Rect::MinMaxRect(std::max(0.0f, area.x - n.x), std::max(0.0f, area.y - n.w),
                                        std::min(screenWidth, area.XMax() + n.z),
                                        std::min(screenHeight, area.YMax() + n.y));
    }
    const Engine::Rect pixels = _canvas->PixelRect();
    _safeZoneRectTransform->SetAnchorMin({area.XMin() / pixels.width, area.YMin() / pixels.height});
    _safeZoneRectTransform->SetAnchorMax({area.XMax() / pixels.width, area.YMax() / pixels.height});
}

}  // namespace Loomwork

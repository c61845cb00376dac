/*
 * Turns a time in seconds into the whole minutes shown by two captions and keeps the button's
 * width tied to its info block. SetReduceTime hands both captions one formatter and then measures
 * the width again, which enabling the component does too.
 */
#include "hud/time_reduce_rewarded_button.h"

#include <algorithm>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"

namespace Game {

void TimeReduceRewardedButton::SetReduceTime(int seconds) {
    // Clamped before the division: 150 gives 2 and 59 gives 0, while -90 gives 0 rather than -1.
    const int minutes = std::max(seconds, 0) / 60;
    // The minutes are captured by value, so the formatter stays valid after this call returns.
    const Loomwork::Localization::TextFormatter formatter =
        Loomwork::Localization::MakeTextFormatter(
            [minutes](const Runtime::CulturePtr&, const std::string& text) {
                return Runtime::Format(text, minutes);
            });
    for (const auto& caption : {_rewardButtonTextModule, _ticketButtonTextModule}) {
        if (caption) {
            caption->SetFormatter(formatter);
        }
    }
    AdjustWidth();
}

void TimeReduceRewardedButton::AdjustWidth() {
    if (!_controlButtonWidth || !_buttonInfo) {
        return;
    }
    if (const auto own = SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
        // The width is set outright, not added to, so repeated calls don't widen the button
        // further.
        own->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Horizontal,
                                       _buttonInfo->Rect().width + kExtraWidth);
    }
}

RUNTIME_RECORD_CONVERSIONS(TimeReduceRewardedButton)
ENGINE_COMPONENT_TYPE(TimeReduceRewardedButton)

}  // namespace Game

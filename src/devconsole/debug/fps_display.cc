/*
 * Averages frames over unscaled time; visibility is the text component's own enabled flag, so
 * hiding the label doesn't stop Update from counting.
 */
#include "devconsole/debug/fps_display.h"

#include <string>

#include "platform/engine/time.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/saturating_math.h"

namespace Game {

bool FPSDisplay::Enabled() const {
    return _text && _text->Enabled();
}

void FPSDisplay::SetEnabled(bool enabled) {
    if (_text) {
        _text->SetEnabled(enabled);
    }
}

void FPSDisplay::Awake() {
    SetEnabled(false);
}

void FPSDisplay::Update() {
    _frames = Runtime::SafePlus(_frames, 1);
    _time += Engine::Time::UnscaledDeltaTime();
    // Strictly greater, so with a period of zero or more the division below never has a zero
    // divisor.
    if (_time > _period) {
        if (_text) {
            _text->SetText(std::to_string(static_cast<std::int64_t>(_frames / _time)) + " FPS");
        }
        _time = 0;
        _frames = 0;
    }
}

}  // namespace Game

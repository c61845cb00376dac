/*
 * Sets the fill from the normalized value, so 0.25 becomes 0.75 when inverted; without an image it
 * does nothing.
 */
#include "ui/widgets/image_timer_view.h"

namespace Loomwork::Timer {

void ImageTimerView::UpdateView(Runtime::TimeSpan /*timeLeft*/, float normalizedValue) {
    if (_image) {
        _image->SetFillAmount(_isInverted ? 1 - normalizedValue : normalizedValue);
    }
}

}  // namespace Loomwork::Timer

#pragma once

// The opening of the skip-time screen, for the callers that only open it, without the screen's
// own header (skip_time_screen.h). The requests are in skip_time_parameters.h.
//
//     ShowSkipTimeScreen(std::make_shared<TimeContainerSkipTimeParameters>(timer, "mine", {}));

#include <memory>

namespace Game {

class ISkipParameters;

// Opens the skip-time screen on the skip request `parameters`.
void ShowSkipTimeScreen(std::shared_ptr<ISkipParameters> parameters);

}  // namespace Game

#pragma once

// For the tests of the back-button chain: a handler that writes its name to a shared log when a
// press reaches it, sets its result (or leaves it), then runs an optional action.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/screens/back_button_handler.h"

namespace Loomwork::Testing {

class RecordingHandler final : public IBackButtonHandler {
public:
    RecordingHandler(std::string name, std::vector<std::string>& log);
    ~RecordingHandler() override;

    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override;

    std::string ToString() const override;

    std::optional<BackButtonPressedEventResult> result;
    std::function<void()> action;

private:
    std::string _name;
    std::vector<std::string>& _log;
};

}  // namespace Loomwork::Testing

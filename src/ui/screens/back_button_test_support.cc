/*
 * Records presses in a log held by reference, so handlers given the same log show the order in
 * which the chain reached them; the log must outlive them.
 */
#include "ui/screens/back_button_test_support.h"

#include <utility>

namespace Loomwork::Testing {

RecordingHandler::RecordingHandler(std::string name, std::vector<std::string>& log)
    : _name(std::move(name))
    , _log(log) {}

RecordingHandler::~RecordingHandler() = default;

void RecordingHandler::OnBackButtonPressed(IBackButtonPressedEventArgs& args) {
    _log.push_back(_name);
    if (result) {
        args.SetResult(*result);
    }
    // Runs last, so the action finds the name logged and any result set.
    if (action) {
        action();
    }
}

std::string RecordingHandler::ToString() const {
    return _name;
}

}  // namespace Loomwork::Testing

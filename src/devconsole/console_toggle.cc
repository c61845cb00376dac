#include "devconsole/console_toggle.h"

namespace Halden::DevConsole {

void ConsoleToggle::Flip() {
    if (_interactable && IsVisibleInHierarchy() && IsInteractableInHierarchy()) {
        _value = !_value;
        _valueChanged.Raise(*this);
    }
}

}  // namespace Halden::DevConsole

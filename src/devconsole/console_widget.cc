#include "devconsole/console_widget.h"

namespace Halden::DevConsole {

bool ConsoleWidget::IsVisibleInHierarchy() const {
    for (const ConsoleWidget* widget = this; widget != nullptr; widget = widget->_parent) {
        if (!widget->Visible()) {
            return false;
        }
    }
    return true;
}

bool ConsoleWidget::IsInteractableInHierarchy() const {
    return _parent == nullptr || _parent->IsInteractableInHierarchy();
}

void ConsoleContainer::Adopt(const std::shared_ptr<ConsoleWidget>& widget) {
    widget->_parent = this;
    _children.push_back(widget);
}

}  // namespace Halden::DevConsole

/*
 * Connects the dropdown widgets to their view and control, and adds finished dropdowns to
 * containers. Selections made in code and picks by the player both end in WriteView; its flag
 * keeps the control's own change event from coming back as another pick.
 */
#include "devconsole/console_dropdowns.h"

#include "devconsole/console_dropdown_view.h"
#include "platform/engine/ui/dropdown.h"
#include "platform/runtime/exception.h"

namespace Halden::DevConsole {

// Defined here so that the item list's templates can throw without their header including the
// exception type.
void ThrowItemIndexOutOfRange() {
    throw Runtime::ArgumentOutOfRangeException(
        "index", "Index was out of range. Must be non-negative and less than the size of the "
                 "collection.");
}

DropdownWidget::DropdownWidget(const char* name)
    : ConsoleWidget(BareWidgetNode(name))
    , _view(DropdownView::CreateView(Node())) {
    // The view starts with 0 lines, so this first write gives the list its height.
    WriteMaxLines(DefaultMaxLines);
}

bool DropdownWidget::Interactable() const {
    return Control()->Interactable();
}

void DropdownWidget::SetInteractable(bool value) {
    Control()->SetInteractable(value);
}

int DropdownWidget::MaxLines() const {
    return _view->MaxLines();
}

void DropdownWidget::WriteMaxLines(int count) {
    _view->SetMaxLines(count);
}

const Engine::Ref<Engine::UI::Dropdown>& DropdownWidget::Control() const {
    return _view->Dropdown();
}

const std::string& DropdownWidget::CaptionText() const {
    return Control()->CaptionText();
}

void DropdownWidget::WriteView(int index, const std::string& caption) {
    // Setting the index can make the control report a change. Without the flag, OnPicked's handler
    // would take that for a pick and select again.
    _dismissUiViewEvents = true;
    Control()->SetValue(index);
    // The view keeps the same caption for its rewrite one frame after starting; an older text
    // there would replace this one.
    _view->SetInitialValueText(caption);
    Control()->SetCaptionText(caption);
    _dismissUiViewEvents = false;
}

void DropdownWidget::ShowOptions(std::shared_ptr<Engine::UI::Dropdown::OptionList> options) {
    Control()->SetOptions(std::move(options));
}

void DropdownWidget::OnPicked(std::function<void(int)> handler) {
    // The handler captures this, so the subscription is kept in a member of the widget.
    _picked = Control()->OnValueChanged.Subscribe([this, handler = std::move(handler)](int index) {
        if (!_dismissUiViewEvents) {
            handler(index);
        }
    });
}

std::shared_ptr<IntDropdown>
IntDropdownExtensions::AddIntDropdown(IConsoleContainerWidget& container) {
    return AddNewWidget<IntDropdown>(container);
}

std::shared_ptr<IntDropdown>
IntDropdownExtensions::AddIntDropdownProperty(IConsoleContainerWidget& container,
                                              std::string title) {
    // The title belongs to the row, and the dropdown goes into the row, not directly into the
    // container.
    auto row = ConsolePropertyLayoutExtensions::AddPropertyLayout(container, std::move(title));
    return AddIntDropdown(*row);
}

std::shared_ptr<StringDropdown>
StringDropdownExtensions::AddStringDropdown(IConsoleContainerWidget& container) {
    return AddNewWidget<StringDropdown>(container);
}

std::shared_ptr<StringDropdown>
StringDropdownExtensions::AddStringDropdownProperty(IConsoleContainerWidget& container,
                                                    std::string title) {
    auto row = ConsolePropertyLayoutExtensions::AddPropertyLayout(container, std::move(title));
    return AddStringDropdown(*row);
}

}  // namespace Halden::DevConsole

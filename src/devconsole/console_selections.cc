/*
 * Implements the part of the selection widgets that does not depend on the value type, and the
 * helpers that add int and string selections to a container. A click on the button reaches the
 * derived class's OnClicked, which gathers its items as rows and hands them to OpenWindow together
 * with a result function. The pop-up's outcome comes back through that function as a row index,
 * and the derived class turns it into a value and a new caption. A liveness flag shared with the
 * pop-up's callback keeps a late outcome from reaching a destroyed widget.
 */
#include "devconsole/console_selections.h"

#include "devconsole/console_selection_window.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/pointer_event_data.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"

namespace Halden::DevConsole {

SelectionWidget::SelectionWidget(const char* name) : ConsoleWidget(BareWidgetNode(name)) {
    // The built-in look: a button row as high as a dropdown, its caption across it.
    LayoutElement()->SetMinWidth(200);
    LayoutElement()->SetFlexibleWidth(1);
    LayoutElement()->SetMinHeight(40);
    LayoutElement()->SetPreferredHeight(40);
    Node().AddComponent<Engine::UI::Image>();
    _button = Node().AddComponent<Engine::UI::Button>();
    auto caption = Engine::SceneObject::Create("Text", RectTransform()->Transform())
                       ->AddComponent<Engine::UI::RectTransform>();
    caption->SetAnchorMin({0, 0});
    caption->SetAnchorMax({1, 1});
    caption->SetSizeDelta({0, 0});
    // Left without text here: the caption for no selection comes from a virtual method, so
    // SelectionBase writes it in its own constructor, which needs _text to exist by then.
    _text = caption->SceneObject()->AddComponent<Engine::UI::UIText>();
    // OnClicked is pure virtual at this level, but it runs only on a click, once the derived
    // object is complete.
    _click = _button->OnClick.Subscribe([this] { InvokeGuarded([this] { OnClicked(); }); });
}

SelectionWidget::~SelectionWidget() {
    *_alive = false;
}

bool SelectionWidget::Interactable() const {
    return _button->Interactable();
}

void SelectionWidget::SetInteractable(bool value) {
    _button->SetInteractable(value);
}

const std::string& SelectionWidget::CaptionText() const {
    return _text->Text();
}

void SelectionWidget::Press() {
    _button->OnPointerClick(Engine::UI::PointerEventData{});
}

Engine::Ref<SelectionWindowView> SelectionWidget::OpenWindow() const {
    // _window is not reset when the pop-up closes, so each call checks whether the view or its
    // object has been destroyed since.
    if (!_window.IsSet() || _window->IsDestroyed() || _window->SceneObject()->IsDestroyed()) {
        return {};
    }
    return _window;
}

void SelectionWidget::WriteCaption(std::string text) {
    _text->SetText(std::move(text));
}

// Rows are added in the order given, so the index passed to `result` is a position in `rows`. An
// index of -1 for `selected` opens the list with nothing marked.
void SelectionWidget::OpenWindow(
    const std::vector<std::pair<Engine::Ref<Engine::Sprite>, std::string>>& rows, int selected,
    std::function<void(int)> result) {
    Engine::Ref<SelectionWindowView> window = SelectionWindowView::CreateView();
    for (const auto& [icon, text] : rows) {
        window->AddItem(icon, text);
    }
    // An index that removals left past the rows marks none.
    if (selected >= 0 && static_cast<std::size_t>(selected) < rows.size()) {
        window->SetSelectedItemIndex(selected);
    }
    try {
        window->ShowModal([alive = std::weak_ptr<bool>(_alive),
                           result = std::move(result)](bool success, int index) {
            // The callback holds the flag weakly, so it neither prolongs the flag's life nor calls
            // `result`, which points into the widget, after the widget is gone. Closing without a
            // pick passes success as false along with the marked row's index; the test on success
            // keeps that index from being taken as a pick.
            if (const std::shared_ptr<bool> owner = alive.lock(); owner && *owner && success) {
                result(index);
            }
        });
    } catch (...) {
        // No console to show it on: the window goes with the failure.
        Engine::Object::Destroy(window->SceneObject().Get());
        throw;
    }
    // Reached only when ShowModal succeeded; after a failure the member still refers to the
    // previous pop-up, if there was one.
    _window = window;
}

std::shared_ptr<IntSelection>
IntSelectionExtensions::AddIntSelection(IConsoleContainerWidget& container) {
    return AddNewWidget<IntSelection>(container);
}

std::shared_ptr<IntSelection>
IntSelectionExtensions::AddIntSelectionProperty(IConsoleContainerWidget& container,
                                                std::string title) {
    auto row = ConsolePropertyLayoutExtensions::AddPropertyLayout(container, std::move(title));
    // The titled layout is itself a container, so the selection is added to it in the same way as
    // to any other.
    return AddIntSelection(*row);
}

std::shared_ptr<StringSelection>
StringSelectionExtensions::AddStringSelection(IConsoleContainerWidget& container) {
    return AddNewWidget<StringSelection>(container);
}

std::shared_ptr<StringSelection>
StringSelectionExtensions::AddStringSelectionProperty(IConsoleContainerWidget& container,
                                                      std::string title) {
    // The title goes to the layout, not to the selection, whose caption shows just the chosen
    // item's text.
    auto row = ConsolePropertyLayoutExtensions::AddPropertyLayout(container, std::move(title));
    return AddStringSelection(*row);
}

}  // namespace Halden::DevConsole

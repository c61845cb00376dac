#pragma once

// The scene side of the console's dropdowns: DropdownView carries the UI's dropdown control on a
// dropdown widget's node, sizes the control's list to MaxLines rows of the row's preferred height,
// and writes the widget's caption once more a frame after it starts. Each shown list holds a
// DropdownViewAutoscroll, which scrolls it so that the current option stands in the middle of the
// shown rows where the list allows it.
//
// The console's built-in dropdown: rows 40 high, at least 200 wide and taking free width, and a
// list under the control whose bar runs bottom to top.

#include <optional>
#include <string>

#include "devconsole/console_widget.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {
class Dropdown;
class RectTransform;
class LayoutElement;
class Scrollbar;
}  // namespace Engine::UI

namespace Halden::DevConsole {

class DropdownView final : public Engine::Behaviour {
public:
    static constexpr float RowHeight = ConsoleWidget::ControlHeight;
    static constexpr float MinWidth = 200;

    // The built-in dropdown on `node`, which carries the widget's layout element.
    static Engine::Ref<DropdownView> CreateView(Engine::SceneObject& node);

    const Engine::Ref<Engine::UI::Dropdown>& Dropdown() const { return _dropdown; }

    const Engine::Ref<Engine::UI::LayoutElement>& LayoutElement() const { return _layoutElement; }

    // The caption the widget wrote last; none until it writes one.
    const std::optional<std::string>& InitialValueText() const { return _initialValueText; }

    void SetInitialValueText(std::string text) { _initialValueText = std::move(text); }

    int MaxLines() const { return _maxLines; }

    // A change sizes the control's list to `value` rows.
    void SetMaxLines(int value);

protected:
    void Start() override;

private:
    void BuildList(Engine::UI::RectTransform& list);
    Engine::Routine RewriteCaption();

    Engine::Ref<Engine::UI::Dropdown> _dropdown;
    Engine::Ref<Engine::UI::LayoutElement> _layoutElement;
    int _maxLines = 0;
    std::optional<std::string> _initialValueText;
};

class DropdownViewAutoscroll final : public Engine::Behaviour {
public:
    // The bar's value that centres option `index` of `count` in `maxLines` rows, never below
    // 0.0001; none when every option fits.
    static std::optional<float> ScrollbarValue(int index, int maxLines, int count,
                                               bool topToBottom);

    void Configure(Engine::Ref<DropdownView> view, Engine::Ref<Engine::UI::Scrollbar> scrollbar);

protected:
    void Start() override;

private:
    Engine::Ref<DropdownView> _view;
    Engine::Ref<Engine::UI::Scrollbar> _scrollbar;
};

RUNTIME_TYPE_NAME(DropdownView, "Halden.DevConsole.UI.DropdownView")
RUNTIME_TYPE_NAME(DropdownViewAutoscroll, "Halden.DevConsole.UI.DropdownViewAutoscroll")

}  // namespace Halden::DevConsole

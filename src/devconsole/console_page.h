#pragma once

// A page of the dashboard: a full cell of the paging grid whose widgets hang under its content
// root, stacked top to bottom (10 apart, 10 in from the edges, as its template's stack has it); a
// scrollable page puts that root inside a vertical scroll view. The title stays with the
// page for its callers; the console shows none.

#include <memory>
#include <string>
#include <vector>

#include "devconsole/console_contracts.h"
#include "platform/engine/ref.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {
class CanvasGroup;
class VerticalLayoutGroup;
}  // namespace Engine::UI

namespace Halden::DevConsole {

class ConsolePage : public IConsolePage {
public:
    explicit ConsolePage(bool scrollable);
    ~ConsolePage() override;
    ConsolePage(const ConsolePage&) = delete;
    ConsolePage& operator=(const ConsolePage&) = delete;

    const std::string& Title() const override { return _title; }

    void SetTitle(std::string title) { _title = std::move(title); }

    const std::vector<std::shared_ptr<IConsoleWidget>>& Widgets() const override {
        return _widgets;
    }

    void AddWidget(std::shared_ptr<IConsoleWidget> widget) override;

    Engine::Ref<Engine::UI::RectTransform> RectTransform() const override { return _rectTransform; }

    bool Visible() const override;
    void SetVisible(bool visible) override;
    bool Interactable() const override;
    void SetInteractable(bool value) override;

    const Engine::Ref<Engine::UI::RectTransform>& ContentRoot() const { return _contentRoot; }

    // The layout pass over the page's widgets, stacked top to bottom; a scrollable page's content
    // then grows to hold them all.
    void LayOut();

private:
    std::string _title;
    Engine::Ref<Engine::UI::RectTransform> _rectTransform;
    Engine::Ref<Engine::UI::RectTransform> _contentRoot;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    // The template's stack, switched on with the first widget: a page that builds its own view
    // (the log) keeps it off.
    Engine::Ref<Engine::UI::VerticalLayoutGroup> _stack;
    bool _scrollable;
    std::vector<std::shared_ptr<IConsoleWidget>> _widgets;
};

class ConsolePageExtensions {
public:
    ConsolePageExtensions() = delete;

    // A new page with that title, added to the console and handed back.
    static std::shared_ptr<ConsolePage> AddPage(IDevConsoleDesigner& console, std::string title,
                                                bool scrollable);
};

}  // namespace Halden::DevConsole

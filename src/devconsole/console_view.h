#pragma once

// The console's UI: one tree under the object "DevConsole" that survives scene changes. Its canvas
// holds the overlay, always shown, and the dashboard, shown while the console is open: a toolbar,
// the pages side by side in a paging scroll, arrows to the previous and next page (shown with
// two pages or more) and two close buttons. Opening raises ConsoleOpening, then tells every page
// and widget that implements IConsoleOpeningHandler (containers before their children), then
// shows the dashboard, laid out (again each frame while it shows); closing hides it, tells the
// IConsoleClosedHandler implementers in the reverse order, then raises ConsoleClosed.

#include <functional>
#include <memory>
#include <vector>

#include "devconsole/console_contracts.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Engine::UI {
class Button;
class Canvas;
class RectTransform;
}  // namespace Engine::UI

namespace Halden::DevConsole {

class ConsoleDashboardScroll;
struct DevConsoleConfig;

class ConsoleDashboard final : public IConsoleDashboardDesigner {
public:
    // Drives the parts of the view's copy of the template.
    explicit ConsoleDashboard(Engine::SceneObject& view);

    bool IsOpen() const { return _isOpen; }

    const std::vector<std::shared_ptr<IConsolePage>>& Pages() const { return _pages; }

    int SelectedPageIndex() const { return _selectedPageIndex; }

    void Open();
    void Close();
    void AddPage(std::shared_ptr<IConsolePage> page);
    // While open the pages move there (clamped, animated or at once); while closed the index is
    // only recorded, and counts at the first opening.
    void MoveToPage(int index, bool animate);
    // Nothing for a page that is not on the dashboard.
    void MoveToPage(const IConsolePage& page, bool animate);
    void AddToolbarWidget(std::shared_ptr<IConsoleDashboardWidget> widget) override;
    // The layout pass over every page of widgets.
    void LayOutPageWidgets();

    const std::vector<std::shared_ptr<IConsoleDashboardWidget>>& ToolbarWidgets() const {
        return _toolbarWidgets;
    }

    Runtime::Event<> CloseConsoleTriggered;

    const Engine::Ref<Engine::UI::RectTransform>& Frame() const { return _frame; }

    const Engine::Ref<Engine::UI::RectTransform>& Toolbar() const { return _toolbar; }

    const Engine::Ref<ConsoleDashboardScroll>& Scroll() const { return _scroll; }

    const Engine::Ref<Engine::UI::Button>& PageLeftButton() const { return _pageLeftButton; }

    const Engine::Ref<Engine::UI::Button>& PageRightButton() const { return _pageRightButton; }

    const Engine::Ref<Engine::UI::Button>& CloseConsoleButton1() const {
        return _closeConsoleButton1;
    }

    const Engine::Ref<Engine::UI::Button>& CloseConsoleButton2() const {
        return _closeConsoleButton2;
    }

private:
    // The grid's placing: each page fills one cell, the content holds them all.
    void LayOutPages();

    Engine::Ref<Engine::UI::RectTransform> _frame;
    Engine::Ref<Engine::UI::RectTransform> _toolbar;
    Engine::Ref<Engine::UI::RectTransform> _pagesRoot;
    Engine::Ref<ConsoleDashboardScroll> _scroll;
    Engine::Ref<Engine::UI::Button> _pageLeftButton;
    Engine::Ref<Engine::UI::Button> _pageRightButton;
    Engine::Ref<Engine::UI::Button> _closeConsoleButton1;
    Engine::Ref<Engine::UI::Button> _closeConsoleButton2;
    std::vector<std::shared_ptr<IConsolePage>> _pages;
    std::vector<std::shared_ptr<IConsoleDashboardWidget>> _toolbarWidgets;
    int _selectedPageIndex = 0;
    bool _isFirstOpen = true;
    bool _isOpen = false;
};

class ConsoleOverlay final : public IConsoleOverlayDesigner {
public:
    explicit ConsoleOverlay(Engine::SceneObject& view);

    void AddWidget(std::shared_ptr<IConsoleOverlayWidget> widget) override;

    const Engine::Ref<Engine::UI::RectTransform>& Transform() const { return _transform; }

    const std::vector<std::shared_ptr<IConsoleOverlayWidget>>& Widgets() const { return _widgets; }

private:
    Engine::Ref<Engine::UI::RectTransform> _transform;
    std::vector<std::shared_ptr<IConsoleOverlayWidget>> _widgets;
};

class ConsoleView final : public Engine::Behaviour {
public:
    // A copy of the console's template "DevConsole", screen-sized, closed.
    static Engine::Ref<ConsoleView> Create();

    // The canvas's sorting order; the close buttons close the console.
    void Init(const DevConsoleConfig& config);

    Runtime::Event<> ConsoleOpening;
    Runtime::Event<> ConsoleClosed;

    bool IsDashboardOpen() const { return _dashboard->IsOpen(); }

    bool IsOverlayVisible() const;
    void SetOverlayVisible(bool visible);

    ConsoleDashboard& Dashboard() const { return *_dashboard; }

    ConsoleOverlay& Overlay() const { return *_overlay; }

    const Engine::Ref<Engine::UI::Canvas>& Canvas() const { return _canvas; }

    // Nothing while open.
    void Open();
    // Nothing while closed.
    void Close();

    void AddPage(std::shared_ptr<IConsolePage> page) { _dashboard->AddPage(std::move(page)); }

    void MoveToPage(int index, bool animate) { _dashboard->MoveToPage(index, animate); }

    void MoveToPage(const IConsolePage& page, bool animate) {
        _dashboard->MoveToPage(page, animate);
    }

    void BroadcastConsoleInitialize(IDevConsoleDesigner& console);

    // Every page, then its widgets depth-first, each before its children.
    void ForEachForward(const std::function<void(IConsoleWidget&)>& visit) const;
    // The reverse: children before their widget, the page last, pages from the last.
    void ForEachBackward(const std::function<void(IConsoleWidget&)>& visit) const;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::Canvas> _canvas;
    std::unique_ptr<ConsoleOverlay> _overlay;
    std::unique_ptr<ConsoleDashboard> _dashboard;
    Runtime::ScopedSubscription _closeTriggered;
};

RUNTIME_TYPE_NAME(ConsoleView, "Halden.DevConsole.ConsoleView")

}  // namespace Halden::DevConsole

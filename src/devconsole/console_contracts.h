#pragma once

// The developer console's contracts: what pages, widgets, overlay and toolbar widgets, triggers
// and handlers implement, and the console as its callers and designers see it. A widget is a
// node of the UI tree (its rectangle transform) that can be shown and hidden; interactable
// widgets take input or not; containers hold child widgets in the order they were added.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class RectTransform;
}

namespace Halden::DevConsole {

class IConsoleWidget {
public:
    virtual ~IConsoleWidget() = default;

    virtual Engine::Ref<Engine::UI::RectTransform> RectTransform() const = 0;
    // The widget's own shown flag: a widget inside a hidden container still reads true.
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

class IConsoleInteractableWidget {
public:
    virtual bool Interactable() const = 0;
    virtual void SetInteractable(bool value) = 0;

protected:
    ~IConsoleInteractableWidget() = default;
};

class IConsoleContainerWidget {
public:
    virtual const std::vector<std::shared_ptr<IConsoleWidget>>& Widgets() const = 0;
    // Appends the widget (a second add lists it twice) and places its node last under the
    // container's content.
    virtual void AddWidget(std::shared_ptr<IConsoleWidget> widget) = 0;

protected:
    ~IConsoleContainerWidget() = default;
};

// Toolbar and overlay widgets: nodes the dashboard's toolbar or the overlay holds.
class IConsoleDashboardWidget {
public:
    virtual ~IConsoleDashboardWidget() = default;

    virtual Engine::Ref<Engine::UI::RectTransform> RectTransform() const = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

class IConsoleOverlayWidget {
public:
    virtual ~IConsoleOverlayWidget() = default;

    virtual Engine::Ref<Engine::UI::RectTransform> RectTransform() const = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

class IConsoleDashboardDesigner {
public:
    virtual void AddToolbarWidget(std::shared_ptr<IConsoleDashboardWidget> widget) = 0;

protected:
    ~IConsoleDashboardDesigner() = default;
};

class IConsoleOverlayDesigner {
public:
    virtual void AddWidget(std::shared_ptr<IConsoleOverlayWidget> widget) = 0;

protected:
    ~IConsoleOverlayDesigner() = default;
};

class IConsolePage : public IConsoleWidget,
                     public IConsoleInteractableWidget,
                     public IConsoleContainerWidget {
public:
    virtual const std::string& Title() const = 0;
};

class IDevConsole {
public:
    virtual ~IDevConsole() = default;

    virtual bool IsOpen() const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

RUNTIME_TYPE_NAME(IDevConsole, "Halden.DevConsole.IDevConsole")

class IDevConsoleDesigner {
public:
    using InitializeAction = std::function<void(IDevConsoleDesigner&)>;

    // Absent while the console has no view.
    virtual IConsoleDashboardDesigner* Dashboard() = 0;
    virtual IConsoleOverlayDesigner* Overlay() = 0;
    virtual void AddPage(std::shared_ptr<IConsolePage> page) = 0;
    // Queued to run once the console is built, in the order added.
    virtual void AddInitializeAction(InitializeAction action) = 0;

protected:
    ~IDevConsoleDesigner() = default;
};

class IDevConsoleTrigger {
public:
    virtual ~IDevConsoleTrigger() = default;

    virtual void BindToDevConsole(IDevConsoleDesigner& designer, IDevConsole& console) = 0;
};

// The console's broadcasts reach every page and widget that implements these, containers
// before their children when the console is built or opens, after them when it closes.
class IConsoleInitializeHandler {
public:
    virtual void OnConsoleInitialize(IDevConsoleDesigner& console) = 0;

protected:
    ~IConsoleInitializeHandler() = default;
};

class IConsoleOpeningHandler {
public:
    virtual void OnConsoleOpening() = 0;

protected:
    ~IConsoleOpeningHandler() = default;
};

class IConsoleClosedHandler {
public:
    virtual void OnConsoleClosed() = 0;

protected:
    ~IConsoleClosedHandler() = default;
};

}  // namespace Halden::DevConsole

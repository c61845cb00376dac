#pragma once

// The developer console's widgets: a tree of widgets inside containers (windows and layouts),
// each visible or hidden with its children, each with the layout sizes its container reads.
// Widgets are made by the Add* functions of their kinds, which add them to a container and hand
// them back; the container owns them.

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Halden::DevConsole {

class ConsoleContainer;

class IConsoleWidget {
public:
    virtual ~IConsoleWidget() = default;

    // Shows or hides the widget and its children.
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

class ConsoleWidget : public IConsoleWidget {
public:
    ConsoleWidget() = default;
    // Containers point back at their children's parent: a tree is never copied.
    ConsoleWidget(const ConsoleWidget&) = delete;
    ConsoleWidget& operator=(const ConsoleWidget&) = delete;

    bool Visible() const override { return _visible; }

    void SetVisible(bool visible) override { _visible = visible; }

    // Visible itself and inside visible containers.
    bool IsVisibleInHierarchy() const;

    // Whether input reaches the widget: no container above it switched input off.
    virtual bool IsInteractableInHierarchy() const;

    // None: the container's choice.
    std::optional<float> FixedHeight() const { return _fixedHeight; }

    void SetFixedHeight(float height) { _fixedHeight = height; }

    // The share of spare width the widget takes; none takes none.
    std::optional<float> FlexibleWidth() const { return _flexibleWidth; }

    void SetFlexibleWidth(float weight) { _flexibleWidth = weight; }

    // None: the container's choice.
    std::optional<float> FixedWidth() const { return _fixedWidth; }

    void SetFixedWidth(float width) { _fixedWidth = width; }

    const ConsoleContainer* Parent() const { return _parent; }

private:
    friend class ConsoleContainer;

    ConsoleContainer* _parent = nullptr;
    bool _visible = true;
    std::optional<float> _fixedHeight;
    std::optional<float> _flexibleWidth;
    std::optional<float> _fixedWidth;
};

class ConsoleContainer : public ConsoleWidget {
public:
    // Adds the widget as the last child and hands it back.
    template <class W>

    requires std::derived_from<W, ConsoleWidget> std::shared_ptr<W>
    AddWidget(std::shared_ptr<W> widget) {
        Adopt(widget);
        return widget;
    }

    const std::vector<std::shared_ptr<ConsoleWidget>>& Children() const { return _children; }

private:
    void Adopt(const std::shared_ptr<ConsoleWidget>& widget);

    std::vector<std::shared_ptr<ConsoleWidget>> _children;
};

class ConsoleVerticalLayout final : public ConsoleContainer {};

class ConsoleHorizontalLayout final : public ConsoleContainer {};

// The name is spelled as the console's own code has it.
class ConsoleVertictalLayoutExtensions {
public:
    ConsoleVertictalLayoutExtensions() = delete;

    static std::shared_ptr<ConsoleVerticalLayout> AddVerticalLayout(ConsoleContainer& container) {
        return container.AddWidget(std::make_shared<ConsoleVerticalLayout>());
    }
};

class ConsoleHorizontalLayoutExtensions {
public:
    ConsoleHorizontalLayoutExtensions() = delete;

    static std::shared_ptr<ConsoleHorizontalLayout>
    AddHorizontalLayout(ConsoleContainer& container) {
        return container.AddWidget(std::make_shared<ConsoleHorizontalLayout>());
    }
};

class LayoutHeightApiExtensions {
public:
    LayoutHeightApiExtensions() = delete;

    template <std::derived_from<ConsoleWidget> W>
    static std::shared_ptr<W> SetFixedHeight(std::shared_ptr<W> widget, float height) {
        widget->SetFixedHeight(height);
        return widget;
    }
};

class LayoutWidthApiExtensions {
public:
    LayoutWidthApiExtensions() = delete;

    template <std::derived_from<ConsoleWidget> W>
    static std::shared_ptr<W> SetFlexibleWidth(std::shared_ptr<W> widget, float weight) {
        widget->SetFlexibleWidth(weight);
        return widget;
    }

    template <std::derived_from<ConsoleWidget> W>
    static std::shared_ptr<W> SetFixedWidth(std::shared_ptr<W> widget, float width) {
        widget->SetFixedWidth(width);
        return widget;
    }
};

}  // namespace Halden::DevConsole

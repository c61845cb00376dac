#pragma once

// Further layouts of the developer console: a grid of columns, fixed and flexible spaces, splitter
// lines, and the property row: a fixed-width title followed by its controls, the title dimmed
// while none of the row's interactable controls takes input.

#include <memory>
#include <string>
#include <vector>

#include "devconsole/console_controls.h"
#include "devconsole/console_widget.h"

namespace Halden::DevConsole {

enum class LayoutOrientation {
    Horizontal = 0,
    Vertical = 1,
};

enum class ColumnsLayoutFillMode {
    ByRows = 0,
    ByColumns = 1,
};

// A grid of a fixed number of columns. Each column is as wide as its widest child; the grid
// reports the sums (with the spacing between columns and the padding) as its own sizes, and
// surplus width that no child takes is shared out by the alignment.
class ConsoleColumnsLayout final : public ConsoleLayoutContainer {
public:
    struct LayoutElementSize {
        float Min = 0;
        float Preferred = 0;
        float Flexible = 0;
    };

    ConsoleColumnsLayout();

    ColumnsLayoutFillMode FillMode() const { return _fillMode; }

    ConsoleColumnsLayout& SetFillMode(ColumnsLayoutFillMode mode);

    int ColumnsCount() const { return _columns; }

    // Below 2 stores 1. A change marks the grid for a new layout pass.
    ConsoleColumnsLayout& SetColumnsCount(int value);

    // Children in sibling order, shown ones only, divided into columns.
    int RowsCount() const;
    // The child in that cell, or none for an empty cell. An unknown fill mode fails with a
    // not-implemented error naming it.
    std::shared_ptr<IConsoleWidget> GetChild(int column, int row) const;

    // The horizontal size pass: each column's sizes (maxima of its children's) and the grid's.
    std::vector<LayoutElementSize> ColumnSizes() const;
    LayoutElementSize ReportedWidth() const;
    // Where the first column starts in a rectangle `width` wide.
    float FirstColumnStart(float width) const;

    // How many times a setter asked for a new layout pass.
    int RebuildRequests() const { return _rebuildRequests; }

protected:
    // Across: the columns' sizes shared out as a stack shares them, surplus to the flexible
    // columns or, with none, placed by the alignment. Down: each row as tall as its tallest
    // child, one under the other.
    void CalculateOwnLayout(int axis) override;
    void PlaceOwnChildren(int axis) override;

private:
    // Each row's least and preferred heights.
    std::vector<LayoutElementSize> RowSizes() const;

    std::vector<std::shared_ptr<IConsoleWidget>> LayoutChildren() const;
    void MarkForRebuild();
    LayoutElementSize ChildWidth(const IConsoleWidget& child) const;

    int _columns = 2;
    ColumnsLayoutFillMode _fillMode = ColumnsLayoutFillMode::ByRows;
    int _rebuildRequests = 0;
};

// A fixed space: across a vertical stack a strip `Space` high; in a horizontal stack a strip
// `Space` wide.
class ConsoleSpace final : public ConsoleWidget {
public:
    static constexpr float DefaultSpace = 10;

    ConsoleSpace() : ConsoleWidget(ControlTemplateCopy("ConsoleSpace")) { UpdateView(); }

    LayoutOrientation Orientation() const { return _orientation; }

    void SetOrientation(LayoutOrientation orientation, bool updateView = true);

    float Space() const { return _space; }

    // A negative space is the default.
    void SetSpace(float space, bool updateView = true);
    void UpdateView();

private:
    LayoutOrientation _orientation = LayoutOrientation::Horizontal;
    float _space = DefaultSpace;
};

// Takes the free space of a stack.
class ConsoleFlexibleSpace final : public ConsoleWidget {
public:
    ConsoleFlexibleSpace();
};

// A thin line across the stack it is in, as wide as its template's preferred height.
class Splitter final : public ConsoleWidget {
public:
    // The built-in template's.
    static constexpr float LineWidth = 2;

    explicit Splitter(LayoutOrientation orientation);

    LayoutOrientation Orientation() const { return _orientation; }

private:
    LayoutOrientation _orientation;
};

// The title of a property row: at least 200 wide, 420 preferred, aligned upper-left.
class ConsolePropertyTitle final : public IConsoleWidget {
public:
    static constexpr float DefaultWidth = 420;

    explicit ConsolePropertyTitle(std::string title);

    Engine::Ref<Engine::UI::RectTransform> RectTransform() const override {
        return _view->RectTransform();
    }

    bool Visible() const override { return _view->Visible(); }

    void SetVisible(bool visible) override { _view->SetVisible(visible); }

    const std::shared_ptr<ConsoleText>& View() const { return _view; }

    bool Enabled() const { return _view->Enabled(); }

    void SetEnabled(bool enabled) { _view->SetEnabled(enabled); }

private:
    std::shared_ptr<ConsoleText> _view;
};

class ConsolePropertyLayout final : public IConsoleWidget,
                                    public IConsoleInteractableWidget,
                                    public IConsoleContainerWidget {
public:
    explicit ConsolePropertyLayout(std::string title);

    Engine::Ref<Engine::UI::RectTransform> RectTransform() const override {
        return _container->RectTransform();
    }

    bool Visible() const override { return _container->Visible(); }

    void SetVisible(bool visible) override { _container->SetVisible(visible); }

    // The widgets after the title.
    const std::vector<std::shared_ptr<IConsoleWidget>>& Widgets() const override {
        return _widgets;
    }

    void AddWidget(std::shared_ptr<IConsoleWidget> widget) override;

    bool Interactable() const override { return _container->Interactable(); }

    void SetInteractable(bool value) override { _container->SetInteractable(value); }

    const std::shared_ptr<ConsolePropertyTitle>& Title() const { return _title; }

    // The frame's check: the title is enabled while some interactable widget of the row reads
    // interactable; a row without one keeps its title as it is.
    void UpdateTitle();

private:
    std::shared_ptr<ConsoleHorizontalLayout> _container;
    std::shared_ptr<ConsolePropertyTitle> _title;
    std::vector<std::shared_ptr<IConsoleWidget>> _widgets;
    std::vector<IConsoleInteractableWidget*> _interactableWidgets;
    Runtime::ScopedSubscription _frameUpdate;
};

class ConsoleColumnsLayoutExtensions {
public:
    ConsoleColumnsLayoutExtensions() = delete;

    static std::shared_ptr<ConsoleColumnsLayout>
    AddColumnsLayout(IConsoleContainerWidget& container);
};

class ConsoleSpaceExtensions {
public:
    ConsoleSpaceExtensions() = delete;

    // Across a horizontal stack the space is vertical; a negative `space` is the default.
    static std::shared_ptr<ConsoleSpace> AddSpace(IConsoleContainerWidget& container, float space);
};

class ConsoleFlexibleSpaceExtensions {
public:
    ConsoleFlexibleSpaceExtensions() = delete;

    static std::shared_ptr<ConsoleFlexibleSpace>
    AddFlexibleSpace(IConsoleContainerWidget& container);
};

class SplitterExtensions {
public:
    SplitterExtensions() = delete;

    static std::shared_ptr<Splitter> AddSplitter(IConsoleContainerWidget& container,
                                                 LayoutOrientation orientation);
    // Vertical in a horizontal stack, horizontal elsewhere.
    static std::shared_ptr<Splitter> AddSplitter(IConsoleContainerWidget& container);
};

class ConsolePropertyLayoutExtensions {
public:
    ConsolePropertyLayoutExtensions() = delete;

    static std::shared_ptr<ConsolePropertyLayout>
    AddPropertyLayout(IConsoleContainerWidget& container, std::string title);
};

}  // namespace Halden::DevConsole

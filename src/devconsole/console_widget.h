#pragma once

// The developer console's widget kit: every widget is a node of the UI tree (a scene object with
// a rectangle transform, copied from the widget's built-in template) that the widget object owns
// and destroys when it goes. Containers (windows, layouts, rows) hold their children's nodes under
// their content node and gate input for everything below them with a canvas group. Widgets are made
// by the Add* functions of their kinds, which add them to a container and hand them back; the
// fluent Set* functions of the extension classes return the widget they were given, so calls chain.

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "devconsole/console_contracts.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/text_anchor.h"
#include "platform/runtime/event.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {
class CanvasGroup;
class HorizontalOrVerticalLayoutGroup;
class LayoutElement;
}  // namespace Engine::UI

namespace Halden::DevConsole {

// Makes a widget, adds it to `container` and hands it back: what every Add* function does.
template <class W, class... Args>
std::shared_ptr<W> AddNewWidget(IConsoleContainerWidget& container, Args&&... args) {
    auto widget = std::make_shared<W>(std::forward<Args>(args)...);
    container.AddWidget(widget);
    return widget;
}

// Runs a handler the player's input reached: a failure is logged, and the input path goes on.
void InvokeGuarded(const std::function<void()>& handler);

// Puts the widget's node last under `content`, keeping its world position, at scale 1.
void PlaceWidgetUnder(const IConsoleWidget& widget, Engine::UI::RectTransform& content);

// Registers the kit's own group type that its templates name (the columns layout's).
void RegisterConsoleWidgetTypes();

// A widget's node: a copy of the control template "Controls/<name>", whose root carries the
// rectangle transform and the layout element (and a container's canvas group).
[[nodiscard]] Engine::Ref<Engine::SceneObject> ControlTemplateCopy(std::string_view name);
// The node of a widget without a template of its own: those two components only.
[[nodiscard]] Engine::Ref<Engine::SceneObject> BareWidgetNode(std::string name);

class ConsoleWidget : public IConsoleWidget {
public:
    // The preferred height of a control's row, as the built-in views have.
    static constexpr float ControlHeight = 40;

    // Takes over `node` (ControlTemplateCopy, BareWidgetNode).
    explicit ConsoleWidget(Engine::Ref<Engine::SceneObject> node);
    ~ConsoleWidget() override;
    // A widget is one node of the tree: never copied.
    ConsoleWidget(const ConsoleWidget&) = delete;
    ConsoleWidget& operator=(const ConsoleWidget&) = delete;

    Engine::Ref<Engine::UI::RectTransform> RectTransform() const override { return _rectTransform; }

    bool Visible() const override;
    void SetVisible(bool visible) override;

    // Shown itself and inside shown containers.
    bool IsVisibleInHierarchy() const;
    // Whether the canvas groups on the node and above let input through.
    bool GetParentsAllowInteractions() const;

    // The layout sizes of the node (-1: not set).
    float MinWidth() const;
    void SetMinWidth(float value);
    float PreferredWidth() const;
    void SetPreferredWidth(float value);
    float FlexibleWidth() const;
    void SetFlexibleWidth(float value);
    float MinHeight() const;
    void SetMinHeight(float value);
    float PreferredHeight() const;
    void SetPreferredHeight(float value);
    float FlexibleHeight() const;
    void SetFlexibleHeight(float value);

    Engine::SceneObject& Node() const;

    const Engine::Ref<Engine::UI::LayoutElement>& LayoutElement() const { return _layoutElement; }

private:
    Engine::Ref<Engine::UI::RectTransform> _rectTransform;
    Engine::Ref<Engine::UI::LayoutElement> _layoutElement;
};

// A widget whose children hang under its content node (the node itself unless a derived widget
// gives another) and whose canvas group carries Interactable.
class ConsoleContainer : public ConsoleWidget,
                         public IConsoleInteractableWidget,
                         public IConsoleContainerWidget {
public:
    explicit ConsoleContainer(Engine::Ref<Engine::SceneObject> node);

    const std::vector<std::shared_ptr<IConsoleWidget>>& Widgets() const override {
        return _widgets;
    }

    void AddWidget(std::shared_ptr<IConsoleWidget> widget) override;

    bool Interactable() const override;
    void SetInteractable(bool value) override;

    const Engine::Ref<Engine::UI::RectTransform>& Content() const { return _content; }

    const Engine::Ref<Engine::UI::CanvasGroup>& CanvasGroup() const { return _canvasGroup; }

protected:
    void SetContent(Engine::Ref<Engine::UI::RectTransform> content) {
        _content = std::move(content);
    }

private:
    Engine::Ref<Engine::UI::RectTransform> _content;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    std::vector<std::shared_ptr<IConsoleWidget>> _widgets;
};

class OwnLayoutGroup;

// A container that arranges its children with a layout group on its content node, which owns
// the arrangement's settings: the padding record is the group's own, shared by reference with
// whoever reads it. A vertical stack stretches its children across, a row gives each its
// preferred height; along either, children keep their preferred length unless they are flexible.
class ConsoleLayoutContainer : public ConsoleContainer {
public:
    float Spacing() const;
    void SetSpacing(float value);

    Engine::UI::RectOffset& Padding() const;
    void SetPadding(const Engine::UI::RectOffset& padding);

    // Nine-way child alignment, as texts anchor.
    Engine::UI::TextAnchor Alignment() const;
    void SetAlignment(Engine::UI::TextAnchor value);

    bool ControlChildWidth() const;
    void SetControlChildWidth(bool value);
    bool ControlChildHeight() const;
    void SetControlChildHeight(bool value);
    bool ExpandChildWidth() const;
    void SetExpandChildWidth(bool value);
    bool ExpandChildHeight() const;
    void SetExpandChildHeight(bool value);

    const Engine::Ref<Engine::UI::HorizontalOrVerticalLayoutGroup>& LayoutGroup() const {
        return _layout;
    }

protected:
    // The children hang under the object at `contentPath` of the widget's node ("" for the node
    // itself), whose group the template gives: a horizontal or vertical one, or the kit's
    // "Halden.DevConsole.OwnLayoutGroup", with which the derived container places its children
    // itself. A window's frame stacks its caption bar over its "Content".
    ConsoleLayoutContainer(Engine::Ref<Engine::SceneObject> node, std::string_view contentPath);
    ~ConsoleLayoutContainer() override;

    // The layout pass of an Own arrangement along an axis (0 across, 1 down): the sizes, stated
    // with SetLayoutTotals, children before their container, then the children's places.
    virtual void CalculateOwnLayout(int axis) { (void)axis; }

    virtual void PlaceOwnChildren(int axis) { (void)axis; }

    void SetLayoutTotals(float min, float preferred, float flexible, int axis);
    // Hangs `child` from the content's upper-left corner, `pos` in along the axis, `size` long.
    static void PlaceChild(Engine::UI::RectTransform& child, int axis, float pos, float size);

private:
    friend class OwnLayoutGroup;

    Engine::Ref<Engine::UI::HorizontalOrVerticalLayoutGroup> _layout;
};

// The name is spelled as the console's own code has it; its template's is not.
class ConsoleVertictalLayout final : public ConsoleLayoutContainer {
public:
    ConsoleVertictalLayout()
        : ConsoleLayoutContainer(ControlTemplateCopy("ConsoleVerticalLayout"), "") {}
};

class ConsoleFrameUpdateHook;

class ConsoleHorizontalLayout final : public ConsoleLayoutContainer {
public:
    ConsoleHorizontalLayout()
        : ConsoleLayoutContainer(ControlTemplateCopy("ConsoleHorizontalLayout"), "") {}

    // Raised once a frame, after the frame's updates, while the layout is shown.
    Runtime::Event<>& FrameUpdate();

private:
    Engine::Ref<ConsoleFrameUpdateHook> _frameUpdate;
};

class ConsoleVertictalLayoutExtensions {
public:
    ConsoleVertictalLayoutExtensions() = delete;

    static std::shared_ptr<ConsoleVertictalLayout>
    AddVerticalLayout(IConsoleContainerWidget& container);
};

class ConsoleHorizontalLayoutExtensions {
public:
    ConsoleHorizontalLayoutExtensions() = delete;

    static std::shared_ptr<ConsoleHorizontalLayout>
    AddHorizontalLayout(IConsoleContainerWidget& container);
};

class LayoutHeightApiExtensions {
public:
    LayoutHeightApiExtensions() = delete;

    // Flexible height -1, then min and preferred height `value`.
    template <std::derived_from<ConsoleWidget> W>
    static std::shared_ptr<W> SetFixedHeight(std::shared_ptr<W> widget, float value) {
        widget->SetFlexibleHeight(-1);
        widget->SetMinHeight(value);
        widget->SetPreferredHeight(value);
        return widget;
    }

    template <std::derived_from<ConsoleWidget> W>
    static std::shared_ptr<W> SetFlexibleHeight(std::shared_ptr<W> widget, float value) {
        widget->SetFlexibleHeight(value);
        return widget;
    }
};

class LayoutWidthApiExtensions {
public:
    LayoutWidthApiExtensions() = delete;

    // Flexible width -1, then min and preferred width `value`.
    template <std::derived_from<ConsoleWidget> W>
    static std::shared_ptr<W> SetFixedWidth(std::shared_ptr<W> widget, float value) {
        widget->SetFlexibleWidth(-1);
        widget->SetMinWidth(value);
        widget->SetPreferredWidth(value);
        return widget;
    }

    template <std::derived_from<ConsoleWidget> W>
    static std::shared_ptr<W> SetFlexibleWidth(std::shared_ptr<W> widget, float value) {
        widget->SetFlexibleWidth(value);
        return widget;
    }
};

class LayoutPaddingApiExtensions {
public:
    LayoutPaddingApiExtensions() = delete;

    // Each changes one side of the layout's own padding record in place.
    template <class W>
    static std::shared_ptr<W> SetTopPadding(std::shared_ptr<W> widget, int value) {
        widget->Padding().top = value;
        return widget;
    }

    template <class W>
    static std::shared_ptr<W> SetBottomPadding(std::shared_ptr<W> widget, int value) {
        widget->Padding().bottom = value;
        return widget;
    }

    template <class W>
    static std::shared_ptr<W> SetLeftPadding(std::shared_ptr<W> widget, int value) {
        widget->Padding().left = value;
        return widget;
    }

    template <class W>
    static std::shared_ptr<W> SetRightPadding(std::shared_ptr<W> widget, int value) {
        widget->Padding().right = value;
        return widget;
    }
};

class InteractableWidgetExtensions {
public:
    InteractableWidgetExtensions() = delete;

    template <std::derived_from<IConsoleInteractableWidget> W>
    static std::shared_ptr<W> SetInteractable(std::shared_ptr<W> widget, bool value) {
        widget->SetInteractable(value);
        return widget;
    }
};

}  // namespace Halden::DevConsole

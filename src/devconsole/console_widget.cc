/*
 * Carries out the widget kit: nodes made from templates and owned by their widgets, containers
 * that hang children under a content node, and layout groups that arrange them. Construction goes
 * in layers: ConsoleWidget takes the node, ConsoleContainer adds the canvas group and uses the
 * node as content, and ConsoleLayoutContainer replaces that content and finds its group. Sizes and
 * layout settings live in the engine's components, which the accessors read and write directly.
 * With an OwnLayoutGroup the layout pass calls back into the container through a plain pointer,
 * set at construction and cleared at destruction.
 */
#include "devconsole/console_widget.h"

#include <exception>

#include "devconsole/console_prefabs.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/component_types.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/horizontal_or_vertical_layout_group.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"

namespace Halden::DevConsole {

// Turns the engine's LateUpdate into an event, since a widget is not a behaviour and gets no frame
// calls itself.
class ConsoleFrameUpdateHook final : public Engine::Behaviour {
public:
    Runtime::Event<> frameUpdate;

protected:
    void LateUpdate() override { frameUpdate.Raise(); }
};

// The hook is added at the first request and reused afterwards, so a layout nobody listens to has
// no per-frame work. The event belongs to the hook component on the node; the returned reference
// must not be kept beyond it.
Runtime::Event<>& ConsoleHorizontalLayout::FrameUpdate() {
    if (!_frameUpdate.IsSet()) {
        _frameUpdate = Node().AddComponent<ConsoleFrameUpdateHook>();
    }
    return _frameUpdate->frameUpdate;
}

// Catches whatever is thrown, not only standard exceptions, and the caller learns nothing of the
// failure. An empty function throws std::bad_function_call when called, so it too ends up in the
// log.
void InvokeGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        Runtime::Console::LogException(std::current_exception());
    }
}

// The scale is set after the parent, because keeping the world placement can leave a compensating
// local scale, such as 0.5 under content scaled by 2.
void PlaceWidgetUnder(const IConsoleWidget& widget, Engine::UI::RectTransform& content) {
    Engine::Transform& child = widget.RectTransform()->Transform();
    child.SetParent(&content.Transform(), true);
    child.SetLocalScale(Engine::Vector3(1, 1, 1));
}

Engine::Ref<Engine::SceneObject> ControlTemplateCopy(std::string_view name) {
    return InstantiateConsolePrefab("Controls/" + std::string(name));
}

// These are the two components ConsoleWidget's constructor looks up. There is no canvas group,
// which ConsoleContainer looks up as well, so this node suits plain widgets only.
Engine::Ref<Engine::SceneObject> BareWidgetNode(std::string name) {
    Engine::Ref<Engine::SceneObject> node = Engine::SceneObject::Create(std::move(name));
    node->AddComponent<Engine::UI::RectTransform>();
    node->AddComponent<Engine::UI::LayoutElement>();
    return node;
}

// The local `copy` holds the node meanwhile, because ~ConsoleWidget does not run when this
// constructor itself throws.
ConsoleWidget::ConsoleWidget(Engine::Ref<Engine::SceneObject> node) {
    // Once both are found the widget owns the node, and its destructor takes it away when a
    // derived widget's constructor fails.
    ConsolePrefabCopy copy(std::move(node));
    _rectTransform = ConsolePrefabPart<Engine::UI::RectTransform>(*copy, "");
    _layoutElement = ConsolePrefabPart<Engine::UI::LayoutElement>(*copy, "");
    copy.Release();
}

// A container's list of children is a member of the derived class and goes before this runs, so
// children held only by that list give up their nodes ahead of their container's.
ConsoleWidget::~ConsoleWidget() {
    if (_rectTransform.IsSet()) {
        Engine::Object::Destroy(_rectTransform->SceneObject().Get());
    }
}

Engine::SceneObject& ConsoleWidget::Node() const {
    return *_rectTransform->SceneObject();
}

// The node's own flag only: a shown row inside a hidden window is still Visible, while
// IsVisibleInHierarchy is false for it.
bool ConsoleWidget::Visible() const {
    return Node().ActiveSelf();
}

void ConsoleWidget::SetVisible(bool visible) {
    Node().SetActive(visible);
}

bool ConsoleWidget::IsVisibleInHierarchy() const {
    return Node().ActiveInHierarchy();
}

bool ConsoleWidget::GetParentsAllowInteractions() const {
    return Engine::UI::CanvasGroup::AllowsInteraction(_rectTransform->Transform());
}

// The size accessors from here on keep no copy in the widget, so a value set directly on the
// LayoutElement is seen here too.
float ConsoleWidget::MinWidth() const {
    return _layoutElement->MinWidth();
}

void ConsoleWidget::SetMinWidth(float value) {
    _layoutElement->SetMinWidth(value);
}

float ConsoleWidget::PreferredWidth() const {
    return _layoutElement->PreferredWidth();
}

void ConsoleWidget::SetPreferredWidth(float value) {
    _layoutElement->SetPreferredWidth(value);
}

float ConsoleWidget::FlexibleWidth() const {
    return _layoutElement->FlexibleWidth();
}

void ConsoleWidget::SetFlexibleWidth(float value) {
    _layoutElement->SetFlexibleWidth(value);
}

float ConsoleWidget::MinHeight() const {
    return _layoutElement->MinHeight();
}

void ConsoleWidget::SetMinHeight(float value) {
    _layoutElement->SetMinHeight(value);
}

float ConsoleWidget::PreferredHeight() const {
    return _layoutElement->PreferredHeight();
}

void ConsoleWidget::SetPreferredHeight(float value) {
    _layoutElement->SetPreferredHeight(value);
}

float ConsoleWidget::FlexibleHeight() const {
    return _layoutElement->FlexibleHeight();
}

void ConsoleWidget::SetFlexibleHeight(float value) {
    _layoutElement->SetFlexibleHeight(value);
}

// The base is complete before these members are set, which RectTransform() and Node() depend on.
// The content starts as the node itself; derived constructors may replace it through SetContent.
ConsoleContainer::ConsoleContainer(Engine::Ref<Engine::SceneObject> node)
    : ConsoleWidget(std::move(node))
    , _content(RectTransform())
    , _canvasGroup(ConsolePrefabPart<Engine::UI::CanvasGroup>(Node(), "")) {}

// The pointer is copied into the list, not moved, as the next line still needs it. Duplicates are
// not filtered: a widget added twice is listed twice and met twice by a walk over Widgets(),
// though it has one node.
void ConsoleContainer::AddWidget(std::shared_ptr<IConsoleWidget> widget) {
    _widgets.push_back(widget);
    PlaceWidgetUnder(*widget, *_content);
}

// Tells of this container's own group alone; a group further up can still hold input back, which
// GetParentsAllowInteractions takes into account.
bool ConsoleContainer::Interactable() const {
    return _canvasGroup->Interactable();
}

void ConsoleContainer::SetInteractable(bool value) {
    _canvasGroup->SetInteractable(value);
}

// The group of a container that places its children itself: the pass asks the container.
class OwnLayoutGroup final : public Engine::UI::HorizontalOrVerticalLayoutGroup {
public:
    OwnLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}

    // None once the container is gone while its node waits for the end of the frame.
    ConsoleLayoutContainer* owner = nullptr;

    // The way back from the container: the pass calls the group, the group calls
    // CalculateOwnLayout, and the container states its result here through SetLayoutTotals.
    void SetTotals(float min, float preferred, float flexible, int axis) {
        SetLayoutInputForAxis(min, preferred, flexible, axis);
    }

    static void Place(Engine::UI::RectTransform& child, int axis, float pos, float size) {
        SetChildAlongAxis(child, axis, pos, size);
    }

protected:
    void CalculateLayoutInputHorizontal() override { Calculate(0); }

    void CalculateLayoutInputVertical() override { Calculate(1); }

    void SetChildrenAlongAxis(int axis) override {
        // Without an owner the children stay where they were last placed.
        if (owner != nullptr) {
            owner->PlaceOwnChildren(axis);
        }
    }

private:
    // Both axes come through here, 0 for width and 1 for height. CalculateOwnLayout is protected
    // in the container, which names this class a friend for these calls.
    void Calculate(int axis) {
        if (owner != nullptr) {
            owner->CalculateOwnLayout(axis);
        }
    }
};

// Templates refer to the group by this string, so it can change only together with them.
RUNTIME_TYPE_NAME(OwnLayoutGroup, "Halden.DevConsole.OwnLayoutGroup")

void RegisterConsoleWidgetTypes() {
    Engine::ComponentTypes::Register<OwnLayoutGroup>();
}

// When the group is missing, the throw leaves the base classes already built, so ~ConsoleWidget
// still destroys the node.
ConsoleLayoutContainer::ConsoleLayoutContainer(Engine::Ref<Engine::SceneObject> node,
                                               std::string_view contentPath)
    : ConsoleContainer(std::move(node)) {
    Engine::SceneObject& content = ConsolePrefabPart(Node(), contentPath);
    SetContent(ConsolePrefabPart<Engine::UI::RectTransform>(content, ""));
    _layout = content.GetComponent<Engine::UI::HorizontalOrVerticalLayoutGroup>();
    if (!_layout) {
        ThrowMissingConsolePrefabPart(Node(), contentPath, "layout group");
    }
    // Set as the last step, once nothing more here can fail. With a plain horizontal or vertical
    // group the cast gives nothing, and the container's own layout functions are not called by it.
    if (auto own = _layout.As<OwnLayoutGroup>()) {
        own->owner = this;
    }
}

// Runs before ~ConsoleWidget asks for the node's destruction, so a pass that still reaches the
// group in between finds no owner instead of a dead one. It also runs when a derived constructor
// throws.
ConsoleLayoutContainer::~ConsoleLayoutContainer() {
    if (auto own = _layout.As<OwnLayoutGroup>()) {
        own->owner = nullptr;
    }
}

// Has no effect on a container with a plain group, which works out its totals itself.
void ConsoleLayoutContainer::SetLayoutTotals(float min, float preferred, float flexible, int axis) {
    if (auto own = _layout.As<OwnLayoutGroup>()) {
        own->SetTotals(min, preferred, flexible, axis);
    }
}

void ConsoleLayoutContainer::PlaceChild(Engine::UI::RectTransform& child, int axis, float pos,
                                        float size) {
    OwnLayoutGroup::Place(child, axis, pos, size);
}

float ConsoleLayoutContainer::Spacing() const {
    return _layout->Spacing();
}

void ConsoleLayoutContainer::SetSpacing(float value) {
    _layout->SetSpacing(value);
}

// Hands out the group's live record: SetTopPadding writes one side through it and leaves the other
// three, whereas SetPadding gives all four at once.
Engine::UI::RectOffset& ConsoleLayoutContainer::Padding() const {
    return _layout->EditPadding();
}

void ConsoleLayoutContainer::SetPadding(const Engine::UI::RectOffset& padding) {
    _layout->SetPadding(padding);
}

Engine::UI::TextAnchor ConsoleLayoutContainer::Alignment() const {
    return _layout->ChildAlignment();
}

void ConsoleLayoutContainer::SetAlignment(Engine::UI::TextAnchor value) {
    _layout->SetChildAlignment(value);
}

bool ConsoleLayoutContainer::ControlChildWidth() const {
    return _layout->ChildControlWidth();
}

void ConsoleLayoutContainer::SetControlChildWidth(bool value) {
    _layout->SetChildControlWidth(value);
}

bool ConsoleLayoutContainer::ControlChildHeight() const {
    return _layout->ChildControlHeight();
}

void ConsoleLayoutContainer::SetControlChildHeight(bool value) {
    _layout->SetChildControlHeight(value);
}

// Control and expansion are separate settings for each axis; changing one here does not touch the
// other.
bool ConsoleLayoutContainer::ExpandChildWidth() const {
    return _layout->ChildForceExpandWidth();
}

void ConsoleLayoutContainer::SetExpandChildWidth(bool value) {
    _layout->SetChildForceExpandWidth(value);
}

bool ConsoleLayoutContainer::ExpandChildHeight() const {
    return _layout->ChildForceExpandHeight();
}

void ConsoleLayoutContainer::SetExpandChildHeight(bool value) {
    _layout->SetChildForceExpandHeight(value);
}

// The container holds its own shared pointer, so the caller may drop the returned one and the
// layout stays.
std::shared_ptr<ConsoleVertictalLayout>
ConsoleVertictalLayoutExtensions::AddVerticalLayout(IConsoleContainerWidget& container) {
    return AddNewWidget<ConsoleVertictalLayout>(container);
}

// Returns the concrete type, through which FrameUpdate and the layout settings can be reached; the
// container's list offers it only as an IConsoleWidget.
std::shared_ptr<ConsoleHorizontalLayout>
ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(IConsoleContainerWidget& container) {
    return AddNewWidget<ConsoleHorizontalLayout>(container);
}

}  // namespace Halden::DevConsole

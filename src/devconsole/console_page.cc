/*
 * Builds a page from a copy of its template, keeps references to the parts it drives and destroys
 * the copy's node with the page. Widgets are hung under the content root, and LayOut then places
 * them and, on a scrollable page, fits the content's height to them. Visibility works on the node,
 * interactability on its canvas group.
 */
#include "devconsole/console_page.h"

#include "devconsole/console_prefabs.h"
#include "devconsole/console_widget.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/horizontal_or_vertical_layout_group.h"
#include "platform/engine/ui/rect_transform.h"

namespace Halden::DevConsole {

ConsolePage::ConsolePage(bool scrollable) : _scrollable(scrollable) {
    // The lookups below throw when the template lacks a part, and the destructor does not run for
    // a page whose constructor threw. The holder destroys the node in that case, so Release must
    // stay after the last lookup.
    ConsolePrefabCopy node(
        InstantiateConsolePrefab(scrollable ? "Pages/ScrollableEmptyPage" : "Pages/EmptyPage"));
    _rectTransform = ConsolePrefabPart<Engine::UI::RectTransform>(*node, "");
    _canvasGroup = ConsolePrefabPart<Engine::UI::CanvasGroup>(*node, "");
    _contentRoot = ConsolePrefabPart<Engine::UI::RectTransform>(
        *node, scrollable ? "Viewport/Content" : "Content");
    _stack = ConsolePrefabPart<Engine::UI::VerticalLayoutGroup>(*_contentRoot->SceneObject(), "");
    node.Release();
}

ConsolePage::~ConsolePage() {
    if (_rectTransform.IsSet()) {
        Engine::Object::Destroy(_rectTransform->SceneObject().Get());
    }
}

void ConsolePage::AddWidget(std::shared_ptr<IConsoleWidget> widget) {
    _stack->SetEnabled(true);
    _widgets.push_back(widget);
    PlaceWidgetUnder(*widget, *_contentRoot);
}

void ConsolePage::LayOut() {
    if (!_stack->Enabled()) {
        return;
    }
    Engine::UI::LayoutRebuilder::LayOutImmediate(*_contentRoot);
    if (!_scrollable) {
        return;
    }
    // The content hangs from the viewport's top, as tall as its widgets: a change of that height
    // places them again in the new height.
    _contentRoot->SetAnchorMin({0, 1});
    // With the anchors spanning the full width but meeting at the top edge, a size delta of (0,
    // 900) means as wide as the viewport and 900 tall. The height is read after the first pass,
    // and the second is skipped when it has not changed.
    _contentRoot->SetAnchorMax({1, 1});
    _contentRoot->SetPivot({0.5f, 1});
    const float height = _stack->TotalPreferredSize(1);
    if (_contentRoot->SizeDelta() != Engine::Vector2(0, height)) {
        _contentRoot->SetSizeDelta({0, height});
        Engine::UI::LayoutRebuilder::LayOutImmediate(*_contentRoot);
    }
}

bool ConsolePage::Visible() const {
    return _rectTransform->SceneObject()->ActiveSelf();
}

void ConsolePage::SetVisible(bool visible) {
    _rectTransform->SceneObject()->SetActive(visible);
}

bool ConsolePage::Interactable() const {
    return _canvasGroup->Interactable();
}

void ConsolePage::SetInteractable(bool value) {
    _canvasGroup->SetInteractable(value);
}

std::shared_ptr<ConsolePage> ConsolePageExtensions::AddPage(IDevConsoleDesigner& console,
                                                            std::string title, bool scrollable) {
    auto page = std::make_shared<ConsolePage>(scrollable);
    page->SetTitle(std::move(title));
    console.AddPage(page);
    return page;
}

}  // namespace Halden::DevConsole

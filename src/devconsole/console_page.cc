#include "devconsole/console_page.h"

#include "devconsole/console_widget.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/horizontal_or_vertical_layout_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"

namespace Halden::DevConsole {

namespace {

constexpr int PageMargin = 10;

Engine::Ref<Engine::UI::RectTransform> Stretched(Engine::SceneObject& object) {
    auto rect = object.AddComponent<Engine::UI::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    return rect;
}

}  // namespace

ConsolePage::ConsolePage(bool scrollable) : _scrollable(scrollable) {
    Engine::Ref<Engine::SceneObject> node =
        Engine::SceneObject::Create(scrollable ? "ScrollableEmptyPage" : "EmptyPage");
    _rectTransform = node->AddComponent<Engine::UI::RectTransform>();
    _canvasGroup = node->AddComponent<Engine::UI::CanvasGroup>();
    if (!scrollable) {
        _contentRoot = Stretched(*Engine::SceneObject::Create("Content", node->Transform()));
        return;
    }
    auto scroll = node->AddComponent<Engine::UI::ScrollRect>();
    scroll->SetHorizontal(false);
    Engine::Ref<Engine::SceneObject> viewport =
        Engine::SceneObject::Create("Viewport", node->Transform());
    scroll->SetViewport(Stretched(*viewport));
    _contentRoot = Stretched(*Engine::SceneObject::Create("Content", viewport->Transform()));
    scroll->SetContent(_contentRoot);
}

ConsolePage::~ConsolePage() {
    if (_rectTransform.IsSet()) {
        Engine::Object::Destroy(_rectTransform->SceneObject().Get());
    }
}

void ConsolePage::AddWidget(std::shared_ptr<IConsoleWidget> widget) {
    if (!_stack.IsSet()) {
        _stack = _contentRoot->SceneObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
        _stack->SetPadding({PageMargin, PageMargin, PageMargin, PageMargin});
        _stack->SetSpacing(PageMargin);
        _stack->SetChildForceExpandHeight(false);
    }
    _widgets.push_back(widget);
    PlaceWidgetUnder(*widget, *_contentRoot);
}

void ConsolePage::LayOut() {
    if (!_stack.IsSet()) {
        return;
    }
    Engine::UI::LayoutRebuilder::LayOutImmediate(*_contentRoot);
    if (!_scrollable) {
        return;
    }
    // The content hangs from the viewport's top, as tall as its widgets: a change of that height
    // places them again in the new height.
    _contentRoot->SetAnchorMin({0, 1});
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
